#include "geometrie.h"

#include <cmath>
#include <limits>

#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// The measures through a vertex at infinity are plain double arithmetic in
// the order written; the build keeps it so, this catches a build that does
// not.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "geometry must not be built with fast or finite-only math"
#endif

namespace {

// The measures at a vertex from the exact dot product of its two edges and
// the squared length of their cross product, which is the same at every
// vertex: by Lagrange's identity the product of the two squared sides is
// kreuz2 + skalar^2, so the cosine is skalar / sqrt(kreuz2 + skalar^2). A
// right angle gives 0, a straight or zero angle exactly -1 or 1; a side of
// length zero makes it 0/0.
struct Ecke {
    double kosinus;
    Winkel winkel;
};

Ecke ecke(const Ganzzahl& kreuz2, const Ganzzahl& skalar)
{
    const Ganzzahl quadrat = skalar * skalar;
    const Ganzzahl seiten = kreuz2 + quadrat;
    if (seiten.is_zero()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, {nan, nan}};
    }
    const double betrag = gerundeteWurzel(quadrat, seiten, 0);
    return {skalar.sign() < 0 ? -betrag : betrag, winkel(kreuz2, skalar)};
}

// All measures of a triangle with finite vertices.
Ergebnis genau(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Gitterdreieck d = aufsGitter(A, B, C);
    const Ganzzahl* const g = d.g;
    const long E = d.E;
    const Vektor AzuB = kante(g, g + 3);
    const Vektor AzuC = kante(g, g + 6);
    // Squared sides, on the grid 4^E.
    const Ganzzahl AB2 = quadratsumme(AzuB);
    const Ganzzahl AC2 = quadratsumme(AzuC);
    const Ganzzahl BC2 = quadratsumme(kante(g + 3, g + 6));
    // The cross product's squared length, on the grid 16^E: four times the
    // area squared.
    const Ganzzahl kreuz2 = quadratsumme(kreuzprodukt(AzuB, AzuC));
    // The dot products at the vertices by the law of cosines, which holds
    // exactly for integers: twice the dot product at A is AB2 + AC2 - BC2.
    const Ganzzahl skalarA = (AB2 + AC2 - BC2) / 2;

    Ergebnis e{};
    e.AB = gerundeteWurzel(AB2, 1, E);
    e.AC = gerundeteWurzel(AC2, 1, E);
    e.BC = gerundeteWurzel(BC2, 1, E);
    const Ecke a = ecke(kreuz2, skalarA);
    const Ecke b = ecke(kreuz2, Ganzzahl((AB2 + BC2 - AC2) / 2));
    const Ecke c = ecke(kreuz2, Ganzzahl((AC2 + BC2 - AB2) / 2));
    e.cos_BAC = a.kosinus;
    e.cos_ABC = b.kosinus;
    e.cos_BCA = c.kosinus;
    e.Bogen_BAC = a.winkel.bogen;
    e.Bogen_ABC = b.winkel.bogen;
    e.Bogen_BCA = c.winkel.bogen;
    e.Winkel_BAC = a.winkel.grad;
    e.Winkel_ABC = b.winkel.grad;
    e.Winkel_BCA = c.winkel.grad;
    e.halbesProdukt = gerundeteWurzel(Ganzzahl(kreuz2 + skalarA * skalarA), 1, 2 * E - 1);
    e.Flaecheninhalt = gerundeteWurzel(kreuz2, 1, 2 * E - 1);
    return e;
}

// With an infinite coordinate the measures are infinite or not a number
// anyway; plain double arithmetic gives them.
struct Schlicht {
    double x1;
    double x2;
    double x3;
};

Schlicht schlichteKante(Eckpunkt P, Eckpunkt Q)
{
    return {Q.x1 - P.x1, Q.x2 - P.x2, Q.x3 - P.x3};
}

double schlichtesProdukt(Schlicht u, Schlicht v)
{
    return (u.x1 * v.x1 + u.x2 * v.x2) + u.x3 * v.x3;
}

Ergebnis schlicht(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Schlicht AzuB = schlichteKante(A, B);
    const Schlicht AzuC = schlichteKante(A, C);
    Ergebnis e{};
    e.AB = abstand(A, B);
    e.AC = abstand(A, C);
    e.BC = abstand(B, C);
    e.cos_BAC = schlichtesProdukt(AzuB, AzuC) / (e.AB * e.AC);
    e.cos_ABC = schlichtesProdukt(schlichteKante(B, A), schlichteKante(B, C)) / (e.AB * e.BC);
    e.cos_BCA = schlichtesProdukt(schlichteKante(C, A), schlichteKante(C, B)) / (e.AC * e.BC);
    e.halbesProdukt = (0.5 * e.AB) * e.AC;
    const Schlicht n = {AzuB.x2 * AzuC.x3 - AzuB.x3 * AzuC.x2, AzuB.x3 * AzuC.x1 - AzuB.x1 * AzuC.x3,
                        AzuB.x1 * AzuC.x2 - AzuB.x2 * AzuC.x1};
    e.Flaecheninhalt = 0.5 * std::sqrt(schlichtesProdukt(n, n));
    return e;
}

}  // namespace

bool endlich(Eckpunkt P)
{
    return std::isfinite(P.x1) && std::isfinite(P.x2) && std::isfinite(P.x3);
}

double abstand(Eckpunkt P, Eckpunkt Q)
{
    if (!endlich(P) || !endlich(Q)) {
        const Schlicht d = schlichteKante(P, Q);
        return std::sqrt(schlichtesProdukt(d, d));
    }
    const double x[6] = {P.x1, P.x2, P.x3, Q.x1, Q.x2, Q.x3};
    Ganzzahl g[6];
    const long E = aufsGitter(x, 6, g);
    return gerundeteWurzel(quadratsumme(kante(g, g + 3)), 1, E);
}

Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    if (endlich(A) && endlich(B) && endlich(C)) {
        return genau(A, B, C);
    }
    // Every vertex has an edge to a vertex at infinity: each dot product is
    // infinite or not a number, and so is the product of the two sides it is
    // divided by. No cosine, and so no angle, has a value.
    Ergebnis e = schlicht(A, B, C);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    e.Bogen_BAC = e.Bogen_ABC = e.Bogen_BCA = nan;
    e.Winkel_BAC = e.Winkel_ABC = e.Winkel_BCA = nan;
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
