"""The manual page renders without a warning, and its example shows what the
program really prints.

    python3 tests/handbuch_test.py PAGE PROGRAM

A page in UTF-8 goes through groff's preconv (-k), as man does it."""

import subprocess
import sys
import unittest

SEITE, PROGRAMM = sys.argv[1:3]
del sys.argv[1:]


def gerendert(*optionen):
    return subprocess.run(["groff", "-k", "-man", "-ww", "-Tutf8", "-rCHECKSTYLE=3", *optionen, SEITE],
                          capture_output=True, timeout=30)


class Handbuch(unittest.TestCase):
    def test_renders_without_warnings(self):
        p = gerendert("-z")
        self.assertEqual(p.stderr.decode(), "")
        self.assertEqual(p.returncode, 0)

    def test_example_is_what_the_program_prints(self):
        # The example pipes the input through `tail -n N`: the page's lines
        # after that command are the last N lines of a real run.
        zeilen = [z.strip() for z in gerendert("-P-cbou").stdout.decode().splitlines()]
        start = next(i for i, z in enumerate(zeilen) if z.startswith("$ printf"))
        befehl = zeilen[start]
        eingabe = befehl.split("'")[1].replace("\\n", "\n").encode()
        anzahl = int(befehl.rsplit("-n", 1)[1])
        beispiel = zeilen[start + 1:start + 1 + anzahl]
        p = subprocess.run([PROGRAMM], input=eingabe, capture_output=True, timeout=10)
        echt = p.stdout.decode("latin-1").splitlines()[-anzahl:]
        self.assertEqual(beispiel, echt)


if __name__ == "__main__":
    unittest.main()
