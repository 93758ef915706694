// Platform: the entry point of the WebAssembly build, and the one place
// where its bytes leave and enter. In a web page they go to and come from
// the functions the page hands in (Module.schreibe and Module.lies); under
// node, with no such functions, they are the process's standard output and
// input, so that `node dreieck.js` is the same console program as on Linux.
// A report's vertices and measures, and the further measures of the
// triangle, also go to the page (Module.zeichne), as doubles, for its
// drawing and its table.
#include <emscripten.h>

#include <initializer_list>
#include <ostream>
#include <streambuf>

#include "dialog.h"
#include "geometrie.h"

namespace {

// Writes the bytes out whole. A write that fails (a reader that has gone, a
// full disk) loses them, and the run goes on, as on the console.
// clang-format off
EM_JS(void, dreieck_schreibe, (const char* daten, int laenge), {
    var bytes = HEAPU8.slice(daten, daten + laenge);
    if (Module["schreibe"]) {
        Module["schreibe"](bytes);
        return;
    }
    var fs = require("fs");
    var warte = new Int32Array(new SharedArrayBuffer(4));
    var weg = 0;
    while (weg < bytes.length) {
        try {
            weg += fs.writeSync(1, bytes, weg, bytes.length - weg);
        } catch (fehler) {
            if (fehler.code !== "EAGAIN") {
                return;
            }
            Atomics.wait(warte, 0, 0, 10);
        }
    }
});

// Reads what is there, up to `platz` bytes, waiting for a whole line when
// nothing is; 0 at the end of the input. In the page the wait suspends the
// program until the user presses Enter.
EM_ASYNC_JS(int, dreieck_lies, (char* ziel, int platz), {
    if (Module["lies"]) {
        var zeile = await Module["lies"](platz);
        HEAPU8.set(zeile, ziel);
        return zeile.length;
    }
    var puffer = Buffer.alloc(platz);
    try {
        var gelesen = require("fs").readSync(0, puffer, 0, platz, null);
        HEAPU8.set(puffer.subarray(0, gelesen), ziel);
        return gelesen;
    } catch (fehler) {
        // A read that fails (closed, hung up, timed out) ends the read under
        // way, as on the console; the next one reads on.
        return 0;
    }
});

// The doubles behind a report, by name, and the further measures, for the
// page's drawing and table; nothing under node.
EM_JS(void, dreieck_zeichne, (const double* werte), {
    if (!Module["zeichne"]) {
        return;
    }
    var w = HEAPF64.slice(werte >> 3, (werte >> 3) + 50);
    var punkt = function(i) { return [w[i], w[i + 1], w[i + 2]]; };
    Module["zeichne"]({
        "A": punkt(0),
        "B": punkt(3),
        "C": punkt(6),
        "AB": w[9], "AC": w[10], "BC": w[11],
        "cos_BAC": w[12], "cos_ABC": w[13], "cos_BCA": w[14],
        "Bogen_BAC": w[15], "Bogen_ABC": w[16], "Bogen_BCA": w[17],
        "Winkel_BAC": w[18], "Winkel_ABC": w[19], "Winkel_BCA": w[20],
        "halbesProdukt": w[21], "Flaecheninhalt": w[22],
        "kenngroessen": {
            "Umfang": w[23],
            "Hoehe_A": w[24], "Hoehe_B": w[25], "Hoehe_C": w[26],
            "Seitenhalbierende_A": w[27], "Seitenhalbierende_B": w[28], "Seitenhalbierende_C": w[29],
            "Umkreisradius": w[30], "Inkreisradius": w[31],
            "Schwerpunkt": punkt(32),
            "Umkreismittelpunkt": punkt(35),
            "Inkreismittelpunkt": punkt(38),
            "Hoehenschnittpunkt": punkt(41),
            "Normale": punkt(44),
            "Ebene_d": w[47],
            "Art_Seiten": ["gleichseitig", "gleichschenklig", "unregelmaessig"][w[48]],
            "Art_Winkel": ["spitzwinklig", "rechtwinklig", "stumpfwinklig", "entartet"][w[49]]
        }
    });
});

// A main that was suspended at a read returns to no caller that would end
// the run: this tells the page, or node the exit status.
EM_JS(void, dreieck_ende, (int status), {
    if (Module["ende"]) {
        Module["ende"](status);
    } else {
        process.exitCode = status;
    }
});
// clang-format on

// The same buffering as the console's streams: output collected until the
// dialogue flushes it (before every read) or the buffer is full; input read
// as it comes, a line at a time from a person.
class Ausgabe : public std::streambuf {
public:
    Ausgabe() { setp(puffer, puffer + sizeof puffer); }

protected:
    int_type overflow(int_type c) override
    {
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override
    {
        if (pptr() > pbase()) {
            dreieck_schreibe(pbase(), static_cast<int>(pptr() - pbase()));
            setp(puffer, puffer + sizeof puffer);
        }
        return 0;
    }

private:
    char puffer[4096];
};

class Eingabe : public std::streambuf {
protected:
    int_type underflow() override
    {
        const int gelesen = dreieck_lies(puffer, static_cast<int>(sizeof puffer));
        if (gelesen <= 0) {
            return traits_type::eof();
        }
        setg(puffer, puffer, puffer + gelesen);
        return traits_type::to_int_type(puffer[0]);
    }

private:
    char puffer[4096];
};

void zeichne(Eckpunkt A, Eckpunkt B, Eckpunkt C, Ergebnis e)
{
    const Kenngroessen k = berechneKenngroessen(A, B, C);
    const Eckpunkt* const punkte[] = {&A, &B, &C};
    const Eckpunkt* const mitten[] = {&k.Schwerpunkt, &k.Umkreismittelpunkt, &k.Inkreismittelpunkt,
                                      &k.Hoehenschnittpunkt, &k.Normale};
    double werte[50] = {};
    double* w = werte;
    for (const Eckpunkt* P : punkte) {
        *w++ = P->x1;
        *w++ = P->x2;
        *w++ = P->x3;
    }
    for (const double x : {e.AB,
                           e.AC,
                           e.BC,
                           e.cos_BAC,
                           e.cos_ABC,
                           e.cos_BCA,
                           e.Bogen_BAC,
                           e.Bogen_ABC,
                           e.Bogen_BCA,
                           e.Winkel_BAC,
                           e.Winkel_ABC,
                           e.Winkel_BCA,
                           e.halbesProdukt,
                           e.Flaecheninhalt,
                           k.Umfang,
                           k.Hoehe_A,
                           k.Hoehe_B,
                           k.Hoehe_C,
                           k.Seitenhalbierende_A,
                           k.Seitenhalbierende_B,
                           k.Seitenhalbierende_C,
                           k.Umkreisradius,
                           k.Inkreisradius}) {
        *w++ = x;
    }
    for (const Eckpunkt* P : mitten) {
        *w++ = P->x1;
        *w++ = P->x2;
        *w++ = P->x3;
    }
    *w++ = k.Ebene_d;
    *w++ = static_cast<double>(k.Art_Seiten);
    *w = static_cast<double>(k.Art_Winkel);
    dreieck_zeichne(werte);
}

}  // namespace

int main()
{
    Eingabe ein;
    Ausgabe ausgabe;
    std::ostream aus(&ausgabe);
    const int status = dialog(ein, aus, zeichne);
    aus.flush();
    dreieck_ende(status);
    return status;
}
