// The worked solution of a triangle as a school writes it: every value
// exact, from the coordinates as typed, or absent.
#ifndef DREIECK_RECHENWEG_H
#define DREIECK_RECHENWEG_H

#include <string>
#include <utility>
#include <vector>

#include "ebene.h"
#include "exakt.h"
#include "geometrie.h"

// The plane n . X = d.
struct ExakteEbene {
    ExakterVektor n;
    Exakt d;
};

// The worked solution of a triangle with three distinct vertices: every
// value exact, from the coordinates as typed, each read as the shortest
// decimal that gives back its double (0.1 is 1/10); what each is, werte.def
// says.
struct Rechenweg {
#define IN_RECHENWEG(name, form) form name;
#include "werte.def"
};

// The one list of a worked solution's values by name, in the order a
// school works them out, after its two facts. Whoever reads a solution by
// name, text or page, goes through this list; nothing else names them.
using Rechenwegeintrag = Eintrag<Rechenweg, bool, Exakt, ExakterVektor, int, ExakteEbene, std::vector<Exakt>, Viereck>;
inline constexpr Rechenwegeintrag rechenwegListe[] = {
#define IN_RECHENWEG(name, form) {#name, &Rechenweg::name},
#include "werte.def"
};

// f(name, value) for each, where the value is a fact (bool), an Exakt, an
// ExakterVektor (a vector or a point), a Grad, an ExakteEbene, the
// perimeter's terms (a std::vector<Exakt>) or a parallelogram's kind.
template <class F>
void jederWert(const Rechenweg& w, F&& f)
{
    jederEintrag(w, rechenwegListe, f);
}

// The worked solution of the triangle ABC, every value exact or absent.
Rechenweg berechneRechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// Pieces that the point P's worked solution shares.
struct Vektor;

// A sum of roots as the worked solution writes it: its terms by rising
// radicand, the rational one first, equal roots added; none where a term
// has no form.
std::vector<Exakt> wurzelsumme(const std::vector<Form>& summanden);

// v / nenner, each component exact.
ExakterVektor exakterVektor(const Vektor& v, const Ganzzahl& nenner);

// The angle in whole degrees where its squared cosine s^2 / (q1 q2) is
// 0, 1/4, 1/2, 3/4 or 1; otherwise -1.
int exakterWinkel(const Ganzzahl& s, const Ganzzahl& q1, const Ganzzahl& q2);

// The normal as a school writes it from the cross product n: n = teiler *
// normale, normale's integers coprime and the first that is not 0
// positive; false where that has no form of at most 20 digits before
// their zeros.
bool schulnormale(const Vektor& n, Vektor& normale, Ganzzahl& teiler);

// Each value that has a form, by name, as text: a number as exaktText
// writes it, a vector or point "(a, b, c)", the plane "(n1, n2, n3, d)",
// the perimeter its terms joined by " + ", an exact angle its degrees. All
// of a solution that does not exist is left out.
std::vector<std::pair<std::string, std::string>> rechenwegTexte(const Rechenweg& w);

#endif
