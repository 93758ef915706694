"""What the web page costs to load and to run, beside its goals and beside
the native program.

    python3 bench/seitenkosten.py [build-web] [build/dreieck]

Prints the size of the page and its script, plain and gzipped; the time from
opening the page in headless Chromium to the first prompt; and the time from
the ninth Enter to the report on the extreme triangle of startkosten.py, in
the page and in the native program (through a pipe), with their ratio. The
times are the median of several runs, taken in the page by its own clock.
Goals: at most 512 KiB for page and script together, the first prompt within
1 s, the extreme report within 0.2 s. Needs Debian's chromium,
chromium-driver and python3-selenium; exits 1 if a goal is missed."""

import gzip
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))

BAU = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web")
NATIV = sys.argv[2] if len(sys.argv) > 2 else "build/dreieck"
del sys.argv[1:]

import chromium  # noqa: E402
from dialogtexte import SCHLUSS, lies_bis, prompt, warte_auf_schirm  # noqa: E402
from startkosten import FAELLE  # noqa: E402  (the extreme triangle)

EXTREM = FAELLE[-1][1].split(b"\n")[0].decode().split()
LAEUFE = 7
ERSTER_PROMPT = prompt("x1A").decode().strip()
LETZTER_PROMPT = prompt("x3C").decode().strip()
BERICHT = "und den Flaecheninhalt= "

# Set before the page's own scripts run: the page's clock at the first
# prompt, at the last Enter (a form submit) and when the report shows.
UHR = """
window.__uhr = {};
document.addEventListener("submit", function () { window.__uhr.enter = performance.now(); }, true);
new MutationObserver(function () {
  var schirm = document.getElementById("bildschirm");
  var text = schirm ? schirm.textContent : "";
  if (!("prompt" in window.__uhr) && text.indexOf(%r) >= 0) window.__uhr.prompt = performance.now();
  if (!("bericht" in window.__uhr) && text.indexOf(%r) >= 0) window.__uhr.bericht = performance.now();
}).observe(document, {subtree: true, childList: true, characterData: true});
""" % (ERSTER_PROMPT, BERICHT)


def warte(b, schluessel):
    frist = time.monotonic() + 10
    while True:
        wert = b.execute_script("return window.__uhr[arguments[0]]", schluessel)
        if wert is not None:
            return wert
        if time.monotonic() > frist:
            sys.exit("the page never showed its %s" % schluessel)
        time.sleep(0.01)


def seite(b):
    """ms to the first prompt, and from the ninth Enter to the report."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys

    b.get("file://" + os.path.join(BAU, "dreieck.html"))
    erster = warte(b, "prompt")
    eingabe = b.find_element(By.ID, "eingabe")
    for zahl in EXTREM[:8]:
        eingabe.send_keys(zahl + Keys.ENTER)
    warte_auf_schirm(lambda: b.execute_script("return document.getElementById('bildschirm').textContent"),
                     LETZTER_PROMPT, 0, 10)
    eingabe.send_keys(EXTREM[8] + Keys.ENTER)
    return erster, warte(b, "bericht") - warte(b, "enter")


def nativ():
    """ms from the ninth line to the report (and the closing prompt, which
    follows it at once), through pipes."""
    p = subprocess.Popen([NATIV], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    p.stdin.write((" ".join(EXTREM[:8]) + "\n").encode())
    p.stdin.flush()
    lies_bis(p.stdout.fileno(), prompt("x3C"))
    start = time.perf_counter()
    p.stdin.write((EXTREM[8] + "\n").encode())
    p.stdin.flush()
    lies_bis(p.stdout.fileno(), SCHLUSS)
    dauer = (time.perf_counter() - start) * 1000
    p.communicate(b"\n")
    return dauer


def main():
    status = chromium.in_debians_python()
    if status is not None:
        return status
    grund = chromium.fehlt()
    if grund is not None:
        sys.exit(grund)
    groessen = {}
    for name in ("dreieck.html", "dreieck.js"):
        with open(os.path.join(BAU, name), "rb") as datei:
            inhalt = datei.read()
        groessen[name] = (len(inhalt), len(gzip.compress(inhalt, 9, mtime=0)))
    gesamt = sum(g[0] for g in groessen.values())

    b, profil = chromium.starte()
    try:
        b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": UHR})
        messungen = [seite(b) for _ in range(LAEUFE)]
    finally:
        b.quit()
        shutil.rmtree(profil, ignore_errors=True)
    erster = statistics.median(m[0] for m in messungen)
    bericht = statistics.median(m[1] for m in messungen)
    nativ_ms = statistics.median(nativ() for _ in range(LAEUFE))

    print("size                         plain     gzipped")
    for name, (roh, gz) in groessen.items():
        print("  %-22s %9d B %9d B" % (name, roh, gz))
    print("  %-22s %9d B %9d B   goal %d B plain" % ("together", gesamt, sum(g[1] for g in groessen.values()),
                                                     512 * 1024))
    print("time (median of %d)             page    native   ratio   goal" % LAEUFE)
    print("  open to first prompt    %8.1f ms         -       -  1000 ms" % erster)
    print("  ninth Enter to report   %8.1f ms %6.2f ms %7.1f   200 ms  (1e308 to 4.9e-324)"
          % (bericht, nativ_ms, bericht / nativ_ms))
    verfehlt = gesamt > 512 * 1024 or erster > 1000 or bericht > 200
    print("goals met" if not verfehlt else "GOAL MISSED")
    return 1 if verfehlt else 0


if __name__ == "__main__":
    sys.exit(main())
