// How many one-token faults planted in the page's scripts the page's tests
// catch: a seeded sample of mutants (a comparison, an operator, a
// constant, a logical, a deleted statement), each put into a copy of the
// built page with its Content-Security-Policy hash mended, each run
// through the picture's geometry under node, then the browser test in one
// engine. Prints every survivor by its line in web/, to be read, and the figures. Not a test:
// it takes minutes.
//
//     node tests/mutanten.mjs build-web/dreieck.html [ANZAHL] [ENGINE] [SAAT] [ZUGLEICH]
//
// ZUGLEICH is how many mutants run at a time (2).
import { spawn, spawnSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const [seite, anzahl = "100", engine = "chromium", saat = "20261214", zugleich = "2"] = process.argv.slice(2);
if (!seite) {
  console.error("usage: node tests/mutanten.mjs build-web/dreieck.html [ANZAHL] [ENGINE] [SAAT] [ZUGLEICH]");
  process.exit(2);
}
const quelle = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "web");
// The page's scripts, as the build takes them.
const SKRIPTE = fs.readFileSync(path.join(quelle, "skripte.txt"), "utf8").split("\n").filter(Boolean);
const html = fs.readFileSync(seite, "utf8");
const test = path.join(path.dirname(new URL(import.meta.url).pathname), "seite_test.mjs");
const geometrie = path.join(path.dirname(new URL(import.meta.url).pathname), "raumgeometrie_test.mjs");

const hash = (text) => "'sha256-" + crypto.createHash("sha256").update(text).digest("base64") + "'";

// A small seeded generator, so that a sample can be drawn again.
let zustand = BigInt(saat);
function zufall(n) {
  zustand = (zustand * 6364136223846793005n + 1442695040888963407n) % 2n ** 64n;
  return Number((zustand >> 33n) % BigInt(n));
}

const TAUSCH = {
  "<": "<=", "<=": "<", ">": ">=", ">=": ">", "===": "!==", "!==": "===", "==": "!=", "!=": "==",
  "+": "-", "-": "+", "*": "/", "/": "*", "&&": "||", "||": "&&", "true": "false", "false": "true",
};

// Every place where one token can be changed, in code, not in comments or strings.
function orte(text) {
  const gefunden = [];
  const muster = /\/\/[^\n]*|"(?:[^"\\\n]|\\.)*"|\/(?![\/*])(?:[^\/\\\n[]|\\.|\[(?:[^\]\\\n]|\\.)*\])+\/[gimsuy]*(?=[\s,;.)])|(===|!==|==|!=|<=|>=|&&|\|\||[<>+\-*\/])|\b(true|false)\b|(?<![\w.])(\d+(?:\.\d+)?(?:e[+-]?\d+)?)(?![\w.])/g;
  for (let m; (m = muster.exec(text)); ) {
    if (m[1] || m[2]) {
      const alt = m[1] || m[2];
      // ++, --, +=, an arrow or a unary minus before a number are left alone.
      const davor = text[m.index - 1];
      const danach = text[m.index + alt.length];
      if (/[+\-=]/.test(danach) || (alt === "-" || alt === "+") && /[+\-]/.test(davor) || alt === ">" && davor === "=") {
        continue;
      }
      gefunden.push({ stelle: m.index, alt, neu: TAUSCH[alt], art: "operator" });
    } else if (m[3]) {
      const wert = Number(m[3]);
      // (Past 2^53 one more is the same number: there, twice it.)
      const neu = wert === 0 ? 1 : wert + 1 === wert ? 2 * wert : wert + 1;
      gefunden.push({ stelle: m.index, alt: m[3], neu: String(neu), art: "constant" });
    }
  }
  // Whole statements: a line that ends in a semicolon and is not a declaration.
  let stelle = 0;
  for (const zeile of text.split("\n")) {
    const t = zeile.trim();
    // (Not a declaration, and not the mere end of a block: that is no fault, only a syntax error.)
    if (t.endsWith(";") && !/^((var|const|let|return|break|continue)\b|"use strict")/.test(t) && !/^[/})\]]/.test(t)) {
      gefunden.push({ stelle: stelle + zeile.indexOf(t), alt: t, neu: "", art: "deleted statement" });
    }
    stelle += zeile.length + 1;
  }
  return gefunden;
}

// The mutants are planted in the sources, where their lines are named, and
// put into the page as the build puts a script there.
const { verdichte } = createRequire(import.meta.url)("../cmake/skripte.js");
const alle = [];
const texte = {};
for (const skript of SKRIPTE) {
  const text = fs.readFileSync(path.join(quelle, skript), "utf8");
  texte[skript] = verdichte(text, skript);
  if (!html.includes(texte[skript])) {
    console.error(`${skript} is not in ${seite} as it stands: build the page from this source first`);
    process.exit(2);
  }
  for (const ort of orte(text)) {
    alle.push({ skript, text, ...ort });
  }
}
const stichprobe = [];
while (stichprobe.length < Math.min(Number(anzahl), alle.length)) {
  const [m] = alle.splice(zufall(alle.length), 1);
  stichprobe.push(m);
}

function lauf(m) {
  let mutiert;
  try {
    mutiert = verdichte(m.text.slice(0, m.stelle) + m.neu + m.text.slice(m.stelle + m.alt.length), m.skript);
  } catch {
    // The build refuses it.
    return Promise.resolve("build");
  }
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), "mutant-"));
  const alt = texte[m.skript];
  const seiteNeu = html.replace(alt, () => mutiert).replace(hash(alt), hash(mutiert));
  fs.writeFileSync(path.join(ordner, "dreieck.html"), seiteNeu);
  fs.copyFileSync(path.join(path.dirname(seite), "dreieck.js"), path.join(ordner, "dreieck.js"));
  // First the picture's geometry under node, which takes a second.
  const web = path.join(ordner, "web");
  fs.mkdirSync(web);
  for (const s of SKRIPTE) {
    fs.writeFileSync(path.join(web, s), s === m.skript ? mutiert : texte[s]);
  }
  const knoten = spawnSync(process.execPath, ["--test", geometrie], { stdio: "ignore",
                                                                   env: { ...process.env, RAUMGEOMETRIE_SKRIPTE: web } });
  if (knoten.status !== 0) {
    fs.rmSync(ordner, { recursive: true, force: true });
    return Promise.resolve("node");
  }
  return new Promise((fertig) => {
    // A caught fault mostly shows as something that never appears: wait
    // less; and the first failure ends the run.
    const p = spawn(process.execPath, [test, engine, path.join(ordner, "dreieck.html")], {
      stdio: "ignore",
      env: { ...process.env, SEITE_FRIST: "3000", SEITE_ABBRUCH: "1" },
      detached: true,
    });
    // A page that loops for ever holds the test: then the test and its
    // browser go, and the mutant counts as caught.
    // (Well past the whole test's time, which a survivor takes.)
    let gehalten = false;
    const frist = setTimeout(() => {
      gehalten = true;
      process.kill(-p.pid, "SIGKILL");
    }, 400000);
    p.on("exit", (status) => {
      clearTimeout(frist);
      // (A browser left behind by the test goes with it.)
      try {
        process.kill(-p.pid, "SIGKILL");
      } catch {
        // None was left.
      }
      fs.rmSync(ordner, { recursive: true, force: true });
      fertig(gehalten ? "held" : status);
    });
  });
}

const zeileVon = (m) => m.text.slice(0, m.stelle).split("\n").length;
let gefangen = 0;
const ueberlebt = [];
let naechster = 0;
async function arbeite() {
  while (naechster < stichprobe.length) {
    const i = naechster++;
    const m = stichprobe[i];
    const status = await lauf(m);
    const beschreibung = `${m.skript}:${zeileVon(m)} ${m.art}: ${JSON.stringify(m.alt)} -> ${JSON.stringify(m.neu)}`;
    if (status === 0) {
      ueberlebt.push(beschreibung);
      console.log(`${i + 1}/${stichprobe.length} SURVIVED ${beschreibung}`);
    } else {
      ++gefangen;
      console.log(`${i + 1}/${stichprobe.length} caught   ${beschreibung}${status === "held" ? " (held the test)" : status === "node" ? " (under node)" : status === "build" ? " (by the build)" : ""}`);
    }
  }
}
// The page as built must pass first: otherwise every mutant counts as caught.
const ohne = await lauf({ skript: SKRIPTE[0], text: texte[SKRIPTE[0]], stelle: 0, alt: "", neu: "" });
if (ohne !== 0) {
  console.error(`the page as built fails its tests (${ohne}): no figure`);
  process.exit(2);
}
await Promise.all(Array.from({ length: Number(zugleich) }, arbeite));
console.log(`\n${gefangen} of ${stichprobe.length} mutants caught (${((100 * gefangen) / stichprobe.length).toFixed(1)}%), ` +
  `from ${alle.length + stichprobe.length} places in ${SKRIPTE.join(", ")}; survivors:`);
for (const b of ueberlebt) {
  console.log("  " + b);
}
