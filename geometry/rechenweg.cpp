#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "geometrie.h"
#include "gitter.h"
#include "runden.h"
#include "winkel.h"

// The worked solution as a school writes it. The typed coordinates are
// decimals, so on the grid 1/10^k they are integers, and every value of the
// solution is a rational number times the root of one square-free integer:
// the forms below multiply and divide such numbers exactly. A root is
// reduced only once, for each side, area and median on its own; products
// and quotients of reduced roots need no more than a greatest common
// divisor, so no radicand grows past what trial division can take.

namespace {

// Trial division goes this far on a radicand longer than 64 bits, and on
// one of 64 bits as far as the cube root of 2^64: what it leaves is reduced
// for certain where it is below the cube of the next divisor, or a square.
// So every radicand below 2^64, after its twos and fives, is reduced.
const std::uint32_t langGrenze = 1000000;
const std::uint32_t teilerGrenze = 2642245;  // 2642247^3 > 2^64
// An integer in a form shown to a person has at most 20 digits.
const Ganzzahl formGrenze = boost::multiprecision::pow(Ganzzahl(10), 20);
// A radicand beyond this is not tried: its form would run past the limit.
const long radikandBits = 256;

// z/n * sqrt(r): n > 0, r >= 1 square-free, r = 1 where z = 0; gibt is
// false where a root on the way could not be reduced. The fraction is
// reduced only when it is shown: on the way its integers can have
// thousands of digits, where a greatest common divisor costs more than
// everything else.
struct Form {
    bool gibt;
    Ganzzahl z;
    Ganzzahl n;
    Ganzzahl r;
};

Form keine()
{
    return {false, 0, 1, 1};
}

Form gekuerzt(Ganzzahl z, Ganzzahl n, const Ganzzahl& r)
{
    if (n.sign() < 0) {
        z = -z;
        n = -n;
    }
    return {true, z, n, z.is_zero() ? Ganzzahl(1) : r};
}

// The greatest common divisor of a and b > 0, or false where b / gcd is at
// least 2^67, past the 20 digits of a form. Euclid's remainders at least
// halve every second step, so a quotient below 2^67 comes within 136
// steps: a long run stops early instead of working through thousands of
// digits.
bool kurzerTeiler(Ganzzahl a, Ganzzahl b, Ganzzahl& g)
{
    a = abs(a);
    for (int schritt = 0; schritt < 140; ++schritt) {
        if (a.is_zero()) {
            g = b;
            return true;
        }
        Ganzzahl rest = b % a;
        b = a;
        a = rest;
    }
    return false;
}

Form bruch(const Ganzzahl& z, const Ganzzahl& n)
{
    return gekuerzt(z, n, 1);
}

// For square-free r and s: sqrt(r) sqrt(s) = g sqrt(r/g * s/g), g = gcd(r, s),
// and r/g * s/g is square-free again.
Form mal(const Form& a, const Form& b)
{
    if (!a.gibt || !b.gibt) {
        return keine();
    }
    const Ganzzahl g = gcd(a.r, b.r);
    return gekuerzt(a.z * b.z * g, a.n * b.n, Ganzzahl((a.r / g) * (b.r / g)));
}

// a / b for b != 0, whose form may be missing where a is 0. The root
// leaves the denominator: 1 / (z/n sqrt(r)) = n / (z r) * sqrt(r).
Form durch(const Form& a, const Form& b)
{
    if (a.gibt && a.z.is_zero()) {
        return a;
    }
    if (!a.gibt || !b.gibt || b.z.is_zero()) {
        return keine();
    }
    return mal(a, gekuerzt(b.n, Ganzzahl(b.z * b.r), b.r));
}

// Takes every factor d out of m; returns how many there were.
unsigned teileAus(Ganzzahl& m, std::uint32_t d)
{
    unsigned k = 0;
    while (integer_modulus(m, d) == 0) {
        m /= d;
        ++k;
    }
    return k;
}

unsigned teileAus(std::uint64_t& m, std::uint64_t d)
{
    unsigned k = 0;
    while (m % d == 0) {
        m /= d;
        ++k;
    }
    return k;
}

// A square is one modulo 64, 63, 65, 11 and the primes 17 to 37: most
// numbers that are not fail one of these at the cost of two short
// divisions, before a long root.
bool vielleichtQuadrat(const Ganzzahl& m)
{
    static const std::uint32_t module[2][6] = {{64, 63, 65, 11, 1, 1}, {17, 19, 23, 29, 31, 37}};
    static const auto reste = [] {
        std::vector<std::vector<bool>> r;
        for (const auto& gruppe : module) {
            for (const std::uint32_t n : gruppe) {
                r.emplace_back(n, false);
                for (std::uint32_t i = 0; i < n; ++i) {
                    r.back()[i * i % n] = true;
                }
            }
        }
        return r;
    }();
    for (int g = 0; g < 2; ++g) {
        std::uint32_t produkt = 1;
        for (const std::uint32_t n : module[g]) {
            produkt *= n;
        }
        const auto rest = integer_modulus(m, produkt);
        for (int i = 0; i < 6; ++i) {
            if (!reste[6 * g + i][rest % module[g][i]]) {
                return false;
            }
        }
    }
    return true;
}

// m = s^2 for some s, which goes to `s`.
bool quadrat(const Ganzzahl& m, Ganzzahl& s)
{
    if (!vielleichtQuadrat(m)) {
        return false;
    }
    s = ganzeWurzel(m);
    return s * s == m;
}

// sqrt(m) for an integer m >= 0 as a * sqrt(r), r square-free.
Form wurzel(Ganzzahl m)
{
    if (m.is_zero()) {
        return {true, 0, 1, 1};
    }
    Ganzzahl a = 1;
    Ganzzahl r = 1;
    auto nimm = [&](std::uint32_t d, unsigned k) {
        for (unsigned i = 0; i < k / 2; ++i) {
            a *= d;
        }
        if (k % 2 != 0) {
            r *= d;
        }
    };
    // Decimal input brings many twos and fives, whatever its size; without
    // them, what is left is a square, or short enough to divide, or neither.
    const auto zweier = static_cast<unsigned>(lsb(m));
    m >>= zweier;
    nimm(2, zweier);
    nimm(5, teileAus(m, 5));
    Ganzzahl s;
    if (quadrat(m, s)) {
        return {true, Ganzzahl(a * s), 1, r};
    }
    if (bitlaenge(m) > radikandBits) {
        return keine();
    }
    // While m is long, one long division tests three divisors at once.
    std::uint32_t d = 3;
    for (; bitlaenge(m) > 64 && d <= langGrenze; d += 6) {
        const std::uint64_t drei = std::uint64_t{d} * (d + 2) * (d + 4);
        const auto rest = integer_modulus(m, drei);
        for (std::uint32_t t = d; t <= d + 4; t += 2) {
            if (rest % t == 0) {
                nimm(t, teileAus(m, t));
            }
        }
    }
    if (bitlaenge(m) > 64) {
        return quadrat(m, s) ? Form{true, Ganzzahl(a * s), 1, r} : keine();
    }
    auto rest = static_cast<std::uint64_t>(m);
    for (; d <= teilerGrenze && std::uint64_t{d} * d * d <= rest; d += 2) {
        nimm(d, teileAus(rest, d));
    }
    // Every prime factor left is at least d: below d^3 there are at most two
    // of them, so the rest is a square or square-free.
    const bool sicher = d > teilerGrenze || std::uint64_t{d} * d * d > rest;
    if (quadrat(Ganzzahl(rest), s)) {
        return {true, Ganzzahl(a * s), 1, r};
    }
    if (!sicher) {
        return keine();
    }
    return {true, a, 1, Ganzzahl(r * rest)};
}

Exakt exakt(const Form& f)
{
    const Exakt keins = {false, "", "", ""};
    // Reduced, the fraction keeps its size: one of its ends is at least
    // 2^67 where one has 68 bits more than the other.
    const long laenge = bitlaenge(abs(f.z));
    if (!f.gibt || f.r >= formGrenze || (!f.z.is_zero() && std::labs(laenge - bitlaenge(f.n)) >= 68)) {
        return keins;
    }
    Ganzzahl g;
    if (!kurzerTeiler(f.z, f.n, g)) {
        return keins;
    }
    const Ganzzahl z = f.z / g;
    const Ganzzahl n = f.n / g;
    if (abs(z) >= formGrenze || n >= formGrenze) {
        return keins;
    }
    return {true, z.str(), n.str(), f.r.str()};
}

ExakterVektor exakterVektor(const Vektor& v, const Ganzzahl& nenner)
{
    return {exakt(bruch(v.x1, nenner)), exakt(bruch(v.x2, nenner)), exakt(bruch(v.x3, nenner))};
}

Ganzzahl zehnHoch(long k)
{
    return boost::multiprecision::pow(Ganzzahl(10), static_cast<unsigned>(k));
}

// Compares a * 2^p with b * 10^q: -1, 0 or 1.
int vergleiche(Ganzzahl a, long p, Ganzzahl b, long q)
{
    if (p >= 0) {
        a <<= static_cast<unsigned>(p);
    } else {
        b <<= static_cast<unsigned>(-p);
    }
    if (q >= 0) {
        b *= zehnHoch(q);
    } else {
        a *= zehnHoch(-q);
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The shortest decimal d * 10^q that reads back as x > 0, finite.
void kuerzeste(double x, Ganzzahl& d, long& q)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const auto feld = static_cast<long>((bits >> 52) & 0x7ff);
    const std::uint64_t bruchteil = bits & ((std::uint64_t{1} << 52) - 1);
    // x = m * 2^e. Everything that reads back as x lies between the middles
    // to its neighbours, lo and hi, here as multiples of 2^(e-2); the gap
    // below a power of two is half the one above. With m even, a tie reads
    // back as x, so the ends belong to it.
    const Ganzzahl m = feld == 0 ? bruchteil : bruchteil | (std::uint64_t{1} << 52);
    const long e = feld == 0 ? -1074 : feld - 1075;
    const Ganzzahl mitte = 4 * m;
    const Ganzzahl unten = mitte - (bruchteil == 0 && feld > 1 ? 1 : 2);
    const Ganzzahl oben = mitte + 2;
    const bool enden = (m & 1) == 0;
    // The decimal exponent k of x: 10^k <= x < 10^(k+1), from an estimate.
    const long zweiHoch = bitlaenge(m) + e - 1;
    long k = zweiHoch * 30103 / 100000 - (zweiHoch < 0 ? 1 : 0);
    while (vergleiche(mitte, e - 2, 1, k) < 0) {
        --k;
    }
    while (vergleiche(mitte, e - 2, 1, k + 1) >= 0) {
        ++k;
    }
    for (long stellen = 1;; ++stellen) {
        q = k - stellen + 1;
        // d0 = floor(x / 10^q), and d0 + 1.
        Ganzzahl z = mitte;
        Ganzzahl n = 1;
        if (e - 2 >= 0) {
            z <<= static_cast<unsigned>(e - 2);
        } else {
            n <<= static_cast<unsigned>(2 - e);
        }
        if (q >= 0) {
            n *= zehnHoch(q);
        } else {
            z *= zehnHoch(-q);
        }
        const Ganzzahl d0 = z / n;
        bool drin[2];
        for (int i = 0; i < 2; ++i) {
            const Ganzzahl kandidat = d0 + i;
            const int u = vergleiche(unten, e - 2, kandidat, q);
            const int o = vergleiche(oben, e - 2, kandidat, q);
            drin[i] = (u < 0 || (u == 0 && enden)) && (o > 0 || (o == 0 && enden));
        }
        if (drin[0] && drin[1]) {
            // The nearer of the two; a tie to the even one.
            const int v = vergleiche(Ganzzahl(2 * mitte), e - 2, Ganzzahl(2 * d0 + 1), q);
            d = v < 0 || (v == 0 && (d0 & 1) == 0) ? d0 : Ganzzahl(d0 + 1);
            return;
        }
        if (drin[0] || drin[1]) {
            d = drin[0] ? d0 : Ganzzahl(d0 + 1);
            return;
        }
    }
}

bool endlich(Eckpunkt P)
{
    return std::isfinite(P.x1) && std::isfinite(P.x2) && std::isfinite(P.x3);
}

// The angle in whole degrees where its squared cosine s^2 / (q1 q2) is
// 0, 1/4, 1/2, 3/4 or 1; otherwise -1. By Niven's theorem these are the
// only rational numbers of degrees that such a cosine can give.
int exakterWinkel(const Ganzzahl& s, const Ganzzahl& q1, const Ganzzahl& q2)
{
    static const int grad[5][2] = {{90, 90}, {60, 120}, {45, 135}, {30, 150}, {0, 180}};
    const Ganzzahl vier = 4 * s * s;
    const Ganzzahl p = q1 * q2;
    for (int k = 0; k < 5; ++k) {
        if (vier == k * p) {
            return grad[k][s.sign() >= 0 ? 0 : 1];
        }
    }
    return -1;
}

}  // namespace

std::string exaktText(const Exakt& x)
{
    if (!x.gibt) {
        return "";
    }
    std::string q = x.zaehler;
    if (x.nenner != "1") {
        q += "/" + x.nenner;
    }
    if (x.radikand == "1") {
        return q;
    }
    const std::string wurzel = "sqrt(" + x.radikand + ")";
    if (q == "1") {
        return wurzel;
    }
    if (q == "-1") {
        return "-" + wurzel;
    }
    return q + "*" + wurzel;
}

namespace {

std::string vektorText(const ExakterVektor& v)
{
    if (!v.x1.gibt || !v.x2.gibt || !v.x3.gibt) {
        return "";
    }
    return "(" + exaktText(v.x1) + ", " + exaktText(v.x2) + ", " + exaktText(v.x3) + ")";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> rechenwegTexte(const Rechenweg& w)
{
    std::vector<std::pair<std::string, std::string>> texte;
    if (!w.gibt) {
        return texte;
    }
    auto zahl = [&](const char* name, const Exakt& x) { texte.emplace_back(name, exaktText(x)); };
    auto vektor = [&](const char* name, const ExakterVektor& v) { texte.emplace_back(name, vektorText(v)); };
    auto winkel = [&](const char* name, int grad) {
        texte.emplace_back(name, grad < 0 ? std::string() : std::to_string(grad));
    };
    vektor("A", w.A);
    vektor("B", w.B);
    vektor("C", w.C);
    vektor("Vektor_AB", w.Vektor_AB);
    vektor("Vektor_AC", w.Vektor_AC);
    vektor("Vektor_BC", w.Vektor_BC);
    zahl("AB_Quadrat", w.AB_Quadrat);
    zahl("AC_Quadrat", w.AC_Quadrat);
    zahl("BC_Quadrat", w.BC_Quadrat);
    zahl("AB", w.AB);
    zahl("AC", w.AC);
    zahl("BC", w.BC);
    zahl("Skalar_BAC", w.Skalar_BAC);
    zahl("Skalar_ABC", w.Skalar_ABC);
    zahl("Skalar_BCA", w.Skalar_BCA);
    zahl("cos_BAC", w.cos_BAC);
    zahl("cos_ABC", w.cos_ABC);
    zahl("cos_BCA", w.cos_BCA);
    winkel("Winkel_BAC", w.Winkel_BAC);
    winkel("Winkel_ABC", w.Winkel_ABC);
    winkel("Winkel_BCA", w.Winkel_BCA);
    vektor("Kreuzprodukt", w.Kreuzprodukt);
    zahl("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat);
    zahl("Flaecheninhalt", w.Flaecheninhalt);
    zahl("Normale_Faktor", w.Normale_Faktor);
    vektor("Normale", w.Normale);
    const std::string normale = vektorText(w.Normale);
    texte.emplace_back("Ebene", normale.empty() || !w.Ebene_d.gibt
                                    ? std::string()
                                    : normale.substr(0, normale.size() - 1) + ", " + exaktText(w.Ebene_d) + ")");
    std::string umfang;
    for (const Exakt& t : w.Umfang) {
        umfang += (umfang.empty() ? "" : " + ") + exaktText(t);
    }
    texte.emplace_back("Umfang", umfang);
    zahl("Hoehe_A", w.Hoehe_A);
    zahl("Hoehe_B", w.Hoehe_B);
    zahl("Hoehe_C", w.Hoehe_C);
    zahl("Seitenhalbierende_A", w.Seitenhalbierende_A);
    zahl("Seitenhalbierende_B", w.Seitenhalbierende_B);
    zahl("Seitenhalbierende_C", w.Seitenhalbierende_C);
    zahl("Umkreisradius", w.Umkreisradius);
    zahl("Inkreisradius", w.Inkreisradius);
    vektor("Schwerpunkt", w.Schwerpunkt);
    vektor("Umkreismittelpunkt", w.Umkreismittelpunkt);
    vektor("Inkreismittelpunkt", w.Inkreismittelpunkt);
    vektor("Hoehenschnittpunkt", w.Hoehenschnittpunkt);
    std::vector<std::pair<std::string, std::string>> da;
    for (auto& t : texte) {
        if (!t.second.empty()) {
            da.push_back(std::move(t));
        }
    }
    return da;
}

Exakt kuerzesteDezimale(double x)
{
    if (!std::isfinite(x)) {
        return {false, "", "", ""};
    }
    if (x == 0.0) {
        return exakt(bruch(0, 1));
    }
    Ganzzahl d;
    long q = 0;
    kuerzeste(std::fabs(x), d, q);
    if (x < 0.0) {
        d = -d;
    }
    if (q >= 0) {
        return {true, Ganzzahl(d * zehnHoch(q)).str(), "1", "1"};
    }
    const Ganzzahl n = zehnHoch(-q);
    const Ganzzahl t = gcd(d, n);
    return {true, Ganzzahl(d / t).str(), Ganzzahl(n / t).str(), "1"};
}

Rechenweg berechneRechenweg(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    Rechenweg w{};
    w.Winkel_BAC = w.Winkel_ABC = w.Winkel_BCA = -1;
    if (!endlich(A) || !endlich(B) || !endlich(C) || mindestensZweiGleich(A, B, C)) {
        return w;
    }
    w.gibt = true;

    // The nine coordinates as typed, integers on the grid 1/D, D = 10^K.
    const double x[9] = {A.x1, A.x2, A.x3, B.x1, B.x2, B.x3, C.x1, C.x2, C.x3};
    Ganzzahl ziffern[9];
    long hoch[9] = {};
    long K = 0;
    for (int i = 0; i < 9; ++i) {
        if (x[i] != 0.0) {
            kuerzeste(std::fabs(x[i]), ziffern[i], hoch[i]);
            if (x[i] < 0.0) {
                ziffern[i] = -ziffern[i];
            }
            K = hoch[i] < -K ? -hoch[i] : K;
        }
    }
    const Ganzzahl D = zehnHoch(K);
    Ganzzahl g[9];
    for (int i = 0; i < 9; ++i) {
        g[i] = x[i] == 0.0 ? Ganzzahl(0) : Ganzzahl(ziffern[i] * zehnHoch(hoch[i] + K));
    }
    const Ganzzahl* const ecke[3] = {g, g + 3, g + 6};
    w.A = exakterVektor({g[0], g[1], g[2]}, D);
    w.B = exakterVektor({g[3], g[4], g[5]}, D);
    w.C = exakterVektor({g[6], g[7], g[8]}, D);

    const Vektor u = kante(g, g + 3);      // AB
    const Vektor v = kante(g, g + 6);      // AC
    const Vektor s = kante(g + 3, g + 6);  // BC
    w.Vektor_AB = exakterVektor(u, D);
    w.Vektor_AC = exakterVektor(v, D);
    w.Vektor_BC = exakterVektor(s, D);
    const Ganzzahl D2 = D * D;

    // Squared sides on the grid 1/D^2: opposite A, B and C (BC, AC, AB).
    const Ganzzahl q[3] = {quadratsumme(s), quadratsumme(v), quadratsumme(u)};
    w.BC_Quadrat = exakt(bruch(q[0], D2));
    w.AC_Quadrat = exakt(bruch(q[1], D2));
    w.AB_Quadrat = exakt(bruch(q[2], D2));
    const Form einsDurchD = bruch(1, D);
    const Form seite[3] = {mal(wurzel(q[0]), einsDurchD), mal(wurzel(q[1]), einsDurchD), mal(wurzel(q[2]), einsDurchD)};
    w.BC = exakt(seite[0]);
    w.AC = exakt(seite[1]);
    w.AB = exakt(seite[2]);

    // The dot products of the edges leaving A, B and C.
    const Ganzzahl skalarA = skalarprodukt(u, v);
    const Ganzzahl skalarB = -skalarprodukt(u, s);
    const Ganzzahl skalarC = skalarprodukt(v, s);
    w.Skalar_BAC = exakt(bruch(skalarA, D2));
    w.Skalar_ABC = exakt(bruch(skalarB, D2));
    w.Skalar_BCA = exakt(bruch(skalarC, D2));
    w.cos_BAC = exakt(durch(bruch(skalarA, D2), mal(seite[2], seite[1])));
    w.cos_ABC = exakt(durch(bruch(skalarB, D2), mal(seite[2], seite[0])));
    w.cos_BCA = exakt(durch(bruch(skalarC, D2), mal(seite[1], seite[0])));
    w.Winkel_BAC = exakterWinkel(skalarA, q[2], q[1]);
    w.Winkel_ABC = exakterWinkel(skalarB, q[2], q[0]);
    w.Winkel_BCA = exakterWinkel(skalarC, q[1], q[0]);

    // The cross product on the grid 1/D^2, its squared length on 1/D^4.
    const Vektor n = kreuzprodukt(u, v);
    const Ganzzahl nn = quadratsumme(n);
    w.Kreuzprodukt = exakterVektor(n, D2);
    w.Kreuzprodukt_Quadrat = exakt(bruch(nn, Ganzzahl(D2 * D2)));
    const Form kreuzLaenge = mal(wurzel(nn), bruch(1, D2));  // twice the area
    w.Flaecheninhalt = exakt(mal(kreuzLaenge, bruch(1, 2)));
    w.kollinear = nn.is_zero();

    // The perimeter: the sides' terms by radicand, equal roots added.
    if (seite[0].gibt && seite[1].gibt && seite[2].gibt) {
        std::vector<Form> terme;
        for (const Form& f : seite) {
            auto stelle = terme.begin();
            while (stelle != terme.end() && stelle->r < f.r) {
                ++stelle;
            }
            if (stelle != terme.end() && stelle->r == f.r) {
                *stelle = gekuerzt(stelle->z * f.n + f.z * stelle->n, stelle->n * f.n, f.r);
            } else {
                terme.insert(stelle, f);
            }
        }
        for (const Form& t : terme) {
            w.Umfang.push_back(exakt(t));
            if (!w.Umfang.back().gibt) {
                w.Umfang.clear();
                break;
            }
        }
    }

    // Twice a median from P is |Q + R - 2P|.
    Exakt* const seitenhalbierende[3] = {&w.Seitenhalbierende_A, &w.Seitenhalbierende_B, &w.Seitenhalbierende_C};
    for (int p = 0; p < 3; ++p) {
        *seitenhalbierende[p] = exakt(mal(wurzel(doppelteSeitenhalbierende2(ecke, p)), bruch(1, Ganzzahl(2 * D))));
    }
    const Ganzzahl drei = 3 * D;
    w.Schwerpunkt = exakterVektor({g[0] + g[3] + g[6], g[1] + g[4] + g[7], g[2] + g[5] + g[8]}, drei);

    Exakt* const hoehe[3] = {&w.Hoehe_A, &w.Hoehe_B, &w.Hoehe_C};
    if (w.kollinear) {
        w.Hoehe_A = w.Hoehe_B = w.Hoehe_C = w.Inkreisradius = exakt(bruch(0, 1));
    } else {
        // The normal: the cross product's coprime integers, same direction.
        // Where a component over the divisor of two of them is past 2^67,
        // so is one over the divisor of all three: no form.
        Ganzzahl teiler = 0;
        bool kurz = true;
        for (const Ganzzahl* k : {&n.x1, &n.x2, &n.x3}) {
            if (!k->is_zero()) {
                kurz = kurz && (teiler.is_zero() ? (teiler = abs(*k), true) : kurzerTeiler(teiler, abs(*k), teiler));
            }
        }
        if (kurz) {
            const Vektor normale = {n.x1 / teiler, n.x2 / teiler, n.x3 / teiler};
            w.Normale = exakterVektor(normale, 1);
            w.Normale_Faktor = exakt(bruch(teiler, D2));
            w.Ebene_d = exakt(bruch(skalarprodukt(normale, {g[0], g[1], g[2]}), D));
        }
        // A height is twice the area over its side; the circumradius is the
        // product of the sides over four times the area.
        for (int p = 0; p < 3; ++p) {
            *hoehe[p] = exakt(durch(kreuzLaenge, seite[p]));
        }
        w.Umkreisradius = exakt(durch(mal(mal(seite[0], seite[1]), seite[2]), mal(kreuzLaenge, bruch(2, 1))));
        // The circumcentre is A + (|AB|^2 AC x n + |AC|^2 n x AB) / 2|n|^2; the
        // orthocentre is A + B + C less twice the circumcentre.
        const Vektor a = kreuzprodukt(v, n);
        const Vektor b = kreuzprodukt(n, u);
        const Ganzzahl weg[3] = {q[2] * a.x1 + q[1] * b.x1, q[2] * a.x2 + q[1] * b.x2, q[2] * a.x3 + q[1] * b.x3};
        Exakt* const umkreismitte[3] = {&w.Umkreismittelpunkt.x1, &w.Umkreismittelpunkt.x2, &w.Umkreismittelpunkt.x3};
        Exakt* const hoehenschnitt[3] = {&w.Hoehenschnittpunkt.x1, &w.Hoehenschnittpunkt.x2, &w.Hoehenschnittpunkt.x3};
        for (int i = 0; i < 3; ++i) {
            *umkreismitte[i] = exakt(bruch(Ganzzahl(2 * nn * ecke[0][i] + weg[i]), Ganzzahl(2 * nn * D)));
            *hoehenschnitt[i] = exakt(bruch(Ganzzahl((ecke[1][i] + ecke[2][i] - ecke[0][i]) * nn - weg[i]), nn * D));
        }
    }

    // Where the three sides are rational multiples of one root, the
    // incentre weighs the vertices with rational numbers and the inradius,
    // twice the area over the perimeter, is one form; otherwise neither is.
    if (seite[0].gibt && seite[1].gibt && seite[2].gibt && seite[0].r == seite[1].r && seite[1].r == seite[2].r) {
        const Ganzzahl gewicht[3] = {seite[0].z * seite[1].n * seite[2].n, seite[1].z * seite[0].n * seite[2].n,
                                     seite[2].z * seite[0].n * seite[1].n};
        const Ganzzahl summe = gewicht[0] + gewicht[1] + gewicht[2];
        Exakt* const inkreismitte[3] = {&w.Inkreismittelpunkt.x1, &w.Inkreismittelpunkt.x2, &w.Inkreismittelpunkt.x3};
        for (int i = 0; i < 3; ++i) {
            *inkreismitte[i] =
                exakt(bruch(Ganzzahl(gewicht[0] * ecke[0][i] + gewicht[1] * ecke[1][i] + gewicht[2] * ecke[2][i]),
                            Ganzzahl(summe * D)));
        }
        if (!w.kollinear) {
            const Form umfang = gekuerzt(summe, Ganzzahl(seite[0].n * seite[1].n * seite[2].n), seite[0].r);
            w.Inkreisradius = exakt(durch(kreuzLaenge, umfang));
        }
    }
    return w;
}
