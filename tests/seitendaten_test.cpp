#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "dialog.h"
#include "ebene.h"
#include "geometrie.h"
#include "gerade.h"
#include "kenngroessen.h"
#include "punkt.h"
#include "rechenweg.h"
#include "seite.h"

namespace {

// The text of the first value named `name` in the JSON, up to the next
// comma or closing bracket that is not inside a string or a nested value;
// an object's own fields come first where it is the text of that object.
std::string feld(const std::string& json, const std::string& name)
{
    // Both quotes and the colon belong to the key, so that a search for AB does not stop at
    // Vektor_AB or AB_Quadrat.
    const std::string schluessel = "\"" + name + "\":";
    std::size_t stelle = json.find(schluessel);
    if (stelle == std::string::npos) {
        // Not a JSON value, so it cannot be taken for one: a string would stand in quotes.
        return "missing";
    }
    stelle += schluessel.size();
    std::size_t ende = stelle;
    bool inText = false;
    int tiefe = 0;
    for (; ende < json.size(); ++ende) {
        const char c = json[ende];
        // A quote switches between inside and outside a string. This relies on strings that hold
        // no escaped quote.
        if (c == '"') {
            inText = !inText;
        } else if (!inText && (c == '[' || c == '{')) {
            ++tiefe;
        } else if (!inText && (c == ']' || c == '}')) {
            // At depth 0 this bracket closes the object around the value and not the value itself.
            // In {"A":[1,2,3],"B":5} the value of A ends at the comma after its list, that of B at
            // the last brace.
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

// Comparing the bits tells -0 from 0, which == takes for equal.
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
    // No text of the report's: the page writes every number itself.
    EXPECT_EQ(feld(json, "bericht"), "missing");
    EXPECT_EQ(feld(json, "Art_Winkel"), "\"spitzwinklig\"");
    EXPECT_EQ(feld(feld(json, "ebene"), "Normale"), "[8,-6,7]");
    EXPECT_EQ(feld(feld(json, "ebene"), "gibt"), "true");
    // The plane's doubles; a point on an axis parallel to the plane is null.
    EXPECT_EQ(feld(feld(json, "ebene"), "Spurpunkt_1"), "[2.125,0,0]");
    EXPECT_EQ(feld(feld(json, "ebene"), "Winkel_E_x1x2"), "55.007979801441337");
    EXPECT_EQ(feld(feld(seite({0, 0, 1}, {1, 0, 1}, {0, 1, 1}), "ebene"), "Spurpunkt_2"), "[null,null,null]");
    // The worked solution's forms as their parts, never as text to parse.
    const std::string rechenweg = feld(json, "rechenweg");
    EXPECT_EQ(feld(rechenweg, "cos_BAC"), R"({"z":"1","n":"30","r":"6"})");
    EXPECT_EQ(feld(rechenweg, "Umfang"),
              R"({"summe":[{"z":"5","n":"1","r":"1"},{"z":"3","n":"1","r":"5"},{"z":"2","n":"1","r":"6"}]})");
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
    // A power of ten crosses in all its digits; past 700 of them, not at all.
    const std::string gross = feld(seite({1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 1e300}), "rechenweg");
    EXPECT_EQ(feld(gross, "AB"), R"({"z":"1)" + std::string(300, '0') + R"(","n":"1","r":"2"})");
    EXPECT_EQ(feld(gross, "Kreuzprodukt_Quadrat"), "missing");
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

// The line g through P along v, after the point's records; none without v.
TEST(Seitendaten, TheLineAfterThePoint)
{
    const Eckpunkt A{1, 2, 3}, B{4, 6, 3}, C{-1, 4, 7}, P{2, 3, 6}, v{-3, 2, -8};
    const std::string json = punktdaten(A, B, C, P, &v);
    const std::string gerade = feld(json, "gerade");
    EXPECT_EQ(feld(gerade, "gibt"), "true");
    EXPECT_EQ(feld(gerade, "Richtung_v"), "[-3,2,-8]");
    EXPECT_EQ(feld(gerade, "parallel_g_E"), "false");
    EXPECT_EQ(feld(gerade, "Parameter_g"), "0.25");
    EXPECT_EQ(feld(gerade, "Durchstosspunkt_g"), "[1.25,3.5,4]");
    EXPECT_EQ(feld(gerade, "Lage_g"), "\"innerhalb\"");
    EXPECT_EQ(feld(gerade, "Abstand_g_E"), "null");
    const std::string weg = feld(json, "geradenweg");
    EXPECT_EQ(feld(weg, "Skalar_n_v"), R"({"z":"-92","n":"1","r":"1"})");
    EXPECT_EQ(feld(weg, "Parameter_g"), R"({"z":"1","n":"4","r":"1"})");
    EXPECT_EQ(feld(weg, "sin_g_E"), R"({"z":"92","n":"11473","r":"11473"})");
    EXPECT_EQ(feld(weg, "Winkel_g_E"), "missing");
    EXPECT_EQ(feld(weg, "Lage_g"), "\"innerhalb\"");
    EXPECT_EQ(feld(weg, "r_g"), R"({"z":"1","n":"4","r":"1"})");
    EXPECT_EQ(feld(weg, "Abstand_g_E"), "missing");
    // Parallel: the distance, and no point Q nor its Lage.
    const Eckpunkt AB{3, 4, 0};
    const std::string parallel = feld(punktdaten(A, B, C, P, &AB), "geradenweg");
    EXPECT_EQ(feld(parallel, "parallel_g_E"), "true");
    EXPECT_EQ(feld(parallel, "Abstand_g_E"), R"({"z":"23","n":"149","r":"149"})");
    EXPECT_EQ(feld(parallel, "Durchstosspunkt_g"), "missing");
    EXPECT_EQ(feld(parallel, "Lage_g"), "missing");
    const std::string ohne = punktdaten(A, B, C, P);
    EXPECT_EQ(feld(ohne, "gerade"), "missing");
    EXPECT_EQ(feld(ohne, "geradenweg"), "missing");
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
                // 1e999 is past the largest double, so a reader that rounds to doubles gets an
                // infinity; JSON has no word for one.
                EXPECT_EQ(text, w.wert > 0 ? "1e999" : "-1e999") << w.name;
            } else {
                EXPECT_EQ(bits(std::strtod(text.c_str(), nullptr)), bits(w.wert)) << w.name << " " << text;
            }
        }
    }
    const std::string json = seite({0, 0, 0}, {1.0 / 3.0, -0.0, 0}, {0, 1, 0});
    EXPECT_EQ(feld(json, "B"), "[0.33333333333333331,-0,0]");
    // A vertex at infinity: no further measure and no worked solution.
    const std::string unendlich = seite({0, 0, 0}, {inf, 0, 0}, {0, 4, 0});
    EXPECT_EQ(feld(unendlich, "B"), "[1e999,0,0]");
    EXPECT_EQ(feld(feld(unendlich, "kenngroessen"), "Umfang"), "null");
    EXPECT_EQ(feld(unendlich, "rechenweg"), R"({"gibt":false,"kollinear":false})");
    EXPECT_EQ(feld(feld(unendlich, "ebene"), "gibt"), "false");
}

// What a record's list says a value is, the JSON must show by its shape,
// each value once: a double that reads back as itself, a point of three,
// a fact, a word, and an exact value's parts (absent where it has none).
struct WieGelistet {
    // A reference, not a copy: the JSON has to live as long as this object.
    const std::string& json;
    std::vector<std::string> namen;  // the object's own
    std::vector<std::string> fehler;
    // Counts the values that must be there; compared with the number of names, it shows fields
    // that the list does not know.
    int gelistet = 0;

    void pruefe(const char* name, const std::string& soll)
    {
        // An empty soll says that the value has no exact form, so its name must be absent. The
        // object's own names are asked and not feld, which would also find the name deeper in a
        // nested value.
        if (soll.empty()) {
            if (std::count(namen.begin(), namen.end(), name) != 0) {
                fehler.push_back(std::string(name) + " stands though it has no form");
            }
            return;
        }
        // Counted before the check, so that a value that is there but wrong is not reported as a
        // field too many as well.
        ++gelistet;
        if (feld(json, name) != soll) {
            fehler.push_back(std::string(name) + ": " + feld(json, name) + " for " + soll);
        } else if (std::count(namen.begin(), namen.end(), name) != 1) {
            fehler.push_back(std::string(name) + " not once");
        }
    }
    static std::string zahl(double x)
    {
        if (std::isnan(x)) {
            return "null";
        }
        if (std::isinf(x)) {
            return x < 0 ? "-1e999" : "1e999";
        }
        // 17 digits are enough to read any double back. The longest text, such as
        // -1.7976931348623157e+308, has 24 characters and fits.
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", x);
        return text;
    }
    static std::string zahl(const Exakt& x)
    {
        return x.gibt ? R"({"z":")" + x.zaehler + R"(","n":")" + x.nenner + R"(","r":")" + x.radikand + "\"}" : "";
    }
    template <class T>
    static std::string drei(const T& a, const T& b, const T& c)
    {
        // zahl is picked by the type of the components. One exact component without a form leaves
        // the whole vector without one; a double has a text in any case, null at the worst.
        const std::string x = zahl(a);
        const std::string y = zahl(b);
        const std::string z = zahl(c);
        return x.empty() || y.empty() || z.empty() ? "" : "[" + x + "," + y + "," + z + "]";
    }

    void operator()(const char* name, double x) { pruefe(name, zahl(x)); }
    void operator()(const char* name, Eckpunkt P) { pruefe(name, drei(P.x1, P.x2, P.x3)); }
    void operator()(const char* name, bool fakt) { pruefe(name, fakt ? "true" : "false"); }
    void operator()(const char* n, Seitenart art) { pruefe(n, "\"" + std::string(name(art)) + "\""); }
    void operator()(const char* n, Winkelart art) { pruefe(n, "\"" + std::string(name(art)) + "\""); }
    void operator()(const char* n, Lage lage)
    {
        pruefe(n, lage == Lage::keine ? "" : "\"" + std::string(name(lage)) + "\"");
    }
    // Its word first; the reason's fields, table by table, in
    // Seitendaten.ParallelogramsSayTheirKindAndWhy.
    void operator()(const char* n, Viereck v)
    {
        const std::string text = feld(json, n);
        const std::string anfang = std::string(R"({"art":")") + name(v.art) + "\"";
        pruefe(n, v.ecke < 0 ? "" : text.rfind(anfang, 0) == 0 ? text : anfang + "...}");
    }
    void operator()(const char* name, const Exakt& x) { pruefe(name, zahl(x)); }
    void operator()(const char* name, const ExakterVektor& v) { pruefe(name, drei(v.x1, v.x2, v.x3)); }
    void operator()(const char* name, Grad g) { pruefe(name, g.wert < 0 ? "" : std::to_string(g.wert)); }
    void operator()(const char* name, const ExakteEbene& e)
    {
        const std::string n = drei(e.n.x1, e.n.x2, e.n.x3);
        pruefe(name, n.empty() || !e.d.gibt ? "" : "{\"n\":" + n + ",\"d\":" + zahl(e.d) + "}");
    }
    void operator()(const char* name, const std::vector<Exakt>& terme)
    {
        std::string liste;
        for (const Exakt& t : terme) {
            liste += (liste.empty() ? "" : ",") + zahl(t);
        }
        pruefe(name, terme.empty() ? "" : "{\"summe\":[" + liste + "]}");
    }
};

// The names of a JSON object's own fields.
std::vector<std::string> namenVon(const std::string& objekt)
{
    std::vector<std::string> namen;
    int tiefe = 0;
    bool inText = false;
    std::size_t anfang = 0;
    // Stops one short of the end, as the character after i is read. What is left out is the
    // closing brace.
    for (std::size_t i = 0; i + 1 < objekt.size(); ++i) {
        const char c = objekt[i];
        if (c == '"') {
            inText = !inText;
            if (inText) {
                anfang = i + 1;
            } else if (tiefe == 1 && objekt[i + 1] == ':') {
                // A string at depth 1 with a colon right behind it is a key; one followed by a
                // comma or brace is a value, and keys of nested objects lie deeper.
                namen.push_back(objekt.substr(anfang, i - anfang));
            }
        } else if (!inText && (c == '{' || c == '[')) {
            ++tiefe;
        } else if (!inText && (c == '}' || c == ']')) {
            --tiefe;
        }
    }
    return namen;
}

// Q - P, for a direction along a side.
Eckpunkt kante(Eckpunkt P, Eckpunkt Q)
{
    return {Q.x1 - P.x1, Q.x2 - P.x2, Q.x3 - P.x3};
}

template <class Datensatz>
void erwarteWieGelistet(const std::string& json, const Datensatz& d, const char* wo)
{
    WieGelistet w{json, namenVon(json), {}};
    jederWert(d, w);
    for (const std::string& f : w.fehler) {
        ADD_FAILURE() << wo << ": " << f;
    }
    // pruefe has made sure that each listed name stands once, so equal counts leave no room for
    // another field.
    EXPECT_EQ(w.namen.size(), static_cast<std::size_t>(w.gelistet)) << wo << ": fields beyond the list";
}

// Each parallelogram with two sides of the triangle says its kind, and
// why: the right angle at the vertex where those sides meet, the sides
// equal there; nothing where it is neither or where the vertices lie on
// one line.
TEST(Seitendaten, ParallelogramsSayTheirKindAndWhy)
{
    const struct {
        Eckpunkt A, B, C;
        const char* ABCD;
        const char* ABDC;
        const char* ADBC;
    } faelle[] = {
        // Right and isosceles at A: ABDC is a square; at B and C 45 degrees.
        {{0, 0, 0},
         {2, 0, 0},
         {0, 2, 0},
         R"({"art":"Parallelogramm"})",
         R"({"art":"Quadrat","rechterWinkel":"Winkel_BAC","gleicheSeiten":["AB","AC"]})",
         R"({"art":"Parallelogramm"})"},
        // Right at B, the 3-4-5 triangle there: ABCD a rectangle.
        {{3, 0, 0},
         {0, 0, 0},
         {0, 4, 0},
         R"({"art":"Rechteck","rechterWinkel":"Winkel_ABC"})",
         R"({"art":"Parallelogramm"})",
         R"({"art":"Parallelogramm"})"},
        // Isosceles at C, not right: ADBC a rhombus.
        {{0, 0, 0},
         {4, 0, 0},
         {2, 3, 0},
         R"({"art":"Parallelogramm"})",
         R"({"art":"Parallelogramm"})",
         R"({"art":"Raute","gleicheSeiten":["AC","BC"]})"},
        // Equilateral: each a rhombus; on a line: none is one.
        {{1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         R"({"art":"Raute","gleicheSeiten":["AB","BC"]})",
         R"({"art":"Raute","gleicheSeiten":["AB","AC"]})",
         R"({"art":"Raute","gleicheSeiten":["AC","BC"]})"},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, R"({"art":"entartet"})", R"({"art":"entartet"})", R"({"art":"entartet"})"},
        // A right angle only in the doubles' exact values: 0.1 is not 1/10.
        {{0.1, 0, 0},
         {0, 0.3, 0},
         {0.3, 0.0, 0},
         R"({"art":"Parallelogramm"})",
         R"({"art":"Parallelogramm"})",
         R"({"art":"Parallelogramm"})"},
    };
    for (const auto& f : faelle) {
        const std::string ebene = feld(seite(f.A, f.B, f.C), "ebene");
        EXPECT_EQ(feld(ebene, "Art_ABCD"), f.ABCD);
        EXPECT_EQ(feld(ebene, "Art_ABDC"), f.ABDC);
        EXPECT_EQ(feld(ebene, "Art_ADBC"), f.ADBC);
    }
}

TEST(Seitendaten, EachRecordAsItsListSaysIt)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Eckpunkt A, B, C;
    } faelle[] = {{{1, 2, 3}, {4, 6, 3}, {-1, 4, 7}},
                  {{0.5, 1.25, -2}, {3.1, 0, 4}, {-1.5, 2, 0.75}},
                  {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
                  {{1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 1e300}},
                  {{0, 0, 0}, {inf, 0, 0}, {0, 4, 0}},
                  {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                  {{1e-300, 0, 0}, {0, 2e-300, 0}, {0, 0, 3e-300}}};
    for (const auto& f : faelle) {
        const Ergebnis e = berechne(f.A, f.B, f.C);
        const std::string json = seitendaten(f.A, f.B, f.C, e);
        // The report's own level: the vertices and its measures besides the
        // three records.
        WieGelistet w{json, namenVon(json), {}};
        jederEckpunkt(f.A, f.B, f.C, w);
        jederWert(e, w);
        for (const std::string& fehler : w.fehler) {
            ADD_FAILURE() << "report: " << fehler;
        }
        EXPECT_EQ(w.namen.size(), static_cast<std::size_t>(w.gelistet) + 3) << "fields beyond the report's list";
        erwarteWieGelistet(feld(json, "kenngroessen"), berechneKenngroessen(f.A, f.B, f.C), "kenngroessen");
        erwarteWieGelistet(feld(json, "ebene"), berechneEbenenmasse(f.A, f.B, f.C), "ebene");
        erwarteWieGelistet(feld(json, "rechenweg"), berechneRechenweg(f.A, f.B, f.C), "rechenweg");
        // A point P beside it: off the plane, in it, and at infinity.
        for (const Eckpunkt P : {Eckpunkt{9, -4, 10}, f.B, Eckpunkt{0, inf, 0}}) {
            const std::string punkt = punktdaten(f.A, f.B, f.C, P);
            EXPECT_EQ(namenVon(punkt), (std::vector<std::string>{"masse", "rechenweg"}));
            erwarteWieGelistet(feld(punkt, "masse"), berechnePunktmasse(f.A, f.B, f.C, P), "punkt masse");
            erwarteWieGelistet(feld(punkt, "rechenweg"), berechnePunktrechenweg(f.A, f.B, f.C, P), "punkt rechenweg");
            // With a direction v: the line through P, meeting E, along AB
            // (parallel to E), and none.
            for (const Eckpunkt v : {Eckpunkt{1, 1, 1}, kante(f.A, f.B), Eckpunkt{0, 0, 0}}) {
                const std::string gerade = punktdaten(f.A, f.B, f.C, P, &v);
                EXPECT_EQ(namenVon(gerade), (std::vector<std::string>{"masse", "rechenweg", "gerade", "geradenweg"}));
                erwarteWieGelistet(feld(gerade, "gerade"), berechneGeradenmasse(f.A, f.B, f.C, P, v), "gerade");
                erwarteWieGelistet(feld(gerade, "geradenweg"), berechneGeradenrechenweg(f.A, f.B, f.C, P, v),
                                   "geradenweg");
            }
        }
    }
}

}  // namespace
