"""Peak memory and time of the program for one coordinate of 100 million digits.

    python3 bench/grosse_zahl.py [build/dreieck] [digits]

The number is 9007199254740993.000...0001, just above the midpoint between two
doubles, so only a read that keeps track of the last digit rounds it up to
9007199254740994; the other eight coordinates follow on the same line."""

import os
import subprocess
import sys
import time

ANFANG = b"9007199254740993."
REST = b"1 0 0 0 0 0 0 1 0\n"
SCHLUSS = b"Bitte Programm beenden mit ENTER\n"
ERWARTET = b"A(9007199254740994.000000 | 0.000000| 0.000000)"


def spitze_kib(pid):
    """The peak resident set of the running process since it started the
    program (the fork's rusage would also count the Python that forked it)."""
    with open("/proc/%d/status" % pid) as status:
        for zeile in status:
            if zeile.startswith("VmHWM:"):
                return int(zeile.split()[1])
    raise RuntimeError("no VmHWM for process %d" % pid)


def miss(befehl, ziffern=100_000_000):
    """Runs the program on the number; returns (output, exit status, peak
    resident set in KiB, seconds)."""
    start = time.monotonic()
    p = subprocess.Popen(befehl, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    p.stdin.write(ANFANG)
    nullen = b"0" * (1 << 20)
    uebrig = ziffern - len(ANFANG) - 1
    while uebrig > 0:
        p.stdin.write(nullen[:uebrig])
        uebrig -= len(nullen)
    p.stdin.write(REST)
    p.stdin.flush()
    # The program has read everything and waits at its last read: measure
    # it there, then let it end.
    ausgabe = b""
    while not ausgabe.endswith(SCHLUSS):
        stueck = p.stdout.read1(65536)
        if not stueck:
            break
        ausgabe += stueck
    sekunden = time.monotonic() - start
    spitze = spitze_kib(p.pid)
    p.stdin.write(b"\n")
    p.stdin.close()
    ausgabe += p.stdout.read()
    p.stdout.close()
    return ausgabe, p.wait(), spitze, sekunden


if __name__ == "__main__":
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/dreieck"
    ziffern = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000_000
    ausgabe, status, spitze, sekunden = miss([programm], ziffern)
    print("digits: %d" % ziffern)
    print("peak resident set: %d KiB" % spitze)
    print("time: %.2f s (program and the pipe that feeds it)" % sekunden)
    print("exit status: %d, correctly rounded: %s" % (status, "yes" if ERWARTET in ausgabe else "NO"))
