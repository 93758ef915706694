#include "seite.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "dialog.h"
#include "ebene.h"
#include "geometrie.h"
#include "rechenweg.h"

namespace {

// "[a,b,c]", each written by f.
template <class T, class F>
void dreier(std::string& aus, const T& a, const T& b, const T& c, F f)
{
    aus += '[';
    f(aus, a);
    aus += ',';
    f(aus, b);
    aus += ',';
    f(aus, c);
    aus += ']';
}

// A JSON object written field by field; every name and text here is plain
// ASCII without quotes or backslashes.
class Objekt {
public:
    explicit Objekt(std::string& aus) : aus_(aus) { aus_ += '{'; }
    ~Objekt() { aus_ += '}'; }
    Objekt(const Objekt&) = delete;
    Objekt& operator=(const Objekt&) = delete;

    std::string& feld(const std::string& name)
    {
        if (!erstes_) {
            aus_ += ',';
        }
        erstes_ = false;
        aus_ += '"' + name + "\":";
        return aus_;
    }

    void zahl(const std::string& name, double x) { schreibe(feld(name), x); }

    void punkt(const std::string& name, Eckpunkt P) { dreier(feld(name), P.x1, P.x2, P.x3, schreibe); }

    void text(const std::string& name, const std::string& wert) { feld(name) += '"' + wert + '"'; }

    static void schreibe(std::string& aus, double x)
    {
        if (std::isnan(x)) {
            aus += "null";
        } else if (std::isinf(x)) {
            aus += x < 0 ? "-1e999" : "1e999";
        } else {
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "%.17g", x);
            aus += puffer;
        }
    }

private:
    std::string& aus_;
    bool erstes_ = true;
};

// An exact value crosses as its parts, never as text to be read back: a
// number {"z", "n", "r"} for z/n * sqrt(r), each a decimal string; a vector
// or point an array of three numbers; the plane {"n", "d"}; the perimeter
// the array of its terms; an exact angle its degrees. A value without a
// form is left out.
struct AlsJson {
    Objekt& o;

    static bool da(const ExakterVektor& v) { return v.x1.gibt && v.x2.gibt && v.x3.gibt; }
    static void zahl(std::string& aus, const Exakt& x)
    {
        Objekt t(aus);
        t.text("z", x.zaehler);
        t.text("n", x.nenner);
        t.text("r", x.radikand);
    }
    static void vektor(std::string& aus, const ExakterVektor& v) { dreier(aus, v.x1, v.x2, v.x3, zahl); }

    void operator()(const char* name, const Exakt& x)
    {
        if (x.gibt) {
            zahl(o.feld(name), x);
        }
    }
    void operator()(const char* name, const ExakterVektor& v)
    {
        if (da(v)) {
            vektor(o.feld(name), v);
        }
    }
    void operator()(const char* name, Grad g)
    {
        if (g.wert >= 0) {
            o.feld(name) += std::to_string(g.wert);
        }
    }
    void operator()(const char* name, const ExakteEbene& e)
    {
        if (da(e.n) && e.d.gibt) {
            Objekt t(o.feld(name));
            vektor(t.feld("n"), e.n);
            zahl(t.feld("d"), e.d);
        }
    }
    void operator()(const char* name, const std::vector<Exakt>& terme)
    {
        if (!terme.empty()) {
            std::string& aus = o.feld(name);
            aus += '[';
            for (std::size_t i = 0; i < terme.size(); ++i) {
                aus += i > 0 ? "," : "";
                zahl(aus, terme[i]);
            }
            aus += ']';
        }
    }
};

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

}  // namespace

std::string seitendaten(Eckpunkt A, Eckpunkt B, Eckpunkt C, const Ergebnis& e)
{
    std::string aus;
    {
        Objekt o(aus);
        o.punkt("A", A);
        o.punkt("B", B);
        o.punkt("C", C);
        const struct {
            const char* name;
            double wert;
        } masse[] = {{"AB", e.AB},
                     {"AC", e.AC},
                     {"BC", e.BC},
                     {"cos_BAC", e.cos_BAC},
                     {"cos_ABC", e.cos_ABC},
                     {"cos_BCA", e.cos_BCA},
                     {"Bogen_BAC", e.Bogen_BAC},
                     {"Bogen_ABC", e.Bogen_ABC},
                     {"Bogen_BCA", e.Bogen_BCA},
                     {"Winkel_BAC", e.Winkel_BAC},
                     {"Winkel_ABC", e.Winkel_ABC},
                     {"Winkel_BCA", e.Winkel_BCA},
                     {"halbesProdukt", e.halbesProdukt},
                     {"Flaecheninhalt", e.Flaecheninhalt}};
        for (const auto& m : masse) {
            o.zahl(m.name, m.wert);
        }
        {
            // The report's numbers as it wrote them.
            Objekt t(o.feld("bericht"));
            for (const auto& m : masse) {
                const std::string n = m.name;
                if (n.size() == 2 || n.rfind("Winkel_", 0) == 0 || n == "Flaecheninhalt") {
                    t.text(n, festkomma(m.wert));
                }
            }
        }
        {
            const Kenngroessen k = berechneKenngroessen(A, B, C);
            Objekt g(o.feld("kenngroessen"));
            g.zahl("Umfang", k.Umfang);
            g.zahl("Hoehe_A", k.Hoehe_A);
            g.zahl("Hoehe_B", k.Hoehe_B);
            g.zahl("Hoehe_C", k.Hoehe_C);
            g.zahl("Seitenhalbierende_A", k.Seitenhalbierende_A);
            g.zahl("Seitenhalbierende_B", k.Seitenhalbierende_B);
            g.zahl("Seitenhalbierende_C", k.Seitenhalbierende_C);
            g.zahl("Umkreisradius", k.Umkreisradius);
            g.zahl("Inkreisradius", k.Inkreisradius);
            g.punkt("Schwerpunkt", k.Schwerpunkt);
            g.punkt("Umkreismittelpunkt", k.Umkreismittelpunkt);
            g.punkt("Inkreismittelpunkt", k.Inkreismittelpunkt);
            g.punkt("Hoehenschnittpunkt", k.Hoehenschnittpunkt);
            g.punkt("Normale", k.Normale);
            g.zahl("Ebene_d", k.Ebene_d);
            g.text("Art_Seiten", name(k.Art_Seiten));
            g.text("Art_Winkel", name(k.Art_Winkel));
        }
        {
            // The plane's doubles, for what has no exact form.
            const Ebenenmasse m = berechneEbenenmasse(A, B, C);
            Objekt g(o.feld("ebene"));
            g.zahl("Abstand_Ursprung", m.Abstand_Ursprung);
            g.punkt("Lotfusspunkt_Ursprung", m.Lotfusspunkt_Ursprung);
            g.punkt("Spurpunkt_1", m.Spurpunkt_1);
            g.punkt("Spurpunkt_2", m.Spurpunkt_2);
            g.punkt("Spurpunkt_3", m.Spurpunkt_3);
            g.zahl("cos_E_x2x3", m.cos_E_x2x3);
            g.zahl("cos_E_x1x3", m.cos_E_x1x3);
            g.zahl("cos_E_x1x2", m.cos_E_x1x2);
            g.zahl("Winkel_E_x2x3", m.Winkel_E_x2x3);
            g.zahl("Winkel_E_x1x3", m.Winkel_E_x1x3);
            g.zahl("Winkel_E_x1x2", m.Winkel_E_x1x2);
            g.punkt("Punkt_D", m.Punkt_D);
        }
        {
            // The worked solution's exact forms by name; none where it has none.
            Objekt r(o.feld("rechenweg"));
            const Rechenweg w = berechneRechenweg(A, B, C);
            if (w.gibt) {
                jederWert(w, AlsJson{r});
            }
        }
    }
    return aus;
}
