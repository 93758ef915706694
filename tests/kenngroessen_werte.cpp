// For the exact reference test: reads triangles, one a line, as the nine
// coordinates' bit patterns in hexadecimal, and writes for each the bit
// patterns of the further measures in the order of their record, then the
// two kinds as numbers. Bits in and out, so that no conversion of the
// platform's takes part.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "geometrie.h"

namespace {

double ausBits(std::uint64_t bits)
{
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

void schreibe(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    std::printf("%016" PRIx64 " ", bits);
}

void schreibe(Eckpunkt P)
{
    schreibe(P.x1);
    schreibe(P.x2);
    schreibe(P.x3);
}

}  // namespace

int main()
{
    std::uint64_t b[9];
    while (std::scanf("%" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                      " %" SCNx64,
                      &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8]) == 9) {
        const Kenngroessen k = berechneKenngroessen({ausBits(b[0]), ausBits(b[1]), ausBits(b[2])},
                                                    {ausBits(b[3]), ausBits(b[4]), ausBits(b[5])},
                                                    {ausBits(b[6]), ausBits(b[7]), ausBits(b[8])});
        for (const double x : {k.Umfang, k.Hoehe_A, k.Hoehe_B, k.Hoehe_C, k.Seitenhalbierende_A, k.Seitenhalbierende_B,
                               k.Seitenhalbierende_C, k.Umkreisradius, k.Inkreisradius}) {
            schreibe(x);
        }
        for (const Eckpunkt P :
             {k.Schwerpunkt, k.Umkreismittelpunkt, k.Inkreismittelpunkt, k.Hoehenschnittpunkt, k.Normale}) {
            schreibe(P);
        }
        schreibe(k.Ebene_d);
        std::printf("%d %d\n", static_cast<int>(k.Art_Seiten), static_cast<int>(k.Art_Winkel));
        std::fflush(stdout);
    }
    return 0;
}
