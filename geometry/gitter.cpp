/*
 * Takes finite doubles apart into odd integers times powers of two and puts them on one shared
 * grid, where the vector helpers work in exact integers. The exponent E returned by aufsGitter
 * must travel with the integers, since products of grid values live on powers of that grid. Only
 * gerundeterPunkt goes back to doubles.
 */
#include "gitter.h"

#include <cstdint>
#include <cstring>

namespace {

// x = m * 2^e with m odd, or zero.
struct Zerlegt {
    std::int64_t m;
    long e;
};

Zerlegt zerlege(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const long feld = static_cast<long>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    long e = -1074;
    // A field of 0 marks zero or a subnormal, which has no implicit leading bit and keeps the
    // exponent -1074.
    if (feld != 0) {
        m |= std::uint64_t{1} << 52;
        e = feld - 1075;
    }
    // Zero has no odd part, so the loop below would never end on it.
    if (m == 0) {
        return {0, 0};
    }
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    const auto betrag = static_cast<std::int64_t>(m);
    return {(bits >> 63) != 0 ? -betrag : betrag, e};
}

}  // namespace

long aufsGitter(const double* x, std::size_t n, Ganzzahl* g)
{
    long E = 0;
    bool erste = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Zerlegt z = zerlege(x[i]);
        // Zeros don't count, as their exponent 0 could make the grid needlessly fine; all zeros
        // give E = 0.
        if (z.m != 0 && (erste || z.e < E)) {
            E = z.e;
            erste = false;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Zerlegt z = zerlege(x[i]);
        g[i] = z.m;
        // E is the smallest exponent, so no shift is negative: 0.75 and 6 give E = -2 and the
        // integers 3 and 24.
        g[i] <<= static_cast<unsigned>(z.m != 0 ? z.e - E : 0);
    }
    return E;
}

Gitterdreieck aufsGitter(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const double x[9] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3};
    Gitterdreieck d;
    d.E = aufsGitter(x, 9, d.g);
    return d;
}

Vektor kante(const Ganzzahl* P, const Ganzzahl* Q)
{
    return {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
}

Ganzzahl skalarprodukt(const Vektor& u, const Vektor& v)
{
    return u.x1 * v.x1 + u.x2 * v.x2 + u.x3 * v.x3;
}

Vektor kreuzprodukt(const Vektor& u, const Vektor& v)
{
    return {u.x2 * v.x3 - u.x3 * v.x2, u.x3 * v.x1 - u.x1 * v.x3, u.x1 * v.x2 - u.x2 * v.x1};
}

int ersteVorzeichen(const Vektor& u)
{
    return u.x1.is_zero() ? (u.x2.is_zero() ? u.x3.sign() : u.x2.sign()) : u.x1.sign();
}

Vektor teilerfremd(const Vektor& v)
{
    // (0, -4, 6) has t = -2 and becomes (0, 2, -3); the zero vector would divide by 0.
    const Ganzzahl t = ersteVorzeichen(v) * gcd(gcd(v.x1, v.x2), v.x3);
    return {v.x1 / t, v.x2 / t, v.x3 / t};
}

Eckpunkt gerundeterPunkt(const Vektor& v, const Ganzzahl& nenner, long E)
{
    return {gerundeterBruch(v.x1, nenner, E), gerundeterBruch(v.x2, nenner, E), gerundeterBruch(v.x3, nenner, E)};
}

Vektor umkreisVersatz(const Vektor& u, const Vektor& v, const Vektor& n)
{
    const Ganzzahl uu = quadratsumme(u);
    const Ganzzahl vv = quadratsumme(v);
    const Vektor a = kreuzprodukt(v, n);
    const Vektor b = kreuzprodukt(n, u);
    return {uu * a.x1 + vv * b.x1, uu * a.x2 + vv * b.x2, uu * a.x3 + vv * b.x3};
}

Ganzzahl doppelteSeitenhalbierende2(const Ganzzahl* const ecke[3], int p)
{
    const Ganzzahl* P = ecke[p];
    const Ganzzahl* Q = ecke[(p + 1) % 3];
    const Ganzzahl* R = ecke[(p + 2) % 3];
    // Doubling P instead of halving Q + R keeps the result an integer.
    return quadratsumme({Q[0] + R[0] - 2 * P[0], Q[1] + R[1] - 2 * P[1], Q[2] + R[2] - 2 * P[2]});
}
