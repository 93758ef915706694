// The further measures of a triangle, as triangle calculators give them,
// each the double nearest its exact value.
#ifndef DREIECK_KENNGROESSEN_H
#define DREIECK_KENNGROESSEN_H

#include "geometrie.h"
#include "runden.h"

enum class Seitenart { gleichseitig, gleichschenklig, unregelmaessig };

// entartet: three distinct vertices on one line, two that coincide, or a
// vertex that is not finite.
enum class Winkelart { spitzwinklig, rechtwinklig, stumpfwinklig, entartet };

// The least kinds, until they are worked out.
template <>
struct Vorgabe<Seitenart> {
    static constexpr Seitenart wert = Seitenart::unregelmaessig;
};

template <>
struct Vorgabe<Winkelart> {
    static constexpr Winkelart wert = Winkelart::entartet;
};

// The further measures (werte.def), each NaN until it is worked out.
struct Kenngroessen {
#define IN_KENNGROESSEN(name, typ) typ name = Vorgabe<typ>::wert;
#include "werte.def"
};

// The one list of the further measures by name, in the record's order.
inline constexpr Eintrag<Kenngroessen, double, Eckpunkt, Seitenart, Winkelart> kenngroessenListe[] = {
#define IN_KENNGROESSEN(name, typ) {#name, &Kenngroessen::name},
#include "werte.def"
};

template <class F>
void jederWert(const Kenngroessen& k, F&& f)
{
    jederEintrag(k, kenngroessenListe, f);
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

// The double nearest (sqrt(q[0]) + ... + sqrt(q[n - 1])) * 2^exponent for
// q[i] >= 0, as the perimeter is rounded; the pyramid's and the prism's
// surfaces are such sums too.
double gerundeteWurzelsumme(const Ganzzahl* q, int n, long exponent);

#endif
