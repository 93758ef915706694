/*
 * Checks that Zahl arithmetic rounds as double arithmetic does while its exponents may go far
 * beyond a double's. Values enter through zahl(), differenz() or a directly written significand
 * and exponent, and alsDouble() brings results back for comparison with the expected double. Fixed
 * cases cover both ends of the double range, ties and special values. Random pairs are compared
 * with the built-in operators, then scaled by a power of two to show that the scale leaves the
 * significand alone.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "zahl.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const double kleinst = std::numeric_limits<double>::denorm_min();

bool bitgleich(double a, double b)
{
    // Comparing bytes tells -0.0 from 0.0, which == would not; NaNs need the second half because
    // their bit patterns may differ.
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

struct Rundung {
    const char* name;
    Zahl z;
    double soll;
};

// Rounding into the double range, at both ends.
const Rundung rundungen[] = {
    {"largest double", {2.0 - DBL_EPSILON, 1023}, DBL_MAX},
    {"just beyond it", {1.0, 1024}, inf},
    {"far beyond it, negative", {-1.5, 100000}, -inf},
    {"smallest normal", {1.0, -1022}, DBL_MIN},
    {"a subnormal with spare bits", {1.5, -1030}, 1.5 * std::ldexp(1.0, -1030)},
    {"three quarters of the smallest subnormal", {1.5, -1075}, kleinst},
    {"half of it: a tie, to even zero", {1.0, -1075}, 0.0},
    {"just above half of it", {1.0 + DBL_EPSILON, -1075}, kleinst},
    {"one and a half subnormals: a tie, to even two", {1.5, -1074}, 2 * kleinst},
    {"two and a half subnormals: a tie, to even two", {1.25, -1073}, 2 * kleinst},
    {"far below, negative", {-1.0, -100000}, -0.0},
    {"zero", {0.0, 0}, 0.0},
    {"infinity", {inf, 0}, inf},
    {"not a number", {nan, 0}, nan},
};

TEST(Zahl, RoundsIntoTheDoubleRangeOnce)
{
    // The subnormal rows count in units of 2^-1074: 1.5 * 2^-1075 is 0.75 units and rounds to one,
    // while 1.25 * 2^-1073 is 2.5 units, a tie that goes to two.
    for (const Rundung& r : rundungen) {
        EXPECT_TRUE(bitgleich(alsDouble(r.z), r.soll)) << r.name << ": " << alsDouble(r.z);
    }
}

TEST(Zahl, HoldsEveryDoubleExactly)
{
    for (const double x : {1.0, -3.0, 0.1, DBL_MAX, DBL_MIN, kleinst, -kleinst * 12345, 1e-310, -0.0, inf, -inf}) {
        const Zahl z = zahl(x);
        EXPECT_TRUE(bitgleich(alsDouble(z), x)) << x;
        // Subnormals must come out normalized too: the smallest one is held as 1.0 * 2^-1074. Zero
        // and infinity have no significand in [1, 2).
        if (std::isfinite(x) && x != 0.0) {
            EXPECT_GE(std::fabs(z.m), 1.0) << x;
            EXPECT_LT(std::fabs(z.m), 2.0) << x;
        }
    }
}

// A random double of moderate size, so that no operation on two of them
// leaves the double range: there each operation must round as the double one.
double zufallsDouble(std::mt19937_64& zufall)
{
    const std::uint64_t r = zufall();
    // The upper 52 bits of r fill the fraction, so m lies in [1, 2) and the result is never zero.
    const double m = 1.0 + static_cast<double>(r >> 12) * 0x1p-52;
    // Near exponents half the time, so that sums cancel and round at ties.
    const int e = (r & 1) ? static_cast<int>(r >> 1) % 3 : static_cast<int>(r >> 1) % 200 - 100;
    return std::ldexp((r & 2048) ? -m : m, e);
}

Zahl verschoben(Zahl z, long um)
{
    return {z.m, z.e + um};
}

TEST(Zahl, OperationsRoundLikeDoublesAndIgnoreTheScale)
{
    // The fixed seed makes each run draw the same pairs, so a failure can be repeated.
    std::mt19937_64 zufall(7);
    const long um = 5000;  // far outside the double range
    for (int i = 0; i < 100000; ++i) {
        const double a = zufallsDouble(zufall);
        const double b = zufallsDouble(zufall);
        const Zahl x = zahl(a);
        const Zahl y = zahl(b);
        ASSERT_TRUE(bitgleich(alsDouble(x + y), a + b)) << a << " + " << b;
        ASSERT_TRUE(bitgleich(alsDouble(x - y), a - b)) << a << " - " << b;
        ASSERT_TRUE(bitgleich(alsDouble(x * y), a * b)) << a << " * " << b;
        ASSERT_TRUE(bitgleich(alsDouble(x / y), a / b)) << a << " / " << b;
        ASSERT_TRUE(bitgleich(alsDouble(wurzel(zahl(std::fabs(a)))), std::sqrt(std::fabs(a)))) << a;

        // The same operations on both values scaled far out of range: the
        // significand is the same, only the exponent moves.
        const Zahl gx = verschoben(x, um);
        const Zahl gy = verschoben(y, um);
        const Zahl summe = x + y;
        const Zahl grosseSumme = gx + gy;
        ASSERT_TRUE(bitgleich(grosseSumme.m, summe.m)) << a << " + " << b;
        // When a and b cancel, the sum is zero and its exponent carries no meaning to compare.
        if (summe.m != 0.0) {
            ASSERT_EQ(grosseSumme.e, summe.e + um);
        }
        ASSERT_EQ((gx * gy).e, (x * y).e + 2 * um);
        ASSERT_TRUE(bitgleich((gx * verschoben(y, -um)).m, (x * y).m));
        ASSERT_EQ((gx / gy).e, (x / y).e);
        // A root halves the exponent, so the odd shift 2 * um + 1 leaves one factor of two under
        // the root: the result is the root of 2|a|, scaled by 2^um.
        const Zahl w = wurzel(verschoben(zahl(std::fabs(a)), 2 * um + 1));
        const Zahl w0 = wurzel(zahl(std::ldexp(std::fabs(a), 1)));
        ASSERT_TRUE(bitgleich(w.m, w0.m)) << a;
        ASSERT_EQ(w.e, w0.e + um);
    }
}

TEST(Zahl, FarSmallerAddendCannotMoveTheRounding)
{
    // 1 + 2^-53 is a tie (to even 1); anything more rounds up, anything far
    // below is lost, however far.
    EXPECT_EQ(alsDouble(zahl(1.0) + Zahl{1.0, -53}), 1.0);
    EXPECT_EQ(alsDouble(zahl(1.0) + Zahl{1.5, -53}), 1.0 + DBL_EPSILON);
    // Below 1 doubles are 2^-53 apart, half as far as above it. So 2^-54 is the tie here, and 1.5
    // * 2^-54 is enough to reach the next double down.
    EXPECT_EQ(alsDouble(zahl(1.0) - Zahl{1.0, -61}), 1.0);
    EXPECT_EQ(alsDouble(Zahl{1.0, -3000} + zahl(1.0)), 1.0);
    EXPECT_EQ(alsDouble(zahl(1.0) - Zahl{1.0, -54}), 1.0);
    EXPECT_EQ(alsDouble(zahl(1.0) - Zahl{1.5, -54}), 1.0 - DBL_EPSILON / 2);
}

TEST(Zahl, SpecialValuesBehaveAsDoubles)
{
    const Zahl eins = zahl(1.0);
    // Finite as a Zahl, but infinite once alsDouble() rounds it. Hence gross - gross is zero and
    // not NaN.
    const Zahl gross = {1.0, 4000};
    EXPECT_TRUE(std::isnan(alsDouble(zahl(inf) - zahl(inf))));
    EXPECT_TRUE(std::isnan(alsDouble(zahl(inf) * zahl(0.0))));
    EXPECT_TRUE(std::isnan(alsDouble(zahl(0.0) / zahl(0.0))));
    EXPECT_TRUE(std::isnan(alsDouble(wurzel(zahl(-1.0)))));
    EXPECT_EQ(alsDouble(zahl(inf) + gross), inf);
    EXPECT_EQ(alsDouble(eins / zahl(0.0)), inf);
    EXPECT_EQ(alsDouble(gross / zahl(inf)), 0.0);
    EXPECT_EQ(alsDouble(zahl(0.0) * gross), 0.0);
    EXPECT_TRUE(bitgleich(alsDouble(wurzel(zahl(-0.0))), -0.0));
    EXPECT_EQ(alsDouble(gross + zahl(0.0)), inf);
    EXPECT_EQ(alsDouble(gross - gross), 0.0);
    // The sign needs its own check, since -0.0 would also pass as equal to 0.0.
    EXPECT_FALSE(std::signbit(alsDouble(gross - gross)));
}

TEST(Zahl, DifferenceBeyondTheLargestDouble)
{
    const Zahl d = differenz(DBL_MAX, -DBL_MAX);
    // Twice DBL_MAX keeps its significand, and the exponent goes from 1023 to 1024.
    EXPECT_EQ(d.m, 2.0 - DBL_EPSILON);
    EXPECT_EQ(d.e, 1024);
    const Zahl e = differenz(-1.5e308, kleinst);
    EXPECT_EQ(alsDouble(e), -1.5e308);
    const Zahl f = differenz(1.5e308, -1.5e308);
    // The difference, about 3e308, exceeds DBL_MAX; scaling by a quarter before converting shows
    // it was not lost to infinity.
    EXPECT_EQ(alsDouble(f * zahl(0.25)), 0.75e308);
    EXPECT_EQ(alsDouble(differenz(inf, 1.0)), inf);
    EXPECT_TRUE(std::isnan(alsDouble(differenz(inf, inf))));
}

}  // namespace
