// The plane of a triangle as a worksheet asks for it, each measure the
// double nearest its exact value, from the vertices' doubles.
#ifndef DREIECK_EBENE_H
#define DREIECK_EBENE_H

#include "geometrie.h"

// The plane E through A, B and C: n . X = Ebene_d with n the normal as a
// school writes it (AB x AC over the divisor of its components on the
// grid of the doubles, the first that is not 0 positive), and
// what it gives beyond its equation. Where gibt is false (the vertices lie
// on one line, two coincide or a coordinate is not finite) all is NaN but
// the normal, which is 0 where the coordinates are finite, and Punkt_D; a
// point on an axis is NaN where E is parallel to that axis or holds it.
struct Ebenenmasse {
    bool gibt = false;
    Eckpunkt Normale = keinPunkt;
    double Ebene_d = keinWert;
    // The normal of Hesse's normal form: n / |n|, turned away from the
    // origin (as it is where E holds O).
    Eckpunkt Hesse_Normale = keinPunkt;
    // The distance of the origin from E, and the foot of the perpendicular.
    double Abstand_Ursprung = keinWert;
    Eckpunkt Lotfusspunkt_Ursprung = keinPunkt;
    // Where E meets the x1, the x2 and the x3 axis.
    Eckpunkt Spurpunkt_1 = keinPunkt;
    Eckpunkt Spurpunkt_2 = keinPunkt;
    Eckpunkt Spurpunkt_3 = keinPunkt;
    // The angle between E and each coordinate plane, 0 to 90 degrees, and
    // its cosine.
    double cos_E_x2x3 = keinWert;
    double cos_E_x1x3 = keinWert;
    double cos_E_x1x2 = keinWert;
    double Winkel_E_x2x3 = keinWert;
    double Winkel_E_x1x3 = keinWert;
    double Winkel_E_x1x2 = keinWert;
    // A + C - B, the fourth vertex of the parallelogram ABCD.
    Eckpunkt Punkt_D = keinPunkt;
};

// The one list of the plane's values by name, in the record's order.
template <class F>
void jederWert(const Ebenenmasse& m, F&& f)
{
    f("gibt", m.gibt);
    f("Normale", m.Normale);
    f("Ebene_d", m.Ebene_d);
    f("Hesse_Normale", m.Hesse_Normale);
    f("Abstand_Ursprung", m.Abstand_Ursprung);
    f("Lotfusspunkt_Ursprung", m.Lotfusspunkt_Ursprung);
    f("Spurpunkt_1", m.Spurpunkt_1);
    f("Spurpunkt_2", m.Spurpunkt_2);
    f("Spurpunkt_3", m.Spurpunkt_3);
    f("cos_E_x2x3", m.cos_E_x2x3);
    f("cos_E_x1x3", m.cos_E_x1x3);
    f("cos_E_x1x2", m.cos_E_x1x2);
    f("Winkel_E_x2x3", m.Winkel_E_x2x3);
    f("Winkel_E_x1x3", m.Winkel_E_x1x3);
    f("Winkel_E_x1x2", m.Winkel_E_x1x2);
    f("Punkt_D", m.Punkt_D);
}

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
