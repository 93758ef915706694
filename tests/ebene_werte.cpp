// For the plane's reference test: writes for each triangle, separated by
// tabs, the plane's exact forms as name=form (those of the worked solution
// that have one) and its record's values as d.name=bit pattern, a fact as
// d.name=0 or 1.
#include <cstdio>
#include <string>

#include "ebene.h"
#include "rechenweg.h"
#include "werte_treiber.h"

namespace {

// The worked solution's values that belong to the plane.
const char* const formen[] = {"Normale",
                              "Ebene",
                              "Normale_Betrag",
                              "Hesse_Faktor",
                              "Hesse",
                              "Abstand_Ursprung",
                              "Lotfusspunkt_Ursprung",
                              "Spurpunkt_1",
                              "Spurpunkt_2",
                              "Spurpunkt_3",
                              "cos_E_x2x3",
                              "cos_E_x1x3",
                              "cos_E_x1x2",
                              "Winkel_E_x2x3",
                              "Winkel_E_x1x3",
                              "Winkel_E_x1x2",
                              "Mittelpunkt_AB",
                              "Mittelpunkt_AC",
                              "Mittelpunkt_BC",
                              "Hoehenfusspunkt_A",
                              "Hoehenfusspunkt_B",
                              "Hoehenfusspunkt_C",
                              "Punkt_D",
                              "Punkt_D_ABDC",
                              "Punkt_D_ADBC",
                              "Flaeche_Parallelogramm",
                              "Art_ABCD",
                              "Art_ABDC",
                              "Art_ADBC"};

// A parallelogram's kind as d.name=its text (viereckText), where there is
// one.
struct AlsFeldMitViereck : AlsFeld {
    using AlsFeld::operator();
    void operator()(const char* n, Viereck v)
    {
        if (v.ecke >= 0) {
            feld("d." + std::string(n), viereckText(v));
        }
    }
};

}  // namespace

int main()
{
    return jedesDreieck([](Eckpunkt A, Eckpunkt B, Eckpunkt C) {
        feldanfang();
        for (const auto& [name, text] : rechenwegTexte(berechneRechenweg(A, B, C))) {
            for (const char* f : formen) {
                if (name == f) {
                    feld(f, text);
                }
            }
        }
        jederWert(berechneEbenenmasse(A, B, C), AlsFeldMitViereck{});
        std::printf("\n");
    });
}
