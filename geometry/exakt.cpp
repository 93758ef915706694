#include "exakt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "winkel.h"

// A root is reduced only once, for each side, area and median on its own;
// products and quotients of reduced roots need no more than a greatest
// common divisor, so no radicand grows past what trial division can take.

namespace {

// Trial division goes this far on a radicand longer than 64 bits, and on
// one of 64 bits as far as the cube root of 2^64: what it leaves is reduced
// for certain where it is below the cube of the next divisor, or a square.
// So every radicand below 2^64, after its twos and fives, is reduced.
const std::uint32_t langGrenze = 1000000;
const std::uint32_t teilerGrenze = 2642245;  // 2642247^3 > 2^64
// An integer in a form shown to a person has at most 20 significant
// digits, its trailing zeros aside: 3*10^300 and 1/10^300 have a form,
// 2^300 has none. Each has at most 700 digits in all, what the squares and
// products of two doubles' decimals need (1.8e308 squared has 617, the
// denominator of 5e-324 squared 647), so that the page is not sent
// numbers of thousands of digits.
const std::size_t ziffernGrenze = 20;
const std::size_t stellenGrenze = 700;
// log2(10^700) < 2326: a longer integer has more than 700 digits.
const long stellenBits = 2326;
// A radicand beyond this is not tried: its form would run past the limit.
const long radikandBits = 256;
// 5^27 < 2^63: one short division tests 27 fives.
const std::uint64_t fuenfHoch27 = 7450580596923828125ULL;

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

// Takes every factor 5 out of m, 27 at a time while there are as many;
// returns how many there were.
unsigned fuenferAus(Ganzzahl& m)
{
    unsigned k = 0;
    while (integer_modulus(m, fuenfHoch27) == 0) {
        m /= fuenfHoch27;
        k += 27;
    }
    return k + teileAus(m, 5);
}

// |x| = 2^zwei 5^fuenf rest for x != 0, rest prime to 10.
struct Zehnerteile {
    unsigned zwei;
    unsigned fuenf;
    Ganzzahl rest;
};

Zehnerteile zehnerteile(const Ganzzahl& x)
{
    Zehnerteile t{0, 0, abs(x)};
    t.zwei = static_cast<unsigned>(lsb(t.rest));
    t.rest >>= t.zwei;
    t.fuenf = fuenferAus(t.rest);
    return t;
}

Ganzzahl fuenfHoch(unsigned k)
{
    return boost::multiprecision::pow(Ganzzahl(5), k);
}

// An integer of a form as it is shown: at most 700 digits and at most 20
// before its trailing zeros.
bool zeigbar(const std::string& ziffern)
{
    const std::size_t anfang = ziffern[0] == '-' ? 1 : 0;
    const std::size_t ende = ziffern.find_last_not_of('0') + 1;
    return ziffern.size() - anfang <= stellenGrenze && ende - anfang <= ziffernGrenze;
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

}  // namespace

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

namespace {

// The greatest common divisor of a and b > 0, or false where b / gcd is at
// least 2^67. Euclid's remainders at least halve every second step, so a
// quotient below 2^67 comes within 136 steps: a long run stops early
// instead of working through thousands of digits.
bool euklid(Ganzzahl a, Ganzzahl b, Ganzzahl& g)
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

}  // namespace

// The twos and fives first, by counting them: what is left of b / gcd
// without them is at most the 20 digits of a form before its zeros, far
// below 2^67, however many zeros there are.
bool kurzerTeiler(Ganzzahl a, Ganzzahl b, Ganzzahl& g)
{
    if (a.is_zero()) {
        g = b;
        return true;
    }
    const Zehnerteile x = zehnerteile(a);
    const Zehnerteile y = zehnerteile(b);
    if (!euklid(x.rest, y.rest, g)) {
        return false;
    }
    g <<= std::min(x.zwei, y.zwei);
    g *= fuenfHoch(std::min(x.fuenf, y.fuenf));
    return true;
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

// sqrt(m) for an integer m >= 0 as a * sqrt(r), r square-free.
Form wurzel(Ganzzahl m)
{
    if (m.is_zero()) {
        return {true, 0, 1, 1};
    }
    // Decimal input brings many twos and fives, whatever its size; without
    // them, what is left is a square, or short enough to divide, or neither.
    const Zehnerteile t = zehnerteile(m);
    m = t.rest;
    Ganzzahl a = 1;
    a <<= t.zwei / 2;
    a *= fuenfHoch(t.fuenf / 2);
    Ganzzahl r = (t.zwei % 2 != 0 ? 2 : 1) * (t.fuenf % 2 != 0 ? 5 : 1);
    auto nimm = [&](std::uint32_t d, unsigned k) {
        for (unsigned i = 0; i < k / 2; ++i) {
            a *= d;
        }
        if (k % 2 != 0) {
            r *= d;
        }
    };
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
    if (!f.gibt) {
        return keins;
    }
    if (f.z.is_zero()) {
        return {true, "0", "1", "1"};
    }
    // The radicand is square-free: one ten in it at most, below 10^21.
    if (bitlaenge(f.r) > 70) {
        return keins;
    }
    // Reduced, the fraction of what is left without twos and fives keeps
    // its size: one of its ends is at least 2^67, past 20 digits before
    // the zeros, where one has 68 bits more than the other.
    const Zehnerteile z = zehnerteile(f.z);
    const Zehnerteile n = zehnerteile(f.n);
    if (std::labs(bitlaenge(z.rest) - bitlaenge(n.rest)) >= 68) {
        return keins;
    }
    Ganzzahl g;
    if (!euklid(z.rest, n.rest, g)) {
        return keins;
    }
    const unsigned zwei = std::min(z.zwei, n.zwei);
    const unsigned fuenf = std::min(z.fuenf, n.fuenf);
    // Each five more than two bits: past 700 digits before they are made.
    if ((z.zwei - zwei) + 2 * (z.fuenf - fuenf) > stellenBits ||
        (n.zwei - zwei) + 2 * (n.fuenf - fuenf) > stellenBits) {
        return keins;
    }
    Ganzzahl zaehler = z.rest / g;
    zaehler <<= z.zwei - zwei;
    zaehler *= fuenfHoch(z.fuenf - fuenf);
    Ganzzahl nenner = n.rest / g;
    nenner <<= n.zwei - zwei;
    nenner *= fuenfHoch(n.fuenf - fuenf);
    if (bitlaenge(zaehler) > stellenBits || bitlaenge(nenner) > stellenBits) {
        return keins;
    }
    if (f.z.sign() < 0) {
        zaehler = -zaehler;
    }
    Exakt x = {true, zaehler.str(), nenner.str(), f.r.str()};
    if (!zeigbar(x.zaehler) || !zeigbar(x.nenner) || !zeigbar(x.radikand)) {
        return keins;
    }
    return x;
}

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

std::string vektorText(const ExakterVektor& v)
{
    if (!v.x1.gibt || !v.x2.gibt || !v.x3.gibt) {
        return "";
    }
    return "(" + exaktText(v.x1) + ", " + exaktText(v.x2) + ", " + exaktText(v.x3) + ")";
}
