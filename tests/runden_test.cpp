#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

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

// IEEE division and multiplication are correctly rounded, also into the
// subnormals and beyond the largest double: a / b is sqrt(ma^2 / mb^2)
// times a power of two, and a * b is sqrt(ma^2 * mb^2) times one.
TEST(GerundeteWurzel, AgreesWithCorrectlyRoundedDivisionAndProduct)
{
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

TEST(Klammer, CutsToTheLeadingBitsAndBracketsTheValue)
{
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 2000; ++i) {
        Ganzzahl x = zufall();
        for (int j = i % 7; j > 0; --j) {
            x = (x << 64) + zufall();
        }
        x <<= static_cast<unsigned>(i % 90);
        const Klammer k = gekuerzt(x);
        ASSERT_LE(bitlaenge(k.unten), fuehrendeBits);
        ASSERT_LE(k.unten << static_cast<unsigned>(k.schub), x);
        ASSERT_GE(k.oben << static_cast<unsigned>(k.schub), x);
        // Exact where nothing was cut off, one apart where something was.
        const bool ganz = (k.unten << static_cast<unsigned>(k.schub)) == x;
        ASSERT_EQ(k.oben - k.unten, ganz ? 0 : 1);
    }
    const Klammer null = gekuerzt(Ganzzahl(0));
    EXPECT_TRUE(null.unten.is_zero() && null.oben.is_zero());
}

TEST(Klammer, SettledBracketNeedsNoWholeValue)
{
    bool gefragt = false;
    const auto genau = [&] {
        gefragt = true;
        return std::pair<Ganzzahl, Ganzzahl>{0, 1};
    };
    // 9 and a hair, times 4^100 / 2^200: its root rounds to 3 either way.
    const Klammer z{Ganzzahl(9) << 200, (Ganzzahl(9) << 200) + 1, -200};
    EXPECT_EQ(gerundeteWurzel(z, Klammer{1, 1, 0}, 0, genau), 3.0);
    // An odd difference of the shifts moves a factor 2 into the bracket: 2 * 2^1.
    EXPECT_EQ(gerundeteWurzel(Klammer{2, 2, 1}, Klammer{1, 1, 0}, 0, genau), 2.0);
    EXPECT_EQ(gerundeteWurzel(Klammer{1, 1, 0}, Klammer{2, 2, 1}, 0, genau), 0.5);
    EXPECT_FALSE(gefragt);
}

// (2^53 + 3)^2 is a tie that rounds up to even 2^53 + 4; the bracket's lower
// end rounds down, so only the whole value can tell.
TEST(Klammer, UnsettledBracketAsksForTheWholeValue)
{
    const Ganzzahl L = zweiHoch(53) + 3;
    const Klammer z{L * L - 1, L * L + 1, 0};
    bool gefragt = false;
    const double ist = gerundeteWurzel(z, Klammer{1, 1, 0}, 0, [&] {
        gefragt = true;
        return std::pair<Ganzzahl, Ganzzahl>{L * L, 1};
    });
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(ist, 0x1p53 + 4);
}

}  // namespace
