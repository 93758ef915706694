"""Whole-process instruction counts (callgrind) of the program and of a plain
C stdio program doing the same dialogue, side by side, for the 3-4-5 triangle.

    python3 bench/startkosten.py [build/dreieck]

The C program is built here with the system's C compiler, as such a program
is usually built (dynamically linked, -O2). Goal: dreieck costs no more than
it, ratio <= 1. Instruction counts do not depend on the machine's load."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

EINGABE = b"0\n0\n0\n3\n0\n0\n0\n4\n0\n\n"

C_PROGRAMM = r"""
#include <math.h>
#include <stdio.h>

int main(void)
{
    static const char* namen[9] = {"x1A", "x2A", "x3A", "x1B", "x2B", "x3B", "x1C", "x2C", "x3C"};
    double x[9] = {0};
    char c1, c2;
    printf("Dieses Programm berechnet die Seitenlaengen, die Winkel und d\xE9n Flaecheninhalt\n");
    printf("eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) gegebenen Dreiecks im 3D \n");
    for (int i = 0; i < 9; ++i) {
        printf("Bitte geben Sie %s ein:\n", namen[i]);
        fflush(stdout);
        scanf("%lf", &x[i]);
    }
    double *A = x, *B = x + 3, *C = x + 6;
    double ab[3], ac[3], bc[3];
    for (int i = 0; i < 3; ++i) {
        ab[i] = B[i] - A[i];
        ac[i] = C[i] - A[i];
        bc[i] = C[i] - B[i];
    }
    double AB = sqrt((ab[0] * ab[0] + ab[1] * ab[1]) + ab[2] * ab[2]);
    double AC = sqrt((ac[0] * ac[0] + ac[1] * ac[1]) + ac[2] * ac[2]);
    double BC = sqrt((bc[0] * bc[0] + bc[1] * bc[1]) + bc[2] * bc[2]);
    double pi = 2.0 * asin(1.0);
    double wA = acos(((ab[0] * ac[0] + ab[1] * ac[1]) + ab[2] * ac[2]) / (AB * AC)) * 180.0 / pi;
    double wB = acos(((-ab[0] * bc[0] - ab[1] * bc[1]) - ab[2] * bc[2]) / (AB * BC)) * 180.0 / pi;
    double wC = acos(((ac[0] * bc[0] + ac[1] * bc[1]) + ac[2] * bc[2]) / (AC * BC)) * 180.0 / pi;
    double F = sin(wA * pi / 180.0) * (0.5 * AB) * AC;
    int gleich = 0;
    for (int p = 0; p < 3; ++p) {
        for (int q = p + 1; q < 3; ++q) {
            gleich |= x[3 * p] == x[3 * q] && x[3 * p + 1] == x[3 * q + 1] && x[3 * p + 2] == x[3 * q + 2];
        }
    }
    if (!gleich) {
        printf("Das Dreieck mit den folgenden Eckpunkten :\n");
        printf("A(%f | %f| %f), B(%f | %f | %f), C(%f | %f | %f)\n", x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
               x[8]);
        printf("hat die Seitenlaengen:\nAB=%f, AC=%f, BC=%f\n", AB, AC, BC);
        printf("die Winkel:\nWinkel_BAC=%f, Winkel_ABC=%f, Winkel_BCA=%f\n", wA, wB, wC);
        printf("und den Flaecheninhalt= %f\n", F);
        printf("Programm beenden: Bitte Taste druecken\n");
        fflush(stdout);
        scanf("%c", &c1);
    } else {
        printf("Mindestens 2 Eckpunkte sind gleich!\n");
    }
    printf("\n\nBitte Programm beenden mit ENTER\n");
    fflush(stdout);
    scanf("%c", &c2);
    return 0;
}
"""


def instruktionen(befehl):
    """Instructions the whole process executes, loader and start-up included."""
    p = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + befehl,
                       input=EINGABE, capture_output=True, check=True)
    treffer = re.search(rb"Collected : (\d+)", p.stderr)
    if not treffer:
        raise RuntimeError("no instruction count from callgrind:\n" + p.stderr.decode(errors="replace"))
    return int(treffer.group(1)), p.stdout


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/dreieck"
    for werkzeug in ("valgrind", "cc"):
        if not shutil.which(werkzeug):
            sys.exit("%s is needed (Debian: valgrind, gcc)" % werkzeug)
    with tempfile.TemporaryDirectory() as ordner:
        quelle = os.path.join(ordner, "dreieck_c.c")
        c_programm = os.path.join(ordner, "dreieck_c")
        with open(quelle, "w", encoding="latin-1") as datei:
            datei.write(C_PROGRAMM)
        subprocess.run(["cc", "-O2", "-o", c_programm, quelle, "-lm"], check=True)
        eigene, eigene_ausgabe = instruktionen([os.path.abspath(programm)])
        c, c_ausgabe = instruktionen([c_programm])
    if eigene_ausgabe != c_ausgabe:
        sys.exit("the two programs do not write the same dialogue")
    print("instructions, whole process, 3-4-5 triangle")
    print("  dreieck      %10d  (%s)" % (eigene, programm))
    print("  C stdio      %10d  (cc -O2, scanf/printf)" % c)
    print("  ratio        %10.2f  (goal: at most 1.00)" % (eigene / c))


if __name__ == "__main__":
    main()
