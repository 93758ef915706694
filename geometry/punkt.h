// A fourth point P beside the triangle ABC, as a school's task goes on:
// its distance from the plane E, the foot of the perpendicular from P and
// P mirrored in E, the pyramid ABCP and the angles of its lateral edges
// with E. Both as doubles, each the nearest to its exact value, and as the
// worked solution's exact forms from the coordinates as typed.
#ifndef DREIECK_PUNKT_H
#define DREIECK_PUNKT_H

#include "exakt.h"
#include "geometrie.h"
#include "rechenweg.h"

// The doubles (punktwerte.def); where P lies in E, the foot and the
// mirror image are P, and the solids, their faces and angles are NaN.
struct Punktmasse {
#define IN_PUNKTMASSE(name, typ) typ name = Vorgabe<typ>::wert;
#include "punktwerte.def"
};

inline constexpr Eintrag<Punktmasse, bool, double, Eckpunkt> punktmassListe[] = {
#define IN_PUNKTMASSE(name, typ) {#name, &Punktmasse::name},
#include "punktwerte.def"
};

template <class F>
void jederWert(const Punktmasse& m, F&& f)
{
    jederEintrag(m, punktmassListe, f);
}

Punktmasse berechnePunktmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P);

// The worked solution, every value exact or absent (punktwerte.def).
struct Punktrechenweg {
#define IN_PUNKTRECHENWEG(name, form) form name;
#include "punktwerte.def"
};

inline constexpr Eintrag<Punktrechenweg, bool, Exakt, ExakterVektor, int, std::vector<Exakt>> punktrechenwegListe[] = {
#define IN_PUNKTRECHENWEG(name, form) {#name, &Punktrechenweg::name},
#include "punktwerte.def"
};

template <class F>
void jederWert(const Punktrechenweg& w, F&& f)
{
    jederEintrag(w, punktrechenwegListe, f);
}

Punktrechenweg berechnePunktrechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P);

// The angle in degrees, 0 to 90, of the vector e with the plane of the
// normal m, |m|^2 = mm, for e not 0; the line g's angle is one too.
struct Vektor;
double winkelZurEbene(const Vektor& m, const Ganzzahl& mm, const Vektor& e);

// Each value that has a form, by name, as text, as rechenwegTexte writes
// them.
std::vector<std::pair<std::string, std::string>> punktTexte(const Punktrechenweg& w);

#endif
