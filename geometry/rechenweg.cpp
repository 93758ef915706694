#include "rechenweg.h"

#include <cmath>

#include "dezimal.h"
#include "gerade.h"
#include "gitter.h"
#include "punkt.h"

// The worked solution as a school writes it. The typed coordinates are
// decimals, so on the grid 1/10^k they are integers, and every value of the
// solution is a rational number times the root of one square-free integer
// (exakt.h). Each section below fills the values of one part of the
// solution from what all of them share.

namespace {

// What every section works from: the vertices as integers on the grid
// 1/D, their edges, squared sides, dot and cross products, and the sides
// as reduced roots.
struct Grundlage {
    Ganzzahl g[9];  // A, B, C, three coordinates each
    Ganzzahl D;
    Ganzzahl D2;
    Vektor u;  // AB
    Vektor v;  // AC
    Vektor s;  // BC
    // Opposite A, B and C: BC, AC, AB.
    Ganzzahl q[3];
    Form seite[3];
    // The dot products of the edges leaving A, B and C.
    Ganzzahl skalar[3];
    Vektor n;  // AB x AC
    Ganzzahl nn;
    Form kreuzLaenge;  // |AB x AC|, twice the area

    const Ganzzahl* ecke(int p) const { return g + 3 * p; }
};

// The nine coordinates as typed, integers on the grid 1/D, D = 10^K.
void aufsDezimalgitter(Eckpunkt A, Eckpunkt B, Eckpunkt C, Grundlage& b)
{
    const double x[9] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3};
    b.D = ::aufsDezimalgitter(x, 9, b.g);
    b.D2 = b.D * b.D;
}

Grundlage grundlage(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Grundlage b;
    aufsDezimalgitter(A, B, C, b);
    b.u = kante(b.ecke(0), b.ecke(1));
    b.v = kante(b.ecke(0), b.ecke(2));
    b.s = kante(b.ecke(1), b.ecke(2));
    b.q[0] = quadratsumme(b.s);
    b.q[1] = quadratsumme(b.v);
    b.q[2] = quadratsumme(b.u);
    const Form einsDurchD = bruch(1, b.D);
    for (int p = 0; p < 3; ++p) {
        b.seite[p] = mal(wurzel(b.q[p]), einsDurchD);
    }
    b.skalar[0] = skalarprodukt(b.u, b.v);
    b.skalar[1] = -skalarprodukt(b.u, b.s);
    b.skalar[2] = skalarprodukt(b.v, b.s);
    b.n = kreuzprodukt(b.u, b.v);
    b.nn = quadratsumme(b.n);
    b.kreuzLaenge = mal(wurzel(b.nn), bruch(1, b.D2));
    return b;
}

ExakterVektor punkt(const Grundlage& b, int p)
{
    return exakterVektor({b.ecke(p)[0], b.ecke(p)[1], b.ecke(p)[2]}, b.D);
}

// The vertices, the edges and the sides.
void seiten(const Grundlage& b, Rechenweg& w)
{
    w.A = punkt(b, 0);
    w.B = punkt(b, 1);
    w.C = punkt(b, 2);
    w.Vektor_AB = exakterVektor(b.u, b.D);
    w.Vektor_AC = exakterVektor(b.v, b.D);
    w.Vektor_BC = exakterVektor(b.s, b.D);
    w.BC_Quadrat = exakt(bruch(b.q[0], b.D2));
    w.AC_Quadrat = exakt(bruch(b.q[1], b.D2));
    w.AB_Quadrat = exakt(bruch(b.q[2], b.D2));
    w.BC = exakt(b.seite[0]);
    w.AC = exakt(b.seite[1]);
    w.AB = exakt(b.seite[2]);
}

// What each vertex P shares with the other two, Q and R: the middle of
// QR, the foot of the height from P (Q + t QR, t = QP . QR / |QR|^2), and
// the fourth vertex Q + R - P of the parallelogram with the sides PQ and
// PR; all three parallelograms have the area |AB x AC|.
void mittenUndVierecke(const Grundlage& b, Rechenweg& w)
{
    ExakterVektor* const mitte[3] = {&w.Mittelpunkt_BC, &w.Mittelpunkt_AC, &w.Mittelpunkt_AB};
    ExakterVektor* const fuss[3] = {&w.Hoehenfusspunkt_A, &w.Hoehenfusspunkt_B, &w.Hoehenfusspunkt_C};
    ExakterVektor* const vierte[3] = {&w.Punkt_D_ABDC, &w.Punkt_D, &w.Punkt_D_ADBC};
    Viereck* const art[3] = {&w.Art_ABDC, &w.Art_ABCD, &w.Art_ADBC};
    for (int p = 0; p < 3; ++p) {
        const Ganzzahl* P = b.ecke(p);
        const Ganzzahl* Q = b.ecke((p + 1) % 3);
        const Ganzzahl* R = b.ecke((p + 2) % 3);
        *mitte[p] = exakterVektor({Q[0] + R[0], Q[1] + R[1], Q[2] + R[2]}, 2 * b.D);
        *vierte[p] = exakterVektor({Q[0] + R[0] - P[0], Q[1] + R[1] - P[1], Q[2] + R[2] - P[2]}, b.D);
        const Vektor qr = kante(Q, R);
        const Ganzzahl& qq = b.q[p];
        const Ganzzahl t = skalarprodukt(kante(Q, P), qr);
        *fuss[p] = exakterVektor({Q[0] * qq + t * qr.x1, Q[1] * qq + t * qr.x2, Q[2] * qq + t * qr.x3}, qq * b.D);
        *art[p] = viereck(p, kante(P, Q), kante(P, R), !b.nn.is_zero());
    }
    w.Flaeche_Parallelogramm = exakt(b.kreuzLaenge);
}

// Each angle through the dot product of its edges.
void winkel(const Grundlage& b, Rechenweg& w)
{
    // At A the sides AB and AC meet, at B AB and BC, at C AC and BC.
    const int an[3][2] = {{2, 1}, {2, 0}, {1, 0}};
    Exakt* const skalar[3] = {&w.Skalar_BAC, &w.Skalar_ABC, &w.Skalar_BCA};
    Exakt* const kosinus[3] = {&w.cos_BAC, &w.cos_ABC, &w.cos_BCA};
    int* const grad[3] = {&w.Winkel_BAC, &w.Winkel_ABC, &w.Winkel_BCA};
    for (int p = 0; p < 3; ++p) {
        const Form s = bruch(b.skalar[p], b.D2);
        *skalar[p] = exakt(s);
        *kosinus[p] = exakt(durch(s, mal(b.seite[an[p][0]], b.seite[an[p][1]])));
        *grad[p] = exakterWinkel(b.skalar[p], b.q[an[p][0]], b.q[an[p][1]]);
    }
}

// The area through the cross product.
void flaeche(const Grundlage& b, Rechenweg& w)
{
    w.Kreuzprodukt = exakterVektor(b.n, b.D2);
    w.Kreuzprodukt_Quadrat = exakt(bruch(b.nn, Ganzzahl(b.D2 * b.D2)));
    w.Flaecheninhalt = exakt(mal(b.kreuzLaenge, bruch(1, 2)));
    w.kollinear = b.nn.is_zero();
}

// The plane's further forms from its coprime normal m and m . A = d / D:
// Hesse's normal form, the origin's distance and foot, the points on the
// axes and the angles with the coordinate planes.
void ebenenmasse(const Grundlage& b, const Vektor& m, const Ganzzahl& d, Rechenweg& w)
{
    const Ganzzahl mm = quadratsumme(m);
    const Form betrag = wurzel(mm);
    w.Normale_Betrag = exakt(betrag);
    // Away from the origin: d / (+-|m|) >= 0.
    const Form faktor = durch(bruch(d.sign() < 0 ? -1 : 1, 1), betrag);
    w.Hesse_Faktor = exakt(faktor);
    w.Abstand_Ursprung = exakt(mal(faktor, bruch(d, b.D)));
    w.Hesse.d = w.Abstand_Ursprung;
    const Ganzzahl* const k[3] = {&m.x1, &m.x2, &m.x3};
    Exakt* const hesse[3] = {&w.Hesse.n.x1, &w.Hesse.n.x2, &w.Hesse.n.x3};
    Exakt* const lot[3] = {&w.Lotfusspunkt_Ursprung.x1, &w.Lotfusspunkt_Ursprung.x2, &w.Lotfusspunkt_Ursprung.x3};
    ExakterVektor* const spur[3] = {&w.Spurpunkt_1, &w.Spurpunkt_2, &w.Spurpunkt_3};
    // The plane x2x3 has the normal along x1, and so on.
    Exakt* const kosinus[3] = {&w.cos_E_x2x3, &w.cos_E_x1x3, &w.cos_E_x1x2};
    int* const grad[3] = {&w.Winkel_E_x2x3, &w.Winkel_E_x1x3, &w.Winkel_E_x1x2};
    const Exakt null = exakt(bruch(0, 1));
    for (int i = 0; i < 3; ++i) {
        *hesse[i] = exakt(mal(faktor, bruch(*k[i], 1)));
        *lot[i] = exakt(bruch(Ganzzahl(d * *k[i]), Ganzzahl(mm * b.D)));
        if (!k[i]->is_zero()) {
            Exakt* const p[3] = {&spur[i]->x1, &spur[i]->x2, &spur[i]->x3};
            for (int j = 0; j < 3; ++j) {
                *p[j] = j == i ? exakt(bruch(d, Ganzzahl(*k[i] * b.D))) : null;
            }
        }
        const Ganzzahl betragK = abs(*k[i]);
        *kosinus[i] = exakt(durch(bruch(betragK, 1), betrag));
        *grad[i] = exakterWinkel(betragK, mm, 1);
    }
}

// The normal and the plane through A.
void ebene(const Grundlage& b, Rechenweg& w)
{
    if (w.kollinear) {
        return;
    }
    Ganzzahl teiler;
    Vektor normale;
    if (!schulnormale(b.n, normale, teiler)) {
        return;
    }
    w.Normale = exakterVektor(normale, 1);
    w.Normale_Faktor = exakt(bruch(teiler, b.D2));
    const Ganzzahl d = skalarprodukt(normale, {b.g[0], b.g[1], b.g[2]});  // times D
    w.Ebene_d = exakt(bruch(d, b.D));
    // k d / D is whole for k = D / gcd(d, D), and for no smaller k.
    const Ganzzahl k = b.D / gcd(abs(d), b.D);
    w.Ebene_Faktor = exakt(bruch(k, 1));
    w.Ebene = {exakterVektor({k * normale.x1, k * normale.x2, k * normale.x3}, 1), exakt(bruch(Ganzzahl(k * d), b.D))};
    // A normal without a form leaves every further form of the plane
    // without one too: its root is not worth reducing.
    if (w.Normale.x1.gibt && w.Normale.x2.gibt && w.Normale.x3.gibt) {
        ebenenmasse(b, normale, d, w);
    }
}

// The perimeter: the sides' terms by radicand, equal roots added.
void umfang(const Grundlage& b, Rechenweg& w)
{
    w.Umfang = wurzelsumme({b.seite[0], b.seite[1], b.seite[2]});
}

// The medians (twice a median from P is |Q + R - 2P|) and the centroid.
void seitenhalbierende(const Grundlage& b, Rechenweg& w)
{
    const Ganzzahl* const ecken[3] = {b.ecke(0), b.ecke(1), b.ecke(2)};
    Exakt* const median[3] = {&w.Seitenhalbierende_A, &w.Seitenhalbierende_B, &w.Seitenhalbierende_C};
    for (int p = 0; p < 3; ++p) {
        *median[p] = exakt(mal(wurzel(doppelteSeitenhalbierende2(ecken, p)), bruch(1, Ganzzahl(2 * b.D))));
    }
    const Ganzzahl* g = b.g;
    w.Schwerpunkt = exakterVektor({g[0] + g[3] + g[6], g[1] + g[4] + g[7], g[2] + g[5] + g[8]}, 3 * b.D);
}

// The heights (twice the area over the side), the circumcircle (its radius
// is the product of the sides over four times the area) and the
// orthocentre (A + B + C less twice the circumcentre).
void hoehenUndUmkreis(const Grundlage& b, Rechenweg& w)
{
    Exakt* const hoehe[3] = {&w.Hoehe_A, &w.Hoehe_B, &w.Hoehe_C};
    if (w.kollinear) {
        for (Exakt* h : hoehe) {
            *h = exakt(bruch(0, 1));
        }
        return;
    }
    for (int p = 0; p < 3; ++p) {
        *hoehe[p] = exakt(durch(b.kreuzLaenge, b.seite[p]));
    }
    w.Umkreisradius = exakt(durch(mal(mal(b.seite[0], b.seite[1]), b.seite[2]), mal(b.kreuzLaenge, bruch(2, 1))));
    const Vektor weg = umkreisVersatz(b.u, b.v, b.n);
    const Ganzzahl* const versatz[3] = {&weg.x1, &weg.x2, &weg.x3};
    Exakt* const umkreismitte[3] = {&w.Umkreismittelpunkt.x1, &w.Umkreismittelpunkt.x2, &w.Umkreismittelpunkt.x3};
    Exakt* const hoehenschnitt[3] = {&w.Hoehenschnittpunkt.x1, &w.Hoehenschnittpunkt.x2, &w.Hoehenschnittpunkt.x3};
    for (int i = 0; i < 3; ++i) {
        const Ganzzahl& a = b.ecke(0)[i];
        *umkreismitte[i] = exakt(bruch(Ganzzahl(2 * b.nn * a + *versatz[i]), Ganzzahl(2 * b.nn * b.D)));
        *hoehenschnitt[i] = exakt(bruch(Ganzzahl((b.ecke(1)[i] + b.ecke(2)[i] - a) * b.nn - *versatz[i]), b.nn * b.D));
    }
}

// Where the three sides are rational multiples of one root, the incentre
// weighs the vertices with rational numbers and the inradius, twice the
// area over the perimeter, is one form; otherwise neither is.
void inkreis(const Grundlage& b, Rechenweg& w)
{
    if (w.kollinear) {
        w.Inkreisradius = exakt(bruch(0, 1));
    }
    const Form* seite = b.seite;
    if (!seite[0].gibt || !seite[1].gibt || !seite[2].gibt || seite[0].r != seite[1].r || seite[1].r != seite[2].r) {
        return;
    }
    const Ganzzahl gewicht[3] = {seite[0].z * seite[1].n * seite[2].n, seite[1].z * seite[0].n * seite[2].n,
                                 seite[2].z * seite[0].n * seite[1].n};
    const Ganzzahl summe = gewicht[0] + gewicht[1] + gewicht[2];
    Exakt* const inkreismitte[3] = {&w.Inkreismittelpunkt.x1, &w.Inkreismittelpunkt.x2, &w.Inkreismittelpunkt.x3};
    for (int i = 0; i < 3; ++i) {
        *inkreismitte[i] =
            exakt(bruch(Ganzzahl(gewicht[0] * b.ecke(0)[i] + gewicht[1] * b.ecke(1)[i] + gewicht[2] * b.ecke(2)[i]),
                        Ganzzahl(summe * b.D)));
    }
    if (!w.kollinear) {
        const Form umfang = gekuerzt(summe, Ganzzahl(seite[0].n * seite[1].n * seite[2].n), seite[0].r);
        w.Inkreisradius = exakt(durch(b.kreuzLaenge, umfang));
    }
}

// Each kind of value as text, for rechenwegTexte.
struct AlsText {
    std::vector<std::pair<std::string, std::string>>& texte;

    void setze(const char* name, std::string text)
    {
        if (!text.empty()) {
            texte.emplace_back(name, std::move(text));
        }
    }
    // The facts have no form of their own.
    void operator()(const char* /*name*/, bool /*fakt*/) {}
    void operator()(const char* name, const Exakt& x) { setze(name, exaktText(x)); }
    void operator()(const char* name, const ExakterVektor& v) { setze(name, vektorText(v)); }
    void operator()(const char* name, Grad g) { setze(name, g.wert < 0 ? std::string() : std::to_string(g.wert)); }
    void operator()(const char* name, Viereck v) { setze(name, viereckText(v)); }
    void operator()(const char* n, Lage lage) { setze(n, ::name(lage)); }
    void operator()(const char* name, const ExakteEbene& e)
    {
        setze(name, vektorText(e.n).empty() || !e.d.gibt ? std::string()
                                                         : "(" + exaktText(e.n.x1) + ", " + exaktText(e.n.x2) + ", " +
                                                               exaktText(e.n.x3) + ", " + exaktText(e.d) + ")");
    }
    void operator()(const char* name, const std::vector<Exakt>& terme)
    {
        std::string summe;
        for (const Exakt& t : terme) {
            summe += (summe.empty() ? "" : " + ") + exaktText(t);
        }
        setze(name, summe);
    }
};

}  // namespace

std::vector<Exakt> wurzelsumme(const std::vector<Form>& summanden)
{
    std::vector<Form> terme;
    for (const Form& f : summanden) {
        if (!f.gibt) {
            return {};
        }
        auto stelle = terme.begin();
        while (stelle != terme.end() && stelle->r < f.r) {
            ++stelle;
        }
        if (stelle != terme.end() && stelle->r == f.r) {
            *stelle = gekuerzt(stelle->z * f.n + f.z * stelle->n, stelle->n * f.n, f.r);
        } else {
            terme.insert(stelle, f);
        }
    }
    std::vector<Exakt> summe;
    for (const Form& t : terme) {
        summe.push_back(exakt(t));
        if (!summe.back().gibt) {
            return {};
        }
    }
    return summe;
}

ExakterVektor exakterVektor(const Vektor& v, const Ganzzahl& nenner)
{
    return {exakt(bruch(v.x1, nenner)), exakt(bruch(v.x2, nenner)), exakt(bruch(v.x3, nenner))};
}

// The angle in whole degrees where its squared cosine s^2 / (q1 q2) is
// 0, 1/4, 1/2, 3/4 or 1; otherwise -1. By Niven's theorem these are the
// only rational numbers of degrees that such a cosine can give.
int exakterWinkel(const Ganzzahl& s, const Ganzzahl& q1, const Ganzzahl& q2)
{
    static const int grad[5][2] = {{90, 90}, {60, 120}, {45, 135}, {30, 150}, {0, 180}};
    const Ganzzahl vier = 4 * s * s;
    const Ganzzahl p = q1 * q2;
    for (int k = 0; k < 5; ++k) {
        if (vier == k * p) {
            return grad[k][s.sign() >= 0 ? 0 : 1];
        }
    }
    return -1;
}

// Where a component over the divisor of two of them, without its twos
// and fives, is past 2^67, so is one over the divisor of all three: no
// form.
bool schulnormale(const Vektor& n, Vektor& normale, Ganzzahl& teiler)
{
    teiler = 0;
    for (const Ganzzahl* k : {&n.x1, &n.x2, &n.x3}) {
        if (k->is_zero()) {
            continue;
        }
        if (teiler.is_zero()) {
            teiler = abs(*k);
        } else if (!kurzerTeiler(teiler, abs(*k), teiler)) {
            return false;
        }
    }
    teiler *= ersteVorzeichen(n);
    normale = {n.x1 / teiler, n.x2 / teiler, n.x3 / teiler};
    return true;
}

Rechenweg berechneRechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Rechenweg w{};
    w.Winkel_BAC = w.Winkel_ABC = w.Winkel_BCA = -1;
    w.Winkel_E_x2x3 = w.Winkel_E_x1x3 = w.Winkel_E_x1x2 = -1;
    w.Art_ABCD = w.Art_ABDC = w.Art_ADBC = Vorgabe<Viereck>::wert;
    if (!endlich(A) || !endlich(B) || !endlich(C) || mindestensZweiGleich(A, B, C)) {
        return w;
    }
    w.gibt = true;
    const Grundlage b = grundlage(A, B, C);
    seiten(b, w);
    mittenUndVierecke(b, w);
    winkel(b, w);
    flaeche(b, w);
    ebene(b, w);
    umfang(b, w);
    seitenhalbierende(b, w);
    hoehenUndUmkreis(b, w);
    inkreis(b, w);
    return w;
}

std::vector<std::pair<std::string, std::string>> rechenwegTexte(const Rechenweg& w)
{
    std::vector<std::pair<std::string, std::string>> texte;
    if (w.gibt) {
        jederWert(w, AlsText{texte});
    }
    return texte;
}

std::vector<std::pair<std::string, std::string>> punktTexte(const Punktrechenweg& w)
{
    std::vector<std::pair<std::string, std::string>> texte;
    if (w.gibt) {
        jederWert(w, AlsText{texte});
    }
    return texte;
}

std::vector<std::pair<std::string, std::string>> geradenTexte(const Geradenrechenweg& w)
{
    std::vector<std::pair<std::string, std::string>> texte;
    if (w.gibt) {
        jederWert(w, AlsText{texte});
    }
    return texte;
}
