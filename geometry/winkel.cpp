#include "winkel.h"

#include <cstdint>
#include <limits>
#include <utility>

// Fixed point: an integer X stands for X * 2^-bits. Every step below either
// is exact or has its error counted in units of 2^-bits, and the angle comes
// out as an interval that surely holds it. Rounding is monotone, so where
// both ends round to the same double, that double is the rounded angle;
// where they do not, the angle lies close to a halfway point between two
// doubles and the work is done again with twice the bits. The exact angle
// is never a halfway point: an angle with a rational tangent squared is
// either a whole number of degrees (0, 30, 45, 60, 90, ...) or not a
// rational multiple of pi, and then neither it nor its degrees are rational.
// So the retries end.

namespace {

// floor(atan(j / 8) * 2^256) for j = 1 to 8, most significant word first.
const long tabellenBits = 256;
const std::uint64_t tabelle[8][4] = {
    {0x1fd5ba9aac2f6dc6, 0x5912f313e7d111de, 0xf1672afb2bb35b24, 0x5d926aefbf6d82ed},
    {0x3eb6ebf25901bac5, 0x5b71e7bd7de885f9, 0x6a9fea40e22ce0da, 0xde8e9d9f251269d9},
    {0x5bd86507937bc239, 0xc55190916e7f2241, 0x9ec21cbbd72a2ae6, 0x2399f2e519a48470},
    {0x76b19c1586ed3da2, 0xb7f222f65e1d4681, 0xb70a0ac3930e6f80, 0x71678b7374b12384},
    {0x8f005d5ef7f59f9b, 0x5c835e1665c43747, 0x918a67e0652b375c, 0xf53da46d13389eb2},
    {0xa4bc7d1934f70924, 0x19a87f2a457dac9e, 0xe3f08689eeb2b9e7, 0x214866658cc4ef3a},
    {0xb8053e2bc2319e73, 0xcb2da55210a4443d, 0x3d7aecc114c79a80, 0xa012155f64cae530},
    {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1, 0x29024e088a67cc74, 0x020bbea63b139b22},
};

Ganzzahl eins(long bits)
{
    Ganzzahl x;
    bit_set(x, static_cast<unsigned>(bits));
    return x;
}

std::uint64_t wurzel64(std::uint64_t n)
{
    if (n == 0) {
        return 0;
    }
    std::uint64_t x = std::uint64_t{1} << 32;  // above sqrt(n) for n < 2^64
    for (;;) {
        const std::uint64_t y = (x + n / x) / 2;
        if (y >= x) {
            return x;
        }
        x = y;
    }
}

// atan(sqrt x) / sqrt x = sum over i of (-x)^i / (2i + 1), for x = X 2^-bits
// with X exact and x <= 2^-6.
// Error: the power x^i, cut to whole units at each step, is off by less
// than x times the previous error plus 1, so always by less than 1.02; each
// term, divided and cut, by less than 2. The series stops at the first power
// that comes out 0, so below 1.02 units: the terms left out add up to less
// than 1.1. In all, less than 2n + 3 units for n terms.
Naeherung reiheF(const Ganzzahl& X, long bits)
{
    Ganzzahl potenz = eins(bits);
    Ganzzahl summe = potenz;
    long n = 1;
    for (unsigned i = 1;; ++i, ++n) {
        potenz = (potenz * X) >> static_cast<unsigned>(bits);
        if (potenz.is_zero()) {
            break;
        }
        const Ganzzahl glied = potenz / (2 * i + 1);
        if (i % 2 != 0) {
            summe -= glied;
        } else {
            summe += glied;
        }
    }
    return {summe, 2 * n + 3};
}

// The same interval, widened outwards to the scale s.
Intervall aufSkala(const Intervall& x, long s)
{
    if (x.skala <= s) {
        const auto d = static_cast<unsigned>(s - x.skala);
        return {x.unten << d, x.oben << d, s};
    }
    const auto d = static_cast<unsigned>(x.skala - s);
    return {x.unten >> d, -((-x.oben) >> d), s};
}

// atan(sqrt(a / b)) for 0 < a <= b.
Intervall arkustangensWurzel(const Ganzzahl& a, const Ganzzahl& b, long bits)
{
    // t = sqrt(a / b) lies in [T, T + 1) * 2^-k, with T >= 2^bits whatever
    // the size of t: the relative error is below 2^-bits.
    const long k = bits + (bitlaenge(b) - bitlaenge(a) + 2) / 2;
    const Ganzzahl T = ganzeWurzel(Ganzzahl((a << static_cast<unsigned>(2 * k)) / b));
    // t in [tw, tw + 1) * 2^-bits, at most 1; j / 8 is the nearest eighth.
    const Ganzzahl tw = T >> static_cast<unsigned>(k - bits);
    const int j = static_cast<int>(((8 * tw + eins(bits - 1)) >> static_cast<unsigned>(bits)).convert_to<long>());
    if (j == 0) {
        // t < 1/16: atan t = t F(t^2). x = t^2 is taken as T^2 2^-2k, off by
        // less than 2 units of 2^-bits, which moves F by less than 1 unit.
        // T and T + 1 bound t itself, so the result keeps the relative
        // accuracy of F however small the angle is.
        const Naeherung f = reiheF(Ganzzahl((T * T) >> static_cast<unsigned>(2 * k - bits)), bits);
        const Ganzzahl fehler = f.fehler + 1;
        return {T * (f.wert - fehler), (T + 1) * (f.wert + fehler), k + bits};
    }
    // atan t = atan(j/8) + atan t' with t' = (8t - j) / (8 + jt), |t'| <= 1/16.
    // t' moves by at most twice as much as t, which is off by less than one
    // unit, and the division cuts less than one more: t' is off by less
    // than 3 units, t'^2 by less than 2 after its own cut, and F by less
    // than f.fehler + 1. atan|t'| = |t'| F(t'^2) is then off by less than
    // (f.fehler + 1) / 16 + 3 units, plus 1 for its cut.
    const Ganzzahl zaehler = 8 * tw - j * eins(bits);
    const Ganzzahl nenner = 8 * eins(bits) + j * tw;
    const Ganzzahl strich = abs(Ganzzahl((zaehler << static_cast<unsigned>(bits)) / nenner));
    const Naeherung f = reiheF(Ganzzahl((strich * strich) >> static_cast<unsigned>(bits)), bits);
    const Ganzzahl rest = (strich * f.wert) >> static_cast<unsigned>(bits);
    const Naeherung achtel = arkustangensAchtel(j, bits);
    const Ganzzahl wert = zaehler.sign() < 0 ? Ganzzahl(achtel.wert - rest) : Ganzzahl(achtel.wert + rest);
    const Ganzzahl fehler = achtel.fehler + f.fehler + 5;
    return {wert - fehler, wert + fehler, bits};
}

// The angle from its interval, whose lower end may fall below 0 for a
// small angle: the angle itself is never negative.
bool rundeWinkel(const Intervall& x, double& ziel)
{
    return runde({x.unten.sign() < 0 ? Ganzzahl(0) : x.unten, x.oben, x.skala}, ziel);
}

}  // namespace

Ganzzahl ganzeWurzel(const Ganzzahl& n)
{
    const long b = bitlaenge(n);
    if (b <= 64) {
        return wurzel64(n.convert_to<std::uint64_t>());
    }
    // Newton's step from above falls to floor(sqrt(n)) and stops there. The
    // start from the leading 62 bits is above the root and right in about
    // 30 bits; each step doubles them.
    const long s = (b - 62) & ~1L;
    Ganzzahl x = Ganzzahl(wurzel64(Ganzzahl(n >> static_cast<unsigned>(s)).convert_to<std::uint64_t>()) + 1)
                 << static_cast<unsigned>(s / 2);
    for (;;) {
        Ganzzahl y = (x + n / x) >> 1;
        if (y >= x) {
            return x;
        }
        x = std::move(y);
    }
}

Naeherung arkustangensAchtel(int j, long bits)
{
    if (bits > tabellenBits) {
        return arkustangensAchtelReihe(j, bits);
    }
    const std::uint64_t* worte = tabelle[j - 1];
    Ganzzahl x = worte[0];
    for (int i = 1; i < 4; ++i) {
        x = (x << 64) + worte[i];
    }
    // Cut from a value already cut down: less than one unit off.
    return {x >> static_cast<unsigned>(tabellenBits - bits), 1};
}

// Euler's series atan x = sum over n of c_n, c_0 = x / (1 + x^2),
// c_n = c_(n-1) * 2n / (2n + 1) * x^2 / (1 + x^2): with x = j/8 each term
// is at most half the one before. Cut to whole units at each step, a term
// is off by less than half the previous error plus 1, so by less than 2;
// the series stops at the first term that comes out 0, below 2 units, and
// the terms left out add up to less than 4.
Naeherung arkustangensAchtelReihe(int j, long bits)
{
    const unsigned jj = static_cast<unsigned>(j * j);
    Ganzzahl glied = (Ganzzahl(8 * j) << static_cast<unsigned>(bits)) / (64 + jj);
    Ganzzahl summe = glied;
    long n = 1;
    for (unsigned i = 1;; ++i, ++n) {
        glied = glied * (2 * i * jj) / ((2 * i + 1) * (64 + jj));
        if (glied.is_zero()) {
            break;
        }
        summe += glied;
    }
    return {summe, 2 * n + 4};
}

Winkel winkel(const Ganzzahl& kreuz2, const Ganzzahl& skalar, long anfangsbits)
{
    if (kreuz2.is_zero()) {
        if (skalar.is_zero()) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            return {nan, nan};
        }
        if (skalar.sign() > 0) {
            return {0.0, 0.0};
        }
    }
    const Ganzzahl quadrat = skalar * skalar;
    // The angle with the axis of the dot product is atan(sqrt(kreuz2 /
    // quadrat)); past 45 degrees it is 90 degrees less the angle with the
    // normal to it, whose tangent is the inverse.
    const bool flach = kreuz2 <= quadrat;
    Winkel w{};
    bool bogenFertig = false;
    bool gradFertig = false;
    for (long bits = anfangsbits;; bits *= 2) {
        const Naeherung viertel = arkustangensAchtel(8, bits);
        const Ganzzahl piUnten = 4 * (viertel.wert - viertel.fehler);
        const Ganzzahl piOben = 4 * (viertel.wert + viertel.fehler);
        Intervall theta;
        if (kreuz2.is_zero()) {
            theta = {piUnten, piOben, bits};  // straight
            w.grad = 180.0;
            gradFertig = true;
        } else if (skalar.is_zero()) {
            theta = {piUnten, piOben, bits + 1};  // right
            w.grad = 90.0;
            gradFertig = true;
        } else {
            theta = flach ? arkustangensWurzel(kreuz2, quadrat, bits) : arkustangensWurzel(quadrat, kreuz2, bits);
            if (!flach || skalar.sign() < 0) {
                // pi/2 and pi on the scale bits + 1: the interval of pi and twice it.
                const Intervall a = aufSkala(theta, bits + 1);
                theta = flach ? a : Intervall{piUnten - a.oben, piOben - a.unten, bits + 1};
                if (skalar.sign() < 0) {
                    theta = {2 * piUnten - theta.oben, 2 * piOben - theta.unten, bits + 1};
                }
            }
        }
        bogenFertig = bogenFertig || rundeWinkel(theta, w.bogen);
        if (!gradFertig) {
            // Degrees, theta * 180 / pi, rounded once from the interval.
            const auto b = static_cast<unsigned>(bits);
            const Intervall grad{(theta.unten * 180 << b) / piOben, (theta.oben * 180 << b) / piUnten + 1, theta.skala};
            gradFertig = rundeWinkel(grad, w.grad);
        }
        if (bogenFertig && gradFertig) {
            return w;
        }
    }
}
