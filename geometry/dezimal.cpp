#include "dezimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

Ganzzahl zehnHoch(long k)
{
    return boost::multiprecision::pow(Ganzzahl(10), static_cast<unsigned>(k));
}

namespace {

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

}  // namespace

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

Exakt kuerzesteDezimale(double x)
{
    if (!std::isfinite(x)) {
        return {false, "", "", ""};
    }
    if (x == 0.0) {
        return {true, "0", "1", "1"};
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

Ganzzahl aufsDezimalgitter(const double* x, int n, Ganzzahl* g)
{
    std::vector<long> hoch(static_cast<std::size_t>(n), 0);
    long K = 0;
    for (int i = 0; i < n; ++i) {
        g[i] = 0;
        if (x[i] != 0.0) {
            kuerzeste(std::fabs(x[i]), g[i], hoch[i]);
            if (x[i] < 0.0) {
                g[i] = -g[i];
            }
            K = hoch[i] < -K ? -hoch[i] : K;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!g[i].is_zero()) {
            g[i] *= zehnHoch(hoch[i] + K);
        }
    }
    return zehnHoch(K);
}
