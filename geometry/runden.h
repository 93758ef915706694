// The one step from exact integers back to doubles: every measure of a
// triangle with finite vertices is the square root of a ratio of exact
// integers, times a power of two, and is rounded to a double only here.
#ifndef DREIECK_RUNDEN_H
#define DREIECK_RUNDEN_H

#include <boost/multiprecision/cpp_int.hpp>

using Ganzzahl = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<384>>;

// The double nearest to sqrt(zaehler / nenner) * 2^exponent, for zaehler >= 0
// and nenner > 0: a tie goes to even, a value beyond the largest double is
// infinite, and one in the subnormal range is rounded there once.
double gerundeteWurzel(const Ganzzahl& zaehler, const Ganzzahl& nenner, long exponent);

// The double nearest to x * 2^exponent for x >= 0, rounded in the same way.
double gerundet(const Ganzzahl& x, long exponent);

// The double nearest to zaehler / nenner * 2^exponent for nenner > 0, of
// the sign of zaehler (+0 for 0).
double gerundeterBruch(const Ganzzahl& zaehler, const Ganzzahl& nenner, long exponent);

// An interval [unten, oben] * 2^-skala that surely holds a value.
struct Intervall {
    Ganzzahl unten;
    Ganzzahl oben;
    long skala;
};

// The double nearest to the value in x, or false where x does not settle
// it: rounding is monotone, so where both ends round to the same double,
// that is the value's. A value that is not exactly 0 settles only once its
// sign is known, so that a negative one that rounds to zero gives -0.
bool runde(const Intervall& x, double& ziel);

// Bits of x >= 0, none for 0.
long bitlaenge(const Ganzzahl& x);

#endif
