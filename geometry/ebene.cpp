#include "ebene.h"

#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// On the grid 2^E the normal n, AB x AC over the divisor of its
// components, is whole and n . A lies on 2^E, so each measure is a ratio
// of exact integers, or the root of one, times a power of two: rounded
// once. So the plane's doubles are finite wherever the plane is, even
// where AB x AC is past the doubles.

namespace {

// The measures along axis i: the foot's coordinate, the point on the axis,
// Hesse's normal and the angle with the coordinate plane opposite the axis.
void entlangAchse(int i, const Vektor& n, const Ganzzahl& K, const Ganzzahl& d, long E, Ebenenmasse& m)
{
    const Ganzzahl& ni = komponente(n, i);
    Eckpunkt* const spur[3] = {&m.Spurpunkt_1, &m.Spurpunkt_2, &m.Spurpunkt_3};
    double* const kosinus[3] = {&m.cos_E_x2x3, &m.cos_E_x1x3, &m.cos_E_x1x2};
    double* const grad[3] = {&m.Winkel_E_x2x3, &m.Winkel_E_x1x3, &m.Winkel_E_x1x2};
    koordinate(m.Lotfusspunkt_Ursprung, i) = gerundeterBruch(Ganzzahl(d * ni), K, E);
    if (!ni.is_zero()) {
        // d / n_i on the axis: n's sign goes to the numerator.
        const Ganzzahl z = ni.sign() < 0 ? Ganzzahl(-d) : d;
        for (int j = 0; j < 3; ++j) {
            koordinate(*spur[i], j) = j == i ? gerundeterBruch(z, abs(ni), E) : 0.0;
        }
    }
    // The angle between the normals: |n_i| / |n| is its cosine, and
    // |n|^2 - n_i^2 its sine's square times |n|^2.
    const Ganzzahl ki = abs(ni);
    *kosinus[i] = gerundeteWurzel(Ganzzahl(ki * ki), K, 0);
    *grad[i] = winkel(Ganzzahl(K - ki * ki), ki).grad;
    // n_i / |n|, turned where d < 0.
    const bool negativ = !ki.is_zero() && (ni.sign() < 0) != (d.sign() < 0);
    koordinate(m.Hesse_Normale, i) = negativ ? -*kosinus[i] : *kosinus[i];
}

}  // namespace

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Ebenenmasse m;
    if (!endlich(A) || !endlich(B) || !endlich(C)) {
        return m;
    }
    const Gitterdreieck gitter = aufsGitter(A, B, C);
    const Ganzzahl* const g = gitter.g;
    const long E = gitter.E;
    m.Punkt_D = gerundeterPunkt({g[0] + g[6] - g[3], g[1] + g[7] - g[4], g[2] + g[8] - g[5]}, 1, E);
    const Vektor kreuz = kreuzprodukt(kante(g, g + 3), kante(g, g + 6));
    if (kreuz.x1.is_zero() && kreuz.x2.is_zero() && kreuz.x3.is_zero()) {
        m.Normale = {0.0, 0.0, 0.0};
        return m;
    }
    m.gibt = true;
    const Vektor n = teilerfremd(kreuz);
    m.Normale = gerundeterPunkt(n, 1, 0);
    const Ganzzahl K = quadratsumme(n);
    const Ganzzahl d = skalarprodukt(n, {g[0], g[1], g[2]});
    m.Ebene_d = gerundeterBruch(d, 1, E);
    // |d| / |n| on the grid 2^E, and d / |n|^2 times n.
    m.Abstand_Ursprung = gerundeteWurzel(Ganzzahl(d * d), K, E);
    for (int i = 0; i < 3; ++i) {
        entlangAchse(i, n, K, d, E, m);
    }
    return m;
}
