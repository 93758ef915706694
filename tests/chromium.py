"""Headless Chromium driven by Selenium, as Debian packages them, for the
page's test and its bench."""

import os
import subprocess
import sys
import tempfile

CHROMIUM = "/usr/bin/chromium"
TREIBER = "/usr/bin/chromedriver"
DEBIAN_PYTHON = "/usr/bin/python3"


def fehlt():
    """What is missing to drive Chromium, or None."""
    for pfad, paket in ((CHROMIUM, "chromium"), (TREIBER, "chromium-driver")):
        if not os.access(pfad, os.X_OK):
            return "%s is missing (Debian: %s)" % (pfad, paket)
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "selenium is missing (Debian: python3-selenium)"
    return None


def in_debians_python():
    """Runs this script again in Debian's Python, which sees Debian's
    python3-selenium, where the Python running it does not: returns the
    exit status of that run, or None where there is no need or no way."""
    if fehlt() is None or sys.executable == DEBIAN_PYTHON or not os.access(DEBIAN_PYTHON, os.X_OK):
        return None
    return subprocess.run([DEBIAN_PYTHON, *sys.orig_argv[1:]]).returncode


def starte(protokolle=None):
    """A headless Chromium with an empty profile; protokolle, the logs to keep
    (goog:loggingPrefs). Returns the driver and the profile's folder."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profil = tempfile.mkdtemp()
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = CHROMIUM
    # Headless as root, and quiet: this machine has no network to offer
    # Chromium's own services.
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=900,700", "--user-data-dir=" + profil):
        optionen.add_argument(argument)
    if protokolle:
        optionen.set_capability("goog:loggingPrefs", protokolle)
    return webdriver.Chrome(service=Service(TREIBER), options=optionen), profil
