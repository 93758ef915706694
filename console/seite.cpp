#include "seite.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "ebene.h"
#include "geometrie.h"
#include "gerade.h"
#include "kenngroessen.h"
#include "punkt.h"
#include "rechenweg.h"

// Every record crosses by its own list of values (jederWert), so that this
// file names none of them: the JSON says each value's kind by its shape.
// A list is data that one loop walks (liste.h): a value more costs the page
// its name and its place in the record, not code here.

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

    void text(const std::string& name, const std::string& wert) { feld(name) += '"' + wert + '"'; }

private:
    std::string& aus_;
    bool erstes_ = true;
};

// A double with 17 digits, so that it reads back as itself; NaN as null,
// an infinity as 1e999.
void schreibe(std::string& aus, double x)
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

// An exact number {"z", "n", "r"} for z/n * sqrt(r), each a decimal string.
void schreibe(std::string& aus, const Exakt& x)
{
    Objekt t(aus);
    t.text("z", x.zaehler);
    t.text("n", x.nenner);
    t.text("r", x.radikand);
}

template <class T>
void schreibe(std::string& aus, const T& a, const T& b, const T& c)
{
    dreier(aus, a, b, c, [](std::string& s, const T& x) { schreibe(s, x); });
}

// Each kind by its shape: a double a number, a point an array of three,
// a fact true or false, a kind of triangle its word. An exact value
// crosses as its parts, never as text to be read back: a number
// {"z", "n", "r"}, a vector or point an array of three numbers, the plane
// {"n", "d"}, the perimeter {"summe": [terms]}, an exact angle its whole
// degrees. A value without a form is left out.
struct AlsJson {
    Objekt& o;

    static bool da(const ExakterVektor& v) { return v.x1.gibt && v.x2.gibt && v.x3.gibt; }

    void operator()(const char* name, double x) { schreibe(o.feld(name), x); }
    void operator()(const char* name, Eckpunkt P) { schreibe(o.feld(name), P.x1, P.x2, P.x3); }
    void operator()(const char* name, bool fakt) { o.feld(name) += fakt ? "true" : "false"; }
    void operator()(const char* n, Seitenart art) { o.text(n, name(art)); }
    void operator()(const char* n, Winkelart art) { o.text(n, name(art)); }
    void operator()(const char* n, Lage lage)
    {
        if (lage != Lage::keine) {
            o.text(n, name(lage));
        }
    }
    // A parallelogram's kind with its reason: the right angle by its name,
    // the equal sides by theirs, each only where it holds; none is left out.
    void operator()(const char* n, Viereck v)
    {
        if (v.ecke < 0) {
            return;
        }
        Objekt t(o.feld(n));
        t.text("art", name(v.art));
        const bool recht = v.art == Viereckart::rechteck || v.art == Viereckart::quadrat;
        const bool gleich = v.art == Viereckart::raute || v.art == Viereckart::quadrat;
        if (recht) {
            t.text("rechterWinkel", winkelName(v.ecke));
        }
        if (gleich) {
            t.feld("gleicheSeiten") +=
                std::string("[\"") + seitenName(v.ecke, 0) + "\",\"" + seitenName(v.ecke, 1) + "\"]";
        }
    }
    void operator()(const char* name, const Exakt& x)
    {
        if (x.gibt) {
            schreibe(o.feld(name), x);
        }
    }
    void operator()(const char* name, const ExakterVektor& v)
    {
        if (da(v)) {
            schreibe(o.feld(name), v.x1, v.x2, v.x3);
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
            schreibe(t.feld("n"), e.n.x1, e.n.x2, e.n.x3);
            schreibe(t.feld("d"), e.d);
        }
    }
    void operator()(const char* name, const std::vector<Exakt>& terme)
    {
        if (!terme.empty()) {
            Objekt t(o.feld(name));
            std::string& aus = t.feld("summe");
            aus += '[';
            for (std::size_t i = 0; i < terme.size(); ++i) {
                aus += i > 0 ? "," : "";
                schreibe(aus, terme[i]);
            }
            aus += ']';
        }
    }
};

// A record as a JSON object of its own.
template <class Datensatz>
void datensatz(Objekt& o, const char* name, const Datensatz& d)
{
    Objekt t(o.feld(name));
    jederWert(d, AlsJson{t});
}

}  // namespace

std::string seitendaten(Eckpunkt A, Eckpunkt B, Eckpunkt C, const Ergebnis& e)
{
    std::string aus;
    {
        Objekt o(aus);
        jederEckpunkt(A, B, C, AlsJson{o});
        jederWert(e, AlsJson{o});
        datensatz(o, "kenngroessen", berechneKenngroessen(A, B, C));
        datensatz(o, "ebene", berechneEbenenmasse(A, B, C));
        datensatz(o, "rechenweg", berechneRechenweg(A, B, C));
    }
    return aus;
}

std::string punktdaten(Eckpunkt A, Eckpunkt B, Eckpunkt C, Eckpunkt P, const Eckpunkt* v)
{
    std::string aus;
    {
        Objekt o(aus);
        datensatz(o, "masse", berechnePunktmasse(A, B, C, P));
        datensatz(o, "rechenweg", berechnePunktrechenweg(A, B, C, P));
        if (v) {
            datensatz(o, "gerade", berechneGeradenmasse(A, B, C, P, *v));
            datensatz(o, "geradenweg", berechneGeradenrechenweg(A, B, C, P, *v));
        }
    }
    return aus;
}
