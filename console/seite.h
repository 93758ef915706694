// What the web page gets of a report besides its text, by name: the
// vertices and measures as doubles, the further measures, the plane and
// the worked solution's exact forms, each record written from its own
// list of values. The page writes every number with its own formatter.
#ifndef DREIECK_SEITE_H
#define DREIECK_SEITE_H

#include <string>

struct Eckpunkt;
struct Ergebnis;

// One JSON object. A double is written with 17 significant digits, so that
// it reads back as the same double; NaN is null and an infinity 1e999 or
// -1e999, which JSON.parse reads as one.
std::string seitendaten(Eckpunkt A, Eckpunkt B, Eckpunkt C, const Ergebnis& e);

// The point P beside the triangle ABC, as one JSON object in the same way:
// {"masse": its doubles, "rechenweg": its exact forms}; with a direction
// v, the line through P along it too: "gerade" its doubles, "geradenweg"
// its exact forms.
std::string punktdaten(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, const Eckpunkt* v = nullptr);

#endif
