// For the plane's reference test: reads triangles, one a line, as the nine
// coordinates' bit patterns in hexadecimal, and writes for each, separated
// by tabs, the plane's exact forms as name=form (those of the worked
// solution that have one) and its doubles as d.name=bit pattern.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ebene.h"
#include "geometrie.h"
#include "rechenweg.h"

namespace {

double ausBits(std::uint64_t bits)
{
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

const char* trenner = "";

void feld(const char* name, const std::string& wert)
{
    std::printf("%s%s=%s", trenner, name, wert.c_str());
    trenner = "\t";
}

void feld(const char* name, double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    feld(("d." + std::string(name)).c_str(), std::string(text));
}

void feld(const char* name, Eckpunkt P)
{
    const std::string n = name;
    feld((n + ".x1").c_str(), P.x1);
    feld((n + ".x2").c_str(), P.x2);
    feld((n + ".x3").c_str(), P.x3);
}

// The worked solution's values that belong to the plane.
const char* const formen[] = {"Normale",
                              "Ebene",
                              "Normale_Betrag",
                              "Hesse_Faktor",
                              "Hesse",
                              "Abstand_Ursprung",
                              "Lotfusspunkt_Ursprung",
                              "Spurpunkt_1",
                              "Spurpunkt_2",
                              "Spurpunkt_3",
                              "cos_E_x2x3",
                              "cos_E_x1x3",
                              "cos_E_x1x2",
                              "Winkel_E_x2x3",
                              "Winkel_E_x1x3",
                              "Winkel_E_x1x2",
                              "Punkt_D"};

}  // namespace

int main()
{
    std::uint64_t b[9];
    while (std::scanf("%" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                      " %" SCNx64,
                      &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8]) == 9) {
        const Eckpunkt A = {ausBits(b[0]), ausBits(b[1]), ausBits(b[2])};
        const Eckpunkt B = {ausBits(b[3]), ausBits(b[4]), ausBits(b[5])};
        const Eckpunkt C = {ausBits(b[6]), ausBits(b[7]), ausBits(b[8])};
        trenner = "";
        for (const auto& [name, text] : rechenwegTexte(berechneRechenweg(A, B, C))) {
            for (const char* f : formen) {
                if (name == f) {
                    feld(f, text);
                }
            }
        }
        const Ebenenmasse m = berechneEbenenmasse(A, B, C);
        feld("Abstand_Ursprung", m.Abstand_Ursprung);
        feld("Lotfusspunkt_Ursprung", m.Lotfusspunkt_Ursprung);
        feld("Spurpunkt_1", m.Spurpunkt_1);
        feld("Spurpunkt_2", m.Spurpunkt_2);
        feld("Spurpunkt_3", m.Spurpunkt_3);
        feld("cos_E_x2x3", m.cos_E_x2x3);
        feld("cos_E_x1x3", m.cos_E_x1x3);
        feld("cos_E_x1x2", m.cos_E_x1x2);
        feld("Winkel_E_x2x3", m.Winkel_E_x2x3);
        feld("Winkel_E_x1x3", m.Winkel_E_x1x3);
        feld("Winkel_E_x1x2", m.Winkel_E_x1x2);
        feld("Punkt_D", m.Punkt_D);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
