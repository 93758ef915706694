#include "ebene.h"

#include <limits>

#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// On the grid 2^E the normal n = AB x AC lies on 4^E and n . A on 8^E, so
// each measure is a ratio of exact integers, or the root of one, times a
// power of two: rounded once.

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const double keinWert = std::numeric_limits<double>::quiet_NaN();
    const Eckpunkt keiner = {keinWert, keinWert, keinWert};
    Ebenenmasse m{keinWert, keiner,   keiner,   keiner,   keiner,   keinWert,
                  keinWert, keinWert, keinWert, keinWert, keinWert, keiner};
    if (!endlich(A) || !endlich(B) || !endlich(C)) {
        return m;
    }
    const double x[9] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3};
    Ganzzahl g[9];
    const long E = aufsGitter(x, 9, g);
    m.Punkt_D = {gerundeterBruch(Ganzzahl(g[0] + g[6] - g[3]), 1, E),
                 gerundeterBruch(Ganzzahl(g[1] + g[7] - g[4]), 1, E),
                 gerundeterBruch(Ganzzahl(g[2] + g[8] - g[5]), 1, E)};
    const Vektor n = kreuzprodukt(kante(g, g + 3), kante(g, g + 6));
    const Ganzzahl K = quadratsumme(n);
    if (K.is_zero()) {
        return m;
    }
    const Ganzzahl d = skalarprodukt(n, {g[0], g[1], g[2]});
    // |d| / |n| on the grid 2^E, and d / |n|^2 times n.
    m.Abstand_Ursprung = gerundeteWurzel(Ganzzahl(d * d), K, E);
    const Ganzzahl* const k[3] = {&n.x1, &n.x2, &n.x3};
    double* const lot[3] = {&m.Lotfusspunkt_Ursprung.x1, &m.Lotfusspunkt_Ursprung.x2, &m.Lotfusspunkt_Ursprung.x3};
    Eckpunkt* const spur[3] = {&m.Spurpunkt_1, &m.Spurpunkt_2, &m.Spurpunkt_3};
    double* const kosinus[3] = {&m.cos_E_x2x3, &m.cos_E_x1x3, &m.cos_E_x1x2};
    double* const grad[3] = {&m.Winkel_E_x2x3, &m.Winkel_E_x1x3, &m.Winkel_E_x1x2};
    for (int i = 0; i < 3; ++i) {
        *lot[i] = gerundeterBruch(Ganzzahl(d * *k[i]), K, E);
        if (!k[i]->is_zero()) {
            // d / n_i on the axis: n's sign goes to the numerator.
            const Ganzzahl z = k[i]->sign() < 0 ? Ganzzahl(-d) : d;
            double* const p[3] = {&spur[i]->x1, &spur[i]->x2, &spur[i]->x3};
            for (int j = 0; j < 3; ++j) {
                *p[j] = j == i ? gerundeterBruch(z, abs(*k[i]), E) : 0.0;
            }
        }
        // The angle between the normals: |n_i| / |n| is its cosine, and
        // |n|^2 - n_i^2 its sine's square times |n|^2.
        const Ganzzahl ki = abs(*k[i]);
        *kosinus[i] = gerundeteWurzel(Ganzzahl(ki * ki), K, 0);
        *grad[i] = winkel(Ganzzahl(K - ki * ki), ki).grad;
    }
    return m;
}
