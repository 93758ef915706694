#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ios>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialog.h"
#include "geometrie.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double unveraendert = -12345.0;  // what the target holds before the read

std::string rest(std::stringbuf& puffer)
{
    return std::string(std::istreambuf_iterator<char>(&puffer), {});
}

struct Fall {
    std::string eingabe;
    double wert;  // unveraendert when the read converts nothing
    std::string rest;
};

// The midpoint between 1 and the next double: it rounds to even (1) unless
// anything non-zero follows, however far behind.
const std::string mitte = "1.00000000000000011102230246251565404236316680908203125";

const Fall faelle[] = {
    {"3", 3.0, ""},
    {" \t\n\v\f\r42\n", 42.0, "\n"},
    {"+1.5x", 1.5, "x"},
    {"-2.25 7", -2.25, " 7"},
    {".5", 0.5, ""},
    {"5.", 5.0, ""},
    {"0.1", 0.1, ""},
    {"007", 7.0, ""},
    {"2E-3 ", 0.002, " "},
    {"1e+", 1.0, ""},
    {"1e+x", 1.0, "x"},
    {"1ex", 1.0, "x"},
    {"1.5.5", 1.5, ".5"},
    {"1,5", 1.0, ",5"},
    {"0x10", 0.0, "x10"},
    // Nothing converted; whatever was taken is not given back.
    {"", unveraendert, ""},
    {"   ", unveraendert, ""},
    {",5", unveraendert, ",5"},
    {"-x", unveraendert, "x"},
    {".", unveraendert, ""},
    {"-.e5", unveraendert, "e5"},
    {"e5", unveraendert, "e5"},
    {"inf", unveraendert, "inf"},
    {"nan", unveraendert, "nan"},
    // Range: overflow to infinity, underflow to zero or a subnormal.
    {"1e400", inf, ""},
    {"-1e400", -inf, ""},
    {"1.7976931348623158e308", DBL_MAX, ""},
    {"1.7976931348623159e308", inf, ""},
    {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), ""},
    {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min(), ""},
    {"2.4703282292062327e-324", 0.0, ""},
    {"1e99999999999999999999999999", inf, ""},
    {"1e-99999999999999999999999999", 0.0, ""},
    {"0e99999999999999999999999999", 0.0, ""},
    // Long numbers are read whole and rounded once.
    {mitte, 1.0, ""},
    {mitte + std::string(1000, '0') + "1", std::nextafter(1.0, 2.0), ""},
    {mitte + std::string(1000, '0') + " 9", 1.0, " 9"},
    {"1" + std::string(900, '0') + "e-900", 1.0, ""},
    {"0." + std::string(1000, '0') + "1e1001", 1.0, ""},
    {std::string(1000, '0') + "1.5", 1.5, ""},
    {"0." + std::string(1000000, '3') + "\n", 1.0 / 3.0, "\n"},
};

TEST(LiesZahl, ScanValueAndWhatStaysPending)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.substr(0, 60));
        std::stringbuf puffer(f.eingabe);
        double ziel = unveraendert;
        liesZahl(puffer, ziel);
        EXPECT_EQ(ziel, f.wert);
        EXPECT_EQ(rest(puffer), f.rest);
    }
}

TEST(LiesZahl, SignOfZeroIsKept)
{
    for (const char* eingabe : {"-0", "-0.0e5", "-1e-400"}) {
        std::stringbuf puffer(eingabe);
        double ziel = unveraendert;
        liesZahl(puffer, ziel);
        EXPECT_EQ(ziel, 0.0) << eingabe;
        EXPECT_TRUE(std::signbit(ziel)) << eingabe;
    }
}

// A character that cannot start a number stops every later read at once.
TEST(LiesZahl, StoppingCharacterStopsEveryLaterRead)
{
    std::stringbuf puffer("1,5\n2\n");
    double werte[3] = {unveraendert, unveraendert, unveraendert};
    for (double& w : werte) {
        liesZahl(puffer, w);
    }
    EXPECT_EQ(werte[0], 1.0);
    EXPECT_EQ(werte[1], unveraendert);
    EXPECT_EQ(werte[2], unveraendert);
    EXPECT_EQ(rest(puffer), ",5\n2\n");
}

TEST(LiesZeichen, TakesAnyByteAndNothingAtTheEnd)
{
    std::stringbuf puffer(std::string("\n \0\xE9", 4));
    for (const char erwartet : {'\n', ' ', '\0', '\xE9'}) {
        char ziel = 'x';
        liesZeichen(puffer, ziel);
        EXPECT_EQ(ziel, erwartet);
    }
    char ziel = 'x';
    liesZeichen(puffer, ziel);
    EXPECT_EQ(ziel, 'x');
}

// Hands out its pieces one after the other and fails once before each
// piece after the first, as a socket whose receive timeout ran out, or a
// terminal that hung up, makes a read fail.
class Stockend : public std::streambuf {
public:
    explicit Stockend(std::vector<std::string> teile) : teile_(std::move(teile)) { lade(); }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (naechstes_ == teile_.size()) {
            return traits_type::eof();
        }
        if (!gescheitert_) {
            gescheitert_ = true;
            throw std::ios_base::failure("read error");
        }
        gescheitert_ = false;
        lade();
        return underflow();
    }

private:
    void lade()
    {
        std::string& teil = teile_[naechstes_++];
        setg(teil.data(), teil.data(), teil.data() + teil.size());
    }

    std::vector<std::string> teile_;
    std::size_t naechstes_ = 0;
    bool gescheitert_ = false;
};

std::string dialogAuf(std::streambuf& ein)
{
    std::ostringstream aus;
    EXPECT_EQ(dialog(ein, aus), 0);
    return aus.str();
}

// A failed read ends the read under way as the end of the input would: the
// number read so far stands. The next read reads on.
TEST(Dialog, ReadErrorEndsOnlyTheReadUnderWay)
{
    struct Stocken {
        std::vector<std::string> teile;
        std::string gleichwertig;  // the same dialogue on input that never fails
    };
    const Stocken faelle[] = {
        // 4 for x2C, not 40.
        {{"0 0 0 3 0 0 0 4", "0\n\n"}, "0 0 0 3 0 0 0 4 0\n\n"},
        // The error waits at the second closing read.
        {{"0 0 0 3 0 0 0 4 0\n", "\n"}, "0 0 0 3 0 0 0 4 0\n\n"},
        // x1A keeps its start, 0; the numbers move on by one.
        {{"", "0 0 0 3 0 0 0 4 0\n\n"}, "0 0 0 0 3 0 0 0 4 0\n\n"},
        // Every read after the first fails once.
        {{"1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "\n", "\n"}, "1 2 3 4 5 6 7 8 9\n\n"},
    };
    for (const Stocken& f : faelle) {
        Stockend stockend(f.teile);
        std::stringbuf glatt(f.gleichwertig);
        EXPECT_EQ(dialogAuf(stockend), dialogAuf(glatt)) << f.gleichwertig;
    }
}

// What the platform's hook was handed, and where the dialogue stood then.
struct Gemeldet {
    int mal = 0;
    Eckpunkt A{}, B{}, C{};
    Ergebnis e{};
    std::string ausgabe;  // written by then
    std::string eingabe;  // still pending then
};
Gemeldet gemeldet;
const std::ostringstream* gemeldetAus = nullptr;
std::stringbuf* gemeldetEin = nullptr;

void merke(Eckpunkt A, Eckpunkt B, Eckpunkt C, Ergebnis e)
{
    ++gemeldet.mal;
    gemeldet.A = A;
    gemeldet.B = B;
    gemeldet.C = C;
    gemeldet.e = e;
    gemeldet.ausgabe = gemeldetAus->str();
    gemeldet.eingabe =
        gemeldetEin->str().substr(static_cast<std::size_t>(gemeldetEin->pubseekoff(0, std::ios::cur, std::ios::in)));
}

bool gleicheBits(const Ergebnis& a, const Ergebnis& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The hook gets the doubles behind the report once the report is out and
// before the closing read takes anything; the text is the same as without it.
TEST(Dialog, HandsTheReportsDoublesToThePlatformBeforeTheClosingRead)
{
    struct Fall {
        std::string eingabe;
        bool gemeldet;
    };
    const Fall faelle[] = {
        {"0 0 0 3 0 0 0 4 0\n\n", true},  {"1e-320 0 0 0 3e-320 0 0 0 4e-320\n\n", true},
        {"0 0 0 1 0 0 2 0 0\n\n", true},  // a line is reported, so it is handed on
        {"1 2 3 4 5 6 1 2 3\n\n", false}, {"1,5\n\n", false},
    };
    for (const Fall& f : faelle) {
        gemeldet = Gemeldet{};
        std::stringbuf ein(f.eingabe);
        std::ostringstream aus;
        gemeldetAus = &aus;
        gemeldetEin = &ein;
        EXPECT_EQ(dialog(ein, aus, merke), 0);
        std::stringbuf ohne(f.eingabe);
        EXPECT_EQ(aus.str(), dialogAuf(ohne)) << f.eingabe;
        if (!f.gemeldet) {
            EXPECT_EQ(gemeldet.mal, 0) << f.eingabe;
            continue;
        }
        ASSERT_EQ(gemeldet.mal, 1) << f.eingabe;
        const std::string bericht = "Programm beenden: Bitte Taste druecken\n";
        EXPECT_EQ(gemeldet.ausgabe, aus.str().substr(0, aus.str().find(bericht) + bericht.size())) << f.eingabe;
        EXPECT_EQ(gemeldet.eingabe, "\n\n") << f.eingabe;
        std::stringbuf zahlen(f.eingabe);
        Eckpunkt A{}, B{}, C{};
        for (double* x : {&A.x1, &A.x2, &A.x3, &B.x1, &B.x2, &B.x3, &C.x1, &C.x2, &C.x3}) {
            liesZahl(zahlen, *x);
        }
        const Eckpunkt erwartet[] = {A, B, C};
        const Eckpunkt bekommen[] = {gemeldet.A, gemeldet.B, gemeldet.C};
        EXPECT_EQ(std::memcmp(erwartet, bekommen, sizeof erwartet), 0) << f.eingabe;
        EXPECT_TRUE(gleicheBits(gemeldet.e, berechne(A, B, C))) << f.eingabe;
    }
}

// Where vertices coincide, the other hook gets them, once the rejection is
// out and before the closing read takes anything; a report goes to the
// first hook alone. The text is the same as without either.
int berichte = 0;
void zaehle(Eckpunkt /*A*/, Eckpunkt /*B*/, Eckpunkt /*C*/, Ergebnis /*e*/)
{
    ++berichte;
}
void merkeAbgewiesen(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    merke(A, B, C, Ergebnis{});
}

TEST(Dialog, HandsCoincidingVerticesToThePlatformBeforeTheClosingRead)
{
    struct Fall {
        std::string eingabe;
        bool abgewiesen;
        Eckpunkt ecken[3];
    };
    const Fall faelle[] = {
        {"1 2 3 4 5 6 1 2 3\n", true, {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}},
        {"0 0 0 0 0 0 0 0 0\n", true, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"0 0 0 3 0 0 0 4 0\n\n", false, {}},
    };
    for (const Fall& f : faelle) {
        gemeldet = Gemeldet{};
        berichte = 0;
        std::stringbuf ein(f.eingabe);
        std::ostringstream aus;
        gemeldetAus = &aus;
        gemeldetEin = &ein;
        EXPECT_EQ(dialog(ein, aus, zaehle, merkeAbgewiesen), 0);
        std::stringbuf ohne(f.eingabe);
        EXPECT_EQ(aus.str(), dialogAuf(ohne)) << f.eingabe;
        EXPECT_EQ(gemeldet.mal, f.abgewiesen ? 1 : 0) << f.eingabe;
        EXPECT_EQ(berichte, f.abgewiesen ? 0 : 1) << f.eingabe;
        if (f.abgewiesen) {
            EXPECT_EQ(gemeldet.ausgabe, aus.str()) << f.eingabe;
            EXPECT_EQ(gemeldet.eingabe, "\n") << f.eingabe;
            const Eckpunkt bekommen[] = {gemeldet.A, gemeldet.B, gemeldet.C};
            EXPECT_EQ(std::memcmp(f.ecken, bekommen, sizeof bekommen), 0) << f.eingabe;
        }
    }
}

}  // namespace
