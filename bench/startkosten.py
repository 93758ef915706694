"""Whole-process instruction counts (callgrind) of the program and of a plain
C stdio program doing the same dialogue, side by side, on three triangles.

    python3 bench/startkosten.py [build/dreieck]

The C program is built here with the system's C compiler, as such a program
is usually built (dynamically linked, -O2); it rounds every operation, where
dreieck works with exact integers. Goals, as ratios of the two counts: at
most 1.0 on the 3-4-5 triangle, 1.5 on a long, thin one, 3.0 on coordinates
from 1e308 down to 4.9e-324. Instruction counts do not depend on the
machine's load."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

# name, input, goal
FAELLE = [
    ("3-4-5 triangle", b"0\n0\n0\n3\n0\n0\n0\n4\n0\n\n", 1.0),
    ("long and thin", b"-2116.25 -2840.417 4600.195 -899550734.2281773 -136602132.9206197 414917744.33611023 "
     b"-402274429.5803713 -61089158.92886229 185551069.82323936\n\n", 1.5),
    ("1e308 to 4.9e-324", b"1e308 4.9e-324 -3.7e-200 -2.5e-310 1e308 7.1e150 1.3e-320 -6.02e23 9.9e307\n\n", 3.0),
]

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


def instruktionen(befehl, eingabe):
    """Instructions the whole process executes, loader and start-up included."""
    p = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + befehl,
                       input=eingabe, capture_output=True, check=True)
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
        print("instructions, whole process        dreieck    C stdio   ratio  goal")
        verfehlt = 0
        for name, eingabe, ziel in FAELLE:
            eigene, eigene_ausgabe = instruktionen([os.path.abspath(programm)], eingabe)
            c, c_ausgabe = instruktionen([c_programm], eingabe)
            # Both hold the same dialogue; on the plain triangle, the same digits.
            if name == FAELLE[0][0] and eigene_ausgabe != c_ausgabe:
                sys.exit("the two programs do not write the same dialogue")
            if eigene_ausgabe.count(b"\n") != c_ausgabe.count(b"\n"):
                sys.exit("the two programs write dialogues of different length for the %s" % name)
            print("  %-30s %10d %10d %7.2f  %4.1f" % (name, eigene, c, eigene / c, ziel))
            verfehlt += eigene / c > ziel
    print("C stdio: cc -O2, scanf/printf; dreieck: %s" % programm)
    return 1 if verfehlt else 0


if __name__ == "__main__":
    sys.exit(main())
