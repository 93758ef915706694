/*
 * Puts the line g through P with direction v against the plane E through A, B and C, and checks
 * the record of exact forms together with the record of doubles. Fixed cases go through both
 * calculations and are compared value by value, with a missing value counting as a result of its
 * own. Inputs that give no line must leave both records without results. A seeded sample then goes
 * to the shared checkers, which answer with an empty text when they find nothing. The tests share
 * constants only, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "gerade.h"
#include "masse_pruefung.h"
#include "rechenweg_pruefung.h"

namespace {

using Texte = std::map<std::string, std::string>;

// The exact forms by name, the facts as "0" or "1"; "-" for none.
Texte texte(const Geradenrechenweg& w)
{
    // The three facts are entered first, so a form in geradenTexte that used one of their names
    // would also fail as a duplicate below.
    Texte t = {
        {"gibt", w.gibt ? "1" : "0"}, {"parallel_g_E", w.parallel_g_E ? "1" : "0"}, {"g_in_E", w.g_in_E ? "1" : "0"}};
    for (const auto& [name, text] : geradenTexte(w)) {
        // emplace keeps the first text when a name comes twice, so without this check the second
        // would vanish unseen.
        EXPECT_TRUE(t.emplace(name, text).second) << name << " twice";
    }
    return t;
}

// The doubles a case expects; NaN where the value does not exist.
struct Doppelt {
    // The t in Q = P + t v. From P(2|3|6) with v = (-3, 2, -8), t = 1/4 gives Q = (5/4, 7/2, 4).
    double t;
    Eckpunkt Q;
    // |n * v| / (|n| |v|); in the first case 92 / sqrt(149 * 77) = 0.8589.
    double sinus;
    // The angle between g and E, not g and the normal, so v along the normal gives 90. It has a
    // value even where Winkel_g_E has no exact form, as with 59.19 in the first case.
    double grad;
    // Exists just where g is parallel to E and off it; a g lying in E has NaN here, not 0.
    double abstand;
};

struct Fall {
    const char* name;
    Eckpunkt A, B, C, P, v;
    // Follows from Q = A + r AB + s AC: inside when r, s and 1 - r - s are all positive, on the
    // edge when none is negative and at least one is 0, otherwise outside. So r = s = 1/2 is on
    // the edge, and r = 2/7, s = -1/14 is outside.
    const char* lage;  // "" for none
    // Names left out of a case are not compared, so a form that must be absent has to be listed
    // with "-".
    Texte soll;        // "-": no form
    // Not simply soll rounded: the exact record reads 0.1 as 1/10, the doubles take the stored
    // binary value. For v = (-0.5, 0.1, 0.3) Q.x1 is -13/5 there and -2.5999999999999996 here.
    Doppelt doppelt;
};

constexpr double nan = keinWert;
constexpr Eckpunkt keins = keinPunkt;
const Eckpunkt A{1, 2, 3}, B{4, 6, 3}, C{-1, 4, 7}, P{2, 3, 6};

// The school triangle, E: 8 x1 - 6 x2 + 7 x3 = 17, and P(2|3|6) 23 / |n|
// above it; the values worked out with sympy's geometry.
const Fall faelle[] = {
    {"through Q = A + 1/4 AB + 1/4 AC, inside",
     A,
     B,
     C,
     P,
     {-3, 2, -8},
     "innerhalb",
     {{"parallel_g_E", "0"},
      {"Richtung_v", "(-3, 2, -8)"},
      {"Skalar_n_v", "-92"},
      {"Parameter_g", "1/4"},
      {"Durchstosspunkt_g", "(5/4, 7/2, 4)"},
      {"sin_g_E", "92/11473*sqrt(11473)"},
      {"Winkel_g_E", "-"},
      {"r_g", "1/4"},
      {"s_g", "1/4"},
      {"Abstand_g_E", "-"}},
     {0.25, {1.25, 3.5, 4}, 0.8589133056316726, 59.19478699679533, nan}},
    {"through the vertex B",
     A,
     B,
     C,
     P,
     {2, 3, -3},
     "Rand",
     {{"Skalar_n_v", "-23"}, {"Parameter_g", "1"}, {"Durchstosspunkt_g", "(4, 6, 3)"}, {"r_g", "1"}, {"s_g", "0"}},
     {1, {4, 6, 3}, 0.40171991432689647, 23.6857427430191, nan}},
    {"through the middle of BC",
     A,
     B,
     C,
     P,
     {-1, 4, -2},
     "Rand",
     {{"Parameter_g", "1/2"},
      {"Durchstosspunkt_g", "(3/2, 5, 5)"},
      {"sin_g_E", "46/3129*sqrt(3129)"},
      {"r_g", "1/2"},
      {"s_g", "1/2"}},
     {0.5, {1.5, 5, 5}, 0.8223468820243679, 55.3204204162615, nan}},
    {"along x3, outside: s < 0",
     A,
     B,
     C,
     P,
     {0, 0, 1},
     "ausserhalb",
     {{"Skalar_n_v", "7"},
      {"Parameter_g", "-23/7"},
      {"Durchstosspunkt_g", "(2, 3, 19/7)"},
      {"sin_g_E", "7/149*sqrt(149)"},
      {"r_g", "2/7"},
      {"s_g", "-1/14"}},
     {-3.2857142857142856, {2, 3, 2.7142857142857144}, 0.5734623443633283, 34.99202019855866, nan}},
    {"on the line AC beyond C: r = 0, 1 - r - s < 0",
     A,
     B,
     C,
     P,
     {-5, 3, 5},
     "ausserhalb",
     {{"Parameter_g", "1"}, {"Durchstosspunkt_g", "(-3, 6, 11)"}, {"r_g", "0"}, {"s_g", "2"}},
     {1, {-3, 6, 11}, 0.2453062966181363, 14.199935622951719, nan}},
    {"along the normal: 90 degrees",
     A,
     B,
     C,
     P,
     {8, -6, 7},
     "innerhalb",
     {{"Skalar_n_v", "149"},
      {"Parameter_g", "-23/149"},
      {"Durchstosspunkt_g", "(114/149, 585/149, 733/149)"},
      {"sin_g_E", "1"},
      {"Winkel_g_E", "90"},
      {"r_g", "36/149"},
      {"s_g", "143/298"}},
     {-0.15436241610738255, {0.7651006711409396, 3.9261744966442955, 4.919463087248322}, 1, 90, nan}},
    {"decimals as typed, which the doubles miss",
     A,
     B,
     C,
     P,
     {-0.5, 0.1, 0.3},
     "ausserhalb",
     {{"Richtung_v", "(-1/2, 1/10, 3/10)"},
      {"Skalar_n_v", "-5/2"},
      {"Parameter_g", "46/5"},
      {"Durchstosspunkt_g", "(-13/5, 98/25, 219/25)"},
      {"sin_g_E", "5/1043*sqrt(5215)"},
      {"r_g", "-6/25"},
      {"s_g", "36/25"}},
     {9.2, {-2.5999999999999996, 3.92, 8.76}, 0.3461886716180405, 20.254373594754092, nan}},
    {"along AB: parallel, P off E",
     A,
     B,
     C,
     P,
     {3, 4, 0},
     "",
     {{"parallel_g_E", "1"},
      {"g_in_E", "0"},
      {"Skalar_n_v", "0"},
      {"Abstand_g_E", "23/149*sqrt(149)"},
      {"Parameter_g", "-"},
      {"Durchstosspunkt_g", "-"},
      {"sin_g_E", "-"},
      {"r_g", "-"}},
     {nan, keins, nan, nan, 1.8842334171937931}},
    {"along AC through the middle of AB: g in E",
     A,
     B,
     C,
     {2.5, 4, 3},
     {-2, 2, 4},
     "",
     {{"parallel_g_E", "1"},
      {"g_in_E", "1"},
      {"Skalar_n_v", "0"},
      {"Abstand_g_E", "-"},
      {"Parameter_g", "-"},
      {"s_g", "-"}},
     {nan, keins, nan, nan, nan}},
    {"45 degrees to x3 = 0, outside though s = 0: r < 0",
     {0, 0, 0},
     {3, 0, 0},
     {0, 4, 0},
     {0, 0, 2},
     {1, 0, 1},
     "ausserhalb",
     {{"Skalar_n_v", "1"},
      {"Parameter_g", "-2"},
      {"Durchstosspunkt_g", "(-2, 0, 0)"},
      {"sin_g_E", "1/2*sqrt(2)"},
      {"Winkel_g_E", "45"},
      {"r_g", "-2/3"},
      {"s_g", "0"}},
     {-2, {-2, 0, 0}, 0.7071067811865476, 45, nan}},
};

// NaN equal to NaN, and -0 apart from +0.
bool gleichBitweise(double a, double b)
{
    // NaN equals nothing under ==, so it needs its own test, and == takes -0 for +0, hence the
    // sign bits. An expected NaN thus also demands that the value be absent.
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

TEST(Gerade, EachCaseInBothRecords)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Geradenrechenweg w = berechneGeradenrechenweg(f.A, f.B, f.C, f.P, f.v);
        const Texte t = texte(w);
        EXPECT_EQ(t.at("gibt"), "1");
        for (const auto& [name, soll] : f.soll) {
            // find instead of at, because a missing form is a valid outcome and is compared as
            // "-".
            const auto stelle = t.find(name);
            EXPECT_EQ(stelle == t.end() ? "-" : stelle->second, soll) << name;
        }
        // Inside the loop above, name is the map's key and hides the function name() called here.
        EXPECT_STREQ(name(w.Lage_g), f.lage);
        const Geradenmasse m = berechneGeradenmasse(f.A, f.B, f.C, f.P, f.v);
        EXPECT_TRUE(m.gibt);
        // Compared with the exact record and not with soll, since many cases do not list the two
        // facts.
        EXPECT_EQ(m.parallel_g_E, w.parallel_g_E);
        EXPECT_EQ(m.g_in_E, w.g_in_E);
        EXPECT_STREQ(name(m.Lage_g), f.lage);
        EXPECT_TRUE(m.Richtung_v.x1 == f.v.x1 && m.Richtung_v.x2 == f.v.x2 && m.Richtung_v.x3 == f.v.x3);
        const Doppelt& d = f.doppelt;
        const struct {
            const char* name;
            double ist;
            double soll;
        } zahlen[] = {{"Parameter_g", m.Parameter_g, d.t},      {"Q.x1", m.Durchstosspunkt_g.x1, d.Q.x1},
                      {"Q.x2", m.Durchstosspunkt_g.x2, d.Q.x2}, {"Q.x3", m.Durchstosspunkt_g.x3, d.Q.x3},
                      {"sin_g_E", m.sin_g_E, d.sinus},          {"Winkel_g_E", m.Winkel_g_E, d.grad},
                      {"Abstand_g_E", m.Abstand_g_E, d.abstand}};
        for (const auto& z : zahlen) {
            EXPECT_PRED2(gleichBitweise, z.ist, z.soll) << z.name;
        }
    }
}

// No line: v the zero vector, a coordinate not finite, or no plane.
TEST(Gerade, NoLineWithoutAPlaneADirectionOrFiniteNumbers)
{
    struct Ohne {
        const char* name;
        Eckpunkt A, B, C, P, v;
    };
    // Hides the table of the same name above. The first three rows keep a proper triangle and
    // spoil v or P; the last two keep P and v and spoil the plane.
    const Ohne faelle[] = {
        {"v = 0", A, B, C, P, {0, 0, 0}},
        {"v not finite", A, B, C, P, {1, INFINITY, 0}},
        {"P not finite", A, B, C, {NAN, 0, 0}, {1, 1, 1}},
        {"vertices on a line", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, P, {1, 0, 0}},
        {"two vertices alike", A, A, C, P, {1, 0, 0}},
    };
    for (const Ohne& f : faelle) {
        SCOPED_TRACE(f.name);
        const Geradenrechenweg w = berechneGeradenrechenweg(f.A, f.B, f.C, f.P, f.v);
        EXPECT_FALSE(w.gibt);
        EXPECT_TRUE(geradenTexte(w).empty());
        const Geradenmasse m = berechneGeradenmasse(f.A, f.B, f.C, f.P, f.v);
        EXPECT_FALSE(m.gibt);
        // A zero v also makes n * v zero, which would otherwise mean parallel; without a line the
        // fact has to stay false.
        EXPECT_FALSE(m.parallel_g_E);
        EXPECT_EQ(m.Lage_g, Lage::keine);
        EXPECT_TRUE(std::isnan(m.Parameter_g) && std::isnan(m.sin_g_E) && std::isnan(m.Abstand_g_E));
    }
}

// The fuzz targets' checks of g, on a seeded sample: small decimals and,
// now and then, raw doubles of any size; every fourth v along a side, so
// parallel to E (half of them through the middle of AB: in E), every
// eighth towards a vertex or a side's middle, every eighth along the
// normal.
TEST(Gerade, CheckedAfreshAndWithBAndCSwappedOnASeededSample)
{
    // The fixed seed makes each run draw the same numbers, so a failing index can be reproduced by
    // running the loop from its start.
    std::mt19937_64 zufall(20270102);
    for (int i = 0; i < 480; ++i) {
        double x[15];
        rechenweg_pruefung::stichprobe(zufall, i, x);
        const Eckpunkt A{x[0], x[1], x[2]}, B{x[3], x[4], x[5]}, C{x[6], x[7], x[8]};
        Eckpunkt P{x[9], x[10], x[11]};
        Eckpunkt v{x[12], x[13], x[14]};
        if (i % 4 == 1) {
            // The difference may round, leaving v only nearly parallel. That does no harm, as the
            // checkers are given the numbers and not the relation intended here.
            v = {C.x1 - B.x1, C.x2 - B.x2, C.x3 - B.x3};
            if (i % 8 == 5) {
                P = {(A.x1 + B.x1) / 2, (A.x2 + B.x2) / 2, (A.x3 + B.x3) / 2};
            }
        } else if (i % 8 == 6) {
            // Along the normal, exactly so where the doubles are the decimals.
            const Eckpunkt u{B.x1 - A.x1, B.x2 - A.x2, B.x3 - A.x3}, w{C.x1 - A.x1, C.x2 - A.x2, C.x3 - A.x3};
            v = {u.x2 * w.x3 - u.x3 * w.x2, u.x3 * w.x1 - u.x1 * w.x3, u.x1 * w.x2 - u.x2 * w.x1};
        } else if (i % 4 == 2) {
            // Indices with i % 8 == 6 also satisfy i % 4 == 2 but were taken by the branch before,
            // which must stay first. Of the rest, 2 and 18 aim at B, 10 and 26 at the middle of
            // AC.
            const Eckpunkt ziel = i % 16 == 2 ? B : Eckpunkt{(A.x1 + C.x1) / 2, (A.x2 + C.x2) / 2, (A.x3 + C.x3) / 2};
            // Puts the target at t = 1, up to rounding, and so Q on the triangle's edge: B - P =
            // (2, 3, -3) in the table above.
            v = {ziel.x1 - P.x1, ziel.x2 - P.x2, ziel.x3 - P.x3};
        }
        std::string fehler = rechenweg_pruefung::pruefeGerade(A, B, C, P, v);
        // The swap check runs only after a clean first check, so it cannot overwrite an earlier
        // message.
        if (fehler.empty()) {
            fehler = masse_pruefung::geradeVertauschbar(A, B, C, P, v);
        }
        ASSERT_EQ(fehler, "") << i;
    }
}

}  // namespace
