/*
 * Runs one triangle calculation as a conversation on the given buffer and stream. Nine reads fill
 * three vertices, and a test for coinciding vertices then picks report or rejection. Every read
 * shares `ein`, so what one leaves pending is what the next sees first.
 */
#include "dialog.h"

#include <ostream>
#include <streambuf>

#include "geometrie.h"

namespace {

// The e acute in the banner is the single byte 0xE9 (Latin-1), written unchanged.
const char* const banner1 = "Dieses Programm berechnet die Seitenlaengen, die Winkel und d\xE9n Flaecheninhalt\n";
const char* const banner2 =
    "eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) gegebenen Dreiecks im 3D \n";

}  // namespace

int dialog(std::streambuf& ein, std::ostream& aus, Berichtet berichtet, Abgewiesen abgewiesen)
{
    // A read that converts nothing leaves its coordinate at 0.
    Eckpunkt A{0.0, 0.0, 0.0};
    Eckpunkt B{0.0, 0.0, 0.0};
    Eckpunkt C{0.0, 0.0, 0.0};

    // `ziel` refers straight into A, B or C, so the row order below fixes both the prompts and the
    // order in which input is assigned.
    struct Koordinate {
        const char* name;
        double& ziel;
    };
    const Koordinate koordinaten[] = {
        {"x1A", A.x1}, {"x2A", A.x2}, {"x3A", A.x3}, {"x1B", B.x1}, {"x2B", B.x2},
        {"x3B", B.x3}, {"x1C", C.x1}, {"x2C", C.x2}, {"x3C", C.x3},
    };

    aus << banner1 << banner2;
    for (const Koordinate& k : koordinaten) {
        // Whoever answers must see the prompt before the read waits.
        aus << "Bitte geben Sie " << k.name << " ein:\n" << std::flush;
        // The stopping character stays pending: "1 2 3" on one line answers three prompts, while
        // "abc" at the first blocks all nine reads and leaves every coordinate 0.
        liesZahl(ein, k.ziel);
    }

    const Ergebnis e = berechne(A, B, C);
    const bool Eckpunkte_gleich = mindestensZweiGleich(A, B, C);

    // Neither character is examined; the reads serve only to wait.
    char zeichen1 = '\0';
    char zeichen2 = '\0';
    if (!Eckpunkte_gleich) {
        aus << "Das Dreieck mit den folgenden Eckpunkten :\n"
            << "A(" << festkomma(A.x1) << " | " << festkomma(A.x2) << "| " << festkomma(A.x3) << "), B("
            << festkomma(B.x1) << " | " << festkomma(B.x2) << " | " << festkomma(B.x3) << "), C(" << festkomma(C.x1)
            << " | " << festkomma(C.x2) << " | " << festkomma(C.x3) << ")\n"
            << "hat die Seitenlaengen:\n"
            << "AB=" << festkomma(e.AB) << ", AC=" << festkomma(e.AC) << ", BC=" << festkomma(e.BC) << "\n"
            << "die Winkel:\n"
            << "Winkel_BAC=" << festkomma(e.Winkel_BAC) << ", Winkel_ABC=" << festkomma(e.Winkel_ABC)
            << ", Winkel_BCA=" << festkomma(e.Winkel_BCA) << "\n"
            << "und den Flaecheninhalt= " << festkomma(e.Flaecheninhalt) << "\n"
            << "Programm beenden: Bitte Taste druecken\n"
            << std::flush;
        if (berichtet != nullptr) {
            berichtet(A, B, C, e);
        }
        // If Enter ended the last number, its newline is still pending and is taken here without
        // waiting.
        liesZeichen(ein, zeichen1);
    } else {
        aus << "Mindestens 2 Eckpunkte sind gleich!\n";
    }
    aus << "\n\nBitte Programm beenden mit ENTER\n" << std::flush;
    // Kept out of the else branch so that the flush above comes first.
    if (Eckpunkte_gleich && abgewiesen != nullptr) {
        abgewiesen(A, B, C);
    }
    liesZeichen(ein, zeichen2);
    return 0;
}
