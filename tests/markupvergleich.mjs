// Two builds of the page, side by side in one engine: types the same
// triangles into each, with and without P, at three window sizes, turns
// the picture in space and shows the triangle large, and compares the
// markup of both pictures and of the whole page at every step, and the
// printed school triangle word by word with its places (poppler's
// pdftotext). For a change in the page's scripts or styles that is meant
// to change nothing the user sees; by hand, not in CI:
//
//   node tests/markupvergleich.mjs ALT/dreieck.html NEU/dreieck.html [chromium|firefox]
//
// The scripts' and styles' own text and the policy's hashes of them are
// left out of the page's markup: they are what changed.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fehlt, starte } from "./browser.mjs";

const [alt, neu, engine = "chromium"] = process.argv.slice(2);
if (!alt || !neu) {
  console.error("usage: node tests/markupvergleich.mjs ALT.html NEU.html [chromium|firefox]");
  process.exit(2);
}
const grund = fehlt(engine);
if (grund) {
  console.error(grund);
  process.exit(77);
}

const ENDE = "Bitte Programm beenden mit ENTER";
const DREIECKE = [
  ["the school triangle", "1 2 3 4 6 3 -1 4 7", "9 -4 10"],
  ["decimals", "-1.25 2.5 0.75 3.125 -0.5 2 0.5 3.75 -1.5", "0.1 0.2 0.3"],
  ["a right angle", "0 0 0 3 0 0 0 4 0", "1 1 5"],
  ["a plane through O", "1 2 3 2 -1 1 3 1 4", "2 3 6"],
  ["B and C by O and S3", "2 -1 3 5 3 3 1 1 7", "-4 0 7"],
  ["small and far out", "1e10 1e10 1e10 10000000001 1e10 1e10 1e10 10000000000.5 10000000001", "1e10 1e10 1e10"],
  ["long coordinates", "123.456 -7.5 0.001 -45.25 88.125 3 1.5 2.5 -333.75", "10 10 10"],
  ["collinear", "0 0 0 1 1 1 3 3 3", "1 0 0"],
  ["collinear, A in the middle", "0 0 0 1 0 0 -2 0 0", null],
  ["coinciding", "1 2 3 1 2 3 4 5 6", null],
  ["a needle", "0 0 0 1 0 0 1 1e-9 0", null],
  ["huge", "0 0 0 3e300 0 0 0 4e300 0", null],
  ["thin", "0 0 0 1 0 0 0.075 0.01 0", "0 0 1"],
  ["obtuse and narrow", "0 0 0 1 0 0 -0.02507 0.0358 0", null],
];
const FENSTER = [[900, 700], [1280, 800], [360, 640]];
const SCHRITTE = ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowDown", "ArrowDown", "ArrowLeft", "ArrowUp", "ArrowUp"];

// The pictures' markup and the page's, without the scripts' and styles'
// text and the policy's hashes.
function markup() {
  const bild = (id) => {
    const e = document.getElementById(id);
    return e ? e.outerHTML : null;
  };
  const kopie = document.documentElement.cloneNode(true);
  for (const e of kopie.querySelectorAll("script, style")) e.textContent = "";
  for (const e of kopie.querySelectorAll("meta[http-equiv]")) {
    e.setAttribute("content", e.getAttribute("content").replace(/'sha\d+-[^']*'/g, "'…'"));
  }
  return { zeichnung: bild("zeichnung"), raumbild: bild("raumbild"), seite: kopie.outerHTML };
}

const browser = { alt: await starte(engine), neu: await starte(engine) };
console.log(`# ${engine}: ${browser.alt.version}`);
const seite = { alt: "file://" + path.resolve(alt), neu: "file://" + path.resolve(neu) };

async function warte(b, bedingung, was) {
  const bis = Date.now() + 15000;
  while (!(await b.werte(bedingung))) {
    if (Date.now() > bis) throw new Error(`${was} did not come`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// One triangle in one page: the markup after the report, after P, after
// each turn, with the triangle large where it can be, and back.
async function schritte(b, url, [breite, hoehe], zahlen, punkt) {
  const stand = [];
  await b.fenster(breite, hoehe);
  await b.oeffne(url);
  await b.tippe(zahlen);
  await b.taste("Enter");
  await warte(b, () => document.getElementById("bildschirm").textContent.includes("Bitte Programm beenden mit ENTER") &&
                       Seite.fertig(), ENDE);
  stand.push(["the report", await b.werte(markup)]);
  if (punkt && (await b.werte(() => !document.getElementById("punktzeile").hidden))) {
    await b.werte(() => document.getElementById("punkt").focus());
    await b.tippe(punkt);
    await b.taste("Enter");
    await warte(b, () => Seite.fertig(), "P");
    stand.push([`P ${punkt}`, await b.werte(markup)]);
  }
  if (await b.werte(() => document.getElementById("raumbild") !== null)) {
    await b.werte(() => document.getElementById("raumbild").focus());
    for (const [i, taste] of SCHRITTE.entries()) {
      await b.taste(taste);
      stand.push([`turn ${i + 1} (${taste})`, await b.werte(markup)]);
    }
    for (const knopf of ["nah", "ebene", "schraegbild"]) {
      if (await b.werte((id) => !document.getElementById(id).hidden, knopf)) {
        await b.werte((id) => document.getElementById(id).click(), knopf);
        stand.push([`button ${knopf}`, await b.werte(markup)]);
      }
    }
  }
  return stand;
}

// The first line where two texts part, with a little of each.
function unterschied(a, b) {
  let i = 0;
  while (i < a.length && a[i] === b[i]) ++i;
  return `at ${i}:\n    old …${a.slice(Math.max(0, i - 80), i + 120)}\n    new …${b.slice(Math.max(0, i - 80), i + 120)}`;
}

// The printed page's words with their places, from each build.
async function druck(b, url) {
  await b.fenster(900, 700);
  await b.oeffne(url);
  await b.tippe("1 2 3 4 6 3 -1 4 7");
  await b.taste("Enter");
  await warte(b, () => document.getElementById("bildschirm").textContent.includes("Bitte Programm beenden mit ENTER") &&
                       Seite.fertig(), ENDE);
  const pdf = await b.pdf();
  if (!pdf) return null;
  const datei = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "vergleich-")), "seite.pdf");
  fs.writeFileSync(datei, pdf);
  const woerter = execFileSync("pdftotext", ["-bbox", datei, "-"], { encoding: "utf8" });
  fs.rmSync(path.dirname(datei), { recursive: true });
  return woerter.replace(/<head>[\s\S]*<\/head>/, "");
}

let verglichen = 0;
const fehler = [];
try {
  for (const fenster of FENSTER) {
    for (const [name, zahlen, punkt] of DREIECKE) {
      const [a, n] = [await schritte(browser.alt, seite.alt, fenster, zahlen, punkt),
                      await schritte(browser.neu, seite.neu, fenster, zahlen, punkt)];
      if (a.length !== n.length) {
        fehler.push(`${fenster.join("×")} ${name}: ${a.length} steps old, ${n.length} new`);
        continue;
      }
      a.forEach(([schritt, alt], i) => {
        for (const teil of ["zeichnung", "raumbild", "seite"]) {
          ++verglichen;
          if (alt[teil] !== n[i][1][teil]) {
            fehler.push(`${fenster.join("×")} ${name}, ${schritt}: ${teil} differs ${unterschied(String(alt[teil]), String(n[i][1][teil]))}`);
          }
        }
      });
      console.log(`${fenster.join("×")} ${name}: ${a.length} steps`);
    }
  }
  const [a, n] = [await druck(browser.alt, seite.alt), await druck(browser.neu, seite.neu)];
  if (a !== null) {
    ++verglichen;
    if (a !== n) fehler.push(`the print differs ${unterschied(a, n)}`);
    console.log(`the print: ${(a.match(/<page /g) || []).length} pages, ${(a.match(/<word /g) || []).length} words`);
  }
} finally {
  await browser.alt.schliesse();
  await browser.neu.schliesse();
}
console.log(`${verglichen} markups compared, ${fehler.length} differ`);
for (const f of fehler) console.log(f);
process.exit(fehler.length ? 1 : 0);
