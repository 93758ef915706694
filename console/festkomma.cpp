#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialog.h"

std::string festkomma(double wert)
{
    if (std::isnan(wert)) {
        return "nan";
    }
    if (std::isinf(wert)) {
        return wert < 0.0 ? "-inf" : "inf";
    }
    // A finite double has at most 309 digits before the point and 1074 after
    // it, so this is its exact value; the rounding below is then done once,
    // on exact digits, with a tie going away from zero as by hand.
    constexpr int alleStellen = 1074;
    char puffer[309 + 1 + alleStellen + 16];
#ifdef __EMSCRIPTEN__
    // Platform: the WebAssembly build's C++ library has no to_chars for
    // doubles; its C library's printf writes every digit exactly too (and
    // the program sets no locale, so the point is a point).
    const int laenge = std::snprintf(puffer, sizeof puffer, "%.*f", alleStellen, std::fabs(wert));
    std::string text(puffer, static_cast<std::size_t>(laenge));
#else
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed, alleStellen);
    std::string text(puffer, ergebnis.ptr);
#endif

    const std::size_t ende = text.find('.') + 7;
    const bool aufrunden = text[ende] >= '5';
    text.resize(ende);
    if (aufrunden) {
        std::size_t i = text.size();
        while (i > 0) {
            --i;
            if (text[i] == '.') {
                continue;
            }
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) {
                text.insert(0, "1");
            }
        }
    }
    if (std::signbit(wert) && wert != 0.0) {
        text.insert(0, "-");
    }
    return text;
}
