"""The Linux program and another build of it on the same inputs: the same
bytes out, the Windows program's CRLF aside.

    python3 tests/plattformvergleich.py LINUX-PROGRAM -- OTHER-COMMAND...

The other command is the Windows program under Wine (wine build-win/dreieck.exe)
or the web build under node (node build-web/dreieck.js).

The inputs are fixed (a seeded generator), so that a run compares the same
triangles every time: ordinary ones, thin and collinear ones, huge and tiny
coordinates, and input that stops the reads."""

import random
import subprocess
import sys


def eingaben(anzahl):
    zufall = random.Random(20261214)
    feste = [
        b"0\n0\n0\n3\n0\n0\n0\n4\n0\n\n",
        b"1,5\n2\n3\n",
        b"0 0 0 1 1 1 2 2 2\n\n",
        b"1e400 0 0 0 0 0 0 1 0\n\n",
        b"0 0 0 1e-160 0 0 0 1e-160 0\n\n",
        b"1.5e308 0 0 -1.5e308 0 0 0 1.5e308 0\n\n",
        b"4.9e-324 0 0 0 4.9e-324 0 0 0 0\n\n",
        b"0 0 0 1000 0 0 500 0.001 0\n\n",
        b"1\n2\n3\n4\n5\n6\n1\n2\n3\n",
        b"",
    ]
    yield from feste
    for _ in range(anzahl - len(feste)):
        art = zufall.randrange(4)
        if art == 0:
            zahlen = [str(zufall.randint(-20, 20)) for _ in range(9)]
        elif art == 1:
            zahlen = [repr(round(zufall.uniform(-1000, 1000), zufall.randint(0, 6))) for _ in range(9)]
        elif art == 2:
            hoch = zufall.randint(-320, 300)
            zahlen = ["%.17ge%d" % (zufall.uniform(-10, 10), hoch) for _ in range(9)]
        else:
            a = [zufall.uniform(-100, 100) for _ in range(3)]
            b = [zufall.uniform(-100, 100) for _ in range(3)]
            t = zufall.uniform(-2, 3)
            c = [x + t * (y - x) + zufall.choice([0, 1e-9, 1e-5]) for x, y in zip(a, b)]
            zahlen = [repr(x) for x in a + b + c]
        yield (" ".join(zahlen) + "\n\n").encode()


def main():
    trenner = sys.argv.index("--")
    linux, andere = sys.argv[1:trenner], sys.argv[trenner + 1:]
    # Every line end of the Windows program is CRLF, and only those.
    zeilenende = b"\r\n" if andere[-1].lower().endswith(".exe") else b"\n"
    anzahl = 200
    abweichend = 0
    for eingabe in eingaben(anzahl):
        soll = subprocess.run(linux, input=eingabe, capture_output=True, timeout=30).stdout
        ist = subprocess.run(andere, input=eingabe, capture_output=True, timeout=30).stdout
        if ist.split(zeilenende) != soll.split(b"\n"):
            abweichend += 1
            print("differs for input %r" % eingabe)
            for a, b in zip(soll.split(b"\n"), ist.split(zeilenende)):
                if a != b:
                    print("  linux: %r\n  other: %r" % (a, b))
    print("%d passed, %d failed" % (anzahl - abweichend, abweichend))
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
