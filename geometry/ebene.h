// The plane of a triangle as a worksheet asks for it, each measure the
// double nearest its exact value, from the vertices' doubles.
#ifndef DREIECK_EBENE_H
#define DREIECK_EBENE_H

#include "geometrie.h"

// What the plane E through A, B and C gives beyond its equation. All NaN
// where the vertices lie on one line, two coincide or a coordinate is not
// finite; a point on an axis is NaN where E is parallel to that axis or
// holds it. Punkt_D is there wherever the coordinates are finite.
struct Ebenenmasse {
    // The distance of the origin from E, and the foot of the perpendicular.
    double Abstand_Ursprung;
    Eckpunkt Lotfusspunkt_Ursprung;
    // Where E meets the x1, the x2 and the x3 axis.
    Eckpunkt Spurpunkt_1;
    Eckpunkt Spurpunkt_2;
    Eckpunkt Spurpunkt_3;
    // The angle between E and each coordinate plane, 0 to 90 degrees, and
    // its cosine.
    double cos_E_x2x3;
    double cos_E_x1x3;
    double cos_E_x1x2;
    double Winkel_E_x2x3;
    double Winkel_E_x1x3;
    double Winkel_E_x1x2;
    // A + C - B, the fourth vertex of the parallelogram ABCD.
    Eckpunkt Punkt_D;
};

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
