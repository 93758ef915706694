// For the exact reference test: reads triangles, one a line, as the nine
// coordinates' bit patterns in hexadecimal, and writes for each the values
// of its worked solution as name=form, separated by tabs; an empty line
// where there is none.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "geometrie.h"
#include "rechenweg.h"

namespace {

double ausBits(std::uint64_t bits)
{
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

}  // namespace

int main()
{
    std::uint64_t b[9];
    while (std::scanf("%" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                      " %" SCNx64,
                      &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8]) == 9) {
        const Rechenweg w = berechneRechenweg({ausBits(b[0]), ausBits(b[1]), ausBits(b[2])},
                                              {ausBits(b[3]), ausBits(b[4]), ausBits(b[5])},
                                              {ausBits(b[6]), ausBits(b[7]), ausBits(b[8])});
        const char* trenner = "";
        for (const auto& [name, text] : rechenwegTexte(w)) {
            std::printf("%s%s=%s", trenner, name.c_str(), text.c_str());
            trenner = "\t";
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
