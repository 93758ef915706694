"""The further measures (perimeter, heights, medians, circles, centres, normal,
plane and kinds) against an independent exact reference, bit for bit, on the
corpus of the report's reference test and on triangles of their own.

    python3 tests/kenngroessen_referenz.py PROGRAM...

PROGRAM is the test driver kenngroessen_werte. The reference works with
Python's exact rationals: the centres come from solving their linear
equations, each rational value is rounded by Python's correctly rounded
division and each root of a rational from an integer square root. The
perimeter, the inradius and the incentre are sums of roots: mpmath
evaluates them at rising precision until an interval far wider than the
error of the evaluation rounds to one double at both ends; where they are
rational, they are rounded from the exact ratio."""

import math
import random
import struct
import subprocess
import sys
from fractions import Fraction

from dialogtexte import PROGRAMM, ueberspringe

try:
    import mpmath
except ImportError:
    sys.exit(ueberspringe("the reference needs mpmath (Debian: python3-mpmath)"))

from referenz_test import korpus, minus, naechste_wurzel, skalar, kreuz



def gerundet(q):
    """The double nearest the rational q, ties to even, -0.0 for a negative q
    that rounds to zero."""
    try:
        return float(q)
    except OverflowError:
        return math.inf if q > 0 else -math.inf


def wurzel_bruch(q):
    """sqrt(q) as a rational where it is one."""
    p, n = math.isqrt(q.numerator), math.isqrt(q.denominator)
    return Fraction(p, n) if p * p == q.numerator and n * n == q.denominator else None


def _bruch(x):
    """An mpmath number as the exact rational it is."""
    vorzeichen, mantisse, exponent, _ = x._mpf_
    return (-1) ** vorzeichen * Fraction(mantisse) * Fraction(2) ** exponent


def _naechster(auswerten):
    """The double nearest a value that is irrational or a double, from
    auswerten(genauigkeit), which gives it in mpmath at that working
    precision with a bound of its error: at rising precision until both ends
    round to the same double, of the same sign."""
    genauigkeit = 100
    while True:
        with mpmath.workprec(genauigkeit):
            wert, fehler = auswerten(genauigkeit)
            unten, oben = wert - fehler, wert + fehler
        if unten > 0 or oben < 0:
            a, b = gerundet(_bruch(unten)), gerundet(_bruch(oben))
            if struct.pack("<d", a) == struct.pack("<d", b):
                return a
        elif genauigkeit > 40000:
            # Far below any nonzero sum of roots of this size.
            return 0.0
        genauigkeit *= 2


def _summe(terme, genauigkeit):
    """Sum of c * sqrt(q) over (c, q), with rational c and q >= 0, and a
    bound of its error: every part is off by a few units of its last place."""
    teile = [mpmath.mpf(c.numerator) / c.denominator * mpmath.sqrt(mpmath.mpf(q.numerator) / q.denominator)
             for c, q in terme]
    return mpmath.fsum(teile), mpmath.fsum(abs(t) for t in teile) / 2 ** (genauigkeit - 10)


def summe_von_wurzeln(terme):
    """The double nearest a sum of roots as in _summe."""
    return _naechster(lambda genauigkeit: _summe(terme, genauigkeit))


def quotient_von_wurzelsummen(zaehler, nenner):
    """The double nearest zaehler / nenner, both sums as in _summe, the
    denominator positive."""
    def auswerten(genauigkeit):
        z, fz = _summe(zaehler, genauigkeit)
        n, fn = _summe(nenner, genauigkeit)
        mitte = z / n
        return mitte, 2 * (fz + abs(mitte) * fn) / n

    return _naechster(auswerten)


def loese(m, r):
    """x with m x = r for a 2x2 rational system."""
    det = m[0][0] * m[1][1] - m[0][1] * m[1][0]
    return ((r[0] * m[1][1] - m[0][1] * r[1]) / det, (m[0][0] * r[1] - r[0] * m[1][0]) / det)


def punkt_auf(A, u, v, s, t):
    """A + s u + t v."""
    return [a + s * x + t * y for a, x, y in zip(A, u, v)]


def schulnormale(n):
    """n's direction in coprime integers, the first that is not 0 positive;
    the zero vector stays."""
    if not any(n):
        return n
    ganz = [x * math.lcm(*(y.denominator for y in n)) for x in n]
    teiler = math.gcd(*(int(x) for x in ganz)) * (1 if [x for x in ganz if x][0] > 0 else -1)
    return [x / teiler for x in ganz]


def punkt(w, name, koordinaten):
    """A point's doubles by name, as name.x1, name.x2 and name.x3."""
    for k, x in enumerate(koordinaten):
        w["%s.x%d" % (name, k + 1)] = x


def erwartet(A, B, C):
    """The further measures by name, then the plane's normal and right side,
    a point's coordinates each on its own and the kinds as their words; a
    measure that does not exist (NaN) is left out."""
    if not all(math.isfinite(x) for x in A + B + C):
        return {"Art_Seiten": "unregelmaessig", "Art_Winkel": "entartet"}
    A, B, C = ([Fraction(x) for x in P] for P in (A, B, C))
    u, v = minus(A, B), minus(A, C)
    a2, b2, c2 = skalar(minus(B, C), minus(B, C)), skalar(v, v), skalar(u, u)
    n = kreuz(u, v)
    K = skalar(n, n)
    ecken = (A, B, C)
    seiten2 = (a2, b2, c2)

    w = {"Umfang": summe_von_wurzeln([(Fraction(1), q) for q in seiten2])}
    for p, ecke in enumerate("ABC"):
        P, Q, R = ecken[p], ecken[(p + 1) % 3], ecken[(p + 2) % 3]
        d = [(q + r) / 2 - x for x, q, r in zip(P, Q, R)]
        w["Seitenhalbierende_" + ecke] = naechste_wurzel(skalar(d, d))
    punkt(w, "Schwerpunkt", [gerundet((a + b + c) / 3) for a, b, c in zip(A, B, C)])
    punkt(w, "Normale", [gerundet(x) for x in schulnormale(n)])
    if a2 == b2 == c2:
        w["Art_Seiten"] = "gleichseitig"
    elif a2 == b2 or b2 == c2 or a2 == c2:
        w["Art_Seiten"] = "gleichschenklig"
    else:
        w["Art_Seiten"] = "unregelmaessig"
    if 0 in seiten2:
        w["Art_Winkel"] = "entartet"
        return w

    if K == 0:
        w.update(Hoehe_A=0.0, Hoehe_B=0.0, Hoehe_C=0.0, Inkreisradius=0.0, Art_Winkel="entartet")
    else:
        for ecke, q in zip("ABC", seiten2):
            w["Hoehe_" + ecke] = naechste_wurzel(K / q)
        w["Umkreisradius"] = naechste_wurzel(a2 * b2 * c2 / (4 * K))
        w["Ebene_d"] = gerundet(skalar(schulnormale(n), A))
        m = [[skalar(u, u), skalar(u, v)], [skalar(u, v), skalar(v, v)]]
        # The circumcentre is as far from B and from C as from A.
        s, t = loese(m, [skalar(u, u) / 2, skalar(v, v) / 2])
        punkt(w, "Umkreismittelpunkt", [gerundet(x) for x in punkt_auf(A, u, v, s, t)])
        # The orthocentre: its line from A is normal to BC, from B normal to AC.
        bc = minus(B, C)
        s, t = loese([[skalar(u, bc), skalar(v, bc)], [skalar(u, v), skalar(v, v)]], [0, skalar(u, v)])
        punkt(w, "Hoehenschnittpunkt", [gerundet(x) for x in punkt_auf(A, u, v, s, t)])
        punkte = [skalar(minus(P, Q), minus(P, R)) for P, Q, R in ((A, B, C), (B, A, C), (C, A, B))]
        w["Art_Winkel"] = "rechtwinklig" if 0 in punkte else "stumpfwinklig" if min(punkte) < 0 else "spitzwinklig"

    # Sides that are rational multiples of side a make the incentre rational.
    verhaeltnisse = [wurzel_bruch(q / a2) for q in seiten2]
    if None not in verhaeltnisse:
        gewicht = sum(verhaeltnisse)
        punkt(w, "Inkreismittelpunkt",
              [gerundet(sum(g * P[i] for g, P in zip(verhaeltnisse, ecken)) / gewicht) for i in range(3)])
        # 2 area / perimeter, with the perimeter sqrt(a2) * gewicht.
        if "Inkreisradius" not in w:
            w["Inkreisradius"] = naechste_wurzel(K / (a2 * gewicht * gewicht))
    else:
        umfang_terme = [(Fraction(1), q) for q in seiten2]
        punkt(w, "Inkreismittelpunkt", [quotient_von_wurzelsummen([(P[i], q) for P, q in zip(ecken, seiten2)],
                                                                  umfang_terme) for i in range(3)])
        if "Inkreisradius" not in w:
            w["Inkreisradius"] = quotient_von_wurzelsummen([(Fraction(1), K)], umfang_terme)
    return w


def bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def gelesen(zeile):
    """The driver's fields name=value by name, without their "d."; a bit
    pattern as its double, NaN left out, a kind as its word."""
    werte = {}
    for feld in zeile.split("\t"):
        if feld:
            name, wert = feld.split("=", 1)
            name = name[2:] if name.startswith("d.") else name
            if name.startswith("Art_"):
                werte[name] = wert
            else:
                x = struct.unpack("<d", struct.pack("<Q", int(wert, 16)))[0]
                if not math.isnan(x):
                    werte[name] = x
    return werte


def eigene(zufall):
    """Triangles of the kinds the further measures meet."""
    yield [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]  # equilateral
    yield [0.0, 5.0, 1.0], [-1.0, 0.0, 1.0], [1.0, 0.0, 1.0]  # isosceles
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [2.0, 0.0, 0.0]  # collinear
    yield [0.0, 0.0, 0.0], [1.0, 1.0, 1.0], [2.0, 2.0, 2.0]
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [1.0, 1e-9, 0.0]  # a needle
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.5, 1e-300, 0.0]
    yield [0.0, 0.0, 0.0], [3e300, 0.0, 0.0], [0.0, 4e300, 0.0]
    yield [0.0, 0.0, 0.0], [3e-320, 0.0, 0.0], [0.0, 4e-320, 0.0]
    # All sides multiples of sqrt 2: the inradius and incentre are ratios.
    yield [0.0, 0.0, 0.25], [3.0, 3.0, 0.25], [-4.0, 4.0, 0.25]
    # Multiples of sqrt 3, whose incentre lies halfway between two doubles.
    t = 2.0**52 + 8
    yield [t, t, t], [t + 2, t - 2, t - 2], [t - 3, t - 3, t - 3]
    # Coinciding vertices, and a vertex at infinity.
    yield [1.0, 2.0, 3.0], [1.0, 2.0, 3.0], [4.0, 5.0, 7.0]
    yield [0.0, 0.0, 0.0], [math.inf, 0.0, 0.0], [0.0, 1.0, 0.0]
    for _ in range(60):  # random integer triangles, some of them right
        ecken = [[float(zufall.randint(-20, 20)) for _ in range(3)] for _ in range(3)]
        yield tuple(ecken)
    for _ in range(20):  # scaled isosceles: the incentre on the axis exactly
        k = zufall.randint(-1070, 960)
        h, b, x = zufall.randint(1, 99), zufall.randint(1, 99), zufall.randint(-99, 99)
        yield ([math.ldexp(x, k), math.ldexp(h, k), 0.0], [math.ldexp(x - b, k), 0.0, 0.0],
               [math.ldexp(x + b, k), 0.0, 0.0])


def main():
    dreiecke = list(korpus(300)) + list(eigene(random.Random(20261215)))
    eingabe = "".join(" ".join(bits(x) for x in A + B + C) + "\n" for A, B, C in dreiecke)
    ausgabe = subprocess.run(PROGRAMM, input=eingabe.encode(), capture_output=True, timeout=600).stdout.decode()
    # A Windows driver ends its lines with CR LF.
    zeilen = ausgabe.replace("\r\n", "\n").split("\n")
    abweichend = 0
    for (A, B, C), zeile in zip(dreiecke, zeilen + [""] * len(dreiecke)):
        soll = erwartet(A, B, C)
        ist = gelesen(zeile)
        fehler = [(name, soll.get(name), ist.get(name)) for name in sorted(set(soll) | set(ist))
                  if name not in soll or name not in ist
                  or (soll[name] != ist[name] if isinstance(soll[name], str) else bits(soll[name]) != bits(ist[name]))]
        if fehler:
            abweichend += 1
            print("differs for A=%r B=%r C=%r" % (A, B, C))
            for name, s, i in fehler[:6]:
                print("  %s: reference %r, program %r" % (name, s, i))
    print("%d passed, %d failed" % (len(dreiecke) - abweichend, abweichend))
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
