"""What `cmake --install` and `cpack` make of the build: the program, its
README and LICENSE (and, outside Windows, its manual page) in place, and
packages that carry them; and a Debian changelog of the project's version.

    python3 tests/installation_test.py CMAKE CPACK BUILD-DIR SOURCE-DIR [EMULATOR...]"""

import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

CMAKE, CPACK, BAU, QUELLE = sys.argv[1:5]
EMULATOR = sys.argv[5:]
del sys.argv[1:]

WINDOWS = os.path.exists(os.path.join(BAU, "dreieck.exe"))
WEB = os.path.exists(os.path.join(BAU, "dreieck.html"))
PROGRAMM = "bin/dreieck.exe" if WINDOWS else "dreieck.js" if WEB else "bin/dreieck"
HANDBUECHER = ["share/man/man1/dreieck.1", "share/man/de/man1/dreieck.1"]
DOKU = (["README.md", "LICENSE"] if WINDOWS else ["dreieck.html", "README.md", "LICENSE"] if WEB
        else ["share/doc/dreieck/README.md", "share/doc/dreieck/LICENSE"])
TYPISCH = b"0 0 0 3 0 0 0 4 0\n\n"


def cache(name):
    with open(os.path.join(BAU, "CMakeCache.txt")) as datei:
        for zeile in datei:
            if zeile.startswith(name + ":"):
                return zeile.split("=", 1)[1].strip()
    return None


def version():
    v = cache("CMAKE_PROJECT_VERSION")
    if v is None:
        raise AssertionError("no project version in the cache")
    return v


def dynamisch(elf):
    """The ELF program asks for a dynamic loader: it has an INTERP segment.
    Read for the program's own word size and byte order (i386, s390x)."""
    ordnung = "<" if elf[5] == 1 else ">"
    if elf[4] == 1:  # 32 bits
        phoff, = struct.unpack_from(ordnung + "I", elf, 0x1C)
        phentsize, phnum = struct.unpack_from(ordnung + "HH", elf, 0x2A)
    else:
        phoff, = struct.unpack_from(ordnung + "Q", elf, 0x20)
        phentsize, phnum = struct.unpack_from(ordnung + "HH", elf, 0x36)
    return any(struct.unpack_from(ordnung + "I", elf, phoff + i * phentsize)[0] == 3 for i in range(phnum))


class Installation(unittest.TestCase):
    def test_install_puts_program_and_page_in_place(self):
        with tempfile.TemporaryDirectory() as ziel:
            subprocess.run([CMAKE, "--install", BAU, "--prefix", ziel], check=True, capture_output=True)
            programm = os.path.join(ziel, PROGRAMM)
            # The web program is a script that node runs, not a file to execute.
            self.assertTrue(os.access(programm, os.R_OK if WEB else os.X_OK), programm)
            p = subprocess.run(EMULATOR + [programm], input=TYPISCH, capture_output=True, timeout=30)
            self.assertEqual(p.returncode, 0)
            self.assertIn(b"Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", p.stdout)
            for datei in DOKU:
                self.assertTrue(os.path.isfile(os.path.join(ziel, datei)), datei)
            for handbuch in HANDBUECHER:
                pfad = os.path.join(ziel, handbuch)
                if WINDOWS or WEB:
                    self.assertFalse(os.path.exists(pfad))
                else:
                    with open(pfad, encoding="utf-8") as seite:
                        kopf = next(z for z in seite if z.startswith(".TH "))
                    self.assertIn('"dreieck %s"' % version(), kopf)

    def test_packages_carry_program_and_page(self):
        with tempfile.TemporaryDirectory() as ziel:
            subprocess.run([CPACK, "--config", os.path.join(BAU, "CPackConfig.cmake"), "-B", ziel],
                           check=True, capture_output=True, cwd=BAU)
            pakete = sorted(n for n in os.listdir(ziel) if os.path.isfile(os.path.join(ziel, n)))
            v = version()
            if WINDOWS or WEB:
                art = "win64" if WINDOWS else "web"
                self.assertEqual(pakete, ["dreieck-%s-%s.zip" % (v, art)])
                with zipfile.ZipFile(os.path.join(ziel, pakete[0])) as z:
                    namen = {n for n in z.namelist() if not n.endswith("/")}
                erwartet = {"dreieck-%s-%s/%s" % (v, art, n) for n in [PROGRAMM] + DOKU}
                if WEB:
                    # The page and its script, and nothing else.
                    self.assertEqual(erwartet, namen)
                else:
                    self.assertLessEqual(erwartet, namen)
                return
            # The .deb is Debian's own build, from debian/.
            self.assertEqual(pakete, ["dreieck-%s-Linux.tar.gz" % v])
            with tarfile.open(os.path.join(ziel, pakete[0])) as t:
                namen = {n.split("/", 1)[1] for n in t.getnames() if "/" in n}
                programm = t.extractfile("dreieck-%s-Linux/%s" % (v, PROGRAMM)).read()
            self.assertLessEqual({PROGRAMM, *HANDBUECHER, *DOKU}, namen)
            # Static, so that it runs on any Linux, where the build can link so.
            if cache("DREIECK_STATIC") == "ON" and cache("DREIECK_STATIC_MOEGLICH") == "1":
                self.assertFalse(dynamisch(programm))

    def test_debian_changelog_has_the_project_version(self):
        with open(os.path.join(QUELLE, "debian", "changelog")) as changelog:
            kopf = changelog.readline()
        self.assertRegex(kopf, r"^dreieck \(%s\) " % re.escape(version()))


if __name__ == "__main__":
    unittest.main()
