// The further measures on triangles whose exact values are known. The exact
// reference test checks every bit on a large corpus; these name the cases
// where a plain double formula goes wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ebene.h"
#include "geometrie.h"
#include "kenngroessen.h"
#include "masse_pruefung.h"

namespace {

using masse_pruefung::bitgleich;

const double inf = std::numeric_limits<double>::infinity();

void erwartePunkt(Eckpunkt ist, Eckpunkt soll, const char* was)
{
    EXPECT_TRUE(bitgleich(ist.x1, soll.x1) && bitgleich(ist.x2, soll.x2) && bitgleich(ist.x3, soll.x3))
        << was << ": (" << ist.x1 << ", " << ist.x2 << ", " << ist.x3 << ")";
}

TEST(Kenngroessen, RightTriangle345)
{
    const Kenngroessen k = berechneKenngroessen({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
    const Ebenenmasse kEbene = berechneEbenenmasse({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
    EXPECT_EQ(k.Umfang, 12.0);
    EXPECT_EQ(k.Hoehe_A, 2.4);
    EXPECT_EQ(k.Hoehe_B, 3.0);
    EXPECT_EQ(k.Hoehe_C, 4.0);
    EXPECT_EQ(k.Seitenhalbierende_A, 2.5);
    EXPECT_EQ(k.Seitenhalbierende_B, std::sqrt(13.0));
    EXPECT_EQ(k.Seitenhalbierende_C, std::sqrt(18.25));
    EXPECT_EQ(k.Umkreisradius, 2.5);
    EXPECT_EQ(k.Inkreisradius, 1.0);
    erwartePunkt(k.Schwerpunkt, {1, 4.0 / 3.0, 0}, "Schwerpunkt");
    erwartePunkt(k.Umkreismittelpunkt, {1.5, 2, 0}, "Umkreismittelpunkt");
    erwartePunkt(k.Inkreismittelpunkt, {1, 1, 0}, "Inkreismittelpunkt");
    erwartePunkt(k.Hoehenschnittpunkt, {0, 0, 0}, "Hoehenschnittpunkt");
    erwartePunkt(kEbene.Normale, {0, 0, 1}, "Normale");
    EXPECT_EQ(kEbene.Ebene_d, 0.0);
    EXPECT_EQ(k.Art_Seiten, Seitenart::unregelmaessig);
    EXPECT_EQ(k.Art_Winkel, Winkelart::rechtwinklig);
}

TEST(Kenngroessen, EquilateralTriangleOnTheUnitPoints)
{
    const Kenngroessen k = berechneKenngroessen({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const Ebenenmasse kEbene = berechneEbenenmasse({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const double drittel = 1.0 / 3.0;
    // Three times the rounded root of 2 is one bit off.
    EXPECT_EQ(k.Umfang, 0x1.0f876ccdf6cd9p+2);
    EXPECT_EQ(k.Hoehe_A, std::sqrt(1.5));
    EXPECT_EQ(k.Seitenhalbierende_C, std::sqrt(1.5));
    EXPECT_EQ(k.Umkreisradius, std::sqrt(2.0 / 3.0));
    EXPECT_EQ(k.Inkreisradius, std::sqrt(1.0 / 6.0));
    for (const Eckpunkt P : {k.Schwerpunkt, k.Umkreismittelpunkt, k.Inkreismittelpunkt, k.Hoehenschnittpunkt}) {
        erwartePunkt(P, {drittel, drittel, drittel}, "a centre");
    }
    erwartePunkt(kEbene.Normale, {1, 1, 1}, "Normale");
    EXPECT_EQ(kEbene.Ebene_d, 1.0);
    EXPECT_EQ(k.Art_Seiten, Seitenart::gleichseitig);
    EXPECT_EQ(k.Art_Winkel, Winkelart::spitzwinklig);
}

// Sides 1, 1e-9 and about 1, with a right angle at B.
TEST(Kenngroessen, NeedleHasExactHeights)
{
    const Kenngroessen k = berechneKenngroessen({0, 0, 0}, {1, 0, 0}, {1, 1e-9, 0});
    EXPECT_EQ(k.Hoehe_A, 1.0);
    EXPECT_EQ(k.Hoehe_B, 1e-9);
    EXPECT_EQ(k.Hoehe_C, 1e-9);
    EXPECT_EQ(k.Umkreisradius, 0.5);
    EXPECT_EQ(k.Art_Winkel, Winkelart::rechtwinklig);
}

// A needle whose smallest angle is some 1e-7 degrees: twice the rounded
// area over the rounded side is off in the last bits of every height.
TEST(Kenngroessen, NeedleHeightsAreNotTwiceTheAreaOverASide)
{
    const Eckpunkt A{33.0, 41.0, 43.0};
    const Eckpunkt B{33.0, 11173.0, -44485.0};
    const Eckpunkt C{33.001, 5607.0, -22221.0};
    const Kenngroessen k = berechneKenngroessen(A, B, C);
    const Ergebnis e = berechne(A, B, C);
    EXPECT_EQ(k.Hoehe_A, 0x1.0624dd2f17ffcp-9);
    EXPECT_EQ(k.Hoehe_B, 0x1.0624dd2f17ffcp-9);
    EXPECT_EQ(k.Hoehe_C, 0x1.0624dd2f18000p-10);
    EXPECT_NE(2 * e.Flaecheninhalt / e.BC, k.Hoehe_A);
}

// Huge and tiny triangles: nothing overflows or underflows on the way, and
// a value beyond the doubles is infinite.
TEST(Kenngroessen, ExtremeSizes)
{
    const double g = 0x1p990;
    const Kenngroessen gross = berechneKenngroessen({0, 0, 0}, {3 * g, 0, 0}, {0, 4 * g, 0});
    const Ebenenmasse grossEbene = berechneEbenenmasse({0, 0, 0}, {3 * g, 0, 0}, {0, 4 * g, 0});
    EXPECT_EQ(gross.Umfang, 12 * g);
    EXPECT_EQ(gross.Inkreisradius, g);
    EXPECT_EQ(gross.Hoehe_A, 2.4 * g);
    erwartePunkt(gross.Umkreismittelpunkt, {1.5 * g, 2 * g, 0}, "Umkreismittelpunkt");
    erwartePunkt(grossEbene.Normale, {0, 0, 1}, "Normale");
    EXPECT_EQ(grossEbene.Ebene_d, 0.0);
    // AB x AC is past the doubles there, the plane is not.
    const Ebenenmasse schraeg = berechneEbenenmasse({1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 1e300});
    erwartePunkt(schraeg.Normale, {1, 1, 1}, "Normale");
    EXPECT_EQ(schraeg.Ebene_d, 1e300);

    const double s = 0x1p-1070;  // a subnormal step
    const Kenngroessen klein = berechneKenngroessen({0, 0, 0}, {3 * s, 0, 0}, {0, 4 * s, 0});
    const Ebenenmasse kleinEbene = berechneEbenenmasse({0, 0, 0}, {3 * s, 0, 0}, {0, 4 * s, 0});
    EXPECT_EQ(klein.Umfang, 12 * s);
    EXPECT_EQ(klein.Inkreisradius, s);
    erwartePunkt(klein.Umkreismittelpunkt, {1.5 * s, 2 * s, 0}, "Umkreismittelpunkt");
    // AB x AC underflows, the normal in lowest terms does not.
    erwartePunkt(kleinEbene.Normale, {0, 0, 1}, "Normale");
    // 2.4 s is 38.4 steps of the subnormal grid: 38.
    EXPECT_EQ(klein.Hoehe_A, 38 * std::numeric_limits<double>::denorm_min());
}

// Sides 2 and sqrt(26) twice: the incentre lies on the axis, at the apex's
// x exactly, though its weights are irrational; on the axis x = 0 no
// interval of the weighted sum ever shuts out 0.
TEST(Kenngroessen, IsoscelesIncentreOnTheAxisExactly)
{
    for (const double x : {0.375, 0.0}) {
        const Kenngroessen k = berechneKenngroessen({x, 5, 1}, {x - 1, 0, 1}, {x + 1, 0, 1});
        EXPECT_TRUE(bitgleich(k.Inkreismittelpunkt.x1, x)) << k.Inkreismittelpunkt.x1;
        EXPECT_EQ(k.Inkreismittelpunkt.x3, 1.0);
        EXPECT_EQ(k.Art_Seiten, Seitenart::gleichschenklig);
    }
}

// Sides that are multiples of sqrt 3, with weights 4 : 3 : 2 (up to a factor)
// put the incentre at 2^52 + 6.5, halfway between two doubles: it rounds to
// the even one, and the work ends.
TEST(Kenngroessen, IncentreHalfwayBetweenDoublesRoundsToEven)
{
    const double t = 0x1p52 + 8;
    const Kenngroessen k = berechneKenngroessen({t, t, t}, {t + 2, t - 2, t - 2}, {t - 3, t - 3, t - 3});
    erwartePunkt(k.Inkreismittelpunkt, {t, t - 2, t - 2}, "Inkreismittelpunkt");
}

// A negative centroid coordinate below half the smallest subnormal rounds to
// -0, a zero one to +0.
TEST(Kenngroessen, CentroidKeepsTheSignOfATinyCoordinate)
{
    const double s = std::numeric_limits<double>::denorm_min();
    const Kenngroessen k = berechneKenngroessen({-s, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(k.Schwerpunkt.x1, 0.0);
    EXPECT_TRUE(std::signbit(k.Schwerpunkt.x1));
    EXPECT_FALSE(std::signbit(berechneKenngroessen({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).Schwerpunkt.x3));
}

struct Art {
    const char* name;
    Eckpunkt A, B, C;
    Seitenart seiten;
    Winkelart winkel;
};

// clang-format off
const Art arten[] = {
    {"acute scalene", {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, Seitenart::unregelmaessig, Winkelart::spitzwinklig},
    {"obtuse at C", {0, 0, 0}, {4, 0, 0}, {1, 1, 0}, Seitenart::unregelmaessig, Winkelart::stumpfwinklig},
    {"right at C", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, Seitenart::gleichschenklig, Winkelart::rechtwinklig},
    {"right at B, in space", {0, 0, 0}, {2, 0, 0}, {2, 5, 7}, Seitenart::unregelmaessig, Winkelart::rechtwinklig},
    {"collinear", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, Seitenart::gleichschenklig, Winkelart::entartet},
    // 2^-60 off a right angle: any tolerance would call it right.
    {"almost right", {0, 0, 0}, {1, 0, 0}, {0x1p-60, 1, 0}, Seitenart::unregelmaessig, Winkelart::spitzwinklig},
    {"almost right, obtuse", {0, 0, 0}, {1, 0, 0}, {-0x1p-60, 1, 0}, Seitenart::unregelmaessig,
     Winkelart::stumpfwinklig},
    // The sides differ in the last bit of their squares only.
    {"almost isosceles", {0, 0, 0}, {1, 0, 0}, {0.5 + 0x1p-40, 1, 0}, Seitenart::unregelmaessig,
     Winkelart::spitzwinklig},
    {"almost equilateral", {0, 0, 0}, {2, 0, 0}, {1, 1.7320508075688772, 0}, Seitenart::gleichschenklig,
     Winkelart::spitzwinklig},
};
// clang-format on

TEST(Kenngroessen, KindsFromExactSquaresAndDotProducts)
{
    for (const Art& a : arten) {
        SCOPED_TRACE(a.name);
        const Kenngroessen k = berechneKenngroessen(a.A, a.B, a.C);
        EXPECT_EQ(k.Art_Seiten, a.seiten);
        EXPECT_EQ(k.Art_Winkel, a.winkel);
    }
}

TEST(Kenngroessen, CollinearTriangleHasNoCircumcircleAndNoPlane)
{
    const Kenngroessen k = berechneKenngroessen({0, 0, 0}, {1, 0, 0}, {3, 0, 0});
    const Ebenenmasse kEbene = berechneEbenenmasse({0, 0, 0}, {1, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(kEbene.gibt);
    EXPECT_EQ(k.Umfang, 6.0);
    EXPECT_EQ(k.Hoehe_A, 0.0);
    EXPECT_EQ(k.Hoehe_B, 0.0);
    EXPECT_EQ(k.Hoehe_C, 0.0);
    EXPECT_EQ(k.Inkreisradius, 0.0);
    EXPECT_EQ(k.Seitenhalbierende_B, 0.5);
    EXPECT_TRUE(std::isnan(k.Umkreisradius));
    EXPECT_TRUE(std::isnan(k.Umkreismittelpunkt.x1));
    EXPECT_TRUE(std::isnan(k.Hoehenschnittpunkt.x2));
    EXPECT_TRUE(std::isnan(kEbene.Ebene_d));
    erwartePunkt(kEbene.Normale, {0, 0, 0}, "Normale");
    // The incentre of a segment is its middle vertex.
    erwartePunkt(k.Inkreismittelpunkt, {1, 0, 0}, "Inkreismittelpunkt");
}

// The page never asks for these, but they must come back without fault.
TEST(Kenngroessen, CoincidingOrInfiniteVerticesReturnWithoutFault)
{
    const Kenngroessen gleich = berechneKenngroessen({1, 2, 3}, {1, 2, 3}, {4, 6, 3});
    const Ebenenmasse gleichEbene = berechneEbenenmasse({1, 2, 3}, {1, 2, 3}, {4, 6, 3});
    EXPECT_EQ(gleich.Umfang, 10.0);
    EXPECT_EQ(gleich.Seitenhalbierende_C, 5.0);
    erwartePunkt(gleich.Schwerpunkt, {2, 10.0 / 3.0, 3}, "Schwerpunkt");
    erwartePunkt(gleichEbene.Normale, {0, 0, 0}, "Normale");
    EXPECT_TRUE(std::isnan(gleich.Hoehe_A));
    EXPECT_TRUE(std::isnan(gleich.Inkreisradius));
    EXPECT_TRUE(std::isnan(gleich.Inkreismittelpunkt.x1));
    EXPECT_EQ(gleich.Art_Winkel, Winkelart::entartet);

    const Kenngroessen alle = berechneKenngroessen({1, 2, 3}, {1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(alle.Umfang, 0.0);
    EXPECT_EQ(alle.Art_Seiten, Seitenart::gleichseitig);

    const Kenngroessen unendlich = berechneKenngroessen({inf, 0, 0}, {0, 0, 0}, {0, 1, 0});
    const Ebenenmasse unendlichEbene = berechneEbenenmasse({inf, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(std::isnan(unendlich.Umfang));
    EXPECT_TRUE(std::isnan(unendlichEbene.Normale.x3));
    EXPECT_EQ(unendlich.Art_Winkel, Winkelart::entartet);
}

// Swapping B and C swaps what belongs to them and leaves every centre and
// radius as it is, bit for bit, and the normal too.
TEST(Kenngroessen, SwappingBAndC)
{
    const Eckpunkt A{-2116.25, -2840.417, 4600.195};
    const Eckpunkt B{-899550734.2281773, -136602132.9206197, 414917744.33611023};
    const Eckpunkt C{-402274429.5803713, -61089158.92886229, 185551069.82323936};
    const Kenngroessen k = berechneKenngroessen(A, B, C);
    const Ebenenmasse kEbene = berechneEbenenmasse(A, B, C);
    const Kenngroessen v = berechneKenngroessen(A, C, B);
    const Ebenenmasse vEbene = berechneEbenenmasse(A, C, B);
    EXPECT_EQ(k.Hoehe_B, v.Hoehe_C);
    EXPECT_EQ(k.Seitenhalbierende_B, v.Seitenhalbierende_C);
    EXPECT_EQ(k.Umfang, v.Umfang);
    EXPECT_EQ(k.Inkreisradius, v.Inkreisradius);
    EXPECT_EQ(k.Umkreisradius, v.Umkreisradius);
    erwartePunkt(v.Inkreismittelpunkt, k.Inkreismittelpunkt, "Inkreismittelpunkt");
    erwartePunkt(v.Umkreismittelpunkt, k.Umkreismittelpunkt, "Umkreismittelpunkt");
    erwartePunkt(v.Hoehenschnittpunkt, k.Hoehenschnittpunkt, "Hoehenschnittpunkt");
    // The normal as a school writes it, whichever way AB x AC turns.
    erwartePunkt(vEbene.Normale, kEbene.Normale, "Normale");
    EXPECT_GT(kEbene.Normale.x1, 0.0);
    EXPECT_EQ(vEbene.Ebene_d, kEbene.Ebene_d);
}

}  // namespace

namespace {

// The plane's measures: where a double formula loses them (tiny and huge
// triangles, a plane nearly through O) and where they do not exist.
TEST(Ebenenmasse, SchoolTriangle)
{
    const Ebenenmasse m = berechneEbenenmasse({1, 2, 3}, {4, 6, 3}, {-1, 4, 7});
    EXPECT_EQ(m.Abstand_Ursprung, 1.3926942648823688);  // 17 / sqrt(149)
    erwartePunkt(m.Spurpunkt_1, {2.125, 0, 0}, "Spurpunkt_1");
    erwartePunkt(m.Spurpunkt_2, {0, -0x1.6aaaaaaaaaaabp+1, 0}, "Spurpunkt_2");  // -17/6
    erwartePunkt(m.Spurpunkt_3, {0, 0, 0x1.36db6db6db6dbp+1}, "Spurpunkt_3");   // 17/7
    // 136/149, -102/149, 119/149
    erwartePunkt(m.Lotfusspunkt_Ursprung, {0x1.d354301b7d6c4p-1, -0x1.5e7f24149e113p-1, 0x1.98e9aa180dbebp-1},
                 "Lotfusspunkt_Ursprung");
    EXPECT_EQ(m.cos_E_x1x2, 0.5734623443633283);  // 7 / sqrt(149)
    erwartePunkt(m.Punkt_D, {-4, 0, 7}, "Punkt_D");
}

TEST(Ebenenmasse, ExactAnglesAndAxesParallelOrInThePlane)
{
    // x1 = x2 holds the x3 axis: 45 degrees to x2x3 and x1x3, 90 to x1x2.
    const Ebenenmasse m = berechneEbenenmasse({0, 0, 0}, {1, 1, 0}, {0, 0, 1});
    EXPECT_EQ(m.Winkel_E_x2x3, 45.0);
    EXPECT_EQ(m.Winkel_E_x1x3, 45.0);
    EXPECT_EQ(m.Winkel_E_x1x2, 90.0);
    EXPECT_EQ(m.cos_E_x1x2, 0.0);
    erwartePunkt(m.Spurpunkt_1, {0, 0, 0}, "through O");
    EXPECT_TRUE(std::isnan(m.Spurpunkt_3.x1) && std::isnan(m.Spurpunkt_3.x3));
    // x3 = -2: parallel to x1 and x2, 0 degrees to x1x2.
    const Ebenenmasse p = berechneEbenenmasse({0, 0, -2}, {1, 0, -2}, {0, 1, -2});
    EXPECT_EQ(p.Abstand_Ursprung, 2.0);
    EXPECT_EQ(p.Winkel_E_x1x2, 0.0);
    EXPECT_EQ(p.Winkel_E_x2x3, 90.0);
    EXPECT_TRUE(std::isnan(p.Spurpunkt_1.x1) && std::isnan(p.Spurpunkt_2.x2));
    erwartePunkt(p.Spurpunkt_3, {0, 0, -2}, "Spurpunkt_3");
}

TEST(Ebenenmasse, ExtremeSizesKeepTheirDigits)
{
    // Squares of 1e-300 vanish and those of 1e300 overflow in doubles.
    const Ebenenmasse klein = berechneEbenenmasse({1e-300, 0, 0}, {0, 1e-300, 0}, {0, 0, 1e-300});
    erwartePunkt(klein.Spurpunkt_2, {0, 1e-300, 0}, "1e-300");
    EXPECT_EQ(klein.Winkel_E_x1x2, berechneEbenenmasse({1, 0, 0}, {0, 1, 0}, {0, 0, 1}).Winkel_E_x1x2);
    const Ebenenmasse gross = berechneEbenenmasse({3e300, 0, 0}, {0, 3e300, 0}, {0, 0, 3e300});
    erwartePunkt(gross.Lotfusspunkt_Ursprung, {1e300, 1e300, 1e300}, "1e300");
    // A plane a hair from the origin: its axis point is far out, not inf or 0.
    const Ebenenmasse fern = berechneEbenenmasse({1, 0, 0}, {1 + 0x1p-52, 1, 0}, {1, 0, 1});
    EXPECT_EQ(fern.Spurpunkt_2.x2, -0x1p52);
}

TEST(Ebenenmasse, NoneOnALineOrWithAVertexAtInfinity)
{
    const Ebenenmasse m = berechneEbenenmasse({0, 0, 0}, {1, 1, 1}, {3, 3, 3});
    EXPECT_TRUE(std::isnan(m.Abstand_Ursprung) && std::isnan(m.Spurpunkt_1.x1) && std::isnan(m.cos_E_x1x2) &&
                std::isnan(m.Winkel_E_x1x2) && std::isnan(m.Lotfusspunkt_Ursprung.x2));
    erwartePunkt(m.Punkt_D, {2, 2, 2}, "Punkt_D on a line");
    const Ebenenmasse u = berechneEbenenmasse({0, 0, 0}, {inf, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(std::isnan(u.Punkt_D.x1) && std::isnan(u.Abstand_Ursprung));
}

}  // namespace
