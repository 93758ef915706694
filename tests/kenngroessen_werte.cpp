// For the exact reference test: writes for each triangle the bit patterns
// of the further measures in the order of their record, then the plane's
// normal and right side, which the table shows beside them, then the two
// kinds as numbers.
#include <cstdio>

#include "ebene.h"
#include "kenngroessen.h"
#include "werte_treiber.h"

namespace {

struct AlsBits {
    int* arten;

    void operator()(const char* /*name*/, double x) { std::printf("%s ", bitText(x).c_str()); }
    void operator()(const char* name, Eckpunkt P)
    {
        (*this)(name, P.x1);
        (*this)(name, P.x2);
        (*this)(name, P.x3);
    }
    void operator()(const char* /*name*/, Seitenart art) { arten[0] = static_cast<int>(art); }
    void operator()(const char* /*name*/, Winkelart art) { arten[1] = static_cast<int>(art); }
};

}  // namespace

int main()
{
    return jedesDreieck([](Eckpunkt A, Eckpunkt B, Eckpunkt C) {
        int arten[2] = {-1, -1};
        AlsBits schreibe{arten};
        jederWert(berechneKenngroessen(A, B, C), schreibe);
        const Ebenenmasse m = berechneEbenenmasse(A, B, C);
        schreibe("Normale", m.Normale);
        schreibe("Ebene_d", m.Ebene_d);
        std::printf("%d %d\n", arten[0], arten[1]);
    });
}
