"""Standard streams that are closed, full or gone: the program neither crashes
nor hangs nor complains, and ends with status 0."""

import os
import socket
import struct
import subprocess
import unittest

from dialogtexte import GLEICH, KOPF, PROGRAMM, PROMPTS, RECHTWINKLIG, WINDOWS, lies_bis

TYPISCH = b"0 0 0 3 0 0 0 4 0\n\n"


def laufe(eingabe=None, stdin=None, stdout=subprocess.PIPE, schliesse=()):
    """Runs the program with the given streams; fds in `schliesse` are closed
    in the program before it starts."""
    return subprocess.run(["sh", "-c", 'exec "$@" ' + " ".join("%d>&-" % fd for fd in schliesse), "sh"] + PROGRAMM,
                          input=eingabe, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE, timeout=10)


class FeindlicheStroeme(unittest.TestCase):
    def erwarte_sauber(self, p):
        self.assertEqual(p.stderr, b"")
        self.assertEqual(p.returncode, 0)

    def test_closed_standard_input(self):
        p = laufe(stdin=subprocess.DEVNULL, schliesse=[0])
        self.erwarte_sauber(p)
        self.assertEqual(p.stdout, KOPF + PROMPTS + GLEICH)

    def test_empty_standard_input(self):
        p = laufe(stdin=subprocess.DEVNULL)
        self.erwarte_sauber(p)
        self.assertEqual(p.stdout, KOPF + PROMPTS + GLEICH)

    def test_full_device_as_standard_output(self):
        with open("/dev/full", "wb") as voll:
            self.erwarte_sauber(laufe(TYPISCH, stdout=voll))

    def test_closed_standard_output(self):
        self.erwarte_sauber(laufe(TYPISCH, schliesse=[1]))

    def test_pipe_whose_reader_has_gone(self):
        lesen, schreiben = os.pipe()
        os.close(lesen)
        try:
            self.erwarte_sauber(laufe(TYPISCH, stdout=schreiben))
        finally:
            os.close(schreiben)

    def test_reader_leaves_in_the_middle(self):
        # Like `dreieck | head -c 100`: the reader goes after the banner.
        p = subprocess.Popen(PROGRAMM, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(p.stdout.read(100), KOPF[:100])
        p.stdout.close()
        _, fehler = p.communicate(TYPISCH, timeout=10)
        self.assertEqual(fehler, b"")
        self.assertEqual(p.returncode, 0)

    @unittest.skipIf(WINDOWS, "a Unix socket as standard input is for Linux")
    def test_socket_whose_receive_timeout_runs_out(self):
        # A read that finds no data within 0.2 s fails; that ends the read
        # under way as the end of the input would, and the next read reads on.
        programmseite, wir = socket.socketpair()
        programmseite.setsockopt(socket.SOL_SOCKET, socket.SO_RCVTIMEO, struct.pack("ll", 0, 200000))
        p = subprocess.Popen(PROGRAMM, stdin=programmseite.fileno(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        programmseite.close()
        with wir:
            wir.sendall(b"0 0 0 3 0 0 0 4")
            # x2C's read waits for more and fails: it takes 4, not 40.
            gelesen = lies_bis(p.stdout.fileno(), KOPF + PROMPTS)
            wir.sendall(b"0\n\n")
            rest, fehler = p.communicate(timeout=10)
        self.assertEqual(fehler, b"")
        self.assertEqual(p.returncode, 0)
        self.assertEqual(gelesen + rest, KOPF + PROMPTS + RECHTWINKLIG)

    def test_plain_pipes_through_the_same_wrapper(self):
        # The control: with nothing closed, the whole report comes through.
        p = laufe(TYPISCH)
        self.erwarte_sauber(p)
        self.assertEqual(p.stdout, KOPF + PROMPTS + RECHTWINKLIG)


if __name__ == "__main__":
    unittest.main()
