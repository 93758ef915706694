// The one step from exact integers back to doubles: every measure of a
// triangle with finite vertices is the square root of a ratio of exact
// integers, times a power of two, and is rounded to a double only here.
#ifndef DREIECK_RUNDEN_H
#define DREIECK_RUNDEN_H

#include <boost/multiprecision/cpp_int.hpp>

using Ganzzahl = boost::multiprecision::cpp_int;

// The double nearest to sqrt(zaehler / nenner) * 2^exponent, for zaehler >= 0
// and nenner > 0: a tie goes to even, a value beyond the largest double is
// infinite, and one in the subnormal range is rounded there once.
double gerundeteWurzel(const Ganzzahl& zaehler, const Ganzzahl& nenner, long exponent);

// Products of exact integers grow to thousands of bits for coordinates of
// extreme magnitude, but a double needs only their leading bits. A value is
// first bracketed by the leading bits of its factors and worked out from the
// whole integers only when the two ends of the bracket round to different
// doubles: for a value within some 2^-120 of its size from a halfway point.
const long fuehrendeBits = 128;

// A non-negative integer that lies in [unten, oben] * 2^schub.
struct Klammer {
    Ganzzahl unten;
    Ganzzahl oben;
    long schub;
};

// Bits of x >= 0, none for 0.
long bitlaenge(const Ganzzahl& x);

// x >= 0 cut to its bits from 2^schub upwards, or whole where schub <= 0.
Klammer gekuerzt(const Ganzzahl& x, long schub);

// x >= 0 cut to its leading bits.
Klammer gekuerzt(const Ganzzahl& x);

Klammer produkt(const Klammer& a, const Klammer& b);

// The double nearest to sqrt(z / n) * 2^exponent for z and n known by their
// brackets, n > 0; genau() returns the whole pair (z, n) where the brackets
// do not settle it.
template <class Genau>
double gerundeteWurzel(Klammer z, const Klammer& n, long exponent, Genau genau)
{
    if ((z.schub - n.schub) % 2 != 0) {
        z.unten <<= 1;
        z.oben <<= 1;
        --z.schub;
    }
    const long k = exponent + (z.schub - n.schub) / 2;
    const double unten = gerundeteWurzel(z.unten, n.oben, k);
    if (z.unten == z.oben && n.unten == n.oben) {
        return unten;
    }
    if (unten == gerundeteWurzel(z.oben, n.unten, k)) {
        return unten;
    }
    const auto [zaehler, nenner] = genau();
    return gerundeteWurzel(zaehler, nenner, exponent);
}

#endif
