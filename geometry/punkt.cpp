#include "punkt.h"

#include <initializer_list>

#include "dezimal.h"
#include "gitter.h"
#include "kenngroessen.h"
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
    Vektor seite[3];  // the faces ABP, BCP, ACP: AB x AP, BC x BP, AC x AP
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
    p.seite[0] = kreuzprodukt(kante(p.g, p.g + 3), p.kante[0]);
    p.seite[1] = kreuzprodukt(kante(p.g + 3, p.g + 6), p.kante[1]);
    p.seite[2] = kreuzprodukt(kante(p.g, p.g + 6), p.kante[0]);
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

}  // namespace

// Between e and its shadow in E, w = |m|^2 e - (m . e) m, whose cross
// product with e has the squared length (m . e)^2 |m x e|^2 and whose dot
// product with e is |m|^2 |e|^2 - (m . e)^2. Along the normal the shadow
// is 0: 90 degrees.
double winkelZurEbene(const Vektor& m, const Ganzzahl& mm, const Vektor& e)
{
    const Ganzzahl s = skalarprodukt(m, e);
    const Ganzzahl schatten = mm * quadratsumme(e) - s * s;
    if (schatten.is_zero()) {
        return 90.0;
    }
    return winkel(Ganzzahl(s * s * quadratsumme(kreuzprodukt(m, e))), schatten).grad;
}

namespace {

// The vertex v moved by AP.
Vektor verschoben(const Pyramide& p, int v)
{
    const Ganzzahl* X = p.ecke(v);
    return {X[0] + p.kante[0].x1, X[1] + p.kante[0].x2, X[2] + p.kante[0].x3};
}

// The foot F, times |m|^2, is the mean of the vertices in `ecken`.
bool mittelVon(const Pyramide& p, const Vektor& F, std::initializer_list<int> ecken)
{
    const Ganzzahl anzahl = static_cast<int>(ecken.size());
    for (int i = 0; i < 3; ++i) {
        Ganzzahl summe = 0;
        for (const int e : ecken) {
            summe += p.ecke(e)[i];
        }
        if (komponente(F, i) * anzahl != summe * p.mm) {
            return false;
        }
    }
    return true;
}

// Where the foot is a vertex, the middle of a side or the centroid; the
// same in both records.
template <class Satz>
void lageDesFusses(const Pyramide& p, Satz& s)
{
    const Vektor F = lot(p, 1);
    s.F_ist_A = mittelVon(p, F, {0});
    s.F_ist_B = mittelVon(p, F, {1});
    s.F_ist_C = mittelVon(p, F, {2});
    s.F_ist_Mittelpunkt_AB = mittelVon(p, F, {0, 1});
    s.F_ist_Mittelpunkt_AC = mittelVon(p, F, {0, 2});
    s.F_ist_Mittelpunkt_BC = mittelVon(p, F, {1, 2});
    s.F_ist_Schwerpunkt = mittelVon(p, F, {0, 1, 2});
}

// |BC x AP|^2: the prism's face through B and C.
Ganzzahl prismenseite2(const Pyramide& p)
{
    return quadratsumme(kreuzprodukt(kante(p.ecke(1), p.ecke(2)), p.kante[0]));
}

// The faces, their angles with E, the surfaces, ABCDP and the prism.
void koerper(const Pyramide& p, long E, Punktmasse& m)
{
    double* const flaeche[3] = {&m.Flaeche_ABP, &m.Flaeche_BCP, &m.Flaeche_ACP};
    double* const kosinus[3] = {&m.cos_ABP_E, &m.cos_BCP_E, &m.cos_ACP_E};
    double* const grad[3] = {&m.Winkel_ABP_E, &m.Winkel_BCP_E, &m.Winkel_ACP_E};
    Ganzzahl q[4] = {quadratsumme(p.kreuz)};
    for (int i = 0; i < 3; ++i) {
        q[i + 1] = quadratsumme(p.seite[i]);
        *flaeche[i] = gerundeteWurzel(q[i + 1], 4, 2 * E);
        const Ganzzahl s = abs(skalarprodukt(p.m, p.seite[i]));
        *kosinus[i] = gerundeteWurzel(Ganzzahl(s * s), Ganzzahl(p.mm * q[i + 1]), 0);
        *grad[i] = winkel(quadratsumme(kreuzprodukt(p.m, p.seite[i])), s).grad;
    }
    // Half of each cross product's length on the grid 4^E.
    m.Oberflaeche = gerundeteWurzelsumme(q, 4, 2 * E - 1);
    const Ganzzahl prisma[4] = {q[0], q[1], q[3], prismenseite2(p)};
    m.Oberflaeche_Prisma = gerundeteWurzelsumme(prisma, 4, 2 * E);
    const Ganzzahl spat = abs(skalarprodukt(p.kreuz, p.kante[0]));
    m.Volumen_ABCDP = gerundeterBruch(spat, 3, 3 * E);
    m.Volumen_Prisma = gerundeterBruch(spat, 2, 3 * E);
    m.Punkt_B_Prisma = gerundeterPunkt(verschoben(p, 1), 1, E);
    m.Punkt_C_Prisma = gerundeterPunkt(verschoben(p, 2), 1, E);
}

void kanten(const Pyramide& p, long E, Punktmasse& m)
{
    m.Volumen = gerundeterBruch(abs(skalarprodukt(p.kreuz, p.kante[0])), 6, 3 * E);
    double* const sinus[3] = {&m.sin_AP_E, &m.sin_BP_E, &m.sin_CP_E};
    double* const grad[3] = {&m.Winkel_AP_E, &m.Winkel_BP_E, &m.Winkel_CP_E};
    for (int i = 0; i < 3; ++i) {
        const Ganzzahl s = skalarprodukt(p.m, p.kante[i]);
        *sinus[i] = gerundeteWurzel(Ganzzahl(s * s), Ganzzahl(p.mm * quadratsumme(p.kante[i])), 0);
        *grad[i] = winkelZurEbene(p.m, p.mm, p.kante[i]);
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
    lageDesFusses(p, m);
    if (!m.in_E) {
        kanten(p, E, m);
        koerper(p, E, m);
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

// Off E: the faces, their angles with E, the surfaces, ABCDP and the prism.
void koerperExakt(const Pyramide& p, const Ganzzahl& D, Punktrechenweg& w)
{
    ExakterVektor* const kreuz[3] = {&w.Kreuzprodukt_ABP, &w.Kreuzprodukt_BCP, &w.Kreuzprodukt_ACP};
    Exakt* const flaeche[3] = {&w.Flaeche_ABP, &w.Flaeche_BCP, &w.Flaeche_ACP};
    Exakt* const kosinus[3] = {&w.cos_ABP_E, &w.cos_BCP_E, &w.cos_ACP_E};
    int* const grad[3] = {&w.Winkel_ABP_E, &w.Winkel_BCP_E, &w.Winkel_ACP_E};
    const Ganzzahl D2 = D * D;
    const Form einsDurchD2 = bruch(1, D2);
    const Form halb = bruch(1, 2);
    const Form betragN = wurzel(p.mm);
    // |AB x AC| and each face's cross product's length.
    Form laenge[4] = {mal(wurzel(quadratsumme(p.kreuz)), einsDurchD2)};
    for (int i = 0; i < 3; ++i) {
        const Ganzzahl q = quadratsumme(p.seite[i]);
        *kreuz[i] = exakterVektor(p.seite[i], D2);
        // One reduction of each root: a long radicand costs trial division.
        const Form wq = wurzel(q);
        laenge[i + 1] = mal(wq, einsDurchD2);
        *flaeche[i] = exakt(mal(laenge[i + 1], halb));
        const Ganzzahl s = abs(skalarprodukt(p.m, p.seite[i]));
        *kosinus[i] = exakt(durch(bruch(s, 1), mal(betragN, wq)));
        *grad[i] = exakterWinkel(s, p.mm, q);
    }
    w.Oberflaeche =
        wurzelsumme({mal(laenge[0], halb), mal(laenge[1], halb), mal(laenge[2], halb), mal(laenge[3], halb)});
    w.Oberflaeche_Prisma = wurzelsumme({laenge[0], laenge[1], laenge[3], mal(wurzel(prismenseite2(p)), einsDurchD2)});
    const Ganzzahl spat = abs(skalarprodukt(p.kreuz, p.kante[0]));
    w.Volumen_ABCDP = exakt(bruch(spat, 3 * D2 * D));
    w.Volumen_Prisma = exakt(bruch(spat, 2 * D2 * D));
    w.Punkt_B_Prisma = exakterVektor(verschoben(p, 1), D);
    w.Punkt_C_Prisma = exakterVektor(verschoben(p, 2), D);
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
    w.Winkel_ABP_E = w.Winkel_BCP_E = w.Winkel_ACP_E = -1;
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
        lageDesFusses(p, w);
        if (!w.in_E) {
            koerperExakt(p, D, w);
        }
    }
    return w;
}
