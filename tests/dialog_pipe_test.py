"""The built program fed through pipes: its output byte for byte, its exit
status, and that every prompt arrives before the program waits for the answer."""

import contextlib
import subprocess
import time
import unittest

from dialogtexte import (GLEICH, KOPF, NAMEN, PROGRAMM, PROMPTS, RECHTWINKLIG, SCHLUSS, WINDOWS, bericht, lies_bis,
                         prompt)

# input, expected output after the banner and the nine prompts
FAELLE = {
    "typical, one number a line": (b"0\n0\n0\n3\n0\n0\n0\n4\n0\n\n", RECHTWINKLIG),
    "nine numbers on one line": (b"0 0 0 3 0 0 0 4 0\n\n", RECHTWINKLIG),
    "tabs, CRLF, signs and exponents": (b"+0\t-0\r\n0e5\r\n3.\r\n.0\r\n0\r\n0\r\n4E0\r\n0\r\n\r\n",
                                        RECHTWINKLIG),
    "input ends after the eighth number": (b"0 0 0 3 0 0 0 4", RECHTWINKLIG),
    "negative and fractional coordinates": (b"-1.5 2 0.25\n1e1 -0.0000004 7\n0 0 -3\n\n", bericht(
        (b"-1.500000", b"2.000000", b"0.250000", b"10.000000", b"-0.000000", b"7.000000",
         b"0.000000", b"0.000000", b"-3.000000"),
        (b"13.483787", b"4.100305", b"14.142136"),
        (b"90.712489", b"16.852743", b"72.434768"),
        b"27.641681")),
    "distinct collinear vertices": (b"0 0 0 1 1 1 2 2 2\n\n", bericht(
        (b"0.000000", b"0.000000", b"0.000000", b"1.000000", b"1.000000", b"1.000000",
         b"2.000000", b"2.000000", b"2.000000"),
        (b"1.732051", b"3.464102", b"1.732051"),
        (b"0.000000", b"180.000000", b"0.000000"),
        b"0.000000")),
    "a coordinate too large for a double": (b"1e400 0 0 0 0 0 0 1 0\n\n", bericht(
        (b"inf", b"0.000000", b"0.000000", b"0.000000", b"0.000000", b"0.000000",
         b"0.000000", b"1.000000", b"0.000000"),
        (b"inf", b"inf", b"1.000000"),
        (b"nan", b"nan", b"nan"),
        b"nan")),
    "A equals C": (b"1\n2\n3\n4\n5\n6\n1\n2\n3\n", GLEICH),
    "zero and minus zero coincide": (b"0 0 0 -0 0.0 0e9 1 1 1\n", GLEICH),
    # The comma stops every later read; unread coordinates stay 0, so B = C.
    "decimal comma": (b"1,5\n2\n3\n", GLEICH),
    "no input at all": (b"", GLEICH),
    "NUL and bytes above 127 stop the reads": (b"1\n\x002\n\xff3\n", GLEICH),
    "a line of a million blanks": (b" " * 1_000_000 + b"0 0 0 3 0 0 0 4 0\n\n", RECHTWINKLIG),
}


@contextlib.contextmanager
def gestartet():
    """The program on three pipes, ended and closed however the test goes."""
    p = subprocess.Popen(PROGRAMM, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        yield p
    finally:
        p.kill()
        p.wait()
        for datei in (p.stdin, p.stdout, p.stderr):
            try:
                datei.close()
            except BrokenPipeError:  # the program has ended: nothing to flush to
                pass


class Durchlauf(unittest.TestCase):
    def test_output_byte_for_byte(self):
        for name, (eingabe, rest) in FAELLE.items():
            with self.subTest(name):
                p = subprocess.run(PROGRAMM, input=eingabe, capture_output=True, timeout=10)
                self.assertEqual(p.stdout, KOPF + PROMPTS + rest)
                self.assertEqual(p.stderr, b"")
                self.assertEqual(p.returncode, 0)

    def test_arguments_are_ignored(self):
        p = subprocess.run(PROGRAMM + ["--help", "-x"], input=b"0 0 0 3 0 0 0 4 0\n\n",
                           capture_output=True, timeout=10)
        self.assertEqual(p.stdout, KOPF + PROMPTS + RECHTWINKLIG)

    def test_each_prompt_arrives_before_the_read_waits(self):
        with gestartet() as p:
            gelesen = lies_bis(p.stdout.fileno(), KOPF + prompt("x1A"))
            for antwort, naechster in zip(b"000300040", NAMEN[1:] + [None]):
                p.stdin.write(bytes([antwort]) + b"\n")
                p.stdin.flush()
                if naechster:
                    gelesen += lies_bis(p.stdout.fileno(), prompt(naechster))
            gelesen += lies_bis(p.stdout.fileno(), SCHLUSS)
            self.assertEqual(gelesen, KOPF + PROMPTS + RECHTWINKLIG)
            # The first closing read took the ninth line end; the second waits.
            time.sleep(0.3)
            self.assertIsNone(p.poll())
            p.stdin.write(b"\n")
            p.stdin.close()
            self.assertEqual(p.wait(timeout=5), 0)

    def test_crlf_after_the_ninth_number(self):
        # On Windows the input is read in text mode, so CRLF is one line end
        # and the first closing read takes it whole; the second one waits. On
        # Linux CR and LF are two characters, one for each closing read.
        with gestartet() as p:
            p.stdin.write(b"0 0 0 3 0 0 0 4 0\r\n")
            p.stdin.flush()
            self.assertEqual(lies_bis(p.stdout.fileno(), SCHLUSS), KOPF + PROMPTS + RECHTWINKLIG)
            if WINDOWS:
                time.sleep(0.5)
                self.assertIsNone(p.poll(), "the program ended without waiting for Enter")
                p.stdin.write(b"\r\n")
                p.stdin.close()
            self.assertEqual(p.wait(timeout=5), 0)


if __name__ == "__main__":
    unittest.main()
