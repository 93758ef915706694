#include "zahl.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// 2^k for -1022 <= k <= 1023, built from its bits: exact on every platform.
double zweiHoch(long k)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

bool gewoehnlich(Zahl z)
{
    return z.m != 0.0 && std::isfinite(z.m);
}

// x * 2^e with x brought into 1 <= |x| < 2; only the exponent bits change.
Zahl normiert(double x, long e)
{
    if (x == 0.0 || !std::isfinite(x)) {
        return {x, 0};
    }
    if (std::fabs(x) < DBL_MIN) {
        x *= zweiHoch(64);
        e -= 64;
    }
    constexpr std::uint64_t exponentBits = std::uint64_t{0x7FF} << 52;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    e += static_cast<long>((bits & exponentBits) >> 52) - 1023;
    bits = (bits & ~exponentBits) | (std::uint64_t{1023} << 52);
    std::memcpy(&x, &bits, sizeof x);
    return {x, e};
}

}  // namespace

Zahl zahl(double x)
{
    return normiert(x, 0);
}

double alsDouble(Zahl z)
{
    if (!gewoehnlich(z)) {
        return z.m;
    }
    if (z.e > 1023) {
        return z.m > 0.0 ? HUGE_VAL : -HUGE_VAL;
    }
    if (z.e >= -1022) {
        return z.m * zweiHoch(z.e);
    }
    if (z.e < -1080) {
        return z.m * 0.0;  // below half the smallest subnormal: a zero of the same sign
    }
    // The first product is exact; the second rounds once into the subnormals.
    return (z.m * zweiHoch(z.e + 1000)) * zweiHoch(-1000);
}

Zahl operator+(Zahl a, Zahl b)
{
    if (gewoehnlich(a) && gewoehnlich(b)) {
        if (a.e < b.e) {
            std::swap(a, b);
        }
        // b then lies far below half of a's last place and cannot move its rounding.
        if (a.e - b.e > 60) {
            return a;
        }
        // Shifting b into a's scale is exact, so the sum rounds once.
        return normiert(a.m + b.m * zweiHoch(b.e - a.e), a.e);
    }
    if (gewoehnlich(a) && b.m == 0.0) {
        return a;
    }
    if (gewoehnlich(b) && a.m == 0.0) {
        return b;
    }
    return {a.m + b.m, 0};
}

Zahl operator-(Zahl a, Zahl b)
{
    return a + Zahl{-b.m, b.e};
}

Zahl operator*(Zahl a, Zahl b)
{
    if (gewoehnlich(a) && gewoehnlich(b)) {
        return normiert(a.m * b.m, a.e + b.e);
    }
    return {a.m * b.m, 0};
}

Zahl operator/(Zahl a, Zahl b)
{
    if (gewoehnlich(a) && gewoehnlich(b)) {
        return normiert(a.m / b.m, a.e - b.e);
    }
    return {a.m / b.m, 0};
}

Zahl wurzel(Zahl a)
{
    if (!gewoehnlich(a) || a.m < 0.0) {
        return {std::sqrt(a.m), 0};
    }
    // An even exponent halves exactly; the significand, now in [1, 4), has
    // its square root rounded once.
    if (a.e % 2 != 0) {
        a.m *= 2.0;
        a.e -= 1;
    }
    return normiert(std::sqrt(a.m), a.e / 2);
}

Zahl differenz(double q, double p)
{
    const double d = q - p;
    if (std::isinf(d) && std::isfinite(q) && std::isfinite(p)) {
        // Halving is exact unless a coordinate is tiny, and then that one is
        // far below the other's last place anyway.
        return normiert(q * 0.5 - p * 0.5, 1);
    }
    return zahl(d);
}
