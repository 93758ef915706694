"""The dialogue's texts as the tests expect them, a read with a deadline, and
how a test skips."""

import os
import select
import subprocess
import sys
import time

# The program and what starts it: the arguments after the script, with an
# emulator (Wine) in front of a Windows program.
PROGRAMM = sys.argv[1:] or ["build/dreieck"]
del sys.argv[1:]

# A Windows program writes its standard output in text mode: CRLF for every
# line end.
WINDOWS = PROGRAMM[-1].lower().endswith(".exe")


def lauf(programm, eingabe, frist):
    """The program's standard output for the input. The program writes its
    banner before anything else on every path, so a run that writes
    nothing at all has not started; under an emulator (Wine, qemu) that
    happens now and then, and such a run is tried once more, at most twice,
    saying so with the emulator's status and error output."""
    ergebnis = subprocess.run(programm, input=eingabe, capture_output=True, timeout=frist)
    for _ in range(2):
        if ergebnis.stdout or len(programm) < 2:
            break
        print("  %s wrote nothing (status %d, %r); once more" % (
            " ".join(programm), ergebnis.returncode, ergebnis.stderr[-200:]))
        ergebnis = subprocess.run(programm, input=eingabe, capture_output=True, timeout=frist)
    return ergebnis.stdout


def zeilen(text):
    """The text as the program writes it, with this platform's line ends."""
    return text.replace(b"\n", b"\r\n") if WINDOWS else text


KOPF = zeilen(
    b"Dieses Programm berechnet die Seitenlaengen, die Winkel und d\xe9n Flaecheninhalt\n"
    b"eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) gegebenen Dreiecks im 3D \n"
)
NAMEN = ["x1A", "x2A", "x3A", "x1B", "x2B", "x3B", "x1C", "x2C", "x3C"]


def prompt(name):
    return zeilen(b"Bitte geben Sie " + name.encode() + b" ein:\n")


PROMPTS = b"".join(prompt(n) for n in NAMEN)
SCHLUSS = zeilen(b"\n\nBitte Programm beenden mit ENTER\n")
GLEICH = zeilen(b"Mindestens 2 Eckpunkte sind gleich!\n") + SCHLUSS


def bericht(punkte, seiten, winkel, flaeche):
    return zeilen(
        b"Das Dreieck mit den folgenden Eckpunkten :\n"
        + b"A(%s | %s| %s), B(%s | %s | %s), C(%s | %s | %s)\n" % punkte
        + b"hat die Seitenlaengen:\n"
        + b"AB=%s, AC=%s, BC=%s\n" % seiten
        + b"die Winkel:\n"
        + b"Winkel_BAC=%s, Winkel_ABC=%s, Winkel_BCA=%s\n" % winkel
        + b"und den Flaecheninhalt= %s\n" % flaeche
        + b"Programm beenden: Bitte Taste druecken\n"
    ) + SCHLUSS


# The right triangle (0,0,0), (3,0,0), (0,4,0).
RECHTWINKLIG = bericht(
    (b"0.000000", b"0.000000", b"0.000000", b"3.000000", b"0.000000", b"0.000000",
     b"0.000000", b"4.000000", b"0.000000"),
    (b"3.000000", b"4.000000", b"5.000000"),
    (b"90.000000", b"53.130102", b"36.869898"),
    b"6.000000",
)


def ueberspringe(grund):
    """The exit status of a test that cannot run here for want of a tool: 77,
    skipped; but 1 in CI, which installs every tool the tests need."""
    if os.environ.get("CI"):
        print("failed: %s; in CI every test must run" % grund)
        return 1
    print("skipped: " + grund)
    return 77


# Wine may start a program three seconds late when no wine server is running.
FRIST = 20.0 if WINDOWS else 5.0


def lies_bis(fd, ende, frist=FRIST):
    """Reads from fd until what was read ends with `ende`; raises
    AssertionError if that takes longer than `frist` seconds or the output ends."""
    gelesen = b""
    schluss = time.monotonic() + frist
    while not gelesen.endswith(ende):
        bereit, _, _ = select.select([fd], [], [], max(schluss - time.monotonic(), 0))
        if not bereit:
            raise AssertionError("waited in vain for %r; got %r" % (ende, gelesen[-200:]))
        try:
            stueck = os.read(fd, 65536)
        except OSError:  # a terminal whose other side has closed
            stueck = b""
        if not stueck:
            raise AssertionError("output ended before %r; got %r" % (ende, gelesen[-200:]))
        gelesen += stueck
    return gelesen


def warte_auf_schirm(schirm, text, nach, frist):
    """Waits until text shows on the screen that schirm() returns, after its
    first `nach` characters; returns where it ends. Raises AssertionError,
    with the screen, if that takes longer than `frist` seconds."""
    schluss = time.monotonic() + frist
    while True:
        gesehen = schirm()
        stelle = gesehen.find(text, nach)
        if stelle >= 0:
            return stelle + len(text)
        if time.monotonic() > schluss:
            raise AssertionError("%r did not show; the screen:\n%s" % (text, gesehen))
        time.sleep(0.02)
