// Runs the whole dialogue on arbitrary bytes as standard input and checks the
// shape of what it writes: banner, nine prompts, then the report or the
// coincidence message, then the closing prompt, with every number in the
// fixed-point form and every measure in its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"

namespace {

const std::string kopf =
    "Dieses Programm berechnet die Seitenlaengen, die Winkel und d\xE9n Flaecheninhalt\n"
    "eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) gegebenen Dreiecks im 3D \n"
    "Bitte geben Sie x1A ein:\nBitte geben Sie x2A ein:\nBitte geben Sie x3A ein:\n"
    "Bitte geben Sie x1B ein:\nBitte geben Sie x2B ein:\nBitte geben Sie x3B ein:\n"
    "Bitte geben Sie x1C ein:\nBitte geben Sie x2C ein:\nBitte geben Sie x3C ein:\n";
const std::string schluss = "\n\nBitte Programm beenden mit ENTER\n";
const std::string gleich = "Mindestens 2 Eckpunkte sind gleich!\n" + schluss;
// '#' stands for one number.
const std::string bericht =
    "Das Dreieck mit den folgenden Eckpunkten :\n"
    "A(# | #| #), B(# | # | #), C(# | # | #)\n"
    "hat die Seitenlaengen:\n"
    "AB=#, AC=#, BC=#\n"
    "die Winkel:\n"
    "Winkel_BAC=#, Winkel_ABC=#, Winkel_BCA=#\n"
    "und den Flaecheninhalt= #\n"
    "Programm beenden: Bitte Taste druecken\n" +
    schluss;

[[noreturn]] void fehler(const char* was, const std::string& ausgabe)
{
    std::fprintf(stderr, "%s\n--- output ---\n%s\n", was, ausgabe.c_str());
    std::abort();
}

bool istFestkomma(const std::string& z)
{
    if (z == "inf" || z == "-inf" || z == "nan") {
        return true;
    }
    const std::size_t start = z.size() > 0 && z[0] == '-' ? 1 : 0;
    const std::size_t punkt = z.find('.');
    if (punkt == std::string::npos || punkt == start || z.size() != punkt + 7) {
        return false;
    }
    for (std::size_t i = start; i < z.size(); ++i) {
        if (i != punkt && (z[i] < '0' || z[i] > '9')) {
            return false;
        }
    }
    // No leading zeros.
    return !(z[start] == '0' && punkt > start + 1);
}

// Matches `text` against the template and returns the numbers that stood for
// its '#', or aborts.
std::vector<std::string> zahlenNachMuster(const std::string& text, const std::string& ausgabe)
{
    std::vector<std::string> zahlen;
    std::size_t t = 0;
    for (std::size_t m = 0; m < bericht.size(); ++m) {
        if (bericht[m] != '#') {
            if (t >= text.size() || text[t] != bericht[m]) {
                fehler("report does not match its template", ausgabe);
            }
            ++t;
            continue;
        }
        const std::size_t ende = text.find(bericht[m + 1], t);
        if (ende == std::string::npos) {
            fehler("report ends inside a number", ausgabe);
        }
        zahlen.push_back(text.substr(t, ende - t));
        if (!istFestkomma(zahlen.back())) {
            fehler("number not in fixed-point form", ausgabe);
        }
        t = ende;
    }
    if (t != text.size()) {
        fehler("output goes on after the closing prompt", ausgabe);
    }
    return zahlen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::stringbuf ein(std::string(reinterpret_cast<const char*>(daten), groesse));
    std::ostringstream aus;
    if (dialog(ein, aus) != 0) {
        fehler("exit status not 0", aus.str());
    }
    const std::string ausgabe = aus.str();
    if (ausgabe.compare(0, kopf.size(), kopf) != 0) {
        fehler("banner and prompts not as expected", ausgabe);
    }
    const std::string rest = ausgabe.substr(kopf.size());
    if (rest == gleich) {
        return 0;
    }
    const std::vector<std::string> z = zahlenNachMuster(rest, ausgabe);
    // Nine coordinates, three sides, three angles, the area.
    for (std::size_t i = 0; i < 9; ++i) {
        if (z[i] == "nan") {
            fehler("a coordinate read as not-a-number", ausgabe);
        }
    }
    for (std::size_t i = 9; i < 16; ++i) {
        if (z[i][0] == '-') {
            fehler("a negative side, angle or area", ausgabe);
        }
    }
    for (std::size_t i = 12; i < 15; ++i) {
        if (z[i] != "nan" && std::strtod(z[i].c_str(), nullptr) > 180.0) {
            fehler("an angle above 180 degrees", ausgabe);
        }
    }
    // Distinct vertices with finite coordinates, however huge or tiny, form a
    // real triangle: three angles that add up to 180 degrees.
    for (std::size_t i = 0; i < 9; ++i) {
        if (z[i] == "inf" || z[i] == "-inf") {
            return 0;
        }
    }
    double summe = 0.0;
    for (std::size_t i = 12; i < 15; ++i) {
        if (z[i] == "nan") {
            fehler("an angle of distinct finite vertices is not a number", ausgabe);
        }
        summe += std::strtod(z[i].c_str(), nullptr);
    }
    if (std::fabs(summe - 180.0) > 1e-5) {
        fehler("the angles do not add up to 180 degrees", ausgabe);
    }
    return 0;
}
