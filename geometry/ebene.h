// The plane of a triangle as a worksheet asks for it, each measure the
// double nearest its exact value, from the vertices' doubles.
#ifndef DREIECK_EBENE_H
#define DREIECK_EBENE_H

#include "geometrie.h"

// The plane E through A, B and C and what a worksheet asks of it beyond
// its equation (werte.def); a point on an axis is NaN where E is parallel
// to that axis or holds it.
struct Ebenenmasse {
#define IN_EBENENMASSE(name, typ) typ name = Vorgabe<typ>::wert;
#include "werte.def"
};

// The one list of the plane's values by name, in the record's order.
inline constexpr Eintrag<Ebenenmasse, bool, double, Eckpunkt> ebenenListe[] = {
#define IN_EBENENMASSE(name, typ) {#name, &Ebenenmasse::name},
#include "werte.def"
};

template <class F>
void jederWert(const Ebenenmasse& m, F&& f)
{
    jederEintrag(m, ebenenListe, f);
}

Ebenenmasse berechneEbenenmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C);

#endif
