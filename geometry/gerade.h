// A line g through the point P with the direction v beside the triangle
// ABC, as a school's task goes on: whether it meets the plane E, where and
// at what angle, and where the point it meets lies against the triangle;
// or how far it runs from E. Both as doubles, each the nearest to its
// exact value, and as the worked solution's exact forms from the
// coordinates as typed.
#ifndef DREIECK_GERADE_H
#define DREIECK_GERADE_H

#include <string>
#include <utility>
#include <vector>

#include "exakt.h"
#include "geometrie.h"

// Where the point Q in E lies against the triangle ABC; keine where g does
// not meet E in one point.
enum class Lage { keine, innerhalb, rand, ausserhalb };

template <>
struct Vorgabe<Lage> {
    static constexpr Lage wert = Lage::keine;
};

// The kind's word, as the page gets it: "innerhalb", "Rand", "ausserhalb";
// "" for keine.
const char* name(Lage lage);

// The doubles (geradenwerte.def), NaN where a value does not exist.
struct Geradenmasse {
#define IN_GERADENMASSE(name, typ) typ name = Vorgabe<typ>::wert;
#include "geradenwerte.def"
};

inline constexpr Eintrag<Geradenmasse, bool, double, Eckpunkt, Lage> geradenmassListe[] = {
#define IN_GERADENMASSE(name, typ) {#name, &Geradenmasse::name},
#include "geradenwerte.def"
};

template <class F>
void jederWert(const Geradenmasse& m, F&& f)
{
    jederEintrag(m, geradenmassListe, f);
}

Geradenmasse berechneGeradenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v);

// The worked solution, every value exact or absent (geradenwerte.def).
struct Geradenrechenweg {
#define IN_GERADENRECHENWEG(name, form) form name;
#include "geradenwerte.def"
};

inline constexpr Eintrag<Geradenrechenweg, bool, Exakt, ExakterVektor, int, Lage> geradenrechenwegListe[] = {
#define IN_GERADENRECHENWEG(name, form) {#name, &Geradenrechenweg::name},
#include "geradenwerte.def"
};

template <class F>
void jederWert(const Geradenrechenweg& w, F&& f)
{
    jederEintrag(w, geradenrechenwegListe, f);
}

Geradenrechenweg berechneGeradenrechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, Eckpunkt v);

// Each value that has a form, by name, as text, as rechenwegTexte writes
// them; the Lage as its word.
std::vector<std::pair<std::string, std::string>> geradenTexte(const Geradenrechenweg& w);

#endif
