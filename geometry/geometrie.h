// Measures of a triangle in three-dimensional space: pure double arithmetic,
// no input, no output, no state.
#ifndef DREIECK_GEOMETRIE_H
#define DREIECK_GEOMETRIE_H

#include <limits>

struct Eckpunkt {
    double x1;
    double x2;
    double x3;
};

// What a measure is where it does not exist.
inline constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();
inline constexpr Eckpunkt keinPunkt = {keinWert, keinWert, keinWert};

struct Ergebnis {
    double AB;
    double AC;
    double BC;
    double cos_BAC;
    double cos_ABC;
    double cos_BCA;
    double Bogen_BAC;
    double Bogen_ABC;
    double Bogen_BCA;
    double Winkel_BAC;
    double Winkel_ABC;
    double Winkel_BCA;
    double halbesProdukt;
    double Flaecheninhalt;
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
template <class F>
void jederWert(const Ergebnis& e, F&& f)
{
    f("AB", e.AB);
    f("AC", e.AC);
    f("BC", e.BC);
    f("cos_BAC", e.cos_BAC);
    f("cos_ABC", e.cos_ABC);
    f("cos_BCA", e.cos_BCA);
    f("Bogen_BAC", e.Bogen_BAC);
    f("Bogen_ABC", e.Bogen_ABC);
    f("Bogen_BCA", e.Bogen_BCA);
    f("Winkel_BAC", e.Winkel_BAC);
    f("Winkel_ABC", e.Winkel_ABC);
    f("Winkel_BCA", e.Winkel_BCA);
    f("halbesProdukt", e.halbesProdukt);
    f("Flaecheninhalt", e.Flaecheninhalt);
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
