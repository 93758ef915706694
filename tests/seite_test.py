"""The web page typed at as a person types: headless Chromium, driven by
Selenium, opens build-web/dreieck.html from disk; the test types into the
input line and reads the screen.

    python3 tests/seite_test.py PAGE [SCREENSHOT]

Needs Debian's chromium, chromium-driver and python3-selenium; without them
the test says why and is skipped (in CI, where they are installed, that is
a failure). SCREENSHOT, if given, is where the page is photographed with the
report of the 3-4-5 triangle on it."""

import json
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
        self.assertEqual(self.browser.switch_to.active_element, self.eingabe)
        stelle = self.tippe_einzeln(["0", "0", "0", "3", "0", "0", "0", "4", "0"])
        stelle = self.warte_auf("Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", stelle)
        self.warte_auf(ENDE, stelle)
        if BILD:
            self.browser.save_screenshot(BILD)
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

    def test_nine_numbers_on_one_line_need_one_enter(self):
        self.warte_auf(prompt(NAMEN[0]))
        self.tippe("0 0 0 3 0 0 0 4 0")
        stelle = self.warte_auf(prompt(NAMEN[-1]))
        stelle = self.warte_auf("AB=3.000000, AC=4.000000, BC=5.000000", stelle)
        self.warte_auf(ENDE, stelle)
        self.erwarte_wartend()
        self.tippe("")
        self.erwarte_ende()

    def test_decimal_comma_runs_through_every_prompt(self):
        self.warte_auf(prompt(NAMEN[0]))
        self.tippe("1,5")
        stelle = self.warte_auf(prompt(NAMEN[-1]))
        self.warte_auf("Mindestens 2 Eckpunkte sind gleich!", stelle)
        self.erwarte_ende()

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

        self.tippe("1 2 3 1 2 3 7 8 9")
        self.erwarte_ende()
        # Enter on the focused button, as a keyboard user would.
        self.browser.switch_to.active_element.send_keys(Keys.ENTER)
        self.warte_auf(prompt(NAMEN[0]))
        self.assertTrue(self.text().startswith("Dieses Programm"))
        self.assertNotIn("Mindestens", self.text())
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
