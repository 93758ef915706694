// For the exact reference test: writes for each triangle, separated by
// tabs, the further measures as d.name=bit pattern (a point's by .x1, .x2
// and .x3) and their kinds as d.name=word, then the plane's normal and
// right side, which the table shows beside them.
#include <cstdio>

#include "ebene.h"
#include "kenngroessen.h"
#include "werte_treiber.h"

namespace {

struct AlsFeldMitArten : AlsFeld {
    using AlsFeld::operator();
    void operator()(const char* n, Seitenart art) { feld("d." + std::string(n), name(art)); }
    void operator()(const char* n, Winkelart art) { feld("d." + std::string(n), name(art)); }
};

}  // namespace

int main()
{
    return jedesDreieck([](Eckpunkt A, Eckpunkt B, Eckpunkt C) {
        feldanfang();
        AlsFeldMitArten schreibe;
        jederWert(berechneKenngroessen(A, B, C), schreibe);
        const Ebenenmasse m = berechneEbenenmasse(A, B, C);
        schreibe("Normale", m.Normale);
        schreibe("Ebene_d", m.Ebene_d);
        std::printf("\n");
    });
}
