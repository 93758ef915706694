// Checks of berechne, berechneKenngroessen and berechneEbenenmasse on any
// nine doubles, shared by the unit tests (on a fixed sample) and the fuzz
// target (on whatever it finds). Each follows from every value being the
// double nearest its exact value:
// - scaling all coordinates by 2^k, where no bit of them is lost (subnormal
//   ones included), leaves every cosine and angle as it is and scales every
//   side, halbesProdukt and the area exactly, where the values are normal
//   doubles;
// - swapping B and C swaps the measures at B and C exactly, where the
//   coordinates are finite, and leaves the plane's, the point P's and the
//   line g's as they are but for what belongs to B and C; the pairs
//   come from the records' lists by a rule on the names, and a value that
//   the rule finds no partner for is a fault;
// - three distinct collinear vertices give cosines of exactly -1 or 1;
// - three distinct vertices with finite coordinates have angles from 0 to 180
//   degrees (0 to pi in radians), never not-a-number, that add up to 180 but
//   for the rounding of each and of the sum.
// Each returns what went wrong, or an empty string.
#ifndef DREIECK_MASSE_PRUEFUNG_H
#define DREIECK_MASSE_PRUEFUNG_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ebene.h"
#include "geometrie.h"
#include "gerade.h"
#include "kenngroessen.h"
#include "punkt.h"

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

// A record's values by name, each as its doubles: a point's three
// coordinates, a fact or a kind as a number.
struct Wert {
    const char* name;
    std::size_t anzahl;
    double x[3];
};

using Werte = std::vector<Wert>;

struct Sammler {
    Werte& werte;
    void operator()(const char* name, double x) { werte.push_back({name, 1, {x}}); }
    void operator()(const char* name, Eckpunkt P) { werte.push_back({name, 3, {P.x1, P.x2, P.x3}}); }
    // A parallelogram by its kind: the vertex of its reason goes with its name.
    void operator()(const char* name, Viereck v) { werte.push_back({name, 1, {static_cast<double>(v.art)}}); }
    template <class Art>
    void operator()(const char* name, Art art)
    {
        werte.push_back({name, 1, {static_cast<double>(art)}});
    }
};

template <class Satz>
Werte werte(const Satz& s)
{
    Werte w;
    jederWert(s, Sammler{w});
    return w;
}

// The index of the value of that name, or -1.
inline long stelle(const Werte& w, const std::string& name)
{
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (name == w[i].name) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// How a measure of the report scales with the triangle: by 2^(potenz k),
// from its name (a side is its two vertices, an angle's names start with
// its kind); -1 for a name the rule does not know.
inline int potenz(const std::string& name)
{
    if (name == "halbesProdukt" || name == "Flaecheninhalt") {
        return 2;
    }
    if (name.size() == 2 && name.find_first_not_of("ABC") == std::string::npos) {
        return 1;
    }
    for (const char* winkel : {"cos_", "Bogen_", "Winkel_"}) {
        if (name.rfind(winkel, 0) == 0) {
            return 0;
        }
    }
    return -1;
}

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
    const Werte e = werte(berechne(A, B, C));
    const Werte e2 = werte(berechne(A2, B2, C2));
    for (std::size_t i = 0; i < e.size(); ++i) {
        const int p = potenz(e[i].name);
        const double x = e[i].x[0];
        const double x2 = e2[i].x[0];
        if (p < 0) {
            return std::string(e[i].name) + ": how does it scale?";
        }
        if (p == 0 ? !bitgleich(x, x2)
                   : std::isnormal(x) && std::isnormal(x2) && !bitgleich(std::ldexp(x, p * k), x2)) {
            return std::string(e[i].name) + " changes when the triangle is scaled by 2^" + std::to_string(k);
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

// A part of a name between underscores that names vertices: a side, an
// angle, a face, a parallelogram, a solid; of the letters A, B, C, D and
// P, with one of the triangle's among them. D and P keep their names.
inline bool eckenteil(const std::string& teil)
{
    return teil.find_first_not_of("ABCDP") == std::string::npos && teil.find_first_of("ABC") != std::string::npos;
}

// The k-th way to read a part's vertices once renamed: as they stand and
// backwards (the side CB is BC, the angle CAB is BAC), then each turn of
// either (a face or a parallelogram is a cycle: CBP is BCP, ACDB is ABDC),
// then sorted (a solid is its set of vertices).
inline std::string gelesen(const std::string& teil, std::size_t k)
{
    const std::size_t n = teil.size();
    if (k >= 2 * n) {
        std::string sortiert = teil;
        std::sort(sortiert.begin(), sortiert.end());
        return sortiert;
    }
    std::string t = k % 2 == 0 ? teil : std::string(teil.rbegin(), teil.rend());
    std::rotate(t.begin(), t.begin() + static_cast<long>(k / 2), t.end());
    return t;
}

// The name of a value once the vertices A, B and C are called neu[0],
// neu[1] and neu[2]: each part that names vertices renamed letter by
// letter and read the first way (gelesen) that names a value. D alone is
// that of ABCD. "" where no way names one.
inline std::string umbenannt(const std::string& name, const char* neu, const Werte& w)
{
    const std::string voll = name == "Punkt_D" ? "Punkt_D_ABCD" : name;
    std::vector<std::string> teile;
    std::size_t laengste = 0;
    for (std::size_t anfang = 0; anfang <= voll.size();) {
        const std::size_t ende = std::min(voll.find('_', anfang), voll.size());
        std::string teil = voll.substr(anfang, ende - anfang);
        if (eckenteil(teil)) {
            for (char& c : teil) {
                c = c == 'D' || c == 'P' ? c : neu[c - 'A'];
            }
            laengste = std::max(laengste, teil.size());
        }
        teile.push_back(teil);
        anfang = ende + 1;
    }
    for (std::size_t k = 0; k <= 2 * laengste; ++k) {
        std::string kandidat;
        for (const std::string& teil : teile) {
            kandidat += (kandidat.empty() ? "" : "_") + (eckenteil(teil) ? gelesen(teil, k) : teil);
        }
        kandidat = kandidat == "Punkt_D_ABCD" ? "Punkt_D" : kandidat;
        if (stelle(w, kandidat) >= 0) {
            return kandidat;
        }
    }
    return "";
}

// Each value of the record `ist` bit for bit against its namesake in
// `anders`, the same triangle's record with its vertices renamed by neu.
// A value whose namesake the rule cannot find is a fault too, so that a
// new value is checked or says why not. The names are paired once.
template <class Satz>
std::string wieUmbenannt(const Satz& ist, const Satz& anders, const char* neu)
{
    const Werte w = werte(ist);
    const Werte v = werte(anders);
    static std::map<std::string, std::vector<long>> gepaart;
    std::vector<long>& partner = gepaart[neu];
    for (std::size_t i = partner.size(); i < w.size(); ++i) {
        partner.push_back(stelle(w, umbenannt(w[i].name, neu, w)));
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (partner[i] < 0) {
            return std::string(w[i].name) + ": the rule on names finds no partner once A, B, C are " + neu;
        }
        const Wert& y = v[static_cast<std::size_t>(partner[i])];
        for (std::size_t k = 0; k < w[i].anzahl; ++k) {
            if (y.anzahl != w[i].anzahl || !bitgleich(w[i].x[k], y.x[k])) {
                return std::string(w[i].name) + " is not " + y.name + " once A, B, C are " + neu;
            }
        }
    }
    return "";
}

// Plain double arithmetic, as with an infinite coordinate, need not be
// symmetric: (0.5 * AB) * AC is not (0.5 * AC) * AB.
inline std::string vertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    return endlich(A, B, C) ? wieUmbenannt(berechne(A, B, C), berechne(A, C, B), "ACB") : "";
}

// The further measures are exact too: swapping B and C swaps what belongs
// to them and leaves the rest as it is.
inline std::string kenngroessenVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    return endlich(A, B, C) ? wieUmbenannt(berechneKenngroessen(A, B, C), berechneKenngroessen(A, C, B), "ACB") : "";
}

// The plane's measures belong to the plane alone: the same bits whichever
// order its vertices come in (A, C, B turns the cross product round, B, C,
// A does not; the normal as a school writes it does not turn with it); the
// triangle's own points and parallelograms go with their vertices.
inline std::string ebeneVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    const Ebenenmasse k = berechneEbenenmasse(A, B, C);
    const std::string fehler = wieUmbenannt(k, berechneEbenenmasse(A, C, B), "ACB");
    return fehler.empty() ? wieUmbenannt(k, berechneEbenenmasse(B, C, A), "CAB") : fehler;
}

// The point P's measures: swapping B and C swaps what belongs to them
// (an edge, a face, a prism's vertex) and leaves the rest, the normal as a
// school writes it included.
inline std::string punktVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P)
{
    return wieUmbenannt(berechnePunktmasse(A, B, C, P), berechnePunktmasse(A, C, B, P), "ACB");
}

// The line g through P along v: swapping B and C leaves every double as it
// is (no name of g's names a vertex), and of the exact forms it swaps r and
// s alone, the coefficients of AB and AC.
inline std::string geradeVertauschbar(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v)
{
    const std::string fehler =
        wieUmbenannt(berechneGeradenmasse(A, B, C, P, v), berechneGeradenmasse(A, C, B, P, v), "ACB");
    if (!fehler.empty()) {
        return fehler;
    }
    std::map<std::string, std::string> ist;
    for (const auto& [name, text] : geradenTexte(berechneGeradenrechenweg(A, B, C, P, v))) {
        ist[name] = text;
    }
    std::map<std::string, std::string> anders;
    for (const auto& [name, text] : geradenTexte(berechneGeradenrechenweg(A, C, B, P, v))) {
        anders[name == "r_g" ? "s_g" : name == "s_g" ? "r_g" : name] = text;
    }
    for (const auto& [name, text] : ist) {
        const auto dort = anders.find(name);
        if (dort == anders.end() || dort->second != text) {
            return "the form " + name + " is " + text + ", with B and C swapped " +
                   (dort == anders.end() ? "none" : dort->second);
        }
    }
    return ist.size() == anders.size() ? "" : "forms that only one order of B and C has";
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
