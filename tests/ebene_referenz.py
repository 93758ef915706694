"""The plane of the triangle (Hesse's normal form, the origin's distance and
foot, the points on the axes, the angles with the coordinate planes), the
triangle's own points (the middles of the sides, the feet of the heights)
and its three parallelograms (each fourth point, the area, the kinds)
against sympy's own geometry, form for form and bit for bit, on a seeded
corpus.

    python3 tests/ebene_referenz.py PROGRAM...

PROGRAM is the test driver ebene_werte. The reference builds sympy's
Plane through the three vertices and asks it, not formulas written again
here: distance and projection of the origin, intersection with each axis
as a Line3D, angle_between the coordinate planes, and D as the reflection
of B in the middle of AC. The exact forms come from the coordinates as
typed (Python's shortest repr of each double), the doubles from the
doubles' own exact values, each rounded once."""

import math
import multiprocessing
import random
import struct
import subprocess
import sys
from fractions import Fraction

from dialogtexte import PROGRAMM, ueberspringe

try:
    import sympy
    from sympy import Matrix
    from sympy.geometry import Line3D, Plane, Point3D
except ImportError:
    sys.exit(ueberspringe("the reference needs sympy (Debian: python3-sympy)"))

from rechenweg_referenz import EBENE, SICHER, Form, bits, wurzelhaft
from referenz_test import naechste_wurzel

O = Point3D(0, 0, 0)
ACHSEN = [Point3D(1, 0, 0), Point3D(0, 1, 0), Point3D(0, 0, 1)]
# The coordinate plane opposite each axis: x2x3 has the normal along x1.
EBENEN = ["x2x3", "x1x3", "x1x2"]


def rational(x):
    return sympy.Rational(x.numerator, x.denominator)


def form(x):
    """A sympy number q or q*sqrt(r) as the program writes it; None past
    the limit, and "?" for a form that is not of this kind."""
    if x.is_Rational:
        return Form(Fraction(int(x.p), int(x.q))).text()
    q, rest = x.as_coeff_Mul()
    if not (rest.is_Pow and rest.exp == sympy.Rational(1, 2) and rest.base.is_Integer):
        return "?"
    return Form(Fraction(int(q.p), int(q.q)), int(rest.base)).text()


def vektor(werte):
    texte = [form(w) for w in werte]
    return None if None in texte else "(%s)" % ", ".join(texte)


def massstab(P):
    """A power of ten that brings the largest coordinate to [1, 10): sympy
    takes points closer than 10^-12 as one, so a triangle of size 1e-300
    would lie on a line. Lengths and points are scaled back after."""
    groesstes = max(abs(x) for Q in P for x in Q)
    if groesstes == 0:
        return sympy.Integer(1)
    k = 0
    while groesstes * sympy.Integer(10) ** k >= 10:
        k -= 1
    while groesstes * sympy.Integer(10) ** k < 1:
        k += 1
    return sympy.Integer(10) ** k


def ebene_durch(P):
    """sympy's plane through the points, and the scale it was built at;
    None where they lie on a line or two coincide."""
    s = massstab(P)
    Q = [p * s for p in P]
    if Q[0] == Q[1] or Q[0] == Q[2] or Q[1] == Q[2] or Point3D.are_collinear(*Q):
        return None, s
    return Plane(*Q), s


def winkel_zur_koordinatenebene(E, i):
    """The angle between E and the coordinate plane normal to axis i, 0 to 90 degrees."""
    theta = E.angle_between(Plane(O, normal_vector=list(ACHSEN[i])))
    return sympy.pi - theta if (theta - sympy.pi / 2).evalf() > 0 else theta


def schulnormale(E):
    """E's normal as a school writes it: coprime integers, the first that
    is not 0 positive."""
    n = [sympy.Rational(k) for k in E.normal_vector]
    nenner = math.lcm(*(int(k.q) for k in n))
    ganz = [int(k * nenner) for k in n]
    teiler = math.gcd(*ganz) * (1 if [k for k in ganz if k][0] > 0 else -1)
    return Point3D(*[k // teiler for k in ganz])


# Each vertex, the other two, and the names of what they share: the middle
# of the opposite side, the foot of the height, the parallelogram with the
# two sides at the vertex, its right angle and its two sides.
ECKEN = [(0, 1, 2, "Mittelpunkt_BC", "Hoehenfusspunkt_A", "Punkt_D_ABDC", "Art_ABDC", "Winkel_BAC", "AB AC"),
         (1, 2, 0, "Mittelpunkt_AC", "Hoehenfusspunkt_B", "Punkt_D", "Art_ABCD", "Winkel_ABC", "AB BC"),
         (2, 0, 1, "Mittelpunkt_AB", "Hoehenfusspunkt_C", "Punkt_D_ADBC", "Art_ADBC", "Winkel_BCA", "AC BC")]


DREIECK = {n for e in ECKEN for n in e[3:7]} | {"Flaeche_Parallelogramm"}


def dreieckspunkte(P):
    """What sympy says of the triangle's own points and parallelograms, by
    name: points, the area, and each kind as its text; no foot where two
    vertices coincide."""
    s = massstab(P)
    Q = [p * s for p in P]
    zwei = Q[0] == Q[1] or Q[0] == Q[2] or Q[1] == Q[2]
    gerade = zwei or Point3D.are_collinear(*Q)
    g = {"Flaeche_Parallelogramm": Matrix(list(Q[1] - Q[0])).cross(Matrix(list(Q[2] - Q[0]))).norm() / s**2}
    for i, j, k, mitte, fuss, vierte, art, winkel, seiten in ECKEN:
        g[mitte] = Q[j].midpoint(Q[k]) / s
        g[vierte] = (2 * Q[j].midpoint(Q[k]) - Q[i]) / s
        if not zwei:
            g[fuss] = Line3D(Q[j], Q[k]).projection(Q[i]) / s
        if gerade:
            g[art] = "entartet"
            continue
        recht = Line3D(Q[i], Q[j]).is_perpendicular(Line3D(Q[i], Q[k]))
        gleich = Q[i].distance(Q[j]) == Q[i].distance(Q[k])
        wort = "Quadrat" if recht and gleich else "Rechteck" if recht else "Raute" if gleich else "Parallelogramm"
        g[art] = " ".join([wort] + ([winkel] if recht else []) + ([seiten] if gleich else []))
    return g


def exakte_formen(A, B, C):
    """The forms by name; None where there is none."""
    if not all(math.isfinite(x) for x in A + B + C):
        return {}
    P = [Point3D(*[rational(Fraction(repr(x))) for x in E]) for E in (A, B, C)]
    if P[0] == P[1] or P[0] == P[2] or P[1] == P[2]:
        return {}
    E, s = ebene_durch(P)
    w = {}
    for name, x in dreieckspunkte(P).items():
        w[name] = x if isinstance(x, str) else vektor(x) if isinstance(x, Point3D) else form(sympy.radsimp(x))
    if E is None:
        return w
    m = schulnormale(E)
    w["Normale"] = vektor(m)
    d = m.dot(P[0])
    k = sympy.Rational(d).q
    ebene = [form(k * x) for x in list(m) + [d]]
    w["Ebene"] = None if None in ebene else "(" + ", ".join(ebene) + ")"
    betrag = m.distance(O)
    w["Normale_Betrag"] = form(betrag)
    abstand = E.distance(O) / s
    w["Abstand_Ursprung"] = form(abstand)
    fuss = E.projection(O) / s
    w["Lotfusspunkt_Ursprung"] = vektor(fuss)
    # Hesse's normal: the unit normal from the origin towards E, or along
    # the normal where E holds the origin.
    einheit = [k / abstand for k in fuss] if abstand != 0 else [k / betrag for k in m]
    w["Hesse"] = vektor(list(einheit) + [abstand])
    i = [k != 0 for k in m].index(True)
    w["Hesse_Faktor"] = form(sympy.radsimp(einheit[i] / m[i]))
    for k in range(3):
        schnitt = E.intersection(Line3D(O, ACHSEN[k]))
        w["Spurpunkt_%d" % (k + 1)] = vektor(schnitt[0] / s) if schnitt and isinstance(schnitt[0], Point3D) else None
        theta = winkel_zur_koordinatenebene(E, k)
        w["cos_E_" + EBENEN[k]] = form(sympy.radsimp(sympy.cos(theta)))
        grad = sympy.simplify(theta * 180 / sympy.pi)
        w["Winkel_E_" + EBENEN[k]] = str(grad) if grad.is_Integer else None
    return w


def gerundet(q):
    try:
        return float(q)
    except OverflowError:
        return math.inf if q > 0 else -math.inf


def naechster(x):
    """The double nearest a sympy number: exactly where it is rational or
    the root of a rational, otherwise from evaluations at rising precision
    until both ends of a generous error bound round alike."""
    if x.is_Rational:
        return gerundet(Fraction(int(x.p), int(x.q)))
    q = x * x
    if q.is_Rational:
        return math.copysign(naechste_wurzel(Fraction(int(q.p), int(q.q))), 1 if x > 0 else -1)
    stellen = 40
    while True:
        wert = Fraction(str(sympy.N(x, stellen)))
        fehler = abs(wert) / 10 ** (stellen - 5)
        a, b = gerundet(wert - fehler), gerundet(wert + fehler)
        if a == b:
            return a
        stellen *= 2


NAN = math.nan


def doubles(A, B, C):
    """The doubles by name, NaN where there is none."""
    namen = (["Abstand_Ursprung"] + ["%s.x%d" % (p, k) for p in ("Lotfusspunkt_Ursprung", "Spurpunkt_1",
                                                                  "Spurpunkt_2", "Spurpunkt_3") for k in (1, 2, 3)]
             + ["cos_E_" + e for e in EBENEN] + ["Winkel_E_" + e for e in EBENEN]
             + ["%s.x%d" % (p, k) for p in ("Hesse_Normale", "Normale") for k in (1, 2, 3)]
             + ["Ebene_d"])
    namen += ["%s.x%d" % (p, k) for e in ECKEN for p in e[3:6] for k in (1, 2, 3)] + ["Flaeche_Parallelogramm"]
    w = dict.fromkeys(namen, NAN)
    w["gibt"] = False
    if not all(math.isfinite(x) for x in A + B + C):
        return w
    # Without a plane, the normal of finite vertices is 0.
    w["Normale.x1"] = w["Normale.x2"] = w["Normale.x3"] = 0.0
    P = [Point3D(*[rational(Fraction(x)) for x in E]) for E in (A, B, C)]
    for name, x in dreieckspunkte(P).items():
        if isinstance(x, str):
            w[name] = x
        elif isinstance(x, Point3D):
            for k, y in enumerate(x):
                w["%s.x%d" % (name, k + 1)] = naechster(y)
        else:
            w[name] = naechster(x)
    if P[0] == P[1] or P[0] == P[2] or P[1] == P[2]:
        return w
    E, s = ebene_durch(P)
    if E is None:
        return w
    w["gibt"] = True
    abstand = E.distance(O) / s
    fuss = E.projection(O) / s
    w["Abstand_Ursprung"] = naechster(abstand)
    for k, x in enumerate(fuss):
        w["Lotfusspunkt_Ursprung.x%d" % (k + 1)] = naechster(x)
    m = schulnormale(E)
    w["Normale.x1"], w["Normale.x2"], w["Normale.x3"] = (naechster(k) for k in m)
    w["Ebene_d"] = naechster(m.dot(P[0]))
    # Hesse's normal: from the origin towards E, or along the normal where
    # E holds the origin.
    n = m
    einheit = [k / abstand for k in fuss] if abstand != 0 else [k / sympy.sqrt(sum(c * c for c in n)) for k in n]
    for k, x in enumerate(einheit):
        w["Hesse_Normale.x%d" % (k + 1)] = naechster(sympy.radsimp(x))
    for i in range(3):
        schnitt = E.intersection(Line3D(O, ACHSEN[i]))
        if schnitt and isinstance(schnitt[0], Point3D):
            for k, x in enumerate(schnitt[0] / s):
                w["Spurpunkt_%d.x%d" % (i + 1, k + 1)] = naechster(x)
        theta = winkel_zur_koordinatenebene(E, i)
        w["cos_E_" + EBENEN[i]] = naechster(sympy.radsimp(sympy.cos(theta)))
        w["Winkel_E_" + EBENEN[i]] = naechster(sympy.simplify(theta * 180 / sympy.pi))
    return w


def doubles_fehler(zahlen, ist, fakten):
    """Each reference double that the program's d.name does not give bit
    for bit (NaN for NaN), as (name, reference, program), and each d.name
    of the program that is neither a reference double nor one of the facts."""
    fehler = []
    for name, s in zahlen.items():
        i = ist.get("d." + name)
        i = None if i is None else struct.unpack("<d", struct.pack("<Q", int(i, 16)))[0]
        if i is None or not (math.isnan(s) and math.isnan(i) or bits(s) == bits(i)):
            fehler.append(("double " + name, s, i))
    for name in ist:
        if name.startswith("d.") and name[2:] not in zahlen and name[2:] not in fakten:
            fehler.append(("double " + name[2:], None, ist[name]))
    return fehler


def korpus(zufall):
    """Integers, decimals, planes through O, planes parallel to one and to
    two axes, vertices on a line, and the limits."""
    yield [1.0, 2.0, 3.0], [4.0, 6.0, 3.0], [-1.0, 4.0, 7.0]  # the school's triangle
    yield [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]
    yield [2.0, 0.0, 0.0], [0.0, -3.0, 0.0], [0.0, 0.0, 0.5]
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 4.0, 0.0]  # through O, the x1x2 plane
    yield [1.0, 1.0, 0.0], [2.0, 3.0, 0.0], [-1.0, 2.0, 0.0]  # x3 = 0 without O
    yield [0.0, 0.0, 5.0], [1.0, 0.0, 5.0], [0.0, 1.0, 5.0]  # parallel to x1x2: two axes
    yield [1.0, 0.0, 0.0], [1.0, 1.0, 0.0], [1.0, 0.0, 1.0]  # x1 = 1
    yield [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1.0, 0.0, 4.0]  # parallel to x3
    yield [0.0, 0.0, 0.0], [1.0, 1.0, 0.0], [0.0, 0.0, 1.0]  # holds x3
    yield [1.0, 2.0, 3.0], [2.0, 4.0, 6.0], [-1.0, 0.5, 2.0]  # through O, no axis in it
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [2.0, 0.0, 0.0]  # on a line
    yield [0.0, 0.0, 0.0], [1.0, 1.0, 1.0], [2.0, 2.0, 2.0]
    yield [1.0, 2.0, 3.0], [1.0, 2.0, 3.0], [4.0, 5.0, 7.0]  # two coincide
    yield [0.0, 0.0, 0.0], [math.inf, 0.0, 0.0], [0.0, 1.0, 0.0]
    yield [0.0, 0.0, 1.0], [1.0, 0.0, 1.0], [0.0, 1.0, 1.0 + math.sqrt(3)]  # 60 degrees, not exact
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 1.0]  # 45 degrees
    yield [0.0, 0.0, 0.0], [2.0, 0.0, 0.0], [0.0, 1.0, 3.0]
    yield [0.1, 0.2, 0.3], [1.0, 1.0, 1.0], [2.0, 0.5, -1.0]
    yield [0.0, 0.0, 0.0], [2.0, 0.0, 0.0], [0.0, 2.0, 0.0]  # ABDC a square
    yield [0.0, 0.0, 0.0], [0.1, 0.3, 0.0], [0.9, -0.3, 0.0]  # right as typed, not as doubles
    yield [0.5, 0.0, 0.0], [0.0, 1.5, 2.0], [0.0, -1.5, -2.0]  # isosceles at A, its foot the middle
    yield [3e300, 0.0, 0.0], [0.0, 4e300, 0.0], [0.0, 0.0, 5e300]
    yield [1e-300, 0.0, 0.0], [0.0, 2e-300, 0.0], [0.0, 0.0, 3e-300]
    yield [1e9, 7.0, 1.0], [3.0, 1e9, 11.0], [5.0, 2.0, 1e9]  # long radicands
    # Powers of ten: E: x1 + x2 + x3 = 10^300, a slanted one, and tiny. (Of
    # 10^300 beside 1 sympy's geometry sees a line: rechenweg_referenz.py
    # checks the normal and E of such triangles.)
    yield [1e300, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1e300]
    yield [2e300, 1e300, 0.0], [0.0, 3e300, 1e300], [1e300, 0.0, 4e300]
    yield [1e-300, 0.0, 0.0], [0.0, 1e-300, 0.0], [0.0, 0.0, 1e-300]
    yield [7e-301, 3e-300, 0.0], [0.0, 4e-300, 1e-300], [2e-300, 0.0, 5e-300]
    for _ in range(60):  # small integers
        yield tuple([float(zufall.randint(-6, 6)) for _ in range(3)] for _ in range(3))
    for _ in range(30):  # decimals
        yield tuple([zufall.randint(-999, 999) / zufall.choice([10, 100]) for _ in range(3)] for _ in range(3))
    for _ in range(20):  # parallel to one axis or holding it
        k = zufall.randrange(3)
        ecken = [[float(zufall.randint(-5, 5)) for _ in range(3)] for _ in range(2)]
        ecken.append([x for x in ecken[0]])
        ecken[2][k] += zufall.choice([1.0, 2.5, -3.0])
        if zufall.random() < 0.5:
            ecken[0] = [0.0, 0.0, 0.0]
            ecken[2] = [0.0, 0.0, 0.0]
            ecken[2][k] = 1.0
        yield tuple(ecken)
    for _ in range(20):  # through the origin
        u = [float(zufall.randint(-5, 5)) for _ in range(3)]
        v = [float(zufall.randint(-5, 5)) for _ in range(3)]
        s = zufall.choice([1.0, -2.0, 0.5])
        yield u, v, [s * x + y for x, y in zip(u, v)]


def erwartet(dreieck):
    return exakte_formen(*dreieck), doubles(*dreieck)


def vergleiche(aufgaben, erwartet, fakten=(), woerter=(), namen=None, frei=None):
    """Runs the program on the tasks, each some points, and the reference
    `erwartet` on every core (sympy's geometry takes a third of a second a
    triangle), and prints each task where they differ: an exact form text
    for text, a fact as d.name 0 or 1, a word as d.name, a double bit for
    bit. The program may leave out a form whose radicand is past 10^18,
    which may be beyond certain reduction, or where frei(name, ist) allows;
    it gives no name beyond `namen` where that is given."""
    eingabe = "".join(" ".join(bits(x) for x in sum(map(list, a), [])) + "\n" for a in aufgaben)
    ausgabe = subprocess.run(PROGRAMM, input=eingabe.encode(), capture_output=True, timeout=600).stdout.decode()
    zeilen = ausgabe.replace("\r\n", "\n").split("\n")
    abweichend = 0
    with multiprocessing.Pool() as pool:
        referenz = pool.map(erwartet, aufgaben)
    for aufgabe, zeile, (formen, zahlen) in zip(aufgaben, zeilen + [""] * len(aufgaben), referenz):
        ist = dict(f.split("=", 1) for f in zeile.split("\t") if f)
        soll = {k: v for k, v in formen.items() if v is not None}
        fehler = []
        gegeben = set(soll) | {k for k in ist if not k.startswith("d.")}
        if namen is not None and not gegeben <= namen:
            fehler.append(("names", sorted(namen), sorted(gegeben)))
        for name in sorted(gegeben):
            s, i = soll.get(name), ist.get(name)
            los = i is None and (wurzelhaft(s or "") >= SICHER or frei is not None and frei(name, ist))
            if s != i and not los:
                fehler.append((name, s, i))
        for fakt in fakten:
            wert = zahlen.pop(fakt)
            if ist.get("d." + fakt) != ("1" if wert else "0"):
                fehler.append(("d." + fakt, wert, ist.get("d." + fakt)))
        for wort in woerter:
            wert = zahlen.pop(wort, None)
            if ist.get("d." + wort) != wert:
                fehler.append(("d." + wort, wert, ist.get("d." + wort)))
        fehler += doubles_fehler(zahlen, ist, tuple(fakten) + tuple(woerter))
        if fehler:
            abweichend += 1
            print("differs for %r" % (aufgabe,))
            for name, s, i in fehler[:8]:
                print("  %s: reference %r, program %r" % (name, s, i))
    print("%d passed, %d failed" % (len(aufgaben) - abweichend, abweichend))
    return 1 if abweichend else 0


def main():
    # A normal without a form takes every further form with it.
    return vergleiche(list(korpus(random.Random(20261218))), erwartet, fakten=("gibt",),
                      woerter=[e[6] for e in ECKEN], namen=EBENE | {"Normale", "Ebene"},
                      frei=lambda name, ist: "Normale" not in ist and name not in DREIECK)


if __name__ == "__main__":
    sys.exit(main())
