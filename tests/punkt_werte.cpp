// For the point P's reference test: reads a triangle and a point a line,
// the twelve coordinates' bit patterns, and writes, separated by tabs, the
// exact forms as name=form and the doubles as d.name=bit pattern, a fact
// as name=0 or 1 (d.name for the doubles' record).
#include <cinttypes>
#include <cstdio>
#include <string>

#include "punkt.h"
#include "werte_treiber.h"

namespace {

struct Fakten {
    void operator()(const char* name, bool fakt) { feld(name, fakt ? "1" : "0"); }
    template <class T>
    void operator()(const char* /*name*/, const T& /*wert*/)
    {
    }
};

}  // namespace

int main()
{
    std::uint64_t b[12];
    while (std::scanf("%" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                      " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64,
                      &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10], &b[11]) == 12) {
        Eckpunkt E[4];
        for (int i = 0; i < 4; ++i) {
            E[i] = {ausBits(b[3 * i]), ausBits(b[3 * i + 1]), ausBits(b[3 * i + 2])};
        }
        feldanfang();
        const Punktrechenweg w = berechnePunktrechenweg(E[0], E[1], E[2], E[3]);
        jederWert(w, Fakten{});
        for (const auto& [name, text] : punktTexte(w)) {
            feld(name, text);
        }
        jederWert(berechnePunktmasse(E[0], E[1], E[2], E[3]), AlsFeld{});
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
