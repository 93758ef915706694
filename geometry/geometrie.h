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

enum class Seitenart { gleichseitig, gleichschenklig, unregelmaessig };

// entartet: three distinct vertices on one line.
enum class Winkelart { spitzwinklig, rechtwinklig, stumpfwinklig, entartet };

// Further measures of a triangle, each the double nearest its exact value.
struct Kenngroessen {
    double Umfang;
    // From each vertex to the line through the other two.
    double Hoehe_A;
    double Hoehe_B;
    double Hoehe_C;
    // From each vertex to the middle of the opposite side.
    double Seitenhalbierende_A;
    double Seitenhalbierende_B;
    double Seitenhalbierende_C;
    double Umkreisradius;
    double Inkreisradius;
    Eckpunkt Schwerpunkt;
    Eckpunkt Umkreismittelpunkt;
    Eckpunkt Inkreismittelpunkt;
    Eckpunkt Hoehenschnittpunkt;
    // AB x AC, a vector; the plane of the triangle is Normale . X = Ebene_d.
    Eckpunkt Normale;
    double Ebene_d;
    Seitenart Art_Seiten;  // from the exact squared sides
    Winkelart Art_Winkel;  // from the exact dot products at the vertices
};

// Distance of P and Q.
double abstand(Eckpunkt P, Eckpunkt Q);

// All measures of the triangle ABC. Never fails: degenerate input gives
// infinite or not-a-number fields.
Ergebnis berechne(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// The further measures of the triangle ABC. Where the three vertices lie on
// one line, the circumcircle, the orthocentre and the plane do not exist
// (NaN), the normal is 0, and the heights and the inradius are 0. Where two
// vertices coincide, only the perimeter, the medians, the centroid, the
// normal (0) and the kind of sides have a value, and the kind of angles is
// entartet; where a coordinate is not finite, no double has a value.
Kenngroessen berechneKenngroessen(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P and Q coincide: all three coordinates are equal as doubles, no tolerance.
bool gleich(Eckpunkt P, Eckpunkt Q);

// At least two of A, B, C coincide.
bool mindestensZweiGleich(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// P's three coordinates are finite.
bool endlich(Eckpunkt P);

#endif
