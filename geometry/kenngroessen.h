// The further measures of a triangle, as triangle calculators give them,
// each the double nearest its exact value.
#ifndef DREIECK_KENNGROESSEN_H
#define DREIECK_KENNGROESSEN_H

#include "geometrie.h"

enum class Seitenart { gleichseitig, gleichschenklig, unregelmaessig };

// entartet: three distinct vertices on one line, two that coincide, or a
// vertex that is not finite.
enum class Winkelart { spitzwinklig, rechtwinklig, stumpfwinklig, entartet };

// Each measure NaN, and the kinds the least, until it is worked out.
struct Kenngroessen {
    double Umfang = keinWert;
    // From each vertex to the line through the other two.
    double Hoehe_A = keinWert;
    double Hoehe_B = keinWert;
    double Hoehe_C = keinWert;
    // From each vertex to the middle of the opposite side.
    double Seitenhalbierende_A = keinWert;
    double Seitenhalbierende_B = keinWert;
    double Seitenhalbierende_C = keinWert;
    double Umkreisradius = keinWert;
    double Inkreisradius = keinWert;
    Eckpunkt Schwerpunkt = keinPunkt;
    Eckpunkt Umkreismittelpunkt = keinPunkt;
    Eckpunkt Inkreismittelpunkt = keinPunkt;
    Eckpunkt Hoehenschnittpunkt = keinPunkt;
    Seitenart Art_Seiten = Seitenart::unregelmaessig;  // from the exact squared sides
    Winkelart Art_Winkel = Winkelart::entartet;        // from the exact dot products at the vertices
};

// The one list of the further measures by name, in the record's order.
template <class F>
void jederWert(const Kenngroessen& k, F&& f)
{
    f("Umfang", k.Umfang);
    f("Hoehe_A", k.Hoehe_A);
    f("Hoehe_B", k.Hoehe_B);
    f("Hoehe_C", k.Hoehe_C);
    f("Seitenhalbierende_A", k.Seitenhalbierende_A);
    f("Seitenhalbierende_B", k.Seitenhalbierende_B);
    f("Seitenhalbierende_C", k.Seitenhalbierende_C);
    f("Umkreisradius", k.Umkreisradius);
    f("Inkreisradius", k.Inkreisradius);
    f("Schwerpunkt", k.Schwerpunkt);
    f("Umkreismittelpunkt", k.Umkreismittelpunkt);
    f("Inkreismittelpunkt", k.Inkreismittelpunkt);
    f("Hoehenschnittpunkt", k.Hoehenschnittpunkt);
    f("Art_Seiten", k.Art_Seiten);
    f("Art_Winkel", k.Art_Winkel);
}

// The words for the kinds, as the page gets them.
const char* name(Seitenart art);
const char* name(Winkelart art);

// The further measures of the triangle ABC. Where the three vertices lie on
// one line, the circumcircle and the orthocentre do not exist (NaN), and
// the heights and the inradius are 0. Where two vertices coincide, only the
// perimeter, the medians, the centroid and the kind of sides have a value;
// where a coordinate is not finite, no double has a value.
Kenngroessen berechneKenngroessen(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
