#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "runden.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double kleinst = std::numeric_limits<double>::denorm_min();

bool bitgleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Ganzzahl zweiHoch(unsigned k)
{
    Ganzzahl x = 1;
    x <<= k;
    return x;
}

struct Fall {
    const char* name;
    Ganzzahl zaehler;
    Ganzzahl nenner;
    long exponent;
    double soll;
};

// 2^53 + 1 is the first integer that a double cannot hold: halfway between
// 2^53 and 2^53 + 2.
const Ganzzahl mitte = zweiHoch(53) + 1;

TEST(GerundeteWurzel, RoundsOnceToTheNearestDouble)
{
    const Fall faelle[] = {
        {"zero", 0, 7, 0, 0.0},
        {"a perfect square", 9, 1, 0, 3.0},
        {"a perfect square ratio", 25, 16, 0, 1.25},
        {"sqrt 2", 2, 1, 0, std::sqrt(2.0)},
        {"a tie goes to even, down", mitte * mitte, 1, 0, 0x1p53},
        {"a tie goes to even, up", (mitte + 2) * (mitte + 2), 1, 0, 0x1p53 + 4},
        {"just above the tie", mitte * mitte + 1, 1, 0, 0x1p53 + 2},
        {"just below the tie", mitte * mitte - 1, 1, 0, 0x1p53},
        {"just above the tie, as a ratio", mitte * mitte * 3 + 1, 3, 0, 0x1p53 + 2},
        {"just below 2: carries into the next power of two", zweiHoch(200) * 4 - 1, zweiHoch(200), 0, 2.0},
        {"3 * 2^53 + 3: the dropped bits just above half", (zweiHoch(53) * 3 + 3) * (zweiHoch(53) * 3 + 3), 1, 0,
         0x1.8p54 + 4},
        {"operands of thousands of bits", zweiHoch(4000) * 9, zweiHoch(4000) * 4, 0, 1.5},
        {"largest double", (zweiHoch(53) - 1) * (zweiHoch(53) - 1), 1, 971, DBL_MAX},
        {"halfway to 2^1024: to even, beyond the range", (zweiHoch(54) - 1) * (zweiHoch(54) - 1), 4, 971, inf},
        {"just below that halfway", (zweiHoch(54) - 1) * (zweiHoch(54) - 1) - 1, 4, 971, DBL_MAX},
        {"far beyond the range", 1, 1, 5000, inf},
        {"smallest normal", 1, 1, -1022, DBL_MIN},
        {"halfway below it: to even, up to it", (zweiHoch(53) - 1) * (zweiHoch(53) - 1), 4, -1074, DBL_MIN},
        {"smallest subnormal", 1, 1, -1074, kleinst},
        {"half of it: a tie, to even zero", 1, 1, -1075, 0.0},
        {"just above half of it", zweiHoch(200) + 1, zweiHoch(200), -1075, kleinst},
        {"three quarters of it", 9, 16, -1074, kleinst},
        {"one and a half of it: a tie, to even two", 9, 4, -1074, 2 * kleinst},
        {"two and a half of it: a tie, to even two", 25, 4, -1074, 2 * kleinst},
        {"far below the range", 1, 1, -5000, 0.0},
    };
    for (const Fall& f : faelle) {
        const double ist = gerundeteWurzel(f.zaehler, f.nenner, f.exponent);
        EXPECT_TRUE(bitgleich(ist, f.soll)) << f.name << ": " << ist << " instead of " << f.soll;
    }
}

// x = m * 2^e with an integer m < 2^53.
struct Zerlegt {
    Ganzzahl m;
    long e;
};

Zerlegt zerlegt(double x)
{
    int e = 0;
    const double m = std::frexp(x, &e);
    return {Ganzzahl(static_cast<std::int64_t>(std::ldexp(m, 53))), e - 53L};
}

// The x87 unit works out a double in its wider registers and rounds it
// twice, into them and then into the double, so that there the hardware is
// no reference for a single rounding; the program itself never asks it for
// one. Everywhere else (FLT_EVAL_METHOD 0) it is.
bool hardwareRundetEinmal()
{
    return FLT_EVAL_METHOD == 0;
}
const char* const doppeltGerundet = "doubles are worked out in wider registers here and rounded twice";

// IEEE division and multiplication are correctly rounded, also into the
// subnormals and beyond the largest double: a / b is sqrt(ma^2 / mb^2)
// times a power of two, and a * b is sqrt(ma^2 * mb^2) times one.
TEST(GerundeteWurzel, AgreesWithCorrectlyRoundedDivisionAndProduct)
{
    if (!hardwareRundetEinmal()) {
        GTEST_SKIP() << doppeltGerundet;
    }
    std::mt19937_64 zufall(20261214);
    const auto beliebig = [&] {
        double x = 0.0;
        do {
            const std::uint64_t bits = zufall() & 0x7fffffffffffffff;
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x) || x == 0.0);
        return x;
    };
    for (int i = 0; i < 20000; ++i) {
        const double a = beliebig();
        // Half the time b is near a, so that quotients stay near 1 and
        // products land near the top or bottom of the range.
        const double b = i % 2 == 0 ? beliebig() : std::ldexp(beliebig(), -std::ilogb(a) * 2 + 1);
        if (b == 0.0 || !std::isfinite(b)) {
            continue;
        }
        const Zerlegt za = zerlegt(a);
        const Zerlegt zb = zerlegt(b);
        const double quotient = gerundeteWurzel(za.m * za.m, zb.m * zb.m, za.e - zb.e);
        const double produkt = gerundeteWurzel(za.m * za.m * zb.m * zb.m, 1, za.e + zb.e);
        ASSERT_TRUE(bitgleich(quotient, a / b)) << std::hexfloat << a << " / " << b;
        ASSERT_TRUE(bitgleich(produkt, a * b)) << std::hexfloat << a << " * " << b;
    }
}

// The hardware square root is correctly rounded too.
TEST(GerundeteWurzel, AgreesWithTheSquareRootOfEveryKindOfDouble)
{
    if (!hardwareRundetEinmal()) {
        GTEST_SKIP() << doppeltGerundet;
    }
    std::mt19937_64 zufall(1214);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = zufall() & 0x7fefffffffffffff;
        double x = 0.0;
        std::memcpy(&x, &bits, sizeof x);
        const Zerlegt z = zerlegt(x);
        // An odd exponent moves one factor 2 into the integer.
        const bool ungerade = z.e % 2 != 0;
        const double ist = gerundeteWurzel(ungerade ? Ganzzahl(z.m * 2) : z.m, 1, (z.e - (ungerade ? 1 : 0)) / 2);
        ASSERT_TRUE(bitgleich(ist, std::sqrt(x))) << std::hexfloat << x;
    }
}

TEST(Gerundet, RoundsAnIntegerTimesAPowerOfTwoOnce)
{
    struct GanzFall {
        const char* name;
        Ganzzahl x;
        long exponent;
        double soll;
    };
    const GanzFall faelle[] = {
        {"zero", 0, 100, 0.0},
        {"small and exact", 3, -1, 1.5},
        {"2^53 + 1: a tie, to even down", mitte, 0, 0x1p53},
        {"2^53 + 3: a tie, to even up", mitte + 2, 0, 0x1p53 + 4},
        {"just above the tie, far below", mitte * zweiHoch(300) + 1, -300, 0x1p53 + 2},
        {"just below 2: carries into the next power of two", zweiHoch(300) * 2 - 1, -300, 2.0},
        {"three quarters of the last place: up", zweiHoch(53) * 3 + 3, 0, 0x1.8p54 + 4},
        {"largest double", zweiHoch(53) - 1, 971, DBL_MAX},
        {"halfway beyond it: to even, infinite", zweiHoch(54) - 1, 970, inf},
        {"smallest normal from below: carries", zweiHoch(300) - 1, -1322, DBL_MIN},
        {"half the smallest subnormal: to even zero", 1, -1075, 0.0},
        {"just above that half", zweiHoch(100) + 1, -1175, kleinst},
        {"one and a half subnormals: to even two", 3, -1075, 2 * kleinst},
    };
    for (const GanzFall& f : faelle) {
        const double ist = gerundet(f.x, f.exponent);
        EXPECT_TRUE(bitgleich(ist, f.soll)) << f.name << ": " << ist << " instead of " << f.soll;
    }
}

// Converting a 64-bit integer to a double rounds it correctly.
TEST(Gerundet, AgreesWithTheConversionOfEveryWholeNumber)
{
    std::mt19937_64 zufall(42);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t x = zufall() >> (i % 64);
        ASSERT_TRUE(bitgleich(gerundet(x, 0), static_cast<double>(x))) << x;
        const int k = i % 50;
        ASSERT_TRUE(bitgleich(gerundet(Ganzzahl(x) << 700, -700 - k), std::ldexp(static_cast<double>(x), -k))) << x;
    }
}

}  // namespace
