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
                              "Punkt_D"};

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
        jederWert(berechneEbenenmasse(A, B, C), AlsFeld{});
        std::printf("\n");
    });
}
