// The shortest decimal that reads back as a double, worked out exactly on
// integers: what a person typed, or would have, for that double.
#ifndef DREIECK_DEZIMAL_H
#define DREIECK_DEZIMAL_H

#include "exakt.h"
#include "runden.h"

// 10^k for k >= 0.
Ganzzahl zehnHoch(long k);

// The shortest decimal d * 10^q that reads back as x > 0, finite; of two
// as short, the nearer, and of two as near, the even one.
void kuerzeste(double x, Ganzzahl& d, long& q);

// The shortest decimal that reads back as the finite double x, as an exact
// fraction in lowest terms, of any length: 0.1 is 1/10, 1e-3 is 1/1000.
Exakt kuerzesteDezimale(double x);

// The n finite doubles x, each read as its shortest decimal, as integers g
// on one grid 1/D, D = 10^K with the least K; returns D.
Ganzzahl aufsDezimalgitter(const double* x, int n, Ganzzahl* g);

#endif
