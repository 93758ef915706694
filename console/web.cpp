// Platform: the entry point of the WebAssembly build, and the one place
// where its bytes leave and enter. In a web page they go to and come from
// the functions the page hands in (Module.schreibe and Module.lies); under
// node, with no such functions, they are the process's standard output and
// input, so that `node dreieck.js` is the same console program as on Linux.
// A report's vertices and measures, the further measures of the triangle
// and its worked solution also go to the page (Module.zeichne), by name,
// for its drawing, its table and its Rechenweg.
#include <emscripten.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "dialog.h"
#include "geometrie.h"
#include "seite.h"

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

// Whether a page shows what stands beside a report; not under node.
EM_JS(int, dreieck_mit_seite, (), { return Module["zeichne"] ? 1 : 0; });

// Waits until the page has painted the report: its exact values take
// longer than a frame on a slow phone, and the report is what the user
// waits for.
EM_ASYNC_JS(void, dreieck_nach_dem_bericht, (), { await Module["gemalt"](); });

// What the page draws and shows beside a report, as one JSON text (see
// seite.h): NaN comes as null.
EM_JS(void, dreieck_zeichne, (const char* daten, int laenge), {
    var text = new TextDecoder().decode(HEAPU8.slice(daten, daten + laenge));
    Module["zeichne"](JSON.parse(text, function(name, wert) { return wert === null ? NaN : wert; }));
});

// Which vertices coincide, for the page to say so: 1 for A and B, 2 for A
// and C, 4 for B and C, added.
EM_JS(void, dreieck_gleich, (int paare), {
    if (Module["gleich"]) {
        Module["gleich"](paare);
    }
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

// The triangle of the last report, for a point P the page asks about.
struct Bericht {
    bool steht;
    Eckpunkt A;
    Eckpunkt B;
    Eckpunkt C;
};
Bericht bericht{};

void zeichne(Eckpunkt A, Eckpunkt B, Eckpunkt C, Ergebnis e)
{
    if (dreieck_mit_seite() == 0) {
        return;
    }
    bericht = {true, A, B, C};
    dreieck_nach_dem_bericht();
    const std::string daten = seitendaten(A, B, C, e);
    dreieck_zeichne(daten.data(), static_cast<int>(daten.size()));
}

// Where vertices coincide, the page says which beside the program's line.
void abgewiesen(Eckpunkt A, Eckpunkt B, Eckpunkt C)
{
    dreieck_gleich((gleich(A, B) ? 1 : 0) + (gleich(A, C) ? 2 : 0) + (gleich(B, C) ? 4 : 0));
}

// The point P typed beside the report: the page writes its text, in
// UTF-8, into the room dreieck_punkt_platz makes, and the direction v's
// into dreieck_richtung_platz's (empty for none), then dreieck_punkt gives
// what the page shows of them, as one JSON text (seite.h) ending in a NUL,
// or "" where P's text is not three numbers or no report stands; the line
// only where v's text is three numbers. The page calls them while the
// program waits at a read (where a call through emscripten's ccall would
// wait for the program's end); they touch nothing the dialogue uses.
std::string punkttext;
std::string richtungstext;
std::string punktantwort;

}  // namespace

// Works out a triangle's report and what the page shows beside it, unseen,
// while the user types: the engine compiles each function of the program
// the first time it runs, which would otherwise fall between the last
// Enter and the report (a third of that time on a phone).
extern "C" EMSCRIPTEN_KEEPALIVE void dreieck_vorwaermen()
{
    const Eckpunkt A{1, 2, 3};
    const Eckpunkt B{4, 6, 3};
    const Eckpunkt C{-1, 4, 7};
    const Ergebnis e = berechne(A, B, C);
    std::string text = festkomma(e.AB);
    text += seitendaten(A, B, C, e);
}

// The same for a point P beside the report, once what stands beside it
// is shown: while the user reads it, not while they type.
extern "C" EMSCRIPTEN_KEEPALIVE void dreieck_punkt_vorwaermen()
{
    if (bericht.steht) {
        const Eckpunkt v{1, 1, 1};
        const std::string text = punktdaten(bericht.A, bericht.B, bericht.C, {9, -4, 10}, &v);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE char* dreieck_punkt_platz(int laenge)
{
    punkttext.assign(static_cast<std::size_t>(laenge), '\0');
    return punkttext.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE char* dreieck_richtung_platz(int laenge)
{
    richtungstext.assign(static_cast<std::size_t>(laenge), '\0');
    return richtungstext.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* dreieck_punkt()
{
    Eckpunkt P{};
    Eckpunkt v{};
    const bool mitRichtung = liesPunkt(richtungstext, v);
    punktantwort = bericht.steht && liesPunkt(punkttext, P)
                       ? punktdaten(bericht.A, bericht.B, bericht.C, P, mitRichtung ? &v : nullptr)
                       : "";
    return punktantwort.c_str();
}

int main()
{
    Eingabe ein;
    Ausgabe ausgabe;
    std::ostream aus(&ausgabe);
    const int status = dialog(ein, aus, zeichne, abgewiesen);
    aus.flush();
    dreieck_ende(status);
    return status;
}
