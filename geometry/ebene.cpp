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

// What each vertex P shares with the other two, Q and R: the middle of QR,
// the foot of the height from P, the parallelogram with the sides PQ and
// PR, its fourth vertex Q + R - P and its kind.
void vonEcke(int p, const Gitterdreieck& gitter, bool eben, Ebenenmasse& m)
{
    Eckpunkt* const mitte[3] = {&m.Mittelpunkt_BC, &m.Mittelpunkt_AC, &m.Mittelpunkt_AB};
    Eckpunkt* const fuss[3] = {&m.Hoehenfusspunkt_A, &m.Hoehenfusspunkt_B, &m.Hoehenfusspunkt_C};
    Eckpunkt* const vierte[3] = {&m.Punkt_D_ABDC, &m.Punkt_D, &m.Punkt_D_ADBC};
    Viereck* const art[3] = {&m.Art_ABDC, &m.Art_ABCD, &m.Art_ADBC};
    const Ganzzahl* P = gitter.ecke(p);
    const Ganzzahl* Q = gitter.ecke((p + 1) % 3);
    const Ganzzahl* R = gitter.ecke((p + 2) % 3);
    const long E = gitter.E;
    *mitte[p] = gerundeterPunkt({Q[0] + R[0], Q[1] + R[1], Q[2] + R[2]}, 2, E);
    *vierte[p] = gerundeterPunkt({Q[0] + R[0] - P[0], Q[1] + R[1] - P[1], Q[2] + R[2] - P[2]}, 1, E);
    const Vektor u = kante(P, Q);
    const Vektor v = kante(P, R);
    const Vektor w = kante(Q, R);
    const Ganzzahl ww = quadratsumme(w);
    if (!ww.is_zero() && !quadratsumme(u).is_zero() && !quadratsumme(v).is_zero()) {
        // Q + t QR with t = QP . QR / |QR|^2, times |QR|^2.
        const Ganzzahl t = -skalarprodukt(u, w);
        *fuss[p] = gerundeterPunkt({Q[0] * ww + t * w.x1, Q[1] * ww + t * w.x2, Q[2] * ww + t * w.x3}, ww, E);
    }
    *art[p] = viereck(p, u, v, eben);
}

}  // namespace

const char* name(Viereckart art)
{
    switch (art) {
        case Viereckart::parallelogramm:
            return "Parallelogramm";
        case Viereckart::rechteck:
            return "Rechteck";
        case Viereckart::raute:
            return "Raute";
        case Viereckart::quadrat:
            return "Quadrat";
        case Viereckart::entartet:
            break;
    }
    return "entartet";
}

Viereck viereck(int ecke, const Vektor& u, const Vektor& v, bool eben)
{
    if (!eben) {
        return {Viereckart::entartet, ecke};
    }
    const bool recht = skalarprodukt(u, v).is_zero();
    const bool gleich = quadratsumme(u) == quadratsumme(v);
    return {recht && gleich ? Viereckart::quadrat
            : recht         ? Viereckart::rechteck
            : gleich        ? Viereckart::raute
                            : Viereckart::parallelogramm,
            ecke};
}

std::string viereckText(Viereck v)
{
    if (v.ecke < 0) {
        return "";
    }
    std::string text = name(v.art);
    if (v.art == Viereckart::rechteck || v.art == Viereckart::quadrat) {
        text += std::string(" ") + winkelName(v.ecke);
    }
    if (v.art == Viereckart::raute || v.art == Viereckart::quadrat) {
        text += std::string(" ") + seitenName(v.ecke, 0) + " " + seitenName(v.ecke, 1);
    }
    return text;
}

const char* winkelName(int ecke)
{
    static const char* const namen[3] = {"Winkel_BAC", "Winkel_ABC", "Winkel_BCA"};
    return namen[ecke];
}

const char* seitenName(int ecke, int k)
{
    static const char* const namen[3][2] = {{"AB", "AC"}, {"AB", "BC"}, {"AC", "BC"}};
    return namen[ecke][k];
}

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Ebenenmasse m;
    if (!endlich(A) || !endlich(B) || !endlich(C)) {
        return m;
    }
    const Gitterdreieck gitter = aufsGitter(A, B, C);
    const Ganzzahl* const g = gitter.g;
    const long E = gitter.E;
    const Vektor kreuz = kreuzprodukt(kante(g, g + 3), kante(g, g + 6));
    const Ganzzahl kreuz2 = quadratsumme(kreuz);
    for (int p = 0; p < 3; ++p) {
        vonEcke(p, gitter, !kreuz2.is_zero(), m);
    }
    // |AB x AC| on the grid 4^E.
    m.Flaeche_Parallelogramm = gerundeteWurzel(kreuz2, 1, 2 * E);
    if (kreuz2.is_zero()) {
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
