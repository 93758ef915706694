"""The line g: x = OP + t v beside the triangle (where it meets the plane,
the point Q and where it lies against the triangle, the angle with the
plane, or its distance from it) against sympy's own geometry, form for
form and bit for bit, on a seeded corpus.

    python3 tests/gerade_referenz.py PROGRAM...

PROGRAM is the test driver gerade_werte. The reference asks sympy's Plane
through the three vertices for its intersection with the Line3D through P
along v (none: parallel; the line itself: g lies in E), for angle_between
the two and for P's distance; t is Q's offset from P over v, r and s
solve AQ = r AB + s AC (Matrix.gauss_jordan_solve). The exact forms come
from the coordinates as typed, the doubles from the doubles' own exact
values."""

import math
import random
import sys
from fractions import Fraction

from dialogtexte import ueberspringe

try:
    import sympy
    from sympy import Matrix
    from sympy.geometry import Line3D, Point3D
except ImportError:
    sys.exit(ueberspringe("the reference needs sympy (Debian: python3-sympy)"))

from ebene_referenz import ebene_durch, form, massstab, naechster, rational, schulnormale, vektor, vergleiche

FAKTEN = ("gibt", "parallel_g_E", "g_in_E")
PUNKTE = ("Richtung_v", "Durchstosspunkt_g")
ZAHLEN = ("Parameter_g", "sin_g_E", "Winkel_g_E", "Abstand_g_E")
NAN = math.nan


def geometrie(P, v):
    """What sympy says of the line through P[3] along v beside the triangle
    P[0..2], by name, as sympy numbers; None where there is no line."""
    if all(k == 0 for k in v):
        return None
    E, s = ebene_durch(P[:3])
    if E is None:
        return None
    # Both at sympy's own scale: it takes points closer than 10^-12 as one.
    S = P[3] * s
    k = massstab([v])
    g = Line3D(S, direction_ratio=[x * k for x in v])
    n = schulnormale(E)
    w = {"gibt": True, "Richtung_v": v, "Skalar_n_v": n.dot(v) if vektor(n) is not None else None}
    schnitt = E.intersection(g)
    w["parallel_g_E"] = not schnitt or isinstance(schnitt[0], Line3D)
    w["g_in_E"] = bool(schnitt) and w["parallel_g_E"]
    if not schnitt:
        w["Abstand_g_E"] = E.distance(S) / s
    if w["parallel_g_E"]:
        return w
    Q = schnitt[0] / s
    i = [x != 0 for x in v].index(True)
    w["Parameter_g"] = (Q - P[3])[i] / v[i]
    w["Durchstosspunkt_g"] = Q
    phi = abs(E.angle_between(g))
    w["sin_g_E"] = sympy.radsimp(sympy.sin(phi))
    w["Winkel_g_E"] = sympy.simplify(phi * 180 / sympy.pi)
    kanten = Matrix.hstack(Matrix(list(P[1] - P[0])), Matrix(list(P[2] - P[0])))
    loesung, _ = kanten.gauss_jordan_solve(Matrix(list(Q - P[0])))
    r, t = loesung
    w["r_g"], w["s_g"] = r, t
    lagen = (r, t, 1 - r - t)
    w["Lage_g"] = ("ausserhalb" if any(x < 0 for x in lagen) else "Rand" if any(x == 0 for x in lagen)
                   else "innerhalb")
    return w


def punkte(ecken, lesen):
    return [Point3D(*[rational(lesen(x)) for x in E]) for E in ecken]


def exakte_formen(A, B, C, P, v):
    """The forms by name, facts as "0" or "1"; None where there is none."""
    w = dict.fromkeys(FAKTEN, "0")
    if not all(math.isfinite(x) for x in A + B + C + P + v):
        return w
    Q = punkte((A, B, C, P, v), lambda x: Fraction(repr(x)))
    g = geometrie(Q[:4], Q[4])
    if g is None:
        return w
    for name, x in g.items():
        if name in FAKTEN:
            w[name] = "1" if x else "0"
        elif name in PUNKTE:
            w[name] = vektor(x)
        elif name == "Lage_g":
            w[name] = x
        elif name == "Winkel_g_E":
            w[name] = str(x) if x.is_Integer else None
        else:
            w[name] = None if x is None else form(sympy.radsimp(x))
    return w


def doubles(A, B, C, P, v):
    """The doubles by name, NaN where there is none; the Lage its word."""
    w = dict.fromkeys(list(ZAHLEN) + ["%s.x%d" % (p, k) for p in PUNKTE for k in (1, 2, 3)], NAN)
    w.update(dict.fromkeys(FAKTEN, False))
    w["Lage_g"] = ""
    if not all(math.isfinite(x) for x in A + B + C + P + v):
        return w
    Q = punkte((A, B, C, P, v), Fraction)
    g = geometrie(Q[:4], Q[4])
    if g is None:
        return w
    for name in FAKTEN:
        w[name] = bool(g[name])
    w["Lage_g"] = g.get("Lage_g", "")
    for name in ZAHLEN:
        if name in g:
            w[name] = naechster(g[name])
    for p in PUNKTE:
        if p in g:
            for k, x in enumerate(g[p]):
                w["%s.x%d" % (p, k + 1)] = naechster(x)
    for k in range(3):
        w["Richtung_v.x%d" % (k + 1)] = v[k]
    return w


def korpus(zufall):
    """The school's cases, decimals, directions parallel to E and in it,
    along the normal, at 45 degrees, through a vertex and a side's middle,
    no line, the limits; then seeded integers and decimals."""
    schule = [1.0, 2.0, 3.0], [4.0, 6.0, 3.0], [-1.0, 4.0, 7.0]
    P = [2.0, 3.0, 6.0]
    for v in ([-3.0, 2.0, -8.0], [2.0, 3.0, -3.0], [-1.0, 4.0, -2.0], [0.0, 0.0, 1.0], [-5.0, 3.0, 5.0],
              [8.0, -6.0, 7.0], [-0.5, 0.1, 0.3], [1.0, 1.0, 1.0], [3.0, 4.0, 0.0], [0.0, 0.0, 0.0],
              [1e300, 1e300, 1e300], [1e-300, 0.0, 2e-300], [-2.0, 3.0, -5.0]):
        yield schule + (P, v)
    yield schule + ([2.5, 4.0, 3.0], [-2.0, 2.0, 4.0])  # g in E
    yield schule + ([2.5, 4.0, 3.0], [1.0, 1.0, 1.0])  # P in E: Q = P on AB
    yield schule + ([0.1, 0.2, 0.3], [0.3, 0.4, 0.0])  # parallel as typed, not as doubles
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 4.0, 0.0], [0.0, 0.0, 2.0], [1.0, 0.0, 1.0]  # 45 degrees
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 4.0, 0.0], [1.0, 1.0, 2.0], [0.0, 0.0, -1.0]  # 90, inside
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [2.0, 0.0, 0.0], P, [1.0, 0.0, 0.0]  # on a line
    yield [1.0, 2.0, 3.0], [1.0, 2.0, 3.0], [4.0, 5.0, 7.0], P, [1.0, 0.0, 0.0]  # two coincide
    yield schule + ([math.inf, 0.0, 0.0], [1.0, 0.0, 0.0])
    yield schule + (P, [0.0, math.nan, 0.0])
    yield [3e300, 0.0, 0.0], [0.0, 4e300, 0.0], [0.0, 0.0, 5e300], [1e300, 1e300, 1e300], [1.0, 2.0, 3.0]
    yield [1e-300, 0.0, 0.0], [0.0, 2e-300, 0.0], [0.0, 0.0, 3e-300], [1e-300, 1e-300, 1e-300], [1.0, 0.0, 0.0]
    for _ in range(40):  # small integers
        yield tuple([float(zufall.randint(-6, 6)) for _ in range(3)] for _ in range(5))
    for _ in range(20):  # decimals
        yield tuple([zufall.randint(-999, 999) / zufall.choice([10, 100]) for _ in range(3)] for _ in range(5))
    for _ in range(15):  # towards a vertex, a side's middle or a point A + r AB + s AC
        ecken = [[float(zufall.randint(-5, 5)) for _ in range(3)] for _ in range(4)]
        r, s = zufall.choice([(1, 0), (0, 1), (0, 0), (0.5, 0.5), (0.5, 0), (0.25, 0.25), (2, -0.5), (0, 2)])
        ziel = [a + r * (b - a) + s * (c - a) for a, b, c in zip(*ecken[:3])]
        yield tuple(ecken) + ([z - p for z, p in zip(ziel, ecken[3])],)
    for _ in range(10):  # parallel to E: along a side, P anywhere
        ecken = [[float(zufall.randint(-5, 5)) for _ in range(3)] for _ in range(4)]
        i, j = zufall.sample(range(3), 2)
        yield tuple(ecken) + ([b - a for a, b in zip(ecken[i], ecken[j])],)


def erwartet(aufgabe):
    return exakte_formen(*aufgabe), doubles(*aufgabe)


def main():
    return vergleiche(list(korpus(random.Random(20270102))), erwartet, fakten=FAKTEN, woerter=("Lage_g",))


if __name__ == "__main__":
    sys.exit(main())
