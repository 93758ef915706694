// For the line g's reference test: reads a triangle, a point and a
// direction a line, the fifteen coordinates' bit patterns, and writes,
// separated by tabs, the exact forms as name=form and the doubles as
// d.name=bit pattern, a fact as name=0 or 1 (d.name for the doubles'
// record), the Lage as its word.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "gerade.h"
#include "werte_treiber.h"

namespace {

struct Fakten {
    void operator()(const char* name, bool fakt) { feld(name, fakt ? "1" : "0"); }
    template <class T>
    void operator()(const char* /*name*/, const T& /*wert*/)
    {
    }
};

struct Doppelt : AlsFeld {
    using AlsFeld::operator();
    void operator()(const char* n, Lage lage) { feld("d." + std::string(n), name(lage)); }
};

}  // namespace

int main()
{
    std::uint64_t b[15];
    for (;;) {
        for (std::uint64_t& x : b) {
            if (std::scanf("%" SCNx64, &x) != 1) {
                return 0;
            }
        }
        Eckpunkt E[5];
        for (int i = 0; i < 5; ++i) {
            E[i] = {ausBits(b[3 * i]), ausBits(b[3 * i + 1]), ausBits(b[3 * i + 2])};
        }
        feldanfang();
        const Geradenrechenweg w = berechneGeradenrechenweg(E[0], E[1], E[2], E[3], E[4]);
        jederWert(w, Fakten{});
        for (const auto& [name, text] : geradenTexte(w)) {
            feld(name, text);
        }
        jederWert(berechneGeradenmasse(E[0], E[1], E[2], E[3], E[4]), Doppelt{});
        std::printf("\n");
        std::fflush(stdout);
    }
}
