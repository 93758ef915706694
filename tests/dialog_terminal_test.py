"""The built program on a pseudo-terminal, answered line by line as a person
types: where it waits for Enter and where it ends by itself."""

import os
import subprocess
import termios
import time
import unittest

from dialogtexte import GLEICH, KOPF, NAMEN, PROGRAMM, PROMPTS, RECHTWINKLIG, lies_bis, prompt


class AmTerminal(unittest.TestCase):
    def setUp(self):
        self.terminal, seite = os.openpty()
        # Line by line as typed, but without echo and without CR before LF,
        # so that the output compares byte for byte.
        attr = termios.tcgetattr(seite)
        attr[1] &= ~termios.OPOST
        attr[3] &= ~termios.ECHO
        termios.tcsetattr(seite, termios.TCSANOW, attr)
        self.p = subprocess.Popen(PROGRAMM, stdin=seite, stdout=seite, stderr=subprocess.PIPE,
                                  start_new_session=True)
        os.close(seite)

    def tearDown(self):
        self.p.kill()
        self.p.wait()
        self.p.stderr.close()
        os.close(self.terminal)

    def tippe(self, zeilen):
        """Types each line after the prompt that asks for it."""
        gelesen = lies_bis(self.terminal, KOPF + prompt(NAMEN[0]))
        for zeile, naechster in zip(zeilen, NAMEN[1:] + [None]):
            os.write(self.terminal, zeile)
            if naechster:
                gelesen += lies_bis(self.terminal, prompt(naechster))
        return gelesen

    def erwarte_wartend(self):
        time.sleep(0.3)
        self.assertIsNone(self.p.poll(), "the program ended without waiting for Enter")

    def erwarte_ende(self):
        self.assertEqual(self.p.wait(timeout=5), 0)
        self.assertEqual(self.p.stderr.read(), b"")

    def test_report_waits_only_at_the_second_closing_read(self):
        gelesen = self.tippe([b"%d\n" % z for z in (0, 0, 0, 3, 0, 0, 0, 4, 0)])
        gelesen += lies_bis(self.terminal, RECHTWINKLIG)
        self.assertEqual(gelesen, KOPF + PROMPTS + RECHTWINKLIG)
        self.erwarte_wartend()
        os.write(self.terminal, b"\n")
        self.erwarte_ende()

    def test_coinciding_vertices_end_right_after_the_ninth_line(self):
        gelesen = self.tippe([b"%d\n" % z for z in (1, 2, 3, 4, 5, 6, 1, 2, 3)])
        gelesen += lies_bis(self.terminal, GLEICH)
        self.assertEqual(gelesen, KOPF + PROMPTS + GLEICH)
        self.erwarte_ende()

    def test_nine_numbers_on_one_line_need_one_enter(self):
        lies_bis(self.terminal, KOPF + prompt(NAMEN[0]))
        os.write(self.terminal, b"0 0 0 3 0 0 0 4 0\n")
        self.assertEqual(lies_bis(self.terminal, RECHTWINKLIG), PROMPTS[len(prompt(NAMEN[0])):] + RECHTWINKLIG)
        self.erwarte_wartend()
        os.write(self.terminal, b"x\n")
        self.erwarte_ende()

    def test_end_of_file_key_ends_only_the_waiting_read(self):
        lies_bis(self.terminal, KOPF + prompt(NAMEN[0]))
        os.write(self.terminal, b"\x04")  # Ctrl-D on an empty line: x1A stays 0
        lies_bis(self.terminal, prompt(NAMEN[1]))
        os.write(self.terminal, b"0 0 3 0 0 0 4 0\n")
        lies_bis(self.terminal, RECHTWINKLIG)
        self.erwarte_wartend()
        os.write(self.terminal, b"\n")
        self.erwarte_ende()


if __name__ == "__main__":
    unittest.main()
