// What the reference tests' drivers share: they read triangles, one a line,
// as the nine coordinates' bit patterns in hexadecimal, and write doubles
// as bit patterns, so that no conversion of the platform's takes part.
#ifndef DREIECK_WERTE_TREIBER_H
#define DREIECK_WERTE_TREIBER_H

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "geometrie.h"

inline double ausBits(std::uint64_t bits)
{
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The double's bit pattern, 16 hexadecimal digits.
inline std::string bitText(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

// A line's fields name=value, separated by tabs: feldanfang() before the
// first of each line.
inline const char*& feldtrenner()
{
    static const char* trenner = "";
    return trenner;
}

inline void feldanfang()
{
    feldtrenner() = "";
}

inline void feld(const std::string& name, const std::string& wert)
{
    std::printf("%s%s=%s", feldtrenner(), name.c_str(), wert.c_str());
    feldtrenner() = "\t";
}

// A record's doubles as d.name=bit pattern (a point's by .x1, .x2 and
// .x3), a fact as d.name=0 or 1.
struct AlsFeld {
    void operator()(const char* name, bool fakt) { feld("d." + std::string(name), fakt ? "1" : "0"); }
    void operator()(const char* name, double x) { feld("d." + std::string(name), bitText(x)); }
    void operator()(const char* name, Eckpunkt P)
    {
        const std::string n = name;
        (*this)((n + ".x1").c_str(), P.x1);
        (*this)((n + ".x2").c_str(), P.x2);
        (*this)((n + ".x3").c_str(), P.x3);
    }
};

// f(A, B, C) for each triangle of the standard input, each answer out
// before the next line is read; returns main's status.
template <class F>
int jedesDreieck(F f)
{
    std::uint64_t b[9];
    while (std::scanf("%" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                      " %" SCNx64,
                      &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8]) == 9) {
        f(Eckpunkt{ausBits(b[0]), ausBits(b[1]), ausBits(b[2])}, Eckpunkt{ausBits(b[3]), ausBits(b[4]), ausBits(b[5])},
          Eckpunkt{ausBits(b[6]), ausBits(b[7]), ausBits(b[8])});
        std::fflush(stdout);
    }
    return 0;
}

#endif
