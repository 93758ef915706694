// Checks of berechneRechenweg on any nine doubles, shared by the unit tests
// (on a seeded sample) and the fuzz target (on whatever it finds): every
// form of the solution's list is in lowest terms with a square-free
// radicand and every point rational, each integer within the limit (20
// digits before the trailing zeros, 700 in all); a rational value has a
// form exactly where the limit allows it; squared back, a form equals the
// exact square of its value, worked out here afresh in exact
// rationals from the coordinates as typed; a signed value has its sign; the
// plane holds all three vertices, the circumcentre is as far from each and
// the orthocentre on each height; the plane's further values agree with
// its equation; each midpoint is halfway along its side, each foot of a
// height on its line below its vertex, each parallelogram's diagonals
// halve each other and its kind is that of its angle and sides. Returns
// what went wrong, or "".
#ifndef DREIECK_RECHENWEG_PRUEFUNG_H
#define DREIECK_RECHENWEG_PRUEFUNG_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dezimal.h"
#include "geometrie.h"
#include "gerade.h"
#include "punkt.h"
#include "rechenweg.h"
#include "runden.h"

namespace rechenweg_pruefung {

using Zahl = Ganzzahl;

// A fraction with n > 0, never reduced: compared by cross-multiplying.
struct Bruch {
    Zahl z;
    Zahl n;
    Bruch() : z(0), n(1) {}
    Bruch(Zahl zaehler, Zahl nenner = 1) : z(std::move(zaehler)), n(std::move(nenner))
    {
        if (n < 0) {
            z = -z;
            n = -n;
        }
    }
    std::string str() const { return z.str() + "/" + n.str(); }
};

inline Bruch operator+(const Bruch& a, const Bruch& b)
{
    return {a.z * b.n + b.z * a.n, a.n * b.n};
}
inline Bruch operator-(const Bruch& a, const Bruch& b)
{
    return {a.z * b.n - b.z * a.n, a.n * b.n};
}
inline Bruch operator-(const Bruch& a)
{
    return {-a.z, a.n};
}
inline Bruch operator*(const Bruch& a, const Bruch& b)
{
    return {a.z * b.z, a.n * b.n};
}
inline Bruch operator/(const Bruch& a, const Bruch& b)
{
    return {a.z * b.n, a.n * b.z};
}
inline bool operator==(const Bruch& a, const Bruch& b)
{
    return a.z * b.n == b.z * a.n;
}
inline bool operator!=(const Bruch& a, const Bruch& b)
{
    return !(a == b);
}
inline bool operator>(const Bruch& a, int b)
{
    return a.z > b * a.n;
}
inline bool operator<(const Bruch& a, int b)
{
    return a.z < b * a.n;
}
inline bool operator<=(const Bruch& a, int b)
{
    return !(a > b);
}

struct Punkt {
    Bruch x[3];
};

inline Bruch wert(const Exakt& e)
{
    return {Zahl(e.zaehler), Zahl(e.nenner)};
}

inline Punkt punkt(const ExakterVektor& v)
{
    return {{wert(v.x1), wert(v.x2), wert(v.x3)}};
}

// A point's coordinates as typed, in exact rationals.
inline Punkt getippt(const Eckpunkt& e)
{
    return {{wert(kuerzesteDezimale(e.x1)), wert(kuerzesteDezimale(e.x2)), wert(kuerzesteDezimale(e.x3))}};
}

inline Punkt minus(const Punkt& p, const Punkt& q)
{
    return {{p.x[0] - q.x[0], p.x[1] - q.x[1], p.x[2] - q.x[2]}};
}

inline Bruch skalar(const Punkt& p, const Punkt& q)
{
    return p.x[0] * q.x[0] + p.x[1] * q.x[1] + p.x[2] * q.x[2];
}

inline Punkt kreuz(const Punkt& u, const Punkt& v)
{
    return {{u.x[1] * v.x[2] - u.x[2] * v.x[1], u.x[2] * v.x[0] - u.x[0] * v.x[2], u.x[0] * v.x[1] - u.x[1] * v.x[0]}};
}

inline bool da(const ExakterVektor& v)
{
    return v.x1.gibt && v.x2.gibt && v.x3.gibt;
}

// An integer as a form may show it: below 10^700, and below 10^20 once
// its trailing zeros are gone (3 * 10^300, not 2^300).
inline bool imRahmen(Zahl x)
{
    static const Zahl stellen = boost::multiprecision::pow(Zahl(10), 700);
    static const Zahl ziffern = boost::multiprecision::pow(Zahl(10), 20);
    x = abs(x);
    if (x >= stellen) {
        return false;
    }
    while (!x.is_zero() && x % 10 == 0) {
        x /= 10;
    }
    return x < ziffern;
}

// In lowest terms, the radicand free of the squares of small primes, each
// integer within the limit.
inline std::string form(const char* name, const Exakt& e)
{
    if (!e.gibt) {
        return "";
    }
    const Zahl z(e.zaehler);
    const Zahl n(e.nenner);
    const Zahl r(e.radikand);
    if (n <= 0 || r < 1 || gcd(z, n) != 1 || (z == 0 && r != 1)) {
        return std::string(name) + ": not in lowest terms: " + exaktText(e);
    }
    if (!imRahmen(z) || !imRahmen(n) || !imRahmen(r)) {
        return std::string(name) + ": past the limit: " + exaktText(e);
    }
    for (unsigned p = 2; p < 200; ++p) {
        if (r % (p * p) == 0) {
            return std::string(name) + ": radicand with a square: " + exaktText(e);
        }
    }
    return "";
}

// The form, squared back, is `quadrat`, and its sign that of `vorzeichen`.
inline std::string quadrat(const char* name, const Exakt& e, const Bruch& soll, int vorzeichen = 1)
{
    if (!e.gibt) {
        return "";
    }
    const Bruch q = wert(e);
    if (q * q * Bruch(Zahl(e.radikand)) != soll) {
        return std::string(name) + ": " + exaktText(e) + " squared is not " + soll.str();
    }
    if ((q > 0 ? 1 : q < 0 ? -1 : 0) != (soll == Bruch(0) ? 0 : vorzeichen)) {
        return std::string(name) + ": " + exaktText(e) + " has the wrong sign";
    }
    return "";
}

// A rational value: its form there exactly where its fraction in lowest
// terms is within the limit, and then its value, without a root.
inline std::string rational(const char* name, const Exakt& e, const Bruch& soll)
{
    if (e.gibt && (wert(e) != soll || e.radikand != "1")) {
        return std::string(name) + ": " + exaktText(e) + " is not " + soll.str();
    }
    // Where it is, form() has checked it within the limit. Reduced, the
    // fraction is at least its value and its inverse: past 10^700 either
    // way, it has no form without a divisor worked out.
    static const Zahl stellen = boost::multiprecision::pow(Zahl(10), 700);
    if (e.gibt || abs(soll.z) >= stellen * soll.n || soll.n >= stellen * abs(soll.z)) {
        return "";
    }
    const Zahl g = gcd(soll.z, soll.n);
    const bool gibt = imRahmen(soll.z / g) && imRahmen(soll.n / g);
    return gibt ? std::string(name) + ": no form, though within the limit" : "";
}

inline std::string rational(const char* name, const ExakterVektor& v, const Punkt& soll)
{
    const Exakt* e[3] = {&v.x1, &v.x2, &v.x3};
    for (int k = 0; k < 3; ++k) {
        const std::string f = rational(name, *e[k], soll.x[k]);
        if (!f.empty()) {
            return f;
        }
    }
    return "";
}

// Every form of a solution's list (jederWert) in lowest terms with a
// square-free radicand; a vector's or a point's coordinates rational; an
// exact angle one that a cosine of a square root's form can give.
struct Formen {
    std::string& fehler;

    void weiter(const std::string& f)
    {
        if (fehler.empty()) {
            fehler = f;
        }
    }
    void operator()(const char* /*name*/, bool /*fakt*/) {}
    void operator()(const char* name, const Exakt& e) { weiter(form(name, e)); }
    void operator()(const char* name, const ExakterVektor& v)
    {
        for (const Exakt* e : {&v.x1, &v.x2, &v.x3}) {
            weiter(form(name, *e));
            if (e->gibt && e->radikand != "1") {
                weiter(std::string(name) + ": a coordinate with a root: " + exaktText(*e));
            }
        }
    }
    void operator()(const char* name, const ExakteEbene& e)
    {
        for (const Exakt* k : {&e.n.x1, &e.n.x2, &e.n.x3, &e.d}) {
            weiter(form(name, *k));
        }
    }
    void operator()(const char* name, const std::vector<Exakt>& terme)
    {
        for (const Exakt& t : terme) {
            weiter(form(name, t));
        }
    }
    void operator()(const char* /*name*/, Viereck /*art*/) {}
    void operator()(const char* /*name*/, Lage /*lage*/) {}
    void operator()(const char* name, Grad g)
    {
        const int grad[] = {-1, 0, 30, 45, 60, 90, 120, 135, 150, 180};
        if (std::find(std::begin(grad), std::end(grad), g.wert) == std::end(grad)) {
            weiter(std::string(name) + ": no exact angle: " + std::to_string(g.wert));
        }
    }
};

template <class Rechenweg>
std::string formen(const Rechenweg& w)
{
    std::string fehler;
    jederWert(w, Formen{fehler});
    return fehler;
}

// The plane N . X = d's further values: Hesse's form turned away from the
// origin, the distance and foot, the points on the axes, the cosines.
inline std::string ebene(const Rechenweg& w, const Punkt& N, const Bruch& d)
{
    std::string f;
    auto weiter = [&f](const std::string& fehler) {
        if (f.empty()) {
            f = fehler;
        }
    };
    const Bruch nn = skalar(N, N);
    const int s = d < 0 ? -1 : 1;
    auto sign = [](const Bruch& x) { return x > 0 ? 1 : x < 0 ? -1 : 0; };
    weiter(quadrat("Normale_Betrag", w.Normale_Betrag, nn));
    weiter(quadrat("Hesse_Faktor", w.Hesse_Faktor, Bruch(1) / nn, s));
    weiter(quadrat("Abstand_Ursprung", w.Abstand_Ursprung, d * d / nn));
    weiter(quadrat("Hesse", w.Hesse.d, d * d / nn));
    const Exakt* hesse[3] = {&w.Hesse.n.x1, &w.Hesse.n.x2, &w.Hesse.n.x3};
    const Exakt* kosinus[3] = {&w.cos_E_x2x3, &w.cos_E_x1x3, &w.cos_E_x1x2};
    const ExakterVektor* spur[3] = {&w.Spurpunkt_1, &w.Spurpunkt_2, &w.Spurpunkt_3};
    for (int i = 0; i < 3; ++i) {
        weiter(quadrat("Hesse_Normale", *hesse[i], N.x[i] * N.x[i] / nn, s * sign(N.x[i])));
        weiter(quadrat("cos_E", *kosinus[i], N.x[i] * N.x[i] / nn));
        if (N.x[i] == Bruch(0)) {
            if (spur[i]->x1.gibt || spur[i]->x2.gibt || spur[i]->x3.gibt) {
                weiter("a point on an axis parallel to the plane");
            }
        } else if (da(*spur[i])) {
            const Punkt S = punkt(*spur[i]);
            for (int j = 0; j < 3; ++j) {
                if (S.x[j] != (j == i ? d / N.x[i] : Bruch(0))) {
                    weiter("a point on an axis");
                }
            }
        }
    }
    if (da(w.Lotfusspunkt_Ursprung)) {
        const Punkt L = punkt(w.Lotfusspunkt_Ursprung);
        for (int i = 0; i < 3; ++i) {
            if (L.x[i] != d / nn * N.x[i]) {
                weiter("the foot of the perpendicular");
            }
        }
    }
    return f;
}

// The normal as a school writes it: coprime integers along the cross
// product n, the first that is not 0 positive, n = Normale_Faktor * N;
// the plane through the vertices, and as whole numbers its least multiple.
inline std::string normale(const Rechenweg& w, const Punkt& n, const Punkt (&P)[3])
{
    const Punkt N = punkt(w.Normale);
    const Punkt x = kreuz(N, n);
    if (skalar(x, x) != Bruch(0)) {
        return "the normal is not along the cross product";
    }
    Zahl teiler = 0;
    int erste = 0;
    for (const Bruch& k : N.x) {
        teiler = gcd(teiler, k.z);
        erste = erste == 0 ? k.z.sign() : erste;
        if (k.n != 1) {
            return "the normal is not whole";
        }
    }
    if (teiler != 1 || erste <= 0) {
        return "the normal is not coprime with its first component positive";
    }
    for (int i = 0; i < 3 && w.Normale_Faktor.gibt; ++i) {
        if (wert(w.Normale_Faktor) * N.x[i] != n.x[i]) {
            return "the normal's factor";
        }
    }
    if (!w.Ebene_d.gibt) {
        return "";
    }
    const Bruch d = wert(w.Ebene_d);
    for (const Punkt& Q : P) {
        if (skalar(N, Q) != d) {
            return "a vertex off the plane";
        }
    }
    // In lowest terms, d's denominator is the least k that makes k d whole.
    const Bruch k(d.n);
    if (!w.Ebene_Faktor.gibt || wert(w.Ebene_Faktor) != k) {
        return "the plane's factor";
    }
    if (da(w.Ebene.n) && w.Ebene.d.gibt) {
        const Punkt M = punkt(w.Ebene.n);
        const Exakt* m[3] = {&w.Ebene.n.x1, &w.Ebene.n.x2, &w.Ebene.n.x3};
        for (int i = 0; i < 3; ++i) {
            if (M.x[i] != k * N.x[i] || m[i]->radikand != "1") {
                return "the plane's coefficients";
            }
        }
        if (wert(w.Ebene.d) != k * d) {
            return "the plane's right side";
        }
    }
    return ebene(w, N, d);
}

// For each vertex P and the other two, Q and R: the middle of QR halfway
// along it; the foot of the height on the line QR, the height
// perpendicular to it; the fourth vertex D of the parallelogram with the
// sides PQ and PR where its diagonals PD and QR halve each other; its kind
// from the dot product and the squared sides at P; and the parallelograms'
// area squared, |AB x AC|^2.
inline std::string mittenUndVierecke(const Rechenweg& w, const Punkt (&P)[3], const Bruch& nn)
{
    const ExakterVektor* mitte[3] = {&w.Mittelpunkt_BC, &w.Mittelpunkt_AC, &w.Mittelpunkt_AB};
    const ExakterVektor* fuss[3] = {&w.Hoehenfusspunkt_A, &w.Hoehenfusspunkt_B, &w.Hoehenfusspunkt_C};
    const ExakterVektor* vierte[3] = {&w.Punkt_D_ABDC, &w.Punkt_D, &w.Punkt_D_ADBC};
    const Viereck* art[3] = {&w.Art_ABDC, &w.Art_ABCD, &w.Art_ADBC};
    const char* namen[3] = {"BC", "AC", "AB"};
    for (int p = 0; p < 3; ++p) {
        const Punkt& Q = P[(p + 1) % 3];
        const Punkt& R = P[(p + 2) % 3];
        const Punkt qr = minus(R, Q);
        const std::string seite = namen[p];
        if (da(*mitte[p])) {
            const Punkt M = punkt(*mitte[p]);
            if (skalar(minus(M, Q), minus(M, Q)) * Bruch(4) != skalar(qr, qr) ||
                skalar(minus(M, R), minus(M, R)) * Bruch(4) != skalar(qr, qr)) {
                return "the middle of " + seite + " is not halfway along it";
            }
        } else {
            Punkt M;
            for (int k = 0; k < 3; ++k) {
                M.x[k] = (Q.x[k] + R.x[k]) / Bruch(2);
            }
            const std::string f = rational(("Mittelpunkt_" + seite).c_str(), *mitte[p], M);
            if (!f.empty()) {
                return f;
            }
        }
        if (da(*fuss[p])) {
            const Punkt F = punkt(*fuss[p]);
            const Punkt neben = kreuz(minus(F, Q), qr);
            if (skalar(neben, neben) != Bruch(0) || skalar(minus(P[p], F), qr) != Bruch(0)) {
                return "the foot of the height on " + seite + " is off its line or not below its vertex";
            }
        }
        if (da(*vierte[p])) {
            const Punkt D = punkt(*vierte[p]);
            for (int k = 0; k < 3; ++k) {
                if (P[p].x[k] + D.x[k] != Q.x[k] + R.x[k]) {
                    return "the diagonals of the parallelogram with " + seite + " do not halve each other";
                }
            }
        }
        const Punkt u = minus(Q, P[p]);
        const Punkt v = minus(R, P[p]);
        const bool recht = skalar(u, v) == Bruch(0);
        const bool gleich = skalar(u, u) == skalar(v, v);
        const Viereckart soll = nn == Bruch(0)    ? Viereckart::entartet
                                : recht && gleich ? Viereckart::quadrat
                                : recht           ? Viereckart::rechteck
                                : gleich          ? Viereckart::raute
                                                  : Viereckart::parallelogramm;
        if (art[p]->art != soll || art[p]->ecke != p) {
            return "the parallelogram with " + seite + " is a " + name(soll) + ", not a " + name(art[p]->art);
        }
    }
    return quadrat("Flaeche_Parallelogramm", w.Flaeche_Parallelogramm, nn);
}

inline std::string pruefe(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Rechenweg w = berechneRechenweg(A, B, C);
    if (!w.gibt) {
        return "";
    }
    std::string f;
    auto weiter = [&f](const std::string& fehler) {
        if (f.empty()) {
            f = fehler;
        }
    };
    weiter(formen(w));
    // Afresh: the coordinates as typed, in exact rationals.
    const Punkt P[3] = {getippt(A), getippt(B), getippt(C)};
    const Punkt u = minus(P[1], P[0]);
    const Punkt v = minus(P[2], P[0]);
    const Punkt s = minus(P[2], P[1]);
    const Bruch ab = skalar(u, u);
    const Bruch ac = skalar(v, v);
    const Bruch bc = skalar(s, s);
    const Punkt n = kreuz(u, v);
    const Bruch nn = skalar(n, n);
    auto sign = [](const Bruch& x) { return x > 0 ? 1 : x < 0 ? -1 : 0; };
    // The rational values, each with a form where the limit allows it,
    // however many zeros it has; D is A + C - B.
    weiter(rational("A", w.A, P[0]));
    weiter(rational("B", w.B, P[1]));
    weiter(rational("C", w.C, P[2]));
    weiter(rational("Vektor_AB", w.Vektor_AB, u));
    weiter(rational("Vektor_AC", w.Vektor_AC, v));
    weiter(rational("Vektor_BC", w.Vektor_BC, s));
    weiter(rational("AB_Quadrat", w.AB_Quadrat, ab));
    weiter(rational("AC_Quadrat", w.AC_Quadrat, ac));
    weiter(rational("BC_Quadrat", w.BC_Quadrat, bc));
    weiter(rational("Kreuzprodukt", w.Kreuzprodukt, n));
    weiter(rational("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat, nn));
    Punkt D;
    Punkt S;
    for (int k = 0; k < 3; ++k) {
        D.x[k] = P[0].x[k] + P[2].x[k] - P[1].x[k];
        S.x[k] = (P[0].x[k] + P[1].x[k] + P[2].x[k]) / Bruch(3);
    }
    weiter(rational("Punkt_D", w.Punkt_D, D));
    weiter(mittenUndVierecke(w, P, nn));
    weiter(rational("Schwerpunkt", w.Schwerpunkt, S));
    weiter(quadrat("AB", w.AB, ab));
    weiter(quadrat("AC", w.AC, ac));
    weiter(quadrat("BC", w.BC, bc));
    const Bruch sa = skalar(u, v);
    const Bruch sb = -skalar(u, s);
    const Bruch sc = skalar(v, s);
    weiter(rational("Skalar_BAC", w.Skalar_BAC, sa));
    weiter(rational("Skalar_ABC", w.Skalar_ABC, sb));
    weiter(rational("Skalar_BCA", w.Skalar_BCA, sc));
    weiter(quadrat("cos_BAC", w.cos_BAC, sa * sa / (ab * ac), sign(sa)));
    weiter(quadrat("cos_ABC", w.cos_ABC, sb * sb / (ab * bc), sign(sb)));
    weiter(quadrat("cos_BCA", w.cos_BCA, sc * sc / (ac * bc), sign(sc)));
    weiter(quadrat("Flaecheninhalt", w.Flaecheninhalt, nn / Bruch(4)));
    weiter(quadrat("Hoehe_A", w.Hoehe_A, nn / bc));
    weiter(quadrat("Hoehe_B", w.Hoehe_B, nn / ac));
    weiter(quadrat("Hoehe_C", w.Hoehe_C, nn / ab));
    for (int p = 0; p < 3; ++p) {
        Punkt m;
        for (int k = 0; k < 3; ++k) {
            m.x[k] = (P[(p + 1) % 3].x[k] + P[(p + 2) % 3].x[k]) / Bruch(2) - P[p].x[k];
        }
        const Exakt* e[3] = {&w.Seitenhalbierende_A, &w.Seitenhalbierende_B, &w.Seitenhalbierende_C};
        weiter(quadrat("a median", *e[p], skalar(m, m)));
    }
    if (w.kollinear != (nn == Bruch(0))) {
        weiter("collinear wrongly");
    }
    if (nn == Bruch(0) && (w.Normale_Betrag.gibt || w.Abstand_Ursprung.gibt || w.Lotfusspunkt_Ursprung.x1.gibt ||
                           w.Spurpunkt_1.x1.gibt || w.cos_E_x1x2.gibt || w.Winkel_E_x1x2 >= 0)) {
        weiter("a plane of three points on a line");
    }
    if (nn != Bruch(0)) {
        weiter(quadrat("Umkreisradius", w.Umkreisradius, ab * ac * bc / (Bruch(4) * nn)));
        if (da(w.Normale)) {
            weiter(normale(w, n, P));
        }
        if (da(w.Umkreismittelpunkt)) {
            const Punkt O = punkt(w.Umkreismittelpunkt);
            const Bruch r2 = skalar(minus(O, P[0]), minus(O, P[0]));
            if (r2 != skalar(minus(O, P[1]), minus(O, P[1])) || r2 != skalar(minus(O, P[2]), minus(O, P[2])) ||
                skalar(n, minus(O, P[0])) != Bruch(0)) {
                weiter("the circumcentre");
            }
        }
        if (da(w.Hoehenschnittpunkt)) {
            const Punkt H = punkt(w.Hoehenschnittpunkt);
            if (skalar(minus(H, P[0]), s) != Bruch(0) || skalar(minus(H, P[1]), v) != Bruch(0) ||
                skalar(n, minus(H, P[0])) != Bruch(0)) {
                weiter("the orthocentre");
            }
        }
    }
    // Where the inradius has a form, all sides share one root: r (a + b + c)
    // is twice the area.
    if (w.Inkreisradius.gibt && w.AB.gibt && w.AC.gibt && w.BC.gibt && nn != Bruch(0)) {
        const Bruch umfang = wert(w.AB) + wert(w.AC) + wert(w.BC);
        const Bruch r = wert(w.Inkreisradius);
        if (w.AB.radikand != w.AC.radikand || w.AB.radikand != w.BC.radikand ||
            r * r * umfang * umfang * Bruch(Zahl(w.Inkreisradius.radikand)) * Bruch(Zahl(w.AB.radikand)) != nn) {
            weiter("the inradius");
        }
    }
    return f;
}

// The coordinates of case i of a seeded sample: small decimals as people
// type them (most with forms), every 20th case raw doubles of any size, and
// every 20th a few digits times powers of ten up to 10^300 either way.
template <std::size_t N>
void stichprobe(std::mt19937_64& zufall, int i, double (&x)[N])
{
    std::uniform_int_distribution<int> klein(-40, 40);
    std::uniform_int_distribution<int> hoch(-300, 300);
    for (double& k : x) {
        if (i % 20 == 19) {
            const std::uint64_t bits = zufall();
            std::memcpy(&k, &bits, sizeof k);
        } else if (i % 20 == 9) {
            // Two or three powers of ten in one triangle: near or far apart.
            const int e = i % 40 == 9 ? hoch(zufall) : hoch(zufall) / 100 * 100;
            k = std::strtod((std::to_string(klein(zufall)) + "e" + std::to_string(e)).c_str(), nullptr);
        } else {
            k = klein(zufall) / (i % 3 == 0 ? 1.0 : i % 3 == 1 ? 4.0 : 10.0);
        }
    }
}

// Which residues modulo m squares have.
inline std::vector<bool> quadratreste(unsigned long m)
{
    std::vector<bool> r(m);
    for (unsigned long k = 0; k < m; ++k) {
        r[k * k % m] = true;
    }
    return r;
}

// z n >= 0 is a square, and then its root in w; most that are not are told
// by their residues first, without a root of thousands of digits.
inline bool quadratisch(const Zahl& z, const Zahl& n, Zahl& w)
{
    static const unsigned long moduln[2] = {64UL * 63 * 65, 11UL * 13 * 17 * 19};
    static const std::vector<bool> reste[2] = {quadratreste(moduln[0]), quadratreste(moduln[1])};
    for (int i = 0; i < 2; ++i) {
        const unsigned long m = moduln[i];
        if (!reste[i][static_cast<unsigned long>(abs(z) % m * (abs(n) % m) % m)]) {
            return false;
        }
    }
    const Zahl zn = abs(z * n);
    w = boost::multiprecision::sqrt(zn);
    return w * w == zn;
}

// A sum of roots, its terms by strictly rising radicand, against the sum
// of the roots of `quadrate`: each root is a rational multiple of exactly
// one term's (roots of distinct square-free integers are independent),
// and those multiples add up to that term's factor.
inline std::string summe(const char* name, const std::vector<Exakt>& terme, const std::vector<Bruch>& quadrate)
{
    if (terme.empty()) {
        return "";
    }
    std::vector<Bruch> faktor(terme.size());
    for (std::size_t t = 0; t < terme.size(); ++t) {
        if (t > 0 && Zahl(terme[t - 1].radikand) >= Zahl(terme[t].radikand)) {
            return std::string(name) + ": terms not by rising radicand";
        }
    }
    for (const Bruch& q : quadrate) {
        bool gefunden = false;
        for (std::size_t t = 0; t < terme.size() && !gefunden; ++t) {
            // q / r = z / n is the square of sqrt(z n) / n where z n is a square.
            const Bruch x = q / Bruch(Zahl(terme[t].radikand));
            Zahl w;
            if (quadratisch(x.z, x.n, w)) {
                faktor[t] = faktor[t] + Bruch(w, x.n);
                gefunden = true;
            }
        }
        if (!gefunden) {
            return std::string(name) + ": the root of " + q.str() + " is among none of its terms";
        }
    }
    for (std::size_t t = 0; t < terme.size(); ++t) {
        if (faktor[t] != wert(terme[t])) {
            return std::string(name) + ": the term of sqrt(" + terme[t].radikand + ") is not " + faktor[t].str();
        }
    }
    return "";
}

// Off E, the pyramid's faces afresh from the cross products of their
// edges: each area squared, each cosine with E squared from the normals'
// dot product, an exact angle where that square is a quarter step, the
// surfaces as sums of those roots; ABCDP and the prism from the triple
// product, the prism's top moved by AP.
inline std::string koerper(const Punktrechenweg& w, const Punkt (&P)[4], const Punkt& n)
{
    std::string f;
    auto weiter = [&f](const std::string& fehler) {
        if (f.empty()) {
            f = fehler;
        }
    };
    const int von[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    const ExakterVektor* kreuzprodukt[3] = {&w.Kreuzprodukt_ABP, &w.Kreuzprodukt_BCP, &w.Kreuzprodukt_ACP};
    const Exakt* flaeche[3] = {&w.Flaeche_ABP, &w.Flaeche_BCP, &w.Flaeche_ACP};
    const Exakt* kosinus[3] = {&w.cos_ABP_E, &w.cos_BCP_E, &w.cos_ACP_E};
    const int grad[3] = {w.Winkel_ABP_E, w.Winkel_BCP_E, w.Winkel_ACP_E};
    const Bruch nn = skalar(n, n);
    std::vector<Bruch> pyramide = {nn / Bruch(4)};
    std::vector<Bruch> prisma = {nn};
    for (int k = 0; k < 3; ++k) {
        const Punkt c = kreuz(minus(P[von[k][1]], P[von[k][0]]), minus(P[3], P[von[k][0]]));
        if (da(*kreuzprodukt[k])) {
            weiter(rational("a face's cross product", *kreuzprodukt[k], c));
        }
        const Bruch cc = skalar(c, c);
        const Bruch s = skalar(n, c);
        const Bruch cos2 = s * s / (nn * cc);
        weiter(quadrat("a face's area", *flaeche[k], cc / Bruch(4)));
        weiter(quadrat("a face's cosine with E", *kosinus[k], cos2));
        const int stufe[][2] = {{90, 0}, {60, 1}, {45, 2}, {30, 3}, {0, 4}};
        for (const auto& [g, viertel] : stufe) {
            if (grad[k] == g && cos2 * Bruch(4) != Bruch(viertel)) {
                weiter("a face at " + std::to_string(g) + " degrees with the cosine squared " + cos2.str());
            }
        }
        const Bruch vier = cos2 * Bruch(4);
        if (grad[k] < 0 && vier.z % vier.n == 0) {
            weiter("a face at a quarter step without its degrees");
        }
        pyramide.push_back(cc / Bruch(4));
        if (k != 1) {
            prisma.push_back(cc);
        }
    }
    const Punkt ap = minus(P[3], P[0]);
    const Punkt seite = kreuz(minus(P[2], P[1]), ap);
    prisma.push_back(skalar(seite, seite));
    weiter(summe("Oberflaeche", w.Oberflaeche, pyramide));
    weiter(summe("Oberflaeche_Prisma", w.Oberflaeche_Prisma, prisma));
    const Bruch spat = skalar(n, ap);
    weiter(quadrat("Volumen_ABCDP", w.Volumen_ABCDP, spat * spat / Bruch(9)));
    weiter(quadrat("Volumen_Prisma", w.Volumen_Prisma, spat * spat / Bruch(4)));
    const ExakterVektor* oben[2] = {&w.Punkt_B_Prisma, &w.Punkt_C_Prisma};
    for (int k = 0; k < 2; ++k) {
        if (da(*oben[k])) {
            const Punkt weg = minus(punkt(*oben[k]), P[k + 1]);
            if (weg.x[0] != ap.x[0] || weg.x[1] != ap.x[1] || weg.x[2] != ap.x[2]) {
                weiter("the prism's top is not moved by AP");
            }
        }
    }
    return f;
}

// Where the foot F is a vertex, a side's middle or the centroid: each fact
// against F compared with that point.
inline std::string lage(const Punktrechenweg& w, const Punkt (&P)[4], const Punkt& F)
{
    const struct {
        bool fakt;
        std::vector<int> ecken;
    } lagen[] = {{w.F_ist_A, {0}},
                 {w.F_ist_B, {1}},
                 {w.F_ist_C, {2}},
                 {w.F_ist_Mittelpunkt_AB, {0, 1}},
                 {w.F_ist_Mittelpunkt_AC, {0, 2}},
                 {w.F_ist_Mittelpunkt_BC, {1, 2}},
                 {w.F_ist_Schwerpunkt, {0, 1, 2}}};
    for (const auto& l : lagen) {
        bool dort = true;
        for (int k = 0; k < 3; ++k) {
            Bruch mitte;
            for (const int e : l.ecken) {
                mitte = mitte + P[e].x[k];
            }
            dort = dort && F.x[k] * Bruch(static_cast<int>(l.ecken.size())) == mitte;
        }
        if (dort != l.fakt) {
            return std::string("the foot is ") + (l.fakt ? "said" : "not said") + " to be a point it " +
                   (dort ? "is" : "is not");
        }
    }
    return "";
}

// The school's normal: n over the divisor of its integers, the first that
// is not 0 positive; false where it is past the limit.
inline bool schulnormale(const Punkt& n, Punkt& m)
{
    Zahl nenner = 1;
    for (const Bruch& k : n.x) {
        nenner = nenner / gcd(nenner, k.n) * k.n;
    }
    Zahl ganz[3];
    Zahl teiler = 0;
    for (int k = 0; k < 3; ++k) {
        ganz[k] = n.x[k].z * (nenner / n.x[k].n);
        teiler = gcd(teiler, ganz[k]);
    }
    const Zahl& erste = !ganz[0].is_zero() ? ganz[0] : !ganz[1].is_zero() ? ganz[1] : ganz[2];
    if (erste < 0) {
        teiler = -teiler;
    }
    for (int k = 0; k < 3; ++k) {
        m.x[k] = Bruch(ganz[k] / teiler);
    }
    return imRahmen(ganz[0] / teiler) && imRahmen(ganz[1] / teiler) && imRahmen(ganz[2] / teiler);
}

// The point P beside the triangle, afresh in exact rationals: the foot F
// lies in E on the perpendicular through P, P' = 2F - P, the distance
// squared is |PF|^2, the volume a sixth of |(AB x AC) . AP|, each edge's
// sine squared (n . e)^2 / (|n|^2 |e|^2), the side of E that of n . (P - F);
// where F lies (lage), and off E the faces and solids (koerper).
inline std::string pruefePunkt(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt Q)
{
    const Punktrechenweg w = berechnePunktrechenweg(A, B, C, Q);
    std::string f = w.gibt ? formen(w) : "";
    if (!w.gibt || !f.empty()) {
        return f;
    }
    auto weiter = [&f](const std::string& fehler) {
        if (f.empty()) {
            f = fehler;
        }
    };
    const Punkt P[4] = {getippt(A), getippt(B), getippt(C), getippt(Q)};
    const Punkt n = kreuz(minus(P[1], P[0]), minus(P[2], P[0]));
    weiter(rational("Punkt_P", w.Punkt_P, P[3]));
    // The lateral edges where there is a plane whose coprime normal is
    // within the limit; past it the program may give none.
    if (skalar(n, n) != Bruch(0)) {
        Punkt m;
        const bool normale = schulnormale(n, m);
        const ExakterVektor* vektor[3] = {&w.Vektor_AP, &w.Vektor_BP, &w.Vektor_CP};
        const Exakt* quadrat[3] = {&w.AP_Quadrat, &w.BP_Quadrat, &w.CP_Quadrat};
        for (int k = 0; k < 3; ++k) {
            const Punkt e = minus(P[3], P[k]);
            if (normale || da(*vektor[k])) {
                weiter(rational("an edge to P", *vektor[k], e));
            }
            if (normale || quadrat[k]->gibt) {
                weiter(rational("an edge's square", *quadrat[k], skalar(e, e)));
            }
        }
    }
    // (A foot without a form: then nothing to check it by.)
    if (!da(w.Lotfusspunkt_P) || !f.empty()) {
        return f;
    }
    const Punkt F = punkt(w.Lotfusspunkt_P);
    const Punkt lot = minus(P[3], F);
    const Punkt null = kreuz(lot, n);
    if (skalar(n, minus(F, P[0])) != Bruch(0) || skalar(null, null) != Bruch(0)) {
        weiter("the foot is not on E below P");
    }
    if (da(w.Spiegelpunkt_P)) {
        const Punkt S = punkt(w.Spiegelpunkt_P);
        for (int k = 0; k < 3; ++k) {
            if (S.x[k] != Bruch(2) * F.x[k] - P[3].x[k]) {
                weiter("P' is not 2F - P");
            }
        }
    }
    // The school's normal has its first component that is not 0 positive.
    const Bruch& erste = n.x[0] != Bruch(0) ? n.x[0] : n.x[1] != Bruch(0) ? n.x[1] : n.x[2];
    const Bruch h = erste > 0 ? skalar(n, lot) : -skalar(n, lot);
    weiter(quadrat("Abstand_P", w.Abstand_P, skalar(lot, lot)));
    if (w.in_E != (h == Bruch(0)) || w.Normalenseite != (h > 0)) {
        weiter("the side of E");
    }
    const Bruch spat = skalar(n, minus(P[3], P[0]));
    weiter(quadrat("Volumen", w.Volumen, spat * spat / Bruch(36)));
    const Exakt* sinus[3] = {&w.sin_AP_E, &w.sin_BP_E, &w.sin_CP_E};
    for (int k = 0; k < 3; ++k) {
        const Punkt e = minus(P[3], P[k]);
        const Bruch s = skalar(n, e);
        weiter(quadrat("the sine of an edge", *sinus[k], s * s / (skalar(n, n) * skalar(e, e))));
    }
    if (w.in_E && (w.Volumen.gibt || w.sin_AP_E.gibt || w.Winkel_AP_E >= 0 || w.Flaeche_ABP.gibt ||
                   w.Volumen_Prisma.gibt || da(w.Punkt_B_Prisma) || !w.Oberflaeche.empty())) {
        weiter("a pyramid without height");
    }
    weiter(lage(w, P, F));
    if (!w.in_E) {
        weiter(koerper(w, P, n));
    }
    return f;
}

// Where Q = A + r AB + s AC lies for r, s and 1 - r - s.
inline Lage lageAus(const Bruch (&anteil)[3])
{
    bool rand = false;
    for (const Bruch& x : anteil) {
        if (x < 0) {
            return Lage::ausserhalb;
        }
        rand = rand || x == Bruch(0);
    }
    return rand ? Lage::rand : Lage::innerhalb;
}

// b in lowest terms: the values of g are built one on another, and
// unreduced their integers would grow with each step.
inline Bruch kurz(const Bruch& b)
{
    const Zahl g = gcd(b.z, b.n);
    return g > 1 ? Bruch(b.z / g, b.n / g) : b;
}

// The exact value of a finite double.
inline Bruch genau(double x)
{
    int e = 0;
    const Zahl m = static_cast<long long>(std::ldexp(std::frexp(x, &e), 53));
    e -= 53;
    return e >= 0 ? Bruch(Zahl(m << e)) : Bruch(m, Zahl(Zahl(1) << -e));
}

// The doubles of g, each the one nearest its exact value from the
// doubles' own: the facts, t, Q, the sine, the distance and the Lage.
inline std::string geradeDoppelt(const Eckpunkt (&ecken)[5])
{
    const Geradenmasse d = berechneGeradenmasse(ecken[0], ecken[1], ecken[2], ecken[3], ecken[4]);
    Punkt X[5];
    for (int i = 0; i < 5; ++i) {
        X[i] = {{genau(ecken[i].x1), genau(ecken[i].x2), genau(ecken[i].x3)}};
    }
    const Punkt AB = minus(X[1], X[0]);
    const Punkt AC = minus(X[2], X[0]);
    const Punkt AP = minus(X[3], X[0]);
    const Punkt& V = X[4];
    const Punkt n = kreuz(AB, AC);
    const Bruch nn = skalar(n, n);
    if (d.gibt != (nn != Bruch(0) && skalar(V, V) != Bruch(0))) {
        return "the doubles' line is there or not";
    }
    if (!d.gibt) {
        return "";
    }
    const Bruch nv = skalar(n, V);
    const Bruch nP = skalar(n, AP);
    if (d.parallel_g_E != (nv == Bruch(0)) || d.g_in_E != (nv == Bruch(0) && nP == Bruch(0))) {
        return "the doubles' line parallel or in E, though n . v = " + nv.str();
    }
    const auto naechste = [](const Bruch& x) { return gerundeterBruch(x.z, x.n, 0); };
    const auto verschieden = [](double a, double b) { return !(a == b || (a != a && b != b)); };
    if (d.parallel_g_E) {
        const Bruch h2 = nP * nP / nn;
        return verschieden(d.Abstand_g_E, d.g_in_E ? keinWert : gerundeteWurzel(h2.z, h2.n, 0))
                   ? "the doubles' distance of g from E"
                   : "";
    }
    const Bruch t = kurz(-nP / nv);
    const Bruch sin2 = nv * nv / (nn * skalar(V, V));
    const Punkt AQ = {{AP.x[0] + t * V.x[0], AP.x[1] + t * V.x[1], AP.x[2] + t * V.x[2]}};
    const Bruch r = skalar(kreuz(AQ, AC), n) / nn;
    const Bruch s = skalar(kreuz(AB, AQ), n) / nn;
    const Bruch anteil[3] = {r, s, Bruch(1) - r - s};
    if (verschieden(d.Parameter_g, naechste(t)) ||
        verschieden(d.Durchstosspunkt_g.x1, naechste(X[3].x[0] + t * V.x[0])) ||
        verschieden(d.Durchstosspunkt_g.x2, naechste(X[3].x[1] + t * V.x[1])) ||
        verschieden(d.Durchstosspunkt_g.x3, naechste(X[3].x[2] + t * V.x[2])) ||
        verschieden(d.sin_g_E, gerundeteWurzel(sin2.z, sin2.n, 0)) || !std::isnan(d.Abstand_g_E)) {
        return "the doubles' t, Q, sine or distance of g";
    }
    if (d.Lage_g != lageAus(anteil)) {
        return std::string("the doubles' Q is said to be ") + name(d.Lage_g);
    }
    return "";
}

// The line g through P along v beside the triangle, afresh in exact
// rationals: a line exactly where there is a plane and v is not 0;
// parallel exactly where n . v = 0, in E where P is too, and then its
// distance P's; otherwise Q on g and in E, Q = P + t v, t of the sign that
// takes P towards E, the sine squared (n . v)^2 / (|n|^2 |v|^2) and an
// exact angle only where that is a quarter step, r and s giving Q, and
// the Lage that of r, s and 1 - r - s; the doubles likewise (geradeDoppelt).
inline std::string pruefeGerade(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v)
{
    const Geradenrechenweg w = berechneGeradenrechenweg(A, B, C, P, v);
    std::string f = formen(w);
    auto weiter = [&f](const std::string& fehler) {
        if (f.empty()) {
            f = fehler;
        }
    };
    const Eckpunkt ecken[5] = {A, B, C, P, v};
    Punkt X[5];
    for (int i = 0; i < 5; ++i) {
        if (!endlich(ecken[i])) {
            const bool gibt = w.gibt || berechneGeradenmasse(A, B, C, P, v).gibt;
            return gibt ? "a line through a point not finite" : f;
        }
        X[i] = getippt(ecken[i]);
    }
    const Punkt AB = minus(X[1], X[0]);
    const Punkt AC = minus(X[2], X[0]);
    const Punkt AP = minus(X[3], X[0]);
    const Punkt& V = X[4];
    const Punkt n = kreuz(AB, AC);
    const Bruch nn = skalar(n, n);
    if (w.gibt != (nn != Bruch(0) && skalar(V, V) != Bruch(0))) {
        return std::string("a line is ") + (w.gibt ? "" : "not ") + "given";
    }
    weiter(geradeDoppelt(ecken));
    if (!w.gibt || !f.empty()) {
        return f;
    }
    weiter(rational("Richtung_v", w.Richtung_v, V));
    Punkt m;
    const bool normale = schulnormale(n, m);
    const Bruch nv = skalar(n, V);
    const Bruch nP = skalar(n, AP);
    if (normale || w.Skalar_n_v.gibt) {
        weiter(rational("Skalar_n_v", w.Skalar_n_v, skalar(m, V)));
    }
    if (w.parallel_g_E != (nv == Bruch(0)) || w.g_in_E != (w.parallel_g_E && nP == Bruch(0))) {
        weiter("parallel or in E, though n . v = " + nv.str() + " and n . AP = " + nP.str());
    }
    if (w.parallel_g_E) {
        if (w.Parameter_g.gibt || da(w.Durchstosspunkt_g) || w.sin_g_E.gibt || w.Winkel_g_E >= 0 || w.r_g.gibt ||
            w.s_g.gibt || w.Lage_g != Lage::keine) {
            weiter("a point Q of a line parallel to E");
        }
        if (w.g_in_E && w.Abstand_g_E.gibt) {
            weiter("a distance of a line in E");
        }
        weiter(quadrat("Abstand_g_E", w.Abstand_g_E, nP * nP / nn));
        const Exakt P_Abstand = berechnePunktrechenweg(A, B, C, P).Abstand_P;
        if (w.Abstand_g_E.gibt && P_Abstand.gibt && exaktText(w.Abstand_g_E) != exaktText(P_Abstand)) {
            weiter("the distance of g, " + exaktText(w.Abstand_g_E) + ", is not P's, " + exaktText(P_Abstand));
        }
        return f;
    }
    if (w.Abstand_g_E.gibt) {
        weiter("a distance of a line that meets E");
    }
    // t where g meets E: n . (AP + t v) = 0.
    const Bruch t = kurz(-nP / nv);
    weiter(rational("Parameter_g", w.Parameter_g, t));
    if (w.Parameter_g.gibt && (wert(w.Parameter_g) > 0) != (nP * nv < 0)) {
        weiter("t takes P away from E: " + exaktText(w.Parameter_g));
    }
    Punkt Q;
    for (int k = 0; k < 3; ++k) {
        Q.x[k] = kurz(X[3].x[k] + t * V.x[k]);
    }
    weiter(rational("Durchstosspunkt_g", w.Durchstosspunkt_g, Q));
    if (da(w.Durchstosspunkt_g)) {
        const Punkt q = punkt(w.Durchstosspunkt_g);
        const Punkt quer = kreuz(minus(q, X[3]), V);
        if (skalar(n, minus(q, X[0])) != Bruch(0) || skalar(quer, quer) != Bruch(0)) {
            weiter("Q is not on g in E");
        }
        if (w.Parameter_g.gibt) {
            for (int k = 0; k < 3; ++k) {
                if (q.x[k] != X[3].x[k] + wert(w.Parameter_g) * V.x[k]) {
                    weiter("Q is not P + t v");
                }
            }
        }
    }
    const Bruch sin2 = nv * nv / (nn * skalar(V, V));
    weiter(quadrat("sin_g_E", w.sin_g_E, sin2));
    const int grad[] = {0, 30, 45, 60, 90};
    int soll = -1;
    for (int k = 0; k < 5; ++k) {
        if (sin2 == Bruch(k, 4)) {
            soll = grad[k];
        }
    }
    if (w.Winkel_g_E != soll) {
        weiter("the angle of g is " + std::to_string(w.Winkel_g_E) + " for sin^2 = " + sin2.str());
    }
    // AQ = r AB + s AC: AQ x AC = r n, AB x AQ = s n.
    const Punkt AQ = minus(Q, X[0]);
    const Bruch r = kurz(skalar(kreuz(AQ, AC), n) / nn);
    const Bruch s = kurz(skalar(kreuz(AB, AQ), n) / nn);
    weiter(rational("r_g", w.r_g, r));
    weiter(rational("s_g", w.s_g, s));
    if (w.r_g.gibt && w.s_g.gibt) {
        for (int k = 0; k < 3; ++k) {
            if (X[0].x[k] + wert(w.r_g) * AB.x[k] + wert(w.s_g) * AC.x[k] != Q.x[k]) {
                weiter("A + r AB + s AC is not Q");
            }
        }
    }
    const Bruch anteil[3] = {r, s, Bruch(1) - r - s};
    if (w.Lage_g != lageAus(anteil)) {
        weiter(std::string("Q is said to be ") + name(w.Lage_g) + " for r = " + r.str() + ", s = " + s.str());
    }
    return f;
}

}  // namespace rechenweg_pruefung

#endif
