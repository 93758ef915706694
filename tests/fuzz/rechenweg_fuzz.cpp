// Feeds nine raw doubles to berechneRechenweg, and the same bytes as small
// decimals, which have forms, and as a few digits times powers of ten,
// each with a point P and a line g through it (three more doubles each
// where there are, else made from the others): no fault, an end in bounded
// time, and every form right when squared back (rechenweg_pruefung.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rechenweg_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    double x[9] = {};
    if (groesse < sizeof x) {
        return 0;
    }
    std::memcpy(x, daten, sizeof x);
    std::string fehler = rechenweg_pruefung::pruefe({x[0], x[1], x[2]}, {x[3], x[4], x[5]}, {x[6], x[7], x[8]});
    double p[3] = {x[1], x[5], x[6]};
    if (groesse >= sizeof x + sizeof p) {
        std::memcpy(p, daten + sizeof x, sizeof p);
    }
    if (fehler.empty()) {
        fehler = rechenweg_pruefung::pruefePunkt({x[0], x[1], x[2]}, {x[3], x[4], x[5]}, {x[6], x[7], x[8]},
                                                 {p[0], p[1], p[2]});
    }
    // A line g through P: three more doubles for its direction where there
    // are, else along BC, so parallel to E.
    double v[3] = {x[6] - x[3], x[7] - x[4], x[8] - x[5]};
    if (groesse >= sizeof x + sizeof p + sizeof v) {
        std::memcpy(v, daten + sizeof x + sizeof p, sizeof v);
    }
    if (fehler.empty()) {
        fehler = rechenweg_pruefung::pruefeGerade({x[0], x[1], x[2]}, {x[3], x[4], x[5]}, {x[6], x[7], x[8]},
                                                  {p[0], p[1], p[2]}, {v[0], v[1], v[2]});
    }
    // Decimals of up to three places below 1000, as people type them.
    std::int16_t k[9] = {};
    std::memcpy(k, daten, sizeof k);
    double d[9];
    for (int i = 0; i < 9; ++i) {
        d[i] = k[i] / 1000.0 * (k[i] % 3 == 0 ? 1000.0 : 1.0);
    }
    if (fehler.empty()) {
        fehler = rechenweg_pruefung::pruefe({d[0], d[1], d[2]}, {d[3], d[4], d[5]}, {d[6], d[7], d[8]});
    }
    if (fehler.empty()) {
        // P from the same decimals, turned: most often off the plane.
        fehler = rechenweg_pruefung::pruefePunkt({d[0], d[1], d[2]}, {d[3], d[4], d[5]}, {d[6], d[7], d[8]},
                                                 {d[4], d[8], d[0] + d[2]});
    }
    if (fehler.empty()) {
        // And g through that P towards B from the same decimals, turned.
        fehler = rechenweg_pruefung::pruefeGerade({d[0], d[1], d[2]}, {d[3], d[4], d[5]}, {d[6], d[7], d[8]},
                                                  {d[4], d[8], d[0] + d[2]}, {d[3] - d[4], d[4] - d[8], d[1]});
    }
    // Two digits times a power of ten up to 10^300 either way, as typed:
    // near each other or far apart, their forms long strings of zeros.
    double z[9];
    for (int i = 0; i < 9; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%de%d", k[i] % 100, k[i] / 100 % 301);
        z[i] = std::strtod(text, nullptr);
    }
    if (fehler.empty()) {
        fehler = rechenweg_pruefung::pruefe({z[0], z[1], z[2]}, {z[3], z[4], z[5]}, {z[6], z[7], z[8]});
    }
    if (fehler.empty()) {
        fehler = rechenweg_pruefung::pruefePunkt({z[0], z[1], z[2]}, {z[3], z[4], z[5]}, {z[6], z[7], z[8]},
                                                 {z[4], z[8], z[0]});
    }
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\nA(%a, %a, %a) B(%a, %a, %a) C(%a, %a, %a)\n", fehler.c_str(), x[0], x[1], x[2], x[3],
                     x[4], x[5], x[6], x[7], x[8]);
        std::abort();
    }
    return 0;
}
