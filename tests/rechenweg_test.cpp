/*
 * Checks that a triangle's values come out as exact text, fractions and square roots rather than
 * rounded doubles. Three vertices go through berechneRechenweg() and rechenwegTexte(), texte()
 * gathers the resulting names and texts in a map, and wert() looks one up so that it can be
 * compared with a table, character for character. Further tests enter lower down: they build a
 * form directly and follow it through exakt() and exaktText(), or turn single doubles into their
 * shortest decimals. The tests on random numbers use fixed seeds, so a failing input comes up
 * again on the next run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "exakt.h"
#include "geometrie.h"
#include "rechenweg.h"
#include "rechenweg_pruefung.h"
#include "runden.h"

namespace {

using Texte = std::map<std::string, std::string>;

// Runs the whole calculation for one triangle and keys its texts by name. The map is empty where
// the calculation gives nothing, which the test on coinciding vertices relies on.
Texte texte(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Texte t;
    for (const auto& [name, text] : rechenwegTexte(berechneRechenweg(A, B, C))) {
        // emplace() leaves an existing entry alone, so a repeated name keeps its first text and is
        // reported here. EXPECT rather than ASSERT: an ASSERT returns without a value and would
        // not compile in a function that returns a map.
        EXPECT_TRUE(t.emplace(name, text).second) << name << " twice";
    }
    return t;
}

// The value's text, or "-" where it has none.
std::string wert(const Texte& t, const std::string& name)
{
    // An absent name reads as "-", whatever the reason it is absent. A row that expects "-"
    // therefore only tests something if its name is spelled just as rechenwegTexte() spells it. A
    // name present with an empty text would give "", not "-".
    const auto stelle = t.find(name);
    return stelle == t.end() ? "-" : stelle->second;
}

// n zeros, for the long integers of powers of ten.
std::string nullen(std::size_t n)
{
    return std::string(n, '0');
}

// One triangle with the texts expected of it, used by both tables. The name appears only in
// failure messages.
struct Fall {
    const char* name;
    Eckpunkt A, B, C;
    // Only the names listed here are compared, so a case can confine itself to the values it is
    // about, and a new value in the output breaks no existing row.
    std::map<std::string, std::string> soll;  // "-": no form
};

// Traced for the first case: AB x AC = (4*4 - 0*2, 0*(-2) - 3*4, 3*2 - 4*(-2)) = (16, -12, 14).
// Its square is 256 + 144 + 196 = 596 = 4*149, so the area, half the root, is sqrt(149). Taking
// out the factor 2 leaves the normal (8, -6, 7), and with A that gives 8*1 - 6*2 + 7*3 = 17, the
// last number of Ebene. Sums list their roots by rising radicand. An angle is expected only where
// its cosine belongs to a round one: 1/2 gives 60, while 3/5 gives "-".
const Fall faelle[] = {
    {"the school triangle",
     {1, 2, 3},
     {4, 6, 3},
     {-1, 4, 7},
     {{"A", "(1, 2, 3)"},
      {"Vektor_AB", "(3, 4, 0)"},
      {"Vektor_AC", "(-2, 2, 4)"},
      {"Vektor_BC", "(-5, -2, 4)"},
      {"AB_Quadrat", "25"},
      {"AB", "5"},
      {"AC", "2*sqrt(6)"},
      {"BC", "3*sqrt(5)"},
      {"Skalar_BAC", "2"},
      {"Skalar_ABC", "23"},
      {"Skalar_BCA", "22"},
      {"cos_BAC", "1/30*sqrt(6)"},
      {"cos_ABC", "23/75*sqrt(5)"},
      {"cos_BCA", "11/90*sqrt(30)"},
      {"Winkel_BAC", "-"},
      {"Kreuzprodukt", "(16, -12, 14)"},
      {"Kreuzprodukt_Quadrat", "596"},
      {"Flaecheninhalt", "sqrt(149)"},
      {"Normale_Faktor", "2"},
      {"Normale", "(8, -6, 7)"},
      {"Ebene", "(8, -6, 7, 17)"},
      {"Umfang", "5 + 3*sqrt(5) + 2*sqrt(6)"},
      {"Hoehe_A", "2/15*sqrt(745)"},
      {"Seitenhalbierende_B", "sqrt(29)"},
      {"Umkreisradius", "15/298*sqrt(4470)"},
      {"Inkreisradius", "-"},
      {"Schwerpunkt", "(4/3, 4, 13/3)"},
      {"Umkreismittelpunkt", "(437/298, 1423/298, 722/149)"},
      {"Inkreismittelpunkt", "-"},
      {"Hoehenschnittpunkt", "(159/149, 365/149, 493/149)"}}},
    {"a right triangle: one root for all sides, so the incircle is exact",
     {0, 0, 0},
     {3, 0, 0},
     {0, 4, 0},
     {{"cos_BAC", "0"},
      {"cos_ABC", "3/5"},
      {"Winkel_BAC", "90"},
      {"Winkel_ABC", "-"},
      {"Umfang", "12"},
      {"Inkreisradius", "1"},
      {"Inkreismittelpunkt", "(1, 1, 0)"},
      {"Umkreismittelpunkt", "(3/2, 2, 0)"},
      {"Hoehenschnittpunkt", "(0, 0, 0)"},
      {"Normale", "(0, 0, 1)"},
      {"Normale_Faktor", "12"}}},
    {"decimals as typed, not as their binary doubles",
     {0.1, 0.2, 0.3},
     {1, 1, 1},
     {2, 0.5, -1},
     {{"A", "(1/10, 1/5, 3/10)"},
      {"Vektor_AB", "(9/10, 4/5, 7/10)"},
      {"AB_Quadrat", "97/50"},
      {"AB", "1/10*sqrt(194)"},
      {"AC", "7/10*sqrt(11)"},
      {"Kreuzprodukt", "(-5/4, 5/2, -5/4)"},
      {"Flaecheninhalt", "5/8*sqrt(6)"},
      {"Normale", "(1, -2, 1)"},
      {"Normale_Faktor", "-5/4"},
      {"Ebene_d", "0"},
      {"Ebene_Faktor", "1"},
      {"Ebene", "(1, -2, 1, 0)"},
      {"Umfang", "7/10*sqrt(11) + 1/2*sqrt(21) + 1/10*sqrt(194)"}}},
    {"exponents: 1e-3 is 1/1000, 2.5e2 is 250",
     {1e-3, 0, 0},
     {0, 2.5e2, 0},
     {0, 0, -7.25},
     {{"A", "(1/1000, 0, 0)"},
      {"B", "(0, 250, 0)"},
      {"C", "(0, 0, -29/4)"},
      {"Normale", "(7250000, 29, -1000)"},
      {"Ebene_d", "7250"},
      {"Ebene", "(7250000, 29, -1000, 7250)"}}},
    {"equal roots combine in the perimeter; 45 and 90 degrees",
     {0, 0, 0},
     {1, 1, 0},
     {2, 0, 0},
     {{"Umfang", "2 + 2*sqrt(2)"},
      {"Winkel_BAC", "45"},
      {"Winkel_ABC", "90"},
      {"Winkel_BCA", "45"},
      {"cos_BAC", "1/2*sqrt(2)"},
      // sqrt(2) - 1: a sum, as the sides have two kinds of root.
      {"Inkreisradius", "-"}}},
    {"equilateral: 60 degrees",
     {1, 0, 0},
     {0, 1, 0},
     {0, 0, 1},
     {{"Winkel_BAC", "60"},
      {"Winkel_ABC", "60"},
      {"Winkel_BCA", "60"},
      {"cos_BAC", "1/2"},
      {"Umfang", "3*sqrt(2)"},
      {"Flaecheninhalt", "1/2*sqrt(3)"},
      {"Inkreismittelpunkt", "(1/3, 1/3, 1/3)"},
      {"Inkreisradius", "1/6*sqrt(6)"},
      {"Normale", "(1, 1, 1)"},
      {"Ebene", "(1, 1, 1, 1)"}}},
    {"120 degrees", {0, 0, 0}, {2, 0, 0}, {-1, 1, 0}, {{"Winkel_BAC", "135"}, {"cos_BAC", "-1/2*sqrt(2)"}}},
    {"30 degrees", {0, 0, 0}, {-3, -3, 0}, {-2, -1, -1}, {{"Winkel_BAC", "30"}, {"cos_BAC", "1/2*sqrt(3)"}}},
    {"150 degrees", {0, 0, 0}, {-3, -3, 0}, {1, 2, -1}, {{"Winkel_BAC", "150"}, {"cos_BAC", "-1/2*sqrt(3)"}}},
    {"120 and 30 degrees",
     {0, 0, 0},
     {1, 1, 1},
     {-1, 0, 1},
     {{"Winkel_BAC", "90"}, {"cos_ABC", "1/5*sqrt(15)"}, {"Winkel_ABC", "-"}}},
    {"an obtuse angle of 120 degrees",
     {0, 0, 0},
     {1, 1, 0},
     {-1, 0, 1},
     {{"Winkel_BAC", "120"}, {"cos_BAC", "-1/2"}, {"Winkel_ABC", "30"}, {"Winkel_BCA", "30"}}},
    {"collinear: 0 and 180 degrees, no plane and no circumcircle",
     {0, 0, 0},
     {1, 0, 0},
     {2, 0, 0},
     {{"Winkel_BAC", "0"},
      {"Winkel_ABC", "180"},
      {"Winkel_BCA", "0"},
      {"cos_ABC", "-1"},
      {"Kreuzprodukt", "(0, 0, 0)"},
      {"Flaecheninhalt", "0"},
      {"Hoehe_A", "0"},
      {"Hoehe_B", "0"},
      {"Inkreisradius", "0"},
      {"Umfang", "4"},
      {"Normale", "-"},
      {"Normale_Faktor", "-"},
      {"Ebene", "-"},
      {"Umkreisradius", "-"},
      {"Umkreismittelpunkt", "-"},
      {"Hoehenschnittpunkt", "-"},
      {"Seitenhalbierende_B", "0"},
      {"Inkreismittelpunkt", "(1, 0, 0)"}}},
    {"collinear where the doubles' cosines pass 1",
     {0, 0, 0},
     {1, 1, 1},
     {2, 2, 2},
     {{"Winkel_BAC", "0"}, {"Winkel_ABC", "180"}, {"cos_BAC", "1"}, {"Umfang", "4*sqrt(3)"}}},
    {"a prime's square past the trial divisors",
     {0, 0, 0},
     {1000003, 1000003, 0},
     {0, 0, 1},
     {{"AB", "1000003*sqrt(2)"}}},
    {"a radicand past 10^18: twice a prime square",
     {0, 0, 0},
     {1000000007, 1000000007, 0},
     {0, 0, 1},
     {{"AB", "1000000007*sqrt(2)"}}},
    {"square-free radicands past 10^18: a prime, and two primes above the trial divisors",
     {0, 0, 0},
     {1100000000, 1100000007, 0},
     {1100000000, 1100000027, 0},
     {{"AB", "sqrt(2420000015400000049)"}, {"AC", "sqrt(2420000059400000729)"}}},
    // 10000019^2 * 1000117, both prime: after trial division a cofactor of
    // 67 bits that is no square. Its form is 10000019*sqrt(1000117), but
    // nothing here proves the cofactor square-free: no form rather than an
    // unreduced one.
    {"a radicand past what trial division settles",
     {0, 0, 0},
     {10000019000, 90000171, 60000114},
     {0, 0, 1},
     {{"AB", "-"}, {"AB_Quadrat", "-"}, {"Vektor_AB", "(10000019000, 90000171, 60000114)"}}},
    // BC = 5e15 and AC = 1 reduce, AB's radicand keeps an 82-bit cofactor
    // past the trial divisors: no perimeter, not 5e15 + 1 without AB.
    {"a perimeter whose one side has no form",
     {0, 0, 0},
     {3000000000000001, 4000000000000000, 0},
     {1, 0, 0},
     {{"AB", "-"}, {"AC", "1"}, {"BC", "5000000000000000"}, {"Umfang", "-"}}},
    // Each side's 3 and 9 before their zeros add up to 12: the combined
    // term has a form with the zeros.
    {"a perimeter whose combined term keeps its zeros",
     {0, 0, 0},
     {3e19, 0, 0},
     {0, 9e19, 0},
     {{"AB", "30000000000000000000"},
      {"AC", "90000000000000000000"},
      {"BC", "30000000000000000000*sqrt(10)"},
      {"Umfang", "120000000000000000000 + 30000000000000000000*sqrt(10)"}}},
    // (10^10 - 1)^2 has 20 digits, (10^10 + 1)^2 21, each before 200 zeros.
    {"20 digits before the zeros are shown, 21 not",
     {0, 0, 0},
     {9999999999e100, 0, 0},
     {0, 1.0000000001e110, 0},
     {{"B", "(9999999999" + nullen(100) + ", 0, 0)"},
      {"AB_Quadrat", "99999999980000000001" + nullen(200)},
      {"AC", "10000000001" + nullen(100)},
      {"AC_Quadrat", "-"},
      {"BC_Quadrat", "-"},
      {"Skalar_ABC", "99999999980000000001" + nullen(200)},
      {"cos_BAC", "0"},
      {"Winkel_BAC", "90"}}},
    {"powers of ten however large: 3*10^300, 4*10^300",
     {0, 0, 0},
     {3e300, 0, 0},
     {0, 4e300, 0},
     {{"B", "(3" + nullen(300) + ", 0, 0)"},
      {"BC", "5" + nullen(300)},
      {"AC_Quadrat", "16" + nullen(600)},
      {"Kreuzprodukt", "(0, 0, 12" + nullen(600) + ")"},
      {"Flaecheninhalt", "6" + nullen(600)},
      // 144 * 10^1200 has 1203 digits: no form, past what the page is sent.
      {"Kreuzprodukt_Quadrat", "-"},
      {"Hoehe_A", "24" + nullen(299)},
      {"Seitenhalbierende_B", "1" + nullen(300) + "*sqrt(13)"},
      {"Schwerpunkt", "(1" + nullen(300) + ", 4" + nullen(300) + "/3, 0)"},
      {"Umfang", "12" + nullen(300)}}},
    {"powers of ten however small: 1/10^300",
     {0, 0, 0},
     {1e-300, 0, 0},
     {0, 1e-300, 0},
     {{"B", "(1/1" + nullen(300) + ", 0, 0)"},
      {"BC", "1/1" + nullen(300) + "*sqrt(2)"},
      {"BC_Quadrat", "1/5" + nullen(599)},
      {"Flaecheninhalt", "1/2" + nullen(600)},
      {"Umfang", "1/5" + nullen(299) + " + 1/1" + nullen(300) + "*sqrt(2)"}}},
    // The doubles' extremes: 1.8e308 squared has 34 digits before its
    // zeros; 5e-324 is 1/(2*10^323), its square's 647 digits are shown.
    {"the largest double",
     {0, 0, 0},
     {1.7976931348623157e308, 0, 0},
     {0, 1.7976931348623157e308, 0},
     {{"AB", "17976931348623157" + nullen(292)},
      {"AB_Quadrat", "-"},
      {"Hoehe_A", "89884656743115785" + nullen(291) + "*sqrt(2)"}}},
    {"the smallest double",
     {0, 0, 0},
     {5e-324, 0, 0},
     {0, 5e-324, 0},
     {{"B", "(1/2" + nullen(323) + ", 0, 0)"},
      {"AB_Quadrat", "1/4" + nullen(646)},
      {"Flaecheninhalt", "1/8" + nullen(646)},
      {"Kreuzprodukt_Quadrat", "-"}}},
    // A normal of 10^300 beside 1: its length's square 2*10^600 + 1 has no
    // form, nor anything that comes of it.
    {"a power of ten beside 1",
     {1, 0, 0},
     {0, 1e300, 0},
     {0, 0, 1},
     {{"Vektor_AB", "(-1, 1" + nullen(300) + ", 0)"},
      {"AB_Quadrat", "-"},
      {"Normale", "(1" + nullen(300) + ", 1, 1" + nullen(300) + ")"},
      {"Ebene", "(1" + nullen(300) + ", 1, 1" + nullen(300) + ", 1" + nullen(300) + ")"},
      {"Normale_Betrag", "-"},
      {"Hesse", "-"},
      {"Schwerpunkt", "(1/3, 1" + nullen(300) + "/3, 1/3)"}}},
    {"a tiny right triangle far from the origin",
     {1e300, 0, 0},
     {1e300, 3e-300, 0},
     {1e300, 0, 4e-300},
     {{"A", "(1" + nullen(300) + ", 0, 0)"},
      {"Vektor_AB", "(0, 3/1" + nullen(300) + ", 0)"},
      {"BC", "1/2" + nullen(299)},
      {"cos_ABC", "3/5"},
      {"Winkel_BAC", "90"},
      {"Normale", "(1, 0, 0)"},
      {"Ebene", "(1, 0, 0, 1" + nullen(300) + ")"}}},
};

// Compares every listed text of every case. The expectations do not stop the test, so one run
// shows all rows that differ.
TEST(Rechenweg, ExactFormsOfEveryKind)
{
    for (const Fall& f : faelle) {
        // Puts the case's name on each failure until the end of this pass of the loop, including a
        // doubled name reported from within texte().
        SCOPED_TRACE(f.name);
        const Texte t = texte(f.A, f.B, f.C);
        for (const auto& [name, soll] : f.soll) {
            EXPECT_EQ(wert(t, name), soll) << name;
        }
    }
}

// The plane as a worksheet asks for it: "-" where a value does not exist.
const Fall ebenen[] = {
    {"the school triangle",
     {1, 2, 3},
     {4, 6, 3},
     {-1, 4, 7},
     {{"Normale_Betrag", "sqrt(149)"},
      {"Hesse_Faktor", "1/149*sqrt(149)"},
      {"Hesse", "(8/149*sqrt(149), -6/149*sqrt(149), 7/149*sqrt(149), 17/149*sqrt(149))"},
      {"Abstand_Ursprung", "17/149*sqrt(149)"},
      {"Lotfusspunkt_Ursprung", "(136/149, -102/149, 119/149)"},
      {"Spurpunkt_1", "(17/8, 0, 0)"},
      {"Spurpunkt_2", "(0, -17/6, 0)"},
      {"Spurpunkt_3", "(0, 0, 17/7)"},
      {"cos_E_x2x3", "8/149*sqrt(149)"},
      {"cos_E_x1x3", "6/149*sqrt(149)"},
      {"cos_E_x1x2", "7/149*sqrt(149)"},
      {"Winkel_E_x1x2", "-"},
      {"Mittelpunkt_AB", "(5/2, 4, 3)"},
      {"Mittelpunkt_BC", "(3/2, 5, 5)"},
      {"Hoehenfusspunkt_A", "(13/9, 224/45, 227/45)"},
      {"Hoehenfusspunkt_C", "(31/25, 58/25, 3)"},
      {"Punkt_D", "(-4, 0, 7)"},
      {"Punkt_D_ABDC", "(2, 8, 7)"},
      {"Punkt_D_ADBC", "(6, 4, -1)"},
      {"Flaeche_Parallelogramm", "2*sqrt(149)"},
      {"Art_ABCD", "Parallelogramm"}}},
    {"right and isosceles at A: ABDC a square, its feet at B, C and the middle",
     {0, 0, 0},
     {0.5, 0, 0},
     {0, 0.5, 0},
     {{"Hoehenfusspunkt_A", "(1/4, 1/4, 0)"},
      {"Hoehenfusspunkt_B", "(0, 0, 0)"},
      {"Hoehenfusspunkt_C", "(0, 0, 0)"},
      {"Punkt_D_ABDC", "(1/2, 1/2, 0)"},
      {"Flaeche_Parallelogramm", "1/4"},
      {"Art_ABDC", "Quadrat Winkel_BAC AB AC"},
      {"Art_ABCD", "Parallelogramm"}}},
    {"right as typed, though not in the doubles' exact values: a rectangle",
     {0, 0, 0},
     {0.1, 0.3, 0},
     {0.9, -0.3, 0},
     {{"Art_ABDC", "Rechteck Winkel_BAC"}, {"Hoehenfusspunkt_B", "(0, 0, 0)"}}},
    {"d < 0: Hesse's normal turns away from the origin",
     {0, 0, -2},
     {1, 0, -2},
     {0, 1, -2},
     {{"Ebene", "(0, 0, 1, -2)"},
      {"Hesse_Faktor", "-1"},
      {"Hesse", "(0, 0, -1, 2)"},
      {"Abstand_Ursprung", "2"},
      {"Lotfusspunkt_Ursprung", "(0, 0, -2)"},
      {"Spurpunkt_1", "-"},
      {"Spurpunkt_2", "-"},
      {"Spurpunkt_3", "(0, 0, -2)"},
      {"Winkel_E_x1x2", "0"},
      {"Winkel_E_x2x3", "90"},
      {"Winkel_E_x1x3", "90"}}},
    {"through the origin: every point on an axis is O",
     {1, 2, 3},
     {2, -1, 1},
     {3, 1, 4},
     {{"Normale_Faktor", "-5"},
      {"Ebene", "(1, 1, -1, 0)"},
      {"Abstand_Ursprung", "0"},
      {"Hesse_Faktor", "1/3*sqrt(3)"},
      {"Hesse", "(1/3*sqrt(3), 1/3*sqrt(3), -1/3*sqrt(3), 0)"},
      {"Lotfusspunkt_Ursprung", "(0, 0, 0)"},
      {"Spurpunkt_1", "(0, 0, 0)"},
      {"Spurpunkt_2", "(0, 0, 0)"},
      {"Spurpunkt_3", "(0, 0, 0)"}}},
    {"holding the x3 axis, at 45 degrees to x1x3 and x2x3",
     {0, 0, 0},
     {1, 1, 0},
     {0, 0, 1},
     {{"Normale", "(1, -1, 0)"},
      {"Spurpunkt_3", "-"},
      {"Spurpunkt_1", "(0, 0, 0)"},
      {"cos_E_x2x3", "1/2*sqrt(2)"},
      {"Winkel_E_x2x3", "45"},
      {"Winkel_E_x1x3", "45"},
      {"Winkel_E_x1x2", "90"}}},
    {"30 and 60 degrees",
     {0, 0, 0},
     {1, 0, 0},
     {0, 1, 1.7320508075688772},
     {{"cos_E_x1x2", "-"}, {"Winkel_E_x1x2", "-"}}},
    {"all of AB x AC negative: the normal turned, the plane made whole",
     {0.5, 1.25, -2},
     {3.1, 0, 4},
     {-1.5, 2, 0.75},
     {{"Kreuzprodukt", "(-127/16, -383/20, -11/20)"},
      {"Normale_Faktor", "-1/80"},
      {"Normale", "(635, 1532, 44)"},
      {"Ebene_d", "4289/2"},
      {"Ebene_Faktor", "2"},
      {"Ebene", "(1270, 3064, 88, 4289)"}}},
    {"decimals as typed",
     {0.1, 0, 0},
     {0, 0.2, 0},
     {0, 0, 0.4},
     {{"Normale", "(4, 2, 1)"},
      {"Ebene_d", "2/5"},
      {"Ebene_Faktor", "5"},
      {"Ebene", "(20, 10, 5, 2)"},
      {"Spurpunkt_1", "(1/10, 0, 0)"},
      {"Spurpunkt_3", "(0, 0, 2/5)"},
      {"Abstand_Ursprung", "2/105*sqrt(21)"},
      {"Punkt_D", "(1/10, -1/5, 2/5)"}}},
    {"collinear: no plane, but the points on the line and the parallelograms' corners",
     {0, 0, 0},
     {1, 1, 1},
     {3, 3, 3},
     {{"Normale", "-"},
      {"Hesse", "-"},
      {"Abstand_Ursprung", "-"},
      {"Spurpunkt_1", "-"},
      {"cos_E_x1x2", "-"},
      {"Punkt_D", "(2, 2, 2)"},
      {"Mittelpunkt_AC", "(3/2, 3/2, 3/2)"},
      {"Hoehenfusspunkt_B", "(1, 1, 1)"},
      {"Flaeche_Parallelogramm", "0"},
      {"Art_ABCD", "entartet"}}},
};

// Same comparison for the plane's table. Traced for its first case: the normal (8, -6, 7) has
// length sqrt(64 + 36 + 49) = sqrt(149) and d is 17, so the distance from the origin is
// 17/sqrt(149), written 17/149*sqrt(149) with the root out of the denominator. The axis points are
// d over each component: 17/8, -17/6, 17/7. The cosines against the coordinate planes take
// absolute values, so -6 gives 6/149*sqrt(149). The three fourth corners are A + C - B = (-4, 0,
// 7), B + C - A = (2, 8, 7) and A + B - C = (6, 4, -1).
TEST(Rechenweg, ThePlaneAsAWorksheetAsksForIt)
{
    // Two factors link the rows: Kreuzprodukt is Normale_Faktor times Normale, and Ebene is
    // Ebene_Faktor times Normale and Ebene_d together. With the normal (4, 2, 1) and d = 2/5 the
    // second factor is 5, which makes the plane (20, 10, 5, 2). When changing a row, keep both
    // products true. Where d is negative, Hesse_Faktor is negative too, so that the last number of
    // Hesse is not: (0, 0, 1, -2) becomes (0, 0, -1, 2).
    for (const Fall& f : ebenen) {
        SCOPED_TRACE(f.name);
        const Texte t = texte(f.A, f.B, f.C);
        for (const auto& [name, soll] : f.soll) {
            EXPECT_EQ(wert(t, name), soll) << name;
        }
    }
}

// Distinct vertices on one line still have texts, as the collinear cases in both tables show. Only
// coinciding or infinite vertices are expected to leave nothing at all.
TEST(Rechenweg, NoneWhereVerticesCoincideOrAreNotFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(texte({1, 2, 3}, {4, 5, 6}, {1, 2, 3}).empty());
    // Negative zero equals zero, so A and B are the same point here although their bits differ.
    EXPECT_TRUE(texte({0, 0, 0}, {-0.0, 0, 0}, {1, 0, 0}).empty());
    EXPECT_TRUE(texte({0, 0, 0}, {inf, 0, 0}, {0, 1, 0}).empty());
    // Asks the result's own flag, since the empty map above only shows that no text was written.
    EXPECT_FALSE(berechneRechenweg({0, 0, 0}, {inf, 0, 0}, {0, 1, 0}).gibt);
}

// Renaming two vertices must rename the values and change nothing else: side AB becomes AC, the
// angle at B becomes the one at C, and the circumcentre, which belongs to no single vertex, stays
// put.
TEST(Rechenweg, SwappingBAndCSwapsTheValues)
{
    const Texte t = texte({1, 2, 3}, {4, 6, 3}, {-1, 4, 7});
    const Texte s = texte({1, 2, 3}, {-1, 4, 7}, {4, 6, 3});
    EXPECT_EQ(wert(s, "AB"), wert(t, "AC"));
    EXPECT_EQ(wert(s, "cos_ABC"), wert(t, "cos_BCA"));
    EXPECT_EQ(wert(s, "Hoehe_B"), wert(t, "Hoehe_C"));
    EXPECT_EQ(wert(s, "Umkreismittelpunkt"), wert(t, "Umkreismittelpunkt"));
    // The normal as a school writes it, whichever way round AB x AC turns.
    EXPECT_EQ(wert(s, "Normale_Faktor"), "-2");
    // Swapping B and C reverses the cross product to (-16, 12, -14). The factor absorbs the sign,
    // -2 * (8, -6, 7), so the normal and the plane read the same for both orders.
    EXPECT_EQ(wert(s, "Normale"), "(8, -6, 7)");
    EXPECT_EQ(wert(s, "Ebene"), "(8, -6, 7, 17)");
}

// Roots reduced by trial division: a radicand of 90 bits whose square
// factors 3^2 ... 19^2, each found by the step that tests three divisors
// at once, leave 51 bits that are certainly square-free; a product of two
// primes just below 2^64 is square-free once every divisor up to the bound
// has been tried.
TEST(Rechenweg, RootsOfLongRadicandsReduced)
{
    // The radicands are strings because the longest do not fit into any built-in integer type.
    // 969969 is 3*7*11*13*17*19, and its square times 1000000007 is the second radicand, so the
    // whole product has to come out in front of the root. Zero comes out as plain "0", with no
    // root left.
    const struct {
        const char* radikand;
        const char* form;
    } faelle[] = {
        {"1059291511809868962860754519", "969969*sqrt(1125899906842679)"},
        {"940839867546879026727", "969969*sqrt(1000000007)"},
        {"1000000007", "sqrt(1000000007)"},
        // (2^32 - 5)(2^32 - 17), two primes: above 2642245^3, so certain
        // only once trial division has reached its last divisor.
        {"18446743979220271189", "sqrt(18446743979220271189)"},
        {"12", "2*sqrt(3)"},
        {"0", "0"},
    };
    for (const auto& f : faelle) {
        // The path a value takes outside this test as well: wurzel() makes a reduced form, exakt()
        // turns that into an Exakt of digit strings, and exaktText() writes it out.
        EXPECT_EQ(exaktText(exakt(wurzel(Ganzzahl(f.radikand)))), f.form) << f.radikand;
    }
}

TEST(Rechenweg, ExactTextOfEachShape)
{
    // The fields are the flag whether there is a form, then numerator, denominator and radicand.
    // Parts equal to 1 are left out: {1, 1, 6} is "sqrt(6)" and not "1*sqrt(6)", and {-1, 1, 3}
    // keeps only its sign. A numerator of 1 stays where a denominator follows without a root, as
    // in "-1/2". Without a form the text is empty.
    const struct {
        Exakt x;
        const char* text;
    } faelle[] = {
        {{true, "3", "1", "1"}, "3"},
        {{true, "-1", "2", "1"}, "-1/2"},
        {{true, "1", "1", "6"}, "sqrt(6)"},
        {{true, "-1", "1", "3"}, "-sqrt(3)"},
        {{true, "2", "1", "6"}, "2*sqrt(6)"},
        {{true, "-1", "30", "6"}, "-1/30*sqrt(6)"},
        {{false, "", "", ""}, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(exaktText(f.x), f.text);
    }
}

// Each integer of a form counted before its trailing zeros, at most 20
// digits there and 700 in all: numerator, denominator and radicand alike;
// a root's twos and fives taken out before anything is tried on the rest.
TEST(Rechenweg, DigitsCountedBeforeTheZeros)
{
    const Ganzzahl zehn = 10;
    // The conversion to Ganzzahl matters: Boost's arithmetic may return an unevaluated expression
    // that refers to its operands, and b is gone once the lambda returns.
    const auto hoch = [](Ganzzahl b, unsigned k) { return Ganzzahl(boost::multiprecision::pow(b, k)); };
    // Twenty digits, but the last is a zero and joins the zeros behind it. Times 10^50 this is 19
    // digits before 51 zeros, which is why the expected texts below end in nullen(51).
    const Ganzzahl zwanzig("12345678901234567890");
    // Ends in 1, so no digit moves to the zeros and all 21 count, one over the limit.
    const Ganzzahl einundzwanzig("123456789012345678901");
    const Ganzzahl primzahl("18446744073709551557");  // the largest prime below 2^64
    // Pairs on either side of each limit: 10^699 has 700 digits and is shown, 10^700 has 701 and
    // is not. 2^300 has 91 digits and no trailing zero, so it fails the limit of 20. Reduction
    // comes before counting: 21*10^300 over 7*10^299 is simply 30. In the last row, 10^601 / 40 is
    // 25*10^598, whose root is 5*10^299.
    const struct {
        const char* name;
        Form form;
        std::string text;
    } faelle[] = {
        {"700 digits", bruch(hoch(zehn, 699), 1), "1" + nullen(699)},
        {"701 digits", bruch(hoch(zehn, 700), 1), ""},
        {"a denominator of 700 digits", bruch(-1, hoch(zehn, 699)), "-1/1" + nullen(699)},
        {"a denominator of 701 digits", bruch(1, hoch(zehn, 700)), ""},
        {"20 digits before 50 zeros", bruch(Ganzzahl(-zwanzig * hoch(zehn, 50)), 1),
         "-1234567890123456789" + nullen(51)},
        {"21 digits before 50 zeros", bruch(Ganzzahl(einundzwanzig * hoch(zehn, 50)), 1), ""},
        {"a denominator of 20 digits before 50 zeros", bruch(7, Ganzzahl(zwanzig * hoch(zehn, 50))),
         "7/1234567890123456789" + nullen(51)},
        {"a denominator of 21 digits before 50 zeros", bruch(7, Ganzzahl(einundzwanzig * hoch(zehn, 50))), ""},
        {"twos without fives are no zeros", bruch(hoch(2, 300), 1), ""},
        {"nor fives without twos", bruch(1, hoch(5, 300)), ""},
        {"reduced first", bruch(Ganzzahl(21 * hoch(zehn, 300)), Ganzzahl(7 * hoch(zehn, 299))), "30"},
        {"a radicand of 21 digits, its zero aside 20", gekuerzt(1, 1, Ganzzahl(zwanzig * 10 + 10)),
         "sqrt(123456789012345678910)"},
        {"a radicand of 21 digits", gekuerzt(1, 1, einundzwanzig), ""},
        {"a root of 600 zeros", wurzel(Ganzzahl(2 * hoch(zehn, 600))), "1" + nullen(300) + "*sqrt(2)"},
        {"a root of a prime's square before 600 zeros", wurzel(Ganzzahl(primzahl * primzahl * hoch(zehn, 601))),
         "18446744073709551557" + nullen(300) + "*sqrt(10)"},
        {"a root of a prime before 600 zeros", wurzel(Ganzzahl(primzahl * hoch(zehn, 600))),
         "1" + nullen(300) + "*sqrt(18446744073709551557)"},
        {"a quotient of such roots", durch(wurzel(hoch(zehn, 601)), wurzel(40)), "5" + nullen(299)},
    };
    for (const auto& f : faelle) {
        // A form that is not shown gives an empty text at this level. The "-" of the tables above
        // comes from wert() alone.
        EXPECT_EQ(exaktText(exakt(f.form)), f.text) << f.name;
    }
}

// The checks the fuzz target makes, on a seeded sample: small decimals as
// people type them (most with forms), and raw doubles of any size.
TEST(Rechenweg, EveryFormSquaredBackOnASeededSample)
{
    // The standard fixes this generator's sequence for a given seed. Another seed tests other
    // triangles.
    std::mt19937_64 zufall(20261215);
    for (int i = 0; i < 1500; ++i) {
        // The coordinates of A, B and C in turn, three each, as the call to pruefe() splits them.
        double x[9];
        rechenweg_pruefung::stichprobe(zufall, i, x);
        const std::string fehler =
            rechenweg_pruefung::pruefe({x[0], x[1], x[2]}, {x[3], x[4], x[5]}, {x[6], x[7], x[8]});
        // pruefe() returns a description of what failed, or an empty string. The first failure
        // ends the test and prints all nine coordinates, enough to make a table row of that
        // triangle.
        ASSERT_EQ(fehler, "") << x[0] << " " << x[1] << " " << x[2] << " " << x[3] << " " << x[4] << " " << x[5] << " "
                              << x[6] << " " << x[7] << " " << x[8];
    }
}

// Writes the fraction as the tables do, leaving out a denominator of 1. It reads neither the flag
// nor the radicand, so pass it finite numbers; infinity is tested through the flag instead.
std::string dezimale(double x)
{
    const Exakt e = kuerzesteDezimale(x);
    return e.nenner == "1" ? e.zaehler : e.zaehler + "/" + e.nenner;
}

TEST(KuerzesteDezimale, TheShortestDecimalThatReadsBack)
{
    // The expected fractions are reduced: 2.5 is 25/10 and reads 5/2, and negative zero loses its
    // sign. The literal 9007199254740993.0 is 2^53 + 1, halfway between two doubles, and is
    // already 9007199254740992 when the function receives it. 2^60 is 1152921504606846976, but
    // sixteen digits are enough to read it back, so the rest become zeros.
    const struct {
        double x;
        const char* bruch;
    } faelle[] = {
        {0.1, "1/10"},
        {-2.5, "-5/2"},
        {1e-3, "1/1000"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e23, "100000000000000000000000"},  // the double is 99999999999999991611392
        {0.3, "3/10"},
        {1.0 / 3.0, "3333333333333333/10000000000000000"},
        {9007199254740993.0, "9007199254740992"},
        // Powers of two, where the gap below is half the one above.
        {1024.0, "1024"},
        {std::ldexp(1.0, -20), "1/1048576"},
        {std::ldexp(1.0, 60), "1152921504606847000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(dezimale(f.x), f.bruch) << f.x;
    }
    // 5/10^324 reduces to 1/(2*10^323), hence 323 zeros after the 2.
    EXPECT_EQ(dezimale(5e-324), "1/2" + std::string(323, '0'));
    EXPECT_EQ(dezimale(-1e300), "-1" + std::string(300, '0'));
    // An infinite value has no decimal, so only the flag is looked at and not the strings.
    EXPECT_FALSE(kuerzesteDezimale(std::numeric_limits<double>::infinity()).gibt);
}

// Reads back as x: rounds to x once. Shortest: no decimal of one digit fewer
// lies as near, which the two that enclose x at that length settle.
TEST(KuerzesteDezimale, ReadsBackAndIsShortestOnRandomDoubles)
{
    std::mt19937_64 zufall(20261215);
    // The edges that random bits would hardly hit: the smallest normal double, the largest power
    // of two, the smallest double above zero, the largest finite one, and 2^-1073, twice the
    // smallest.
    std::vector<double> werte = {std::ldexp(1.0, -1022), std::ldexp(1.0, 1023), 5e-324, 1.7976931348623157e308,
                                 std::ldexp(1.0, -1073)};
    for (int i = 0; i < 3000; ++i) {
        // Drops the sign bit, so only positive values are tested. The checks below need that: d <
        // 10 counts digits and d / 10 rounds down only for positive d. It also leaves nothing but
        // the exponent above bit 52, so the next comparison catches infinities and NaNs with one
        // constant.
        std::uint64_t bits = zufall() & ~(std::uint64_t{1} << 63);
        if ((bits >> 52) == 0x7ff) {
            continue;
        }
        // Every third value has its fraction bits cleared, because random bits would almost never
        // give a power of two, where the spacing of doubles changes. With an exponent of zero this
        // yields 0.0, which the second loop passes over.
        if (i % 3 == 0) {
            bits &= ~((std::uint64_t{1} << 52) - 1);  // a power of two
        }
        double x = 0.0;
        // Copies the bits, as reading an integer through a pointer to double would be undefined
        // behaviour.
        std::memcpy(&x, &bits, sizeof x);
        werte.push_back(x);
    }
    for (const double x : werte) {
        // Zero must not get further: 0 % 10 is 0 each time, so the loop that strips trailing zeros
        // would never end.
        if (x == 0.0) {
            continue;
        }
        const Exakt e = kuerzesteDezimale(x);
        const Ganzzahl z(e.zaehler);
        const Ganzzahl n(e.nenner);
        // Compared without any tolerance, since reading back means giving the very same double.
        ASSERT_EQ(gerundeterBruch(z, n, 0), x) << e.zaehler << "/" << e.nenner;
        // The decimal as d * 10^q with d free of trailing zeros.
        Ganzzahl d = z;
        long q = 0;
        for (Ganzzahl m = n; m > 1; m /= 10) {
            --q;
        }
        while (d % 10 == 0) {
            d /= 10;
            ++q;
        }
        if (d < 10) {
            continue;  // one digit: nothing shorter
        }
        // The decimals of one digit fewer that enclose x: floor and ceiling of
        // d / 10, at 10^(q + 1).
        const Ganzzahl unten = d / 10;
        // A braced list needs elements of one type, and unten + 1 may be a Boost expression, so it
        // is converted to Ganzzahl explicitly.
        for (const Ganzzahl& k : {unten, Ganzzahl(unten + 1)}) {
            // pow() takes an unsigned exponent. The sign of q + 1 returns in the next statement,
            // where the power either multiplies k or becomes its denominator.
            const Ganzzahl potenz = boost::multiprecision::pow(Ganzzahl(10), static_cast<unsigned>(std::abs(q + 1)));
            const double zurueck =
                q + 1 >= 0 ? gerundeterBruch(Ganzzahl(k * potenz), 1, 0) : gerundeterBruch(k, potenz, 0);
            ASSERT_NE(zurueck, x) << "shorter: " << k << "e" << q + 1 << " for " << e.zaehler << "/" << e.nenner;
        }
    }
}

}  // namespace
