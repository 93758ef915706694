"""Builds each package twice from the last commit and compares the bytes:
the .deb with dpkg-buildpackage in two clones whose folders have different
names, the .tar.gz, the Windows .zip and the web page's .zip with cpack in
two build folders at least a minute apart. Then checks that the packaged program is linked
against the shared libraries, which Depends names, and answers the 3-4-5
dialogue.

    python3 bench/reproduzierbar.py [--ablage DIR]

--ablage keeps the first .deb there (for lintian). Needs git, cmake, what
debian/control's Build-Depends names, Debian's MinGW-w64 for the Windows
.zip and Debian's emscripten for the web page (without one of them, its
package is left out, but not in CI); exits 1 on any difference."""

import argparse
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

QUELLE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TYPISCH = b"0 0 0 3 0 0 0 4 0\n\n"
ANTWORT = b"Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898\n"
ABSTAND = 60  # seconds between the two archives


# Every core builds: the bytes do not depend on how many.
KERNE = os.cpu_count() or 2


def klon(ziel):
    subprocess.run(["git", "clone", "-q", QUELLE, ziel], check=True)
    return ziel


def deb(ordner, name):
    """The .deb that dpkg-buildpackage makes of a clone in ordner/name."""
    quelle = klon(os.path.join(ordner, name))
    subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b", "-j%d" % KERNE], cwd=quelle, check=True,
                   stdout=subprocess.DEVNULL)
    pakete = glob.glob(os.path.join(ordner, "dreieck_*.deb"))
    if len(pakete) != 1:
        sys.exit("expected one .deb, found %s" % pakete)
    return pakete[0]


def gepackt(quelle, bau, muster, vorne=(), hinten=()):
    """The package cpack makes of a build of quelle in bau; vorne is what
    starts the configure step (emcmake for the web page), hinten what it
    adds (a toolchain file)."""
    subprocess.run([*vorne, "cmake", "-S", quelle, "-B", bau, "-DBUILD_TESTING=OFF", *hinten], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", bau, "--parallel", str(KERNE)], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cpack"], cwd=bau, check=True, stdout=subprocess.DEVNULL)
    pakete = glob.glob(os.path.join(bau, muster))
    if len(pakete) != 1:
        sys.exit("expected one %s, found %s" % (muster, pakete))
    return pakete[0]


def archive(quelle, bau):
    """The .tar.gz and, where their tools are installed, the Windows .zip and
    the web page's .zip."""
    pakete = [(".tar.gz", gepackt(quelle, bau + "-linux", "dreieck-*.tar.gz"))]
    weitere = [
        ("windows", "x86_64-w64-mingw32-g++-posix", "g++-mingw-w64-x86-64-posix", "dreieck-*-win64.zip", [],
         ["-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(quelle, "cmake/mingw-w64-x86_64.cmake")]),
        ("web", "emcmake", "emscripten", "dreieck-*-web.zip", ["emcmake"], []),
    ]
    for name, werkzeug, paket, muster, vorne, hinten in weitere:
        if shutil.which(werkzeug):
            pakete.append((name + " .zip", gepackt(quelle, bau + "-" + name, muster, vorne, hinten)))
        elif os.environ.get("CI"):
            sys.exit("%s is missing (Debian: %s), and CI must check the %s .zip" % (werkzeug, paket, name))
        else:
            print("%s .zip left out: %s is missing (Debian: %s)" % (name, werkzeug, paket))
    return pakete


def gleich(name, a, b):
    if filecmp.cmp(a, b, shallow=False):
        print("%-12s same bytes twice: %s" % (name, os.path.basename(a)))
        return True
    print("%-12s DIFFERS: %s and %s" % (name, a, b))
    return False


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--ablage")
    ablage = argumente.parse_args().ablage
    with tempfile.TemporaryDirectory() as ordner:
        quelle = klon(os.path.join(ordner, "quelle"))
        erste = archive(quelle, os.path.join(ordner, "bau-eins"))
        fertig = time.monotonic()
        # The .deb builds fill most of the minute between the two archives.
        os.mkdir(os.path.join(ordner, "a"))
        os.mkdir(os.path.join(ordner, "b"))
        erstes_deb = deb(os.path.join(ordner, "a"), "dreieck")
        zweites_deb = deb(os.path.join(ordner, "b"), "anderer-name")
        time.sleep(max(0.0, ABSTAND - (time.monotonic() - fertig)))
        zweite = archive(quelle, os.path.join(ordner, "bau-zwei"))

        ok = gleich(".deb", erstes_deb, zweites_deb)
        for (art, erstes), (_, zweites) in zip(erste, zweite):
            ok &= gleich(art, erstes, zweites)

        abhaengig = subprocess.run(["dpkg-deb", "-f", erstes_deb, "Depends"], check=True, capture_output=True,
                                   text=True).stdout
        if "libstdc++6" not in abhaengig:
            print("the .deb does not depend on the shared C++ library: %r" % abhaengig)
            ok = False
        entpackt = os.path.join(ordner, "entpackt")
        subprocess.run(["dpkg-deb", "-x", erstes_deb, entpackt], check=True)
        p = subprocess.run([os.path.join(entpackt, "usr/bin/dreieck")], input=TYPISCH, capture_output=True,
                           timeout=30)
        if p.returncode != 0 or ANTWORT not in p.stdout:
            print("the packaged program does not answer the 3-4-5 dialogue:\n%r" % p.stdout[-400:])
            ok = False
        else:
            print("the packaged program answers the 3-4-5 dialogue")
        if ablage:
            os.makedirs(ablage, exist_ok=True)
            shutil.copy(erstes_deb, ablage)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
