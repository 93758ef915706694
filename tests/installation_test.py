"""What `cmake --install` and `cpack` make of the build: the program (and,
outside Windows, its manual page) in place, and packages that carry them.

    python3 tests/installation_test.py CMAKE CPACK BUILD-DIR [EMULATOR...]"""

import os
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

CMAKE, CPACK, BAU = sys.argv[1:4]
EMULATOR = sys.argv[4:]
del sys.argv[1:]

WINDOWS = os.path.exists(os.path.join(BAU, "dreieck.exe"))
PROGRAMM = "bin/dreieck.exe" if WINDOWS else "bin/dreieck"
HANDBUCH = "share/man/man1/dreieck.1"
TYPISCH = b"0 0 0 3 0 0 0 4 0\n\n"


def version():
    with open(os.path.join(BAU, "CMakeCache.txt")) as cache:
        for zeile in cache:
            if zeile.startswith("CMAKE_PROJECT_VERSION:"):
                return zeile.split("=", 1)[1].strip()
    raise AssertionError("no project version in the cache")


class Installation(unittest.TestCase):
    def test_install_puts_program_and_page_in_place(self):
        with tempfile.TemporaryDirectory() as ziel:
            subprocess.run([CMAKE, "--install", BAU, "--prefix", ziel], check=True, capture_output=True)
            programm = os.path.join(ziel, PROGRAMM)
            self.assertTrue(os.access(programm, os.X_OK), programm)
            p = subprocess.run(EMULATOR + [programm], input=TYPISCH, capture_output=True, timeout=30)
            self.assertEqual(p.returncode, 0)
            self.assertIn(b"Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", p.stdout)
            handbuch = os.path.join(ziel, HANDBUCH)
            if WINDOWS:
                self.assertFalse(os.path.exists(handbuch))
            else:
                with open(handbuch) as seite:
                    kopf = seite.readline()
                self.assertIn('"dreieck %s"' % version(), kopf)

    def test_packages_carry_program_and_page(self):
        with tempfile.TemporaryDirectory() as ziel:
            subprocess.run([CPACK, "--config", os.path.join(BAU, "CPackConfig.cmake"), "-B", ziel],
                           check=True, capture_output=True, cwd=BAU)
            pakete = sorted(n for n in os.listdir(ziel) if os.path.isfile(os.path.join(ziel, n)))
            v = version()
            if WINDOWS:
                self.assertEqual(pakete, ["dreieck-%s-win64.zip" % v])
                with zipfile.ZipFile(os.path.join(ziel, pakete[0])) as z:
                    self.assertIn("dreieck-%s-win64/%s" % (v, PROGRAMM), z.namelist())
                return
            tgz = [n for n in pakete if n.endswith(".tar.gz")]
            deb = [n for n in pakete if n.endswith(".deb")]
            self.assertEqual(len(tgz), 1, pakete)
            self.assertEqual(len(deb), 1, pakete)
            with tarfile.open(os.path.join(ziel, tgz[0])) as t:
                namen = {n.split("/", 1)[1] for n in t.getnames() if "/" in n}
            self.assertLessEqual({PROGRAMM, HANDBUCH}, namen)
            inhalt = subprocess.run(["dpkg-deb", "-c", os.path.join(ziel, deb[0])], check=True,
                                    capture_output=True, text=True).stdout
            self.assertIn("./usr/" + PROGRAMM, inhalt)
            self.assertIn("./usr/" + HANDBUCH, inhalt)
            felder = subprocess.run(["dpkg-deb", "-f", os.path.join(ziel, deb[0]), "Package", "Version",
                                     "Maintainer", "Description"], check=True, capture_output=True, text=True).stdout
            self.assertIn("Package: dreieck\n", felder)
            self.assertIn("Version: %s\n" % v, felder)
            self.assertRegex(felder, r"Maintainer: .+ <.+@.+>")
            self.assertIn("Description: Side lengths, angles and area of a triangle in space", felder)


if __name__ == "__main__":
    unittest.main()
