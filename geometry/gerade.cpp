#include "gerade.h"

#include "dezimal.h"
#include "gitter.h"
#include "punkt.h"
#include "rechenweg.h"

// A, B, C, P and v on one grid, as the point's values are: the doubles on
// the grid 2^E, the exact forms on the grid 1/D of the decimals as typed.
// With the coprime normal m, s = m . v and delta = m . AP, g meets E for
// t = -delta / s, and every value is a ratio of integers, or the root of
// one.

namespace {

struct Gerade {
    Ganzzahl g[15];  // A, B, C, P, v
    Vektor kreuz;    // AB x AC
    Vektor m;
    Ganzzahl mm;  // |m|^2
    Vektor v;
    Ganzzahl vv;  // |v|^2
    Ganzzahl s;   // m . v
    Ganzzahl delta;
    // Where g meets E: t = zaehler / nenner with nenner = |s| > 0, and Q
    // times nenner; R, S and N - R - S over N = nenner |AB x AC|^2 are r, s
    // and 1 - r - s.
    Ganzzahl zaehler;
    Ganzzahl nenner;
    Vektor Q;
    Ganzzahl R;
    Ganzzahl S;
    Ganzzahl N;
    bool eben;

    const Ganzzahl* ecke(int p) const { return g + 3 * p; }
};

Vektor summe(const Vektor& a, const Ganzzahl& ka, const Vektor& b, const Ganzzahl& kb)
{
    return {ka * a.x1 + kb * b.x1, ka * a.x2 + kb * b.x2, ka * a.x3 + kb * b.x3};
}

// With g filled: the rest; eben is false where there is no plane or v is
// the zero vector.
void richte(Gerade& p)
{
    const Vektor u = kante(p.g, p.g + 3);
    const Vektor w = kante(p.g, p.g + 6);
    p.kreuz = kreuzprodukt(u, w);
    p.v = {p.g[12], p.g[13], p.g[14]};
    p.vv = quadratsumme(p.v);
    p.eben = !quadratsumme(p.kreuz).is_zero() && !p.vv.is_zero();
    if (!p.eben) {
        return;
    }
    p.m = teilerfremd(p.kreuz);
    p.mm = quadratsumme(p.m);
    p.s = skalarprodukt(p.m, p.v);
    const Vektor AP = kante(p.g, p.g + 9);
    p.delta = skalarprodukt(p.m, AP);
    if (p.s.is_zero()) {
        return;
    }
    p.nenner = abs(p.s);
    p.zaehler = p.s.sign() < 0 ? p.delta : Ganzzahl(-p.delta);
    const Vektor OP = {p.g[9], p.g[10], p.g[11]};
    p.Q = summe(OP, p.nenner, p.v, p.zaehler);
    // AQ = r AB + s AC: AQ x AC = r n and AB x AQ = s n.
    const Vektor AQ = summe(AP, p.nenner, p.v, p.zaehler);
    p.R = skalarprodukt(kreuzprodukt(AQ, w), p.kreuz);
    p.S = skalarprodukt(kreuzprodukt(u, AQ), p.kreuz);
    p.N = p.nenner * quadratsumme(p.kreuz);
}

Lage lage(const Gerade& p)
{
    const Ganzzahl T = p.N - p.R - p.S;
    if (p.R.sign() < 0 || p.S.sign() < 0 || T.sign() < 0) {
        return Lage::ausserhalb;
    }
    return p.R.is_zero() || p.S.is_zero() || T.is_zero() ? Lage::rand : Lage::innerhalb;
}

// The three facts, the same in both records.
template <class Satz>
void fakten(const Gerade& p, Satz& satz)
{
    satz.gibt = true;
    satz.parallel_g_E = p.s.is_zero();
    satz.g_in_E = satz.parallel_g_E && p.delta.is_zero();
    if (!satz.parallel_g_E) {
        satz.Lage_g = lage(p);
    }
}

}  // namespace

const char* name(Lage lage)
{
    switch (lage) {
        case Lage::innerhalb:
            return "innerhalb";
        case Lage::rand:
            return "Rand";
        case Lage::ausserhalb:
            return "ausserhalb";
        case Lage::keine:
            break;
    }
    return "";
}

Geradenmasse berechneGeradenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v)
{
    Geradenmasse m;
    if (!endlich(A) || !endlich(B) || !endlich(C) || !endlich(P) || !endlich(v)) {
        return m;
    }
    const double x[15] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3, P.x1, P.x2, P.x3, v.x1, v.x2, v.x3};
    Gerade p;
    const long E = aufsGitter(x, 15, p.g);
    richte(p);
    if (!p.eben) {
        return m;
    }
    m.Richtung_v = v;
    fakten(p, m);
    if (m.parallel_g_E) {
        if (!m.g_in_E) {
            m.Abstand_g_E = gerundeteWurzel(Ganzzahl(p.delta * p.delta), p.mm, E);
        }
        return m;
    }
    m.Parameter_g = gerundeterBruch(p.zaehler, p.nenner, 0);
    m.Durchstosspunkt_g = gerundeterPunkt(p.Q, p.nenner, E);
    m.sin_g_E = gerundeteWurzel(Ganzzahl(p.s * p.s), Ganzzahl(p.mm * p.vv), 0);
    m.Winkel_g_E = winkelZurEbene(p.m, p.mm, p.v);
    return m;
}

Geradenrechenweg berechneGeradenrechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v)
{
    Geradenrechenweg w{};
    w.Winkel_g_E = -1;
    if (!endlich(A) || !endlich(B) || !endlich(C) || !endlich(P) || !endlich(v)) {
        return w;
    }
    const double x[15] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3, P.x1, P.x2, P.x3, v.x1, v.x2, v.x3};
    Gerade p;
    const Ganzzahl D = aufsDezimalgitter(x, 15, p.g);
    richte(p);
    if (!p.eben) {
        return w;
    }
    w.Richtung_v = exakterVektor(p.v, D);
    fakten(p, w);
    // n . v only with the normal that the triangle's worked solution shows.
    Vektor normale;
    Ganzzahl teiler;
    if (schulnormale(p.kreuz, normale, teiler)) {
        w.Skalar_n_v = exakt(bruch(p.s, D));
    }
    if (w.parallel_g_E) {
        if (!w.g_in_E) {
            w.Abstand_g_E = exakt(durch(bruch(abs(p.delta), D), wurzel(p.mm)));
        }
        return w;
    }
    w.Parameter_g = exakt(bruch(p.zaehler, p.nenner));
    w.Durchstosspunkt_g = exakterVektor(p.Q, D * p.nenner);
    w.sin_g_E = exakt(durch(bruch(p.nenner, 1), mal(wurzel(p.mm), wurzel(p.vv))));
    // sin^2 = s^2 / (|m|^2 |v|^2): the cosine's degrees turned.
    const int zumLot = exakterWinkel(p.nenner, p.mm, p.vv);
    w.Winkel_g_E = zumLot < 0 ? -1 : 90 - zumLot;
    w.r_g = exakt(bruch(p.R, p.N));
    w.s_g = exakt(bruch(p.S, p.N));
    return w;
}
