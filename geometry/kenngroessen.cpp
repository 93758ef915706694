#include <cmath>
#include <limits>

#include "geometrie.h"
#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// On the grid every rational measure (centroid, circumcentre, orthocentre,
// normal, plane) is a ratio of exact integers, and every height, median and
// radius of the circumcircle the root of one: each is rounded once. The
// perimeter, the inradius and the incentre are sums of roots; they are
// worked out in intervals at rising precision until both ends round to the
// same double, which ends wherever the exact value is no point where
// rounding changes. The few cases where such a sum is rational are found
// exactly and rounded from the ratio instead.

namespace {

const double keinWert = std::numeric_limits<double>::quiet_NaN();

Ganzzahl mal2hoch(const Ganzzahl& x, long s)
{
    const Ganzzahl betrag = abs(x) << static_cast<unsigned>(s);
    return x.sign() < 0 ? Ganzzahl(-betrag) : betrag;
}

Ganzzahl abgerundet(const Ganzzahl& z, const Ganzzahl& n)
{
    Ganzzahl q;
    Ganzzahl r;
    divide_qr(z, n, q, r);
    return r.sign() < 0 ? Ganzzahl(q - 1) : q;
}

Ganzzahl aufgerundet(const Ganzzahl& z, const Ganzzahl& n)
{
    Ganzzahl q;
    Ganzzahl r;
    divide_qr(z, n, q, r);
    return r.sign() > 0 ? Ganzzahl(q + 1) : q;
}

// [unten, oben] / [nunten, noben] * 2^s for 0 < nunten <= noben, widened outwards.
Intervall quotient(const Ganzzahl& unten, const Ganzzahl& oben, const Ganzzahl& nunten, const Ganzzahl& noben, long s)
{
    return {abgerundet(mal2hoch(unten, s), unten.sign() >= 0 ? noben : nunten),
            aufgerundet(mal2hoch(oben, s), oben.sign() >= 0 ? nunten : noben), s};
}

// sqrt(n) * 2^bits lies in [unten, oben]; the two are equal where the root is exact.
struct Wurzel {
    Ganzzahl unten;
    Ganzzahl oben;
};

Wurzel wurzel(const Ganzzahl& n, long bits)
{
    const Ganzzahl skaliert = n << static_cast<unsigned>(2 * bits);
    Ganzzahl w = ganzeWurzel(skaliert);
    const bool exakt = w * w == skaliert;
    return {w, exakt ? w : Ganzzahl(w + 1)};
}

// n is a square; its root goes to `ganz`.
bool istQuadrat(const Ganzzahl& n, Ganzzahl& ganz)
{
    ganz = ganzeWurzel(n);
    return ganz * ganz == n;
}

Eckpunkt keiner()
{
    return {keinWert, keinWert, keinWert};
}

}  // namespace

Kenngroessen berechneKenngroessen(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Kenngroessen k{};
    k.Art_Seiten = Seitenart::unregelmaessig;
    k.Art_Winkel = Winkelart::entartet;
    if (!endlich(A) || !endlich(B) || !endlich(C)) {
        k.Umfang = k.Hoehe_A = k.Hoehe_B = k.Hoehe_C = keinWert;
        k.Seitenhalbierende_A = k.Seitenhalbierende_B = k.Seitenhalbierende_C = keinWert;
        k.Umkreisradius = k.Inkreisradius = k.Ebene_d = keinWert;
        k.Schwerpunkt = k.Umkreismittelpunkt = k.Inkreismittelpunkt = k.Hoehenschnittpunkt = k.Normale = keiner();
        return k;
    }
    const double x[9] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3};
    Ganzzahl g[9];
    const long E = aufsGitter(x, 9, g);
    // The vertices' coordinates by vertex and axis.
    const Ganzzahl* const ecke[3] = {g, g + 3, g + 6};
    const Vektor AzuB = kante(g, g + 3);
    const Vektor AzuC = kante(g, g + 6);
    // The squared sides opposite A, B and C (BC, AC, AB), on the grid 4^E.
    const Ganzzahl q[3] = {quadratsumme(kante(g + 3, g + 6)), quadratsumme(AzuC), quadratsumme(AzuB)};
    // The normal on the grid 4^E; its squared length, four times the area
    // squared, on the grid 16^E.
    const Vektor n = kreuzprodukt(AzuB, AzuC);
    const Ganzzahl K = quadratsumme(n);

    k.Normale = {gerundeterBruch(n.x1, 1, 2 * E), gerundeterBruch(n.x2, 1, 2 * E), gerundeterBruch(n.x3, 1, 2 * E)};
    double* const schwerpunkt[3] = {&k.Schwerpunkt.x1, &k.Schwerpunkt.x2, &k.Schwerpunkt.x3};
    for (int i = 0; i < 3; ++i) {
        *schwerpunkt[i] = gerundeterBruch(Ganzzahl(ecke[0][i] + ecke[1][i] + ecke[2][i]), 3, E);
    }
    // Twice the median from a vertex P is |Q + R - 2P|.
    double* const seitenhalbierende[3] = {&k.Seitenhalbierende_A, &k.Seitenhalbierende_B, &k.Seitenhalbierende_C};
    for (int p = 0; p < 3; ++p) {
        *seitenhalbierende[p] = gerundeteWurzel(doppelteSeitenhalbierende2(ecke, p), 1, E - 1);
    }
    if (q[0] == q[1] && q[1] == q[2]) {
        k.Art_Seiten = Seitenart::gleichseitig;
    } else if (q[0] == q[1] || q[1] == q[2] || q[0] == q[2]) {
        k.Art_Seiten = Seitenart::gleichschenklig;
    }

    const bool zweiGleich = q[0].is_zero() || q[1].is_zero() || q[2].is_zero();
    k.Hoehe_A = k.Hoehe_B = k.Hoehe_C = k.Umkreisradius = k.Inkreisradius = k.Ebene_d = keinWert;
    k.Umkreismittelpunkt = k.Inkreismittelpunkt = k.Hoehenschnittpunkt = keiner();
    double* const inkreismitte[3] = {&k.Inkreismittelpunkt.x1, &k.Inkreismittelpunkt.x2, &k.Inkreismittelpunkt.x3};
    bool inkreisFertig = zweiGleich;
    bool mitteFertig[3] = {zweiGleich, zweiGleich, zweiGleich};

    if (!zweiGleich) {
        // Twice the dot product at each vertex, by the law of cosines.
        const Ganzzahl skalar[3] = {q[1] + q[2] - q[0], q[0] + q[2] - q[1], q[0] + q[1] - q[2]};
        if (!K.is_zero()) {
            k.Art_Winkel = Winkelart::spitzwinklig;
            for (const Ganzzahl& s : skalar) {
                if (s.is_zero()) {
                    k.Art_Winkel = Winkelart::rechtwinklig;
                } else if (s.sign() < 0) {
                    k.Art_Winkel = Winkelart::stumpfwinklig;
                }
            }
        }

        if (K.is_zero()) {
            k.Hoehe_A = k.Hoehe_B = k.Hoehe_C = k.Inkreisradius = 0.0;
            inkreisFertig = true;
        } else {
            // A height is twice the area over its side; the circumradius is
            // the product of the sides over four times the area.
            k.Hoehe_A = gerundeteWurzel(K, q[0], E);
            k.Hoehe_B = gerundeteWurzel(K, q[1], E);
            k.Hoehe_C = gerundeteWurzel(K, q[2], E);
            k.Umkreisradius = gerundeteWurzel(Ganzzahl(q[0] * q[1] * q[2]), Ganzzahl(4 * K), E);
            k.Ebene_d = gerundeterBruch(skalarprodukt(n, {ecke[0][0], ecke[0][1], ecke[0][2]}), 1, 3 * E);
            // The circumcentre is A + (|AB|^2 AC x n + |AC|^2 n x AB) / 2K; the
            // orthocentre is A + B + C less twice the circumcentre.
            const Vektor versatz = umkreisVersatz(AzuB, AzuC, n);
            const Ganzzahl* const weg[3] = {&versatz.x1, &versatz.x2, &versatz.x3};
            double* const umkreismitte[3] = {&k.Umkreismittelpunkt.x1, &k.Umkreismittelpunkt.x2,
                                             &k.Umkreismittelpunkt.x3};
            double* const hoehenschnitt[3] = {&k.Hoehenschnittpunkt.x1, &k.Hoehenschnittpunkt.x2,
                                              &k.Hoehenschnittpunkt.x3};
            for (int i = 0; i < 3; ++i) {
                *umkreismitte[i] = gerundeterBruch(Ganzzahl(2 * K * ecke[0][i] + *weg[i]), Ganzzahl(2 * K), E);
                *hoehenschnitt[i] =
                    gerundeterBruch(Ganzzahl((ecke[1][i] + ecke[2][i] - ecke[0][i]) * K - *weg[i]), K, E);
            }
        }

        // The incentre weighs each vertex with the side opposite it. Sides
        // whose squares have a square product are rational multiples of one
        // another: mu[w] = side w times side rep[w], an integer.
        int rep[3] = {0, 1, 2};
        Ganzzahl mu[3] = {q[0], 0, 0};
        Ganzzahl produkt;
        for (int w = 1; w < 3; ++w) {
            for (int r = 0; r < w; ++r) {
                if (rep[r] == r && istQuadrat(Ganzzahl(q[w] * q[r]), produkt)) {
                    rep[w] = r;
                    mu[w] = produkt;
                    break;
                }
            }
            if (rep[w] == w) {
                mu[w] = q[w];
            }
        }
        if (rep[1] == 0 && rep[2] == 0) {
            // All sides are multiples of side a: the perimeter is sum(mu) / a,
            // and the inradius and the incentre are ratios of integers.
            const Ganzzahl summe = mu[0] + mu[1] + mu[2];
            if (!inkreisFertig) {
                k.Inkreisradius = gerundeteWurzel(Ganzzahl(K * q[0]), Ganzzahl(summe * summe), E);
                inkreisFertig = true;
            }
            for (int i = 0; i < 3; ++i) {
                *inkreismitte[i] =
                    gerundeterBruch(Ganzzahl(mu[0] * ecke[0][i] + mu[1] * ecke[1][i] + mu[2] * ecke[2][i]), summe, E);
                mitteFertig[i] = true;
            }
        } else {
            // With two or three kinds of root, a rational coordinate of the
            // incentre is that of a vertex: sum over w of side w times (x_w - x)
            // is 0 only where it is 0 for each kind on its own, and a kind
            // with one side in it makes x that side's vertex's.
            for (int i = 0; i < 3; ++i) {
                for (int v = 0; v < 3 && !mitteFertig[i]; ++v) {
                    bool null = true;
                    for (int r = 0; r < 3; ++r) {
                        Ganzzahl summe = 0;
                        for (int w = 0; w < 3; ++w) {
                            if (rep[w] == r) {
                                summe += mu[w] * (ecke[w][i] - ecke[v][i]);
                            }
                        }
                        null = null && summe.is_zero();
                    }
                    if (null) {
                        *inkreismitte[i] = gerundeterBruch(ecke[v][i], 1, E);
                        mitteFertig[i] = true;
                    }
                }
            }
        }
    }

    // The perimeter is a whole number of grid steps or irrational: the sum of
    // roots of integers is rational only where each root is.
    bool umfangFertig = false;
    for (long bits = 96;; bits *= 2) {
        Wurzel seite[3];
        Ganzzahl unten = 0;
        Ganzzahl oben = 0;
        for (int w = 0; w < 3; ++w) {
            seite[w] = wurzel(q[w], bits);
            unten += seite[w].unten;
            oben += seite[w].oben;
        }
        umfangFertig = umfangFertig || runde({unten, oben, bits - E}, k.Umfang);
        const long s = bits + bitlaenge(oben);
        if (!inkreisFertig) {
            // Twice the area over the perimeter.
            const Wurzel flaeche = wurzel(K, bits);
            Intervall r = quotient(flaeche.unten, flaeche.oben, unten, oben, s);
            r.skala -= E;
            inkreisFertig = runde(r, k.Inkreisradius);
        }
        for (int i = 0; i < 3; ++i) {
            if (mitteFertig[i]) {
                continue;
            }
            Ganzzahl summeUnten = 0;
            Ganzzahl summeOben = 0;
            for (int w = 0; w < 3; ++w) {
                const Ganzzahl a = seite[w].unten * ecke[w][i];
                const Ganzzahl b = seite[w].oben * ecke[w][i];
                summeUnten += a < b ? a : b;
                summeOben += a < b ? b : a;
            }
            Intervall m = quotient(summeUnten, summeOben, unten, oben, s);
            m.skala -= E;
            mitteFertig[i] = runde(m, *inkreismitte[i]);
        }
        if (umfangFertig && inkreisFertig && mitteFertig[0] && mitteFertig[1] && mitteFertig[2]) {
            return k;
        }
    }
}
