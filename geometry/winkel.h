// The angle between two vectors with exact integer components, rounded once
// to the nearest double, in radians and in degrees. No library function
// takes part: the arctangent and pi are worked out on exact integers, so the
// bits are the same on every platform.
#ifndef DREIECK_WINKEL_H
#define DREIECK_WINKEL_H

#include "runden.h"

struct Winkel {
    double bogen;  // radians
    double grad;   // degrees
};

// atan2(sqrt(kreuz2), skalar) for two vectors whose cross product has the
// squared length kreuz2 >= 0 and whose dot product is skalar, not both zero.
// The first try works with anfangsbits bits and doubles them until the
// result is certain (tests start low to force the retries).
Winkel winkel(const Ganzzahl& kreuz2, const Ganzzahl& skalar, long anfangsbits = 96);

// floor(sqrt(n)) for n >= 0; the angle, the roots' reduction and the
// further measures' intervals all take it.
Ganzzahl ganzeWurzel(const Ganzzahl& n);

// Pieces of the angle, for the tests.

// A value known to lie in [wert - fehler, wert + fehler] * 2^-bits.
struct Naeherung {
    Ganzzahl wert;
    Ganzzahl fehler;
};

// atan(j / 8) for j from 1 to 8, at the given bits.
Naeherung arkustangensAchtel(int j, long bits);

// The same from its series, whatever the bits; slow, for more bits than the
// stored table holds.
Naeherung arkustangensAchtelReihe(int j, long bits);

#endif
