// Runs dreieck.js as the page runs it, under node, with every read waiting:
// each read gets one byte, later, so that every place of the number read
// and of the closing reads suspends the program once, and the wait for the
// report's paint suspends it too. Meanwhile the page's calls that come while
// the program waits (a point P, the unseen warm-ups) are made. Writes what
// the program wrote, then a line with the exit status, the bytes beside a
// report and the answer for P; a function on a waiting stack that the
// suspension does not know about traps instead.
//
//     node web-probe.js dreieck.js INPUT
"use strict";
const [programm, eingabe] = process.argv.slice(2);
const Dreieck = require(require("path").resolve(programm));

const bytes = Buffer.from(eingabe, "latin1");
let gelesen = 0;
let geschrieben = "";
let instanz = null;
let bericht = "-";
let punkt = "-";
const spaeter = () => new Promise((weiter) => setImmediate(weiter));

function frage(text) {
  const roh = Buffer.from(text);
  const platz = instanz._dreieck_punkt_platz(roh.length);
  instanz.HEAPU8.set(roh, platz);
  const zeiger = instanz._dreieck_punkt();
  return Buffer.from(instanz.HEAPU8.subarray(zeiger, instanz.HEAPU8.indexOf(0, zeiger))).toString();
}

Dreieck({
  schreibe: (b) => (geschrieben += Buffer.from(b).toString("latin1")),
  lies: async () => {
    await spaeter();
    if (instanz && gelesen === 0) {
      instanz._dreieck_vorwaermen();
    }
    return bytes.subarray(gelesen, gelesen < bytes.length ? ++gelesen : gelesen);
  },
  gemalt: spaeter,
  zeichne: (b) => {
    // Once, with the report on the screen before it.
    bericht = bericht === "-" && geschrieben.endsWith("Bitte Taste druecken\n") ? JSON.stringify(b).length : "twice";
    setImmediate(() => {
      instanz._dreieck_punkt_vorwaermen();
      punkt = frage("9 -4 10").length + " " + JSON.stringify(frage("9,5 1 1"));
    });
  },
  ende: (status) =>
    setImmediate(() => process.stdout.write(Buffer.from(`${geschrieben}status ${status} ${bericht} ${punkt}\n`, "latin1"))),
  onAbort: (was) => {
    process.stderr.write(`aborted: ${was}\n`);
    process.exitCode = 1;
  },
}).then((m) => (instanz = m));
