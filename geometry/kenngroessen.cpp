#include "kenngroessen.h"

#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// On the grid every rational measure (centroid, circumcentre, orthocentre,
// normal, plane) is a ratio of exact integers, and every height, median and
// radius of the circumcircle the root of one: each is rounded once. The
// perimeter, the inradius and the incentre are sums of roots; they are
// worked out in intervals at rising precision until both ends round to the
// same double, which ends wherever the exact value is no point where
// rounding changes. The few cases where such a sum is rational are found
// exactly and rounded from the ratio instead.

namespace {

Ganzzahl mal2hoch(const Ganzzahl& x, long s)
{
    const Ganzzahl betrag = abs(x) << static_cast<unsigned>(s);
    return x.sign() < 0 ? Ganzzahl(-betrag) : betrag;
}

Ganzzahl abgerundet(const Ganzzahl& z, const Ganzzahl& n)
{
    Ganzzahl q;
    Ganzzahl r;
    divide_qr(z, n, q, r);
    return r.sign() < 0 ? Ganzzahl(q - 1) : q;
}

Ganzzahl aufgerundet(const Ganzzahl& z, const Ganzzahl& n)
{
    Ganzzahl q;
    Ganzzahl r;
    divide_qr(z, n, q, r);
    return r.sign() > 0 ? Ganzzahl(q + 1) : q;
}

// [unten, oben] / [nunten, noben] * 2^s for 0 < nunten <= noben, widened outwards.
Intervall quotient(const Ganzzahl& unten, const Ganzzahl& oben, const Ganzzahl& nunten, const Ganzzahl& noben, long s)
{
    return {abgerundet(mal2hoch(unten, s), unten.sign() >= 0 ? noben : nunten),
            aufgerundet(mal2hoch(oben, s), oben.sign() >= 0 ? nunten : noben), s};
}

// sqrt(n) * 2^bits lies in [unten, oben]; the two are equal where the root is exact.
struct Wurzel {
    Ganzzahl unten;
    Ganzzahl oben;
};

Wurzel wurzel(const Ganzzahl& n, long bits)
{
    const Ganzzahl skaliert = n << static_cast<unsigned>(2 * bits);
    Ganzzahl w = ganzeWurzel(skaliert);
    const bool exakt = w * w == skaliert;
    return {w, exakt ? w : Ganzzahl(w + 1)};
}

// n is a square; its root goes to `ganz`.
bool istQuadrat(const Ganzzahl& n, Ganzzahl& ganz)
{
    ganz = ganzeWurzel(n);
    return ganz * ganz == n;
}

// What every section works from: the vertices on the grid 2^E, the
// squared sides opposite A, B and C (BC, AC, AB) on the grid 4^E, and the
// normal AB x AC on 4^E with its squared length K, four times the area
// squared, on 16^E.
struct Grundlage {
    Gitterdreieck gitter;
    Vektor AzuB;
    Vektor AzuC;
    Ganzzahl q[3];
    Vektor n;
    Ganzzahl K;
    bool zweiGleich;

    const Ganzzahl* ecke(int p) const { return gitter.ecke(p); }
    long E() const { return gitter.E; }
};

Grundlage grundlage(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Grundlage b;
    b.gitter = aufsGitter(A, B, C);
    b.AzuB = kante(b.ecke(0), b.ecke(1));
    b.AzuC = kante(b.ecke(0), b.ecke(2));
    b.q[0] = quadratsumme(kante(b.ecke(1), b.ecke(2)));
    b.q[1] = quadratsumme(b.AzuC);
    b.q[2] = quadratsumme(b.AzuB);
    b.n = kreuzprodukt(b.AzuB, b.AzuC);
    b.K = quadratsumme(b.n);
    b.zweiGleich = b.q[0].is_zero() || b.q[1].is_zero() || b.q[2].is_zero();
    return b;
}

// Which of the sums of roots are still open: the perimeter, the inradius
// and each coordinate of the incentre.
struct Offen {
    bool umfang;
    bool inkreis;
    bool mitte[3];
};

// The centroid and the medians, the kinds of sides and of angles.
void schwerpunktUndArten(const Grundlage& b, Kenngroessen& k)
{
    for (int i = 0; i < 3; ++i) {
        koordinate(k.Schwerpunkt, i) = gerundeterBruch(Ganzzahl(b.ecke(0)[i] + b.ecke(1)[i] + b.ecke(2)[i]), 3, b.E());
    }
    // Twice the median from a vertex P is |Q + R - 2P|.
    const Ganzzahl* const ecken[3] = {b.ecke(0), b.ecke(1), b.ecke(2)};
    double* const seitenhalbierende[3] = {&k.Seitenhalbierende_A, &k.Seitenhalbierende_B, &k.Seitenhalbierende_C};
    for (int p = 0; p < 3; ++p) {
        *seitenhalbierende[p] = gerundeteWurzel(doppelteSeitenhalbierende2(ecken, p), 1, b.E() - 1);
    }
    const Ganzzahl* q = b.q;
    if (q[0] == q[1] && q[1] == q[2]) {
        k.Art_Seiten = Seitenart::gleichseitig;
    } else if (q[0] == q[1] || q[1] == q[2] || q[0] == q[2]) {
        k.Art_Seiten = Seitenart::gleichschenklig;
    }
    if (b.zweiGleich || b.K.is_zero()) {
        return;
    }
    // Twice the dot product at each vertex, by the law of cosines.
    const Ganzzahl skalar[3] = {q[1] + q[2] - q[0], q[0] + q[2] - q[1], q[0] + q[1] - q[2]};
    k.Art_Winkel = Winkelart::spitzwinklig;
    for (const Ganzzahl& s : skalar) {
        if (s.is_zero()) {
            k.Art_Winkel = Winkelart::rechtwinklig;
        } else if (s.sign() < 0) {
            k.Art_Winkel = Winkelart::stumpfwinklig;
        }
    }
}

// The heights, the circumcircle and the orthocentre of a triangle that
// spans a plane.
void hoehenUndUmkreis(const Grundlage& b, Kenngroessen& k)
{
    const Ganzzahl& K = b.K;
    const long E = b.E();
    // A height is twice the area over its side; the circumradius is the
    // product of the sides over four times the area.
    k.Hoehe_A = gerundeteWurzel(K, b.q[0], E);
    k.Hoehe_B = gerundeteWurzel(K, b.q[1], E);
    k.Hoehe_C = gerundeteWurzel(K, b.q[2], E);
    k.Umkreisradius = gerundeteWurzel(Ganzzahl(b.q[0] * b.q[1] * b.q[2]), Ganzzahl(4 * K), E);
    // The circumcentre is A + (|AB|^2 AC x n + |AC|^2 n x AB) / 2K; the
    // orthocentre is A + B + C less twice the circumcentre.
    const Vektor versatz = umkreisVersatz(b.AzuB, b.AzuC, b.n);
    const Ganzzahl* const weg[3] = {&versatz.x1, &versatz.x2, &versatz.x3};
    for (int i = 0; i < 3; ++i) {
        koordinate(k.Umkreismittelpunkt, i) =
            gerundeterBruch(Ganzzahl(2 * K * b.ecke(0)[i] + *weg[i]), Ganzzahl(2 * K), E);
        koordinate(k.Hoehenschnittpunkt, i) =
            gerundeterBruch(Ganzzahl((b.ecke(1)[i] + b.ecke(2)[i] - b.ecke(0)[i]) * K - *weg[i]), K, E);
    }
}

// Sides whose squares have a square product are rational multiples of one
// another: mu[w] = side w times side rep[w], an integer.
struct Wurzelarten {
    int rep[3];
    Ganzzahl mu[3];
};

Wurzelarten wurzelarten(const Ganzzahl* q)
{
    Wurzelarten a = {{0, 1, 2}, {q[0], 0, 0}};
    Ganzzahl produkt;
    for (int w = 1; w < 3; ++w) {
        for (int r = 0; r < w; ++r) {
            if (a.rep[r] == r && istQuadrat(Ganzzahl(q[w] * q[r]), produkt)) {
                a.rep[w] = r;
                a.mu[w] = produkt;
                break;
            }
        }
        if (a.rep[w] == w) {
            a.mu[w] = q[w];
        }
    }
    return a;
}

// With two or three kinds of root, a rational coordinate of the incentre
// is that of a vertex: sum over w of side w times (x_w - x) is 0 only where
// it is 0 for each kind on its own, and a kind with one side in it makes x
// that side's vertex's.
void inkreismitteAnEcke(const Grundlage& b, const Wurzelarten& a, Kenngroessen& k, Offen& offen)
{
    for (int i = 0; i < 3; ++i) {
        for (int v = 0; v < 3 && offen.mitte[i]; ++v) {
            bool null = true;
            for (int r = 0; r < 3; ++r) {
                Ganzzahl summe = 0;
                for (int w = 0; w < 3; ++w) {
                    if (a.rep[w] == r) {
                        summe += a.mu[w] * (b.ecke(w)[i] - b.ecke(v)[i]);
                    }
                }
                null = null && summe.is_zero();
            }
            if (null) {
                koordinate(k.Inkreismittelpunkt, i) = gerundeterBruch(b.ecke(v)[i], 1, b.E());
                offen.mitte[i] = false;
            }
        }
    }
}

// The incentre weighs each vertex with the side opposite it; where that
// is rational, so are the inradius and the incentre.
void inkreisRational(const Grundlage& b, Kenngroessen& k, Offen& offen)
{
    const Wurzelarten a = wurzelarten(b.q);
    if (a.rep[1] != 0 || a.rep[2] != 0) {
        inkreismitteAnEcke(b, a, k, offen);
        return;
    }
    // All sides are multiples of side a: the perimeter is sum(mu) / a, and
    // the inradius and the incentre are ratios of integers.
    const Ganzzahl summe = a.mu[0] + a.mu[1] + a.mu[2];
    if (offen.inkreis) {
        k.Inkreisradius = gerundeteWurzel(Ganzzahl(b.K * b.q[0]), Ganzzahl(summe * summe), b.E());
        offen.inkreis = false;
    }
    for (int i = 0; i < 3; ++i) {
        koordinate(k.Inkreismittelpunkt, i) = gerundeterBruch(
            Ganzzahl(a.mu[0] * b.ecke(0)[i] + a.mu[1] * b.ecke(1)[i] + a.mu[2] * b.ecke(2)[i]), summe, b.E());
        offen.mitte[i] = false;
    }
}

// One round of the sums of roots at the given bits: the perimeter, and
// what is still open of the incircle. True once all are settled.
bool summenVonWurzeln(const Grundlage& b, long bits, Kenngroessen& k, Offen& offen)
{
    const long E = b.E();
    Wurzel seite[3];
    Ganzzahl unten = 0;
    Ganzzahl oben = 0;
    for (int w = 0; w < 3; ++w) {
        seite[w] = wurzel(b.q[w], bits);
        unten += seite[w].unten;
        oben += seite[w].oben;
    }
    offen.umfang = offen.umfang && !runde({unten, oben, bits - E}, k.Umfang);
    const long s = bits + bitlaenge(oben);
    if (offen.inkreis) {
        // Twice the area over the perimeter.
        const Wurzel flaeche = wurzel(b.K, bits);
        Intervall r = quotient(flaeche.unten, flaeche.oben, unten, oben, s);
        r.skala -= E;
        offen.inkreis = !runde(r, k.Inkreisradius);
    }
    for (int i = 0; i < 3; ++i) {
        if (!offen.mitte[i]) {
            continue;
        }
        Ganzzahl summeUnten = 0;
        Ganzzahl summeOben = 0;
        for (int w = 0; w < 3; ++w) {
            const Ganzzahl x = seite[w].unten * b.ecke(w)[i];
            const Ganzzahl y = seite[w].oben * b.ecke(w)[i];
            summeUnten += x < y ? x : y;
            summeOben += x < y ? y : x;
        }
        Intervall m = quotient(summeUnten, summeOben, unten, oben, s);
        m.skala -= E;
        offen.mitte[i] = !runde(m, koordinate(k.Inkreismittelpunkt, i));
    }
    return !offen.umfang && !offen.inkreis && !offen.mitte[0] && !offen.mitte[1] && !offen.mitte[2];
}

}  // namespace

const char* name(Seitenart art)
{
    switch (art) {
        case Seitenart::gleichseitig:
            return "gleichseitig";
        case Seitenart::gleichschenklig:
            return "gleichschenklig";
        case Seitenart::unregelmaessig:
            break;
    }
    return "unregelmaessig";
}

const char* name(Winkelart art)
{
    switch (art) {
        case Winkelart::spitzwinklig:
            return "spitzwinklig";
        case Winkelart::rechtwinklig:
            return "rechtwinklig";
        case Winkelart::stumpfwinklig:
            return "stumpfwinklig";
        case Winkelart::entartet:
            break;
    }
    return "entartet";
}

// Rational only where every root is: then the intervals are points.
double gerundeteWurzelsumme(const Ganzzahl* q, int n, long exponent)
{
    for (long bits = 96;; bits *= 2) {
        Ganzzahl unten = 0;
        Ganzzahl oben = 0;
        for (int i = 0; i < n; ++i) {
            const Wurzel w = wurzel(q[i], bits);
            unten += w.unten;
            oben += w.oben;
        }
        double x = 0.0;
        if (runde({unten, oben, bits - exponent}, x)) {
            return x;
        }
    }
}

Kenngroessen berechneKenngroessen(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Kenngroessen k;
    if (!endlich(A) || !endlich(B) || !endlich(C)) {
        return k;
    }
    const Grundlage b = grundlage(A, B, C);
    schwerpunktUndArten(b, k);
    Offen offen = {true, !b.zweiGleich, {!b.zweiGleich, !b.zweiGleich, !b.zweiGleich}};
    if (!b.zweiGleich) {
        if (b.K.is_zero()) {
            k.Hoehe_A = k.Hoehe_B = k.Hoehe_C = k.Inkreisradius = 0.0;
            offen.inkreis = false;
        } else {
            hoehenUndUmkreis(b, k);
        }
        inkreisRational(b, k, offen);
    }
    // The perimeter is a whole number of grid steps or irrational: the sum
    // of roots of integers is rational only where each root is.
    for (long bits = 96; !summenVonWurzeln(b, bits, k, offen); bits *= 2) {
    }
    return k;
}
