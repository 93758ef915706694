// For the exact reference test: writes for each triangle the values of its
// worked solution as name=form, separated by tabs; an empty line where
// there is none.
#include <cstdio>

#include "rechenweg.h"
#include "werte_treiber.h"

int main()
{
    return jedesDreieck([](Eckpunkt A, Eckpunkt B, Eckpunkt C) {
        const char* trenner = "";
        for (const auto& [name, text] : rechenwegTexte(berechneRechenweg(A, B, C))) {
            std::printf("%s%s=%s", trenner, name.c_str(), text.c_str());
            trenner = "\t";
        }
        std::printf("\n");
    });
}
