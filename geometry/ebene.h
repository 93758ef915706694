// The plane of a triangle as a worksheet asks for it, each measure the
// double nearest its exact value, from the vertices' doubles.
#ifndef DREIECK_EBENE_H
#define DREIECK_EBENE_H

#include <string>

#include "geometrie.h"

enum class Viereckart { parallelogramm, rechteck, raute, quadrat, entartet };

// A parallelogram with two sides of the triangle, and what decides its
// kind: ecke (0 to 2 for A to C) is the vertex where those two sides meet,
// a rectangle where the angle there is right, a rhombus where they are
// equal; entartet where the vertices lie on one line or two coincide, and
// none (ecke -1) where a coordinate is not finite.
struct Viereck {
    Viereckart art;
    int ecke;
};

template <>
struct Vorgabe<Viereck> {
    static constexpr Viereck wert = {Viereckart::entartet, -1};
};

// The kind's word, as the page gets it; the angle at the vertex ecke by
// its name in the report (Winkel_ABC), and the two sides that meet there
// (AB, BC).
const char* name(Viereckart art);
const char* winkelName(int ecke);
const char* seitenName(int ecke, int k);

// The kind of the parallelogram with the sides u and v at the vertex ecke,
// where the triangle spans a plane (eben); otherwise entartet.
struct Vektor;
Viereck viereck(int ecke, const Vektor& u, const Vektor& v, bool eben);

// The kind as one text: its word, then the right angle's name and the
// equal sides' where they decide it ("Quadrat Winkel_ABC AB BC"); "" for
// none.
std::string viereckText(Viereck v);

// The plane E through A, B and C and what a worksheet asks of it beyond
// its equation, and the triangle's own points and parallelograms
// (werte.def); a point on an axis is NaN where E is parallel to that axis
// or holds it.
struct Ebenenmasse {
#define IN_EBENENMASSE(name, typ) typ name = Vorgabe<typ>::wert;
#include "werte.def"
};

// The one list of the plane's values by name, in the record's order.
inline constexpr Eintrag<Ebenenmasse, bool, double, Eckpunkt, Viereck> ebenenListe[] = {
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
