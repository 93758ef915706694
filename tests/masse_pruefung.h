// Checks of berechne and berechneKenngroessen on any nine doubles, shared by the unit tests (on a fixed
// sample) and the fuzz target (on whatever it finds). Each follows from every
// side, cosine, angle and area being the double nearest its exact value:
// - scaling all coordinates by 2^k, where no bit of them is lost (subnormal
//   ones included), leaves every cosine and angle as it is and scales every
//   side, halbesProdukt and the area exactly, where the values are normal
//   doubles;
// - swapping B and C swaps the measures at B and C exactly, where the
//   coordinates are finite;
// - three distinct collinear vertices give cosines of exactly -1 or 1;
// - three distinct vertices with finite coordinates have angles from 0 to 180
//   degrees (0 to pi in radians), never not-a-number, that add up to 180 but
//   for the rounding of each and of the sum.
// Each returns what went wrong, or an empty string.
#ifndef DREIECK_MASSE_PRUEFUNG_H
#define DREIECK_MASSE_PRUEFUNG_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "ebene.h"
#include "geometrie.h"
#include "kenngroessen.h"

namespace masse_pruefung {

inline bool bitgleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

inline bool endlich(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    for (const double x : {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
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

// Scales by 2^k where that is exact: every coordinate stays finite and
// scales back to itself.
inline bool skaliert(Eckpunkt P, int k, Eckpunkt& ziel)
{
    ziel = {std::ldexp(P.x1, k), std::ldexp(P.x2, k), std::ldexp(P.x3, k)};
    for (const auto& [x, y] : {std::pair{P.x1, ziel.x1}, std::pair{P.x2, ziel.x2}, std::pair{P.x3, ziel.x3}}) {
        if (!std::isfinite(y) || std::ldexp(y, -k) != x) {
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
    if (!endlich(A, B, C) || mindestensZweiGleich(A, B, C)) {
        return "";
    }
    const Ergebnis e = berechne(A, B, C);
    for (const double w : {e.Winkel_BAC, e.Winkel_ABC, e.Winkel_BCA}) {
        if (!(w >= 0.0 && w <= 180.0)) {
            return "an angle of distinct finite vertices is " + std::to_string(w);
        }
    }
    for (const double b : {e.Bogen_BAC, e.Bogen_ABC, e.Bogen_BCA}) {
        if (!(b >= 0.0 && b <= 0x1.921fb54442d18p+1)) {
            return "an angle of distinct finite vertices is " + std::to_string(b) + " radians";
        }
    }
    // Each angle is off by at most half a unit in its last place, and each
    // of the two additions adds as much: 2.5 units of 180 in all.
    const double summe = (e.Winkel_BAC + e.Winkel_ABC) + e.Winkel_BCA;
    if (std::fabs(summe - 180.0) > 2.5 * 0x1p-45) {
        return "the angles add up to " + std::to_string(summe);
    }
    for (const double s : {e.AB, e.AC, e.BC, e.halbesProdukt, e.Flaecheninhalt}) {
        if (!(s >= 0.0)) {
            return "a side or area of distinct finite vertices is " + std::to_string(s);
        }
    }
    return "";
}

// Plain double arithmetic, as with an infinite coordinate, need not be
// symmetric: (0.5 * AB) * AC is not (0.5 * AC) * AB.
inline std::string vertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    if (!endlich(A, B, C)) {
        return "";
    }
    const Ergebnis e = berechne(A, B, C);
    const Ergebnis v = berechne(A, C, B);
    const std::pair<double, double> paare[] = {
        {e.AB, v.AC},
        {e.AC, v.AB},
        {e.BC, v.BC},
        {e.cos_BAC, v.cos_BAC},
        {e.cos_ABC, v.cos_BCA},
        {e.cos_BCA, v.cos_ABC},
        {e.Bogen_BAC, v.Bogen_BAC},
        {e.Bogen_ABC, v.Bogen_BCA},
        {e.Bogen_BCA, v.Bogen_ABC},
        {e.Winkel_BAC, v.Winkel_BAC},
        {e.Winkel_ABC, v.Winkel_BCA},
        {e.Winkel_BCA, v.Winkel_ABC},
        {e.halbesProdukt, v.halbesProdukt},
        {e.Flaecheninhalt, v.Flaecheninhalt},
    };
    for (const auto& [x, y] : paare) {
        if (!bitgleich(x, y)) {
            return "swapping B and C changes a measure other than by swapping it";
        }
    }
    return "";
}

// The further measures are exact too: swapping B and C swaps what belongs
// to them, leaves the rest as it is and turns the normal round.
inline std::string kenngroessenVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    if (!endlich(A, B, C)) {
        return "";
    }
    const Kenngroessen k = berechneKenngroessen(A, B, C);
    const Kenngroessen v = berechneKenngroessen(A, C, B);
    const std::pair<double, double> paare[] = {
        {k.Umfang, v.Umfang},
        {k.Hoehe_A, v.Hoehe_A},
        {k.Hoehe_B, v.Hoehe_C},
        {k.Hoehe_C, v.Hoehe_B},
        {k.Seitenhalbierende_A, v.Seitenhalbierende_A},
        {k.Seitenhalbierende_B, v.Seitenhalbierende_C},
        {k.Seitenhalbierende_C, v.Seitenhalbierende_B},
        {k.Umkreisradius, v.Umkreisradius},
        {k.Inkreisradius, v.Inkreisradius},
        {k.Schwerpunkt.x1, v.Schwerpunkt.x1},
        {k.Schwerpunkt.x2, v.Schwerpunkt.x2},
        {k.Schwerpunkt.x3, v.Schwerpunkt.x3},
        {k.Umkreismittelpunkt.x1, v.Umkreismittelpunkt.x1},
        {k.Umkreismittelpunkt.x2, v.Umkreismittelpunkt.x2},
        {k.Umkreismittelpunkt.x3, v.Umkreismittelpunkt.x3},
        {k.Inkreismittelpunkt.x1, v.Inkreismittelpunkt.x1},
        {k.Inkreismittelpunkt.x2, v.Inkreismittelpunkt.x2},
        {k.Inkreismittelpunkt.x3, v.Inkreismittelpunkt.x3},
        {k.Hoehenschnittpunkt.x1, v.Hoehenschnittpunkt.x1},
        {k.Hoehenschnittpunkt.x2, v.Hoehenschnittpunkt.x2},
        {k.Hoehenschnittpunkt.x3, v.Hoehenschnittpunkt.x3},
    };
    for (const auto& [x, y] : paare) {
        if (!bitgleich(x, y)) {
            return "swapping B and C changes a further measure other than by swapping it";
        }
    }
    if (k.Art_Seiten != v.Art_Seiten || k.Art_Winkel != v.Art_Winkel) {
        return "swapping B and C changes the kind of triangle";
    }
    return "";
}

// The plane's measures belong to the plane alone: the same bits whichever
// order its vertices come in.
inline std::string ebeneVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Ebenenmasse k = berechneEbenenmasse(A, B, C);
    // A, C, B turns the cross product round, B, C, A does not; the normal
    // as a school writes it does not turn with it.
    for (const Ebenenmasse& v : {berechneEbenenmasse(A, C, B), berechneEbenenmasse(B, C, A)}) {
        const double ist[] = {k.Normale.x1,
                              k.Normale.x2,
                              k.Normale.x3,
                              k.Ebene_d,
                              k.Hesse_Normale.x1,
                              k.Hesse_Normale.x2,
                              k.Hesse_Normale.x3,
                              k.Abstand_Ursprung,
                              k.Lotfusspunkt_Ursprung.x1,
                              k.Lotfusspunkt_Ursprung.x2,
                              k.Lotfusspunkt_Ursprung.x3,
                              k.Spurpunkt_1.x1,
                              k.Spurpunkt_2.x2,
                              k.Spurpunkt_3.x3,
                              k.cos_E_x2x3,
                              k.cos_E_x1x3,
                              k.cos_E_x1x2,
                              k.Winkel_E_x2x3,
                              k.Winkel_E_x1x3,
                              k.Winkel_E_x1x2};
        const double anders[] = {v.Normale.x1,
                                 v.Normale.x2,
                                 v.Normale.x3,
                                 v.Ebene_d,
                                 v.Hesse_Normale.x1,
                                 v.Hesse_Normale.x2,
                                 v.Hesse_Normale.x3,
                                 v.Abstand_Ursprung,
                                 v.Lotfusspunkt_Ursprung.x1,
                                 v.Lotfusspunkt_Ursprung.x2,
                                 v.Lotfusspunkt_Ursprung.x3,
                                 v.Spurpunkt_1.x1,
                                 v.Spurpunkt_2.x2,
                                 v.Spurpunkt_3.x3,
                                 v.cos_E_x2x3,
                                 v.cos_E_x1x3,
                                 v.cos_E_x1x2,
                                 v.Winkel_E_x2x3,
                                 v.Winkel_E_x1x3,
                                 v.Winkel_E_x1x2};
        for (std::size_t i = 0; i < sizeof ist / sizeof ist[0]; ++i) {
            if (!bitgleich(ist[i], anders[i])) {
                return "the plane's measures change with the order of the vertices";
            }
        }
    }
    return "";
}

// A, A + d and A + t * d, all times 2^e, for integers below 2^21: exact
// doubles on one straight line.
inline std::string kollinear(const std::int32_t (&a)[3], const std::int32_t (&d)[3], int t, int e)
{
    const auto punkt = [&](int s) {
        return Eckpunkt{std::ldexp(a[0] + s * d[0], e), std::ldexp(a[1] + s * d[1], e), std::ldexp(a[2] + s * d[2], e)};
    };
    const Eckpunkt A = punkt(0);
    const Eckpunkt B = punkt(1);
    const Eckpunkt C = punkt(t);
    if (mindestensZweiGleich(A, B, C)) {
        return "";
    }
    const Ergebnis r = berechne(A, B, C);
    for (const double c : {r.cos_BAC, r.cos_ABC, r.cos_BCA}) {
        if (c != 1.0 && c != -1.0) {
            return "a cosine of distinct collinear vertices is " + std::to_string(c) + ", not -1 or 1";
        }
    }
    return "";
}

inline std::string pruefe(Eckpunkt A, Eckpunkt B, Eckpunkt C, int k)
{
    std::string fehler = skalierbar(A, B, C, k);
    if (fehler.empty()) {
        fehler = vertauschbar(A, B, C);
    }
    if (fehler.empty()) {
        fehler = winkelImBereich(A, B, C);
    }
    if (fehler.empty()) {
        fehler = kenngroessenVertauschbar(A, B, C);
    }
    if (fehler.empty()) {
        fehler = ebeneVertauschbar(A, B, C);
    }
    return fehler;
}

}  // namespace masse_pruefung

#endif
