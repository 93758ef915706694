// Measures of a triangle in three-dimensional space: pure double arithmetic,
// no input, no output, no state.
#ifndef DREIECK_GEOMETRIE_H
#define DREIECK_GEOMETRIE_H

struct Eckpunkt {
    double x1;
    double x2;
    double x3;
};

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

// Distance of P and Q.
double abstand(Eckpunkt P, Eckpunkt Q);

// All measures of the triangle ABC. Never fails: degenerate input gives
// infinite or not-a-number fields.
Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P and Q coincide: all three coordinates are equal as doubles, no tolerance.
bool gleich(Eckpunkt P, Eckpunkt Q);

// At least two of A, B, C coincide.
bool mindestensZweiGleich(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
