#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "dialog.h"
#include "geometrie.h"
#include "rechenweg.h"
#include "seite.h"

namespace {

// The text of the first value named `name` in the JSON, up to the next
// comma or closing bracket that is not inside a string or a nested value;
// an object's own fields come first where it is the text of that object.
std::string feld(const std::string& json, const std::string& name)
{
    const std::string schluessel = "\"" + name + "\":";
    std::size_t stelle = json.find(schluessel);
    if (stelle == std::string::npos) {
        return "missing";
    }
    stelle += schluessel.size();
    std::size_t ende = stelle;
    bool inText = false;
    int tiefe = 0;
    for (; ende < json.size(); ++ende) {
        const char c = json[ende];
        if (c == '"') {
            inText = !inText;
        } else if (!inText && (c == '[' || c == '{')) {
            ++tiefe;
        } else if (!inText && (c == ']' || c == '}')) {
            if (tiefe == 0) {
                break;
            }
            --tiefe;
        } else if (!inText && tiefe == 0 && c == ',') {
            break;
        }
    }
    return json.substr(stelle, ende - stelle);
}

std::uint64_t bits(double x)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

std::string seite(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    return seitendaten(A, B, C, berechne(A, B, C));
}

TEST(Seitendaten, EveryValueByItsName)
{
    const std::string json = seite({1, 2, 3}, {4, 6, 3}, {-1, 4, 7});
    EXPECT_EQ(feld(json, "A"), "[1,2,3]");
    EXPECT_EQ(feld(json, "C"), "[-1,4,7]");
    EXPECT_EQ(feld(json, "AB"), "5");
    // The report's own text, and the worked solution's forms.
    EXPECT_EQ(feld(feld(json, "bericht"), "AC"), "\"4.898979\"");
    EXPECT_EQ(feld(feld(json, "bericht"), "Winkel_BAC"), "\"85.316606\"");
    EXPECT_EQ(feld(feld(json, "bericht"), "Flaecheninhalt"), "\"12.206556\"");
    EXPECT_EQ(feld(json, "Art_Winkel"), "\"spitzwinklig\"");
    EXPECT_EQ(feld(feld(json, "kenngroessen"), "Normale"), "[16,-12,14]");
    // The plane's doubles; a point on an axis parallel to the plane is null.
    EXPECT_EQ(feld(feld(json, "ebene"), "Spurpunkt_1"), "[2.125,0,0]");
    EXPECT_EQ(feld(feld(json, "ebene"), "Winkel_E_x1x2"), "55.007979801441337");
    EXPECT_EQ(feld(feld(seite({0, 0, 1}, {1, 0, 1}, {0, 1, 1}), "ebene"), "Spurpunkt_2"), "[null,null,null]");
    // The worked solution's forms as their parts, never as text to parse.
    const std::string rechenweg = feld(json, "rechenweg");
    EXPECT_EQ(feld(rechenweg, "cos_BAC"), R"({"z":"1","n":"30","r":"6"})");
    EXPECT_EQ(feld(rechenweg, "Umfang"),
              R"([{"z":"5","n":"1","r":"1"},{"z":"3","n":"1","r":"5"},{"z":"2","n":"1","r":"6"}])");
    EXPECT_EQ(feld(rechenweg, "Ebene"),
              R"({"n":[{"z":"8","n":"1","r":"1"},{"z":"-6","n":"1","r":"1"},{"z":"7","n":"1","r":"1"}],)"
              R"("d":{"z":"17","n":"1","r":"1"}})");
    EXPECT_EQ(feld(rechenweg, "Hesse"),
              R"({"n":[{"z":"8","n":"149","r":"149"},{"z":"-6","n":"149","r":"149"},{"z":"7","n":"149","r":"149"}],)"
              R"("d":{"z":"17","n":"149","r":"149"}})");
    EXPECT_EQ(feld(rechenweg, "Vektor_AC"),
              R"([{"z":"-2","n":"1","r":"1"},{"z":"2","n":"1","r":"1"},{"z":"4","n":"1","r":"1"}])");
    // An exact angle as its degrees; none where the angle has none.
    EXPECT_EQ(feld(feld(seite({0, 0, 0}, {0.5, 0, 0}, {0, 0.25, 0}), "rechenweg"), "Winkel_BAC"), "90");
    EXPECT_EQ(feld(rechenweg, "Winkel_BAC"), "missing");
    // Every value with a form once, and none without.
    for (const auto& [name, text] : rechenwegTexte(berechneRechenweg({1, 2, 3}, {4, 6, 3}, {-1, 4, 7}))) {
        const std::string schluessel = "\"" + name + "\":";
        const auto stelle = rechenweg.find(schluessel);
        EXPECT_NE(stelle, std::string::npos) << name;
        EXPECT_EQ(rechenweg.find(schluessel, stelle + 1), std::string::npos) << name << " twice";
    }
    EXPECT_EQ(feld(rechenweg, "Inkreisradius"), "missing");
    EXPECT_EQ(feld(feld(seite({1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 1e300}), "rechenweg"), "AB"), "missing");
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

// Each double reads back as itself: 17 digits, -0 with its sign, NaN as
// null, an infinity as 1e999.
TEST(Seitendaten, DoublesReadBackBitForBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Eckpunkt A, B, C;
    } faelle[] = {{{0.1, 0.2, 0.3}, {1.0 / 3.0, 1e-300, -0.0}, {4.9e-324, 1.7976931348623157e308, 2}},
                  {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
                  {{0, 0, 0}, {inf, 0, 0}, {0, 4, 0}}};
    for (const auto& f : faelle) {
        const Ergebnis e = berechne(f.A, f.B, f.C);
        const std::string json = seitendaten(f.A, f.B, f.C, e);
        const struct {
            const char* name;
            double wert;
        } werte[] = {{"AB", e.AB},
                     {"AC", e.AC},
                     {"BC", e.BC},
                     {"cos_BAC", e.cos_BAC},
                     {"Bogen_ABC", e.Bogen_ABC},
                     {"Winkel_BCA", e.Winkel_BCA},
                     {"Flaecheninhalt", e.Flaecheninhalt}};
        for (const auto& w : werte) {
            const std::string text = feld(json, w.name);
            if (std::isnan(w.wert)) {
                EXPECT_EQ(text, "null") << w.name;
            } else if (std::isinf(w.wert)) {
                EXPECT_EQ(text, w.wert > 0 ? "1e999" : "-1e999") << w.name;
            } else {
                EXPECT_EQ(bits(std::strtod(text.c_str(), nullptr)), bits(w.wert)) << w.name << " " << text;
            }
            EXPECT_EQ(feld(feld(json, "bericht"), w.name),
                      std::string(w.name).size() == 2 || w.name[0] == 'W' || w.name[0] == 'F'
                          ? "\"" + festkomma(w.wert) + "\""
                          : "missing")
                << w.name;
        }
    }
    const std::string json = seite({0, 0, 0}, {1.0 / 3.0, -0.0, 0}, {0, 1, 0});
    EXPECT_EQ(feld(json, "B"), "[0.33333333333333331,-0,0]");
    // A vertex at infinity: no further measure and no worked solution.
    const std::string unendlich = seite({0, 0, 0}, {inf, 0, 0}, {0, 4, 0});
    EXPECT_EQ(feld(unendlich, "B"), "[1e999,0,0]");
    EXPECT_EQ(feld(feld(unendlich, "kenngroessen"), "Umfang"), "null");
    EXPECT_EQ(feld(unendlich, "rechenweg"), "{}");
}

}  // namespace
