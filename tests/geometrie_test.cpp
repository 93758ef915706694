#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

#include "geometrie.h"
#include "masse_pruefung.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();

struct Dreieck {
    const char* name;
    Eckpunkt A, B, C;
    double AB, AC, BC;
    double Winkel_BAC, Winkel_ABC, Winkel_BCA;
    double Flaecheninhalt;
};

const double w2 = std::sqrt(2.0);
const double w3 = std::sqrt(3.0);

// Sides and area to 1e-14 relative. Angles come from the arc cosine, which
// leaves nearly straight or zero angles good to some 1e-8 degrees.
// clang-format off
const Dreieck dreiecke[] = {
    {"right 3-4-5", {0, 0, 0}, {3, 0, 0}, {0, 4, 0},
     3, 4, 5, 90, 53.13010235415598, 36.86989764584402, 6},
    {"shifted off the origin in 3D", {1, 1, 1}, {1, 4, 1}, {1, 1, 5},
     3, 4, 5, 90, 53.13010235415598, 36.86989764584402, 6},
    {"equilateral", {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
     w2, w2, w2, 60, 60, 60, w3 / 2},
    {"collinear on an axis", {0, 0, 0}, {1, 0, 0}, {2, 0, 0},
     1, 2, 1, 0, 180, 0, 0},
    // Exact dot products make these cosines exactly -1 and 1.
    {"collinear on the diagonal", {0, 0, 0}, {1, 1, 1}, {2, 2, 2},
     w3, 2 * w3, w3, 0, 180, 0, 0},
    // Thin triangles, where the sine of a nearly straight angle loses digits.
    {"thin, apex in the middle", {0, 0, 0}, {1000, 0, 0}, {500, 0.001, 0},
     1000, std::hypot(500.0, 0.001), std::hypot(500.0, 0.001),
     0.00011459155902601186, 0.00011459155902601186, 179.99977081688195, 0.5},
    {"thin, apex beyond the end", {0, 0, 0}, {1e6, 0, 0}, {2e6, 1, 0},
     1e6, std::hypot(2e6, 1.0), std::hypot(1e6, 1.0),
     2.8647889756538777e-05, 179.99994270422047, 2.8647889756524445e-05, 500000},
    // Extreme magnitudes: the area neither overflows nor underflows.
    {"huge", {0, 0, 0}, {1e100, 0, 0}, {0, 1e100, 0},
     1e100, 1e100, w2 * 1e100, 90, 45, 45, 5e199},
    {"tiny height", {0, 0, 0}, {1, 0, 0}, {0.5, 1e-200, 0},
     1, 0.5, 0.5, 0, 0, 180, 5e-201},
};
// clang-format on

// Normal values to 1e-14 relative; subnormal, zero and infinite ones exactly.
void erwarteBis(double ist, double soll, const char* was)
{
    if (std::isfinite(soll) && std::fabs(soll) >= DBL_MIN) {
        EXPECT_NEAR(ist, soll, std::fabs(soll) * 1e-14) << was;
    } else {
        EXPECT_EQ(ist, soll) << was;
    }
}

void erwarteMasse(const Dreieck& d)
{
    SCOPED_TRACE(d.name);
    const Ergebnis e = berechne(d.A, d.B, d.C);
    erwarteBis(e.AB, d.AB, "AB");
    erwarteBis(e.AC, d.AC, "AC");
    erwarteBis(e.BC, d.BC, "BC");
    EXPECT_NEAR(e.Winkel_BAC, d.Winkel_BAC, 1e-7);
    EXPECT_NEAR(e.Winkel_ABC, d.Winkel_ABC, 1e-7);
    EXPECT_NEAR(e.Winkel_BCA, d.Winkel_BCA, 1e-7);
    erwarteBis(e.Flaecheninhalt, d.Flaecheninhalt, "Flaecheninhalt");
    EXPECT_FALSE(mindestensZweiGleich(d.A, d.B, d.C));
}

TEST(Berechne, MeasuresOfKnownTriangles)
{
    for (const Dreieck& d : dreiecke) {
        erwarteMasse(d);
    }
}

TEST(Berechne, IntermediateFieldsOfTheRightTriangle)
{
    const Ergebnis e = berechne({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
    EXPECT_EQ(e.AB, 3.0);
    EXPECT_EQ(e.AC, 4.0);
    EXPECT_EQ(e.BC, 5.0);
    EXPECT_EQ(e.cos_BAC, 0.0);
    EXPECT_EQ(e.cos_ABC, 0.6);
    EXPECT_EQ(e.cos_BCA, 0.8);
    EXPECT_EQ(e.Bogen_BAC, 0x1.921fb54442d18p+0);
    EXPECT_EQ(e.Bogen_ABC, 0x1.dac670561bb4fp-1);
    EXPECT_EQ(e.Bogen_BCA, 0x1.4978fa3269ee1p-1);
    EXPECT_EQ(e.Winkel_BAC, 90.0);
    EXPECT_EQ(e.halbesProdukt, 6.0);
    EXPECT_EQ(e.Flaecheninhalt, 6.0);
}

// The dot product is exact: rounded term by term, or fused into one
// multiply-add, this angle's cosine would come out as +-2^-60, not 0.
TEST(Berechne, RightAngleHasCosineExactlyZero)
{
    const double eps = std::ldexp(1.0, -30);
    const Ergebnis e = berechne({0, 0, 0}, {1 + eps, 1 + eps, 0}, {1 - eps, -1 + eps, 0});
    EXPECT_EQ(e.cos_BAC, 0.0);
    EXPECT_EQ(e.Winkel_BAC, 90.0);
}

TEST(Berechne, InfiniteCoordinateGivesNoFiniteSideThroughIt)
{
    const Eckpunkt A{inf, 0, 0};
    const Eckpunkt B{0, 0, 0};
    const Eckpunkt C{0, 1, 0};
    const Ergebnis e = berechne(A, B, C);
    EXPECT_EQ(e.AB, inf);
    EXPECT_EQ(e.AC, inf);
    EXPECT_EQ(e.BC, 1.0);
    EXPECT_TRUE(std::isnan(e.cos_BAC));
    EXPECT_TRUE(std::isnan(e.Flaecheninhalt));
    EXPECT_FALSE(mindestensZweiGleich(A, B, C));
    EXPECT_TRUE(gleich(A, A));
}

// With an infinite coordinate the measures are plain double arithmetic: the
// same bits as the formulas worked in IEEE doubles elsewhere, fields the
// dialogue never prints included. A side between two finite vertices is
// still exact.
struct Unendlich {
    const char* name;
    Eckpunkt A, B, C;
    double seiten[3];
    double kosinus[3];
    double halbesProdukt;
    double Flaecheninhalt;
};

const double nan = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const Unendlich unendliche[] = {
    {"opposite infinities in one coordinate", {inf, 0.0, 0.0}, {-inf, 0.0, 0.0}, {0.0, 1.0, 0.0},
     {inf, inf, inf}, {nan, nan, nan}, inf, nan},
    {"an infinity in x2", {0.0, 0.0, 0.0}, {0.0, inf, 0.0}, {1.0, 1.0, 0.0},
     {inf, 0x1.6a09e667f3bcdp+0, inf}, {nan, nan, nan}, inf, nan},
    {"an infinity in x2, the third vertex off the plane", {0.0, 0.0, 0.0}, {0.0, inf, 0.0}, {0.0, 1.0, 1.0},
     {inf, 0x1.6a09e667f3bcdp+0, inf}, {nan, nan, nan}, inf, nan},
    {"an infinite area", {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {inf, 2.0, 3.0},
     {0x1.bb67ae8584caap+0, inf, inf}, {nan, nan, nan}, inf, inf},
    {"a side that plain arithmetic would overflow", {inf, 0.0, 0.0}, {0.0, 0.0, 0.0}, {1e+200, 0.0, 0.0},
     {inf, inf, 0x1.4e718d7d7625ap+664}, {nan, nan, nan}, inf, nan},
    {"infinities in two coordinates of one vertex", {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {inf, 0.0, inf},
     {0x1.bb67ae8584caap+0, inf, inf}, {nan, nan, nan}, inf, nan},
    {"infinities of both signs in one vertex", {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {inf, 0.0, -inf},
     {0x1.bb67ae8584caap+0, inf, inf}, {nan, nan, nan}, inf, inf},
    // Printed as AB=nan; a sum in place of the difference would print inf.
    {"an infinity less itself in one side", {0.0, inf, 0.0}, {1.0, inf, 0.0}, {0.0, 0.0, 0.0},
     {nan, inf, inf}, {nan, nan, nan}, nan, nan},
    // The cross product's third component is inf - inf or -inf - inf: an
    // area of nan, then of inf; a sign slipped there swaps the two.
    {"an area that is not a number", {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {inf, inf, 0.0},
     {0x1.bb67ae8584caap+0, inf, inf}, {nan, nan, nan}, inf, nan},
    {"an infinite area from opposite infinities", {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {inf, -inf, 0.0},
     {0x1.bb67ae8584caap+0, inf, inf}, {nan, nan, nan}, inf, inf},
};
// clang-format on

TEST(Berechne, InfiniteCoordinatesInEveryPlace)
{
    for (const Unendlich& u : unendliche) {
        SCOPED_TRACE(u.name);
        const Ergebnis e = berechne(u.A, u.B, u.C);
        const double ist[] = {e.AB, e.AC, e.BC, e.cos_BAC, e.cos_ABC, e.cos_BCA, e.halbesProdukt, e.Flaecheninhalt};
        const double soll[] = {u.seiten[0],  u.seiten[1],  u.seiten[2],     u.kosinus[0],
                               u.kosinus[1], u.kosinus[2], u.halbesProdukt, u.Flaecheninhalt};
        for (std::size_t i = 0; i < std::size(ist); ++i) {
            EXPECT_TRUE(masse_pruefung::bitgleich(ist[i], soll[i])) << i << ": " << std::hexfloat << ist[i];
        }
        for (const double w : {e.Bogen_BAC, e.Bogen_ABC, e.Bogen_BCA, e.Winkel_BAC, e.Winkel_ABC, e.Winkel_BCA}) {
            EXPECT_TRUE(std::isnan(w));
        }
    }
}

// A right angle's cosine is +0, not -0.
TEST(Berechne, RightAngleHasPositiveZeroCosine)
{
    const Ergebnis e = berechne({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
    EXPECT_TRUE(masse_pruefung::bitgleich(e.cos_BAC, 0.0));
    const Ergebnis f = berechne({0, 0, 0}, {-3, 0, 0}, {0, -4, 0});
    EXPECT_TRUE(masse_pruefung::bitgleich(f.cos_BAC, 0.0));
}

TEST(Berechne, CoincidingVerticesGiveNotANumberCosines)
{
    const Ergebnis e = berechne({1, 2, 3}, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(e.AB, 0.0);
    EXPECT_TRUE(std::isnan(e.cos_BAC));
    EXPECT_TRUE(std::isnan(e.cos_ABC));
    EXPECT_TRUE(std::isnan(e.Winkel_BAC));
}

// Measures where rounded arithmetic goes wrong: each field is the double
// nearest its exact value, worked out with exact rationals.
struct Genau {
    const char* name;
    Eckpunkt A, B, C;
    double AB, AC, BC;
    double cos_BAC;
    double halbesProdukt;
    double Flaecheninhalt;
};

// clang-format off
const Genau genaue[] = {
    // The edge from A to C, rounded, is a multiple of the edge from A to B:
    // a rounded cross product is 0.
    {"a long edge, the third vertex off its middle", {1e308, 1e308, 1e308}, {-1e308, -1e308, -1e308}, {0, 0, 1},
     inf, 0x1.ed4df0150215ap+1023, 0x1.ed4df0150215ap+1023, 1.0, inf, 0x1.92c80954c51f5p+1023},
    // Long and thin, turned in space: rounding loses the area's third digit.
    {"long and thin", {-2116.25, -2840.417, 4600.195},
     {-899550734.2281773, -136602132.9206197, 414917744.33611023},
     {-402274429.5803713, -61089158.92886229, 185551069.82323936},
     0x1.dcd6500000000p+29, 0x1.aa7a1b07ecdbdp+28, 0x1.0799427c09921p+29, 1.0, 0x1.8d3008cdbebd9p+57,
     0x1.39134ffb0a11fp+12},
    {"a far vertex", {123456789.123456789, -98765.4321, 0.000001}, {1, 2, 3}, {-4, -5, -6},
     0x1.d6f34ee865f96p+26, 0x1.d6f350280a336p+26, 0x1.8e6593d77b0b8p+3, 0x1.fffffffffffdap-1,
     0x1.b13127a421a0dp+52, 0x1.4fad130f8c3cbp+29},
    // (9007199254740990, 300109398, 2518289) is 2^53 + 3 long, halfway
    // between two doubles: AC and halbesProdukt are ties, rounded to even,
    // the latter from integers of over 500 bits.
    {"sides halfway between two doubles", {0, 0, 0}, {0, 0, 0x1p-200}, {9007199254740990, 300109398, 2518289},
     0x1p-200, 0x1p53 + 4, 0x1p53 + 2, 0x1.336887ffffffep-32, 0x1.0000000000002p-148, 0x1.0000000000001p-148},
};
// clang-format on

TEST(Berechne, EveryMeasureIsTheDoubleNearestItsExactValue)
{
    for (const Genau& g : genaue) {
        SCOPED_TRACE(g.name);
        const Ergebnis e = berechne(g.A, g.B, g.C);
        EXPECT_EQ(e.AB, g.AB);
        EXPECT_EQ(e.AC, g.AC);
        EXPECT_EQ(e.BC, g.BC);
        EXPECT_EQ(e.cos_BAC, g.cos_BAC);
        EXPECT_EQ(e.halbesProdukt, g.halbesProdukt);
        EXPECT_EQ(e.Flaecheninhalt, g.Flaecheninhalt);
    }
}

// Each angle is the double nearest its exact value, in radians and in
// degrees, rounded once: worked out to hundreds of digits elsewhere. The arc
// cosine of the rounded cosine misses the needles' angles in the second
// digit, and degrees from the rounded radians can miss the last bit.
struct Winkelfall {
    const char* name;
    Eckpunkt A, B, C;
    double Bogen[3];
    double Winkel[3];
};

// clang-format off
const Winkelfall winkelfaelle[] = {
    {"right 3-4-5", {0, 0, 0}, {3, 0, 0}, {0, 4, 0},
     {0x1.921fb54442d18p+0, 0x1.dac670561bb4fp-1, 0x1.4978fa3269ee1p-1}, {0x1.6800000000000p+6, 0x1.a90a731a61dc4p+5, 0x1.26f58ce59e23cp+5}},
    {"equilateral: exactly 60", {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
     {0x1.0c152382d7366p+0, 0x1.0c152382d7366p+0, 0x1.0c152382d7366p+0}, {0x1.e000000000000p+5, 0x1.e000000000000p+5, 0x1.e000000000000p+5}},
    {"30 at A, from a cosine of sqrt(3)/2", {0, 0, 0}, {1, 1, 2}, {1, 0, 1},
     {0x1.0c152382d7366p-1, 0x1.0c152382d7366p-1, 0x1.0c152382d7366p+1}, {0x1.e000000000000p+4, 0x1.e000000000000p+4, 0x1.e000000000000p+6}},
    {"120 at A, from a cosine of -1/2", {0, 0, 0}, {1, 1, 0}, {0, -1, -1},
     {0x1.0c152382d7366p+1, 0x1.0c152382d7366p-1, 0x1.0c152382d7366p-1}, {0x1.e000000000000p+6, 0x1.e000000000000p+4, 0x1.e000000000000p+4}},
    {"collinear: exactly 0 and 180", {0, 0, 0}, {1, 1, 1}, {2, 2, 2},
     {0, 0x1.921fb54442d18p+1, 0}, {0, 0x1.6800000000000p+7, 0}},
    {"right isosceles: exactly 45 and 90", {0, 0, 0}, {1, 0, 0}, {0, 1, 0},
     {0x1.921fb54442d18p+0, 0x1.921fb54442d18p-1, 0x1.921fb54442d18p-1}, {0x1.6800000000000p+6, 0x1.6800000000000p+5, 0x1.6800000000000p+5}},
    {"needle, angle at A 2.4966e-6 degrees", {33, 41, 43}, {33, 11173, -44485}, {33.001, 5607, -22221},
     {0x1.764d528045665p-25, 0x1.764d528045665p-25, 0x1.921fb4891c284p+1}, {0x1.4f17b569e7005p-19, 0x1.4f17b569e7005p-19, 0x1.67ffff5874255p+7}},
    {"needle, angle at A 5.92e-7 degrees", {-17, 17, 25}, {20379, -61171, 25}, {30577, -91765, 24.999},
     {0x1.6326c517ad87ap-27, 0x1.921fb501ab8c9p+1, 0x1.6326c517ad877p-26}, {0x1.3df2b72c67990p-21, 0x1.67ffffc4627dap+7, 0x1.3df2b72c6798ep-20}},
    {"needle, two angles near 2.15e-5 degrees", {-17, -34, -19}, {-50525, 5578, -11243}, {-25271, 2772, -5631.01},
     {0x1.92ebf3975c84bp-22, 0x1.92ebf7f7de3a1p-22, 0x1.921faef892fa6p+1}, {0x1.68b6d926e7e3fp-16, 0x1.68b6dd12091a9p-16, 0x1.67fffa5d24939p+7}},
    {"an angle in the subnormals", {0, 0, 0}, {1, 0, 0}, {1, 5e-324, 0},
     {0x0.0000000000001p-1022, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+0}, {0x0.0000000000039p-1022, 0x1.6800000000000p+6, 0x1.6800000000000p+6}},
    {"an angle below the subnormals", {0, 0, 0}, {1e300, 0, 0}, {1e300, 5e-324, 0},
     {0, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+0}, {0, 0x1.6800000000000p+6, 0x1.6800000000000p+6}},
};
// clang-format on

TEST(Berechne, EveryAngleIsTheDoubleNearestItsExactValue)
{
    for (const Winkelfall& w : winkelfaelle) {
        SCOPED_TRACE(w.name);
        const Ergebnis e = berechne(w.A, w.B, w.C);
        const double bogen[3] = {e.Bogen_BAC, e.Bogen_ABC, e.Bogen_BCA};
        const double winkel[3] = {e.Winkel_BAC, e.Winkel_ABC, e.Winkel_BCA};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(masse_pruefung::bitgleich(bogen[i], w.Bogen[i])) << i << ": " << std::hexfloat << bogen[i];
            EXPECT_TRUE(masse_pruefung::bitgleich(winkel[i], w.Winkel[i])) << i << ": " << std::hexfloat << winkel[i];
        }
    }
}

// Triangles whose squares, dot products or cross products leave the double
// range, and even whose edges do.
const double kleinst = std::numeric_limits<double>::denorm_min();
const double riesig = 1.5e308;

// clang-format off
const Dreieck extreme[] = {
    {"right isosceles at 1e-160", {0, 0, 0}, {1e-160, 0, 0}, {0, 1e-160, 0},
     1e-160, 1e-160, w2 * 1e-160, 90, 45, 45, 5e-321},
    {"3-4-5 at 1e-162", {0, 0, 0}, {3e-162, 0, 0}, {0, 4e-162, 0},
     3e-162, 4e-162, 5e-162, 90, 53.13010235415598, 36.86989764584402, kleinst},
    {"right isosceles at 1e-200", {0, 0, 0}, {1e-200, 0, 0}, {0, 1e-200, 0},
     1e-200, 1e-200, w2 * 1e-200, 90, 45, 45, 0},
    {"3-4-5 at 1e200", {0, 0, 0}, {3e200, 0, 0}, {0, 4e200, 0},
     3e200, 4e200, 5e200, 90, 53.13010235415598, 36.86989764584402, inf},
    {"edges beyond the largest double", {riesig, 0, 0}, {-riesig, 0, 0}, {0, riesig, 0},
     inf, inf, inf, 45, 45, 90, inf},
    {"subnormal vertices", {kleinst, 0, 0}, {0, kleinst, 0}, {0, 0, 0},
     kleinst, kleinst, kleinst, 45, 45, 90, 0},
    {"3-4-5 in the subnormals", {0, 0, 0}, {3 * kleinst, 0, 0}, {0, 4 * kleinst, 0},
     3 * kleinst, 4 * kleinst, 5 * kleinst, 90, 53.13010235415598, 36.86989764584402, 0},
    // The cross product's square underflows though the area is an ordinary double.
    {"height 2^-600 on a unit base", {0, 0, 0}, {1, 0, 0}, {1, std::ldexp(1.0, -600), 0},
     1, 1, std::ldexp(1.0, -600), 0, 90, 90, std::ldexp(1.0, -601)},
    {"3-4-5 near the largest double", {0, 0, 0}, {3e307, 0, 0}, {0, 4e307, 0},
     3e307, 4e307, 5e307, 90, 53.13010235415598, 36.86989764584402, inf},
};
// clang-format on

TEST(Berechne, MeasuresBeyondTheRangeOfSquares)
{
    for (const Dreieck& d : extreme) {
        erwarteMasse(d);
    }
}

// The edges of the 3-4-5 triangle scaled by 2^k lie on the same bits for
// every k, as long as the sides are normal doubles.
TEST(Berechne, ScalingByPowersOfTwoChangesNoBit)
{
    const Ergebnis e = berechne({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
    for (int k = -1070; k <= 1021; ++k) {
        const Ergebnis s = berechne({0, 0, 0}, {std::ldexp(3.0, k), 0, 0}, {0, std::ldexp(4.0, k), 0});
        ASSERT_EQ(s.Winkel_ABC, e.Winkel_ABC) << k;
        ASSERT_EQ(s.cos_BCA, e.cos_BCA) << k;
        if (k >= -1020 && k <= 1020) {
            ASSERT_EQ(s.BC, std::ldexp(5.0, k)) << k;
        }
    }
}

// Random triangles of every size and shape, thin ones included, under the
// checks the fuzz target also makes: exact scaling, exact symmetry, angles in
// range, and cosines of exactly -1 or 1 on a straight line.
TEST(Berechne, RandomTrianglesKeepTheirProperties)
{
    std::mt19937_64 zufall(20261214);
    const auto koordinate = [&](int exponent) {
        const std::uint64_t r = zufall();
        if (r % 16 == 0) {
            return 0.0;
        }
        const double m = static_cast<double>(r >> 11) * 0x1p-53;  // [0, 1)
        const int verschoben = exponent - static_cast<int>((r >> 4) % 8 == 0 ? (r >> 7) % 64 : 0);
        return std::ldexp(r & 2 ? -m : m, verschoben);
    };
    for (int i = 0; i < 20000; ++i) {
        const int exponent = static_cast<int>(zufall() % 2100) - 1075;
        const Eckpunkt A{koordinate(exponent), koordinate(exponent), koordinate(exponent)};
        const Eckpunkt B{koordinate(exponent), koordinate(exponent), koordinate(exponent)};
        // Half the time C lies nearly on the line AB.
        Eckpunkt C{koordinate(exponent), koordinate(exponent), koordinate(exponent)};
        if (i % 2 == 0) {
            C = {B.x1 + (B.x1 - A.x1) * 0.75 + C.x1 * 1e-12, B.x2 + (B.x2 - A.x2) * 0.75, B.x3 + (B.x3 - A.x3) * 0.75};
        }
        const int k = static_cast<int>(zufall() % 2001) - 1000;
        std::string fehler = masse_pruefung::pruefe(A, B, C, k);
        if (fehler.empty() && i % 10 == 0) {
            // A point P of the same size beside it.
            fehler = masse_pruefung::punktVertauschbar(A, B, C, {koordinate(exponent), A.x2, koordinate(exponent)});
        }
        const std::int32_t a[3] = {static_cast<std::int32_t>(zufall() % (1 << 20)) - (1 << 19), 7, -3};
        const std::int32_t d[3] = {static_cast<std::int32_t>(zufall() % (1 << 20)) - (1 << 19), i % 5, 1};
        const int e = std::clamp(exponent, -1074, 950);
        const std::string kollinear = masse_pruefung::kollinear(a, d, i % 9 - 4, e);
        ASSERT_EQ(kollinear, "") << a[0] << " " << d[0] << " " << e;
        ASSERT_EQ(fehler, "") << "A(" << A.x1 << ", " << A.x2 << ", " << A.x3 << ") B(" << B.x1 << ", " << B.x2 << ", "
                              << B.x3 << ") C(" << C.x1 << ", " << C.x2 << ", " << C.x3 << ")";
    }
}

struct Vergleich {
    const char* name;
    Eckpunkt A, B, C;
    bool gleich;
};

const double eins_plus = std::nextafter(1.0, 2.0);

const Vergleich vergleiche[] = {
    {"all distinct", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false},
    {"A equals B", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, true},
    {"A equals C", {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, true},
    {"B equals C", {4, 5, 6}, {1, 2, 3}, {1, 2, 3}, true},
    {"all three equal", {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, true},
    {"zero and minus zero are equal", {0, -0.0, 0}, {-0.0, 0, -0.0}, {1, 1, 1}, true},
    {"one bit apart in x1", {1, 0, 0}, {eins_plus, 0, 0}, {0, 1, 0}, false},
    {"one bit apart in x3", {0, 0, 1}, {0, 0, eins_plus}, {0, 1, 0}, false},
    {"differ only in x2", {5, 1, 5}, {5, 2, 5}, {0, 0, 0}, false},
    {"infinities compare as values", {inf, 0, 0}, {inf, 0, 0}, {0, 0, 0}, true},
};

TEST(MindestensZweiGleich, ExactComparisonWithoutTolerance)
{
    for (const Vergleich& v : vergleiche) {
        EXPECT_EQ(mindestensZweiGleich(v.A, v.B, v.C), v.gleich) << v.name;
    }
}

}  // namespace
