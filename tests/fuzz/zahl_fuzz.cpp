// Feeds arbitrary bytes to the number read and checks its value against the
// C library's conversion of exactly the characters it took.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "dialog.h"

namespace {

[[noreturn]] void fehler(const char* was, const std::string& genommen)
{
    std::fprintf(stderr, "%s; characters taken: \"%s\"\n", was, genommen.c_str());
    std::abort();
}

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::stringbuf puffer(eingabe);
    // The read never yields not-a-number, so this shows a target left alone.
    double wert = std::numeric_limits<double>::quiet_NaN();
    liesZahl(puffer, wert);

    const auto position = puffer.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    const std::string genommen = eingabe.substr(0, static_cast<std::size_t>(position));
    if (genommen.size() < eingabe.size() && istZiffer(eingabe[genommen.size()])) {
        fehler("the scan stopped before a digit", genommen);
    }

    const std::size_t anfang = genommen.find_first_not_of(" \t\n\v\f\r");
    std::string zahl = anfang == std::string::npos ? std::string() : genommen.substr(anfang);
    if (zahl.find_first_of("0123456789") == std::string::npos) {
        if (!std::isnan(wert)) {
            fehler("a value without a digit", genommen);
        }
        return 0;
    }
    // An exponent letter or sign that no digit follows adds nothing.
    while (!zahl.empty() && std::strchr("eE+-", zahl.back()) != nullptr) {
        zahl.pop_back();
    }
    if (!zahl.empty() && zahl[0] == '+') {
        zahl.erase(0, 1);
    }
    char* ende = nullptr;
    const double erwartet = std::strtod(zahl.c_str(), &ende);
    if (ende != zahl.c_str() + zahl.size()) {
        fehler("took characters that are not a number", genommen);
    }
    if (std::memcmp(&wert, &erwartet, sizeof wert) != 0) {
        fehler("value differs from strtod", genommen);
    }
    return 0;
}
