// Checks of berechne on any nine doubles, shared by the unit tests (on a fixed
// sample) and the fuzz target (on whatever it finds):
// - where plain double arithmetic neither overflows nor underflows on the way,
//   every field is what that plain arithmetic gives, to the last bit;
// - scaling all coordinates by 2^k changes no angle and scales every side,
//   halbesProdukt and the area exactly, where the values are normal doubles;
// - three distinct vertices with finite coordinates have angles from 0 to 180
//   degrees, never not-a-number.
// Each returns what went wrong, or an empty string.
#ifndef DREIECK_MASSE_PRUEFUNG_H
#define DREIECK_MASSE_PRUEFUNG_H

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "geometrie.h"

namespace masse_pruefung {

inline bool bitgleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Plain double operations that note when a result left the normal range
// where the exact result would not have.
struct Schlicht {
    bool imBereich = true;

    // A sum or difference that lands among the subnormals is exact; only
    // products and quotients can underflow.
    double pruefe(double r, double a, double b, bool kannUnterlaufen)
    {
        if (std::isfinite(a) && std::isfinite(b) &&
            (std::isinf(r) || (kannUnterlaufen && a != 0.0 && b != 0.0 && std::fabs(r) < DBL_MIN))) {
            imBereich = false;
        }
        return r;
    }
    double plus(double a, double b) { return pruefe(a + b, a, b, false); }
    double minus(double a, double b) { return plus(a, -b); }
    double mal(double a, double b) { return pruefe(a * b, a, b, true); }
    double geteilt(double a, double b) { return pruefe(a / b, a, b, true); }
};

struct V {
    double x1, x2, x3;
};

inline V kante(Schlicht& s, Eckpunkt P, Eckpunkt Q)
{
    return {s.minus(Q.x1, P.x1), s.minus(Q.x2, P.x2), s.minus(Q.x3, P.x3)};
}

inline double skalar(Schlicht& s, V u, V v)
{
    return s.plus(s.plus(s.mal(u.x1, v.x1), s.mal(u.x2, v.x2)), s.mal(u.x3, v.x3));
}

inline double begrenzt(double c)
{
    return c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
}

// The measures in plain double arithmetic, in the order berechne works.
inline Ergebnis schlichtBerechnet(Schlicht& s, Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const double pi = 2.0 * std::asin(1.0);
    const V ab = kante(s, A, B), ac = kante(s, A, C), bc = kante(s, B, C);
    Ergebnis e{};
    e.AB = std::sqrt(skalar(s, ab, ab));
    e.AC = std::sqrt(skalar(s, ac, ac));
    e.BC = std::sqrt(skalar(s, bc, bc));
    e.cos_BAC = begrenzt(s.geteilt(skalar(s, ab, ac), s.mal(e.AB, e.AC)));
    e.cos_ABC = begrenzt(s.geteilt(skalar(s, kante(s, B, A), bc), s.mal(e.AB, e.BC)));
    e.cos_BCA = begrenzt(s.geteilt(skalar(s, kante(s, C, A), kante(s, C, B)), s.mal(e.AC, e.BC)));
    e.Bogen_BAC = std::acos(e.cos_BAC);
    e.Bogen_ABC = std::acos(e.cos_ABC);
    e.Bogen_BCA = std::acos(e.cos_BCA);
    e.Winkel_BAC = (e.Bogen_BAC * 180.0) / pi;
    e.Winkel_ABC = (e.Bogen_ABC * 180.0) / pi;
    e.Winkel_BCA = (e.Bogen_BCA * 180.0) / pi;
    e.halbesProdukt = s.mal(s.mal(0.5, e.AB), e.AC);
    const V n = {s.minus(s.mal(ab.x2, ac.x3), s.mal(ab.x3, ac.x2)), s.minus(s.mal(ab.x3, ac.x1), s.mal(ab.x1, ac.x3)),
                 s.minus(s.mal(ab.x1, ac.x2), s.mal(ab.x2, ac.x1))};
    e.Flaecheninhalt = s.mal(0.5, std::sqrt(skalar(s, n, n)));
    return e;
}

struct Feld {
    const char* name;
    double Ergebnis::*zeiger;
    int potenz;  // how the field scales: 2^(potenz * k)
};

const Feld felder[] = {
    {"AB", &Ergebnis::AB, 1},
    {"AC", &Ergebnis::AC, 1},
    {"BC", &Ergebnis::BC, 1},
    {"cos_BAC", &Ergebnis::cos_BAC, 0},
    {"cos_ABC", &Ergebnis::cos_ABC, 0},
    {"cos_BCA", &Ergebnis::cos_BCA, 0},
    {"Bogen_BAC", &Ergebnis::Bogen_BAC, 0},
    {"Bogen_ABC", &Ergebnis::Bogen_ABC, 0},
    {"Bogen_BCA", &Ergebnis::Bogen_BCA, 0},
    {"Winkel_BAC", &Ergebnis::Winkel_BAC, 0},
    {"Winkel_ABC", &Ergebnis::Winkel_ABC, 0},
    {"Winkel_BCA", &Ergebnis::Winkel_BCA, 0},
    {"halbesProdukt", &Ergebnis::halbesProdukt, 2},
    {"Flaecheninhalt", &Ergebnis::Flaecheninhalt, 2},
};

inline std::string wieSchlicht(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Schlicht s;
    const Ergebnis soll = schlichtBerechnet(s, A, B, C);
    if (!s.imBereich) {
        return "";
    }
    const Ergebnis ist = berechne(A, B, C);
    for (const Feld& f : felder) {
        if (!bitgleich(ist.*f.zeiger, soll.*f.zeiger)) {
            return std::string(f.name) + " differs from plain double arithmetic";
        }
    }
    return "";
}

// Scales by 2^k where that is exact: every coordinate stays normal or zero.
inline bool skaliert(Eckpunkt P, int k, Eckpunkt& ziel)
{
    ziel = {std::ldexp(P.x1, k), std::ldexp(P.x2, k), std::ldexp(P.x3, k)};
    for (const auto& [x, y] : {std::pair{P.x1, ziel.x1}, std::pair{P.x2, ziel.x2}, std::pair{P.x3, ziel.x3}}) {
        if (!(y == 0.0 ? x == 0.0 : std::isnormal(y) && std::isnormal(x))) {
            return false;
        }
    }
    return true;
}

inline std::string skalierbar(Eckpunkt A, Eckpunkt B, Eckpunkt C, int k)
{
    Eckpunkt A2{}, B2{}, C2{};
    if (!skaliert(A, k, A2) || !skaliert(B, k, B2) || !skaliert(C, k, C2)) {
        return "";
    }
    const Ergebnis e = berechne(A, B, C);
    const Ergebnis e2 = berechne(A2, B2, C2);
    for (const Feld& f : felder) {
        const double x = e.*f.zeiger;
        const double x2 = e2.*f.zeiger;
        if (f.potenz == 0 ? !bitgleich(x, x2)
                          : std::isnormal(x) && std::isnormal(x2) && !bitgleich(std::ldexp(x, f.potenz * k), x2)) {
            return std::string(f.name) + " changes when the triangle is scaled by 2^" + std::to_string(k);
        }
    }
    return "";
}

inline std::string winkelImBereich(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    for (const double x : {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3}) {
        if (!std::isfinite(x)) {
            return "";
        }
    }
    if (mindestensZweiGleich(A, B, C)) {
        return "";
    }
    const Ergebnis e = berechne(A, B, C);
    for (const double w : {e.Winkel_BAC, e.Winkel_ABC, e.Winkel_BCA}) {
        if (!(w >= 0.0 && w <= 180.0)) {
            return "an angle of distinct finite vertices is " + std::to_string(w);
        }
    }
    for (const double s : {e.AB, e.AC, e.BC, e.halbesProdukt, e.Flaecheninhalt}) {
        if (!(s >= 0.0)) {
            return "a side or area of distinct finite vertices is " + std::to_string(s);
        }
    }
    return "";
}

inline std::string pruefe(Eckpunkt A, Eckpunkt B, Eckpunkt C, int k)
{
    std::string fehler = wieSchlicht(A, B, C);
    if (fehler.empty()) {
        fehler = skalierbar(A, B, C, k);
    }
    if (fehler.empty()) {
        fehler = winkelImBereich(A, B, C);
    }
    return fehler;
}

}  // namespace masse_pruefung

#endif
