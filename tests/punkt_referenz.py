"""The point P beside the triangle (its distance from the plane, the foot
of the perpendicular and where it lies, the mirror image, the pyramid's
volume, the lateral edges' and faces' angles with the plane, the faces and
the surface, the pyramid over ABCD, the prism with A' = P) against sympy's
own geometry, form for form and bit for bit, on a seeded corpus.

    python3 tests/punkt_referenz.py PROGRAM...

PROGRAM is the test driver punkt_werte. The reference asks sympy's Plane
through the three vertices for distance, projection and angle_between a
Line3D along each edge and the Plane through each face, and Matrix.det for
the volume; the mirror image is the point reflected in the foot, the side
of the plane the sign of P's offset from its foot along the normal. Each
face's area is half the norm of Matrix.cross, a solid's volume its base
times the distance over 3 or 1, the prism's vertices B and C translated by
AP, the foot compared with the vertices, the middles (Point3D.midpoint) and
the centroid. The exact forms come from the
coordinates as typed, the doubles from the doubles' own exact values."""

import math
import random
import sys
import warnings
from fractions import Fraction

from dialogtexte import ueberspringe

try:
    import sympy
    from sympy import Matrix
    from sympy.geometry import Line3D, Plane, Point3D, centroid
except ImportError:
    sys.exit(ueberspringe("the reference needs sympy (Debian: python3-sympy)"))

from ebene_referenz import ebene_durch, form, naechster, rational, schulnormale, vektor, vergleiche
from rechenweg_referenz import summentext

KANTEN = ["AP", "BP", "CP"]
# Each face by its vertices, the first where its two edges leave.
FLAECHEN = {"ABP": (0, 1), "BCP": (1, 2), "ACP": (0, 2)}
LAGEN = {"A": (0,), "B": (1,), "C": (2,), "Mittelpunkt_AB": (0, 1), "Mittelpunkt_AC": (0, 2),
         "Mittelpunkt_BC": (1, 2), "Schwerpunkt": (0, 1, 2)}
SUMMEN = ("Oberflaeche", "Oberflaeche_Prisma")
PUNKTE = ("Punkt_B_Prisma", "Punkt_C_Prisma")
FAKTEN = tuple("F_ist_" + name for name in LAGEN)
NAN = math.nan


def punkte(ecken, lesen):
    return [Point3D(*[rational(lesen(x)) for x in E]) for E in ecken]


def geometrie(P):
    """What sympy says of the point P[3] beside the triangle P[0..2], by
    name, as sympy numbers; None where there is no plane."""
    E, s = ebene_durch(P[:3])
    if E is None:
        return None
    Q = P[3] * s
    fuss = E.projection(Q)
    g = {"in_E": E.distance(Q) == 0, "Abstand_P": E.distance(Q) / s, "Lotfusspunkt_P": fuss / s,
         "Spiegelpunkt_P": (2 * fuss - Q) / s}
    m = schulnormale(E)
    # P = F + k n with k > 0 on the side n points to.
    i = [k != 0 for k in m].index(True)
    weg = (Q - fuss)[i] / m[i]
    g["Normalenseite"] = weg > 0
    g["Lotparameter_P"] = -weg / s
    g["Normale_mal_P"] = m.dot(P[3])
    spat = sympy.Matrix([list(P[1] - P[0]), list(P[2] - P[0]), list(P[3] - P[0])]).det()
    g["Spatprodukt"] = spat
    g["Volumen"] = abs(spat) / 6
    S = [p * s for p in P]
    with warnings.catch_warnings():
        # (centroid starts from a point in the plane, which sympy warns of.)
        warnings.simplefilter("ignore", UserWarning)
        schwerpunkt = centroid(*S[:3])
    for name, ecken in LAGEN.items():
        mitte = S[ecken[0]] if len(ecken) == 1 else S[ecken[0]].midpoint(S[ecken[1]]) if len(ecken) == 2 \
            else schwerpunkt
        g["F_ist_" + name] = fuss == mitte
    if not g["in_E"]:
        koerper(P, S, s, E.distance(Q) / s, g)
    for k, name in enumerate(KANTEN):
        g[name] = P[k].distance(P[3])
        g[name + "_Quadrat"] = g[name] ** 2
        g["Vektor_" + name] = P[3] - P[k]
        g["Skalar_n_" + name] = m.dot(P[3] - P[k])
        if not g["in_E"]:
            # (sympy signs it by the side the line points to.)
            phi = abs(E.angle_between(Line3D(P[k] * s, Q)))
            g["sin_%s_E" % name] = sympy.radsimp(sympy.sin(phi))
            g["Winkel_%s_E" % name] = sympy.simplify(phi * 180 / sympy.pi)
    return g


def flaechenwinkel(E, F):
    """The angle between the planes E and F, 0 to 90 degrees, and its
    cosine; turned by its cosine's sign, exactly (beside 10^-300 an
    evaluation cannot tell)."""
    theta = E.angle_between(F)
    c = sympy.radsimp(sympy.cos(theta))
    return (sympy.pi - theta, -c) if c < 0 else (theta, c)


def koerper(P, S, s, h, g):
    """The faces of the pyramid ABCP, their angles with E, its surface, the
    pyramid over ABCD and the prism with A' = P, into g; S the points at
    the scale s, h the height."""
    E = Plane(*S[:3])
    basis = Matrix(list(P[1] - P[0])).cross(Matrix(list(P[2] - P[0]))).norm() / 2
    g["Oberflaeche"] = basis
    for name, (i, j) in FLAECHEN.items():
        kreuz = Matrix(list(P[j] - P[i])).cross(Matrix(list(P[3] - P[i])))
        g["Kreuzprodukt_" + name] = Point3D(*kreuz)
        g["Flaeche_" + name] = kreuz.norm() / 2
        g["Oberflaeche"] += g["Flaeche_" + name]
        theta, g["cos_%s_E" % name] = flaechenwinkel(E, Plane(S[i], S[j], S[3]))
        g["Winkel_%s_E" % name] = sympy.simplify(theta * 180 / sympy.pi)
    # ABCD: a parallelogram with the sides BA and BC.
    g["Volumen_ABCDP"] = Matrix(list(P[0] - P[1])).cross(Matrix(list(P[2] - P[1]))).norm() * h / 3
    g["Volumen_Prisma"] = basis * h
    weg = P[3] - P[0]
    oben = [P[3], P[1].translate(*weg), P[2].translate(*weg)]
    g["Punkt_B_Prisma"], g["Punkt_C_Prisma"] = oben[1], oben[2]
    # Twice the base and the three parallelograms between the two ends.
    g["Oberflaeche_Prisma"] = 2 * basis
    for i, j in ((0, 1), (0, 2), (1, 2)):
        g["Oberflaeche_Prisma"] += Matrix(list(P[j] - P[i])).cross(Matrix(list(oben[i] - P[i]))).norm()


def exakte_formen(A, B, C, P):
    """The forms by name, facts as "0" or "1"; None where there is none."""
    keine = dict.fromkeys(("gibt", "kollinear", "in_E", "Normalenseite") + FAKTEN, "0")
    if not all(math.isfinite(x) for x in A + B + C + P):
        return keine
    Q = punkte((A, B, C, P), lambda x: Fraction(repr(x)))
    if Q[0] == Q[1] or Q[0] == Q[2] or Q[1] == Q[2]:
        return keine
    w = {"gibt": "1", "Punkt_P": vektor(Q[3])}
    g = geometrie(Q)
    w["kollinear"] = "1" if g is None else "0"
    w["in_E"] = "1" if g and g["in_E"] else "0"
    w["Normalenseite"] = "1" if g and g["Normalenseite"] else "0"
    w.update(dict.fromkeys(FAKTEN, "0"))
    if g is None:
        return w
    for name, x in g.items():
        if name.startswith("F_ist_"):
            w[name] = "1" if x else "0"
        elif name in SUMMEN:
            w[name] = summentext(x)
        elif (name.startswith(("Vektor_", "Kreuzprodukt_")) or name in PUNKTE
              or name.endswith("_P") and name not in ("Abstand_P", "Lotparameter_P", "Normale_mal_P")):
            w[name] = vektor(x)
        elif name.startswith("Winkel_"):
            w[name] = str(x) if x.is_Integer else None
        elif name not in ("in_E", "Normalenseite"):
            w[name] = form(sympy.radsimp(x))
    if g["in_E"]:
        for name in ("Spatprodukt", "Volumen"):
            del w[name]
        for name in KANTEN:
            del w["Skalar_n_" + name]
    return w


def doubles(A, B, C, P):
    """The doubles by name, NaN where there is none."""
    namen = (["Abstand_P", "Volumen"] + ["sin_%s_E" % k for k in KANTEN] + ["Winkel_%s_E" % k for k in KANTEN]
             + ["%s.x%d" % (p, k) for p in ("Punkt_P", "Lotfusspunkt_P", "Spiegelpunkt_P") + PUNKTE
                for k in (1, 2, 3)]
             + [a % f for a in ("Flaeche_%s", "cos_%s_E", "Winkel_%s_E") for f in FLAECHEN]
             + list(SUMMEN) + ["Volumen_ABCDP", "Volumen_Prisma"])
    w = dict.fromkeys(namen, NAN)
    w["gibt"] = w["in_E"] = False
    w.update(dict.fromkeys(FAKTEN, False))
    if not all(math.isfinite(x) for x in A + B + C + P):
        return w
    for k in range(3):
        w["Punkt_P.x%d" % (k + 1)] = P[k]
    Q = punkte((A, B, C, P), Fraction)
    if Q[0] == Q[1] or Q[0] == Q[2] or Q[1] == Q[2]:
        return w
    g = geometrie(Q)
    if g is None:
        return w
    w["gibt"] = True
    w["in_E"] = bool(g["in_E"])
    w["Abstand_P"] = naechster(g["Abstand_P"])
    for p in ("Lotfusspunkt_P", "Spiegelpunkt_P"):
        for k, x in enumerate(g[p]):
            w["%s.x%d" % (p, k + 1)] = naechster(x)
    for name in FAKTEN:
        w[name] = bool(g[name])
    if not g["in_E"]:
        for name in namen:
            if name in g:
                w[name] = naechster(g[name])
        for p in PUNKTE:
            for k, x in enumerate(g[p]):
                w["%s.x%d" % (p, k + 1)] = naechster(x)
        w["Volumen"] = naechster(g["Volumen"])
        for k in KANTEN:
            w["sin_%s_E" % k] = naechster(g["sin_%s_E" % k])
            w["Winkel_%s_E" % k] = naechster(g["Winkel_%s_E" % k])
    return w


def korpus(zufall):
    """Integers, decimals, P in E, on either side, an edge at 45 degrees,
    planes parallel to a coordinate plane, vertices on a line, the limits."""
    schule = [1.0, 2.0, 3.0], [4.0, 6.0, 3.0], [-1.0, 4.0, 7.0]
    yield schule + ([9.0, -4.0, 10.0],)  # n points to P
    yield schule + ([-7.0, 8.0, -4.0],)  # the other side
    yield schule + ([4.0, 6.0, 3.0],)  # P = B, in E
    yield schule + ([-4.0, 0.0, 7.0],)  # D, in E
    yield schule + ([0.0, 0.0, 0.0],)
    yield schule + ([0.1, 0.2, 0.3],)
    yield [0.0, 0.0, 0.0], [4.0, 0.0, 0.0], [0.0, 4.0, 0.0], [0.0, 0.0, 4.0]  # x3 = 0, AP at 90, BP, CP at 45
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 3.0, 0.0], [1.0, 1.0, 5.0]  # F the centroid
    yield [0.0, 0.0, 0.0], [4.0, 0.0, 0.0], [0.0, 4.0, 0.0], [2.0, 2.0, 3.0]  # F the middle of BC
    yield [0.0, 0.0, 0.0], [4.0, 0.0, 0.0], [0.0, 4.0, 0.0], [2.0, 0.0, 2.0]  # of AB; ACP at 45 degrees
    yield [0.1, 0.0, 0.0], [0.0, 0.3, 0.0], [0.0, 0.0, 0.7], [0.3, 0.3, 0.3]  # decimals: sums of roots
    yield [0.0, 0.0, 0.0], [0.1, 0.0, 0.0], [0.7, 1.0, 0.0], [0.4, 0.5, 1.0]  # the middle of BC as typed only
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1.0, 1.0, math.sqrt(2)]  # not quite 45
    yield [2.0, 0.0, 0.0], [0.0, 2.0, 0.0], [0.0, 0.0, 2.0], [1.0, 1.0, 1.0]  # 30 degrees off nothing
    yield [0.0, 0.0, 0.0], [3.0, 0.0, 0.0], [0.0, 0.0, 2.0], [1.0, 1.0, 1.0]  # x2 = 0
    yield [0.0, 0.0, 5.0], [1.0, 0.0, 5.0], [0.0, 1.0, 5.0], [0.0, 0.0, 5.0 + math.sqrt(3)]
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [2.0, 0.0, 0.0], [1.0, 1.0, 1.0]  # on a line
    yield [1.0, 2.0, 3.0], [1.0, 2.0, 3.0], [4.0, 5.0, 7.0], [1.0, 1.0, 1.0]  # two coincide
    yield schule + ([math.inf, 0.0, 0.0],)
    yield [3e300, 0.0, 0.0], [0.0, 4e300, 0.0], [0.0, 0.0, 5e300], [1e300, 1e300, 1e300]
    yield [1e-300, 0.0, 0.0], [0.0, 2e-300, 0.0], [0.0, 0.0, 3e-300], [1e-300, 1e-300, 1e-300]
    yield [0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1e-300, 0.0, 1e300]
    # Powers of ten: pyramids on x1 + x2 + x3 = 10^300, in E and off it, and
    # a tiny one. (Of 10^300 beside 1 sympy's geometry sees a line.)
    yield [1e300, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1e300], [0.0, 0.0, 0.0]
    yield [1e300, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1e300], [3e300, 1e300, 2e300]
    yield [1e300, 0.0, 0.0], [0.0, 1e300, 0.0], [0.0, 0.0, 1e300], [2e300, -1e300, 0.0]
    yield [1e-300, 0.0, 0.0], [0.0, 1e-300, 0.0], [0.0, 0.0, 1e-300], [1e-300, 2e-300, 3e-300]
    for _ in range(50):  # small integers
        yield tuple([float(zufall.randint(-6, 6)) for _ in range(3)] for _ in range(4))
    for _ in range(25):  # decimals
        yield tuple([zufall.randint(-999, 999) / zufall.choice([10, 100]) for _ in range(3)] for _ in range(4))
    for _ in range(15):  # P in E: A + r AB + s AC
        ecken = [[float(zufall.randint(-5, 5)) for _ in range(3)] for _ in range(3)]
        r, s = zufall.choice([0.5, -1.0, 2.0]), zufall.choice([0.25, 3.0, -0.5])
        ecken.append([a + r * (b - a) + s * (c - a) for a, b, c in zip(*ecken)])
        yield tuple(ecken)
    for _ in range(10):  # parallel to a coordinate plane
        k = zufall.randrange(3)
        h = float(zufall.randint(-4, 4))
        ecken = [[float(zufall.randint(-5, 5)) for _ in range(3)] for _ in range(4)]
        for e in ecken[:3]:
            e[k] = h
        yield tuple(ecken)


def erwartet(aufgabe):
    return exakte_formen(*aufgabe), doubles(*aufgabe)


def main():
    return vergleiche(list(korpus(random.Random(20261219))), erwartet, fakten=("gibt", "in_E") + FAKTEN)


if __name__ == "__main__":
    sys.exit(main())
