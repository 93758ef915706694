"""The worked solution's exact forms against an independent reference, text
for text, on a seeded corpus of triangles.

    python3 tests/rechenweg_referenz.py PROGRAM...

PROGRAM is the test driver rechenweg_werte. The reference reads each
coordinate as Python's shortest repr of its double, works in exact
rationals (fractions) and solves the circumcentre's linear equations. Each
root is reduced from sympy's complete factorisation of its radicand: the
cosines from the squared cosine as one fraction, the radii from their
squares, not from reduced sides as the program does. The perimeter is
summed by sympy, which combines equal roots."""

import math
import random
import struct
import subprocess
import sys
from fractions import Fraction

from dialogtexte import PROGRAMM, ueberspringe

try:
    import sympy
except ImportError:
    sys.exit(ueberspringe("the reference needs sympy (Debian: python3-sympy)"))

# An integer in a shown form has at most 20 digits before its trailing
# zeros (3*10^300 has one, 2^300 none), and at most 700 in all; radicands
# from 10^18 on may be beyond what the program can reduce for certain, and
# may lack a form.
GRENZE = 10**20
STELLEN = 700
SICHER = 10**18
# The plane's further values have a reference of their own, in sympy's
# geometry: ebene_referenz.py.
EBENE = {"Normale_Betrag", "Hesse_Faktor", "Hesse", "Abstand_Ursprung", "Lotfusspunkt_Ursprung", "Spurpunkt_1",
         "Spurpunkt_2", "Spurpunkt_3", "cos_E_x2x3", "cos_E_x1x3", "cos_E_x1x2", "Winkel_E_x2x3", "Winkel_E_x1x3",
         "Winkel_E_x1x2", "Mittelpunkt_AB", "Mittelpunkt_AC", "Mittelpunkt_BC", "Hoehenfusspunkt_A",
         "Hoehenfusspunkt_B", "Hoehenfusspunkt_C", "Punkt_D", "Punkt_D_ABDC", "Punkt_D_ADBC", "Flaeche_Parallelogramm",
         "Art_ABCD", "Art_ABDC", "Art_ADBC"}


def bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def zahl(q):
    return str(q.numerator) if q.denominator == 1 else "%d/%d" % (q.numerator, q.denominator)


class Form:
    """q * sqrt(r), r square-free; text None where it runs past the limit."""

    def __init__(self, q, r=1):
        self.q, self.r = Fraction(q), r

    def text(self):
        for k in (self.q.numerator, self.q.denominator, self.r):
            ziffern = str(abs(k))
            if len(ziffern) > STELLEN or int(ziffern.rstrip("0") or "0") >= GRENZE:
                return None
        if self.r == 1:
            return zahl(self.q)
        w = "sqrt(%d)" % self.r
        return w if self.q == 1 else "-" + w if self.q == -1 else "%s*%s" % (zahl(self.q), w)


def wurzel(q, vorzeichen=1, gezeigt=True):
    """sqrt(q) for a rational q >= 0, as a form: sqrt(a/b) = sqrt(a b) / b,
    reduced from the factors of a b."""
    q = Fraction(q)
    if q == 0:
        return Form(0)
    # (a/b sqrt(r))^2 = a^2 r / b^2: with a, b, r below the limit before
    # their zeros, the square's numerator without its twos and fives is
    # below the limit's cube and its denominator below its square. A root
    # on the way (a side) may be larger; one of 150 such digits is not
    # factored, as no form could come of it.
    grenze = (GRENZE**3, GRENZE**2) if gezeigt else (10**150, 10**150)
    if ohne_2_und_5(q.numerator) >= grenze[0] or ohne_2_und_5(q.denominator) >= grenze[1]:
        return Form(GRENZE + 1)  # past the limit: no form
    aussen, innen = 1, 1
    faktoren = sympy.factorint(q.numerator)
    for p, k in sympy.factorint(q.denominator).items():
        faktoren[p] = faktoren.get(p, 0) + k
    for p, k in faktoren.items():
        aussen *= p ** (k // 2)
        innen *= p ** (k % 2)
    return Form(vorzeichen * Fraction(aussen, q.denominator), innen)


def summentext(summe):
    """A sum of roots as sympy adds it, equal roots combined, as the program
    writes it: the rational term first, then by rising radicand; None past
    the limit."""
    terme = sorted(sympy.Add.make_args(sympy.expand(summe)), key=lambda t: t.as_coeff_Mul()[1].args[0]
                   if t.as_coeff_Mul()[1] != 1 else 0)
    texte = []
    for t in terme:
        k, rest = t.as_coeff_Mul()
        texte.append(Form(Fraction(int(k.p), int(k.q)), 1 if rest == 1 else int(rest.args[0])).text())
    return None if None in texte else " + ".join(texte)


def minus(p, q):
    return [a - b for a, b in zip(p, q)]


def skalar(u, v):
    return sum(a * b for a, b in zip(u, v))


def kreuz(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]


def punkt(werte):
    texte = [Form(w).text() for w in werte]
    return None if None in texte else "(%s)" % ", ".join(texte)


def erwartet(A, B, C):
    """The reference's forms by name; None where a value has no form."""
    A, B, C = ([Fraction(repr(x)) for x in P] for P in (A, B, C))
    if A == B or A == C or B == C:
        return {}
    w = {"A": punkt(A), "B": punkt(B), "C": punkt(C)}
    u, v, s = minus(B, A), minus(C, A), minus(C, B)
    w.update(Vektor_AB=punkt(u), Vektor_AC=punkt(v), Vektor_BC=punkt(s))
    q = {"AB": skalar(u, u), "AC": skalar(v, v), "BC": skalar(s, s)}
    seiten = {name: wurzel(wert, gezeigt=False) for name, wert in q.items()}
    for name in q:
        w[name + "_Quadrat"] = Form(q[name]).text()
        w[name] = seiten[name].text()
    for ecke, p, r, a, b in (("BAC", u, v, "AB", "AC"), ("ABC", minus(A, B), s, "AB", "BC"),
                             ("BCA", minus(A, C), minus(B, C), "AC", "BC")):
        sk = skalar(p, r)
        w["Skalar_" + ecke] = Form(sk).text()
        cos2 = sk * sk / (q[a] * q[b])
        w["cos_" + ecke] = wurzel(cos2, -1 if sk < 0 else 1).text()
        grad = {Fraction(0): 90, Fraction(1, 4): 60, Fraction(1, 2): 45, Fraction(3, 4): 30, Fraction(1): 0}.get(cos2)
        w["Winkel_" + ecke] = None if grad is None else str(180 - grad if sk < 0 else grad)
    n = kreuz(u, v)
    nn = skalar(n, n)
    w.update(Kreuzprodukt=punkt(n), Kreuzprodukt_Quadrat=Form(nn).text(), Flaecheninhalt=wurzel(nn / 4).text())
    gerade = nn == 0
    if not gerade:
        # The coprime integers along the cross product, the first that is
        # not 0 positive; the plane with whole numbers throughout.
        ganz = [x * math.lcm(*(y.denominator for y in n)) for x in n]
        erste = [x != 0 for x in n].index(True)
        teiler = math.gcd(*(int(x) for x in ganz)) * (1 if ganz[erste] > 0 else -1)
        normale = [x / teiler for x in ganz]
        w["Normale"] = punkt(normale)
        w["Normale_Faktor"] = Form(n[erste] / normale[erste]).text()
        d = skalar(normale, A)
        w["Ebene_d"] = Form(d).text()
        k = d.denominator
        w["Ebene_Faktor"] = str(k)
        ebene = [Form(k * x).text() for x in normale + [d]]
        w["Ebene"] = None if None in ebene else "(" + ", ".join(ebene) + ")"
    # The perimeter: sympy adds the three roots, equal ones combined.
    w["Umfang"] = summentext(sum(sympy.Rational(f.q.numerator, f.q.denominator) * sympy.sqrt(f.r)
                                 for f in seiten.values()))
    a2, b2, c2 = q["BC"], q["AC"], q["AB"]
    for ecke, seite in (("A", a2), ("B", b2), ("C", c2)):
        # A height is twice the area over the side; a median from the squares.
        w["Hoehe_" + ecke] = wurzel(nn / seite).text()
    for ecke, P, Q, R in (("A", A, B, C), ("B", B, C, A), ("C", C, A, B)):
        m = [(y + z) / 2 - x for x, y, z in zip(P, Q, R)]
        w["Seitenhalbierende_" + ecke] = wurzel(skalar(m, m)).text()
    w["Schwerpunkt"] = punkt([(x + y + z) / 3 for x, y, z in zip(A, B, C)])
    if not gerade:
        w["Umkreisradius"] = wurzel(a2 * b2 * c2 / (4 * nn)).text()
        # O = A + s u + t v with (O - A).u = |u|^2 / 2 and (O - A).v = |v|^2 / 2.
        uu, vv, uv = skalar(u, u), skalar(v, v), skalar(u, v)
        det = uu * vv - uv * uv
        s_, t_ = (uu * vv - uv * vv) / (2 * det), (uu * vv - uv * uu) / (2 * det)
        O = [a + s_ * x + t_ * y for a, x, y in zip(A, u, v)]
        w["Umkreismittelpunkt"] = punkt(O)
        w["Hoehenschnittpunkt"] = punkt([a + b + c - 2 * o for a, b, c, o in zip(A, B, C, O)])
    # One root for all sides: the incentre's weights are rational.
    wurzeln = {seiten[k].r for k in seiten}
    if len(wurzeln) == 1:
        ga, gb, gc = seiten["BC"].q, seiten["AC"].q, seiten["AB"].q
        w["Inkreismittelpunkt"] = punkt([(ga * x + gb * y + gc * z) / (ga + gb + gc) for x, y, z in zip(A, B, C)])
        (r,) = wurzeln
        w["Inkreisradius"] = wurzel(nn / ((ga + gb + gc) ** 2 * r)).text()
    return {k: t for k, t in w.items() if t is not None}


def wurzelhaft(text):
    """The largest radicand in a form's text."""
    return max([int(t.split(")")[0]) for t in text.split("sqrt(")[1:]] or [0])


def ohne_2_und_5(n):
    for p in (2, 5):
        while n and n % p == 0:
            n //= p
    return n


def unsicher(A, B, C):
    """A squared side or the squared cross product whose numerator and
    denominator, without their twos and fives, multiply to 10^18 or more:
    the program may not reduce its root for certain, and then lacks the
    forms that come from it."""
    A, B, C = ([Fraction(repr(x)) for x in P] for P in (A, B, C))
    u, v, s = minus(B, A), minus(C, A), minus(C, B)
    n = kreuz(u, v)
    return any(ohne_2_und_5(q.numerator) * ohne_2_und_5(q.denominator) >= SICHER
               for q in (skalar(u, u), skalar(v, v), skalar(s, s), skalar(n, n)))


def eigene(zufall):
    """The issue's school triangle, every exact angle, decimals, lines, large
    radicands, the limits; then random ones."""
    yield [1.0, 2.0, 3.0], [4.0, 6.0, 3.0], [-1.0, 4.0, 7.0]
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 4.0, 0.0]
    yield [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]  # 60 degrees
    yield [0.0, 0.0, 0.0], [2.0, 0.0, 0.0], [-1.0, 1.0, 0.0]  # 45 and 135
    yield [0.0, 0.0, 0.0], [1.0, 1.0, 0.0], [-1.0, 1.0, 0.0]  # 90 and 45
    yield [0.0, 0.0, 0.0], [2.0, 0.0, 0.0], [-3.0, 3.0, 0.0]  # 135
    yield [0.0, 0.0, 0.0], [2.0, 0.0, 0.0], [1.0, 1.0, 1.0]
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [2.0, 0.0, 0.0]  # 0 and 180
    yield [0.0, 0.0, 0.0], [1.0, 1.0, 1.0], [2.0, 2.0, 2.0]
    yield [0.1, 0.2, 0.3], [1.0, 1.0, 1.0], [2.0, 0.5, -1.0]
    yield [0.0, 0.0, 0.0], [1.5, 0.0, 0.0], [0.75, 1.25, 0.0]
    yield [1e-3, 0.0, 0.0], [0.0, 2.5, 0.0], [0.0, 0.0, -7.25]
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [1.0, 1e-9, 0.0]  # a needle
    yield [0.0, 0.0, 0.0], [3e300, 0.0, 0.0], [0.0, 4e300, 0.0]
    yield [0.0, 0.0, 0.0], [1e300, 0.0, 0.0], [0.0, 1e-300, 0.0]
    yield [0.0, 0.0, 0.0], [3e-20, 0.0, 0.0], [0.0, 4e-20, 0.0]
    yield [0.0, 0.0, 0.0], [1e9, 7.0, 0.0], [3.0, 1e9, 11.0]  # radicands past 10^18
    yield [0.0, 0.0, 0.0], [999999937.0, 0.0, 0.0], [0.0, 999999929.0, 0.0]  # primes near 10^9
    yield [0.0, 0.0, 0.0], [0.5, 0.8660254037844386, 0.0], [1.0, 0.0, 0.0]  # not quite 60
    # Powers of ten however large or small, beside 1, and the doubles' ends.
    yield [1e300, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1e300]
    yield [1e-300, 0.0, 0.0], [0.0, 1e-300, 0.0], [0.0, 0.0, 1e-300]
    yield [1.0, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1.0]
    yield [1e300, 1.0, 0.0], [0.0, 3e300, 2.0], [-1.0, 0.0, 4e300]
    yield [0.0, 0.0, 0.0], [1.7976931348623157e308, 0.0, 0.0], [0.0, -1.7976931348623157e308, 5e-324]
    yield [5e-324, 0.0, 0.0], [0.0, 5e-324, 0.0], [0.0, 0.0, 1e-323]
    yield [0.0, 0.0, 0.0], [9999999999e100, 0.0, 0.0], [0.0, 1.0000000001e110, 0.0]  # 20 and 21 digits
    for _ in range(150):  # small integers, many exact angles among them
        yield tuple([float(zufall.randint(-6, 6)) for _ in range(3)] for _ in range(3))
    for _ in range(100):  # decimals with one or two places
        yield tuple([zufall.randint(-999, 999) / zufall.choice([10, 100]) for _ in range(3)] for _ in range(3))
    for _ in range(30):  # a few digits times powers of ten, near each other or far apart
        yield tuple([zufall.randint(-99, 99) * 10.0 ** zufall.choice([-300, -290, 0, 3, 290, 300])
                     for _ in range(3)] for _ in range(3))
    for _ in range(40):  # a triangle in the plane x3 = 0 at any scale
        k = zufall.choice([1e-12, 1e-5, 1e5, 1e12])
        yield tuple([zufall.randint(-9, 9) * k, zufall.randint(-9, 9) * k, 0.0] for _ in range(3))


def main():
    dreiecke = list(eigene(random.Random(20261215)))
    eingabe = "".join(" ".join(bits(x) for x in A + B + C) + "\n" for A, B, C in dreiecke)
    ausgabe = subprocess.run(PROGRAMM, input=eingabe.encode(), capture_output=True, timeout=600).stdout.decode()
    # A Windows driver ends its lines with CR LF.
    zeilen = ausgabe.replace("\r\n", "\n").split("\n")
    abweichend = 0
    for (A, B, C), zeile in zip(dreiecke, zeilen + [""] * len(dreiecke)):
        ist = dict(f.split("=", 1) for f in zeile.split("\t") if f)
        soll = erwartet(A, B, C)
        frei = unsicher(A, B, C) if len(soll) else False
        fehler = []
        for name in sorted((set(soll) | set(ist)) - EBENE, key=lambda n: list(soll).index(n) if n in soll else 99):
            s, i = soll.get(name), ist.get(name)
            # Past 10^18, the program may find a radicand beyond certain reduction.
            if s != i and not (i is None and (frei or wurzelhaft(s) >= SICHER)):
                fehler.append((name, s, i))
        if fehler:
            abweichend += 1
            print("differs for A=%r B=%r C=%r" % (A, B, C))
            for name, s, i in fehler[:8]:
                print("  %s: reference %r, program %r" % (name, s, i))
    print("%d passed, %d failed" % (len(dreiecke) - abweichend, abweichend))
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
