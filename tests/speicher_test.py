"""A number of 100 million digits is read whole in bounded memory and rounded
correctly."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench"))

from dialogtexte import PROGRAMM  # noqa: E402
from grosse_zahl import ERWARTET, miss  # noqa: E402

GRENZE_KIB = 16 * 1024


class GrosseZahl(unittest.TestCase):
    def test_hundred_million_digits_in_bounded_memory(self):
        ausgabe, status, spitze, _ = miss(PROGRAMM)
        self.assertEqual(status, 0)
        self.assertIn(ERWARTET, ausgabe)
        self.assertLess(spitze, GRENZE_KIB, "peak resident set %d KiB" % spitze)


if __name__ == "__main__":
    unittest.main()
