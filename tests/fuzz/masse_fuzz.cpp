// Feeds nine raw doubles and a scale exponent to berechne and checks what
// must hold for any triangle: plain double results where plain arithmetic
// stays in range, exact scaling by powers of two, angles in range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "masse_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    double x[9] = {};
    std::int16_t k = 0;
    if (groesse < sizeof x + sizeof k) {
        return 0;
    }
    std::memcpy(x, daten, sizeof x);
    std::memcpy(&k, daten + sizeof x, sizeof k);
    const int skala = k % 1001;
    const Eckpunkt A{x[0], x[1], x[2]};
    const Eckpunkt B{x[3], x[4], x[5]};
    const Eckpunkt C{x[6], x[7], x[8]};
    const std::string fehler = masse_pruefung::pruefe(A, B, C, skala);
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\nA(%a, %a, %a) B(%a, %a, %a) C(%a, %a, %a) k=%d\n", fehler.c_str(), x[0], x[1], x[2],
                     x[3], x[4], x[5], x[6], x[7], x[8], skala);
        std::abort();
    }
    return 0;
}
