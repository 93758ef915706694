"""The web page typed at as a person types: headless Chromium, driven by
Selenium, opens build-web/dreieck.html from disk; the test types into the
input line and reads the screen.

    python3 tests/seite_test.py PAGE [SCREENSHOT]

Needs Debian's chromium, chromium-driver and python3-selenium; without them
the test says why and is skipped (in CI, where they are installed, that is
a failure). SCREENSHOT, if given, is where the page is photographed with the
report of the 3-4-5 triangle on it."""

import json
import math
import os
import shutil
import sys
import time
import unittest

SEITE = os.path.abspath(sys.argv[1])
BILD = sys.argv[2] if len(sys.argv) > 2 else None
del sys.argv[1:]

import chromium  # noqa: E402
from dialogtexte import NAMEN, ueberspringe, warte_auf_schirm  # noqa: E402

FRIST = 10.0
ENDE = "Bitte Programm beenden mit ENTER"


def prompt(name):
    return "Bitte geben Sie %s ein:" % name


# The drawing as the page holds it, or None where there is none (then the
# area it would take must be gone too).
ZEICHNUNG = """
var svg = document.getElementById('zeichnung');
var feld = document.getElementById('zeichnungsfeld');
if (!svg) {
  return feld.hidden && feld.getBoundingClientRect().height === 0 ? null : 'an empty drawing area';
}
var rahmen = svg.getBoundingClientRect();
return {
  punkte: svg.querySelector('polygon').getAttribute('points'),
  viewBox: svg.getAttribute('viewBox'),
  texte: Array.from(svg.querySelectorAll('text')).map(function (t) {
    var b = t.getBBox();
    return [t.textContent, b.x, b.y, b.width, b.height];
  }),
  ecken: svg.querySelectorAll('.ecke').length,
  rechte: Array.from(svg.querySelectorAll('.rechter-winkel')).map(function (c) {
    return [c.getAttribute('data-ecke'), +c.getAttribute('cx'), +c.getAttribute('cy')];
  }),
  rolle: svg.getAttribute('role'),
  titel: svg.querySelector('title').textContent,
  rahmen: [rahmen.left, rahmen.top, rahmen.right, rahmen.bottom],
};
"""

# Where on the screen the text from the last `von` to the end of the last
# `bis` stands, as left, top, right, bottom.
TEXTRAHMEN = """
var schirm = document.getElementById('bildschirm');
var text = schirm.textContent;
var anfang = text.lastIndexOf(arguments[0]);
var ende = text.lastIndexOf(arguments[1]) + arguments[1].length;
var bereich = document.createRange();
var gehen = document.createTreeWalker(schirm, NodeFilter.SHOW_TEXT);
var stelle = 0;
for (var knoten = gehen.nextNode(); knoten; knoten = gehen.nextNode()) {
  var laenge = knoten.data.length;
  if (anfang >= stelle && anfang < stelle + laenge) bereich.setStart(knoten, anfang - stelle);
  if (ende > stelle && ende <= stelle + laenge) bereich.setEnd(knoten, ende - stelle);
  stelle += laenge;
}
var r = bereich.getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""

RAHMEN = "var r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];"


def abstand(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def innen(rahmen, aussen, spiel=0.5):
    return (rahmen[0] >= aussen[0] - spiel and rahmen[1] >= aussen[1] - spiel
            and rahmen[2] <= aussen[2] + spiel and rahmen[3] <= aussen[3] + spiel)


def getrennt(a, b):
    return a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]


# Triangles typed on one line: the side lengths AB, AC, BC, from which the
# drawing's ratios must not stray, and labels it must show; or None where
# there must be no drawing.
ZEICHNUNGEN = [
    # A needle: A's angle 5.7e-8 degrees, a right angle at B.
    ("needle", "0 0 0 1 0 0 1 1e-9 0", (1, 1, 1e-9),
     ["1.000000", "1.000000e-9", "0.000000°", "90.000000°"]),
    ("huge", "0 0 0 3e300 0 0 0 4e300 0", (3, 4, 5),
     ["3.000000e+300", "4.000000e+300", "5.000000e+300", "90.000000°", "53.130102°", "36.869898°"]),
    # The side's double is 6072 subnormal steps: 2.999967e-320.
    ("subnormal", "0 0 0 3e-320 0 0 0 4e-320 0", (3, 4, 5),
     ["2.999967e-320", "3.999955e-320", "4.999944e-320", "90.000000°", "53.130102°", "36.869898°"]),
    ("collinear", "0 0 0 1 0 0 2 0 0", (1, 2, 1), ["1.000000", "2.000000", "0.000000°", "180.000000°"]),
    ("collinear, A in the middle", "0 0 0 1 0 0 -2 0 0", (1, 2, 3), ["180.000000°"]),
    ("obtuse, turned in space", "1 2 3 -4 5 9 7 -1 2", None, ["A", "B", "C"]),
    ("a vertex at infinity", "0 0 0 1e400 0 0 0 4 0", None, None),
    ("an infinite side", "-1e308 0 0 1e308 0 0 0 1 0", None, None),
]


class AufDerSeite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser, cls.profil = chromium.starte({"browser": "ALL", "performance": "ALL"})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        shutil.rmtree(cls.profil, ignore_errors=True)

    def setUp(self):
        from selenium.webdriver.common.by import By

        self.browser.set_window_size(900, 700)
        self.browser.get("file://" + SEITE)
        self.schirm = self.browser.find_element(By.ID, "bildschirm")
        self.eingabe = self.browser.find_element(By.ID, "eingabe")
        self.neu = self.browser.find_element(By.ID, "neu")

    def tearDown(self):
        # Whatever the page logged: a blocked request, a script error.
        meldungen = [m["message"] for m in self.browser.get_log("browser") if m["level"] == "SEVERE"]
        self.assertEqual(meldungen, [])

    def text(self):
        return self.browser.execute_script("return document.getElementById('bildschirm').textContent")

    def warte_auf(self, text, nach=0):
        return warte_auf_schirm(self.text, text, nach, FRIST)

    def tippe(self, text):
        from selenium.webdriver.common.keys import Keys

        self.eingabe.send_keys(text + Keys.ENTER)

    def laeuft(self):
        return self.eingabe.is_enabled() and not self.neu.is_displayed()

    def erwarte_wartend(self):
        time.sleep(0.5)
        self.assertTrue(self.laeuft(), "the run ended without waiting for Enter")

    def erwarte_ende(self):
        frist = time.monotonic() + FRIST
        while self.laeuft():
            self.assertLess(time.monotonic(), frist, "the run did not end")
            time.sleep(0.02)
        # Nothing more to type; the button that starts anew has the focus.
        self.assertFalse(self.eingabe.is_enabled())
        self.assertEqual(self.browser.switch_to.active_element, self.neu)

    def zeichnung(self):
        return self.browser.execute_script(ZEICHNUNG)

    def pruefe_zeichnung(self, seiten, texte):
        """The drawing true to shape, finite, with every label inside it;
        returns the vertices A, B, C and the labels by their text."""
        z = self.zeichnung()
        self.assertIsInstance(z, dict, "no drawing")
        self.assertEqual(z["rolle"], "img")
        punkte = [tuple(float(x) for x in p.split(",")) for p in z["punkte"].split()]
        feld = [float(x) for x in z["viewBox"].split()]
        self.assertEqual(len(punkte), 3)
        for zahl in [x for p in punkte for x in p] + feld:
            self.assertTrue(math.isfinite(zahl), z["punkte"] + " / " + z["viewBox"])
        A, B, C = punkte
        gezeichnet = (abstand(A, B), abstand(A, C), abstand(B, C))
        if seiten is not None:
            for g, s in zip(gezeichnet, seiten):
                self.assertAlmostEqual(g / max(gezeichnet), s / max(seiten), delta=0.005, msg=z["punkte"])
        # AB the baseline, A on the left; C above it, or on it for a line.
        self.assertEqual(A[1], B[1])
        self.assertLess(A[0], B[0])
        self.assertLessEqual(C[1], A[1])
        rand = (feld[0], feld[1], feld[0] + feld[2], feld[1] + feld[3])
        beschriftung = {}
        for text, x, y, breite, hoehe in z["texte"]:
            self.assertTrue(innen((x, y, x + breite, y + hoehe), rand, 1e-6), "%s cut off in %s" % (text, rand))
            beschriftung.setdefault(text, []).append((x + breite / 2, y + hoehe / 2))
        for text in texte:
            self.assertIn(text, beschriftung)
        self.assertEqual(z["ecken"], 3)
        return (A, B, C), beschriftung, z

    def nahe(self, beschriftung, text, eigen, andere):
        """The label stands nearer its own point than the others."""
        (mitte,) = beschriftung[text]
        for p in andere:
            self.assertLess(abstand(mitte, eigen), abstand(mitte, p), text)

    def tippe_einzeln(self, zahlen):
        """Each number after the prompt that asks for it; each prompt must show
        while the program waits, before anything is typed for it."""
        stelle = 0
        for name, zahl in zip(NAMEN, zahlen):
            stelle = self.warte_auf(prompt(name), stelle)
            self.assertTrue(self.laeuft())
            self.assertNotIn("Bitte geben Sie", self.text()[stelle:])
            self.tippe(zahl)
        return stelle

    def test_report_waits_once_then_enter_ends_it(self):
        from selenium.webdriver.common.by import By

        self.assertEqual(self.browser.switch_to.active_element, self.eingabe)
        stelle = self.tippe_einzeln(["0", "0", "0", "3", "0", "0", "0", "4", "0"])
        stelle = self.warte_auf("Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", stelle)
        self.warte_auf(ENDE, stelle)
        if BILD:
            self.browser.save_screenshot(BILD)
        (A, B, C), beschriftung, z = self.pruefe_zeichnung((3, 4, 5), [])
        self.assertGreater(A[1] - C[1], 0)
        # Each label at its own vertex or side.
        for name, ecke, andere in (("A", A, (B, C)), ("B", B, (A, C)), ("C", C, (A, B))):
            self.nahe(beschriftung, name, ecke, andere)
        for text, ecke, andere in (("90.000000°", A, (B, C)), ("53.130102°", B, (A, C)), ("36.869898°", C, (A, B))):
            self.nahe(beschriftung, text, ecke, andere)
        mitten = {k: ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2) for k, p, q in (("AB", A, B), ("AC", A, C), ("BC", B, C))}
        for text, seite in (("3.000000", "AB"), ("4.000000", "AC"), ("5.000000", "BC")):
            self.nahe(beschriftung, text, mitten[seite], [m for k, m in mitten.items() if k != seite])
        # The right angle's dot at A, inside its arc, and nowhere else.
        self.assertEqual([r[0] for r in z["rechte"]], ["A"])
        self.assertLess(abstand(z["rechte"][0][1:], A), 40)
        for text in ("AB = 3.000000", "AC = 4.000000", "BC = 5.000000", "A 90.000000°", "B 53.130102°", "C 36.869898°"):
            self.assertIn(text, z["titel"])
        self.assertFalse(self.browser.find_element(By.ID, "komma").is_displayed())
        self.erwarte_wartend()
        self.tippe("")
        self.erwarte_ende()
        # Each typed line is echoed once, as a terminal echoes it.
        self.assertIn(prompt("x3C") + "\n0\nDas Dreieck", self.text())

    def test_coinciding_vertices_end_after_the_ninth_enter(self):
        stelle = self.tippe_einzeln(["1", "2", "3", "4", "5", "6", "1", "2", "3"])
        stelle = self.warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        self.warte_auf(ENDE, stelle)
        self.erwarte_ende()
        self.assertIsNone(self.zeichnung())

    def test_every_finite_triangle_is_drawn_and_no_other(self):
        for name, zahlen, seiten, texte in ZEICHNUNGEN:
            with self.subTest(name):
                self.setUp()
                self.tippe(zahlen)
                self.warte_auf(ENDE)
                if texte is None:
                    self.assertIsNone(self.zeichnung())
                else:
                    self.pruefe_zeichnung(seiten, texte)

    def test_report_and_drawing_in_view_together(self):
        self.browser.set_window_size(1280, 800)
        for zahlen, von in (("0 0 0 3 0 0 0 4 0", "Das Dreieck mit den folgenden Eckpunkten"),
                            # 300-digit numbers: only the closing prompt must be in view.
                            ("1e300 0 0 0 1e300 0 0 0 1e300", ENDE)):
            with self.subTest(zahlen):
                self.setUp()
                self.browser.set_window_size(1280, 800)
                self.tippe(zahlen)
                self.warte_auf(ENDE)
                ansicht = self.browser.execute_script(
                    "var d = document.documentElement;"
                    "return [d.scrollWidth, d.scrollHeight, d.clientWidth, d.clientHeight]")
                self.assertLessEqual(ansicht[0], ansicht[2])
                self.assertLessEqual(ansicht[1], ansicht[3])
                fenster = (0, 0, ansicht[2], ansicht[3])
                schirm = self.browser.execute_script(RAHMEN, self.schirm)
                bericht = self.browser.execute_script(TEXTRAHMEN, von, ENDE)
                zeichnung = self.zeichnung()["rahmen"]
                self.assertTrue(innen(bericht, schirm) and innen(bericht, fenster), (bericht, schirm))
                self.assertTrue(innen(zeichnung, fenster), zeichnung)
                self.assertTrue(getrennt(zeichnung, schirm), (zeichnung, schirm))

    def test_printed_with_the_drawing_without_the_input_line(self):
        from selenium.webdriver.common.by import By

        self.tippe("0 0 0 3 0 0 0 4 0")
        self.warte_auf(ENDE)
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertFalse(self.browser.find_element(By.ID, "zeile").is_displayed())
            self.assertFalse(self.eingabe.is_displayed())
            self.assertFalse(self.browser.find_element(By.ID, "hinweis").is_displayed())
            # The whole text, none of it behind a scroll bar.
            hoehen = self.browser.execute_script("var s = arguments[0]; return [s.scrollHeight, s.clientHeight]",
                                                 self.schirm)
            self.assertLessEqual(hoehen[0], hoehen[1])
            rahmen = self.zeichnung()["rahmen"]
            self.assertGreater(rahmen[2] - rahmen[0], 100)
            self.assertGreater(rahmen[3] - rahmen[1], 100)
        finally:
            self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_nine_numbers_on_one_line_need_one_enter(self):
        self.warte_auf(prompt(NAMEN[0]))
        self.tippe("0 0 0 3 0 0 0 4 0")
        stelle = self.warte_auf(prompt(NAMEN[-1]))
        stelle = self.warte_auf("AB=3.000000, AC=4.000000, BC=5.000000", stelle)
        self.warte_auf(ENDE, stelle)
        self.erwarte_wartend()
        self.tippe("")
        self.erwarte_ende()

    def test_decimal_comma_runs_through_every_prompt_and_is_explained(self):
        from selenium.webdriver.common.by import By

        self.warte_auf(prompt(NAMEN[0]))
        komma = self.browser.find_element(By.ID, "komma")
        self.assertFalse(komma.is_displayed())
        self.tippe("1,5")
        stelle = self.warte_auf(prompt(NAMEN[-1]))
        self.warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        self.erwarte_ende()
        # Said beside the screen, not in it.
        self.assertTrue(komma.is_displayed())
        for wort in ("Punkt", "1,5", "als 1", "Neu starten"):
            self.assertIn(wort, komma.text)
        self.assertNotIn("Punkt", self.text())
        self.neu.click()
        self.warte_auf(prompt(NAMEN[0]))
        self.assertFalse(komma.is_displayed())

    def test_ctrl_d_ends_the_input_for_every_read(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        self.warte_auf(prompt(NAMEN[0]))
        ActionChains(self.browser).key_down(Keys.CONTROL).send_keys("d").key_up(Keys.CONTROL).perform()
        stelle = self.warte_auf(prompt(NAMEN[-1]))
        self.warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        self.erwarte_ende()

    def test_pasted_lines_feed_the_reads_as_typed_ones(self):
        self.warte_auf(prompt(NAMEN[0]))
        self.browser.execute_script(
            "var daten = new DataTransfer(); daten.setData('text/plain', arguments[0]);"
            "arguments[1].dispatchEvent(new ClipboardEvent('paste', {clipboardData: daten, cancelable: true}));",
            "0\r\n0\n0\n3\n0\n0\n0\n4\n0\n7", self.eingabe)
        stelle = self.warte_auf("Winkel_BAC=90.000000", self.warte_auf(prompt(NAMEN[-1])))
        self.warte_auf(ENDE, stelle)
        # What followed the last line end waits in the input line.
        self.assertEqual(self.eingabe.get_attribute("value"), "7")
        self.erwarte_wartend()

    def test_banner_shows_its_latin1_byte_as_e_acute(self):
        self.warte_auf("Dieses Programm berechnet die Seitenlaengen, die Winkel und d\u00e9n Flaecheninhalt\n"
                       "eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) "
                       "gegebenen Dreiecks im 3D \n" + prompt(NAMEN[0]) + "\n")

    def test_start_anew_gives_a_fresh_run_from_the_keyboard(self):
        from selenium.webdriver.common.keys import Keys

        self.tippe("0 0 0 3 0 0 0 4 0")
        self.warte_auf(ENDE)
        self.tippe("")
        self.erwarte_ende()
        self.assertIsNotNone(self.zeichnung())
        # Enter on the focused button, as a keyboard user would.
        self.browser.switch_to.active_element.send_keys(Keys.ENTER)
        self.warte_auf(prompt(NAMEN[0]))
        self.assertTrue(self.text().startswith("Dieses Programm"))
        self.assertNotIn("Das Dreieck", self.text())
        self.assertIsNone(self.zeichnung())
        self.assertEqual(self.browser.switch_to.active_element, self.eingabe)
        self.tippe("0 0 0 3 0 0 0 4 0")
        self.warte_auf("und den Flaecheninhalt= 6.000000")

    def test_no_request_leaves_the_page(self):
        self.tippe("0 0 0 3 0 0 0 4 0")
        self.warte_auf(ENDE)
        # Nothing but the page, its script and the WebAssembly in it was
        # loaded, by the page or by the run.
        adressen = []
        for meldung in self.browser.get_log("performance"):
            meldung = json.loads(meldung["message"])["message"]
            if meldung["method"] == "Network.requestWillBeSent" and \
                    meldung["params"].get("documentURL", "").startswith("file://"):
                adressen.append(meldung["params"]["request"]["url"])
        self.assertIn("file://" + SEITE, adressen)
        for adresse in adressen:
            self.assertTrue(adresse.startswith(("file://", "data:")), adresse[:80])
        # And the page's own policy refuses a request to anywhere.
        verletzt = self.browser.execute_async_script(
            "var fertig = arguments[0];"
            "document.addEventListener('securitypolicyviolation', function (e) { fertig(e.violatedDirective); });"
            "fetch('http://127.0.0.1:9/').catch(function () {});")
        self.assertEqual(verletzt, "connect-src")
        self.browser.get_log("browser")  # the refusal is logged, as intended

    def test_labelled_live_screen_that_fits_a_phone(self):
        from selenium.webdriver.common.by import By

        # A screen reader reads each prompt, and the input line has a name.
        self.assertEqual(self.schirm.get_attribute("aria-live"), "polite")
        self.assertEqual(self.browser.find_element(By.CSS_SELECTOR, "label[for=eingabe]").text, "Eingabe:")
        # Text input: a German numeric keypad would offer the comma.
        self.assertEqual(self.eingabe.get_attribute("type"), "text")
        self.assertIsNone(self.eingabe.get_attribute("inputmode"))
        self.assertEqual(self.browser.find_element(By.TAG_NAME, "html").get_attribute("lang"), "de")
        # A phone's width: the long lines wrap, nothing scrolls sideways.
        self.browser.set_window_size(360, 640)
        self.tippe("0 0 0 3 0 0 0 4 0")
        self.warte_auf(ENDE)
        for element in ("document.documentElement", "document.getElementById('bildschirm')"):
            breite = self.browser.execute_script("var e = %s; return [e.scrollWidth, e.clientWidth]" % element)
            self.assertLessEqual(breite[0], breite[1], element)
        # The drawing is there, no wider than the screen.
        rahmen = self.zeichnung()["rahmen"]
        self.assertGreater(rahmen[2] - rahmen[0], 100)
        self.assertLessEqual(rahmen[2] - rahmen[0], self.browser.execute_script("return window.innerWidth"))
        self.assertGreaterEqual(rahmen[0], 0)


def main():
    status = chromium.in_debians_python()
    if status is not None:
        return status
    grund = chromium.fehlt()
    if grund is not None:
        return ueberspringe(grund)
    ergebnis = unittest.main(exit=False).result
    return 0 if ergebnis.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
