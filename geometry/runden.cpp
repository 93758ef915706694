#include "runden.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using boost::multiprecision::uint128_t;

// The double r * 2^quant, for r <= 2^53 where quant is the exponent of the
// last place of a double of that size. Built from its bits: nothing rounds
// it a second time, on any platform.
double ausBits(std::uint64_t r, long quant)
{
    const std::uint64_t verborgen = std::uint64_t{1} << 52;
    if (r == 2 * verborgen) {  // rounding carried into the next binade
        r = verborgen;
        ++quant;
    }
    std::uint64_t bits = r;  // subnormal: quant is -1074, the exponent field 0
    if (r >= verborgen) {
        const long feld = quant + 1075;
        bits = feld >= 2047 ? std::uint64_t{2047} << 52 : (static_cast<std::uint64_t>(feld) << 52) | (r - verborgen);
    }
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The double nearest to (q + f) * 2^e, where q has 55 or 56 bits and
// 0 <= f < 1 with f > 0 exactly when klebend.
double rundeAb(std::uint64_t q, bool klebend, long e)
{
    const long hoch = (q >> 55 != 0 ? 55 : 54) + e;  // the binary exponent
    const long quant = std::max(hoch, -1022L) - 52;  // its last place as a double
    const long schub = quant - e;                    // at least 2
    if (schub > 60) {
        return 0.0;  // below half the smallest subnormal
    }
    std::uint64_t r = q >> schub;
    const std::uint64_t halb = std::uint64_t{1} << (schub - 1);
    const std::uint64_t unten = q & (2 * halb - 1);
    if (unten > halb || (unten == halb && (klebend || (r & 1) != 0))) {
        ++r;
    }
    return ausBits(r, quant);
}

}  // namespace

double gerundeteWurzel(const Ganzzahl& zaehler, const Ganzzahl& nenner, long exponent)
{
    if (zaehler.is_zero()) {
        return 0.0;
    }
    // zaehler / nenner lies in (2^(d-1), 2^(d+1)). Scaled by 4^s, with s
    // chosen so, it lies in (2^108, 2^111): its integer square root q has 55
    // or 56 bits, two or three more than a double keeps, and whether the
    // root is exact is the one further bit that rounding needs.
    const long d = static_cast<long>(msb(zaehler)) - static_cast<long>(msb(nenner));
    const long t = 109 - d;
    const long s = t >= 0 ? (t + 1) / 2 : -((-t) / 2);
    Ganzzahl quotient;
    Ganzzahl rest;
    if (s >= 0) {
        divide_qr(Ganzzahl(zaehler << static_cast<unsigned>(2 * s)), nenner, quotient, rest);
    } else {
        divide_qr(zaehler, Ganzzahl(nenner << static_cast<unsigned>(-2 * s)), quotient, rest);
    }
    uint128_t wurzelrest;
    const std::uint64_t q = sqrt(quotient.convert_to<uint128_t>(), wurzelrest).convert_to<std::uint64_t>();
    const bool klebend = !rest.is_zero() || wurzelrest != 0;

    // The root is (q + f) * 2^e with 0 <= f < 1, and f > 0 exactly when klebend.
    return rundeAb(q, klebend, exponent - s);
}

double gerundet(const Ganzzahl& x, long exponent)
{
    if (x.is_zero()) {
        return 0.0;
    }
    // x as (q + f) * 2^e with q of 55 bits and 0 <= f < 1.
    const long ueber = bitlaenge(x) - 55;
    if (ueber <= 0) {
        return rundeAb(x.convert_to<std::uint64_t>() << -ueber, false, exponent + ueber);
    }
    const bool klebend = static_cast<long>(lsb(x)) < ueber;
    return rundeAb(Ganzzahl(x >> static_cast<unsigned>(ueber)).convert_to<std::uint64_t>(), klebend, exponent + ueber);
}

double gerundeterBruch(const Ganzzahl& zaehler, const Ganzzahl& nenner, long exponent)
{
    // |zaehler| / nenner is the root of its square.
    const double betrag = gerundeteWurzel(zaehler * zaehler, nenner * nenner, exponent);
    return zaehler.sign() < 0 ? -betrag : betrag;
}

bool runde(const Intervall& x, double& ziel)
{
    if (x.unten.sign() < 0 && x.oben.sign() > 0) {
        return false;
    }
    const bool negativ = x.oben.sign() <= 0 && x.unten.sign() < 0;
    const double a = negativ ? -gerundet(Ganzzahl(-x.oben), -x.skala) : gerundet(x.unten, -x.skala);
    const double b = negativ ? -gerundet(Ganzzahl(-x.unten), -x.skala) : gerundet(x.oben, -x.skala);
    if (a != b) {
        return false;
    }
    ziel = a;
    return true;
}

long bitlaenge(const Ganzzahl& x)
{
    return x.is_zero() ? 0 : static_cast<long>(msb(x)) + 1;
}
