// Feeds nine raw doubles and a scale exponent to berechne and checks what
// exact measures imply for any triangle: exact scaling by powers of two,
// exact symmetry in B and C (of a point P's measures and a line g's too),
// angles in range, and, from the same bytes, a straight line of vertices
// with cosines of exactly -1 or 1.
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
    std::string fehler = masse_pruefung::pruefe(A, B, C, skala);
    // A point P: three more doubles where there are, else made from the others.
    double p[3] = {x[1], x[5], x[6]};
    if (groesse >= sizeof x + sizeof k + sizeof p) {
        std::memcpy(p, daten + sizeof x + sizeof k, sizeof p);
    }
    if (fehler.empty()) {
        fehler = masse_pruefung::punktVertauschbar(A, B, C, {p[0], p[1], p[2]});
    }
    // A line g through P: three more doubles for its direction where there
    // are, else from the others.
    double v[3] = {x[2], x[4], x[8]};
    if (groesse >= sizeof x + sizeof k + sizeof p + sizeof v) {
        std::memcpy(v, daten + sizeof x + sizeof k + sizeof p, sizeof v);
    }
    if (fehler.empty()) {
        fehler = masse_pruefung::geradeVertauschbar(A, B, C, {p[0], p[1], p[2]}, {v[0], v[1], v[2]});
    }

    // The same bytes as integers below 2^20 for a point and a direction, a
    // multiple of the direction and a scale from 2^-1074 to 2^950.
    std::int32_t ganz[7] = {};
    std::memcpy(ganz, daten, sizeof ganz);
    const std::int32_t a[3] = {ganz[0] % (1 << 20), ganz[1] % (1 << 20), ganz[2] % (1 << 20)};
    const std::int32_t d[3] = {ganz[3] % (1 << 20), ganz[4] % (1 << 20), ganz[5] % (1 << 20)};
    const int t = ganz[6] % 5;
    const int e = static_cast<int>(static_cast<std::uint16_t>(k) % 2025) - 1074;
    if (fehler.empty()) {
        fehler = masse_pruefung::kollinear(a, d, t, e);
    }
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\nA(%a, %a, %a) B(%a, %a, %a) C(%a, %a, %a) k=%d\n", fehler.c_str(), x[0], x[1], x[2],
                     x[3], x[4], x[5], x[6], x[7], x[8], skala);
        std::abort();
    }
    return 0;
}
