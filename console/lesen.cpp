#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <streambuf>
#include <string>
#include <system_error>

#include "dialog.h"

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

// The pending character, or eof. A stream buffer that cannot read (standard
// input closed, a terminal that hung up) may throw; that is the end of the
// input like any other.
int sieh(std::streambuf& ein)
{
    try {
        return ein.sgetc();
    } catch (const std::exception&) {
        return Zeichen::eof();
    }
}

// Takes the pending character and returns it, or eof.
int nimm(std::streambuf& ein)
{
    try {
        return ein.sbumpc();
    } catch (const std::exception&) {
        return Zeichen::eof();
    }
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
bool nimmFalls(std::streambuf& ein, const char* erlaubt)
{
    const int c = sieh(ein);
    if (c == Zeichen::eof()) {
        return false;
    }
    for (const char* p = erlaubt; *p != '\0'; ++p) {
        if (c == static_cast<unsigned char>(*p)) {
            nimm(ein);
            return true;
        }
    }
    return false;
}

// Takes the pending character if it is a digit and returns its value, or -1.
int nimmZiffer(std::streambuf& ein)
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

// The significant digits of a number as it is scanned: value = ziffern * 10^skala,
// where ziffern holds at most maxZiffern digits and `rest` records whether a
// non-zero digit was dropped after them.
struct Mantisse {
    std::string ziffern;
    bool rest = false;
    std::int64_t skala = 0;
    bool zifferGenommen = false;  // any digit taken, zeros included

    void zifferVorPunkt(int z)
    {
        zifferGenommen = true;
        if (ziffern.empty() && z == 0) {
            return;
        }
        if (ziffern.size() < maxZiffern) {
            ziffern.push_back(static_cast<char>('0' + z));
        } else {
            rest = rest || z != 0;
            skala = begrenzt(skala + 1);
        }
    }

    void zifferNachPunkt(int z)
    {
        zifferGenommen = true;
        if (ziffern.empty() && z == 0) {
            skala = begrenzt(skala - 1);
            return;
        }
        if (ziffern.size() < maxZiffern) {
            ziffern.push_back(static_cast<char>('0' + z));
            skala = begrenzt(skala - 1);
        } else {
            rest = rest || z != 0;
        }
    }

    // The magnitude, correctly rounded, with `exponent` added to skala.
    double wert(std::int64_t exponent) const
    {
        if (ziffern.empty()) {
            return 0.0;
        }
        const std::int64_t e = skala + exponent;
        // Decimal exponent of the leading digit; beyond +-400 the result is
        // infinite or zero whatever the digits are.
        const std::int64_t fuehrend = e + static_cast<std::int64_t>(ziffern.size()) - 1;
        if (fuehrend > 400) {
            return std::numeric_limits<double>::infinity();
        }
        if (fuehrend < -400) {
            return 0.0;
        }
        std::string text = ziffern;
        std::int64_t textExponent = e;
        if (rest) {
            text.push_back('1');
            --textExponent;
        }
        text.push_back('e');
        text += std::to_string(textExponent);
        double ergebnis = 0.0;
        const auto [ende, fehler] =
            std::from_chars(text.data(), text.data() + text.size(), ergebnis, std::chars_format::scientific);
        static_cast<void>(ende);
        if (fehler == std::errc::result_out_of_range) {
            return fuehrend > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return ergebnis;
    }
};

}  // namespace

void liesZahl(std::streambuf& ein, double& ziel)
{
    while (istLeerraum(sieh(ein))) {
        nimm(ein);
    }
    const bool negativ = sieh(ein) == '-';
    nimmFalls(ein, "+-");

    Mantisse m;
    for (int z = nimmZiffer(ein); z >= 0; z = nimmZiffer(ein)) {
        m.zifferVorPunkt(z);
    }
    if (nimmFalls(ein, ".")) {
        for (int z = nimmZiffer(ein); z >= 0; z = nimmZiffer(ein)) {
            m.zifferNachPunkt(z);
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

    const double betrag = m.wert(exponent);
    ziel = negativ ? -betrag : betrag;
}

void liesZeichen(std::streambuf& ein, char& ziel)
{
    const int c = nimm(ein);
    if (c != Zeichen::eof()) {
        ziel = Zeichen::to_char_type(c);
    }
}
