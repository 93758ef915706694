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

// Bits of x >= 0, none for 0.
long bitlaenge(const Ganzzahl& x);

#endif
