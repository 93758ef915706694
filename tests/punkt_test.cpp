/*
 * Checks the calculation about a point P and the plane E of a triangle in two records: the exact
 * one from berechnePunktrechenweg, read as text through punktTexte, and the doubles from
 * berechnePunktmasse. Tables of hand-worked cases pass through texte, which gathers facts and
 * forms in one map so that a form that is not given shows as a missing key. Other tests hand the
 * same kind of input to rechenweg_pruefung::pruefePunkt, which recomputes the geometry in exact
 * rationals and returns a message, empty when nothing disagreed. The last test covers liesPunkt,
 * which reads P from a line of text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "dialog.h"
#include "geometrie.h"
#include "punkt.h"
#include "rechenweg_pruefung.h"

namespace {

using Texte = std::map<std::string, std::string>;

// The forms by name, the facts as "0" or "1".
Texte texte(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P)
{
    const Punktrechenweg w = berechnePunktrechenweg(A, B, C, P);
    // The facts go in first, so a form that shares its name with a fact is caught below as well as
    // two forms with one name.
    Texte t = {{"in_E", w.in_E ? "1" : "0"},
               {"Normalenseite", w.Normalenseite ? "1" : "0"},
               {"kollinear", w.kollinear ? "1" : "0"}};
    // emplace leaves an existing entry alone and returns false in second, so a repeated name fails
    // here instead of silently replacing the earlier text.
    for (const auto& [name, text] : punktTexte(w)) {
        EXPECT_TRUE(t.emplace(name, text).second) << name << " twice";
    }
    return t;
}

struct Fall {
    const char* name;
    Eckpunkt A, B, C, P;
    // Only the names listed are compared, so a case may give just the forms it is about. Spell
    // them exactly as punktTexte does: a name that is not in the map counts as "-".
    Texte soll;  // "-": no form
};

// AB = (3, 4, 0) and AC = (-2, 2, 4) give the cross product (16, -12, 14) = 2 * (8, -6, 7), and
// |(8, -6, 7)|^2 = 149, hence the many sqrt(149) below. These constants must stay above faelle,
// which copies them when it is initialised.
const Eckpunkt A{1, 2, 3}, B{4, 6, 3}, C{-1, 4, 7};

// In the first case P = A + (8, -6, 7), so the foot is A, the parameter from P to the foot is -1
// and the mirror image is A - (8, -6, 7) = (-7, 8, -4). The triple product is 16 * 8 + 12 * 6 + 14
// * 7 = 298 and the volume a sixth of it, 149/3. For the decimal point, n . A = 17 and n . P =
// 1.7, so the parameter is 15.3 / 149 = 153/1490.
const Fall faelle[] = {
    {"above the school triangle, on the side its normal (8|-6|7) points to",
     A,
     B,
     C,
     {9, -4, 10},
     {{"Normalenseite", "1"},
      {"in_E", "0"},
      {"Normale_mal_P", "166"},
      {"Abstand_P", "sqrt(149)"},
      {"Lotparameter_P", "-1"},
      {"Lotfusspunkt_P", "(1, 2, 3)"},
      {"Spiegelpunkt_P", "(-7, 8, -4)"},
      {"Spatprodukt", "298"},
      {"Volumen", "149/3"},
      {"Vektor_AP", "(8, -6, 7)"},
      {"AP", "sqrt(149)"},
      {"Skalar_n_AP", "149"},
      {"sin_AP_E", "1"},
      {"Winkel_AP_E", "90"},
      {"BP_Quadrat", "174"},
      {"sin_BP_E", "1/174*sqrt(25926)"},
      {"Winkel_BP_E", "-"},
      {"Kreuzprodukt_ABP", "(28, -21, -50)"},
      {"Flaeche_ABP", "5/2*sqrt(149)"},
      {"Flaeche_ACP", "sqrt(894)"},
      {"Oberflaeche", "7*sqrt(149) + sqrt(894)"},
      {"cos_ABP_E", "0"},
      {"Winkel_ABP_E", "90"},
      {"cos_BCP_E", "2/7"},
      {"Winkel_BCP_E", "-"},
      {"Volumen_ABCDP", "298/3"},
      {"Punkt_B_Prisma", "(12, 0, 10)"},
      {"Punkt_C_Prisma", "(7, -2, 14)"},
      {"Volumen_Prisma", "149"},
      {"Oberflaeche_Prisma", "7*sqrt(149) + 3*sqrt(745) + 2*sqrt(894)"}}},
    {"its mirror image, on the other side",
     A,
     B,
     C,
     {-7, 8, -4},
     {{"Normalenseite", "0"},
      {"Abstand_P", "sqrt(149)"},
      {"Lotparameter_P", "1"},
      {"Lotfusspunkt_P", "(1, 2, 3)"},
      {"Spiegelpunkt_P", "(9, -4, 10)"},
      {"Spatprodukt", "-298"},
      {"Volumen", "149/3"}}},
    {"a decimal point",
     A,
     B,
     C,
     {0.1, 0.2, 0.3},
     {{"Punkt_P", "(1/10, 1/5, 3/10)"},
      {"Normale_mal_P", "17/10"},
      {"Abstand_P", "153/1490*sqrt(149)"},
      {"Lotparameter_P", "153/1490"},
      {"Lotfusspunkt_P", "(1373/1490, -62/149, 759/745)"}}},
    {"in the plane: the fourth vertex D",
     A,
     B,
     C,
     {-4, 0, 7},
     {{"in_E", "1"},
      {"Normalenseite", "0"},
      {"Abstand_P", "0"},
      {"Lotfusspunkt_P", "(-4, 0, 7)"},
      {"Spiegelpunkt_P", "(-4, 0, 7)"},
      {"Volumen", "-"},
      {"Spatprodukt", "-"},
      {"sin_AP_E", "-"},
      {"Winkel_AP_E", "-"},
      {"AP", "3*sqrt(5)"},
      {"Flaeche_ABP", "-"},
      {"Oberflaeche", "-"},
      {"Volumen_Prisma", "-"},
      {"Punkt_B_Prisma", "-"}}},
    {"edges at 90 and 45 degrees to x3 = 0",
     {0, 0, 0},
     {4, 0, 0},
     {0, 4, 0},
     {0, 0, 4},
     {{"Abstand_P", "4"},
      {"Volumen", "32/3"},
      {"Winkel_AP_E", "90"},
      {"sin_BP_E", "1/2*sqrt(2)"},
      {"Winkel_BP_E", "45"},
      {"Winkel_CP_E", "45"},
      {"Oberflaeche", "24 + 8*sqrt(3)"},
      {"cos_BCP_E", "1/3*sqrt(3)"},
      {"Winkel_BCP_E", "-"},
      {"Winkel_ACP_E", "90"},
      {"Oberflaeche_Prisma", "48 + 16*sqrt(2)"}}},
    {"vertices on a line: P alone",
     {0, 0, 0},
     {1, 0, 0},
     {2, 0, 0},
     {1, 1, 1},
     {{"kollinear", "1"},
      {"Punkt_P", "(1, 1, 1)"},
      {"Abstand_P", "-"},
      {"Lotfusspunkt_P", "-"},
      {"Volumen", "-"},
      {"Vektor_AP", "-"}}},
};

TEST(Punkt, ExactFormsOfEachCase)
{
    for (const Fall& f : faelle) {
        // Adds the case's name to each failure message inside the loop, since the messages below
        // give only the form's name.
        SCOPED_TRACE(f.name);
        const Texte t = texte(f.A, f.B, f.C, f.P);
        for (const auto& [name, soll] : f.soll) {
            const auto stelle = t.find(name);
            // A missing key is turned into "-", so one comparison covers both a wrong text and a
            // form that is there or absent against expectation.
            EXPECT_EQ(stelle == t.end() ? "-" : stelle->second, soll) << name;
        }
    }
}

TEST(Punkt, ExactDegreesWhereTheSineSquaredIsAQuarterStep)
{
    // The plane x1 + x2 = 0: sin^2 = (e1 + e2)^2 / (2 |e|^2) for the edge e
    // from A = O.
    struct Winkel {
        Eckpunkt P;
        const char* sinus;
        const char* grad;
    };
    // For P = (2, 0, 2), sin^2 = 2^2 / (2 * 8) = 1/4, which gives 30 degrees. For (3, 0, 2) it is
    // 9/26, no multiple of a quarter, so the sine has a form but the angle has none.
    const Winkel winkel[] = {
        {{2, 0, 2}, "1/2", "30"},          {{1, 0, 0}, "1/2*sqrt(2)", "45"},    {{1, 1, 0}, "1", "90"},
        {{3, 0, 2}, "3/26*sqrt(26)", "-"}, {{-1, -1, 0.5}, "2/3*sqrt(2)", "-"},
    };
    for (const Winkel& w : winkel) {
        Texte t = texte({0, 0, 0}, {1, -1, 0}, {0, 0, 1}, w.P);
        EXPECT_EQ(t["sin_AP_E"], w.sinus) << w.P.x1 << " " << w.P.x2 << " " << w.P.x3;
        // count comes first because operator[] would insert an empty text for a missing angle, and
        // that would not equal "-".
        EXPECT_EQ(t.count("Winkel_AP_E") ? t["Winkel_AP_E"] : "-", w.grad) << w.P.x1 << " " << w.P.x2 << " " << w.P.x3;
    }
}

// The foot F named where it is a vertex, a side's middle or the centroid,
// in both records alike: the triangle 0, 6 and 6i in the plane x3 = 0,
// and B(0.1 | 0 | 0), C(0.7 | 1 | 0) as typed, the middle of whose side
// the doubles miss.
TEST(Punkt, FootNamedWhereItIsAVertexAMiddleOrTheCentroid)
{
    struct Lage {
        Eckpunkt P;
        const char* wo;
        // Also picks the triangle below: a row with false here is worked out with the decimal B
        // and C, not with 0, 6 and 6i.
        bool doppelt;  // the doubles' too
    };
    // P's foot is P with x3 set to 0, as both triangles lie in that plane. The foot (1, 2, 0) is
    // none of the seven points, so all facts must be false there.
    const Lage lagen[] = {
        {{0, 0, 5}, "A", true},
        {{6, 0, -1}, "B", true},
        {{0, 6, 2}, "C", true},
        {{3, 0, 1}, "Mittelpunkt_AB", true},
        {{0, 3, 1}, "Mittelpunkt_AC", true},
        {{3, 3, -4}, "Mittelpunkt_BC", true},
        {{2, 2, 7}, "Schwerpunkt", true},
        {{1, 2, 3}, "", true},
        {{0.4, 0.5, 1}, "Mittelpunkt_BC", false},
    };
    for (const Lage& l : lagen) {
        const bool dezimal = !l.doppelt;
        const Eckpunkt B = dezimal ? Eckpunkt{0.1, 0, 0} : Eckpunkt{6, 0, 0};
        const Eckpunkt C = dezimal ? Eckpunkt{0.7, 1, 0} : Eckpunkt{0, 6, 0};
        const Punktrechenweg w = berechnePunktrechenweg({0, 0, 0}, B, C, l.P);
        const Punktmasse m = berechnePunktmasse({0, 0, 0}, B, C, l.P);
        const struct {
            const char* name;
            bool exakt;
            bool doppelt;
        } fakten[] = {{"A", w.F_ist_A, m.F_ist_A},
                      {"B", w.F_ist_B, m.F_ist_B},
                      {"C", w.F_ist_C, m.F_ist_C},
                      {"Mittelpunkt_AB", w.F_ist_Mittelpunkt_AB, m.F_ist_Mittelpunkt_AB},
                      {"Mittelpunkt_AC", w.F_ist_Mittelpunkt_AC, m.F_ist_Mittelpunkt_AC},
                      {"Mittelpunkt_BC", w.F_ist_Mittelpunkt_BC, m.F_ist_Mittelpunkt_BC},
                      {"Schwerpunkt", w.F_ist_Schwerpunkt, m.F_ist_Schwerpunkt}};
        // Each row tests all seven facts, so a foot given a second, wrong name fails just as one
        // left unnamed.
        for (const auto& f : fakten) {
            const bool dort = std::string(f.name) == l.wo;
            EXPECT_EQ(f.exakt, dort) << l.wo << ": " << f.name;
            EXPECT_EQ(f.doppelt, dort && l.doppelt) << l.wo << ": the doubles' " << f.name;
        }
        EXPECT_EQ(rechenweg_pruefung::pruefePunkt({0, 0, 0}, B, C, l.P), "") << l.wo;
    }
}

// The fuzz target's checks of P, on a seeded sample: small decimals and,
// now and then, raw doubles of any size.
TEST(Punkt, EveryFormCheckedAfreshOnASeededSample)
{
    // The fixed seed repeats the sample from run to run, but the distributions' results may differ
    // between standard libraries. One generator serves the whole loop, so case i can be reached
    // only by drawing all cases before it.
    std::mt19937_64 zufall(20261219);
    for (int i = 0; i < 1500; ++i) {
        double x[12];
        rechenweg_pruefung::stichprobe(zufall, i, x);
        const std::string fehler = rechenweg_pruefung::pruefePunkt({x[0], x[1], x[2]}, {x[3], x[4], x[5]},
                                                                   {x[6], x[7], x[8]}, {x[9], x[10], x[11]});
        // ASSERT ends the test at the first failing case and prints its index.
        ASSERT_EQ(fehler, "") << i;
    }
}

TEST(Punkt, DoublesNearestTheirExactValues)
{
    // The values are compared with EXPECT_EQ, without a tolerance, because each double is expected
    // to be the one nearest the exact value.
    const Punktmasse m = berechnePunktmasse(A, B, C, {9, -4, 10});
    EXPECT_TRUE(m.gibt);
    EXPECT_FALSE(m.in_E);
    EXPECT_EQ(m.Abstand_P, std::sqrt(149.0));
    EXPECT_EQ(m.Lotfusspunkt_P.x1, 1.0);
    EXPECT_EQ(m.Spiegelpunkt_P.x3, -4.0);
    EXPECT_EQ(m.Volumen, 149.0 / 3.0);
    EXPECT_EQ(m.Winkel_AP_E, 90.0);
    EXPECT_EQ(m.sin_AP_E, 1.0);
    // With P in E the distance is 0 and the foot is P itself, while the volume and the edges'
    // angles are NaN; isnan is needed because NaN equals nothing, itself included.
    const Punktmasse eben = berechnePunktmasse(A, B, C, {-4, 0, 7});
    EXPECT_TRUE(eben.in_E);
    EXPECT_EQ(eben.Abstand_P, 0.0);
    EXPECT_EQ(eben.Lotfusspunkt_P.x1, -4.0);
    EXPECT_TRUE(std::isnan(eben.Volumen));
    EXPECT_TRUE(std::isnan(eben.Winkel_BP_E));
    // Without a plane, as with three vertices on a line, or with an infinite coordinate, gibt is
    // false.
    EXPECT_FALSE(berechnePunktmasse({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 1}).gibt);
    EXPECT_FALSE(berechnePunktmasse(A, B, C, {INFINITY, 0, 0}).gibt);
}

TEST(LiesPunkt, ThreeNumbersSeparatedByBlanks)
{
    struct Eingabe {
        const char* text;
        bool gelesen;
        Eckpunkt P;
    };
    // Blanks, tabs and a line end may surround the numbers, and surplus digits round to the
    // nearest double. Refused are too few or too many numbers, a decimal comma, numbers not set
    // apart, a lone sign and a value beyond double's range such as 1e999.
    const Eingabe eingaben[] = {
        {"1 2 3", true, {1, 2, 3}},
        {"  -1.5\t2e3 .25  \n", true, {-1.5, 2000, 0.25}},
        {"0.1 0.2 0.30000000000000000000000000000001", true, {0.1, 0.2, 0.3}},
        {"1 2", false, {}},
        {"1 2 3 4", false, {}},
        {"1,5 2 3", false, {}},
        {"1-2 3", false, {}},
        {"1 2 x", false, {}},
        {"1 2 1e999", false, {}},
        {"", false, {}},
        {"- 2 3", false, {}},
    };
    for (const Eingabe& e : eingaben) {
        // The sevens occur in none of the inputs, so they reveal a refused text that changed P,
        // for example "1 2 x" after its first two numbers were read.
        Eckpunkt P{7, 7, 7};
        EXPECT_EQ(liesPunkt(e.text, P), e.gelesen) << e.text;
        const Eckpunkt soll = e.gelesen ? e.P : Eckpunkt{7, 7, 7};
        EXPECT_TRUE(P.x1 == soll.x1 && P.x2 == soll.x2 && P.x3 == soll.x3) << e.text;
    }
}

}  // namespace
