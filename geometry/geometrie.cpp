#include "geometrie.h"

#include <cmath>

#include "zahl.h"

// The measures must come out of plain IEEE double arithmetic in the order
// written here; the build turns these off, this catches a build that does not.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "geometry must not be built with fast or finite-only math"
#endif

// Every step below rounds like double arithmetic but without its exponent
// bounds (see zahl.h): squares of coordinate differences above 1e154 or below
// 1e-154 would otherwise overflow or underflow and wreck a perfectly ordinary
// triangle. Each field is rounded into the double range once, when it is stored.

namespace {

const double pi = 2.0 * std::asin(1.0);

struct Vektor {
    Zahl x1;
    Zahl x2;
    Zahl x3;
};

// Edge vector from P to Q.
Vektor kante(Eckpunkt P, Eckpunkt Q)
{
    return {differenz(Q.x1, P.x1), differenz(Q.x2, P.x2), differenz(Q.x3, P.x3)};
}

Zahl skalarprodukt(Vektor u, Vektor v)
{
    return (u.x1 * v.x1 + u.x2 * v.x2) + u.x3 * v.x3;
}

Vektor kreuzprodukt(Vektor u, Vektor v)
{
    return {u.x2 * v.x3 - u.x3 * v.x2, u.x3 * v.x1 - u.x1 * v.x3, u.x1 * v.x2 - u.x2 * v.x1};
}

Zahl laenge(Vektor u)
{
    return wurzel(skalarprodukt(u, u));
}

// Rounding can carry the cosine of a straight or zero angle just past +-1,
// where the arc cosine has no value; not-a-number stays as it is.
double begrenzt(double c)
{
    if (c > 1.0) {
        return 1.0;
    }
    if (c < -1.0) {
        return -1.0;
    }
    return c;
}

double grad(double bogen)
{
    return (bogen * 180.0) / pi;
}

}  // namespace

double abstand(Eckpunkt P, Eckpunkt Q)
{
    return alsDouble(laenge(kante(P, Q)));
}

Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Vektor AzuB = kante(A, B);
    const Vektor AzuC = kante(A, C);
    const Vektor BzuC = kante(B, C);
    const Zahl AB = laenge(AzuB);
    const Zahl AC = laenge(AzuC);
    const Zahl BC = laenge(BzuC);

    Ergebnis e{};
    e.AB = alsDouble(AB);
    e.AC = alsDouble(AC);
    e.BC = alsDouble(BC);

    e.cos_BAC = begrenzt(alsDouble(skalarprodukt(AzuB, AzuC) / (AB * AC)));
    e.cos_ABC = begrenzt(alsDouble(skalarprodukt(kante(B, A), BzuC) / (AB * BC)));
    e.cos_BCA = begrenzt(alsDouble(skalarprodukt(kante(C, A), kante(C, B)) / (AC * BC)));

    e.Bogen_BAC = std::acos(e.cos_BAC);
    e.Bogen_ABC = std::acos(e.cos_ABC);
    e.Bogen_BCA = std::acos(e.cos_BCA);

    e.Winkel_BAC = grad(e.Bogen_BAC);
    e.Winkel_ABC = grad(e.Bogen_ABC);
    e.Winkel_BCA = grad(e.Bogen_BCA);

    e.halbesProdukt = alsDouble((zahl(0.5) * AB) * AC);

    // Half the length of the cross product of the edges at A: the same
    // quantity as sin(Bogen_BAC) * halbesProdukt, but without the round trip
    // through the arc cosine, which loses most digits for thin triangles.
    const Vektor n = kreuzprodukt(AzuB, AzuC);
    e.Flaecheninhalt = alsDouble(zahl(0.5) * laenge(n));
    return e;
}

bool gleich(Eckpunkt P, Eckpunkt Q)
{
    return P.x1 == Q.x1 && P.x2 == Q.x2 && P.x3 == Q.x3;
}

bool mindestensZweiGleich(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    return gleich(A, B) || gleich(A, C) || gleich(B, C);
}
