// Every finite double is an integer times a power of two, so the vertices of
// a triangle lie on a grid of integers times 2^E. Differences, squares, dot
// and cross products on that grid are exact integers, and each measure is
// rounded to a double once, from its exact value: no rounding error, no
// cancellation, no overflow or underflow on the way, and the same bits on
// every platform.
#ifndef DREIECK_GITTER_H
#define DREIECK_GITTER_H

#include <cstddef>

#include "geometrie.h"
#include "runden.h"

struct Vektor {
    Ganzzahl x1;
    Ganzzahl x2;
    Ganzzahl x3;
};

// The n finite doubles x as integers g on the grid 2^E, as coarse as they
// allow, so that ordinary input stays with small integers; returns E.
long aufsGitter(const double* x, std::size_t n, Ganzzahl* g);

// The three finite vertices of a triangle on one grid 2^E: the nine
// coordinates A's first, each vertex's three by ecke(0), ecke(1), ecke(2).
struct Gitterdreieck {
    Ganzzahl g[9];
    long E;
    const Ganzzahl* ecke(int p) const { return g + 3 * p; }
};

Gitterdreieck aufsGitter(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P's coordinate along axis i, 0 to 2, for a measure filled axis by axis.
inline double& koordinate(Eckpunkt& P, int i)
{
    return i == 0 ? P.x1 : i == 1 ? P.x2 : P.x3;
}

// v's component along axis i, 0 to 2.
inline const Ganzzahl& komponente(const Vektor& v, int i)
{
    return i == 0 ? v.x1 : i == 1 ? v.x2 : v.x3;
}

// Q - P for grid points given by their three coordinates.
Vektor kante(const Ganzzahl* P, const Ganzzahl* Q);

Ganzzahl skalarprodukt(const Vektor& u, const Vektor& v);

inline Ganzzahl quadratsumme(const Vektor& u)
{
    return skalarprodukt(u, u);
}

Vektor kreuzprodukt(const Vektor& u, const Vektor& v);

// The sign of u's first component that is not 0, 0 for the zero vector: a
// school writes a normal with that sign +.
int ersteVorzeichen(const Vektor& u);

// v over the divisor of its components, the first that is not 0 made
// positive, as a school writes a normal; v is not 0.
Vektor teilerfremd(const Vektor& v);

// The point v / nenner * 2^E, each coordinate the nearest double.
Eckpunkt gerundeterPunkt(const Vektor& v, const Ganzzahl& nenner, long E);

// For the edges u = AB and v = AC of a triangle and n = u x v, the
// circumcentre less A times 2|n|^2: |u|^2 v x n + |v|^2 n x u. Both the
// further measures and the worked solution place the circumcentre and the
// orthocentre with it.
Vektor umkreisVersatz(const Vektor& u, const Vektor& v, const Vektor& n);

// The squared length of twice the median from vertex p of the three grid
// points in `ecke`: |Q + R - 2P|^2 for the other two, Q and R.
Ganzzahl doppelteSeitenhalbierende2(const Ganzzahl* const ecke[3], int p);

#endif
