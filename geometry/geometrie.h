// Measures of a triangle in three-dimensional space: pure double arithmetic,
// no input, no output, no state.
#ifndef DREIECK_GEOMETRIE_H
#define DREIECK_GEOMETRIE_H

#include <string>
#include <utility>
#include <vector>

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

// An exact number as a school writes it: zaehler/nenner * sqrt(radikand),
// the fraction in lowest terms with nenner > 0, the radikand a square-free
// integer, "1" for a rational number; integers in decimal, of any length.
// gibt is false where the number has no such form here: a root whose
// radicand could not be reduced for certain, or an integer in the form of
// more than 20 digits. Then the page shows the decimal only.
struct Exakt {
    bool gibt;
    std::string zaehler;
    std::string nenner;
    std::string radikand;
};

// Three exact coordinates; each may lack a form of its own.
struct ExakterVektor {
    Exakt x1;
    Exakt x2;
    Exakt x3;
};

// The worked solution of a triangle with three distinct vertices: every
// value exact, from the coordinates as typed, each read as the shortest
// decimal that gives back its double (0.1 is 1/10).
struct Rechenweg {
    bool gibt;  // false where two vertices coincide or a coordinate is not finite
    ExakterVektor A;
    ExakterVektor B;
    ExakterVektor C;
    ExakterVektor Vektor_AB;
    ExakterVektor Vektor_AC;
    ExakterVektor Vektor_BC;
    // The sums of squares under the sides' roots: AB = sqrt(AB_Quadrat).
    Exakt AB_Quadrat;
    Exakt AC_Quadrat;
    Exakt BC_Quadrat;
    Exakt AB;
    Exakt AC;
    Exakt BC;
    // The dot products of the edge vectors leaving each vertex.
    Exakt Skalar_BAC;
    Exakt Skalar_ABC;
    Exakt Skalar_BCA;
    Exakt cos_BAC;
    Exakt cos_ABC;
    Exakt cos_BCA;
    // Whole degrees where the angle is exact (0, 30, 45, 60, 90, 120, 135,
    // 150, 180), otherwise -1.
    int Winkel_BAC;
    int Winkel_ABC;
    int Winkel_BCA;
    ExakterVektor Kreuzprodukt;  // AB x AC
    Exakt Kreuzprodukt_Quadrat;  // its squared length
    Exakt Flaecheninhalt;
    bool kollinear;  // then no normal, plane, circumcircle or orthocentre
    // The normal: coprime integers, Kreuzprodukt = Normale_Faktor * Normale;
    // the plane is Normale . X = Ebene_d.
    Exakt Normale_Faktor;
    ExakterVektor Normale;
    Exakt Ebene_d;
    // The perimeter's terms: the rational one first, then by rising radicand,
    // one for each; empty where a side has no form.
    std::vector<Exakt> Umfang;
    Exakt Hoehe_A;
    Exakt Hoehe_B;
    Exakt Hoehe_C;
    Exakt Seitenhalbierende_A;
    Exakt Seitenhalbierende_B;
    Exakt Seitenhalbierende_C;
    Exakt Umkreisradius;
    Exakt Inkreisradius;  // exact only where the sides share one root
    ExakterVektor Schwerpunkt;
    ExakterVektor Umkreismittelpunkt;
    ExakterVektor Inkreismittelpunkt;
    ExakterVektor Hoehenschnittpunkt;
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

// The worked solution of the triangle ABC, every value exact or absent.
Rechenweg berechneRechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// An exact number as text: "3", "-1/2", "2*sqrt(6)", "-sqrt(3)",
// "1/30*sqrt(6)"; "" where it has no form.
std::string exaktText(const Exakt& x);

// The values of a worked solution by name, each as exaktText writes it, in
// the order a school works them out; a vector or point is "(a, b, c)", the
// plane "(n1, n2, n3, d)", the perimeter its terms joined by " + ", an exact
// angle its degrees. A value without a form is left out, and so is all of
// a solution that does not exist.
std::vector<std::pair<std::string, std::string>> rechenwegTexte(const Rechenweg& w);

// The shortest decimal that reads back as the finite double x, as an exact
// fraction in lowest terms, of any length: 0.1 is 1/10, 1e-3 is 1/1000.
Exakt kuerzesteDezimale(double x);

// P and Q coincide: all three coordinates are equal as doubles, no tolerance.
bool gleich(Eckpunkt P, Eckpunkt Q);

// At least two of A, B, C coincide.
bool mindestensZweiGleich(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
