#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometrie.h"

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
    // Rounding carries these cosines just past +-1; they are held to it.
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

void erwarteRelativ(double ist, double soll, const char* was)
{
    EXPECT_NEAR(ist, soll, std::fabs(soll) * 1e-14) << was;
}

TEST(Berechne, MeasuresOfKnownTriangles)
{
    for (const Dreieck& d : dreiecke) {
        SCOPED_TRACE(d.name);
        const Ergebnis e = berechne(d.A, d.B, d.C);
        erwarteRelativ(e.AB, d.AB, "AB");
        erwarteRelativ(e.AC, d.AC, "AC");
        erwarteRelativ(e.BC, d.BC, "BC");
        EXPECT_NEAR(e.Winkel_BAC, d.Winkel_BAC, 1e-7);
        EXPECT_NEAR(e.Winkel_ABC, d.Winkel_ABC, 1e-7);
        EXPECT_NEAR(e.Winkel_BCA, d.Winkel_BCA, 1e-7);
        erwarteRelativ(e.Flaecheninhalt, d.Flaecheninhalt, "Flaecheninhalt");
        EXPECT_FALSE(mindestensZweiGleich(d.A, d.B, d.C));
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
    EXPECT_DOUBLE_EQ(e.Bogen_BAC, std::acos(-1.0) / 2);
    EXPECT_EQ(e.Bogen_ABC, std::acos(0.6));
    EXPECT_EQ(e.Bogen_BCA, std::acos(0.8));
    EXPECT_EQ(e.Winkel_BAC, 90.0);
    EXPECT_EQ(e.halbesProdukt, 6.0);
    EXPECT_EQ(e.Flaecheninhalt, 6.0);
}

// Each product of a dot product is rounded on its own: fused into one
// multiply-add, this angle's cosine would come out as +-2^-60, not 0.
TEST(Berechne, DotProductIsNotFused)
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

TEST(Berechne, CoincidingVerticesGiveNotANumberCosines)
{
    const Ergebnis e = berechne({1, 2, 3}, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(e.AB, 0.0);
    EXPECT_TRUE(std::isnan(e.cos_BAC));
    EXPECT_TRUE(std::isnan(e.cos_ABC));
    EXPECT_TRUE(std::isnan(e.Winkel_BAC));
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
