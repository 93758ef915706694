#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "geometrie.h"
#include "seite.h"

namespace {

// tests/seitennamen.txt, built in: the unit tests read no files under
// Wine, qemu or node.
const char* const LISTE =
#include "seitennamen.inc"
    ;

struct Name {
    std::string name;
    bool fehlt;
};

std::vector<Name> liste()
{
    std::vector<Name> namen;
    std::istringstream text(LISTE);
    std::string zeile;
    while (std::getline(text, zeile)) {
        std::istringstream teile(zeile);
        Name n;
        std::string zusatz;
        if (teile >> n.name && n.name[0] != '#') {
            teile >> zusatz;
            n.fehlt = zusatz == "fehlt";
            namen.push_back(n);
        }
    }
    return namen;
}

// The names in a JSON text, by path: each field of the object as
// wurzel.name, and each field of a field that is an object as
// wurzel.name.feld; deeper ones are values, not names.
class Felder {
public:
    Felder(const std::string& json, const std::string& wurzel, std::set<std::string>& namen) : t_(json), namen_(namen)
    {
        wert(wurzel, 0);
        leer();
        EXPECT_EQ(i_, t_.size()) << "after the value: " << t_.substr(i_, 40);
    }

private:
    void leer()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\t' || t_[i_] == '\r')) {
            ++i_;
        }
    }

    std::string text()
    {
        std::string s;
        for (++i_; i_ < t_.size() && t_[i_] != '"'; ++i_) {
            if (t_[i_] == '\\') {
                ++i_;
            }
            s += t_[i_];
        }
        ++i_;
        return s;
    }

    void wert(const std::string& pfad, int tiefe)
    {
        leer();
        if (i_ >= t_.size()) {
            ADD_FAILURE() << "a value cut off";
            return;
        }
        const char c = t_[i_];
        if (c == '{' || c == '[') {
            const char zu = c == '{' ? '}' : ']';
            ++i_;
            leer();
            while (i_ < t_.size() && t_[i_] != zu) {
                std::string unter = pfad;
                if (c == '{') {
                    const std::string name = text();
                    unter += "." + name;
                    if (tiefe < 2) {
                        namen_.insert(unter);
                    }
                    leer();
                    EXPECT_EQ(t_[i_], ':') << unter;
                    ++i_;
                }
                wert(unter, c == '{' ? tiefe + 1 : 2);
                leer();
                if (i_ < t_.size() && t_[i_] == ',') {
                    ++i_;
                    leer();
                }
            }
            ++i_;
        } else if (c == '"') {
            text();
        } else {
            while (i_ < t_.size() && t_[i_] != ',' && t_[i_] != '}' && t_[i_] != ']') {
                ++i_;
            }
        }
    }

    const std::string& t_;
    std::set<std::string>& namen_;
    std::size_t i_ = 0;
};

// Every name the page reads is one the program gives, on triangles that
// have, among them, every value: a value dropped from a record's list, or
// renamed, fails here, as the page then would go without it.
TEST(Seitennamen, TheProgramGivesEveryNameThePageReads)
{
    struct Aufgabe {
        Eckpunkt A, B, C;
        std::vector<Eckpunkt> P;
    };
    const Aufgabe aufgaben[] = {
        // The school triangle and a pyramid on it.
        {{1, 2, 3}, {4, 6, 3}, {-1, 4, 7}, {{9, -4, 10}, {2, 3, 6}}},
        // Right at A, with a rational incircle, in the plane x1x2, at exact
        // angles to the coordinate planes; P above A, B and C, each edge to
        // P at 90 degrees to the plane.
        {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {{0, 0, 2}, {3, 0, 5}, {0, 4, -1}}},
        // Equilateral, off the axes, at exact angles of 60.
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {{1, 1, 1}, {0, 0, 0}}},
    };
    std::set<std::string> gegeben;
    for (const Aufgabe& a : aufgaben) {
        Felder(seitendaten(a.A, a.B, a.C, berechne(a.A, a.B, a.C)), "seitendaten", gegeben);
        for (Eckpunkt P : a.P) {
            Felder(punktdaten(a.A, a.B, a.C, P), "punktdaten", gegeben);
        }
    }
    // A line through P(2|3|6) beside the school triangle: along its normal,
    // at 90 degrees, and parallel to it, along AB.
    for (const Eckpunkt v : {Eckpunkt{8, -6, 7}, Eckpunkt{3, 4, 0}}) {
        Felder(punktdaten({1, 2, 3}, {4, 6, 3}, {-1, 4, 7}, {2, 3, 6}, &v), "punktdaten", gegeben);
    }
    const std::vector<Name> namen = liste();
    ASSERT_FALSE(namen.empty());
    for (const Name& n : namen) {
        EXPECT_EQ(gegeben.count(n.name), n.fehlt ? 0u : 1u) << n.name << (n.fehlt ? " is given" : " is missing");
    }
}

}  // namespace
