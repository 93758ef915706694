#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "dialog.h"
#include "geometrie.h"

namespace {

using Zeichen = std::char_traits<char>;

// Every decimal that lies halfway between two doubles, or on the edge of
// overflow or underflow, has at most 767 significant digits. Digits kept
// beyond that, plus one sticky digit standing for everything dropped, round
// exactly like the whole number, however long it is.
constexpr std::size_t maxZiffern = 800;

// Far beyond any exponent that still matters, and small enough that ten
// times it, or the sum of two such values, cannot wrap.
constexpr std::int64_t grenze = 100'000'000'000'000'000;

// One read's view of the input. Once the input has ended, the read takes
// nothing more: an end-of-file key at a console ends the read that waits,
// instead of being lost while the read asks the console again.
struct Leser {
    std::streambuf& ein;
    bool ende;
};

// The pending character, or eof. A stream buffer that cannot read (standard
// input closed, a terminal that hung up) may throw; that is the end of the
// input like any other.
int sieh(Leser& l)
{
    if (!l.ende) {
        try {
            const int c = l.ein.sgetc();
            l.ende = c == Zeichen::eof();
            return c;
        } catch (const std::exception&) {
            l.ende = true;
        }
    }
    return Zeichen::eof();
}

// Takes the pending character and returns it, or eof.
int nimm(Leser& l)
{
    const int c = sieh(l);
    if (c != Zeichen::eof()) {
        l.ein.sbumpc();  // the character is already pending: nothing is read here
    }
    return c;
}

bool istLeerraum(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool istZiffer(int c)
{
    return c >= '0' && c <= '9';
}

// Takes the pending character if it is one of `erlaubt`.
bool nimmFalls(Leser& ein, const char* erlaubt)
{
    const int c = sieh(ein);
    for (const char* p = erlaubt; *p != '\0'; ++p) {
        if (c == static_cast<unsigned char>(*p)) {
            nimm(ein);
            return true;
        }
    }
    return false;
}

// Takes the pending character if it is a digit and returns its value, or -1.
int nimmZiffer(Leser& ein)
{
    const int c = sieh(ein);
    if (!istZiffer(c)) {
        return -1;
    }
    nimm(ein);
    return c - '0';
}

std::int64_t begrenzt(std::int64_t n)
{
    return n > grenze ? grenze : (n < -grenze ? -grenze : n);
}

// The significant digits of a number as it is scanned: its value is
// ziffern * 10^skala, where ziffern holds at most maxZiffern digits and `rest`
// records whether a non-zero digit was dropped after them.
struct Mantisse {
    std::string ziffern;
    bool rest = false;
    std::int64_t skala = 0;
    bool zifferGenommen = false;  // any digit taken, zeros included
};

void nimmAuf(Mantisse& m, int ziffer, bool nachPunkt)
{
    m.zifferGenommen = true;
    if (m.ziffern.empty() && ziffer == 0) {
        // A leading zero counts only by its place.
        if (nachPunkt) {
            m.skala = begrenzt(m.skala - 1);
        }
    } else if (m.ziffern.size() < maxZiffern) {
        m.ziffern.push_back(static_cast<char>('0' + ziffer));
        if (nachPunkt) {
            m.skala = begrenzt(m.skala - 1);
        }
    } else {
        m.rest = m.rest || ziffer != 0;
        if (!nachPunkt) {
            m.skala = begrenzt(m.skala + 1);
        }
    }
}

// The magnitude of m * 10^exponent, correctly rounded.
double betrag(const Mantisse& m, std::int64_t exponent)
{
    if (m.ziffern.empty()) {
        return 0.0;
    }
    const std::int64_t e = m.skala + exponent;
    // Decimal exponent of the leading digit; beyond +-400 the result is
    // infinite or zero whatever the digits are.
    const std::int64_t fuehrend = e + static_cast<std::int64_t>(m.ziffern.size()) - 1;
    if (fuehrend > 400) {
        return std::numeric_limits<double>::infinity();
    }
    if (fuehrend < -400) {
        return 0.0;
    }
    std::string text = m.ziffern;
    std::int64_t textExponent = e;
    if (m.rest) {
        text.push_back('1');
        --textExponent;
    }
    text.push_back('e');
    text += std::to_string(textExponent);
#ifdef __EMSCRIPTEN__
    // Platform: the WebAssembly build's C++ library has no from_chars for
    // doubles; its C library's strtod rounds correctly too, and gives an
    // infinity or a correctly rounded small value out of range.
    return std::strtod(text.c_str(), nullptr);
#else
    double ergebnis = 0.0;
    const std::from_chars_result r =
        std::from_chars(text.data(), text.data() + text.size(), ergebnis, std::chars_format::scientific);
    if (r.ec == std::errc::result_out_of_range) {
        return fuehrend > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return ergebnis;
#endif
}

}  // namespace

void liesZahl(std::streambuf& puffer, double& ziel)
{
    Leser ein{puffer, false};
    while (istLeerraum(sieh(ein))) {
        nimm(ein);
    }
    const bool negativ = sieh(ein) == '-';
    nimmFalls(ein, "+-");

    Mantisse m;
    for (int z = nimmZiffer(ein); z >= 0; z = nimmZiffer(ein)) {
        nimmAuf(m, z, false);
    }
    if (nimmFalls(ein, ".")) {
        for (int z = nimmZiffer(ein); z >= 0; z = nimmZiffer(ein)) {
            nimmAuf(m, z, true);
        }
    }
    if (!m.zifferGenommen) {
        return;
    }

    // An exponent letter or sign that no digit follows is taken and adds nothing.
    std::int64_t exponent = 0;
    if (nimmFalls(ein, "eE")) {
        const bool exponentNegativ = sieh(ein) == '-';
        nimmFalls(ein, "+-");
        for (int z = nimmZiffer(ein); z >= 0; z = nimmZiffer(ein)) {
            exponent = begrenzt(exponent * 10 + z);
        }
        if (exponentNegativ) {
            exponent = -exponent;
        }
    }

    const double b = betrag(m, exponent);
    ziel = negativ ? -b : b;
}

void liesZeichen(std::streambuf& puffer, char& ziel)
{
    Leser ein{puffer, false};
    const int c = nimm(ein);
    if (c != Zeichen::eof()) {
        ziel = Zeichen::to_char_type(c);
    }
}

bool liesPunkt(const std::string& text, Eckpunkt& P)
{
    std::stringbuf puffer(text);
    double x[3];
    for (double& xi : x) {
        xi = std::numeric_limits<double>::quiet_NaN();
        liesZahl(puffer, xi);
        const int danach = puffer.sgetc();
        if (std::isnan(xi) || std::isinf(xi) || (danach != Zeichen::eof() && !istLeerraum(danach))) {
            return false;
        }
    }
    while (istLeerraum(puffer.sgetc())) {
        puffer.sbumpc();
    }
    if (puffer.sgetc() != Zeichen::eof()) {
        return false;
    }
    P = {x[0], x[1], x[2]};
    return true;
}
