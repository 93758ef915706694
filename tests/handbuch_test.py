"""The manual page renders without a warning, and its example shows what the
program really prints.

    python3 tests/handbuch_test.py PAGE [EMULATOR ...] PROGRAM

A page in UTF-8 goes through groff's preconv (-k), as man does it."""

import os
import subprocess
import sys
import unittest

SEITE = sys.argv[1]
PROGRAMM = sys.argv[2:]
del sys.argv[1:]


def gerendert(*optionen):
    return subprocess.run(["groff", "-k", "-man", "-ww", "-Tutf8", "-rCHECKSTYLE=3", *optionen, SEITE],
                          capture_output=True, timeout=30)


class Handbuch(unittest.TestCase):
    def test_renders_without_warnings(self):
        p = gerendert("-z")
        self.assertEqual(p.stderr.decode(), "")
        self.assertEqual(p.returncode, 0)

    @unittest.skipUnless(os.path.basename(os.path.dirname(SEITE)) == "de", "the English page breaks English words")
    def test_german_words_break_at_german_syllables(self):
        # English hyphenation patterns split German diphthongs (Ze-ichen) and
        # syllables (Seit-enlängen). A break that groff adds shows as U+2010.
        brueche = set()
        for breite in range(60, 121, 5):
            zeilen = gerendert("-P-cbou", "-rLL=%dn" % breite).stdout.decode().split("\n")
            for zeile, naechste in zip(zeilen, zeilen[1:]):
                if zeile.endswith("\u2010"):
                    brueche.add((zeile.split()[-1][:-1], naechste.split()[0]))
        diphthonge = ("ei", "ai", "au", "eu", "\u00e4u")
        for links, rechts in brueche:
            self.assertNotIn(links[-1:] + rechts[:1], diphthonge, links + "\u2010" + rechts)
        self.assertNotIn(("Seit", "enl\u00e4ngen,"), brueche)

    def test_example_is_what_the_program_prints(self):
        # The example pipes the input through `tail -n N`: the page's lines
        # after that command are the last N lines of a real run.
        zeilen = [z.strip() for z in gerendert("-P-cbou").stdout.decode().splitlines()]
        start = next(i for i, z in enumerate(zeilen) if z.startswith("$ printf"))
        befehl = zeilen[start]
        eingabe = befehl.split("'")[1].replace("\\n", "\n").encode()
        anzahl = int(befehl.rsplit("-n", 1)[1])
        beispiel = zeilen[start + 1:start + 1 + anzahl]
        p = subprocess.run(PROGRAMM, input=eingabe, capture_output=True, timeout=10)
        echt = p.stdout.decode("latin-1").splitlines()[-anzahl:]
        self.assertEqual(beispiel, echt)


if __name__ == "__main__":
    unittest.main()
