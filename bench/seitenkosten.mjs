// What the web page costs to load and to run, in each browser engine,
// beside a blank page in the same engine, beside its goals, and beside the
// native program.
//
//     node bench/seitenkosten.mjs [build-web] [build/dreieck] [ENGINE ...] [--vergleich OTHER-build-web]
//
// Prints the size of the page and its script, plain and gzipped; then for
// each engine (chromium, firefox, webkit; all by default), each time in a
// freshly started browser: the time from opening a blank page to its one
// line showing, the time from opening the page to the first prompt, and the
// time from the ninth Enter to the next paint of the report on the extreme
// triangle of startkosten.py, of the table of further measures beside its
// drawing, of the worked solution (Rechenweg), and of both pictures (the
// flat drawing and the one in space), on that triangle and on the school
// triangle A(1|2|3), B(4|6|3), C(-1|4|7), taken by the page's own clock,
// with the time an arrow key's turn of the picture in space takes to be
// laid out; and that report's time in the native
// program, through a pipe; and the time a paste of 200,000 lines takes to
// run the dialogue to its end, with the longest the page was held at once
// meanwhile, and the same for one line of 5 MB sent with Enter. Medians of
// several runs. Goals: at most 472 KiB for page and script
// (bench/seitengroesse.mjs), the first prompt within 1 s and at most 0.1 s
// after the blank page's line, the school triangle's report painted within a
// frame (16 ms), the extreme report and its table within 0.2 s,
// each Rechenweg within 0.1 s, both pictures within 50 ms, a turn step
// within a frame (16 ms),
// the paste within 1 s, held at most 0.2 s at once, a point P's section
// (Rechenweg, table and picture) painted within 50 ms of its Enter on both
// triangles; and in Chromium on a
// CPU slowed 4×, as for a phone, the school triangle's report painted
// within 64 ms and everything beside it within 400 ms. With --vergleich
// DIR, the same measures of that build (the starting commit's) beside
// these, as ratios. Needs
// what tests/browser.mjs needs; runs itself under xvfb-run for WebKit where
// there is no display. Exits 1 if a goal is missed.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { ENGINES, fehlt, starte } from "../tests/browser.mjs";
import { seitengroesse } from "./seitengroesse.mjs";

const argumente = process.argv.slice(2);
// --vergleich DIR: the same measures of another build (the starting
// commit's, say), side by side, as ratios.
const vergleichBei = argumente.indexOf("--vergleich");
const VERGLEICH = vergleichBei >= 0 ? argumente.splice(vergleichBei, 2)[1] : null;
const engines = argumente.filter((a) => ENGINES.includes(a));
const [BAU = "build-web", NATIV = "build/dreieck"] = argumente.filter((a) => !ENGINES.includes(a));

if (!process.env.DISPLAY && spawnSync("sh", ["-c", "command -v xvfb-run"]).status === 0) {
  const lauf = spawnSync("xvfb-run", ["-a", "-s", "-screen 0 1600x1200x24", process.execPath, ...process.argv.slice(1)], {
    stdio: "inherit",
  });
  process.exit(lauf.status ?? 1);
}

const LAEUFE = Number(process.env.LAEUFE || 5);
const SCHULE = "1 2 3 4 6 3 -1 4 7".split(" ");
// The extreme triangle of startkosten.py: coordinates from 1e308 to 4.9e-324.
const EXTREM = "1e308 4.9e-324 -3.7e-200 -2.5e-310 1e308 7.1e150 1.3e-320 -6.02e23 9.9e307".split(" ");
const ERSTER_PROMPT = "Bitte geben Sie x1A ein:";
const LETZTER_PROMPT = "Bitte geben Sie x3C ein:";
const SCHLUSS = "Bitte Programm beenden mit ENTER\n";
const BERICHT = "und den Flaecheninhalt= ";
const LEER = "Eine Zeile.";

const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The text of the element (the page's body where there is none) holds `text`.
function zeigt(id, text) {
  return (id ? document.getElementById(id) : document.body).textContent.includes(text);
}

// Polls the page until `gesucht` holds; returns the milliseconds since `seit`.
async function bis(b, seit, gesucht, ...argumente) {
  const frist = Date.now() + 20000;
  while (!(await b.werte(gesucht, ...argumente))) {
    if (Date.now() > frist) {
      throw new Error(`${b.name}: ${gesucht} never held`);
    }
    await new Promise((r) => setTimeout(r, 2));
  }
  return performance.now() - seit;
}

// The page's own clock at the last Enter (a form submit), and at the
// next paint after the report shows, the table does, both pictures do and
// the Rechenweg does: taken in the frame that paints the change, once its
// layout is done, since a change that is in the page but not yet painted
// is nothing a person sees.
function uhr(bericht) {
  const u = (window.__uhr = {});
  const gemalt = (name, vorher) => {
    if (!(name in u) && !u["_" + name]) {
      u["_" + name] = true;
      requestAnimationFrame(() => {
        if (vorher) vorher();
        document.body.getBoundingClientRect();
        u[name] = performance.now();
      });
    }
  };
  document.addEventListener("submit", () => (u.enter = performance.now()), true);
  new MutationObserver(() => {
    if (document.getElementById("bildschirm").textContent.includes(bericht)) {
      gemalt("bericht");
    }
  }).observe(document.getElementById("bildschirm"), { subtree: true, childList: true, characterData: true });
  new MutationObserver(() => {
    if (document.querySelector("#kenngroessen table")) {
      gemalt("tabelle");
    }
  }).observe(document.getElementById("kenngroessen"), { childList: true });
  // Both pictures in the page and drawn.
  new MutationObserver(() => {
    const raum = document.getElementById("raumbild");
    if (document.getElementById("zeichnung") && raum && raum.querySelector("polygon")) {
      gemalt("bilder", () => (u.breite = raum.getBoundingClientRect().width));
    }
  }).observe(document.getElementById("bilder"), { subtree: true, childList: true });
  const weg = document.getElementById("rechenweg");
  new MutationObserver(() => {
    if (!weg.hidden) {
      // Reading its height lays it out, MathML and all.
      gemalt("rechenweg", () => (u.hoehe = weg.offsetHeight));
    }
  }).observe(weg, { attributes: true });
}

// The ninth Enter of `zahlen` in a fresh page: the page's clock at Enter,
// report, table and Rechenweg.
async function dreieck(b, seite, zahlen) {
  await b.oeffne(seite);
  await bis(b, 0, zeigt, "bildschirm", ERSTER_PROMPT);
  await b.werte(uhr, BERICHT);
  await b.tippe(zahlen.slice(0, 8).join(" "));
  await b.taste("Enter");
  await bis(b, 0, zeigt, "bildschirm", LETZTER_PROMPT);
  await b.tippe(zahlen[8]);
  await b.taste("Enter");
  await bis(b, 0, () => ["bericht", "tabelle", "rechenweg", "bilder"].every((k) => k in window.__uhr));
  return b.werte(() => window.__uhr);
}

// In the page: from Enter in the input for P to the next paint of its
// section, its table rows and the picture, the section laid out; NaN in
// a page without the input.
function punktZeit(text) {
  const zeile = document.getElementById("punktzeile");
  if (!zeile) {
    return NaN;
  }
  document.getElementById("punkt").value = text;
  const start = performance.now();
  zeile.requestSubmit();
  return new Promise((fertig) => {
    requestAnimationFrame(() => {
      const abschnitt = document.getElementById("punkt-abschnitt");
      abschnitt.scrollIntoView();
      document.body.getBoundingClientRect();
      abschnitt.offsetHeight;
      fertig(performance.now() - start);
    });
  });
}

// In the page: the median time of a turn step of the picture in space by
// an arrow key, until it is laid out again.
function drehschritt() {
  const svg = document.getElementById("raumbild");
  const zeiten = [];
  for (let i = 0; i < 40; ++i) {
    const start = performance.now();
    svg.dispatchEvent(new KeyboardEvent("keydown", { key: i % 4 < 2 ? "ArrowRight" : "ArrowDown", bubbles: true }));
    svg.getBoundingClientRect();
    svg.querySelector("text").getBBox();
    zeiten.push(performance.now() - start);
  }
  zeiten.sort((a, b) => a - b);
  return zeiten[zeiten.length >> 1];
}

async function einLauf(engine, leer, seite) {
  let b = await starte(engine);
  let start = performance.now();
  await b.oeffne(leer);
  const leerMs = await bis(b, start, zeigt, null, LEER);
  await b.schliesse();

  b = await starte(engine);
  try {
    start = performance.now();
    await b.oeffne(seite);
    const ersterMs = await bis(b, start, zeigt, "bildschirm", ERSTER_PROMPT);
    // A point P a moment after all stands, as a user takes to type one.
    const u = await dreieck(b, seite, EXTREM);
    await new Promise((r) => setTimeout(r, 500));
    const extremPunktMs = await b.werte(punktZeit, "1e308 -1e308 4.9e-324");
    const schule = await dreieck(b, seite, SCHULE);
    await new Promise((r) => setTimeout(r, 500));
    const punktMs = await b.werte(punktZeit, "9 -4 10");
    return {
      version: b.version, leerMs, ersterMs, berichtMs: u.bericht - u.enter, tabelleMs: u.tabelle - u.enter,
      rechenwegMs: u.rechenweg - u.enter, schuleMs: schule.rechenweg - schule.enter,
      schuleBerichtMs: schule.bericht - schule.enter,
      // (A driver may hand NaN back as null.)
      bilderMs: u.bilder - u.enter, schuleBilderMs: schule.bilder - schule.enter, punktMs: punktMs ?? NaN,
      extremPunktMs: extremPunktMs ?? NaN,
      drehMs: await b.werte(drehschritt),
    };
  } finally {
    await b.schliesse();
  }
}

// In the page: sends `text` as a paste (or, for one line, as the input
// line and Enter) and answers, once the run has ended, how long that took
// and the longest gap between ticks of a 5 ms timer meanwhile: the longest
// the page was held.
function fuegeEin(text, alsZeile) {
  return new Promise((fertig) => {
    const eingabe = document.getElementById("eingabe");
    const start = performance.now();
    let letzter = start;
    let luecke = 0;
    const uhr = setInterval(() => {
      const jetzt = performance.now();
      luecke = Math.max(luecke, jetzt - letzter);
      letzter = jetzt;
    }, 5);
    if (alsZeile) {
      eingabe.value = text;
      document.getElementById("zeile").requestSubmit();
    } else {
      const ereignis = new Event("paste", { cancelable: true });
      ereignis.clipboardData = { getData: () => text };
      eingabe.dispatchEvent(ereignis);
    }
    (function warte() {
      if (!eingabe.disabled) {
        setTimeout(warte, 5);
        return;
      }
      const ende = performance.now();
      clearInterval(uhr);
      fertig([ende - start, Math.max(luecke, ende - letzter)]);
    })();
  });
}

async function einfuegeLauf(engine, seite) {
  const b = await starte(engine);
  try {
    const ergebnis = {};
    for (const [name, text, alsZeile] of [
      ["zeilen", "0\n0\n0\n3\n0\n0\n0\n4\n0\n" + "x\n".repeat(200000), false],
      // Nine numbers and 5 MB more on one line; the second closing read takes a 7.
      ["zeile", "0 0 0 3 0 0 0 4 0 " + "7 ".repeat(2.5e6), true],
    ]) {
      await b.oeffne(seite);
      await bis(b, 0, zeigt, "bildschirm", ERSTER_PROMPT);
      ergebnis[name] = await b.werte(fuegeEin, text, alsZeile);
    }
    return ergebnis;
  } finally {
    await b.schliesse();
  }
}

// Milliseconds from the ninth line to the report and closing prompt.
function nativ() {
  return new Promise((fertig, fehler) => {
    const p = spawn(NATIV, [], { stdio: ["pipe", "pipe", "inherit"] });
    let text = "";
    let start = null;
    p.on("error", fehler);
    p.stdout.on("data", (stueck) => {
      text += stueck.toString("latin1");
      if (start === null && text.includes(LETZTER_PROMPT)) {
        start = performance.now();
        p.stdin.write(EXTREM[8] + "\n");
      } else if (start !== null && text.endsWith(SCHLUSS)) {
        const dauer = performance.now() - start;
        p.stdin.end("\n");
        fertig(dauer);
      }
    });
    p.stdin.write(EXTREM.slice(0, 8).join(" ") + "\n");
  });
}

const groesse = seitengroesse(BAU);
console.log(groesse.text);

const ordner = fs.mkdtempSync(path.join(os.tmpdir(), "seitenkosten-"));
const leer = path.join(ordner, "leer.html");
fs.writeFileSync(leer, `<!DOCTYPE html>\n<html lang="de"><meta charset="utf-8"><title>leer</title><p>${LEER}</p></html>\n`);
const nativMs = [];
for (let i = 0; i < LAEUFE; ++i) {
  nativMs.push(await nativ());
}
const nativMedian = median(nativMs);

let verfehlt = groesse.verfehlt;
console.log(`time, median of ${LAEUFE} fresh starts     blank  first prompt  after blank   report  native  ratio    table`);
console.log(`goals                                        -       1000 ms       100 ms   200 ms                   200 ms`);
for (const engine of engines.length ? engines : ENGINES) {
  const grund = fehlt(engine);
  if (grund) {
    console.log(`  ${engine}: ${grund}`);
    verfehlt = true;
    continue;
  }
  const laeufe = [];
  for (let i = 0; i < LAEUFE; ++i) {
    laeufe.push(await einLauf(engine, "file://" + leer, "file://" + path.resolve(BAU, "dreieck.html")));
  }
  const leerMs = median(laeufe.map((l) => l.leerMs));
  const ersterMs = median(laeufe.map((l) => l.ersterMs));
  const berichtMs = median(laeufe.map((l) => l.berichtMs));
  const tabelleMs = median(laeufe.map((l) => l.tabelleMs));
  const rechenwegMs = median(laeufe.map((l) => l.rechenwegMs));
  const schuleMs = median(laeufe.map((l) => l.schuleMs));
  const [bilderMs, schuleBilderMs, drehMs, schuleBerichtMs, punktMs, extremPunktMs] = [
    "bilderMs", "schuleBilderMs", "drehMs", "schuleBerichtMs", "punktMs", "extremPunktMs",
  ].map((k) => median(laeufe.map((l) => l[k])));
  const pasten = [];
  for (let i = 0; i < LAEUFE; ++i) {
    pasten.push(await einfuegeLauf(engine, "file://" + path.resolve(BAU, "dreieck.html")));
  }
  const [zeilenMs, zeilenHalt, zeileMs, zeileHalt] = [
    (p) => p.zeilen[0], (p) => p.zeilen[1], (p) => p.zeile[0], (p) => p.zeile[1],
  ].map((f) => median(pasten.map(f)));
  const zeile = (ms, breite) => `${ms.toFixed(1)} ms`.padStart(breite);
  console.log(
    `  ${`${engine} (${laeufe[0].version})`.padEnd(34)}${zeile(leerMs, 9)}${zeile(ersterMs, 14)}${zeile(ersterMs - leerMs, 13)}` +
      `${zeile(berichtMs, 9)}${zeile(nativMedian, 9)}${(berichtMs / nativMedian).toFixed(1).padStart(7)}${zeile(tabelleMs, 9)}`,
  );
  console.log(
    `      paste of 200,000 lines ${zeilenMs.toFixed(1)} ms (goal 1000 ms), held at most ${zeilenHalt.toFixed(1)} ms ` +
      `(goal 200 ms); one line of 5 MB ${zeileMs.toFixed(1)} ms, held at most ${zeileHalt.toFixed(1)} ms`,
  );
  console.log(`      the school triangle's report painted after the ninth Enter: ${schuleBerichtMs.toFixed(1)} ms (goal 16 ms)`);
  verfehlt ||= schuleBerichtMs > 16;
  console.log(
    `      Rechenweg laid out after the ninth Enter: school triangle ${schuleMs.toFixed(1)} ms, ` +
      `extreme triangle ${rechenwegMs.toFixed(1)} ms (goal 100 ms each)`,
  );
  verfehlt ||= ersterMs > 1000 || ersterMs - leerMs > 100 || berichtMs > 200 || tabelleMs > 200;
  console.log(
    `      both pictures shown after the ninth Enter: school triangle ${schuleBilderMs.toFixed(1)} ms, ` +
      `extreme triangle ${bilderMs.toFixed(1)} ms (goal 50 ms each); a turn step ${drehMs.toFixed(1)} ms (goal 16 ms)`,
  );
  console.log(`      a point P's section painted after its Enter: school triangle ${punktMs.toFixed(1)} ms, ` +
              `extreme triangle ${extremPunktMs.toFixed(1)} ms (goal 50 ms each)`);
  verfehlt ||= !(punktMs <= 50 && extremPunktMs <= 50);
  verfehlt ||= rechenwegMs > 100 || schuleMs > 100;
  verfehlt ||= bilderMs > 50 || schuleBilderMs > 50 || drehMs > 16;
  verfehlt ||= zeilenMs > 1000 || zeilenHalt > 200;
}
// On a CPU slowed 4×, as for a phone (Chromium only): the school
// triangle's report painted, and everything beside it, after the ninth
// Enter in a fresh page.
async function gebremst(bau) {
  const laeufe = [];
  for (let i = 0; i < LAEUFE; ++i) {
    const b = await starte("chromium");
    try {
      await b.bremse(4);
      const u = await dreieck(b, "file://" + path.resolve(bau, "dreieck.html"), SCHULE);
      laeufe.push([u.bericht - u.enter, Math.max(u.tabelle, u.rechenweg, u.bilder) - u.enter]);
    } finally {
      await b.schliesse();
    }
  }
  return [0, 1].map((k) => median(laeufe.map((l) => l[k])));
}
if ((!engines.length || engines.includes("chromium")) && !fehlt("chromium")) {
  const [bericht, alles] = await gebremst(BAU);
  console.log(`  chromium, CPU slowed 4×: the school triangle's report painted ${bericht.toFixed(1)} ms (goal 64 ms), ` +
              `everything ${alles.toFixed(1)} ms (goal 400 ms)`);
  verfehlt ||= bericht > 64 || alles > 400;
  if (VERGLEICH) {
    const [vb, va] = await gebremst(VERGLEICH);
    console.log(`      beside ${VERGLEICH}: ${vb.toFixed(1)} ms and ${va.toFixed(1)} ms; ratios ` +
                `${(bericht / vb).toFixed(2)} and ${(alles / va).toFixed(2)}`);
  }
}
// The fresh-start measures of the other build, as ratios of this one's.
if (VERGLEICH) {
  for (const engine of (engines.length ? engines : ENGINES).filter((e) => !fehlt(e))) {
    const jetzt = [];
    const vorher = [];
    for (let i = 0; i < LAEUFE; ++i) {
      jetzt.push(await einLauf(engine, "file://" + leer, "file://" + path.resolve(BAU, "dreieck.html")));
      vorher.push(await einLauf(engine, "file://" + leer, "file://" + path.resolve(VERGLEICH, "dreieck.html")));
    }
    const teile = ["ersterMs", "schuleBerichtMs", "tabelleMs", "schuleMs", "rechenwegMs", "schuleBilderMs", "drehMs",
                   "punktMs"].map((k) => {
      const [a, v] = [median(jetzt.map((l) => l[k])), median(vorher.map((l) => l[k]))];
      return `${k.replace(/Ms$/, "")} ${a.toFixed(1)}/${v.toFixed(1)} ms = ${(a / v).toFixed(2)}`;
    });
    console.log(`  ${engine}, this build beside ${VERGLEICH}: ${teile.join(", ")}`);
  }
}
fs.rmSync(ordner, { recursive: true, force: true });
console.log(verfehlt ? "GOAL MISSED" : "goals met");
process.exit(verfehlt ? 1 : 0);
