// Measures of a triangle in three-dimensional space: pure double arithmetic,
// no input, no output, no state.
#ifndef DREIECK_GEOMETRIE_H
#define DREIECK_GEOMETRIE_H

#include <limits>

#include "liste.h"

struct Eckpunkt {
    double x1;
    double x2;
    double x3;
};

// What a measure is where it does not exist.
inline constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();
inline constexpr Eckpunkt keinPunkt = {keinWert, keinWert, keinWert};

// What a value is until it is worked out: NaN, no point.
template <>
struct Vorgabe<double> {
    static constexpr double wert = keinWert;
};

template <>
struct Vorgabe<Eckpunkt> {
    static constexpr Eckpunkt wert = keinPunkt;
};

// The report's measures (werte.def).
struct Ergebnis {
#define IN_ERGEBNIS(name, typ) typ name;
#include "werte.def"
};

// The vertices by name.
template <class F>
void jederEckpunkt(Eckpunkt A, Eckpunkt B, Eckpunkt C, F&& f)
{
    f("A", A);
    f("B", B);
    f("C", C);
}

// The one list of a report's values by name, in the record's order:
// f(name, value) for each. Whoever reads a report by name goes through it.
inline constexpr Eintrag<Ergebnis, double> ergebnisListe[] = {
#define IN_ERGEBNIS(name, typ) {#name, &Ergebnis::name},
#include "werte.def"
};

template <class F>
void jederWert(const Ergebnis& e, F&& f)
{
    jederEintrag(e, ergebnisListe, f);
}

// Distance of P and Q.
double abstand(Eckpunkt P, Eckpunkt Q);

// All measures of the triangle ABC. Never fails: degenerate input gives
// infinite or not-a-number fields.
Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P and Q coincide: all three coordinates are equal as doubles, no tolerance.
bool gleich(Eckpunkt P, Eckpunkt Q);

// At least two of A, B, C coincide.
bool mindestensZweiGleich(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P's three coordinates are finite.
bool endlich(Eckpunkt P);

#endif
