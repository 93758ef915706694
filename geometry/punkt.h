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

// The doubles. Where gibt is false (no plane, or a coordinate of the four
// points is not finite) all is NaN; where P lies in E, the foot and the
// mirror image are P, and volume and angles are NaN.
struct Punktmasse {
    bool gibt = false;
    bool in_E = false;
    Eckpunkt Punkt_P = keinPunkt;
    double Abstand_P = keinWert;
    Eckpunkt Lotfusspunkt_P = keinPunkt;
    Eckpunkt Spiegelpunkt_P = keinPunkt;
    double Volumen = keinWert;
    double sin_AP_E = keinWert;
    double sin_BP_E = keinWert;
    double sin_CP_E = keinWert;
    // The angle of each lateral edge with E, 0 to 90 degrees.
    double Winkel_AP_E = keinWert;
    double Winkel_BP_E = keinWert;
    double Winkel_CP_E = keinWert;
};

template <class F>
void jederWert(const Punktmasse& m, F&& f)
{
    f("gibt", m.gibt);
    f("in_E", m.in_E);
    f("Punkt_P", m.Punkt_P);
    f("Abstand_P", m.Abstand_P);
    f("Lotfusspunkt_P", m.Lotfusspunkt_P);
    f("Spiegelpunkt_P", m.Spiegelpunkt_P);
    f("Volumen", m.Volumen);
    f("sin_AP_E", m.sin_AP_E);
    f("sin_BP_E", m.sin_BP_E);
    f("sin_CP_E", m.sin_CP_E);
    f("Winkel_AP_E", m.Winkel_AP_E);
    f("Winkel_BP_E", m.Winkel_BP_E);
    f("Winkel_CP_E", m.Winkel_CP_E);
}

Punktmasse berechnePunktmasse(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P);

// The worked solution, every value exact or absent, with E: n . X = d the
// plane of the triangle's worked solution (its Normale and Ebene_d).
struct Punktrechenweg {
    bool gibt;       // the triangle has a worked solution and P is finite
    bool kollinear;  // then there is no plane: P alone
    bool in_E;
    bool Normalenseite;  // P lies on the side of E that n points to
    ExakterVektor Punkt_P;
    // n . OP, and the distance |n . OP - d| / |n|.
    Exakt Normale_mal_P;
    Exakt Abstand_P;
    // The Lotgerade x = OP + t n meets E at t = Lotparameter_P, in F;
    // P' = OP + 2t n.
    Exakt Lotparameter_P;
    ExakterVektor Lotfusspunkt_P;
    ExakterVektor Spiegelpunkt_P;
    // (AB x AC) . AP, and the volume a sixth of its size.
    Exakt Spatprodukt;
    Exakt Volumen;
    // The lateral edges, their squared lengths, their lengths and their
    // dot products with n; sin phi = |n . AP| / (|n| |AP|), and phi in
    // whole degrees where exact (0, 30, 45, 60, 90), otherwise -1.
    ExakterVektor Vektor_AP;
    ExakterVektor Vektor_BP;
    ExakterVektor Vektor_CP;
    Exakt AP_Quadrat;
    Exakt BP_Quadrat;
    Exakt CP_Quadrat;
    Exakt AP;
    Exakt BP;
    Exakt CP;
    Exakt Skalar_n_AP;
    Exakt Skalar_n_BP;
    Exakt Skalar_n_CP;
    Exakt sin_AP_E;
    Exakt sin_BP_E;
    Exakt sin_CP_E;
    int Winkel_AP_E;
    int Winkel_BP_E;
    int Winkel_CP_E;
};

template <class F>
void jederWert(const Punktrechenweg& w, F&& f)
{
    f("gibt", w.gibt);
    f("kollinear", w.kollinear);
    f("in_E", w.in_E);
    f("Normalenseite", w.Normalenseite);
    f("Punkt_P", w.Punkt_P);
    f("Normale_mal_P", w.Normale_mal_P);
    f("Abstand_P", w.Abstand_P);
    f("Lotparameter_P", w.Lotparameter_P);
    f("Lotfusspunkt_P", w.Lotfusspunkt_P);
    f("Spiegelpunkt_P", w.Spiegelpunkt_P);
    f("Spatprodukt", w.Spatprodukt);
    f("Volumen", w.Volumen);
    f("Vektor_AP", w.Vektor_AP);
    f("Vektor_BP", w.Vektor_BP);
    f("Vektor_CP", w.Vektor_CP);
    f("AP_Quadrat", w.AP_Quadrat);
    f("BP_Quadrat", w.BP_Quadrat);
    f("CP_Quadrat", w.CP_Quadrat);
    f("AP", w.AP);
    f("BP", w.BP);
    f("CP", w.CP);
    f("Skalar_n_AP", w.Skalar_n_AP);
    f("Skalar_n_BP", w.Skalar_n_BP);
    f("Skalar_n_CP", w.Skalar_n_CP);
    f("sin_AP_E", w.sin_AP_E);
    f("sin_BP_E", w.sin_BP_E);
    f("sin_CP_E", w.sin_CP_E);
    f("Winkel_AP_E", Grad{w.Winkel_AP_E});
    f("Winkel_BP_E", Grad{w.Winkel_BP_E});
    f("Winkel_CP_E", Grad{w.Winkel_CP_E});
}

Punktrechenweg berechnePunktrechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P);

// Each value that has a form, by name, as text, as rechenwegTexte writes
// them.
std::vector<std::pair<std::string, std::string>> punktTexte(const Punktrechenweg& w);

#endif
