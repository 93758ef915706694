"""The program's report against an independent exact reference, byte for byte,
on a seeded corpus of triangles.

    python3 tests/referenz_test.py PROGRAM...

The reference works with Python's exact rationals: each side, cosine,
halbesProdukt and area is the double nearest its true value, found from an
integer square root and Python's correctly rounded integer division. Each
angle is the double nearest its true value in degrees: mpmath evaluates it
at rising precision until an interval a thousand times wider than its error
rounds to one double at both ends. With a coordinate too large for a
double, the measures are the plain double formulas, the angles the arc
cosines of the cosines."""

import decimal
import math
import random
import sys
from fractions import Fraction

from dialogtexte import GLEICH, KOPF, PROGRAMM, PROMPTS, bericht, lauf, ueberspringe

try:
    import mpmath
except ImportError:
    sys.exit(ueberspringe("the reference angles need mpmath (Debian: python3-mpmath)"))


def naechste_wurzel(q):
    """The double nearest sqrt(q) for a rational q >= 0, ties to even."""
    if q == 0:
        return 0.0
    p, n = q.numerator, q.denominator
    # 4^s * q has at least 130 bits, so its root has 65: far more than the
    # 53 of a double and the one beyond them that decides a tie.
    s = (131 - (p.bit_length() - n.bit_length())) // 2
    x, rest = divmod(p << (2 * s), n) if s >= 0 else divmod(p, n << (-2 * s))
    w = math.isqrt(x)
    # Strictly between w and w + 1 the root rounds as w + 1/2 does.
    zaehler = 2 * w + (0 if rest == 0 and w * w == x else 1)
    try:
        return float(Fraction(zaehler, 2 ** (s + 1)) if s >= -1 else Fraction(zaehler << (-s - 1)))
    except OverflowError:
        return math.inf


def geteilt(a, b):
    """a / b as a double division gives it, where Python would raise."""
    if b != 0:
        return a / b
    if a == 0 or math.isnan(a):
        return math.nan
    return math.copysign(math.inf, a) * math.copysign(1.0, b)


def minus(p, q):
    return [b - a for a, b in zip(p, q)]


def skalar(u, v):
    return (u[0] * v[0] + u[1] * v[1]) + u[2] * v[2]


def kreuz(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]


def als_bruch(x):
    """An mpmath number as the exact rational it is."""
    mantisse, exponent = x.man_exp
    return Fraction(mantisse) * Fraction(2) ** exponent


def naechster_winkel(kreuz2, d):
    """The double nearest atan2(sqrt(kreuz2), d) in degrees."""
    if kreuz2 == 0 and d == 0:
        return math.nan
    genauigkeit = 80
    while True:
        with mpmath.workprec(genauigkeit):
            bogen = mpmath.atan2(mpmath.sqrt(mpmath.mpf(kreuz2.numerator) / kreuz2.denominator),
                                 mpmath.mpf(d.numerator) / d.denominator)
            grad = als_bruch(bogen * 180 / mpmath.pi)
        # A few units of the last place are the evaluation's error.
        breite = abs(grad) / 2 ** (genauigkeit - 10)
        unten, oben = float(grad - breite), float(grad + breite)
        if unten == oben:
            return unten
        genauigkeit *= 2


def masse(A, B, C):
    """Sides, angles in degrees and area, as the report shows them."""
    if all(math.isfinite(x) for x in A + B + C):
        a, b, c = ([Fraction(x) for x in P] for P in (A, B, C))
        q = {"AB": skalar(minus(a, b), minus(a, b)), "AC": skalar(minus(a, c), minus(a, c)),
             "BC": skalar(minus(b, c), minus(b, c))}
        seiten = [naechste_wurzel(q[s]) for s in ("AB", "AC", "BC")]
        n = kreuz(minus(a, b), minus(a, c))
        flaeche = naechste_wurzel(skalar(n, n) / 4)
        winkel = [naechster_winkel(skalar(n, n), skalar(minus(a, b), minus(a, c))),
                  naechster_winkel(skalar(n, n), skalar(minus(b, a), minus(b, c))),
                  naechster_winkel(skalar(n, n), skalar(minus(c, a), minus(c, b)))]
    else:
        # A side between two finite vertices is still exact.
        def seite(P, Q):
            if all(math.isfinite(x) for x in P + Q):
                d = minus([Fraction(x) for x in P], [Fraction(x) for x in Q])
                return naechste_wurzel(skalar(d, d))
            return math.sqrt(skalar(minus(P, Q), minus(P, Q)))

        seiten = [seite(A, B), seite(A, C), seite(B, C)]
        AB, AC, BC = seiten
        cosinus = [geteilt(skalar(minus(A, B), minus(A, C)), AB * AC),
                   geteilt(skalar(minus(B, A), minus(B, C)), AB * BC),
                   geteilt(skalar(minus(C, A), minus(C, B)), AC * BC)]
        n = kreuz(minus(A, B), minus(A, C))
        flaeche = 0.5 * math.sqrt(skalar(n, n))
        pi = 2.0 * math.asin(1.0)
        winkel = [math.nan if math.isnan(k) else (math.acos(k) * 180.0) / pi for k in cosinus]
    return seiten, winkel, flaeche


KONTEXT = decimal.Context(prec=2000, rounding=decimal.ROUND_HALF_UP)


def festkomma(x):
    """Six decimals from the exact value, a tie away from zero."""
    if math.isnan(x):
        return b"nan"
    if math.isinf(x):
        return b"inf" if x > 0 else b"-inf"
    if x == 0:
        return b"0.000000"
    return str(decimal.Decimal(x).quantize(decimal.Decimal("1e-6"), context=KONTEXT)).encode()


def erwartet(A, B, C):
    if A == B or A == C or B == C:
        return KOPF + PROMPTS + GLEICH
    seiten, winkel, flaeche = masse(A, B, C)
    return KOPF + PROMPTS + bericht(tuple(festkomma(x) for x in A + B + C), tuple(festkomma(x) for x in seiten),
                                    tuple(festkomma(x) for x in winkel), festkomma(flaeche))


def gedreht(zufall, v):
    """v turned by a random rotation about the origin."""
    a, b, c = (zufall.uniform(0, 2 * math.pi) for _ in range(3))
    x, y, z = v
    x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
    y, z = y * math.cos(b) - z * math.sin(b), y * math.sin(b) + z * math.cos(b)
    x, z = x * math.cos(c) - z * math.sin(c), x * math.sin(c) + z * math.cos(c)
    return [x, y, z]


FESTE = [
    # A long edge from the origin, the third vertex beyond its middle: the
    # edges' cross product cancels almost every digit.
    ([1e308, 1e308, 1e308], [-1e308, -1e308, -1e308], [0.0, 0.0, 1.0]),
    ([-2116.25, -2840.417, 4600.195], [-899550734.2281773, -136602132.9206197, 414917744.33611023],
     [-402274429.5803713, -61089158.92886229, 185551069.82323936]),
    ([123456789.123456789, -98765.4321, 0.000001], [1.0, 2.0, 3.0], [-4.0, -5.0, -6.0]),
    ([0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 4.0, 0.0]),
    ([0.0, 0.0, 0.0], [1.0, 1.0, 1.0], [2.0, 2.0, 2.0]),
    ([1e308, 5e-324, -3.7e-200], [-2.5e-310, 1e308, 7.1e150], [1.3e-320, -6.02e23, 9.9e307]),
    ([5e-324, 0.0, 0.0], [0.0, 5e-324, 0.0], [0.0, 0.0, 0.0]),
    ([math.inf, 0.0, 0.0], [0.0, 0.0, 0.0], [0.0, 1.0, 0.0]),
    ([1.5e308, 0.0, 0.0], [-1.5e308, 0.0, 0.0], [0.0, 1.5e308, 0.0]),
    # Needles whose small angles the arc cosine of the cosine gets wrong.
    ([33.0, 41.0, 43.0], [33.0, 11173.0, -44485.0], [33.001, 5607.0, -22221.0]),
    ([-17.0, 17.0, 25.0], [20379.0, -61171.0, 25.0], [30577.0, -91765.0, 24.999]),
    ([-17.0, -34.0, -19.0], [-50525.0, 5578.0, -11243.0], [-25271.0, 2772.0, -5631.01]),
    # AB just below 2 rounds up into the next power of two.
    ([0.0, 0.0, 0.0], [1.9999999999999998, 2.5e-8, 0.0], [0.0, 1.0, 0.0]),
    # AB = 3 * 2^53 + 3: the bits a double drops are three quarters of its last place.
    ([-3.0, 0.0, 0.0], [27021597764222976.0, 0.0, 0.0], [0.0, 1.0, 0.0]),
    # A cosine within a hair of a halfway point; sides of a hundred bits; one
    # huge coordinate with small offsets.
    ([0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [33785949881418.0, 355992.82786219567, 0.0]),
    ([0.0, 0.0, 0.0], [1267650609672962367235993632768.0, -1.0, 0.0], [3.0, 944473306018662008478490427392.0, 0.0]),
    ([0.0, 0.0, 1e300], [-2.0, 3.5, 1.0], [-2.0, 0.0, -2.0]),
    # Infinities in other places and of both signs.
    ([math.inf, 0.0, 0.0], [-math.inf, 0.0, 0.0], [0.0, 1.0, 0.0]),
    ([0.0, 0.0, 0.0], [0.0, math.inf, 0.0], [1.0, 1.0, 0.0]),
    ([0.0, 0.0, 0.0], [0.0, math.inf, 0.0], [0.0, 1.0, 1.0]),
    ([0.0, 0.0, 0.0], [1.0, 1.0, 1.0], [math.inf, 2.0, 3.0]),
    ([math.inf, 0.0, 0.0], [0.0, 0.0, 0.0], [1e200, 0.0, 0.0]),
]


def korpus(anzahl):
    """The fixed triangles, then seeded ones of six kinds."""
    yield from FESTE
    zufall = random.Random(20261214)
    for i in range(anzahl - len(FESTE)):
        art = i % 6
        if art == 0:  # ordinary
            yield tuple([round(zufall.uniform(-1000, 1000), zufall.randint(0, 9)) for _ in range(3)] for _ in range(3))
        elif art == 1:  # long and thin, turned in space, off the origin
            laenge = 10 ** zufall.uniform(2, 9)
            hoehe = laenge * 10 ** zufall.uniform(-15, -5)
            t = zufall.uniform(-0.5, 1.5)
            versatz = [zufall.uniform(-1e6, 1e6) for _ in range(3)]
            ecken = [[0.0, 0.0, 0.0], [laenge, 0.0, 0.0], [t * laenge, hoehe, 0.0]]
            yield tuple([o + x for o, x in zip(versatz, gedreht(zufall, e))] for e in ecken)
        elif art == 2:  # integers near 1e15
            yield tuple([float(zufall.choice([-1, 1]) * 10**15 + zufall.randint(-1000, 1000)) for _ in range(3)]
                        for _ in range(3))
        elif art == 3:  # a small triangle scaled by 2^k
            k = zufall.randint(-1000, 1000)
            yield tuple([math.ldexp(zufall.randint(-50, 50) / 8, k) for _ in range(3)] for _ in range(3))
        elif art == 4:  # a needle: an angle from 1e-9 to 1e-3 degrees at A, typed with few digits
            laenge = 10 ** zufall.uniform(1, 6)
            winkel = math.radians(10 ** zufall.uniform(-9, -3))
            t = zufall.uniform(0.2, 3)
            versatz = [round(zufall.uniform(-1e3, 1e3), 2) for _ in range(3)]
            ecken = [[0.0, 0.0, 0.0], [laenge, 0.0, 0.0], [t * laenge, t * laenge * math.tan(winkel), 0.0]]
            yield tuple([round(o + x, 6) for o, x in zip(versatz, gedreht(zufall, e))] for e in ecken)
        else:  # any magnitudes at all
            yield tuple([zufall.choice([-1, 1]) * zufall.uniform(1, 10) * 10.0 ** zufall.randint(-320, 307)
                         for _ in range(3)] for _ in range(3))


def main():
    anzahl = 300
    abweichend = 0
    for A, B, C in korpus(anzahl):
        # The program reads no "inf": a number too large for a double is one.
        eingabe = (" ".join(repr(x).replace("inf", "1e400") for x in A + B + C) + "\n\n").encode()
        soll = erwartet(A, B, C)
        ist = lauf(PROGRAMM, eingabe, 60)
        if ist != soll:
            abweichend += 1
            print("differs for input %r" % eingabe)
            for a, b in zip(soll.splitlines(), ist.splitlines()):
                if a != b:
                    print("  reference: %r\n  program:   %r" % (a, b))
            if len(soll.splitlines()) != len(ist.splitlines()):
                print("  reference: %d lines, program: %d lines, ending %r" % (
                    len(soll.splitlines()), len(ist.splitlines()), ist[-80:]))
    print("%d passed, %d failed" % (anzahl - abweichend, abweichend))
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
