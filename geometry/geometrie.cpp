#include "geometrie.h"

#include <cmath>

// The measures must come out of plain IEEE double arithmetic in the order
// written here; the build turns these off, this catches a build that does not.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "geometry must not be built with fast or finite-only math"
#endif

namespace {

const double pi = 2.0 * std::asin(1.0);

struct Vektor {
    double x1;
    double x2;
    double x3;
};

// Edge vector from P to Q.
Vektor kante(Eckpunkt P, Eckpunkt Q)
{
    return {Q.x1 - P.x1, Q.x2 - P.x2, Q.x3 - P.x3};
}

double skalarprodukt(Vektor u, Vektor v)
{
    return (u.x1 * v.x1 + u.x2 * v.x2) + u.x3 * v.x3;
}

Vektor kreuzprodukt(Vektor u, Vektor v)
{
    return {u.x2 * v.x3 - u.x3 * v.x2, u.x3 * v.x1 - u.x1 * v.x3, u.x1 * v.x2 - u.x2 * v.x1};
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
    const Vektor d = kante(P, Q);
    return std::sqrt(skalarprodukt(d, d));
}

Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Ergebnis e{};
    e.AB = abstand(A, B);
    e.AC = abstand(A, C);
    e.BC = abstand(B, C);

    const Vektor AzuB = kante(A, B);
    const Vektor AzuC = kante(A, C);
    e.cos_BAC = begrenzt(skalarprodukt(AzuB, AzuC) / (e.AB * e.AC));
    e.cos_ABC = begrenzt(skalarprodukt(kante(B, A), kante(B, C)) / (e.AB * e.BC));
    e.cos_BCA = begrenzt(skalarprodukt(kante(C, A), kante(C, B)) / (e.AC * e.BC));

    e.Bogen_BAC = std::acos(e.cos_BAC);
    e.Bogen_ABC = std::acos(e.cos_ABC);
    e.Bogen_BCA = std::acos(e.cos_BCA);

    e.Winkel_BAC = grad(e.Bogen_BAC);
    e.Winkel_ABC = grad(e.Bogen_ABC);
    e.Winkel_BCA = grad(e.Bogen_BCA);

    e.halbesProdukt = (0.5 * e.AB) * e.AC;

    // Half the length of the cross product of the edges at A: the same
    // quantity as sin(Bogen_BAC) * halbesProdukt, but without the round trip
    // through the arc cosine, which loses most digits for thin triangles.
    // hypot keeps the squares from overflowing or underflowing; the library's
    // two-argument one also lets a not-a-number component through, where the
    // three-argument one may drop it.
    const Vektor n = kreuzprodukt(AzuB, AzuC);
    e.Flaecheninhalt = 0.5 * std::hypot(std::hypot(n.x1, n.x2), n.x3);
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
