// The worked solution of a triangle as a school writes it: every value
// exact, from the coordinates as typed, or absent.
#ifndef DREIECK_RECHENWEG_H
#define DREIECK_RECHENWEG_H

#include <string>
#include <utility>
#include <vector>

#include "exakt.h"
#include "geometrie.h"

// The plane n . X = d.
struct ExakteEbene {
    ExakterVektor n;
    Exakt d;
};

// The worked solution of a triangle with three distinct vertices: every
// value exact, from the coordinates as typed, each read as the shortest
// decimal that gives back its double (0.1 is 1/10).
struct Rechenweg {
    bool gibt;  // false where two vertices coincide or a coordinate is not finite
    ExakterVektor A;
    ExakterVektor B;
    ExakterVektor C;
    ExakterVektor Vektor_AB;
    ExakterVektor Vektor_AC;
    ExakterVektor Vektor_BC;
    // The sums of squares under the sides' roots: AB = sqrt(AB_Quadrat).
    Exakt AB_Quadrat;
    Exakt AC_Quadrat;
    Exakt BC_Quadrat;
    Exakt AB;
    Exakt AC;
    Exakt BC;
    // The dot products of the edge vectors leaving each vertex.
    Exakt Skalar_BAC;
    Exakt Skalar_ABC;
    Exakt Skalar_BCA;
    Exakt cos_BAC;
    Exakt cos_ABC;
    Exakt cos_BCA;
    // Whole degrees where the angle is exact (0, 30, 45, 60, 90, 120, 135,
    // 150, 180), otherwise -1.
    int Winkel_BAC;
    int Winkel_ABC;
    int Winkel_BCA;
    ExakterVektor Kreuzprodukt;  // AB x AC
    Exakt Kreuzprodukt_Quadrat;  // its squared length
    Exakt Flaecheninhalt;
    bool kollinear;  // then no normal, plane, circumcircle or orthocentre
    // The normal as a school writes it: coprime integers, the first that
    // is not 0 positive, Kreuzprodukt = Normale_Faktor * Normale; the
    // plane is Normale . X = Ebene_d, and with whole numbers throughout
    // Ebene: Ebene_Faktor * (Normale . X) = Ebene_Faktor * Ebene_d, the
    // least Ebene_Faktor >= 1 that makes the right side whole.
    Exakt Normale_Faktor;
    ExakterVektor Normale;
    Exakt Ebene_d;
    Exakt Ebene_Faktor;
    ExakteEbene Ebene;
    // What a worksheet asks of the plane, all from the normal above: its
    // length; Hesse's normal form Hesse_Normale . X = Abstand_Ursprung,
    // the normal divided by its length and turned away from the origin
    // (Hesse_Faktor = +-1/|Normale|, + where the plane holds O); the foot
    // of the perpendicular from O; where the plane meets each axis (none
    // where the normal's component is 0: the plane is parallel to that
    // axis or holds it); the cosine of its angle with each coordinate
    // plane and, where exact, the angle in whole degrees, otherwise -1.
    Exakt Normale_Betrag;
    Exakt Hesse_Faktor;
    ExakterVektor Hesse_Normale;
    Exakt Abstand_Ursprung;
    ExakterVektor Lotfusspunkt_Ursprung;
    ExakterVektor Spurpunkt_1;
    ExakterVektor Spurpunkt_2;
    ExakterVektor Spurpunkt_3;
    Exakt cos_E_x2x3;
    Exakt cos_E_x1x3;
    Exakt cos_E_x1x2;
    int Winkel_E_x2x3;
    int Winkel_E_x1x3;
    int Winkel_E_x1x2;
    // A + C - B: ABCD a parallelogram; there for vertices on a line too.
    ExakterVektor Punkt_D;
    // The perimeter's terms: the rational one first, then by rising radicand,
    // one for each; empty where a side has no form.
    std::vector<Exakt> Umfang;
    Exakt Hoehe_A;
    Exakt Hoehe_B;
    Exakt Hoehe_C;
    Exakt Seitenhalbierende_A;
    Exakt Seitenhalbierende_B;
    Exakt Seitenhalbierende_C;
    Exakt Umkreisradius;
    Exakt Inkreisradius;  // exact only where the sides share one root
    ExakterVektor Schwerpunkt;
    ExakterVektor Umkreismittelpunkt;
    ExakterVektor Inkreismittelpunkt;
    ExakterVektor Hoehenschnittpunkt;
};

// The worked solution of the triangle ABC, every value exact or absent.
Rechenweg berechneRechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// Pieces that the point P's worked solution shares.
struct Vektor;

// v / nenner, each component exact.
ExakterVektor exakterVektor(const Vektor& v, const Ganzzahl& nenner);

// The angle in whole degrees where its squared cosine s^2 / (q1 q2) is
// 0, 1/4, 1/2, 3/4 or 1; otherwise -1.
int exakterWinkel(const Ganzzahl& s, const Ganzzahl& q1, const Ganzzahl& q2);

// The normal as a school writes it from the cross product n: n = teiler *
// normale, normale's integers coprime and the first that is not 0
// positive; false where that has no form of at most 20 digits.
bool schulnormale(const Vektor& n, Vektor& normale, Ganzzahl& teiler);

// An exact angle in whole degrees; -1 where the angle has none.
struct Grad {
    int wert;
};

// The one list of a worked solution's values by name, in the order a
// school works them out, after its two facts (bool): f(name, value) for
// each, where the value is an Exakt, an ExakterVektor (a vector or a
// point), a Grad, an ExakteEbene or the perimeter's terms (a
// std::vector<Exakt>). Whoever reads a solution
// by name, text or page, goes through this list; nothing else names them.
template <class F>
void jederWert(const Rechenweg& w, F&& f)
{
    f("gibt", w.gibt);
    f("kollinear", w.kollinear);
    f("A", w.A);
    f("B", w.B);
    f("C", w.C);
    f("Vektor_AB", w.Vektor_AB);
    f("Vektor_AC", w.Vektor_AC);
    f("Vektor_BC", w.Vektor_BC);
    f("AB_Quadrat", w.AB_Quadrat);
    f("AC_Quadrat", w.AC_Quadrat);
    f("BC_Quadrat", w.BC_Quadrat);
    f("AB", w.AB);
    f("AC", w.AC);
    f("BC", w.BC);
    f("Skalar_BAC", w.Skalar_BAC);
    f("Skalar_ABC", w.Skalar_ABC);
    f("Skalar_BCA", w.Skalar_BCA);
    f("cos_BAC", w.cos_BAC);
    f("cos_ABC", w.cos_ABC);
    f("cos_BCA", w.cos_BCA);
    f("Winkel_BAC", Grad{w.Winkel_BAC});
    f("Winkel_ABC", Grad{w.Winkel_ABC});
    f("Winkel_BCA", Grad{w.Winkel_BCA});
    f("Kreuzprodukt", w.Kreuzprodukt);
    f("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat);
    f("Flaecheninhalt", w.Flaecheninhalt);
    f("Normale_Faktor", w.Normale_Faktor);
    f("Normale", w.Normale);
    f("Ebene_d", w.Ebene_d);
    f("Ebene_Faktor", w.Ebene_Faktor);
    f("Ebene", w.Ebene);
    f("Normale_Betrag", w.Normale_Betrag);
    f("Hesse_Faktor", w.Hesse_Faktor);
    f("Hesse", ExakteEbene{w.Hesse_Normale, w.Abstand_Ursprung});
    f("Abstand_Ursprung", w.Abstand_Ursprung);
    f("Lotfusspunkt_Ursprung", w.Lotfusspunkt_Ursprung);
    f("Spurpunkt_1", w.Spurpunkt_1);
    f("Spurpunkt_2", w.Spurpunkt_2);
    f("Spurpunkt_3", w.Spurpunkt_3);
    f("cos_E_x2x3", w.cos_E_x2x3);
    f("cos_E_x1x3", w.cos_E_x1x3);
    f("cos_E_x1x2", w.cos_E_x1x2);
    f("Winkel_E_x2x3", Grad{w.Winkel_E_x2x3});
    f("Winkel_E_x1x3", Grad{w.Winkel_E_x1x3});
    f("Winkel_E_x1x2", Grad{w.Winkel_E_x1x2});
    f("Punkt_D", w.Punkt_D);
    f("Umfang", w.Umfang);
    f("Hoehe_A", w.Hoehe_A);
    f("Hoehe_B", w.Hoehe_B);
    f("Hoehe_C", w.Hoehe_C);
    f("Seitenhalbierende_A", w.Seitenhalbierende_A);
    f("Seitenhalbierende_B", w.Seitenhalbierende_B);
    f("Seitenhalbierende_C", w.Seitenhalbierende_C);
    f("Umkreisradius", w.Umkreisradius);
    f("Inkreisradius", w.Inkreisradius);
    f("Schwerpunkt", w.Schwerpunkt);
    f("Umkreismittelpunkt", w.Umkreismittelpunkt);
    f("Inkreismittelpunkt", w.Inkreismittelpunkt);
    f("Hoehenschnittpunkt", w.Hoehenschnittpunkt);
}

// Each value that has a form, by name, as text: a number as exaktText
// writes it, a vector or point "(a, b, c)", the plane "(n1, n2, n3, d)",
// the perimeter its terms joined by " + ", an exact angle its degrees. All
// of a solution that does not exist is left out.
std::vector<std::pair<std::string, std::string>> rechenwegTexte(const Rechenweg& w);

#endif
