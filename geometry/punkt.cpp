#include "punkt.h"

#include "dezimal.h"
#include "gitter.h"
#include "winkel.h"

// The four points on one grid, as the triangle's measures are: its doubles
// on the grid 2^E, its exact forms on the grid 1/D of the decimals as
// typed. With the coprime normal m and d = m . A on the grid, delta =
// m . P - d is the signed distance times |m|, and every value is a ratio
// of integers, or the root of one.

namespace {

// The four points as integers on one grid, their edges to P, the normal
// as a school writes it and delta; eben is false where there is no plane.
struct Pyramide {
    Ganzzahl g[12];  // A, B, C, P
    Vektor kreuz;    // AB x AC
    Vektor m;
    Ganzzahl mm;  // |m|^2
    Ganzzahl delta;
    Vektor kante[3];  // AP, BP, CP
    bool eben;

    const Ganzzahl* ecke(int p) const { return g + 3 * p; }
};

// With g filled: the rest, where the normal has a form (schulnormale
// gives none past 20 digits before the zeros, exakt = true) or always
// (the doubles).
void richte(Pyramide& p, bool exakt)
{
    p.kreuz = kreuzprodukt(kante(p.g, p.g + 3), kante(p.g, p.g + 6));
    for (int i = 0; i < 3; ++i) {
        p.kante[i] = kante(p.ecke(i), p.ecke(3));
    }
    p.eben = !quadratsumme(p.kreuz).is_zero();
    if (!p.eben) {
        return;
    }
    Ganzzahl teiler;
    if (exakt) {
        p.eben = schulnormale(p.kreuz, p.m, teiler);
    } else {
        p.m = teilerfremd(p.kreuz);
    }
    p.mm = quadratsumme(p.m);
    p.delta = skalarprodukt(p.m, p.kante[0]);
}

// P + k t m with t = -delta / |m|^2: the foot for k = 1, the mirror image
// for k = 2; times |m|^2 on the grid.
Vektor lot(const Pyramide& p, int k)
{
    Ganzzahl x[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = p.ecke(3)[i] * p.mm - k * p.delta * komponente(p.m, i);
    }
    return {x[0], x[1], x[2]};
}

// The angle of edge e with E: between e and its shadow in E, w = |m|^2 e -
// (m . e) m, whose cross product with e has the squared length
// (m . e)^2 |m x e|^2 and whose dot product with e is |m|^2 |e|^2 -
// (m . e)^2. Along the normal the shadow is 0: 90 degrees.
double kantenwinkel(const Pyramide& p, const Vektor& e)
{
    const Ganzzahl s = skalarprodukt(p.m, e);
    const Ganzzahl ee = quadratsumme(e);
    const Ganzzahl schatten = p.mm * ee - s * s;
    if (schatten.is_zero()) {
        return 90.0;
    }
    return winkel(Ganzzahl(s * s * quadratsumme(kreuzprodukt(p.m, e))), schatten).grad;
}

void kanten(const Pyramide& p, long E, Punktmasse& m)
{
    m.Volumen = gerundeterBruch(abs(skalarprodukt(p.kreuz, p.kante[0])), 6, 3 * E);
    double* const sinus[3] = {&m.sin_AP_E, &m.sin_BP_E, &m.sin_CP_E};
    double* const grad[3] = {&m.Winkel_AP_E, &m.Winkel_BP_E, &m.Winkel_CP_E};
    for (int i = 0; i < 3; ++i) {
        const Ganzzahl s = skalarprodukt(p.m, p.kante[i]);
        *sinus[i] = gerundeteWurzel(Ganzzahl(s * s), Ganzzahl(p.mm * quadratsumme(p.kante[i])), 0);
        *grad[i] = kantenwinkel(p, p.kante[i]);
    }
}

}  // namespace

Punktmasse berechnePunktmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P)
{
    Punktmasse m;
    if (!endlich(A) || !endlich(B) || !endlich(C) || !endlich(P)) {
        return m;
    }
    m.Punkt_P = P;
    const double x[12] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3, P.x1, P.x2, P.x3};
    Pyramide p;
    const long E = aufsGitter(x, 12, p.g);
    richte(p, false);
    if (!p.eben) {
        return m;
    }
    m.gibt = true;
    m.in_E = p.delta.is_zero();
    m.Abstand_P = gerundeteWurzel(Ganzzahl(p.delta * p.delta), p.mm, E);
    m.Lotfusspunkt_P = gerundeterPunkt(lot(p, 1), p.mm, E);
    m.Spiegelpunkt_P = gerundeterPunkt(lot(p, 2), p.mm, E);
    if (!m.in_E) {
        kanten(p, E, m);
    }
    return m;
}

namespace {

// The lateral edges, and where P is off E their angles with it.
void kantenExakt(const Pyramide& p, const Ganzzahl& D, Punktrechenweg& w)
{
    ExakterVektor* const vektor[3] = {&w.Vektor_AP, &w.Vektor_BP, &w.Vektor_CP};
    Exakt* const quadrat[3] = {&w.AP_Quadrat, &w.BP_Quadrat, &w.CP_Quadrat};
    Exakt* const laenge[3] = {&w.AP, &w.BP, &w.CP};
    Exakt* const skalar[3] = {&w.Skalar_n_AP, &w.Skalar_n_BP, &w.Skalar_n_CP};
    Exakt* const sinus[3] = {&w.sin_AP_E, &w.sin_BP_E, &w.sin_CP_E};
    int* const grad[3] = {&w.Winkel_AP_E, &w.Winkel_BP_E, &w.Winkel_CP_E};
    const Form betragN = wurzel(p.mm);
    for (int i = 0; i < 3; ++i) {
        const Ganzzahl q = quadratsumme(p.kante[i]);
        *vektor[i] = exakterVektor(p.kante[i], D);
        *quadrat[i] = exakt(bruch(q, D * D));
        const Form l = mal(wurzel(q), bruch(1, D));
        *laenge[i] = exakt(l);
        if (w.in_E) {
            continue;
        }
        const Ganzzahl s = skalarprodukt(p.m, p.kante[i]);
        *skalar[i] = exakt(bruch(s, D));
        *sinus[i] = exakt(durch(bruch(abs(s), D), mal(betragN, l)));
        // sin^2 = s^2 / (|m|^2 |e|^2): the cosine's degrees turned.
        const int zumLot = exakterWinkel(abs(s), p.mm, q);
        *grad[i] = zumLot < 0 ? -1 : 90 - zumLot;
    }
}

// Distance, foot, mirror image and the pyramid's volume.
void lotUndVolumen(const Pyramide& p, const Ganzzahl& D, Punktrechenweg& w)
{
    w.in_E = p.delta.is_zero();
    w.Normalenseite = p.delta.sign() > 0;
    w.Normale_mal_P = exakt(bruch(skalarprodukt(p.m, {p.g[9], p.g[10], p.g[11]}), D));
    w.Abstand_P = exakt(durch(bruch(abs(p.delta), D), wurzel(p.mm)));
    w.Lotparameter_P = exakt(bruch(Ganzzahl(-p.delta), Ganzzahl(D * p.mm)));
    w.Lotfusspunkt_P = exakterVektor(lot(p, 1), D * p.mm);
    w.Spiegelpunkt_P = exakterVektor(lot(p, 2), D * p.mm);
    if (!w.in_E) {
        const Ganzzahl spat = skalarprodukt(p.kreuz, p.kante[0]);
        const Ganzzahl D3 = D * D * D;
        w.Spatprodukt = exakt(bruch(spat, D3));
        w.Volumen = exakt(bruch(abs(spat), 6 * D3));
    }
}

}  // namespace

Punktrechenweg berechnePunktrechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P)
{
    Punktrechenweg w{};
    w.Winkel_AP_E = w.Winkel_BP_E = w.Winkel_CP_E = -1;
    if (!endlich(A) || !endlich(B) || !endlich(C) || !endlich(P) || mindestensZweiGleich(A, B, C)) {
        return w;
    }
    w.gibt = true;
    const double x[12] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3, P.x1, P.x2, P.x3};
    Pyramide p;
    const Ganzzahl D = aufsDezimalgitter(x, 12, p.g);
    w.Punkt_P = exakterVektor({p.g[9], p.g[10], p.g[11]}, D);
    richte(p, true);
    w.kollinear = quadratsumme(p.kreuz).is_zero();
    if (p.eben) {
        lotUndVolumen(p, D, w);
        kantenExakt(p, D, w);
    }
    return w;
}
