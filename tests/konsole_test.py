"""The program in a real console, typed at as a person types: tmux runs it,
send-keys types and capture-pane reads the screen. A Windows program runs
under Wine, whose console host then takes over the terminal, so this is
the test of the Windows console; on Linux it is the same person at a plain
terminal.

    python3 tests/konsole_test.py PROGRAM...

Without tmux, or without Wine for a Windows program, the test says why and
is skipped (in CI, that is a failure)."""

import os
import shlex
import shutil
import subprocess
import sys
import time
import unittest

from dialogtexte import NAMEN, PROGRAMM, WINDOWS, ueberspringe, warte_auf_schirm

SITZUNG = "dreieck-konsole-%d" % os.getpid()
# Wine is slow to start; waiting longer costs nothing where the screen is
# already there.
FRIST = 60.0


def tmux(*argumente):
    return subprocess.run(["tmux", "-L", SITZUNG, *argumente], capture_output=True, timeout=30)


def bildschirm():
    return tmux("capture-pane", "-p", "-J", "-S", "-200", "-t", SITZUNG).stdout.decode("utf-8", "replace")


def warte_auf(text, nach=0):
    return warte_auf_schirm(bildschirm, text, nach, FRIST)


def prompt(name):
    return "Bitte geben Sie %s ein:" % name


ENDE = "Bitte Programm beenden mit ENTER"


class AnDerKonsole(unittest.TestCase):
    def setUp(self):
        # The program's end shows on the screen as its exit status.
        befehl = " ".join(shlex.quote(a) for a in PROGRAMM) + "; echo STATUS=$?; sleep 600"
        tmux("kill-server")
        p = tmux("new-session", "-d", "-s", SITZUNG, "-x", "200", "-y", "60", befehl)
        self.assertEqual(p.returncode, 0, p.stderr)

    def tearDown(self):
        tmux("kill-server")

    def tippe(self, text):
        tmux("send-keys", "-t", SITZUNG, "-l", text)
        tmux("send-keys", "-t", SITZUNG, "Enter")

    def erwarte_wartend(self):
        time.sleep(1.0)
        self.assertNotIn("STATUS=", bildschirm(), "the program ended without waiting for Enter")

    def erwarte_ende(self):
        warte_auf("STATUS=0")

    def tippe_einzeln(self, zahlen):
        """Each number after the prompt that asks for it; each prompt must show
        while the program waits, before anything is typed for it."""
        stelle = 0
        for name, zahl in zip(NAMEN, zahlen):
            stelle = warte_auf(prompt(name), stelle)
            self.assertNotIn("STATUS=", bildschirm())
            self.tippe(zahl)
        return stelle

    def test_report_waits_once_then_enter_ends_it(self):
        stelle = self.tippe_einzeln(["0", "0", "0", "3", "0", "0", "0", "4", "0"])
        stelle = warte_auf("Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", stelle)
        warte_auf(ENDE, stelle)
        self.erwarte_wartend()
        self.tippe("")
        self.erwarte_ende()

    def test_coinciding_vertices_end_after_the_ninth_enter(self):
        stelle = self.tippe_einzeln(["1", "2", "3", "4", "5", "6", "1", "2", "3"])
        stelle = warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        warte_auf(ENDE, stelle)
        self.erwarte_ende()

    def test_nine_numbers_on_one_line_need_one_enter(self):
        warte_auf(prompt(NAMEN[0]))
        self.tippe("0 0 0 3 0 0 0 4 0")
        stelle = warte_auf(prompt(NAMEN[-1]))
        stelle = warte_auf("AB=3.000000, AC=4.000000, BC=5.000000", stelle)
        warte_auf(ENDE, stelle)
        self.erwarte_wartend()
        self.tippe("")
        self.erwarte_ende()

    def test_decimal_comma_runs_through_every_prompt(self):
        # 1 for x1A; the comma stops every later read, so B and C stay at the
        # origin, coincide, and the one closing read takes the comma.
        warte_auf(prompt(NAMEN[0]))
        self.tippe("1,5")
        stelle = warte_auf(prompt(NAMEN[-1]))
        warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        self.erwarte_ende()


def main():
    if shutil.which("tmux") is None:
        return ueberspringe("tmux is missing (Debian: tmux)")
    if WINDOWS:
        if shutil.which(PROGRAMM[0]) is None:
            return ueberspringe("no %s to run the Windows program" % PROGRAMM[0])
        # A first start sets Wine up; the waits then measure the program.
        subprocess.run(PROGRAMM, stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
    ergebnis = unittest.main(exit=False).result
    return 0 if ergebnis.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
