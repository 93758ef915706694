// The web page typed at as a person types, in one browser engine: the page
// opens from disk, the test types into the input line and reads the screen
// and the drawing from the page's DOM, and audits the page with axe-core.
//
//     node tests/seite_test.mjs ENGINE PAGE [SCREENSHOT]
//
// ENGINE is chromium, firefox or webkit (see browser.mjs for what each
// needs). Without them the test says why and exits 77, skipped; with CI
// set, that is a failure. SCREENSHOT, if given, is where the page is
// photographed with the report of the 3-4-5 triangle and its drawing.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, afterEach, before, beforeEach, describe, it as test } from "node:test";

import { ENGINES, fehlt, starte } from "./browser.mjs";

const [ENGINE, seite, BILD] = process.argv.slice(2);
if (!ENGINES.includes(ENGINE) || !seite) {
  console.error("usage: node tests/seite_test.mjs chromium|firefox|webkit PAGE [SCREENSHOT]");
  process.exit(2);
}
const grund = fehlt(ENGINE);
if (grund) {
  console.log(`${ENGINE}: ${grund}`);
  process.exit(process.env.CI ? 1 : 77);
}
const URL_SEITE = "file://" + path.resolve(seite);
const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// How long a scenario waits for what it expects; tests/mutanten.mjs shortens it.
const FRIST = Number(process.env.SEITE_FRIST || 10000);
const ENDE = "Bitte Programm beenden mit ENTER";
const NAMEN = ["x1A", "x2A", "x3A", "x1B", "x2B", "x3B", "x1C", "x2C", "x3C"];
const prompt = (name) => `Bitte geben Sie ${name} ein:`;
const schlafe = (ms) => new Promise((r) => setTimeout(r, ms));

// Triangles typed on one line: the side lengths AB, AC, BC, from which the
// drawing's ratios must not stray, and labels it must show; or no labels
// where there must be no drawing; and whether there is room for every label
// to stand apart and off the sides (1), and for the degrees inside their
// angles too (2).
const ZEICHNUNGEN = [
  // A needle: A's angle 5.7e-8 degrees, a right angle at B.
  ["needle", "0 0 0 1 0 0 1 1e-9 0", [1, 1, 1e-9], ["1", "1.000000·10⁻⁹", "5.729578·10⁻⁸°", "90°"], 1],
  ["huge", "0 0 0 3e300 0 0 0 4e300 0", [3, 4, 5],
   ["3·10³⁰⁰", "4·10³⁰⁰", "5·10³⁰⁰", "90°", "53.130102°", "36.869898°"], 2],
  // The side's double is 6072 subnormal steps: 2.999967·10⁻³²⁰.
  ["subnormal", "0 0 0 3e-320 0 0 0 4e-320 0", [3, 4, 5],
   ["2.999967·10⁻³²⁰", "3.999955·10⁻³²⁰", "4.999944·10⁻³²⁰", "90°", "53.130102°", "36.869898°"], 2],
  ["collinear", "0 0 0 1 0 0 2 0 0", [1, 2, 1], ["1", "2", "0°", "180°"]],
  // C's degrees first inside its angle, then placed again outside it:
  // the arc back to its own radius.
  ["3-4-5", "0 0 0 3 0 0 0 4 0", [3, 4, 5], ["3", "4", "5", "90°", "53.130102°", "36.869898°"]],
  // 20, 21 and 139 degrees: the arcs bend the right way at a wide angle too.
  ["obtuse at C", "0 0 0 1 0 0 0.5133 0.1868 0", null, ["A", "B", "C"]],
  // Obtuse at A, 2 degrees at B: C's arc must bend the right way.
  ["obtuse and narrow", "0 0 0 1 0 0 -0.02507 0.0358 0", null, ["A", "B", "C"]],
  // Lengths that end within six places as they are; one of 13
  // characters as the report writes it as a power.
  ["long sides", "0 0 0 12345.5 0 0 0 123456.5 0", null, ["12345.5", "123456.5", "1.240722·10⁵"]],
  ["collinear, A in the middle", "0 0 0 1 0 0 -2 0 0", [1, 2, 3], ["180°"]],
  // A's degrees outside its angle, whose arc stays short of them.
  ["degrees outside, turned in space", "-4 9 -10 -6 4 -6 5 9 -1", null, ["A", "B", "C"]],
  // Its narrow angles have their degrees outside them.
  ["obtuse, turned in space", "1 2 3 -4 5 9 7 -1 2", null, ["A", "B", "C"], 1],
  ["acute, turned in space", "1 0 0 0 1 0 0 0 1.5", null, ["A", "B", "C"], 2],
  // C's degrees wider than its angle by the vertex: they and the arc stand
  // further in, together.
  ["degrees wider than their angle", "2 -1 3 5 3 3 1 1 7", [5, Math.sqrt(21), 6], ["54.414698°"], 2],
  // Thin: A's shorter side is 30 of the drawing's 400 units, its arc must
  // not run past C.
  ["thin", "0 0 0 1 0 0 0.075 0.01 0", null, ["A", "B", "C"]],
  // toFixed writes exponents of its own from 1e21 on.
  ["exactly 1e21", "0 0 0 1e21 0 0 0 1e21 0", [1, 1, Math.SQRT2], ["10²¹", "1.414214·10²¹", "90°"]],
  ["a vertex at infinity", "0 0 0 1e400 0 0 0 4 0", null, null],
  ["an infinite side", "-1e308 0 0 1e308 0 0 0 1 0", null, null],
];

// The drawing as the page holds it, or null where there is none (then the
// area it would take must be gone too).
function zeichnung() {
  const svg = document.getElementById("zeichnung");
  const feld = document.getElementById("zeichnungsfeld");
  if (!svg) {
    return feld.hidden && feld.getBoundingClientRect().height === 0 ? null : "an empty drawing area";
  }
  const r = svg.getBoundingClientRect();
  return {
    punkte: svg.querySelector("polygon").getAttribute("points"),
    viewBox: svg.getAttribute("viewBox"),
    // How tall what is drawn stands on the screen.
    inhalt: (() => {
      const boxen = Array.from(svg.querySelectorAll("polygon, path, circle, text")).map((e) => e.getBoundingClientRect());
      return Math.max(...boxen.map((q) => q.bottom)) - Math.min(...boxen.map((q) => q.top));
    })(),
    texte: Array.from(svg.querySelectorAll("text")).map((t) => {
      const b = t.getBBox();
      return [t.textContent, b.x, b.y, b.width, b.height];
    }),
    // Each arc's start, middle and end.
    boegen: Array.from(svg.querySelectorAll(".bogen")).map((bogen) => {
      const laenge = bogen.getTotalLength();
      return [0, laenge / 2, laenge].map((l) => {
        const p = bogen.getPointAtLength(l);
        return [p.x, p.y];
      });
    }),
    // And each arc as 48 points along it.
    bogenpunkte: Array.from(svg.querySelectorAll(".bogen")).map((bogen) => {
      const laenge = bogen.getTotalLength();
      return Array.from({ length: 48 }, (_, k) => {
        const p = bogen.getPointAtLength((laenge * k) / 47);
        return [p.x, p.y];
      });
    }),
    ecken: svg.querySelectorAll(".ecke").length,
    rechte: Array.from(svg.querySelectorAll(".rechter-winkel")).map((c) => [
      c.getAttribute("data-ecke"), +c.getAttribute("cx"), +c.getAttribute("cy"),
    ]),
    rolle: svg.getAttribute("role"),
    titel: svg.querySelector("title").textContent,
    rahmen: [r.left, r.top, r.right, r.bottom],
  };
}

// Where on the screen the text from the last `von` to the end of the last
// `bis` stands, as left, top, right, bottom.
function textrahmen(von, bis) {
  const schirm = document.getElementById("bildschirm");
  const text = schirm.textContent;
  const anfang = text.lastIndexOf(von);
  const ende = text.lastIndexOf(bis) + bis.length;
  const bereich = document.createRange();
  const gehen = document.createTreeWalker(schirm, NodeFilter.SHOW_TEXT);
  let stelle = 0;
  for (let k = gehen.nextNode(); k; k = gehen.nextNode()) {
    const laenge = k.data.length;
    if (anfang >= stelle && anfang < stelle + laenge) bereich.setStart(k, anfang - stelle);
    if (ende > stelle && ende <= stelle + laenge) bereich.setEnd(k, ende - stelle);
    stelle += laenge;
  }
  const r = bereich.getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom];
}

// What the column beside the screen states in words and formulas: the
// table of further measures (welche = "tabelle") or the worked solution
// ("rechenweg"); null where there is none (and then it takes no room).
// Both read formulas alike: √(…) for a root, [a/b] for a fraction, ^ and _
// for powers and indices, a column's rows as a; b; c.
function angaben(welche) {
  const MATHML = "http://www.w3.org/1998/Math/MathML";
  const lies = (k) => {
    if (k.nodeType === Node.TEXT_NODE) return k.data.replace(/\u2062/g, "");
    const teile = Array.from(k.childNodes).map(lies);
    switch (k.localName) {
      case "msqrt": return "√(" + teile.join("") + ")";
      case "mfrac": return "[" + teile[0] + "/" + teile[1] + "]";
      case "msup": return teile[0] + "^" + teile[1];
      case "msub": return teile[0] + "_" + teile[1];
      // A formula broken into lines reads as one line.
      case "mtable": return teile.join(k.getAttribute("class") === "zeilen" ? "" : "; ");
      // A word's space; the thin one after a function's name is none.
      case "mspace": return k.getAttribute("width") === "0.1667em" ? "" : " ";
      default: return teile.join("");
    }
  };
  // Each exact value by name: its form, its text, what is wrong with it.
  const SPALTEN = ["Vektor_AB", "Vektor_AC", "Vektor_BC", "Kreuzprodukt", "Normale"];
  const exakte = (feld, spalten) => {
    const werte = {};
    const texte = {};
    const fehler = [];
    for (const e of feld.querySelectorAll("[data-name]")) {
      const name = e.getAttribute("data-name");
      const exakt = e.getAttribute("data-exakt");
      if (name in werte) fehler.push(`${name} stated twice`);
      werte[name] = exakt;
      texte[name] = lies(e);
      if (e.namespaceURI !== MATHML || !e.closest("math")) fehler.push(`${name} is no MathML`);
      if (/sqrt/.test(exakt) !== (e.querySelector("msqrt") !== null)) fehler.push(`${name}: ${exakt} and its roots`);
      // (A fraction may stand as its decimal, where the task is in decimals.)
      const bruch = e.querySelector("mfrac") !== null;
      if (bruch ? !/\//.test(exakt) : /\//.test(exakt) && !/\d\.\d/.test(lies(e))) fehler.push(`${name}: ${exakt} and its fractions`);
      if (spalten && SPALTEN.includes(name)) {
        const tabelle = e.querySelector("mtable");
        if (!tabelle || tabelle.querySelectorAll("mtr").length !== 3) fehler.push(`${name} is no column`);
      }
    }
    return { werte, texte, fehler };
  };
  const rahmen = (feld) => {
    const r = feld.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom];
  };

  if (welche === "tabelle") {
    const feld = document.getElementById("kenngroessen");
    const t = feld.querySelector("table");
    if (!t) {
      return feld.hidden && feld.getBoundingClientRect().height === 0 ? null : "an empty table";
    }
    const zeilen = {};
    // In order: a driver may hand an object's keys back in any order.
    const reihe = [];
    for (const tr of t.tBodies[0].rows) {
      reihe.push(tr.cells[0].textContent);
      zeilen[tr.cells[0].textContent] = {
        kopf: tr.cells[0].tagName + " " + tr.cells[0].scope,
        text: lies(tr.cells[1]),
        werte: Array.from(tr.cells[1].querySelectorAll("[data-wert]")).map((e) => e.getAttribute("data-wert")),
      };
    }
    return {
      titel: t.caption.textContent,
      spalten: Array.from(t.tHead.rows[0].cells).map((c) => c.tagName + " " + c.scope),
      reihe,
      zeilen,
      exakt: exakte(feld, false),
      rahmen: rahmen(feld),
    };
  }

  const feld = document.getElementById("rechenweg");
  if (feld.hidden || !feld.firstChild) {
    return feld.hidden && feld.getBoundingClientRect().height === 0 && !feld.firstChild ? null : "an empty Rechenweg";
  }
  const { werte, texte, fehler } = exakte(feld, true);
  const formeln = Array.from(feld.querySelectorAll("math")).map((m) => [
    lies(m),
    Array.from(m.querySelectorAll("[data-name]")).map((e) => e.getAttribute("data-name")),
  ]);
  // Its name: the heading that labels it, drawn at its top.
  const kopf = document.getElementById(feld.getAttribute("aria-labelledby"));
  const oben = kopf && kopf.getBoundingClientRect().height > 0 &&
    kopf.getBoundingClientRect().top < Math.min(...Array.from(feld.children).slice(1).map((k) => k.getBoundingClientRect().top));
  return {
    titel: kopf && kopf.parentNode === feld && oben ? kopf.textContent : "named by no heading at its top",
    werte,
    texte,
    fehler,
    formeln,
    saetze: Array.from(feld.querySelectorAll("p")).map((p) => p.textContent),
    abschnitte: Array.from(feld.querySelectorAll("h3")).map((h) => h.textContent),
    rahmen: rahmen(feld),
  };
}

// The triangle in space: the centres of the origin and the vertices by
// name, the triangle's corners, the labels with their boxes, and the rest;
// null where there is none (and then it takes no room).
function raumbild() {
  const svg = document.getElementById("raumbild");
  const feld = document.getElementById("raumbildfeld");
  if (!svg) {
    return feld.hidden && feld.getBoundingClientRect().height === 0 ? null : "an empty picture";
  }
  const punkte = {};
  for (const c of svg.querySelectorAll("circle[data-punkt]")) {
    punkte[c.getAttribute("data-punkt")] = [Number(c.getAttribute("cx")), Number(c.getAttribute("cy"))];
  }
  const radien = {};
  for (const c of svg.querySelectorAll("circle[data-punkt]")) {
    radien[c.getAttribute("data-punkt")] = Number(c.getAttribute("r"));
  }
  const r = svg.getBoundingClientRect();
  const nah = document.getElementById("nah");
  const legende = document.getElementById("koordinaten");
  return {
    punkte,
    radien,
    hilfslinien: Array.from(svg.querySelectorAll("line.hilfslinie")).map((l) =>
      ["x1", "y1", "x2", "y2"].map((k) => Number(l.getAttribute(k)))),
    spuren: Array.from(svg.querySelectorAll("line.spur")).map((l) =>
      ["x1", "y1", "x2", "y2"].map((k) => Number(l.getAttribute(k)))),
    spurdreieck: svg.querySelector("polygon.spurdreieck") !== null,
    // The leader lines, each with the text of its label.
    fuehrungen: Array.from(svg.querySelectorAll("line.fuehrung")).map((l) =>
      [l.getAttribute("data-fuer")].concat(["x1", "y1", "x2", "y2"].map((k) => Number(l.getAttribute(k))))),
    pfeile: svg.querySelectorAll("polygon.pfeil").length,
    spitzen: Array.from(svg.querySelectorAll("polygon.pfeil")).map((p) =>
      p.getAttribute("points").trim().split(/\s+/).map((q) => q.split(",").map(Number))),
    ebene: document.getElementById("ebene").hidden ? null : document.getElementById("ebene").getAttribute("aria-pressed"),
    // How tall what is drawn stands on the screen.
    inhalt: (() => {
      const boxen = Array.from(svg.querySelectorAll("line, polygon, circle, text")).map((e) => e.getBoundingClientRect());
      return Math.max(...boxen.map((q) => q.bottom)) - Math.min(...boxen.map((q) => q.top));
    })(),
    achsen: Array.from(svg.querySelectorAll("line.achse")).map((l) =>
      ["x1", "y1", "x2", "y2"].map((k) => Number(l.getAttribute(k)))),
    striche: Array.from(svg.querySelectorAll("line.strich")).map((l) =>
      ["x1", "y1", "x2", "y2"].map((k) => Number(l.getAttribute(k)))),
    dreieck: svg.querySelector("polygon.dreieck").getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number)),
    viewBox: svg.getAttribute("viewBox").split(/\s+/).map(Number),
    texte: Array.from(svg.querySelectorAll("text")).map((t) => {
      const b = t.getBBox();
      return [t.textContent, t.getAttribute("class"), b.x, b.y, b.width, b.height];
    }),
    rolle: svg.getAttribute("role"),
    name: document.getElementById(svg.getAttribute("aria-labelledby")).textContent,
    fokussierbar: svg.tabIndex === 0,
    legende: legende.hidden ? null : legende.textContent,
    nah: nah.hidden ? null : nah.getAttribute("aria-pressed"),
    rahmen: [r.left, r.top, r.right, r.bottom],
  };
}

function rahmen(id) {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom];
}

// In the page: what the labels of both pictures are drawn over, as the
// engine drew them, in the screen's pixels: each label's text by its client
// rectangle (less half a pixel each way, an engine's rounding), each line
// segment (axes, sides and edges, traces, helper lines, the height, the
// perpendicular, the line g, leader lines) by its ends through its element's CTM. A
// label over a line or over another label, a tick's numbers on both sides
// of their axis; a leader line only crosses its own label.
function kreuzungen() {
  const fehler = [];
  const schneidet = (box, p, q) => {
    const d = [q[0] - p[0], q[1] - p[1]];
    const richtung = [-d[0], d[0], -d[1], d[1]];
    const abstaende = [p[0] - box[0], box[2] - p[0], p[1] - box[1], box[3] - p[1]];
    let [t0, t1] = [0, 1];
    for (let i = 0; i < 4; ++i) {
      if (richtung[i] === 0) {
        if (abstaende[i] < 0) return false;
      } else if (richtung[i] < 0) {
        t0 = Math.max(t0, abstaende[i] / richtung[i]);
      } else {
        t1 = Math.min(t1, abstaende[i] / richtung[i]);
      }
    }
    return t0 <= t1;
  };
  for (const id of ["zeichnung", "raumbild"]) {
    const svg = document.getElementById(id);
    if (!svg) continue;
    const schirm = (e, x, y) => {
      const p = new DOMPoint(x, y).matrixTransform(e.getScreenCTM());
      return [p.x, p.y];
    };
    const ende = (l, i) => schirm(l, Number(l.getAttribute("x" + i)), Number(l.getAttribute("y" + i)));
    const linien = Array.from(svg.querySelectorAll("line.achse, line.kante, line.hoehe, line.lot, line.spur, line.hilfslinie, line.gerade, line.fuehrung"),
                              (l) => [l.getAttribute("class"), ende(l, 1), ende(l, 2), l.getAttribute("data-fuer")]);
    const dreieck = svg.querySelector("polygon.dreieck");
    const ecken = dreieck.getAttribute("points").trim().split(/\s+/).map((p) => schirm(dreieck, ...p.split(",").map(Number)));
    ecken.forEach((p, i) => linien.push(["side", p, ecken[(i + 1) % 3], null]));
    const spitzen = Array.from(svg.querySelectorAll("polygon.pfeil"), (s) =>
      s.getAttribute("points").trim().split(/\s+/).map((p) => schirm(s, ...p.split(",").map(Number))));
    const labels = Array.from(svg.querySelectorAll("text"), (t) => {
      const r = t.getBoundingClientRect();
      return [t.textContent, [r.left + 0.5, r.top + 0.5, r.right - 0.5, r.bottom - 0.5], t.getAttribute("data-achse")];
    });
    labels.forEach(([t, box], i) => {
      for (const [art, p, q, fuer] of linien) {
        if (fuer !== t && schneidet(box, p, q)) fehler.push(`${id}: ${t} over a line (${art})`);
      }
      for (const [u, andere] of labels.slice(i + 1)) {
        if (box[0] < andere[2] && andere[0] < box[2] && box[1] < andere[3] && andere[1] < box[3]) fehler.push(`${id}: ${t} over ${u}`);
      }
      // Nor over an axis's arrowhead, which is wider than its line.
      for (const [p, q, r] of spitzen) {
        if (schneidet(box, p, q) || schneidet(box, q, r) || schneidet(box, r, p)) fehler.push(`${id}: ${t} over an arrowhead`);
      }
    });
    // Each axis's numbers on one side of it.
    Array.from(svg.querySelectorAll("line.achse")).forEach((l, i) => {
      const [p, q] = [ende(l, 1), ende(l, 2)];
      const seiten = new Set(labels.filter(([, , achse]) => achse === String(i + 1)).map(([, box]) =>
        Math.sign((q[0] - p[0]) * ((box[1] + box[3]) / 2 - p[1]) - (q[1] - p[1]) * ((box[0] + box[2]) / 2 - p[0]))));
      if (seiten.size > 1) fehler.push(`${id}: the numbers on x${i + 1} on both sides of it`);
    });
  }
  return fehler;
}

// Shown: laid out, and not hidden by the page's styles.
function sichtbar(id) {
  const e = document.getElementById(id);
  return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
}

const abstand = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]);
const kreuzprodukt = (p, q, r) => (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);

// The segment pq meets the box (left, top, right, bottom): Liang and Barsky.
function schneidet(box, p, q) {
  const d = [q[0] - p[0], q[1] - p[1]];
  const richtung = [-d[0], d[0], -d[1], d[1]];
  const abstaende = [p[0] - box[0], box[2] - p[0], p[1] - box[1], box[3] - p[1]];
  let [t0, t1] = [0, 1];
  for (let i = 0; i < 4; ++i) {
    if (richtung[i] === 0) {
      if (abstaende[i] < 0) return false;
    } else if (richtung[i] < 0) {
      t0 = Math.max(t0, abstaende[i] / richtung[i]);
    } else {
      t1 = Math.min(t1, abstaende[i] / richtung[i]);
    }
  }
  return t0 <= t1;
}
// The school's view of the picture in space, as a map from a point to the
// screen (y down): the oblique view, x1 shortened to half a diagonal.
const SCHRAEGBILD = ([x1, x2, x3]) => [x2 - x1 / 2, x1 / 2 - x3];

// The linear map M of a view from space to the picture, from the centres
// of the vertices less the origin's: screen(P) - screen(O) = M · P / gross,
// solved row by row by Cramer's rule (the vertices' plane must miss O).
function abbildung(r, ecken) {
  const gross = Math.max(...ecken.flat().map(Math.abs));
  const P = ecken.map((p) => p.map((x) => x / gross));
  const det = (m) => m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  const D = det(P);
  return [0, 1].map((k) => {
    const rechts = ["A", "B", "C"].map((n) => r.punkte[n][k] - r.punkte.O[k]);
    return [0, 1, 2].map((j) => det(P.map((zeile, i) => zeile.map((x, jj) => (jj === j ? rechts[i] : x)))) / D);
  });
}
const punktprodukt = (u, v) => u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
const kreuz = (u, v) => [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];

// A view of a body turned: the map's rows at right angles and of equal
// length, which is the scale; returns it.
function alsKoerper(M) {
  const [a, b] = M;
  const s = Math.sqrt(punktprodukt(a, a));
  assert.ok(Math.abs(punktprodukt(a, b)) <= 1e-6 * s * s, `rows not at right angles: ${JSON.stringify(M)}`);
  assert.ok(Math.abs(Math.sqrt(punktprodukt(b, b)) - s) <= 1e-6 * s, `rows of unequal length: ${JSON.stringify(M)}`);
  return s;
}

// Two maps alike to within `spiel` of their scale.
function gleicheAbbildung(M, N, spiel, was) {
  const s = Math.sqrt(punktprodukt(M[0], M[0]));
  M.forEach((zeile, k) => zeile.forEach((x, j) => {
    assert.ok(Math.abs(x - N[k][j]) <= spiel * s, `${was}: ${JSON.stringify(M)} against ${JSON.stringify(N)}`);
  }));
}
// M after a quarter turn about x3: M(P) then is M(x2, -x1, x3).
const vierteldrehung = (M) => M.map(([a, b, c]) => [-b, a, c]);
// M after a quarter tilt: the screen's right stays, its down turns into the view.
const viertelkippung = (M) => {
  const s = Math.sqrt(punktprodukt(M[0], M[0]));
  return [M[0], kreuz(M[0], M[1]).map((x) => -x / s)];
};

// The vertices stand where the view puts them: each at the origin (or at A)
// plus s times the view of its coordinates (or of its difference to A),
// with one scale s > 0 for all, to within `spiel` of the picture's size.
// The coordinates are divided by the largest first, as 1e300 squared
// overflows.
function pruefeAnsicht(r, ecken, ansicht, spiel, vonA = false) {
  const gross = Math.max(...ecken.flat().map(Math.abs));
  const bezug = vonA ? r.punkte.A : r.punkte.O;
  const soll = ecken.map((p) => ansicht(p.map((x, i) => (vonA ? x / 2 - ecken[0][i] / 2 : x) / gross)));
  const ist = ["A", "B", "C"].map((n) => [r.punkte[n][0] - bezug[0], r.punkte[n][1] - bezug[1]]);
  let oben = 0;
  let unten = 0;
  for (let i = 0; i < 3; ++i) {
    oben += soll[i][0] * ist[i][0] + soll[i][1] * ist[i][1];
    unten += soll[i][0] * soll[i][0] + soll[i][1] * soll[i][1];
  }
  const s = oben / unten;
  assert.ok(s > 0, `scale ${s}`);
  const groesse = Math.max(r.viewBox[2], r.viewBox[3]);
  for (let i = 0; i < 3; ++i) {
    const fehler = Math.hypot(ist[i][0] - s * soll[i][0], ist[i][1] - s * soll[i][1]);
    assert.ok(fehler <= spiel * groesse, `${"ABC"[i]} stands ${fehler} off the view (${JSON.stringify(r.punkte)})`);
  }
  return s;
}

// A double as a school writes what was typed: "−2", "0.5", and for a
// computer's 1.5e-8 and 3e+300, 1.5·10⁻⁸ and 3·10³⁰⁰.
function schulzahl(x) {
  const [m, e] = String(x).split("e");
  const hoch = (k) => [...String(Number(k))].map((z) => (z === "-" ? "⁻" : "⁰¹²³⁴⁵⁶⁷⁸⁹"[z])).join("");
  const t = e === undefined ? m : (/^-?1$/.test(m) ? m.slice(0, -1) : m + "·") + "10" + hoch(e);
  return t.replace(/^-/, "−");
}

// A number as a school writes it, "−2", "0.5" or "1.5·10⁻⁸", read back.
function ausSchule(t) {
  const potenz = /^(−?)(?:([\d.]+)·)?10([⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)$/.exec(t);
  if (!potenz) return Number(t.replace("−", "-"));
  const hoch = [...potenz[3]].map((z) => (z === "⁻" ? "-" : "⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(z))).join("");
  return Number(`${potenz[1] ? "-" : ""}${potenz[2] || "1"}e${hoch}`);
}

const innen = (r, aussen, spiel = 0.5) =>
  r[0] >= aussen[0] - spiel && r[1] >= aussen[1] - spiel && r[2] <= aussen[2] + spiel && r[3] <= aussen[3] + spiel;
const getrennt = (a, b) => a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];

// The step between neighbouring ticks on axis i, in the picture's units.
function tickschritt(r, i) {
  const [x1, y1, x2, y2] = r.achsen[i];
  const laenge = Math.hypot(x2 - x1, y2 - y1);
  const auf = r.striche.filter(([a, b, c, d]) =>
    Math.abs(kreuzprodukt([x1, y1], [x2, y2], [(a + c) / 2, (b + d) / 2])) <= 1e-6 * laenge * laenge)
    .map(([a, b, c, d]) => Math.hypot((a + c) / 2 - x1, (b + d) / 2 - y1)).sort((u, v) => u - v);
  return Math.min(...auf.slice(1).map((x, k) => x - auf[k]));
}

// Each axis's direction on the screen, from its start to its arrow.
const richtungen = (r) => r.achsen.map(([x1, y1, x2, y2]) => [x2 - x1, y2 - y1].map((x) => x / Math.hypot(x2 - x1, y2 - y1)));

// The small axis cross's names, each beyond its own arrow's tip.
function pruefeKreuzNamen(r) {
  const enden = r.achsen.map(([, , x2, y2]) => [x2, y2]);
  const namen = r.texte.filter(([, k]) => k === "achsenname");
  assert.equal(namen.length, enden.length);
  richtungen(r).forEach((d, i) => {
    const [t, , x, y, breite, hoehe] = namen.find(([t]) => t === "x" + "₁₂₃"[i]);
    const m = [x + breite / 2, y + hoehe / 2];
    assert.ok((m[0] - enden[i][0]) * d[0] + (m[1] - enden[i][1]) * d[1] > 0, `${t} before its arrow`);
    assert.ok(enden.every((e, j) => j === i || abstand(m, e) > abstand(m, enden[i])), `${t} by another arrow`);
  });
}

// Each arrowhead at the end of an axis, pointing along it: its back
// corners apart, mirror images of each other in the axis, behind the tip.
function pruefeSpitzen(r) {
  const spiel = 1e-6 * Math.max(r.viewBox[2], r.viewBox[3]);
  assert.equal(r.spitzen.length, r.pfeile);
  for (const [p, c1, c2] of r.spitzen) {
    const i = r.achsen.findIndex(([, , x2, y2]) => abstand([x2, y2], p) <= spiel);
    assert.ok(i >= 0, `an arrowhead at ${p}, at the end of no axis`);
    const d = richtungen(r)[i];
    const m = [(c1[0] + c2[0]) / 2, (c1[1] + c2[1]) / 2];
    const zurueck = [p[0] - m[0], p[1] - m[1]];
    assert.ok(Math.abs(zurueck[0] * d[1] - zurueck[1] * d[0]) <= spiel && zurueck[0] * d[0] + zurueck[1] * d[1] > 0,
              `the arrowhead at ${p} does not point along its axis`);
    assert.ok(abstand(c1, c2) > 1 && Math.abs((c1[0] - m[0]) * d[0] + (c1[1] - m[1]) * d[1]) <= spiel,
              `the arrowhead at ${p} is askew: ${c1} ${c2}`);
  }
}

// The names the page reads of the data the program gives it, one
// record.name a line (see the file); the unit test Seitennamen holds the
// program's JSON to the same list.
const SEITENNAMEN = new Set(fs.readFileSync(new URL("seitennamen.txt", import.meta.url), "utf8").split("\n")
  .map((z) => z.split(/\s+/)[0]).filter((n) => n && !n.startsWith("#")));

// In the page: every name read of the data it parses, by record, in
// window.__seitennamen, through a Proxy round the data and each record.
function beobachteNamen() {
  if (window.__seitennamen) {
    return;
  }
  const gelesen = (window.__seitennamen = {});
  const beobachtet = (ziel, pfad) => {
    // A copy of the whole record (Object.assign) reads every name it has,
    // none of the page's own: a name read just after its descriptor.
    let kopie = null;
    return new Proxy(ziel, {
      get(z, name, r) {
        if (typeof name === "string" && name !== kopie) {
          gelesen[pfad + "." + name] = true;
        }
        kopie = null;
        return Reflect.get(z, name, r);
      },
      has(z, name) {
        if (typeof name === "string") {
          gelesen[pfad + "." + name] = true;
        }
        return Reflect.has(z, name);
      },
      getOwnPropertyDescriptor(z, name) {
        kopie = name;
        return Reflect.getOwnPropertyDescriptor(z, name);
      },
    });
  };
  const roh = JSON.parse;
  JSON.parse = function (text, reviver) {
    const wert = roh.call(JSON, text, reviver);
    const art = wert && typeof wert === "object" && !Array.isArray(wert) &&
      ("kenngroessen" in wert ? "seitendaten" : "masse" in wert ? "punktdaten" : null);
    if (!art) {
      return wert;
    }
    for (const [name, teil] of Object.entries(wert)) {
      if (teil && typeof teil === "object" && !Array.isArray(teil)) {
        wert[name] = beobachtet(teil, art + "." + name);
      }
    }
    return beobachtet(wert, art);
  };
}

describe(ENGINE, () => {
  let b;
  // The names the pages of this test read, and of all tests so far.
  let namen = new Set();
  const alleNamen = new Set();
  // Each page opened watches what it reads; what the page before read is
  // gathered first.
  const sammleNamen = async (browser) => {
    const gelesen = await browser.werte(() => {
      const n = Object.keys(window.__seitennamen || {});
      n.forEach((k) => delete window.__seitennamen[k]);
      return n;
    }).catch(() => []);
    for (const n of gelesen) {
      namen.add(n);
      alleNamen.add(n);
    }
  };
  const mitNamen = (browser) => {
    const oeffne = browser.oeffne;
    browser.oeffne = async (url) => {
      await sammleNamen(browser);
      await oeffne(url);
      await browser.werte(beobachteNamen);
    };
    return browser;
  };

  // A browser that ends under a test (MiniBrowser has, once in many runs,
  // under a synthesized drag) is no finding about the page: the test runs
  // once more in a new browser, and fails if it fails there too. So does a
  // WebKit page whose run stood still with an error: about once in a
  // thousand page loads, a run has stopped after its ninth number with a
  // JSON text that did not parse, where the same task runs in every other
  // load and engine.
  // tests/mutanten.mjs asks only whether a fault is caught: there the
  // first failure ends the run.
  const abbruch = async (fehler) => {
    if (process.env.SEITE_ABBRUCH) {
      await b.schliesse();
      process.exit(1);
    }
    throw fehler;
  };
  // How many tests there are, and how many ran (fewer where a pattern
  // picks some).
  let angemeldet = 0;
  let gelaufen = 0;
  const it = (name, fn) => {
    ++angemeldet;
    return test(name, async (t) => {
      ++gelaufen;
      try {
        await fn(t);
      } catch (fehler) {
        const lebt = await b.lebt();
        if (lebt && !(ENGINE === "webkit" && fehler.stehengeblieben)) {
          await abbruch(fehler);
        }
        const wie = lebt ? `stopped mid-run: ${fehler.message}` : `ended (${fehler.name})`;
        console.log(`# ${ENGINE} ${wie} during "${name}"; again in a new browser\n${b.protokoll()}`);
        await b.schliesse();
        b = mitNamen(await starte(ENGINE));
        await frisch();
        await fn(t).catch(abbruch);
      }
    });
  };

  const text = () => b.werte(() => document.getElementById("bildschirm").textContent);
  const laeuft = () => b.werte(() => !document.getElementById("eingabe").disabled && document.getElementById("neu").hidden);
  const fokus = () => b.werte(() => document.activeElement && document.activeElement.id);

  // Waits until `gesucht` shows on the screen at or after `nach`, and
  // what the page shows beside it has come; returns where it ends.
  async function warteAuf(gesucht, nach = 0) {
    const bis = Date.now() + FRIST;
    for (;;) {
      const [t, fertig] = await b.werte(() => [document.getElementById("bildschirm").textContent, Seite.fertig()]);
      const stelle = t.indexOf(gesucht, nach);
      if (stelle >= 0 && fertig) {
        return stelle + gesucht.length;
      }
      if (Date.now() >= bis) {
        const fehler = await b.fehler().catch((e) => [String(e)]);
        const meldung = `${JSON.stringify(gesucht)} did not show; the page met ${JSON.stringify(fehler)}; the screen:\n${t.slice(-600)}`;
        throw Object.assign(new assert.AssertionError({ message: meldung }), { stehengeblieben: fehler.length > 0 });
      }
      await schlafe(20);
    }
  }

  async function zeile(zeichen) {
    await b.tippe(zeichen);
    await b.taste("Enter");
  }

  async function erwarteWartend() {
    await schlafe(500);
    assert.ok(await laeuft(), "the run ended without waiting for Enter");
  }

  async function erwarteEnde() {
    const bis = Date.now() + FRIST;
    while (await laeuft()) {
      assert.ok(Date.now() < bis, "the run did not end");
      await schlafe(20);
    }
    // Nothing more to type; the button that starts anew has the focus.
    assert.equal(await b.werte(() => document.getElementById("eingabe").disabled), true);
    assert.equal(await fokus(), "neu");
  }

  // Each number after the prompt that asks for it; each prompt must show
  // while the program waits, before anything is typed for it.
  async function tippeEinzeln(zahlen) {
    let stelle = 0;
    for (let i = 0; i < zahlen.length; ++i) {
      stelle = await warteAuf(prompt(NAMEN[i]), stelle);
      assert.ok(await laeuft());
      assert.ok(!(await text()).slice(stelle).includes("Bitte geben Sie"));
      await zeile(zahlen[i]);
    }
    return stelle;
  }

  // The drawing true to shape, finite, with every label inside it; returns
  // the vertices A, B, C, the labels' centres by their text, and the rest.
  async function pruefeZeichnung(seiten, texte, raum = 0) {
    const z = await b.werte(zeichnung);
    assert.equal(typeof z, "object", "no drawing");
    assert.ok(z !== null, "no drawing");
    assert.equal(z.rolle, "img");
    const punkte = z.punkte.trim().split(/\s+/).map((p) => p.split(",").map(Number));
    const feld = z.viewBox.split(/\s+/).map(Number);
    assert.equal(punkte.length, 3);
    for (const zahl of punkte.flat().concat(feld)) {
      assert.ok(Number.isFinite(zahl), `${z.punkte} / ${z.viewBox}`);
    }
    const [A, B, C] = punkte;
    const gezeichnet = [abstand(A, B), abstand(A, C), abstand(B, C)];
    if (seiten) {
      for (let i = 0; i < 3; ++i) {
        const soll = seiten[i] / Math.max(...seiten);
        const ist = gezeichnet[i] / Math.max(...gezeichnet);
        assert.ok(Math.abs(ist - soll) <= 0.005, `side ${i}: ${ist} against ${soll} (${z.punkte})`);
      }
    }
    // AB the baseline, A on the left; C above it, or on it for a line.
    assert.equal(A[1], B[1]);
    assert.ok(A[0] < B[0]);
    assert.ok(C[1] <= A[1]);
    const rand = [feld[0], feld[1], feld[0] + feld[2], feld[1] + feld[3]];
    const beschriftung = {};
    for (const [t, x, y, breite, hoehe] of z.texte) {
      assert.ok(innen([x, y, x + breite, y + hoehe], rand, 1e-6), `${t} cut off in ${rand}`);
      (beschriftung[t] ||= []).push([x + breite / 2, y + hoehe / 2]);
    }
    for (const t of texte) {
      assert.ok(t in beschriftung, `no label ${t} among ${Object.keys(beschriftung)}`);
    }
    assert.equal(z.ecken, 3);
    // The names first, each at its first place whatever the other labels
    // need: straight out of its angle, halfway between its sides (the
    // first three labels are A, B, C); not at a straight angle, nor by
    // another vertex, whose name may have taken that place.
    [A, B, C].forEach((v, i) => {
      const [, x, y, breite, hoehe] = z.texte[i];
      const andere = [A, B, C].filter((q, j) => j !== i);
      if (andere.some((q) => abstand(v, q) < hoehe)) return;
      const [u, w] = andere.map((q) => [(q[0] - v[0]) / abstand(v, q), (q[1] - v[1]) / abstand(v, q)]);
      const aussen = [-u[0] - w[0], -u[1] - w[1]];
      const n = [x + breite / 2 - v[0], y + hoehe / 2 - v[1]];
      if (Math.hypot(...aussen) < 1e-6) return;
      const winkel = Math.acos((n[0] * aussen[0] + n[1] * aussen[1]) / (Math.hypot(...n) * Math.hypot(...aussen)));
      assert.ok(winkel < Math.PI / 36, `${z.texte[i][0]} stands ${(winkel * 180) / Math.PI}° off the way out of its angle`);
    });
    if (raum) {
      // Where there is room: no two labels overlap, none crosses a side, the
      // vertices' names and the sides' lengths stand outside the triangle;
      // where the angles are wide enough, each angle's degrees inside it.
      const boxen = z.texte.map(([, x, y, breite, hoehe]) => [x, y, x + breite, y + hoehe]);
      const mitten = boxen.map((r) => [(r[0] + r[2]) / 2, (r[1] + r[3]) / 2]);
      for (let i = 0; i < boxen.length; ++i) {
        for (let j = i + 1; j < boxen.length; ++j) {
          assert.ok(getrennt(boxen[i], boxen[j]), `${z.texte[i][0]} and ${z.texte[j][0]} overlap`);
        }
        for (const [p, q] of [[A, B], [B, C], [C, A]]) {
          assert.ok(!schneidet(boxen[i], p, q), `${z.texte[i][0]} crosses a side`);
        }
        // Nor does an arc run through it, where no side is too short for arcs apart.
        const [x0, y0, x1, y1] = boxen[i];
        (Math.min(...gezeichnet) > 40 ? z.bogenpunkte : []).forEach((bogen, k) => {
          assert.ok(!bogen.some(([x, y]) => x > x0 + 0.5 && x < x1 - 0.5 && y > y0 + 0.5 && y < y1 - 0.5),
                    `the arc at ${"ABC"[k]} runs through ${z.texte[i][0]}`);
        });
      }
      const innen = (m) => [[A, B], [B, C], [C, A]].every(([p, q]) => kreuzprodukt(p, q, m) < 0);
      // The labels in the order drawn: names, degrees, lengths of AB, BC, CA.
      const ecken = [A, B, C];
      const kanten = [[A, B], [B, C], [C, A]];
      const kantenmitten = kanten.map(([p, q]) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2]);
      for (let i = 0; i < 3; ++i) {
        assert.ok(!innen(mitten[i]), `${z.texte[i][0]} stands inside the triangle`);
        assert.ok(!innen(mitten[6 + i]), `${z.texte[6 + i][0]} stands inside the triangle`);
        // Each label nearer its own vertex or side than the others.
        for (const [eigen, alle] of [[i, ecken], [3 + i, ecken], [6 + i, kantenmitten]]) {
          const nah = abstand(mitten[eigen], alle[i]);
          assert.ok(alle.every((p, j) => j === i || nah < abstand(mitten[eigen], p)),
                    `${z.texte[eigen][0]} stands nearer another vertex or side`);
        }
        // A length straight out from the middle of its side.
        const [s0, s1] = kanten[i];
        const weg = [mitten[6 + i][0] - kantenmitten[i][0], mitten[6 + i][1] - kantenmitten[i][1]];
        const quer = Math.abs(weg[0] * (s1[0] - s0[0]) + weg[1] * (s1[1] - s0[1])) / (abstand(s0, s1) * Math.hypot(...weg));
        assert.ok(quer < 0.1, `${z.texte[6 + i][0]} is not straight out from its side (${quer})`);
        if (raum < 2) {
          continue;
        }
        const [v, p, q] = [ecken[i], ecken[(i + 1) % 3], ecken[(i + 2) % 3]];
        const m = mitten[3 + i];
        const seite = Math.sign(kreuzprodukt(v, p, q));
        assert.ok(Math.sign(kreuzprodukt(v, p, m)) === seite && Math.sign(kreuzprodukt(v, m, q)) === seite,
                  `${z.texte[3 + i][0]} stands outside its angle`);
        // By its arc: no more than two of its heights beyond it.
        if (z.boegen.length === 3) {
          const [, x, y, breite, hoehe] = z.texte[3 + i];
          const weg = Math.hypot(Math.max(x - v[0], 0, v[0] - x - breite), Math.max(y - v[1], 0, v[1] - y - hoehe));
          const radius = abstand(v, z.boegen[i][0]);
          assert.ok(weg <= radius + 2 * hoehe, `${z.texte[3 + i][0]} ${weg} from its vertex, its arc ${radius}`);
          // Its arc stops short of it, never running through its digits.
          assert.ok(radius <= weg, `the arc at ${"ABC"[i]} ${radius} from its vertex, into ${z.texte[3 + i][0]} ${weg} from it`);
          // And reaches out to it, so that they read as its own: a few units
          // short of them, or as far as its shorter side runs.
          const kuerzer = Math.min(abstand(v, p), abstand(v, q));
          assert.ok(weg - radius <= 5 || radius >= kuerzer - 1e-6,
                    `the arc at ${"ABC"[i]} ${radius} from its vertex, ${weg - radius} short of ${z.texte[3 + i][0]}`);
        }
        // The name straight out from its vertex, away from the angle.
        const aussen = [2 * v[0] - (p[0] + q[0]) / 2, 2 * v[1] - (p[1] + q[1]) / 2];
        const n = mitten[i];
        const winkel = Math.acos(((n[0] - v[0]) * (aussen[0] - v[0]) + (n[1] - v[1]) * (aussen[1] - v[1])) /
                                 (abstand(n, v) * abstand(aussen, v)));
        assert.ok(winkel < Math.PI / 4, `${z.texte[i][0]} stands ${winkel} off the way out of its angle`);
      }
    }
    // Each arc runs inside its angle, from side to side, wherever the
    // triangle has three angles to draw; one with room has.
    if (raum) {
      assert.equal(z.boegen.length, 3);
    }
    for (let i = 0; i < 3 && z.boegen.length === 3; ++i) {
      const [v, p, q] = [[A, B, C][i], [A, B, C][(i + 1) % 3], [A, B, C][(i + 2) % 3]];
      const [von, mitte, bis] = z.boegen[i];
      const seite = Math.sign(kreuzprodukt(v, p, q));
      assert.ok(Math.sign(kreuzprodukt(v, p, mitte)) === seite && Math.sign(kreuzprodukt(v, mitte, q)) === seite,
                `the arc at ${"ABC"[i]} runs outside its angle`);
      const auf = (w, r) => Math.abs(kreuzprodukt(v, w, r)) < 1e-3 * abstand(v, w) * abstand(v, r);
      assert.ok((auf(p, von) && auf(q, bis)) || (auf(q, von) && auf(p, bis)),
                `the arc at ${"ABC"[i]} does not run from side to side`);
      // Round its vertex: its middle as far from it as its ends.
      const radius = abstand(v, von);
      assert.ok([mitte, bis].every((x) => Math.abs(abstand(v, x) - radius) <= 1e-3 * radius),
                `the arc at ${"ABC"[i]} is not round its vertex`);
      // Out to its degrees only where they stand inside its angle:
      // elsewhere at most its own 40 units round.
      const [, gx, gy, gb, gh] = z.texte[3 + i];
      const grad = [gx + gb / 2, gy + gh / 2];
      if (!(Math.sign(kreuzprodukt(v, p, grad)) === seite && Math.sign(kreuzprodukt(v, grad, q)) === seite)) {
        assert.ok(radius <= 40 * (1 + 1e-3), `the arc at ${"ABC"[i]} ${radius} round, out to ${z.texte[3 + i][0]} outside its angle`);
      }
      // Wide enough to see at once, with the triangle: a tenth of its
      // shorter side at least.
      const kuerzer = Math.min(abstand(v, p), abstand(v, q));
      assert.ok(radius >= kuerzer / 10 - 1e-6, `the arc at ${"ABC"[i]} ${radius} round, by a side ${kuerzer} long`);
      // Within both sides, where they are long enough for an arc of the
      // least radius.
      if (kuerzer >= 20) {
        assert.ok(abstand(v, von) <= kuerzer + 1e-6 && abstand(v, bis) <= kuerzer + 1e-6,
                  `the arc at ${"ABC"[i]} runs past the end of a side ${kuerzer} long`);
      }
    }
    return { ecken: [A, B, C], beschriftung, z };
  }

  // The label stands nearer its own point than the others.
  function nahe(beschriftung, t, eigen, andere) {
    assert.equal(beschriftung[t].length, 1, t);
    const [mitte] = beschriftung[t];
    for (const p of andere) {
      assert.ok(abstand(mitte, eigen) < abstand(mitte, p), `${t} stands nearer another point`);
    }
  }

  // The drawing's labels shrink with it on a phone, but stay readable: the
  // lengths and degrees some 13 pixels on the screen (the drawing's frame,
  // fitted to the labels last, scales them a little), the names a quarter
  // more.
  async function pruefeSchrift() {
    for (const [t, pixel] of await b.werte(() => {
      const massstab = document.getElementById("zeichnung").getScreenCTM().a;
      return Array.from(document.querySelectorAll("#zeichnung text")).map((t) => [
        t.textContent, parseFloat(getComputedStyle(t).fontSize) * massstab,
      ]);
    })) {
      const soll = /^[ABC]$/.test(t) ? 1.25 : 1;
      assert.ok(pixel >= 12.5 * soll && pixel <= 14.1 * soll, `${t} is ${pixel} pixels high`);
    }
  }

  async function pruefung() {
    await b.skript(AXE);
    return b.werte(() =>
      axe.run(document).then((r) => r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target).join(", ")}`)),
    );
  }

  before(async () => {
    b = mitNamen(await starte(ENGINE));
    console.log(`# ${ENGINE}: ${b.version}`);
  });

  after(() => b && b.schliesse());

  // Each test in a fresh page, in a window of one size.
  async function frisch() {
    await b.fenster(900, 700);
    await b.oeffne(URL_SEITE);
  }
  beforeEach(frisch);

  // Whatever the page met: a blocked request, a script error; and every
  // name it read of the program's data is one the list holds.
  afterEach(async () => {
    const fehler = await b.fehler();
    await sammleNamen(b);
    const fremd = [...namen].filter((n) => !SEITENNAMEN.has(n));
    namen = new Set();
    try {
      assert.deepEqual(fehler, []);
      assert.deepEqual(fremd, [], "names read that tests/seitennamen.txt does not list");
    } catch (e) {
      await abbruch(e);
    }
  });

  it("shows the report, draws the triangle, waits once, and Enter ends the run", async () => {
    assert.equal(await fokus(), "eingabe");
    let stelle = await tippeEinzeln(["0", "0", "0", "3", "0", "0", "0", "4", "0"]);
    stelle = await warteAuf("Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898", stelle);
    await warteAuf(ENDE, stelle);
    if (BILD) {
      await b.bild(BILD);
    }
    const { ecken, beschriftung, z } = await pruefeZeichnung([3, 4, 5], [], 1);
    const [A, B, C] = ecken;
    assert.ok(A[1] - C[1] > 0);
    // Each label at its own vertex or side.
    for (const [t, i] of [["A", 0], ["B", 1], ["C", 2], ["90°", 0], ["53.130102°", 1], ["36.869898°", 2]]) {
      nahe(beschriftung, t, ecken[i], ecken.filter((_, j) => j !== i));
    }
    const mitte = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
    const mitten = { AB: mitte(A, B), AC: mitte(A, C), BC: mitte(B, C) };
    for (const [t, seite] of [["3", "AB"], ["4", "AC"], ["5", "BC"]]) {
      nahe(beschriftung, t, mitten[seite], Object.keys(mitten).filter((k) => k !== seite).map((k) => mitten[k]));
    }
    // The right angle's dot at A, inside its arc, and nowhere else.
    assert.deepEqual(z.rechte.map((r) => r[0]), ["A"]);
    const punkt = z.rechte[0].slice(1);
    assert.ok(abstand(punkt, A) < abstand(A, z.boegen[0][0]), `the right angle's dot at ${punkt}, beyond its arc`);
    assert.ok(kreuzprodukt(A, B, punkt) * kreuzprodukt(A, B, C) > 0 && kreuzprodukt(A, C, punkt) * kreuzprodukt(A, C, B) > 0,
              `the right angle's dot at ${punkt}, outside its angle`);
    for (const t of ["AB = 3;", "AC = 4;", "BC = 5.", "A 90°", "B 53.130102°", "C 36.869898°"]) {
      assert.ok(z.titel.includes(t), `${t} not in ${z.titel}`);
    }
    assert.equal(await b.werte(sichtbar, "komma"), false);
    await erwarteWartend();
    await b.taste("Enter");
    await erwarteEnde();
    // Each typed line is echoed once, as a terminal echoes it.
    assert.ok((await text()).includes(prompt("x3C") + "\n0\nDas Dreieck"));
  });

  it("ends after the ninth Enter where vertices coincide, with no drawing", async () => {
    let stelle = await tippeEinzeln(["1", "2", "3", "4", "5", "6", "1", "2", "3"]);
    stelle = await warteAuf("Mindestens 2 Eckpunkte sind gleich!", stelle);
    await warteAuf(ENDE, stelle);
    await erwarteEnde();
    assert.equal(await b.werte(zeichnung), null);
    assert.equal(await b.werte(raumbild), null);
    assert.equal(await b.werte(angaben, "tabelle"), null);
    assert.equal(await b.werte(angaben, "rechenweg"), null);
  });

  // Beside the program's own line, which vertices coincide, drawn where it
  // can be read; gone with a new run.
  it("says beside the screen which vertices coincide", async () => {
    const zeileGleich = () => {
      const p = document.getElementById("gleich");
      const r = p.getBoundingClientRect();
      return [p.hidden ? null : p.textContent, r.width > 0 && r.height > 0 && r.bottom <= innerHeight];
    };
    // At a phone's width and at 1280 px.
    for (const [zahlen, namen, breite] of [["1 2 3 4 5 6 1 2 3", "A und C", 1280], ["0 0 0 0 0 0 1 1 1", "A und B", 360],
                                           ["0 0 0 1e400 0 0 1e400 0 0", "B und C", 1280],
                                           ["-0 0 0 0 0 0 0 0 0", "A, B und C", 360]]) {
      await b.fenster(breite, 700);
      await zeile(zahlen);
      const stelle = await warteAuf("Mindestens 2 Eckpunkte sind gleich!\n\n\nBitte Programm beenden mit ENTER\n");
      assert.deepEqual(await b.werte(zeileGleich), [`Die Eckpunkte ${namen} fallen zusammen: Sie bilden kein Dreieck.`, true], zahlen);
      assert.equal((await text()).length, stelle, "the program's screen is the program's");
      // (The line's end after the ninth number is the closing read's.)
      await erwarteEnde();
      await b.werte(() => document.getElementById("neu").click());
      await warteAuf(prompt(NAMEN[0]));
      assert.deepEqual(await b.werte(zeileGleich), [null, false], "after a new run");
    }
  });

  for (const [name, zahlen, seiten, texte, raum] of ZEICHNUNGEN) {
    it(`draws every finite triangle and no other: ${name}`, async () => {
      if (raum === 2) {
        // Room for the degrees inside their angles beside the table too.
        await b.fenster(1280, 900);
      }
      await zeile(zahlen);
      await warteAuf(ENDE);
      if (texte === null) {
        assert.equal(await b.werte(zeichnung), null);
        assert.equal(await b.werte(raumbild), null);
        assert.equal(await b.werte(angaben, "tabelle"), null);
        assert.equal(await b.werte(angaben, "rechenweg"), null);
      } else {
        await pruefeZeichnung(seiten, texte, raum);
        assert.equal(typeof (await b.werte(angaben, "tabelle")), "object");
        assert.deepEqual((await b.werte(angaben, "rechenweg")).fehler, []);
      }
    });
  }

  // Three points on a line: the straight angle's arc is half a circle
  // about the vertex between the others; the angles of 0° have none.
  // (At C both directions are exact, without a sine's rounding of π.)
  for (const [zahlen, mitte] of [["0 0 0 1 0 0 2 0 0", 1], ["0 0 0 1 0 0 -2 0 0", 0], ["0 0 0 2 0 0 1 0 0", 2]]) {
    it(`draws the arc of a straight angle: ${zahlen}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const z = await b.werte(zeichnung);
      const v = z.punkte.trim().split(/\s+/).map((p) => p.split(",").map(Number))[mitte];
      // (An angle of 0° may leave a path from a point to itself, which draws nothing.)
      const gezeichnet = z.boegen.filter(([p, q]) => abstand(p, q) > 0.5);
      assert.equal(gezeichnet.length, 1, `arcs drawn: ${JSON.stringify(z.boegen)}`);
      const [von, halb, bis] = gezeichnet[0];
      const r = abstand(v, von);
      assert.ok(r > 5, `an arc of radius ${r}`);
      for (const p of [von, halb, bis]) {
        assert.ok(Math.abs(abstand(v, p) - r) < 0.01 * r, `the arc's point ${p} not on a circle about ${v}`);
      }
      // Its ends on the line on either side, its middle straight off it.
      assert.ok(Math.abs(von[1] - v[1]) < 0.01 * r && Math.abs(bis[1] - v[1]) < 0.01 * r, `ends ${von} ${bis}`);
      assert.ok(Math.abs(von[0] + bis[0] - 2 * v[0]) < 0.01 * r, `ends ${von} ${bis} about ${v}`);
      assert.ok(Math.abs(halb[0] - v[0]) < 0.01 * r, `middle ${halb}`);
    });
  }

  // Triangles for the picture in space, from 1e-300 to 1e300, far from
  // the origin and on it: what its ticks' numbers must look like, as a
  // school labels an axis, and whether it offers to show the triangle large.
  const HOCH = "[⁰¹²³⁴⁵⁶⁷⁸⁹]";
  const RAUMBILDER = [
    ["school", "1 2 3 4 6 3 -1 4 7", /^−?\d+$/, null],
    ["huge", "1e300 2e300 3e300 4e300 6e300 3e300 -1e300 4e300 7e300", new RegExp(`^−?(\\d·)?10³⁰${HOCH}$`), null],
    ["tiny", "1e-300 2e-300 3e-300 4e-300 6e-300 3e-300 -1e-300 4e-300 7e-300",
     new RegExp(`^−?(\\d·)?10⁻(³⁰⁰|²⁹⁹)$`), null],
    ["subnormal", "0 0 0 3e-320 0 0 0 4e-320 0", new RegExp(`^(\\d·)?10⁻³²${HOCH}$`), null],
    ["negative, A at the origin", "0 0 0 -3 0 0 0 -2 -1", /^−?\d+(\.\d)?$/, null],
    ["far from the origin", "100 100 100 101 100 100 100 101 101", /^\d+$/, "false"],
    ["collinear", "0 0 0 1 1 1 2 2 2", /^−?\d(\.\d)?$/, null],
    // A's name and coordinates 24 characters long, the most that stand by
    // its point; one more, and they stand below the picture.
    ["A's name of 24 characters", "-12.25 2.5 0.7565 1 0 0 0 1 0", /^−?\d+$/, null],
    ["A's name of 25 characters", "-12.25 2.5 0.75655 1 0 0 0 1 0", /^−?\d+$/, null],
  ];

  for (const [name, zahlen, skala, nah] of RAUMBILDER) {
    it(`draws the triangle in space in the school's oblique view: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const r = await b.werte(raumbild);
      assert.equal(typeof r, "object", "no picture in space");
      assert.ok(r !== null, "no picture in space");
      assert.equal(r.rolle, "img");
      assert.ok(r.fokussierbar);
      const z = zahlen.split(" ").map(Number);
      const ecken = [z.slice(0, 3), z.slice(3, 6), z.slice(6, 9)];
      const koordinaten = ecken.map((p, i) => `${"ABC"[i]}(${p.map(schulzahl).join(" | ")})`);
      for (const k of koordinaten) {
        assert.ok(r.name.includes(k), `${k} not in its name ${r.name}`);
        assert.ok(r.texte.some(([t]) => t === k) || (r.legende && r.legende.includes(k)), `${k} not shown`);
      }
      // By the points where each fits 24 characters, else all three below
      // the picture, and never both.
      const lang = koordinaten.some((k) => k.length > 24);
      assert.equal(r.legende, lang ? koordinaten.join(", ") : null);
      assert.equal(koordinaten.some((k) => r.texte.some(([t]) => t === k)), !lang);
      for (const zahl of r.viewBox.concat(Object.values(r.punkte).flat(), r.dreieck.flat())) {
        assert.ok(Number.isFinite(zahl), JSON.stringify(r));
      }
      const s = pruefeAnsicht(r, ecken, SCHRAEGBILD, 1e-6);
      // The dashed lines that place each vertex: down to the x1x2 plane,
      // and from there parallel to the axes, where they have a length.
      const gross = Math.max(...ecken.flat().map(Math.abs));
      const schirm = (q) => SCHRAEGBILD(q.map((x) => x / gross)).map((x, i) => r.punkte.O[i] + s * x);
      const soll = ecken.flatMap(([x1, x2, x3]) => [
        [[x1, x2, x3], [x1, x2, 0], x3], [[x1, x2, 0], [x1, 0, 0], x2], [[x1, x2, 0], [0, x2, 0], x1],
      ].filter(([, , laenge]) => laenge !== 0).map(([p, q]) => schirm(p).concat(schirm(q))));
      const groesse = Math.max(r.viewBox[2], r.viewBox[3]);
      const gleich = (l, m) => l.every((x, i) => Math.abs(x - m[i]) <= 1e-6 * groesse);
      assert.equal(r.hilfslinien.length, soll.length, JSON.stringify(r.hilfslinien));
      for (const l of soll) {
        assert.ok(r.hilfslinien.some((m) => gleich(l, m) || gleich(l, m.slice(2).concat(m.slice(0, 2)))),
                  `no dashed line ${l} among ${JSON.stringify(r.hilfslinien)}`);
      }
      // The origin and the triangle in the picture, every label whole.
      const feld = [r.viewBox[0], r.viewBox[1], r.viewBox[0] + r.viewBox[2], r.viewBox[1] + r.viewBox[3]];
      for (const [n, p] of Object.entries(r.punkte)) {
        assert.ok(innen([p[0], p[1], p[0], p[1]], feld, 1e-6), `${n} outside ${feld}`);
      }
      for (const [t, , x, y, breite, hoehe] of r.texte) {
        assert.ok(innen([x, y, x + breite, y + hoehe], feld, 1e-6), `${t} cut off in ${feld}`);
      }
      assert.deepEqual(r.texte.filter(([, k]) => k === "achsenname").map(([t]) => t), ["x₁", "x₂", "x₃"]);
      const ticks = r.texte.filter(([, k]) => k === "skala").map(([t]) => t);
      assert.ok(ticks.length >= 2, `ticks ${ticks}`);
      for (const t of ticks) {
        assert.match(t, skala);
      }
      // Whole multiples of one step of 1, 2 or 5 times a power of ten (to
      // the subnormals' few digits).
      const werte = ticks.map(ausSchule);
      const hoechste = Math.floor(Math.log10(Math.max(...werte.map(Math.abs))));
      assert.ok([0, 1, 2].some((j) => [1, 2, 5].some((m) => {
        const schritt = m * 10 ** (hoechste - j);
        return werte.every((w) => Math.abs(w / schritt - Math.round(w / schritt)) < 1e-3);
      })), `ticks ${ticks}`);
      assert.equal(r.nah, nah);
      pruefeSpitzen(r);
      // Every label apart from every other, and the vertices' off the
      // triangle's sides.
      const boxen = r.texte.map(([t, k, x, y, breite, hoehe]) => [t, k, [x, y, x + breite, y + hoehe]]);
      boxen.forEach(([t, k, box], i) => {
        for (const [u, , andere] of boxen.slice(i + 1)) {
          assert.ok(getrennt(box, andere), `${t} on ${u}`);
        }
        if (k === "name" && name !== "collinear") {
          for (const [p, q] of [[r.dreieck[0], r.dreieck[1]], [r.dreieck[1], r.dreieck[2]], [r.dreieck[2], r.dreieck[0]]]) {
            assert.ok(!schneidet(box, p, q), `${t} on the side ${p} ${q}`);
          }
        }
      });
      // Each axis reaches past the vertices' coordinates on it.
      r.achsen.forEach(([x1, y1, x2, y2], i) => {
        const [u, v] = [[x1, y1], [x2, y2]];
        for (const p of ecken) {
          const q = [0, 0, 0];
          q[i] = p[i];
          const w = schirm(q);
          assert.ok(abstand(u, w) + abstand(w, v) <= abstand(u, v) * (1 + 1e-9) + 1e-9 * groesse,
                    `x${i + 1} = ${p[i]} beyond its axis ${u} ${v}`);
        }
      });
      // Each axis runs through the origin, from before it to beyond it.
      for (const [x1, y1, x2, y2] of r.achsen) {
        const [u, v] = [[x1, y1], [x2, y2]];
        const o = r.punkte.O;
        if (abstand(u, v) > 0) {
          assert.ok(Math.abs(kreuzprodukt(u, v, o)) <= 1e-6 * abstand(u, v) ** 2, `an axis beside O: ${u} ${v}`);
          assert.ok(abstand(u, o) > 0 && abstand(o, v) > 0 && abstand(u, o) + abstand(o, v) <= abstand(u, v) * (1 + 1e-9),
                    `O not inside the axis ${u} ${v}`);
        }
      }
      // Ticks at least 6 units apart, as many as can be told apart: on
      // every axis of the school triangle, on one axis at least elsewhere.
      // Each tick across its axis.
      const proAchse = r.achsen.map(([x1, y1, x2, y2]) => {
        const laenge = Math.hypot(x2 - x1, y2 - y1);
        const eigene = r.striche.filter(([a, b, c, d]) =>
          Math.abs(kreuzprodukt([x1, y1], [x2, y2], [(a + c) / 2, (b + d) / 2])) <= 1e-6 * laenge * laenge);
        for (const [a, b, c, d] of eigene) {
          const quer = ((c - a) * (x2 - x1) + (d - b) * (y2 - y1)) / (Math.hypot(c - a, d - b) * laenge);
          assert.ok(Math.abs(quer) < 1e-6, `a tick at ${quer} to its axis`);
        }
        const auf = eigene.map(([a, b, c, d]) => Math.hypot((a + c) / 2 - x1, (b + d) / 2 - y1)).sort((u, v) => u - v);
        for (let i = 1; i < auf.length; ++i) {
          assert.ok(auf[i] - auf[i - 1] >= 6, `ticks ${auf[i] - auf[i - 1]} apart`);
        }
        return auf.length;
      });
      assert.equal(proAchse.length, 3);
      assert.ok(name === "school" ? proAchse.every((n) => n >= 2) : proAchse.some((n) => n >= 2), `ticks ${proAchse}`);
      // On x2, drawn at full length, ticks two label heights (13 units) apart
      // and no farther than the next step of 1, 2, 5 needs.
      const x2 = tickschritt(r, 1);
      assert.ok(x2 >= 26 && x2 < 65, `ticks on x2 ${x2} apart`);
      if (name === "collinear") {
        const [p, q, w] = r.dreieck;
        assert.ok(Math.abs(kreuzprodukt(p, q, w)) <= 1e-6 * abstand(p, w) ** 2, `not a segment: ${r.dreieck}`);
      }
    });
  }

  // Near 1e10, and of size 1e-160 near 1e-140, where a difference squared
  // or multiplied by another would vanish.
  for (const zahlen of ["1e10 1e10 1e10 10000000001 1e10 1e10 1e10 10000000000.5 10000000001",
                        "1e-140 0 0 1e-140 1e-160 0 1e-140 5e-161 1e-160"]) {
  it(`shows a triangle tiny beside its distance from the origin large, on request: ${zahlen}`, async () => {
    await zeile(zahlen);
    await warteAuf(ENDE);
    const z = zahlen.split(" ").map(Number);
    const ecken = [z.slice(0, 3), z.slice(3, 6), z.slice(6, 9)];
    const ausdehnung = (r) => {
      const xe = r.dreieck.map((p) => p[0]);
      const ye = r.dreieck.map((p) => p[1]);
      return Math.max(Math.max(...xe) - Math.min(...xe), Math.max(...ye) - Math.min(...ye)) / Math.max(r.viewBox[2], r.viewBox[3]);
    };
    let r = await b.werte(raumbild);
    assert.equal(r.nah, "false");
    assert.ok(ausdehnung(r) < 0.01, `${ausdehnung(r)}`);
    await b.werte(() => document.getElementById("nah").click());
    r = await b.werte(raumbild);
    assert.equal(r.nah, "true");
    assert.ok(ausdehnung(r) > 0.3, `${ausdehnung(r)}`);
    assert.ok(!("O" in r.punkte));
    pruefeAnsicht(r, ecken, SCHRAEGBILD, 1e-6, true);
    // The axes' directions beside it, as the school's view draws them,
    // each named, every label whole.
    assert.deepEqual(r.texte.filter(([, k]) => k === "achsenname").map(([t]) => t), ["x₁", "x₂", "x₃"]);
    assert.equal(r.pfeile, 3);
    pruefeSpitzen(r);
    pruefeKreuzNamen(r);
    // A triangle drawn symmetric in the picture has its vertices' names
    // symmetric too, each straight out from its centre.
    const [A, B, C] = r.dreieck;
    const achse = (A[0] + B[0]) / 2;
    if (Math.abs(A[1] - B[1]) < 1e-6 && Math.abs(C[0] - achse) < 1e-6) {
      const m = ["A", "B", "C"].map((n) => {
        const [, , x, y, breite, hoehe] = r.texte.find(([t, k]) => k === "name" && t.startsWith(n));
        return [x + breite / 2, y + hoehe / 2];
      });
      assert.ok(Math.abs(m[0][0] + m[1][0] - 2 * achse) < 1 && Math.abs(m[0][1] - m[1][1]) < 1, `A's and B's names at ${m[0]}, ${m[1]}`);
      assert.ok(Math.abs(m[2][0] - achse) < 1 && m[2][1] < C[1], `C's name at ${m[2]}, C at ${C}`);
    }
    const schule = [[1, 0, 0], [0, 1, 0], [0, 0, 1]].map((q) => SCHRAEGBILD(q).map((x, _, v) => x / Math.hypot(...v)));
    richtungen(r).forEach((d, i) => assert.ok(abstand(d, schule[i]) < 1e-9, `x${i + 1} points along ${d}`));
    const feld = [r.viewBox[0], r.viewBox[1], r.viewBox[0] + r.viewBox[2], r.viewBox[1] + r.viewBox[3]];
    for (const [t, , x, y, breite, hoehe] of r.texte) {
      assert.ok(innen([x, y, x + breite, y + hoehe], feld, 1e-6), `${t} cut off in ${feld}`);
    }
    // Turned, it stays large, with its axis cross; the school view brings back the whole.
    await b.werte(() => document.getElementById("raumbild").focus());
    for (let i = 0; i < 18; ++i) await b.taste("ArrowRight");
    r = await b.werte(raumbild);
    assert.equal(r.nah, "true");
    assert.ok(ausdehnung(r) > 0.2, `${ausdehnung(r)}`);
    assert.throws(() => pruefeAnsicht(r, ecken, SCHRAEGBILD, 0.01, true));
    assert.deepEqual(r.texte.filter(([, k]) => k === "achsenname").map(([t]) => t), ["x₁", "x₂", "x₃"]);
    assert.equal(r.pfeile, 3);
    pruefeSpitzen(r);
    pruefeKreuzNamen(r);
    // The axis cross points as the axes of the whole do, turned alike.
    const kreuz = richtungen(r);
    await b.werte(() => document.getElementById("nah").click());
    r = await b.werte(raumbild);
    assert.equal(r.nah, "false");
    pruefeSpitzen(r);
    richtungen(r).forEach((d, i) => assert.ok(abstand(d, kreuz[i]) < 1e-9, `x${i + 1} along ${d}, its cross along ${kreuz[i]}`));
    await b.werte(() => document.getElementById("schraegbild").click());
    r = await b.werte(raumbild);
    assert.equal(r.nah, "false");
    pruefeAnsicht(r, ecken, SCHRAEGBILD, 1e-6);
  });
  }

  // P and g far from the triangle: turned, the picture's scale is the one
  // of the whole scene, P's and Q's as well, so that every point stays in
  // the picture as drawn.
  it("keeps P and Q far out in the picture in space when turned", async () => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7;30,-20,25;1,1,1");
    await warteAuf(ENDE);
    await b.werte(() => document.getElementById("raumbild").focus());
    const draussen = () => {
      const bild = document.getElementById("raumbild").getBoundingClientRect();
      return Array.from(document.querySelectorAll("#raumbild circle[data-punkt]")).filter((k) => {
        const r = k.getBoundingClientRect();
        return r.left < bild.left || r.right > bild.right || r.top < bild.top || r.bottom > bild.bottom;
      }).map((k) => k.dataset.punkt);
    };
    const punkte = await b.werte(() => Array.from(document.querySelectorAll("#raumbild circle[data-punkt]"), (k) => k.dataset.punkt));
    assert.ok(["P", "Q"].every((n) => punkte.includes(n)), `${punkte}`);
    for (let schritt = 0; schritt < 4; ++schritt) {
      for (let i = 0; i < 6; ++i) await b.taste(schritt % 2 ? "ArrowUp" : "ArrowRight");
      assert.deepEqual(await b.werte(draussen), [], `turned ${schritt + 1} times`);
    }
  });

  // The legend under the picture in space: what each kind drawn (by its
  // class) is called there.
  const LEGENDE = {
    dreieck: "Dreieck ABC",
    kante: "Seitenkanten der Pyramide ABCP",
    hoehe: "Lot von P auf E (Höhe der Pyramide)",
    lot: "Lot verlängert bis P′",
    punkt: "Punkt P, Lotfußpunkt F, Spiegelpunkt P′",
    spur: "Spurgeraden der Ebene E",
    spurpunkt: "Spurpunkte S₁, S₂, S₃",
    spurdreieck: "Ebene E zwischen den Spurpunkten",
    hilfslinie: "Hilfslinien zu den Eckpunkten",
    achse: "Koordinatenachsen",
  };

  // In the page: the kinds of LEGENDE the picture draws, and each legend
  // entry's words with its swatch's look and the look drawn of the kind
  // those words name; and whether the legend stays within its column and
  // the page.
  function legende(namen) {
    const liste = document.getElementById("raumlegende");
    const look = (e) => {
      const s = getComputedStyle(e);
      return [s.fill, s.fillOpacity, s.stroke, s.strokeWidth, s.strokeDasharray].join(" ");
    };
    const r = liste.getBoundingClientRect();
    const feld = document.getElementById("raumbildfeld").getBoundingClientRect();
    return {
      gezeichnet: Object.keys(namen).filter((k) => document.querySelector(`#raumbild .${k}`)),
      eintraege: Array.from(liste.children, (li) => {
        const art = Object.keys(namen).find((k) => namen[k] === li.textContent);
        const gezeichnet = art && document.querySelector(`#raumbild .${art}`);
        // How far the swatch's shape stands off its box's middle.
        const muster = li.querySelector("svg");
        const [form, box] = [muster.firstElementChild.getBBox(), muster.viewBox.baseVal];
        const ab = Math.max(Math.abs(form.x + form.width / 2 - box.width / 2), Math.abs(form.y + form.height / 2 - box.height / 2));
        return [li.textContent, look(li.querySelector("svg > *")), gezeichnet ? look(gezeichnet) : null, ab];
      }),
      innen: Array.from(liste.querySelectorAll("li, svg")).every((e) => {
        const q = e.getBoundingClientRect();
        return q.left >= r.left - 0.5 && q.right <= r.right + 0.5;
      }) && r.left >= feld.left - 0.5 && r.right <= feld.right + 0.5 && liste.scrollWidth <= liste.clientWidth,
      seite: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
    };
  }

  // The legend names exactly the kinds `arten` and the picture draws just
  // those, each swatch as its kind is drawn, all within the page.
  async function pruefeLegende(arten, wie) {
    const l = await b.werte(legende, LEGENDE);
    assert.deepEqual(l.gezeichnet.sort(), [...arten].sort(), `${wie}: drawn`);
    assert.deepEqual(l.eintraege.map(([t]) => t).sort(), arten.map((k) => LEGENDE[k]).sort(), `${wie}: the legend`);
    for (const [t, muster, gezeichnet, ab] of l.eintraege) {
      assert.equal(muster, gezeichnet, `${wie}: ${t}`);
      assert.ok(ab < 0.25, `${wie}: ${t}'s swatch ${ab} off its middle`);
    }
    assert.ok(l.innen && l.seite, `${wie}: the legend overflows`);
  }

  it("names in a legend what the picture in space draws, in its colours, with P and without, the plane hidden", async () => {
    const EBENE = ["spur", "spurpunkt", "spurdreieck"];
    const OHNE_P = ["dreieck", "hilfslinie", "achse"].concat(EBENE);
    const MIT_P = Object.keys(LEGENDE);
    await b.fenster(1280, 800);
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    await pruefeLegende(OHNE_P, "without P");
    await gibPunkt("2 3 6");
    await pruefeLegende(MIT_P, "with P");
    await b.werte(() => document.getElementById("ebene").click());
    const ohneEbene = MIT_P.filter((k) => !EBENE.includes(k));
    await pruefeLegende(ohneEbene, "with P, the plane hidden");
    // In the dark, and at a phone's width, light and dark.
    await b.werte(dunkel, true);
    await pruefeLegende(ohneEbene, "dark");
    await b.werte(() => document.getElementById("ebene").click());
    await b.fenster(360, 640);
    await pruefeLegende(MIT_P, "at 360, dark");
    await b.werte(dunkel, false);
    await pruefeLegende(MIT_P, "at 360");
  });

  // Background, border, shadow and text of each toggle of the picture in
  // space, and whether it is pressed.
  function knoepfe() {
    return ["nah", "ebene"].map((id) => {
      const e = document.getElementById(id);
      const s = getComputedStyle(e);
      return { gedrueckt: e.getAttribute("aria-pressed"), hintergrund: s.backgroundColor, rand: s.borderTopColor,
               schatten: s.boxShadow, farbe: s.color };
    });
  }
  const leuchte = (farbe) => {
    const [rot, gruen, blau] = farbe.match(/[\d.]+/g).slice(0, 3).map((x) => {
      const c = Number(x) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * rot + 0.7152 * gruen + 0.0722 * blau;
  };
  const kontrast = (p, q) => (Math.max(leuchte(p), leuchte(q)) + 0.05) / (Math.min(leuchte(p), leuchte(q)) + 0.05);

  // "Dreieck groß" where the triangle takes less than a fifth of the
  // picture's width each way, far out or near O; each toggle looks
  // pressed when on, light and dark.
  for (const [breite, hoehe, name, zahlen] of [
    [360, 640, "small near the origin", "0.5 0.5 0.5 0.65 0.5 0.5 0.5 0.65 0.5"],
    [1280, 800, "small far out", "10 10 10 10.5 10 10 10 10.5 10"],
  ]) {
    it(`offers the triangle large where it is small in the picture, its toggles showing their state: ${name}`, async () => {
      await b.fenster(breite, hoehe);
      await zeile(zahlen);
      await warteAuf(ENDE);
      const r = await b.werte(raumbild);
      const spanne = (k) => Math.max(...r.dreieck.map((p) => p[k])) - Math.min(...r.dreieck.map((p) => p[k]));
      assert.ok(Math.max(spanne(0), spanne(1)) < r.viewBox[2] / 5, `${spanne(0)} × ${spanne(1)} in ${r.viewBox}`);
      assert.equal(r.nah, "false");
      assert.equal(r.ebene, "true");
      // The way back to the school's view says where it leads.
      assert.match(await b.werte(() => document.getElementById("schraegbild").title), /Ansicht aus der Schule/);
      const klick = () => ["nah", "ebene"].forEach((id) => document.getElementById(id).click());
      for (const nacht of [false, true]) {
        const wie = nacht ? "dark" : "light";
        await b.werte(dunkel, nacht);
        const vorher = await b.werte(knoepfe);
        await b.werte(klick);
        const nachher = await b.werte(knoepfe);
        // Large, and whole in the picture.
        const g = await b.werte(raumbild);
        const [x0, y0, bw, bh] = g.viewBox;
        const breit = Math.max(...g.dreieck.map((p) => p[0])) - Math.min(...g.dreieck.map((p) => p[0]));
        assert.ok(g.dreieck.every(([x, y]) => x >= x0 && x <= x0 + bw && y >= y0 && y <= y0 + bh) && breit > bw / 3,
                  `the triangle large: ${JSON.stringify(g.dreieck)} in ${g.viewBox}`);
        // The small axis cross's names whole in the picture.
        const kreuz = await b.werte(() => {
          const svg = document.getElementById("raumbild").getBoundingClientRect();
          return Array.from(document.querySelectorAll("#raumbild .achsenname")).map((t) => {
            const r = t.getBoundingClientRect();
            return [t.textContent, r.left >= svg.left - 0.5 && r.right <= svg.right + 0.5 && r.top >= svg.top - 0.5 && r.bottom <= svg.bottom + 0.5];
          });
        });
        assert.deepEqual(kreuz, [["x1", true], ["x2", true], ["x3", true]].map(([n, w]) => [n.replace(/\d/, (z) => "₀₁₂₃"[z]), w]));
        await pruefeLegende(["dreieck", "achse"], `the triangle large, ${wie}`);
        await b.werte(klick);
        assert.deepEqual(vorher.map((k) => k.gedrueckt), ["false", "true"]);
        assert.deepEqual(nachher.map((k) => k.gedrueckt), ["true", "false"]);
        // Pressed and released apart at a glance: a background far lighter
        // or darker, a shadow inside; the text readable in both.
        for (const [i, an, aus] of [[0, nachher[0], vorher[0]], [1, vorher[1], nachher[1]]]) {
          const was = `${["nah", "ebene"][i]}, ${wie}: ${JSON.stringify([an, aus])}`;
          assert.ok(Math.abs(leuchte(an.hintergrund) - leuchte(aus.hintergrund)) > 0.25, was);
          assert.match(an.schatten, /inset/, was);
          assert.doesNotMatch(aus.schatten, /inset/, was);
          for (const k of [an, aus]) {
            assert.ok(kontrast(k.farbe, k.hintergrund) >= 4.5, was);
          }
        }
      }
    });
  }

  it("turns the picture in space as a body, by keys and by dragging, at one scale, and back to the school view", async () => {
    const zahlen = "1 2 3 4 6 3 -1 4 7";
    const ecken = [[1, 2, 3], [4, 6, 3], [-1, 4, 7]];
    await zeile(zahlen);
    await warteAuf(ENDE);
    const schule = await b.werte(raumbild);
    // The picture takes focus; each arrow key turns it by 5 degrees.
    await b.werte(() => document.getElementById("raumbild").focus());
    assert.equal(await fokus(), "raumbild");
    const schritte = async (taste, n) => {
      for (let i = 0; i < n; ++i) await b.taste(taste);
    };
    const ansicht = async () => {
      const r = await b.werte(raumbild);
      return { r, M: abbildung(r, ecken) };
    };
    // The first turn leaves the oblique view for a body's view.
    await schritte("ArrowRight", 1);
    const erste = await ansicht();
    assert.throws(() => pruefeAnsicht(erste.r, ecken, SCHRAEGBILD, 0.01));
    const s = alsKoerper(erste.M);
    // Turned, not mirrored: near the school's view, x2 to the right, x3 up
    // and x1 toward the viewer.
    assert.ok(erste.M[0][1] > 0 && erste.M[1][2] < 0 && -kreuz(erste.M[0], erste.M[1])[0] > 0,
              `not the school's view turned: ${JSON.stringify(erste.M)}`);
    // The sphere's scale leaves the turned picture not much smaller than
    // the school's, whose x2 runs at its full scale.
    const schulmass = abbildung(schule, ecken)[0][1];
    assert.ok(s >= 0.6 * schulmass, `turned at ${s}, the school's view at ${schulmass}`);
    // A quarter turn about x3 and back; a quarter tilt and back: each a
    // body's view at the same scale in the same frame.
    await schritte("ArrowRight", 18);
    const gedreht = await ansicht();
    assert.ok(Math.abs(alsKoerper(gedreht.M) - s) <= 1e-9 * s, "the scale changed as it turned");
    gleicheAbbildung(gedreht.M, vierteldrehung(erste.M), 1e-6, "a quarter turn about x3");
    assert.deepEqual(gedreht.r.viewBox, erste.r.viewBox);
    await schritte("ArrowDown", 18);
    const gekippt = await ansicht();
    assert.ok(Math.abs(alsKoerper(gekippt.M) - s) <= 1e-9 * s, "the scale changed as it tilted");
    gleicheAbbildung(gekippt.M, viertelkippung(gedreht.M), 1e-6, "a quarter tilt");
    await schritte("ArrowUp", 18);
    await schritte("ArrowLeft", 18);
    gleicheAbbildung((await ansicht()).M, erste.M, 1e-6, "turned back");
    await b.werte(() => document.getElementById("schraegbild").click());
    const wieder = await b.werte(raumbild);
    pruefeAnsicht(wieder, ecken, SCHRAEGBILD, 1e-6);
    assert.deepEqual(wieder.viewBox, schule.viewBox);
    // A drag of 180 pixels turns by a quarter, as 18 keys do, to within a
    // quarter of a pixel's turn; a drag down tilts.
    await schritte("ArrowRight", 18);
    const tasten = (await ansicht()).M;
    await schritte("ArrowDown", 18);
    const tastenGekippt = (await ansicht()).M;
    for (const [dx, dy, soll] of [[180, 0, tasten], [0, 180, null]]) {
      await b.werte(() => document.getElementById("schraegbild").click());
      if (!soll) {
        // From the first turned view, tilted by a drag as by the keys.
        await b.werte(() => document.getElementById("raumbild").focus());
        await schritte("ArrowRight", 18);
      }
      const r = (await b.werte(raumbild)).rahmen;
      await b.ziehe((r[0] + r[2]) / 2 - dx / 2, (r[1] + r[3]) / 2 - dy / 2, dx, dy);
      await schlafe(100);
      const M = (await ansicht()).M;
      alsKoerper(M);
      gleicheAbbildung(M, soll || tastenGekippt, Math.PI / 360 / 4, `a drag of ${dx}, ${dy}`);
      assert.equal(await fokus(), "raumbild");
    }
    // The keys turned the picture, not the page.
    assert.deepEqual(await b.werte(() => [scrollX, scrollY]), [0, 0]);
  });

  // The plane as schools draw it: its points on the axes where the view
  // puts them, the traces between them, shown and hidden by a button.
  for (const [name, zahlen, spurpunkte, spuren] of [
    ["the school triangle", "1 2 3 4 6 3 -1 4 7", { S1: [17 / 8, 0, 0], S2: [0, -17 / 6, 0], S3: [0, 0, 17 / 7] },
     [["S1", "S2"], ["S1", "S3"], ["S2", "S3"]]],
    // x3 = 5: parallel to x1 and x2, its traces through S3 along them.
    ["a plane parallel to two axes", "0 0 5 1 0 5 0 1 5", { S3: [0, 0, 5] }, [["S3", [1, 0, 0]], ["S3", [0, 1, 0]]]],
    // x1 + x2 + x3/100 = 1: S3 a hundred out is not drawn, and the traces
    // toward it end at the axes, so that the triangle stays large.
    ["a point on an axis far out", "1 0 0 0 1 0 0.5 0.49 1", { S1: [1, 0, 0], S2: [0, 1, 0] },
     [["S1", "S2"], ["S1", [-1, 0, 100]], ["S2", [0, -1, 100]]]],
  ]) {
    it(`draws the plane by its traces in the school view: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const z = zahlen.split(" ").map(Number);
      const ecken = [z.slice(0, 3), z.slice(3, 6), z.slice(6, 9)];
      const r = await b.werte(raumbild);
      assert.equal(r.ebene, "true");
      const s = pruefeAnsicht(r, ecken, SCHRAEGBILD, 1e-6);
      const gross = Math.max(...ecken.flat().map(Math.abs));
      const schirm = (q) => SCHRAEGBILD(q.map((x) => x / gross)).map((x, i) => r.punkte.O[i] + s * x);
      const groesse = Math.max(r.viewBox[2], r.viewBox[3]);
      const nahe = (p, q) => abstand(p, q) <= 1e-6 * groesse;
      assert.deepEqual(Object.keys(r.punkte).filter((n) => n.startsWith("S")).sort(), Object.keys(spurpunkte));
      for (const [n, q] of Object.entries(spurpunkte)) {
        assert.ok(nahe(r.punkte[n], schirm(q)), `${n} at ${r.punkte[n]}, not ${schirm(q)}`);
        assert.ok(r.texte.some(([t]) => t === "S" + "₁₂₃"[Number(n[1]) - 1]), `${n} unnamed`);
      }
      assert.equal(r.spuren.length, spuren.length, JSON.stringify(r.spuren));
      for (const [p, q] of spuren) {
        const von = r.punkte[p];
        const passt = (l) => {
          const [u, v] = [l.slice(0, 2), l.slice(2)];
          if (typeof q === "string") {
            return (nahe(u, von) && nahe(v, r.punkte[q])) || (nahe(v, von) && nahe(u, r.punkte[q]));
          }
          // Through the point, along the direction q.
          const d = SCHRAEGBILD(q);
          const quer = (w) => Math.abs((w[0] - von[0]) * d[1] - (w[1] - von[1]) * d[0]) / Math.hypot(...d);
          return quer(u) <= 1e-6 * groesse && quer(v) <= 1e-6 * groesse && abstand(u, v) > 0.1 * groesse;
        };
        assert.ok(r.spuren.some(passt), `no trace ${p} ${q} among ${JSON.stringify(r.spuren)}`);
      }
      assert.equal(r.spurdreieck, Object.keys(spurpunkte).length === 3);
      // The triangle a good part of the picture, whatever the plane's points.
      const breite = Math.max(...r.dreieck.map((p) => p[0])) - Math.min(...r.dreieck.map((p) => p[0]));
      assert.ok(breite > 0.15 * r.viewBox[2], `the triangle ${breite} wide in ${r.viewBox}`);
      // Hidden and shown again by its button.
      await b.werte(() => document.getElementById("ebene").click());
      const ohne = await b.werte(raumbild);
      assert.equal(ohne.ebene, "false");
      assert.equal(ohne.spuren.length, 0);
      assert.ok(!Object.keys(ohne.punkte).some((n) => n.startsWith("S")));
      await b.werte(() => document.getElementById("ebene").click());
      assert.equal((await b.werte(raumbild)).spuren.length, spuren.length);
      // Hidden when a run ends, shown again in the next.
      await b.werte(() => document.getElementById("ebene").click());
      await b.taste("Enter");
      await erwarteEnde();
      await b.werte(() => document.getElementById("neu").click());
      await zeile(zahlen);
      await warteAuf(ENDE);
      const neu = await b.werte(raumbild);
      assert.equal(neu.ebene, "true");
      assert.equal(neu.spuren.length, spuren.length);
    });
  }

  it("offers no plane for three points on a line", async () => {
    await zeile("0 0 0 1 1 1 3 3 3");
    await warteAuf(ENDE);
    const r = await b.werte(raumbild);
    assert.equal(r.ebene, null);
    assert.equal(r.spuren.length, 0);
  });

  // The ticks on each axis at least 6 units apart, to be told apart (an
  // axis seen end on has none).
  function strichAbstaende(wie) {
    const fehler = [];
    for (const i of [1, 2, 3]) {
      const mitten = Array.from(document.querySelectorAll(`#raumbild line.strich[data-achse="${i}"]`), (l) =>
        [(+l.getAttribute("x1") + +l.getAttribute("x2")) / 2, (+l.getAttribute("y1") + +l.getAttribute("y2")) / 2]);
      if (mitten.length < 2) continue;
      // (Along the axis from its first tick.)
      const [a] = mitten;
      const weg = mitten.map((p) => Math.hypot(p[0] - a[0], p[1] - a[1])).sort((u, v) => u - v);
      const eng = Math.min(...weg.slice(1).map((x, k) => x - weg[k]));
      if (eng < 6) fehler.push(`${wie}: ticks on x${i} ${eng} apart`);
    }
    return fehler;
  }

  it("keeps every label apart and inside the picture at every 15 degrees about both axes", async () => {
    await zeile("-1.25 2.5 0.75 3.125 -0.5 2 0.5 3.75 -1.5");
    await warteAuf(ENDE);
    await b.werte(() => document.getElementById("raumbild").focus());
    const pruefe = (r, wie) => {
      const feld = [r.viewBox[0], r.viewBox[1], r.viewBox[0] + r.viewBox[2], r.viewBox[1] + r.viewBox[3]];
      const boxen = r.texte.map(([t, k, x, y, breite, hoehe]) => [t, [x, y, x + breite, y + hoehe]]);
      boxen.forEach(([t, box], i) => {
        assert.ok(innen(box, feld, 1e-6), `${wie}: ${t} cut off in ${feld}`);
        for (const [u, andere] of boxen.slice(i + 1)) {
          // Apart by a pixel at least: two labels that touch read as one.
          const luft = Math.max(andere[0] - box[2], box[0] - andere[2], andere[1] - box[3], box[1] - andere[3]);
          assert.ok(luft >= 1, `${wie}: ${t} on ${u}, ${luft} apart`);
        }
      });
      // Each vertex named, with its coordinates or, where they find no
      // room by it, alone.
      assert.ok(boxen.filter(([t]) => /^[ABC](\(|$)/.test(t)).length === 3, `${wie}: a vertex unnamed`);
    };
    pruefe(await b.werte(raumbild), "the school view");
    for (const taste of ["ArrowRight", "ArrowDown"]) {
      for (let grad = 15; grad <= 360; grad += 15) {
        for (let i = 0; i < 3; ++i) await b.taste(taste);
        pruefe(await b.werte(raumbild), `${grad}° by ${taste}`);
      }
      await b.werte(() => document.getElementById("schraegbild").click());
    }
    // Seen from the horizon, with x2 and then x1 10° off end on: their
    // ticks, where they have any, not crowded.
    for (let i = 0; i < 4; ++i) await b.taste("ArrowUp");
    let gedreht = 0;
    for (const grad of [50, 140]) {
      for (; gedreht < grad; gedreht += 5) await b.taste("ArrowRight");
      const wie = `${grad}° from the horizon`;
      pruefe(await b.werte(raumbild), wie);
      assert.deepEqual(await b.werte(strichAbstaende, wie), []);
    }
  });

  // Each point's label by its point: nearer it than any other point drawn,
  // within two label heights of it; or, with a leader line from its point
  // to it, within six. In the school view and turned every 15° about both
  // axes; and in the school view every axis with ticks keeps a number.
  // Any two labels as drawn a clear gap apart, so that they do not read as
  // one: measured at another scale than drawn (WebKit sets text at its
  // size on the screen), a label takes too little room.
  function labelsBeiIhrenPunkten(r, wie) {
    const fehler = [];
    const boxen = r.texte.map(([t, , x, y, breite, hoehe]) => [t, x, y, x + breite, y + hoehe]);
    boxen.forEach(([t, x0, y0, x1, y1], i) => {
      for (const [u, a0, b0, a1, b1] of boxen.slice(i + 1)) {
        const luecke = Math.max(a0 - x1, x0 - a1, b0 - y1, y0 - b1);
        if (luecke < 1.6) fehler.push(`${wie}: ${t} and ${u} ${luecke.toFixed(2)} apart`);
      }
    });
    for (const [t, klasse, x, y, breite, hoehe] of r.texte) {
      if (klasse !== "name" && klasse !== "spurname") continue;
      const eigen = t === "P′" ? "P'" : klasse === "name" ? t.charAt(0) : "S" + ("₁₂₃".indexOf(t.charAt(1)) + 1);
      const p = r.punkte[eigen];
      const weg = (q) => Math.hypot(Math.max(x - q[0], 0, q[0] - x - breite), Math.max(y - q[1], 0, q[1] - y - hoehe));
      // Clear of its point's dot, not touching it.
      if (weg(p) < r.radien[eigen] + 1.5) fehler.push(`${wie}: ${t} ${weg(p).toFixed(1)} from its point, on its dot`);
      const fuehrung = r.fuehrungen.find(([fuer]) => fuer === t);
      if (fuehrung) {
        const [, x1, y1, x2, y2] = fuehrung;
        const amRand = Math.hypot(Math.max(x - x2, 0, x2 - x - breite), Math.max(y - y2, 0, y2 - y - hoehe));
        if (abstand([x1, y1], p) > 6 || amRand > 3) fehler.push(`${wie}: ${t}'s leader from ${[x1, y1]} to ${[x2, y2]}`);
        if (weg(p) > 6 * hoehe) fehler.push(`${wie}: ${t} ${weg(p).toFixed(1)} from its point, with a leader`);
        continue;
      }
      if (weg(p) > 2 * hoehe) fehler.push(`${wie}: ${t} ${weg(p).toFixed(1)} from its point`);
      for (const [n, q] of Object.entries(r.punkte)) {
        if (n !== eigen && abstand(p, q) > 0.5 && weg(q) <= weg(p)) fehler.push(`${wie}: ${t} nearer ${n} than ${eigen}`);
      }
    }
    return fehler;
  }

  // In the page: the lines labels keep off (the axes, the sides, the
  // pyramid's lines) and each tick's number with its axis and box.
  function zahlenUndLinien() {
    const svg = document.getElementById("raumbild");
    const ende = (l) => [[+l.getAttribute("x1"), +l.getAttribute("y1")], [+l.getAttribute("x2"), +l.getAttribute("y2")]];
    const ecken = svg.querySelector("polygon.dreieck").getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
    return {
      linien: Array.from(svg.querySelectorAll("line.achse, line.kante, line.hoehe, line.lot"), ende)
        // (Each point its own copy: a driver may hand a shared one back as none.)
        .concat(ecken.map((p, i) => [p.slice(), ecken[(i + 1) % 3].slice()])),
      zahlen: Array.from(svg.querySelectorAll("text.skala"), (t) => {
        const r = t.getBBox();
        return [t.textContent, t.getAttribute("data-achse"), [r.x, r.y, r.x + r.width, r.y + r.height]];
      }),
    };
  }

  // In the page: each vertex's name in the school view where its first
  // place, straight out from the triangle's middle, is free in the
  // picture as drawn: two units apart from every other label and from
  // each arrowhead's square, a unit off every line, and nearer its vertex
  // than any other point by a unit. (Free among all that is drawn, it was
  // free when the name was placed.) A name elsewhere there is a fault.
  // (Not in WebKit: there the small triangle far out has a name off a
  // place that looks free as drawn, where WebKit measures text at another
  // scale than it draws it.)
  function namenAmErstenPlatz() {
    const svg = document.getElementById("raumbild");
    const fehler = [];
    if (/AppleWebKit/.test(navigator.userAgent) && !/Chrome/.test(navigator.userAgent)) return fehler;
    const punkte = Array.from(svg.querySelectorAll("circle[data-punkt]"), (c) => [c.getAttribute("data-punkt"), +c.getAttribute("cx"), +c.getAttribute("cy")]);
    const ecken = svg.querySelector("polygon.dreieck").getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
    const linien = Array.from(svg.querySelectorAll("line:not(.fuehrung)"), (l) => [[+l.getAttribute("x1"), +l.getAttribute("y1")], [+l.getAttribute("x2"), +l.getAttribute("y2")]])
      .concat(ecken.map((p, i) => [p, ecken[(i + 1) % 3]]));
    const texte = Array.from(svg.querySelectorAll("text"), (t) => [t, t.getBBox()]);
    const boxen = Array.from(svg.querySelectorAll("polygon.pfeil"), (s) => {
      const [p, q, r] = s.getAttribute("points").trim().split(/\s+/).map((x) => x.split(",").map(Number));
      const m = [(p[0] + (q[0] + r[0]) / 2) / 2, (p[1] + (q[1] + r[1]) / 2) / 2];
      return [null, { x: m[0] - 7, y: m[1] - 7, width: 14, height: 14 }];
    }).concat(texte);
    const zurBox = (k, p) => Math.hypot(Math.max(k.x - p[0], 0, p[0] - k.x - k.width), Math.max(k.y - p[1], 0, p[1] - k.y - k.height));
    // A segment within `rand` of the box (Liang and Barsky).
    const nahe = (k, [p, q], rand) => {
      const d = [q[0] - p[0], q[1] - p[1]];
      const richtung = [-d[0], d[0], -d[1], d[1]];
      const ab = [p[0] - k.x + rand, k.x + k.width + rand - p[0], p[1] - k.y + rand, k.y + k.height + rand - p[1]];
      let [t0, t1] = [0, 1];
      for (let i = 0; i < 4; ++i) {
        if (richtung[i] === 0) {
          if (ab[i] < 0) return false;
        } else if (richtung[i] < 0) {
          t0 = Math.max(t0, ab[i] / richtung[i]);
        } else {
          t1 = Math.min(t1, ab[i] / richtung[i]);
        }
      }
      return t0 <= t1;
    };
    const mitte = [0, 1].map((i) => (ecken[0][i] + ecken[1][i] + ecken[2][i]) / 3);
    for (const [t, b] of texte) {
      if (t.getAttribute("class") !== "name" || !/^[ABC](\(|$)/.test(t.textContent)) continue;
      const [, ...v] = punkte.find(([n]) => n === t.textContent.charAt(0));
      const l = Math.hypot(v[0] - mitte[0], v[1] - mitte[1]);
      if (l < 1) continue;
      const u = [(v[0] - mitte[0]) / l, (v[1] - mitte[1]) / l];
      const weit = 6 + Math.abs(u[0]) * b.width / 2 + Math.abs(u[1]) * b.height / 2;
      const k = { x: v[0] + u[0] * weit - b.width / 2, y: v[1] + u[1] * weit - b.height / 2, width: b.width, height: b.height };
      const frei = boxen.every(([e, a]) => e === t ||
                     Math.max(a.x - k.x - k.width, k.x - a.x - a.width, a.y - k.y - k.height, k.y - a.y - a.height) >= 2.5) &&
        !linien.some((s) => nahe(k, s, 1.5)) &&
        punkte.every(([n, ...p]) => n === t.textContent.charAt(0) || Math.hypot(p[0] - v[0], p[1] - v[1]) <= 0.5 ||
                     zurBox(k, v) + 1.5 < zurBox(k, p));
      if (frei && Math.hypot(b.x - k.x, b.y - k.y) > 1) {
        fehler.push(`${t.textContent} at ${[b.x, b.y].map(Math.round)}, its first place ${[k.x, k.y].map(Math.round)} free`);
      }
    }
    return fehler;
  }

  // A tick's number off those lines, but where it is its axis's only
  // number: that one stands over a line rather than be left out.
  function zahlenAbseits({ linien, zahlen }, wie) {
    return zahlen.filter(([, achse, box]) => zahlen.some((z) => z[1] === achse && z[2] !== box) &&
                                             linien.some(([p, q]) => schneidet(box, p, q)))
      .map(([t, achse]) => `${wie}: ${t} on x${achse} over a line`);
  }

  // The school triangle with a pyramid: P, its foot F and its mirror image P′ labelled too.
  for (const [name, zahlen, punkt] of [
    ["the school triangle with P", "1 2 3 4 6 3 -1 4 7", "2 3 6"],
    ["B and C by O and S3", "2 -1 3 5 3 3 1 1 7"],
    ["a plane through O", "1 2 3 2 -1 1 3 1 4"],
  ]) {
    it(`labels each point by its point, in the school view and turned: ${name}`, async () => {
      for (const [breite, hoehe] of [[1280, 800], [360, 640]]) {
        await b.oeffne(URL_SEITE);
        const [w] = await b.fenster(breite, hoehe);
        await zeile(zahlen);
        await warteAuf(ENDE);
        if (punkt) {
          await gibPunkt(punkt);
          assert.equal((await b.werte(() => document.querySelectorAll("#raumbild circle[data-punkt]").length)), 10);
        }
        // A triangle of a fifth of the picture or more is not offered large.
        assert.equal(await b.werte(() => document.getElementById("nah").hidden), true, `${w}: "Dreieck groß" offered`);
        await b.werte(() => document.getElementById("raumbild").focus());
        // In the school view every axis with ticks keeps a number; turned,
        // a number gives way where it finds no room. Only an axis's one
        // number stands over a line.
        const ohneZahl = () => [1, 2, 3].filter((i) => document.querySelector(`#raumbild line.strich[data-achse="${i}"]`) &&
                                                       !document.querySelector(`#raumbild text[data-achse="${i}"]`));
        const pruefe = async (wie, schule) => labelsBeiIhrenPunkten(await b.werte(raumbild), wie).concat(
          schule ? (await b.werte(ohneZahl)).map((i) => `${wie}: no number on x${i}`) : [],
          zahlenAbseits(await b.werte(zahlenUndLinien), wie));
        const fehler = await pruefe(`${w}: the school view`, true);
        fehler.push(...(await b.werte(namenAmErstenPlatz)).map((f) => `${w}: the school view: ${f}`));
        // The ticks' step found again for the points beside the triangle.
        const x2 = tickschritt(await b.werte(raumbild), 1);
        if (!(x2 >= 26 && x2 < 65)) fehler.push(`${w}: ticks on x2 ${x2} apart`);
        for (const taste of ["ArrowRight", "ArrowDown"]) {
          for (let grad = 15; grad <= 360; grad += 15) {
            for (let i = 0; i < 3; ++i) await b.taste(taste);
            fehler.push(...(await pruefe(`${w}: ${grad}° by ${taste}`)));
          }
          await b.werte(() => document.getElementById("schraegbild").click());
        }
        assert.deepEqual(fehler, []);
      }
    });
  }

  // No label over a line or another, in both pictures, in the school view
  // and turned once, on a phone and a desktop: each point's label by its
  // point (or with a leader to it), a tick's number left out where it
  // finds no room, the numbers of an axis on one side of it.
  for (const [name, adresse] of [
    ["the school triangle with P", "1,2,3;4,6,3;-1,4,7;2,3,6"],
    // g's name, and Q's by the triangle's edge.
    ["the school triangle with P and g", "1,2,3;4,6,3;-1,4,7;2,3,6;-1,1,-2"],
    ["A and C on the traces", "1,1,1;3,2,3;2,1,0"],
    ["a plane through O", "0,0,0;1,2,3;3,1,2"],
    ["a right angle", "0,0,0;3,0,0;0,4,0"],
    ["decimals", "0.5,1.25,-2;3.1,0,4;-1.5,2,0.75"],
    ["a small triangle far out", "10,10,10;10.5,10,10;10,10.5,10"],
  ]) {
    it(`draws no label over a line or another label: ${name}`, async () => {
      const fehler = [];
      for (const [breite, hoehe] of [[1280, 800], [360, 640]]) {
        await b.fenster(breite, hoehe);
        await b.oeffne("about:blank");
        await b.oeffne(URL_SEITE + "#" + adresse);
        await warteAuf(ENDE);
        // (Q the eleventh, where g meets E.)
        const punkte = [0, 0, 0, 0, 10, 11][adresse.split(";").length];
        if (punkte) {
          for (const bis = Date.now() + FRIST; (await b.werte(() => document.querySelectorAll("#raumbild circle[data-punkt]").length)) < punkte;) {
            assert.ok(Date.now() < bis, "P not drawn");
            await schlafe(20);
          }
        }
        const pruefe = async (wie) => {
          fehler.push(...(await b.werte(kreuzungen)).map((f) => `${breite}, ${wie}: ${f}`));
          fehler.push(...labelsBeiIhrenPunkten(await b.werte(raumbild), `${breite}, ${wie}`));
        };
        // And the triangle large, with its small axis cross, where offered.
        const gross = async (wie) => {
          if (!(await b.werte(() => document.getElementById("nah").hidden))) {
            await b.werte(() => document.getElementById("nah").click());
            await pruefe(wie + ", large");
            await b.werte(() => document.getElementById("nah").click());
          }
        };
        await pruefe("the school view");
        fehler.push(...(await b.werte(namenAmErstenPlatz)).map((f) => `${breite}, the school view: ${f}`));
        await gross("the school view");
        await b.werte(() => document.getElementById("raumbild").focus());
        for (const taste of ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowDown", "ArrowDown"]) await b.taste(taste);
        await pruefe("turned");
        await gross("turned");
      }
      assert.deepEqual(fehler, []);
    });
  }

  // The page's dark rules put in force as the system's setting would, or
  // back out of force.  // The page's dark rules put in force as the system's setting would, or
  // back out of force.
  function dunkel(an) {
    for (const blatt of document.styleSheets) {
      for (const regel of blatt.cssRules) {
        if (regel.media && (regel.__dunkel || /prefers-color-scheme: dark/.test(regel.media.mediaText))) {
          regel.__dunkel ||= regel.media.mediaText;
          regel.media.mediaText = an ? "all" : regel.__dunkel;
        }
      }
    }
  }

  it("follows the dark setting, both pictures included, with the contrast axe asks for", async () => {
    const farben = () => {
      const hell = (farbe) => {
        const [r, g, b] = farbe.match(/[\d.]+/g).map(Number);
        return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
      };
      const stil = (e, was) => hell(getComputedStyle(e)[was]);
      return {
        seite: stil(document.body, "backgroundColor"),
        text: stil(document.body, "color"),
        eingabe: stil(document.getElementById("eingabe"), "backgroundColor"),
        zeichnung: stil(document.querySelector("#zeichnung text"), "fill"),
        raumbild: stil(document.querySelector("#raumbild text"), "fill"),
        achse: stil(document.querySelector("#raumbild .achse"), "stroke"),
        flaeche: stil(document.querySelector("#raumbild .dreieck"), "fill"),
        punkt: stil(document.getElementById("punkt"), "backgroundColor"),
        kante: stil(document.querySelector("#raumbild .kante"), "stroke"),
      };
    };
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
    await gibPunkt("1 1 2");
    const tag = await b.werte(farben);
    await b.werte(dunkel, true);
    const nacht = await b.werte(farben);
    assert.ok(tag.seite > 0.9 && tag.text < 0.1 && tag.zeichnung < 0.1 && tag.raumbild < 0.1, JSON.stringify(tag));
    for (const [was, wert] of Object.entries(nacht)) {
      assert.ok(was === "flaeche" ? wert < 0.5 : (["seite", "eingabe", "punkt"].includes(was) ? wert < 0.2 : wert > 0.8),
                `${was} ${wert} in the dark: ${JSON.stringify(nacht)}`);
    }
    assert.deepEqual(await pruefung(), [], "in the dark");
  });

  // The further measures, exact: what the table must read for each row,
  // and the doubles behind its numbers.
  const TABELLEN = [
    ["3-4-5", "0 0 0 3 0 0 0 4 0", {
      Art: ["rechtwinklig, unregelmäßig", []],
      Umfang: ["u=12", []],
      Höhen: ["h_a=[12/5]=2.4, h_b=3, h_c=4", ["2.4"]],
      Seitenhalbierende: ["s_a=[5/2]=2.5, s_b=√(13)≈3.605551, s_c=[√(73)/2]≈4.272002",
                          ["2.5", String(Math.sqrt(13)), String(Math.sqrt(18.25))]],
      Umkreis: ["U=([3/2]|2|0), r_U=[5/2]=2.5", ["2.5"]],
      Inkreis: ["I=(1|1|0), r_I=1", []],
      Schwerpunkt: ["S_Δ=(1|[4/3]|0)", []],
      Höhenschnittpunkt: ["H=(0|0|0)", []],
      Seitenmittelpunkte: ["M_AB=([3/2]|0|0), M_AC=(0|2|0), M_BC=([3/2]|2|0)", []],
      // The feet of h_b and h_c at the right angle's vertex A.
      Höhenfußpunkte: ["H_a=([48/25]|[36/25]|0), H_b=(0|0|0), H_c=(0|0|0)", []],
      "Parallelogramm ABCD": ["D=(−3|4|0), Parallelogramm", []],
      "Parallelogramm ABDC": ["D(3|4|0), Rechteck", []],
      "Flächeninhalt der Parallelogramme": ["A_ABCD=12", []],
      Normalenvektor: ["n→=(0|0|1)", []],
      Ebene: ["E:x_3=0", []],
    }],
    // A right angle at B, sides 1, 1e-9 and a hair over 1: the heights and
    // the inradius where a double formula loses them; an incentre with no
    // exact form, in decimals. A form past twelve digits as its decimal
    // alone; 1/2 in this task in decimals as 0.5.
    ["needle", "0 0 0 1 0 0 1 1e-9 0", {
      Art: ["rechtwinklig, unregelmäßig", []],
      Umfang: ["u≈2.000000", ["2.000000001"]],
      Höhen: ["h_a=1, h_b≈1.000000·10⁻⁹, h_c=[1/1000000000]≈1.000000·10⁻⁹", ["1e-9", "1e-9"]],
      Umkreis: ["U=(0.5|[1/2000000000]|0), r_U≈0.500000", ["0.5"]],
      Inkreis: ["I≈(1.000000|5.000000·10⁻¹⁰|0), r_I≈5.000000·10⁻¹⁰",
                ["0.9999999995", "4.9999999975e-10", "0", "4.9999999975e-10"]],
      Schwerpunkt: ["S_Δ=([2/3]|[1/3000000000]|0)", []],
      Höhenschnittpunkt: ["H=(1|0|0)", []],
      Ebene: ["E:x_3=0", []],
    }],
    // A normal with three different components, one of them negative.
    ["obtuse, turned in space", "1 2 3 -4 5 9 7 -1 2", {
      Art: ["stumpfwinklig, unregelmäßig", []],
      Höhen: ["h_a=[√(246170)/206]≈2.408520, h_b=[√(54970)/46]≈5.096887, h_c=[√(3346)/14]≈4.131759",
              ["2.408520474022674", "5.096887370696474", "4.131758532565592"]],
      Seitenhalbierende: ["s_a=[√(26)/2]≈2.549510, s_b=[√(506)/2]≈11.247222, s_c=[√(434)/2]≈10.416333",
                          ["2.5495097567963922", "11.247221879201993", "10.41633332799983"]],
      Umkreis: ["U=([1416/239]|[154/239]|[3254/239]), r_U=[√(7926674)/239]≈11.780063", ["11.780062583746636"]],
      Inkreis: ["I≈(1.552103|1.838897|4.095783), r_I≈1.171758",
                ["1.5521034426611897", "1.8388966714243102", "4.095782818023822", "1.1717580226286688"]],
      Höhenschnittpunkt: ["H=(−[1876/239]|[1126/239]|−[3162/239])", []],
      Normalenvektor: ["n→=(15|31|−3)", []],
      Ebene: ["E:15x_1+31x_2−3x_3=68", []],
    }],
    ["collinear", "0 0 0 1 0 0 2 0 0", {
      // No triangle: no kind, no heights, no circles.
      Art: ["A, B und C liegen auf einer Geraden: Sie bilden kein Dreieck", []],
      Höhen: ["existieren nicht", []],
      Umkreis: ["existiert nicht", []],
      Inkreis: ["existiert nicht", []],
      Schwerpunkt: ["S_Δ=(1|0|0)", []],
      Höhenschnittpunkt: ["existiert nicht", []],
      Normalenvektor: ["existiert nicht", []],
      Ebene: ["existiert nicht", []],
    }],
    // Beyond the doubles: decimals where a form has none (BC is a trace
    // more than 5·10³⁰⁰), exact forms where they are powers of ten: the
    // normal's integers past the doubles (x3 : x2 is 8·10⁶²³), a tiny
    // negative coordinate of the centroid.
    ["huge and tiny", "0 0 0 3e300 0 0 0 4e300 -5e-324", {
      Umfang: ["u≈1.2·10³⁰¹", ["1.2e+301"]],
      Normalenvektor: ["n→=(0|1|8·10⁶²³)", []],
      Schwerpunkt: ["S_Δ=(10³⁰⁰|[4·10³⁰⁰/3]|−[1/6·10³²³])", []],
      // The coordinate form exact, though |n→| has no short form.
      Ebene: ["E:x_2+8·10⁶²³x_3=0", []],
    }],
    // Past the doubles too, the plane in Hesse's form: coefficients between
    // −1 and 1, one negative.
    ["huge, in Hesse's form", "2e300 1 0 0 -1e300 2 3 0 3e300", {
      Normalenvektor: ["n→_0≈(0.428571|−0.857143|0.285714)", [String(3 / 7), String(-6 / 7), String(2 / 7)]],
      Ebene: ["E:0.428571x_1−0.857143x_2+0.285714x_3=8.571429·10²⁹⁹",
              [String(3 / 7), String(6 / 7), String(2 / 7), "8.571428571428572e+299"]],
    }],
  ];

  for (const [name, zahlen, soll] of TABELLEN) {
    it(`shows the further measures exactly, in a table: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const t = await b.werte(angaben, "tabelle");
      assert.ok(t && typeof t === "object", `no table: ${t}`);
      assert.equal(t.titel, "Weitere Größen");
      assert.deepEqual(t.spalten, ["TH col", "TH col"]);
      assert.deepEqual(t.reihe, ["Art", "Umfang", "Höhen", "Seitenhalbierende", "Umkreis", "Inkreis",
                                                "Schwerpunkt", "Höhenschnittpunkt", "Seitenmittelpunkte", "Höhenfußpunkte",
                                                "Parallelogramm ABCD", "Parallelogramm ABDC", "Parallelogramm ADBC",
                                                "Flächeninhalt der Parallelogramme", "Normalenvektor", "Ebene"]);
      for (const [zeile, [text, werte]] of Object.entries(soll)) {
        assert.equal(t.zeilen[zeile].kopf, "TH row");
        assert.equal(t.zeilen[zeile].text, text, zeile);
        assert.deepEqual(t.zeilen[zeile].werte, werte, zeile);
      }
    });
  }

  // The three parallelograms with two sides of the triangle, each with its
  // fourth vertex D and its kind, in the table and in the Rechenweg, where
  // a right angle or equal sides at the vertex they share make it one: a
  // right angle at each vertex, equal sides, both, and in decimals.
  const VIERECKE = [
    ["a right angle at A", "0 0 0 3 0 0 0 4 0", ["Parallelogramm", "Rechteck", "Parallelogramm"],
     ["ABDC ist ein Rechteck, da AB→∘AC→=0"], { Punkt_D: "(-3, 4, 0)", Punkt_D_ABDC: "(3, 4, 0)", Punkt_D_ADBC: "(3, -4, 0)" }, "12"],
    ["a right angle at B", "0 0 0 3 0 0 3 4 0", ["Rechteck", "Parallelogramm", "Parallelogramm"],
     ["ABCD ist ein Rechteck, da BA→∘BC→=0"], { Punkt_D: "(0, 4, 0)", Punkt_D_ABDC: "(6, 4, 0)" }, "12"],
    ["a right angle at C", "3 0 0 0 4 0 0 0 0", ["Parallelogramm", "Parallelogramm", "Rechteck"],
     ["ADBC ist ein Rechteck, da CA→∘CB→=0"], { Punkt_D_ADBC: "(3, 4, 0)" }, "12"],
    ["isosceles", "0 0 0 2 0 0 1 3 0", ["Parallelogramm", "Parallelogramm", "Raute"],
     ["ADBC ist eine Raute, da |AC→|=|BC→|=√(10)"], { Punkt_D_ADBC: "(1, -3, 0)" }, "6"],
    ["a right isosceles triangle", "0 0 0 2 0 0 0 2 0", ["Parallelogramm", "Quadrat", "Parallelogramm"],
     ["ABDC ist ein Quadrat, da AB→∘AC→=0 und |AB→|=|AC→|=2"], { Punkt_D_ABDC: "(2, 2, 0)" }, "4"],
    ["decimals", "0 0 0 0.5 0 0 0 0.5 0", ["Parallelogramm", "Quadrat", "Parallelogramm"],
     ["ABDC ist ein Quadrat, da AB→∘AC→=0 und |AB→|=|AC→|=0.5"], { Punkt_D_ABDC: "(1/2, 1/2, 0)" }, "1/4"],
    ["no kind", "1 2 3 4 6 3 -1 4 7", ["Parallelogramm", "Parallelogramm", "Parallelogramm"], [],
     { Punkt_D: "(-4, 0, 7)", Punkt_D_ABDC: "(2, 8, 7)", Punkt_D_ADBC: "(6, 4, -1)" }, "2*sqrt(149)"],
  ];
  for (const [name, zahlen, arten, saetze, ecken, flaeche] of VIERECKE) {
    it(`names each parallelogram's kind with its reason where it has one: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const t = await b.werte(angaben, "tabelle");
      const r = await b.werte(angaben, "rechenweg");
      ["ABCD", "ABDC", "ADBC"].forEach((v, i) => {
        assert.match(t.zeilen[`Parallelogramm ${v}`].text, new RegExp(`^D=?\\(.*\\), ${arten[i]}$`), v);
      });
      assert.deepEqual(r.formeln.map(([f]) => f).filter((f) => /^(ABCD|ABDC|ADBC) ist/.test(f)), saetze);
      for (const [n, form] of Object.entries(ecken)) {
        assert.equal(r.werte[n], form, n);
        assert.equal(t.exakt.werte[n], form, n);
      }
      assert.equal(r.werte.Flaeche_Parallelogramm, flaeche);
      // (In decimals, D as the student typed: 0.5.)
      if (name === "decimals") assert.equal(t.zeilen["Parallelogramm ABDC"].text, "D(0.5|0.5|0), Quadrat");
    });
  }

  // The worked solution: every value it states, exactly; and lines of it
  // as a school writes them, with the report's own numbers after "≈".
  const RECHENWEGE = [
    ["the school triangle", "1 2 3 4 6 3 -1 4 7", {
      A: "(1, 2, 3)", B: "(4, 6, 3)", C: "(-1, 4, 7)",
      Vektor_AB: "(3, 4, 0)", Vektor_AC: "(-2, 2, 4)", Vektor_BC: "(-5, -2, 4)",
      AB_Quadrat: "25", AB: "5", AC_Quadrat: "24", AC: "2*sqrt(6)", BC_Quadrat: "45", BC: "3*sqrt(5)",
      Skalar_BAC: "2", cos_BAC: "1/30*sqrt(6)", Skalar_ABC: "23", cos_ABC: "23/75*sqrt(5)",
      Skalar_BCA: "22", cos_BCA: "11/90*sqrt(30)",
      Kreuzprodukt: "(16, -12, 14)", Kreuzprodukt_Quadrat: "596", Flaecheninhalt: "sqrt(149)",
      Normale_Faktor: "2", Normale: "(8, -6, 7)", Ebene: "(8, -6, 7, 17)",
      Umfang: "5 + 3*sqrt(5) + 2*sqrt(6)",
      Hoehe_A: "2/15*sqrt(745)", Hoehe_B: "1/6*sqrt(894)", Hoehe_C: "2/5*sqrt(149)",
      Seitenhalbierende_A: "1/2*sqrt(53)", Seitenhalbierende_B: "sqrt(29)", Seitenhalbierende_C: "1/2*sqrt(113)",
      Umkreisradius: "15/298*sqrt(4470)",
      Schwerpunkt: "(4/3, 4, 13/3)", Umkreismittelpunkt: "(437/298, 1423/298, 722/149)",
      Hoehenschnittpunkt: "(159/149, 365/149, 493/149)",
      Normale_Betrag: "sqrt(149)",
      Hesse: "(8/149*sqrt(149), -6/149*sqrt(149), 7/149*sqrt(149), 17/149*sqrt(149))",
      Abstand_Ursprung: "17/149*sqrt(149)", Lotfusspunkt_Ursprung: "(136/149, -102/149, 119/149)",
      Spurpunkt_1: "(17/8, 0, 0)", Spurpunkt_2: "(0, -17/6, 0)", Spurpunkt_3: "(0, 0, 17/7)",
      cos_E_x2x3: "8/149*sqrt(149)", cos_E_x1x3: "6/149*sqrt(149)", cos_E_x1x2: "7/149*sqrt(149)",
      Punkt_D: "(-4, 0, 7)",
      Mittelpunkt_AB: "(5/2, 4, 3)", Mittelpunkt_AC: "(0, 3, 5)", Mittelpunkt_BC: "(3/2, 5, 5)",
      Hoehenfusspunkt_A: "(13/9, 224/45, 227/45)", Hoehenfusspunkt_B: "(5/6, 13/6, 10/3)", Hoehenfusspunkt_C: "(31/25, 58/25, 3)",
      Punkt_D_ABDC: "(2, 8, 7)", Punkt_D_ADBC: "(6, 4, -1)", Flaeche_Parallelogramm: "2*sqrt(149)",
    }, {
      "E:x→": "E:x→=(1; 2; 3)+r·(3; 4; 0)+s·(−2; 2; 4) mit r,s∈ℝ",
      "E:(": "E:(8; −6; 7)∘(x→−(1; 2; 3))=0",
      Normale_Betrag: "|n→|=√(8^2+(−6)^2+7^2)=√(149)",
      Hesse: "E:[√(149)/149]·(8x_1−6x_2+7x_3−17)=0",
      Abstand_Ursprung: "d(O;E)=[|17|/√(149)]=[17√(149)/149]≈1.392694",
      Lotfusspunkt_Ursprung: "OL→=[17/(√(149))^2]·n→⇒L=([136/149]|−[102/149]|[119/149])",
      Spurpunkt_2: "x_1=x_3=0⇒−6x_2=17⇒S_2=(0|−[17/6]|0)",
      cos_E_x1x2: "cos\u2061φ_3=[|n_3|/|n→|]=[7/√(149)]=[7√(149)/149]≈0.573462⇒φ_3≈55.007980°",
      Punkt_D: "OD→=OA→+BC→⇒D=(−4|0|7)",
      Punkt_D_ABDC: "ABDC: OD→=OB→+AC→⇒D(2|8|7)",
      Mittelpunkt_BC: "OM_BC→=[1/2]·(OB→+OC→)⇒M_BC=([3/2]|5|5)",
      // Along the side from its first vertex, the height ⟂ the side: t = 2/25.
      Hoehenfusspunkt_C: "OH_c→=OA→+[AC→∘AB→/|AB→|^2]·AB→=OA→+([2/25])·AB→⇒H_c=([31/25]|[58/25]|3)",
      Flaeche_Parallelogramm: "A_ABCD=|AB→×AC→|=2·A_Δ=2√(149)≈24.413111",
      // The median from A: the two sides from A, not one twice.
      Seitenhalbierende_A: "s_a=[1/2]·|(AB→+AC→)|=[√(53)/2]≈3.640055",
      AB: "|AB→|=√(3^2+4^2+0^2)=√(25)=5",
      AC: "|AC→|=√((−2)^2+2^2+4^2)=√(24)=2√(6)≈4.898979",
      cos_BAC: "cos\u2061α=[AB→∘AC→/|AB→|·|AC→|]=[2/5·2√(6)]=[√(6)/30]⇒α≈85.316606°",
      Skalar_ABC: "BA→∘BC→=(−3)·(−5)+(−4)·(−2)+0·4=23",
      Vektor_BC: "BC→=C−B=(−5; −2; 4)",
      Flaecheninhalt: "A_Δ=[1/2]·|AB→×AC→|=[1/2]·√(596)=√(149)≈12.206556",
      Normale_Faktor: "AB→×AC→=2·(8; −6; 7)",
      Lotfusspunkt_Ursprung: "OL→=[17/|n→|^2]·n→=[17/149]·n→⇒L=([136/149]|−[102/149]|[119/149])",
      Ebene: "E:8x_1−6x_2+7x_3=17",
      Umkreisradius: "r_U=[1/4·A_Δ]·|AB→|·|AC→|·|BC→|=[15√(4470)/298]≈3.365339",
      Schwerpunkt: "S_Δ=[1/3]·(A+B+C)=([4/3]|4|[13/3])",
    }, null],
    ["a right angle, and a perimeter and incircle that are rational", "0 0 0 3 0 0 0 4 0", {}, {
      Winkel_BAC: "cos\u2061α=[AB→∘AC→/|AB→|·|AC→|]=[0/3·4]=0⇒α=90°",
      Umfang: "u=|AB→|+|AC→|+|BC→|=12",
      Inkreisradius: "r_I=[2·A_Δ/u]=1",
      Ebene: "E:x_3=0",
      Winkel_E_x1x2: "cos\u2061φ_3=[|n_3|/|n→|]=1⇒φ_3=0°",
      Spurpunkt_3: "x_1=x_2=0⇒x_3=0⇒S_3=(0|0|0)",
    }, ["rechtwinklig, da AB→∘AC→=0"]],
    ["every angle 60 degrees", "1 0 0 0 1 0 0 0 1", {}, {
      // √2 once, by the side it gives.
      AB: "|AB→|=√((−1)^2+1^2+0^2)=√(2)≈1.414214",
      Winkel_BAC: "cos\u2061α=[AB→∘AC→/|AB→|·|AC→|]=[1/√(2)·√(2)]=[1/2]⇒α=60°",
      Winkel_ABC: "cos\u2061β=[BA→∘BC→/|BA→|·|BC→|]=[1/√(2)·√(2)]=[1/2]⇒β=60°",
      Umfang: "u=|AB→|+|AC→|+|BC→|=3√(2)≈4.242641",
      Ebene: "E:x_1+x_2+x_3=1",
    }, ["gleichseitig, da |AB→|=|AC→|=|BC→|=√(2)"]],
    ["decimals as typed, negative terms as subtractions", "0.1 0.2 0.3 1 1 1 2 0.5 -1", {}, {
      A: "A(0.1|0.2|0.3),B(1|1|1),C(2|0.5|−1)",
      AB: "|AB→|=√(0.9^2+0.8^2+0.7^2)=√(1.94)=[√(194)/10]≈1.392839",
      Ebene: "E:x_1−2x_2+x_3=0",
      Hesse: "E:[√(6)/6]·(x_1−2x_2+x_3)=0",
      Normale_Faktor: "AB→×AC→=−1.25·(1; −2; 1)",
    }, null],
    // A perimeter of three decimals that is one: a decimal, and nothing after it.
    ["a perimeter that is a decimal", "0 0 0 0.3 0 0 0 0.4 0", {}, {
      Umfang: "u=|AB→|+|AC→|+|BC→|=1.2",
    }, ["rechtwinklig, da AB→∘AC→=0"]],
    // The cross product a unit fraction of the normal.
    ["a normal's factor of one over a number", "0 0 0 0.5 0 0 0 1 0", {}, {
      Normale_Faktor: "AB→×AC→=0.5·(0; 0; 1)",
    }, ["rechtwinklig, da AB→∘AC→=0"]],
    ["isosceles, a plane parallel to an axis", "0 0 0 2 0 0 1 0 3", {}, {
      Winkel_E_x1x3: "cos\u2061φ_2=[|n_2|/|n→|]=1⇒φ_2=0°",
    }, ["gleichschenklig, da |AC→|=|BC→|=√(10)"]],
  ];
  const ABSCHNITTE = ["Eckpunkte", "Verbindungsvektoren", "Seitenlängen", "Winkel", "Art des Dreiecks", "Flächeninhalt",
                      "Seitenmittelpunkte", "Höhenfußpunkte", "Normalenvektor und Ebene",
                      "Hessesche Normalform und Abstand vom Ursprung", "Spurpunkte",
                      "Winkel zwischen E und den Koordinatenebenen", "Parallelogramme", "Weitere Größen"];

  for (const [name, zahlen, werte, formeln, art] of RECHENWEGE) {
    it(`shows the worked solution, every value exact: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const r = await b.werte(angaben, "rechenweg");
      assert.ok(r && typeof r === "object", `no Rechenweg: ${r}`);
      assert.equal(r.titel, "Rechenweg");
      assert.deepEqual(r.abschnitte, ABSCHNITTE.filter((a) => art || a !== "Art des Dreiecks"));
      assert.deepEqual(r.fehler, []);
      if (Object.keys(werte).length) {
        assert.deepEqual(r.werte, werte);
      }
      // A line by a value it states, or (for one that states none) by how it begins.
      for (const [name, text] of Object.entries(formeln)) {
        const formel = r.formeln.find(([t, namen]) => namen.includes(name) || !namen.length && t.startsWith(name));
        assert.ok(formel, `no formula states ${name}`);
        assert.equal(formel[0], text, name);
      }
      // The kind of triangle with its reason, where one is exact.
      const gruende = r.formeln.map(([t]) => t).filter((t) => /^(recht|gleich)/.test(t));
      assert.deepEqual(gruende, art || []);
      for (const [text] of r.formeln) {
        assert.ok(!/[+−-][−-]/.test(text), `a sign after a sign: ${text}`);
      }
    });
  }

  // One voice: every value the table states exactly, the Rechenweg states
  // in the same form and the same text; every sign a school's.
  for (const [name, zahlen, exakt] of [
    ["school", "1 2 3 4 6 3 -1 4 7", { Umfang: "5 + 3*sqrt(5) + 2*sqrt(6)", Normale: "(8, -6, 7)", Ebene: "(8, -6, 7, 17)" }],
    ["decimals", "0.1 0.2 0.3 1 1 1 2 0.5 -1", { Ebene: "(1, -2, 1, 0)" }],
    ["an exact 60° angle", "1 0 0 0 1 0 0 0 1", { Umfang: "3*sqrt(2)", Inkreisradius: "1/6*sqrt(6)" }],
    ["collinear", "0 0 0 1 0 0 2 0 0", { Umfang: "4", Schwerpunkt: "(1, 0, 0)" }],
    ["1e300", "1e300 0 0 0 1e300 0 0 0 1e300", { Normale: "(1, 1, 1)" }],
  ]) {
    it(`states each value in the table as the Rechenweg does: ${name}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const t = await b.werte(angaben, "tabelle");
      const r = await b.werte(angaben, "rechenweg");
      assert.deepEqual(t.exakt.fehler, []);
      for (const [n, form] of Object.entries(exakt)) {
        assert.equal(t.exakt.werte[n], form, n);
      }
      for (const [n, form] of Object.entries(t.exakt.werte)) {
        assert.equal(r.werte[n], form, `${n} in the Rechenweg`);
        // A column in the Rechenweg is a point in the table: the same numbers.
        const zahlen = (text) => text.replace(/[()|;]/g, " ").trim().split(/\s+/).join(" ");
        assert.equal(zahlen(t.exakt.texte[n]), zahlen(r.texte[n]), n);
      }
      // Every decimal the same wherever it stands, and every sign a school's.
      const alle = Object.values(t.zeilen).map((z) => z.text).concat(r.formeln.map(([f]) => f));
      for (const text of alle) {
        assert.ok(!/-/.test(text), `a hyphen for a minus: ${text}`);
        assert.ok(!/[+−][−+]/.test(text), `a sign after a sign: ${text}`);
        assert.ok(!/(^|[^\d.])1x_/.test(text) && !/(^|[^\d.])0x_/.test(text), `a coefficient 1 or 0: ${text}`);
      }
      const dezimale = (text) => text.match(/≈[^,≈=]+/g) || [];
      const inTabelle = Object.values(t.zeilen).flatMap((z) => dezimale(z.text));
      const imRechenweg = r.formeln.flatMap(([f]) => dezimale(f));
      for (const d of inTabelle) {
        assert.ok(imRechenweg.some((e) => e.startsWith(d) || d.startsWith(e)), `${d} not in the Rechenweg`);
      }
    });
  }

  // As a school writes the task typed: in decimals, each exact value that
  // ends within six places as that decimal, in the Rechenweg and the table
  // alike, and the plane by its coprime normal and its right side as the
  // decimal it is; a task in whole numbers keeps its fractions. No exact
  // form has more than twelve digits in one term (numerator, denominator,
  // radicand and factor together, trailing zeros aside): past that, its
  // decimal stands alone.
  const zuVieleStellen = (exakt) => (exakt.startsWith("(") ? exakt.slice(1, -1) : exakt).split(/, | \+ /).filter((term) => {
    const ziffern = (t) => (t || "").replace(/0+$/, "").length;
    const wurzel = /^-?(?:(\d+)(?:\/(\d+))?\*)?sqrt\((\d+)\)$/.exec(term);
    const bruch = /^-?(\d+)(?:\/(\d+))?$/.exec(term);
    const n = wurzel ? (wurzel[1] === "1" ? 0 : ziffern(wurzel[1])) + ziffern(wurzel[2]) + ziffern(wurzel[3])
      : bruch ? ziffern(bruch[1]) + ziffern(bruch[2]) : Infinity;
    return n > 12;
  });
  // A fraction that is a decimal of at most six places, [p/q] with q of
  // twos and fives alone.
  const dezimalbrueche = (text) => (text.match(/\[\d+\/\d+\]/g) || []).filter((f) => {
    let q = Number(f.slice(1, -1).split("/")[1]);
    const k = [2, 5].map((p) => {
      let i = 0;
      for (; q % p === 0; q /= p) ++i;
      return i;
    });
    return q === 1 && Math.max(...k) <= 6;
  });
  it("writes a task in decimals in decimals, one in whole numbers in fractions, no form past twelve digits", async () => {
    await zeile("0.5 1.25 -2 3.1 0 4 -1.5 2 0.75");
    await warteAuf(ENDE);
    await gibPunkt("0.3 -1.7 2.25");
    const bis = Date.now() + FRIST;
    while (!(await b.werte(() => document.getElementById("punkt-abschnitt") !== null))) {
      assert.ok(Date.now() < bis, "no section for P");
      await schlafe(20);
    }
    const r = await b.werte(angaben, "rechenweg");
    const t = await b.werte(angaben, "tabelle");
    assert.deepEqual(r.fehler, []);
    assert.deepEqual(t.exakt.fehler, []);
    const formel = (anfang) => (r.formeln.find(([f]) => f.startsWith(anfang)) || [`no formula ${anfang}`])[0];
    assert.equal(r.formeln[0][0], "A(0.5|1.25|−2),B(3.1|0|4),C(−1.5|2|0.75)");
    assert.equal(formel("AB→="), "AB→=B−A=(2.6; −1.25; 6)");
    assert.equal(formel("|AB→|="), "|AB→|=√(2.6^2+(−1.25)^2+6^2)=√(44.3225)=[√(17729)/20]≈6.657515");
    assert.equal(formel("AB→∘AC→="), "AB→∘AC→=2.6·(−2)+(−1.25)·0.75+6·2.75=10.3625");
    assert.equal(formel("OD→="), "OD→=OA→+BC→⇒D=(−4.1|3.25|−5.25)");
    assert.equal(formel("P("), "P(0.3|−1.7|2.25)");
    // The plane not cleared of its decimal, in the table too, beside the
    // same normal.
    assert.ok(r.formeln.some(([f]) => f === "E:635x_1+1532x_2+44x_3=2144.5"), "no plane with 2144.5");
    assert.ok(!r.formeln.some(([f]) => f.includes("4289") && f.startsWith("E:")), "the plane cleared of its decimal");
    assert.equal(t.zeilen.Ebene.text, "E:635x_1+1532x_2+44x_3=2144.5");
    assert.equal(t.zeilen.Normalenvektor.text, "n→=(635|1532|44)");
    // h_a = √4369552385/19052 has 16 digits: its decimal alone, in both.
    assert.ok(!("Hoehe_A" in r.werte) && !("Hoehe_A" in t.exakt.werte));
    assert.ok(formel("h_a=").endsWith("≈3.469588"), formel("h_a="));
    for (const [wo, werte, texte] of [["Rechenweg", r.werte, r.texte], ["table", t.exakt.werte, t.exakt.texte]]) {
      for (const [name, exakt] of Object.entries(werte)) {
        assert.deepEqual(zuVieleStellen(exakt), [], `${name} in the ${wo}: ${exakt}`);
        assert.deepEqual(dezimalbrueche(texte[name]), [], `${name} in the ${wo}: ${texte[name]}`);
      }
    }
    // In whole numbers, the fractions stay.
    await b.oeffne(URL_SEITE);
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    const ganz = await b.werte(angaben, "rechenweg");
    assert.equal(ganz.texte.Spurpunkt_1, "([17/8]|0|0)");
    assert.equal(ganz.texte.Umkreismittelpunkt, "([437/298]|[1423/298]|[722/149])");
    // Twelve digits stand, thirteen do not: cos γ = 89√18165/18165, and
    // 105√22261/22261 as its decimal alone; a fraction of twelve digits,
    // without a root, stands too.
    for (const [zahlen, name, form] of [
      ["1 2 3 4 6 3 -1 4.5 7", "cos_BCA", "89/18165*sqrt(18165)"],
      ["1 2 3 4 6 3 -1 4 7.5", "cos_BCA", undefined],
      ["39 39 16 -24 -24 -40 -40 -14 -13", "Lotfusspunkt_Ursprung", "(-355992/109483, 810264/109483, -511056/109483)"],
      // A plane's right side of seven places in a task in decimals: cleared
      // of it, not a fraction.
      ["0.1234567 0 0 0.1234567 1 0 0.1234567 0 1", "Ebene", "(10000000, 0, 0, 1234567)"],
    ]) {
      await b.oeffne(URL_SEITE);
      await zeile(zahlen);
      await warteAuf(ENDE);
      assert.equal((await b.werte(angaben, "rechenweg")).werte[name], form, zahlen);
    }
  });

  // No computer's notation beside the screen: a power as a school writes
  // it, in the Rechenweg, the table and both pictures; an exact integer
  // past twelve digits as its few digits times a power of ten.
  function computerzahlen() {
    const funde = [];
    const gehen = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let k = gehen.nextNode(); k; k = gehen.nextNode()) {
      if (!k.parentNode.closest("#bildschirm, #ergebnis-text, script, style") && /\d[eE][+-]?\d/.test(k.data)) funde.push(k.data);
    }
    return funde;
  }
  it("writes powers as a school does, beside the screen only", async () => {
    for (const zahlen of ["0 0 0 3e300 0 0 0 4e300 0", "1e-300 2e-300 3e-300 4e-300 6e-300 3e-300 -1e-300 4e-300 7e-300"]) {
      await b.oeffne(URL_SEITE);
      await zeile(zahlen);
      await warteAuf(ENDE);
      assert.deepEqual(await b.werte(computerzahlen), [], zahlen);
    }
    const r = await b.werte(raumbild);
    assert.ok(r.name.includes("C(−10⁻³⁰⁰ | 4·10⁻³⁰⁰ | 7·10⁻³⁰⁰)"), r.name);
    // The program's exact integers as they will come past 20 digits.
    const teile = await b.werte(() => [
      { z: "3" + "0".repeat(300), n: "1", r: "1" }, { z: "-12" + "0".repeat(20), n: "7", r: "1" },
      { z: "1", n: "1" + "0".repeat(300), r: "3" + "0".repeat(40) }, { z: "1234567890123", n: "1", r: "1" },
    ].map((e) => Schreibweise.zahl(e)).map((e) => (e.localName === "mn" ? [e] : Array.from(e.querySelectorAll("mn")))
      .map((k) => k.textContent)));
    assert.deepEqual(teile, [["3·10³⁰⁰"], ["1.2·10²¹", "7"], ["3·10⁴⁰", "10³⁰⁰"], ["1234567890123"]]);
    // A tick's number k·10^h as a school labels an axis, the zeros of k
    // kept where they are its digits' place.
    assert.deepEqual(await b.werte(() => [[110, 0], [120, -1], [-250, 0], [-1050, -2], [300, -3], [5, -1], [20, 299],
                                          [15, -9], [1200000, 0]].map(([k, h]) => Schreibweise.kurz(k, h))),
                     ["110", "12", "−250", "−10.5", "0.3", "0.5", "2·10³⁰⁰", "1.5·10⁻⁸", "1.2·10⁶"]);
  });

  // A double past its range has no decimal: the exact form alone, or
  // words where there is none; never inf, Infinity, NaN or e+ beside the
  // screen, in the Rechenweg, the table or either picture. (The program's
  // own report, on the screen and on the print's sheet, is the program's.)
  function ueberlaeufe() {
    const funde = [];
    const gehen = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let k = gehen.nextNode(); k; k = gehen.nextNode()) {
      if (!k.parentNode.closest("#bildschirm, #ergebnis-text, script, style") && /(^|[^a-zäöüß])inf([^a-zäöüß]|$)|infinity|nan|e\+/i.test(k.data)) {
        funde.push(k.data);
      }
    }
    return funde;
  }
  it("writes no decimal for a value past the doubles, and no computer's word for it", async () => {
    for (const [zahlen, p] of [["0 0 0 3e300 0 0 0 4e300 0", "1e300 1e300 1e300"], ["0 0 0 1e308 0 0 0 1e308 0", null]]) {
      await b.oeffne(URL_SEITE);
      await zeile(zahlen);
      await warteAuf(ENDE);
      if (p) await gibPunkt(p);
      assert.deepEqual(await b.werte(ueberlaeufe), [], zahlen);
      const r = await b.werte(angaben, "rechenweg");
      // The area's exact form stands alone; the volume, of 901 digits, has
      // none and is said to be too large.
      const flaeche = r.formeln.find(([, namen]) => namen.includes("Flaecheninhalt"));
      assert.ok(flaeche && !flaeche[0].includes("≈"), JSON.stringify(flaeche));
      if (p) assert.ok(r.formeln.some(([f]) => f.startsWith("V=[1/6]·|(AB→×AC→)∘AP→|: zu groß zum Runden")));
    }
  });

  // The coordinate form needs no |n→|: E stands exact beside the normal
  // even where |n→| is too long to write; only Hesse's form goes without.
  // A sentence on what has no short form names it, and the steps that
  // have one stay: P's point test beside a parameter t of 13 digits.
  it("writes E exact without |n→|, and says only of what has no short form that it has none", async () => {
    await zeile("0 0 0 3e300 0 0 0 4e300 -5e-324");
    await warteAuf(ENDE);
    const t = await b.werte(angaben, "tabelle");
    assert.equal(t.zeilen.Ebene.text, "E:x_2+8·10⁶²³x_3=0");
    assert.equal(t.zeilen.Normalenvektor.text, "n→=(0|1|8·10⁶²³)");
    await b.oeffne(URL_SEITE);
    await zeile("0.5 1.25 -2 3.1 0 4 -1.5 2 0.75");
    await warteAuf(ENDE);
    await gibPunkt("0.3 -1.7 2.25");
    const r = await b.werte(angaben, "rechenweg");
    assert.deepEqual(r.saetze.filter((s) => /Ebene/.test(s) && /exakte/.test(s)), [], "the plane said to have no form");
    assert.ok(r.formeln.some(([f]) => f.includes("=−2314.9≠2144.5⇒P∉E")), "no point test");
    assert.ok(r.saetze.some((s) => /^Der Parameter λ der Lotgeraden hat keine kurze exakte Form/.test(s)), JSON.stringify(r.saetze));
    assert.ok(!("Lotparameter_P" in r.werte));
    // Where the plane has none, its part says so, and the traces' part.
    await b.oeffne(URL_SEITE);
    await zeile("0.1234567 0.7654321 0.1111111 0.2222223 0.3333337 0.9999991 0.5555551 0.1212121 0.3434343");
    await warteAuf(ENDE);
    assert.deepEqual((await b.werte(angaben, "rechenweg")).saetze.filter((s) => /^Die Ebene hat keine/.test(s)),
                     ["Die Ebene hat keine kurze exakte Form.",
                      "Die Ebene hat keine kurze exakte Form; die Spurpunkte werden gerundet angegeben."]);
  });

  // The switch Dezimalkomma's side in the formatter: every number the
  // page writes beside the screen with a decimal comma, the screen's
  // own with its point.
  it("writes the page's numbers with a decimal comma where asked, and the screen's with a point", async () => {
    await b.fenster(1280, 900);
    await b.werte(() => Schreibweise.komma(true));
    await zeile("0.5 1.25 -2 3.1 0 4 -1.5 2 0.75");
    await warteAuf(ENDE);
    assert.ok((await text()).includes("A(0.500000 | 1.250000| -2.000000)"), "the screen changed");
    const r = await b.werte(angaben, "rechenweg");
    const t = await b.werte(angaben, "tabelle");
    // Values in a list apart by a semicolon, where a comma is a number's.
    assert.equal(r.formeln[0][0], "A(0,5|1,25|−2);B(3,1|0|4);C(−1,5|2|0,75)");
    assert.ok(t.zeilen.Inkreis.text.includes("); r_I≈1,286707"), t.zeilen.Inkreis.text);
    assert.equal(t.zeilen.Ebene.text, "E:635x_1+1532x_2+44x_3=2144,5");
    assert.ok(r.formeln.some(([f]) => f.endsWith("≈6,657515")), "no side with a comma");
    const z = await pruefeZeichnung(null, ["63,448365°", "6,657515"]);
    assert.ok(z.z.titel.includes("AB = 6,657515;"), z.z.titel);
    const raum = await b.werte(raumbild);
    assert.ok(raum.texte.some(([s]) => s === "A(0,5 | 1,25 | −2)"), JSON.stringify(raum.texte));
    // Not one decimal point beside the screen.
    const punkte = await b.werte(() => Array.from(document.querySelectorAll("#bilder *, #angaben *")).flatMap((e) =>
      Array.from(e.childNodes).filter((k) => k.nodeType === Node.TEXT_NODE && /\d\.\d/.test(k.data)).map((k) => k.data)));
    assert.deepEqual(punkte, []);
  });

  // Set in a math font, as the engine drew it: a column's brackets span its
  // three rows, and a thin space stands between cos and α. Without a math
  // font an engine takes the text font, where no bracket or arrow
  // stretches; Chromium also names the font it drew with. (The arrow over
  // AB spans it in every engine, but Chromium keeps the arrow's box at the
  // glyph's own width, so its box tells nothing.)
  it("sets the formulas in a math font", async () => {
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    // A part out of view is laid out only once it has come into view.
    await b.werte(() => document.querySelector("#rechenweg [data-name=Vektor_AB]").scrollIntoView());
    await schlafe(200);
    const m = await b.werte(() => {
      const feld = document.getElementById("rechenweg");
      const rahmen = (e) => e.getBoundingClientRect();
      const spalte = feld.querySelector("[data-name=Vektor_AB] mtable");
      const klammer = spalte.previousElementSibling;
      const cos = Array.from(feld.querySelectorAll("mi")).find((e) => e.textContent === "cos");
      const alpha = Array.from(feld.querySelectorAll("mi")).find((e) => e.textContent === "\u03b1");
      const schrift = parseFloat(getComputedStyle(cos).fontSize);
      return {
        klammer: [klammer.textContent, rahmen(klammer).height / rahmen(spalte).height],
        abstand: (rahmen(alpha).left - rahmen(cos).right) / schrift,
      };
    });
    assert.equal(m.klammer[0], "(");
    assert.ok(m.klammer[1] >= 0.9, `the bracket spans ${m.klammer[1]} of the column`);
    assert.ok(m.abstand >= 0.1, `cos and α ${m.abstand} em apart`);
    // Every glyph of every formula, the table's too, from the math font.
    // (Every part drawn, for the engine to name the fonts it drew with.)
    await b.werte(() => document.querySelectorAll("#rechenweg > section").forEach((a) => {
      a.style.contentVisibility = "visible";
    }));
    const schriften = await b.schriften("#angaben math *");
    if (schriften) {
      const MATHE = ["Cambria Math", "STIX Two Math", "Latin Modern Math", "DejaVu Math TeX Gyre"];
      assert.ok(schriften.length > 0, "no glyph drawn");
      assert.deepEqual(schriften.filter(([name]) => !MATHE.includes(name)), [], `glyphs from ${JSON.stringify(schriften)}`);
    }
  });

  // Every formula whole as the engine drew it, at a phone's width and a
  // desktop's: each glyph inside every box that clips it and inside the
  // window, nothing that scrolls sideways, each step once, a whole number
  // without a decimal, a point's bars as tall as its digits, words apart
  // from the formula, lines broken as a school breaks them, and the plane
  // in whole numbers.
  function formelnWieGezeichnet(auswahl) {
    const fehler = [];
    const fenster = document.documentElement.clientWidth;
    const schneidet = (e) => {
      const st = getComputedStyle(e);
      return /hidden|auto|scroll|clip/.test(st.overflowX) || /paint|strict|content/.test(st.contain) ||
        st.contentVisibility === "auto";
    };
    const formeln = Array.from(document.querySelectorAll(auswahl));
    for (const m of formeln) {
      const text = m.textContent.slice(0, 50);
      const gang = document.createTreeWalker(m, NodeFilter.SHOW_TEXT);
      for (let t = gang.nextNode(); t; t = gang.nextNode()) {
        const bereich = document.createRange();
        bereich.selectNodeContents(t);
        for (const r of bereich.getClientRects()) {
          if (r.width === 0) continue;
          if (r.left < -0.5 || r.right > fenster + 0.5) fehler.push(`${text}: "${t.data}" outside the window`);
          for (let a = t.parentElement; a && a !== document.body; a = a.parentElement) {
            if (!schneidet(a)) continue;
            const k = a.getBoundingClientRect();
            const links = k.left + a.clientLeft;
            if (r.left < links - 0.5 || r.right > links + a.clientWidth + 0.5) {
              fehler.push(`${text}: "${t.data}" cut off by ${a.id || a.localName}`);
            }
          }
        }
      }
      // The steps in the order drawn: the formula's parts, or its lines.
      const tabelle = m.querySelector(":scope > mtable.zeilen");
      const schritte = tabelle ? Array.from(tabelle.querySelectorAll(":scope > mtr > mtd:last-child > *")) : Array.from(m.children);
      for (let i = 1; i < schritte.length; ++i) {
        const [vor, nach] = [schritte[i - 1].textContent, schritte[i].textContent];
        if (nach.startsWith("=") && vor.replace(/^[=≈⇒]/, "") === nach.slice(1)) fehler.push(`${text}: ${nach} twice`);
        const ganz = /^=−?\d+$/.test(vor) && !schritte[i - 1].querySelector("mfrac, msqrt, mtable");
        if (nach.startsWith("≈") && ganz) fehler.push(`${text}: the whole number ${vor} with a decimal`);
      }
      // Too long a formula breaks into lines at 70% rather than shrink on
      // past reading (the last fit takes a few percent more).
      if (parseFloat(m.style.fontSize) < 63) fehler.push(`${text}: shrunk to ${m.style.fontSize}`);
      // Broken into lines as a school breaks: read from where the engine
      // drew the formula's glyphs (each token, or a fraction, root or
      // column whole), a line ends where the next glyph stands left of its
      // end and below it. A line starts only before "=", "≈" or "⇒", before
      // the sign of a sum (after an operand), or after a list's comma;
      // never after a name alone or "⇒ α", whose value follows; and only
      // where what it starts with, up to its next relation, would not
      // have fitted the column after the line before. A line that starts
      // with a relation has it under one of the first line's.
      const glyphen = [];
      const gehe = (e) => {
        for (const k of e.children) {
          if (["mrow", "mtr", "mtd"].includes(k.localName) || (k.localName === "mtable" && k.classList.contains("zeilen"))) {
            gehe(k);
          } else if (k.localName !== "mspace") {
            const r = k.getBoundingClientRect();
            if (r.width > 0) glyphen.push({ t: k.textContent, r, mo: k.localName === "mo", e: k });
          }
        }
      };
      gehe(m);
      const zeilen = glyphen.length ? [[glyphen[0]]] : [];
      const schrift = parseFloat(getComputedStyle(m).fontSize);
      glyphen.slice(1).forEach((g, i) => {
        const a = glyphen[i].r;
        if (g.r.left < a.right && g.r.top >= a.bottom - schrift / 4) zeilen.push([]);
        zeilen[zeilen.length - 1].push(g);
      });
      const ist = (g, liste) => g && g.mo && liste.includes(g.t);
      const RELATION = ["=", "≈", "⇒"];
      const spalte = m.closest("td, section");
      const rechts = spalte.getBoundingClientRect().left + spalte.clientLeft + spalte.clientWidth -
        parseFloat(getComputedStyle(spalte).paddingRight);
      const bild = zeilen.map((z) => z.map((g) => g.t).join("")).join(" ⏎ ");
      // Set smaller, no smaller than its lines need: the widest all but
      // fills its column (the size goes in steps of a percent; Firefox
      // and WebKit draw the broken lines up to a tenth narrower than the
      // page measured them on one line).
      if (m.style.fontSize && glyphen.length) {
        const breit = Math.max(...glyphen.map((g) => g.r.right)) - Math.min(...glyphen.map((g) => g.r.left));
        const stil = getComputedStyle(spalte);
        const frei = spalte.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
        if (breit < (navigator.userAgent.includes("Chrome") ? 0.95 : 0.85) * frei) fehler.push(`${bild}: set at ${m.style.fontSize}, ${Math.round(breit)} of ${frei} pixels wide`);
      }
      const oben = zeilen.length ? zeilen[0].filter((g) => ist(g, RELATION)).map((g) => g.r.left) : [];
      zeilen.forEach((z, i) => {
        if (i === 0) return;
        if (ist(z[0], RELATION) && !oben.some((x) => Math.abs(x - z[0].r.left) <= 1)) {
          fehler.push(`${bild}: ${z[0].t} at ${z[0].r.left}, under no relation of the first line (${oben})`);
        }
        const vorher = zeilen[i - 1];
        const ende = vorher[vorher.length - 1];
        const [anfang] = z;
        if (!(ist(anfang, RELATION) || (ist(anfang, ["+", "−"]) && (!ende.mo || [")", "|"].includes(ende.t))) ||
              (ist(ende, [","]) && !ist(anfang, RELATION)))) {
          fehler.push(`${bild}: a line starts with ${anfang.t} after ${ende.t}`);
        }
        // A line that goes on with a sum or a list stands in by an em
        // from where its column starts.
        const zelle = anfang.e.closest("mtd");
        if (zelle && !ist(anfang, RELATION)) {
          const ein = anfang.r.left - zelle.getBoundingClientRect().left - parseFloat(getComputedStyle(zelle).paddingLeft);
          if (Math.abs(ein - schrift) > schrift / 4) fehler.push(`${bild}: ${anfang.t} starts a line ${Math.round(ein)} pixels in`);
        }
        const nach = vorher.slice(vorher.findLastIndex((g) => ist(g, RELATION)) + 1);
        const name = nach.length === vorher.length ? i === 1 : ist(vorher[vorher.length - nach.length - 1], ["⇒"]) &&
          nach.every((g) => !g.mo || g.t === "′");
        if (ist(anfang, ["=", "≈"]) && name) {
          fehler.push(`${bild}: ${vorher.map((g) => g.t).join("")} on a line without its value`);
        }
        const bis = (von) => {
          let j = von;
          while (j < z.length && !ist(z[j], RELATION)) ++j;
          return j;
        };
        let j = bis(1);
        if (ist(anfang, ["⇒"]) && ist(z[j], ["=", "≈"])) j = bis(j + 1);
        const stueck = z[j - 1].r.right - anfang.r.left;
        if (ende.r.right + stueck < rechts - schrift / 2) {
          fehler.push(`${bild}: broken before ${anfang.t} where its ${Math.round(stueck)} pixels fit`);
        }
      });
      for (const p of m.querySelectorAll("msup")) {
        if (p.firstElementChild.querySelector("msqrt")) fehler.push(`${text}: a root squared`);
      }
      const groesse = parseFloat(getComputedStyle(m).fontSize);
      for (const o of m.querySelectorAll("mo")) {
        const h = o.getBoundingClientRect().height;
        if (o.textContent === "|" && o.getAttribute("stretchy") === "false" && h > 1.6 * groesse) {
          fehler.push(`${text}: a point's bar ${h} pixels high`);
        }
      }
      // Words have a space on each side where the formula goes on there;
      // ": existiert nicht" ends its formula.
      const abstand = (e) => !e || e.localName === "mspace";
      for (const w of m.querySelectorAll("mtext")) {
        if (!abstand(w.nextElementSibling)) fehler.push(`${w.textContent}: no space after`);
        if (!abstand(w.previousElementSibling) && !w.textContent.startsWith(":")) fehler.push(`${w.textContent}: no space before`);
      }
    }
    for (const e of [document.documentElement, ...document.querySelectorAll("body *")]) {
      if (e.scrollWidth > e.clientWidth + 1 && (e === document.documentElement || /auto|scroll/.test(getComputedStyle(e).overflowX))) {
        fehler.push(`${e.id || e.localName} scrolls sideways: ${e.scrollWidth} > ${e.clientWidth}`);
      }
    }
    const ebene = document.querySelector("#kenngroessen [data-name=Ebene]");
    const normale = document.querySelector("#kenngroessen [data-name=Normale]");
    return { fehler, formeln: formeln.length, ebene: ebene && ebene.getAttribute("data-exakt"),
             normale: normale && normale.getAttribute("data-exakt") };
  }

  // Most with a point P, whose section breaks its formulas too.
  for (const [name, zahlen, punkt] of [
    ["the school triangle", "1 2 3 4 6 3 -1 4 7", "9 -4 10"],
    ["decimals", "0.5 1.25 -2 3.1 0 4 -1.5 2 0.75", "0.3 -1.7 2.25"],
    ["long roots", "1e9 7 1 3 1e9 11 5 2 1e9", "1e9 1e9 -7"],
    // Sums too long for a phone's line even at the smallest size.
    ["long sums", "123456 234567 345678 987654 876543 765432 -111111 222222 -333333", "2 3 6"],
    ["a right angle", "0 0 0 3 0 0 0 4 0"],
    ["a plane through O", "1 2 3 2 -1 1 3 1 4", "2 1 3"],
    ["collinear", "0 0 0 1 1 1 2 2 2", "1 0 0"],
    ["1e300", "1e300 0 0 0 1e300 0 0 0 1e300", "1e300 1e300 1e300"],
  ]) {
    it(`draws every formula whole, from a phone's width to a desktop's: ${name}`, async () => {
      await b.fenster(1280, 800);
      await zeile(zahlen);
      await warteAuf(ENDE);
      if (punkt) {
        await gibPunkt(punkt);
        assert.ok(await b.werte(() => document.getElementById("punkt-abschnitt") !== null));
      }
      const abschnitte = await b.werte(() => document.querySelectorAll("#rechenweg > section").length);
      assert.ok(abschnitte > 5, `${abschnitte} sections`);
      // Light and dark at a phone's width and a desktop's.
      for (const [breite, hoehe, nacht] of [[360, 640, false], [360, 640, true], [768, 1024, false], [1280, 800, true],
                                            [1920, 1080, false]]) {
        const [w] = await b.fenster(breite, hoehe);
        await b.werte(dunkel, nacht);
        // The formulas break anew a frame after the column's width changed,
        // the Rechenweg's as each part comes into view.
        await schlafe(300);
        const r = await b.werte(formelnWieGezeichnet, "#kenngroessen math");
        assert.ok(r.formeln > 0, "no formula");
        assert.deepEqual(r.fehler, [], `at ${w}×${hoehe}${nacht ? ", dark" : ""}`);
        // The plane as a school writes it: whole numbers, the normal's
        // first component that is not 0 positive; in a task in decimals,
        // the right side may be the decimal a fraction stands for.
        if (r.ebene) {
          assert.match(r.ebene, name === "decimals" ? /^\(-?\d+, -?\d+, -?\d+, -?\d+(\/\d+)?\)$/
            : /^\(-?\d+, -?\d+, -?\d+, -?\d+\)$/);
          assert.match(r.normale, /^\((0, )*[1-9]/);
        }
        for (let i = 1; i <= abschnitte; ++i) {
          const teil = `#rechenweg > section:nth-of-type(${i})`;
          const auswahl = `${teil} math`;
          await b.werte((a) => document.querySelector(a).scrollIntoView(), teil);
          // A part breaks its formulas a frame after it comes near the view.
          let fehler = null;
          for (let versuch = 0; versuch < 20 && (!fehler || fehler.length); ++versuch) {
            await schlafe(100);
            fehler = (await b.werte(formelnWieGezeichnet, auswahl)).fehler;
          }
          assert.deepEqual(fehler, [], `at ${w}×${hoehe}${nacht ? ", dark" : ""}, part ${i}`);
        }
      }
    });
  }

  // Where the plane misses an axis or holds it, the Rechenweg says which,
  // in place of that point; where it holds O, that all its points on the
  // axes are O.
  for (const [zahlen, saetze, punkte] of [
    ["0 0 5 1 0 5 0 1 5", ["E ist parallel zur x₁-Achse: kein Spurpunkt S₁.",
                           "E ist parallel zur x₂-Achse: kein Spurpunkt S₂."], { Spurpunkt_3: "(0, 0, 5)" }],
    ["0 0 0 1 1 0 0 0 1", ["E enthält die x₃-Achse: kein einzelner Spurpunkt S₃."],
     { Spurpunkt_1: "(0, 0, 0)", Spurpunkt_2: "(0, 0, 0)" }],
    ["1 2 3 2 -1 1 3 1 4", ["E enthält den Ursprung: alle drei Spurpunkte sind O(0 | 0 | 0)."],
     { Spurpunkt_1: "(0, 0, 0)", Spurpunkt_2: "(0, 0, 0)", Spurpunkt_3: "(0, 0, 0)" }],
  ]) {
    it(`says where the plane meets no axis in one point: ${zahlen}`, async () => {
      await zeile(zahlen);
      await warteAuf(ENDE);
      const r = await b.werte(angaben, "rechenweg");
      assert.deepEqual(r.fehler, []);
      // After them, what φ₁, φ₂ and φ₃ name.
      assert.deepEqual(r.saetze, saetze.concat(["φ₁, φ₂, φ₃: die Winkel zwischen E und der x₂x₃-, der x₁x₃- und der " +
                                                "x₁x₂-Ebene."]));
      const spur = Object.fromEntries(Object.entries(r.werte).filter(([n]) => n.startsWith("Spurpunkt_")));
      assert.deepEqual(spur, punkte);
    });
  }

  it("states what has no exact form as the report's number, and what does not exist as such", async () => {
    await zeile("0 0 0 1 0 0 2 0 0");
    await warteAuf(ENDE);
    const gerade = await b.werte(angaben, "rechenweg");
    assert.deepEqual(gerade.fehler, []);
    assert.equal(gerade.werte.Winkel_BAC, "0");
    assert.equal(gerade.werte.Winkel_ABC, "180");
    assert.equal(gerade.werte.Flaecheninhalt, "0");
    for (const name of ["Normale", "Ebene", "Umkreisradius", "Umkreismittelpunkt", "Hoehenschnittpunkt"]) {
      assert.ok(!(name in gerade.werte), name);
    }
    assert.ok(gerade.saetze.some((s) => s.includes("keinen Normalenvektor und keine Ebene")), gerade.saetze.join());
    // Said once: no further section of the plane, and no parallelogram.
    assert.deepEqual(gerade.abschnitte, ["Eckpunkte", "Verbindungsvektoren", "Seitenlängen", "Winkel",
                                         "Art des Dreiecks", "Flächeninhalt", "Seitenmittelpunkte", "Normalenvektor und Ebene",
                                         "Weitere Größen"]);
    assert.ok(!("Punkt_D" in gerade.werte));
    // No circle and no height, said once.
    assert.ok(!gerade.formeln.some(([t]) => /^(r_U|r_I|h_)/.test(t)), gerade.formeln.join());
    assert.ok(gerade.saetze.includes("Ohne Dreieck gibt es keine Höhen, keinen Umkreis, keinen Inkreis und keinen Höhenschnittpunkt."));
    // 301 digits, one before its zeros: every form, as a school writes
    // powers of ten; |AB→ × AC→|² with its 1201 digits has none.
    await b.oeffne(URL_SEITE);
    await zeile("1e300 0 0 0 1e300 0 0 0 1e300");
    await warteAuf(ENDE);
    const gross = await b.werte(angaben, "rechenweg");
    assert.deepEqual(gross.fehler, []);
    const zehn300 = "1" + "0".repeat(300);
    assert.equal(gross.werte.A, `(${zehn300}, 0, 0)`);
    assert.equal(gross.werte.AB, `${zehn300}*sqrt(2)`);
    assert.equal(gross.werte.Ebene, `(1, 1, 1, ${zehn300})`);
    assert.equal(gross.werte.Normale, "(1, 1, 1)");
    assert.ok(!("Kreuzprodukt_Quadrat" in gross.werte));
    assert.equal(gross.formeln[0][0], "A(10³⁰⁰|0|0),B(0|10³⁰⁰|0),C(0|0|10³⁰⁰)");
    const seite = gross.formeln.find(([t]) => t.startsWith("|AB→|"));
    assert.ok(seite[0].endsWith("=10³⁰⁰√(2)≈1.414214·10³⁰⁰"), seite[0]);
    assert.ok(gross.formeln.some(([t]) => t === "E:x_1+x_2+x_3=10³⁰⁰"), gross.formeln.join("\n"));
    const tabelle = await b.werte(angaben, "tabelle");
    assert.equal(tabelle.zeilen.Ebene.text, "E:x_1+x_2+x_3=10³⁰⁰");
    // Nothing goes without its form.
    assert.deepEqual(gross.saetze, ["φ₁, φ₂, φ₃: die Winkel zwischen E und der x₂x₃-, der x₁x₃- und der x₁x₂-Ebene."]);
  });

  for (const [zahlen, von] of [
    ["0 0 0 3 0 0 0 4 0", "Das Dreieck mit den folgenden Eckpunkten"],
    ["1 2 3 4 6 3 -1 4 7", "Das Dreieck mit den folgenden Eckpunkten"],
    // 300-digit numbers: only the closing prompt must be in view.
    ["1e300 0 0 0 1e300 0 0 0 1e300", ENDE],
  ]) {
    it(`shows the report and both pictures together at 1280×800: ${zahlen}`, async () => {
      await b.fenster(1280, 800);
      await zeile(zahlen);
      await warteAuf(ENDE);
      const [sb, sh, cb, ch] = await b.werte(() => {
        const d = document.documentElement;
        return [d.scrollWidth, d.scrollHeight, d.clientWidth, d.clientHeight];
      });
      assert.ok(sb <= cb && sh <= ch, "the page scrolls");
      const fenster = [0, 0, cb, ch];
      const schirm = await b.werte(rahmen, "bildschirm");
      const bericht = await b.werte(textrahmen, von, ENDE);
      const bild = (await b.werte(zeichnung)).rahmen;
      const raum = (await b.werte(raumbild)).rahmen;
      assert.ok(innen(bericht, schirm) && innen(bericht, fenster), `report ${bericht}, screen ${schirm}`);
      // Both pictures whole in the window, beside the screen, apart, each
      // large enough to read.
      for (const r of [bild, raum]) {
        assert.ok(innen(r, fenster) && getrennt(r, schirm), `picture ${r}, screen ${schirm}`);
        assert.ok(r[2] - r[0] > 250 && r[3] - r[1] > 200, `picture ${r}`);
      }
      assert.ok(getrennt(bild, raum), `drawing ${bild}, picture in space ${raum}`);
      // What the picture in space draws stands at least as tall as the
      // flat drawing, but where the triangle lies flat in x1x2 and its
      // picture is wide.
      const [hoch, flach] = [(await b.werte(raumbild)).inhalt, (await b.werte(zeichnung)).inhalt];
      assert.ok(hoch >= (zahlen === "0 0 0 3 0 0 0 4 0" ? 0.7 : 1) * flach, `the picture in space ${hoch} high, the drawing ${flach}`);
      // Under them the table, and the Rechenweg under it: the column
      // scrolls to them as a whole, with nothing that scrolls inside it.
      const t = (await b.werte(angaben, "tabelle")).rahmen;
      assert.ok(t[1] >= Math.max(bild[3], raum[3]) && getrennt(t, schirm), `table ${t}, pictures ${bild} ${raum}`);
      assert.ok((await b.werte(angaben, "rechenweg")).rahmen[1] >= t[3]);
      assert.deepEqual(await b.werte(() => Array.from(document.querySelectorAll("#zeichnungsfeld *"))
        .filter((e) => /auto|scroll/.test(getComputedStyle(e).overflowY)).map((e) => e.id)), []);
      assert.equal(await b.werte(() => getComputedStyle(document.getElementById("zeichnungsfeld")).overflowY), "auto");
    });
  }

  // How full each page of the PDF is: from its lowest ink, pictures
  // included (poppler's pdftoppm draws it in grey), to the foot of the
  // text area that @page's margin of `rand` cm leaves; the page's number
  // in the margin below it is no ink of the sheet.
  function seitenRaum(datei, rand) {
    const DPI = 36;
    const ordner = path.dirname(datei);
    execFileSync("pdftoppm", ["-r", String(DPI), "-gray", datei, path.join(ordner, "seite")]);
    const cm = (pixel) => (pixel / DPI) * 2.54;
    return fs.readdirSync(ordner).filter((n) => n.endsWith(".pgm")).sort().map((n) => {
      const roh = fs.readFileSync(path.join(ordner, n));
      fs.rmSync(path.join(ordner, n));
      // P5, width, height, the largest value, then a byte a pixel.
      const kopf = roh.toString("latin1", 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+\d+\s/);
      const [breite, hoehe] = [Number(kopf[1]), Number(kopf[2])];
      const fuss = hoehe - Math.round((rand / 2.54) * DPI);
      let unten = 0;
      for (let i = kopf[0].length; i < kopf[0].length + fuss * breite; ++i) {
        if (roh[i] < 250) unten = Math.floor((i - kopf[0].length) / breite) + 1;
      }
      return { voll: (cm(unten) - rand) / (cm(hoehe) - 2 * rand), frei: cm(fuss) - cm(unten) };
    });
  }

  // The page printed as the choice "Drucken" asks ("loesung" or
  // "aufgabe"), read back from its PDF by poppler's pdftotext, page by
  // page: its lines, its number where the engine prints one ("Seite 1 von
  // 2"), and how full it is; null where the engine prints no PDF through
  // its driver (WebDriver has no way to print in WebKit).
  async function drucke(art, t) {
    await b.werte((wert) => {
      const wahl = document.getElementById("druckart");
      wahl.value = wert;
      wahl.dispatchEvent(new Event("change", { bubbles: true }));
    }, art);
    const pdf = await b.pdf();
    if (!pdf) {
      return null;
    }
    const datei = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "druck-")), "seite.pdf");
    fs.writeFileSync(datei, pdf);
    const rand = await b.werte(() => {
      for (const blatt of document.styleSheets) {
        for (const regel of blatt.cssRules) {
          for (const r of (regel.media && regel.media.mediaText === "print" && regel.cssRules) || []) {
            if (r instanceof CSSPageRule) return r.style.marginBottom;
          }
        }
      }
    });
    assert.match(rand, /^[\d.]+cm$/);
    const raum = seitenRaum(datei, parseFloat(rand));
    const seiten = execFileSync("pdftotext", ["-layout", datei, "-"], { encoding: "utf8" })
      .split("\f")
      .map((text) => text.split("\n").map((z) => z.trim()).filter(Boolean))
      .filter((zeilen) => zeilen.length > 0)
      .map((zeilen, i) => {
        const nummer = zeilen.length > 1 && /^Seite \d+ von \d+$/.test(zeilen[zeilen.length - 1]) ? zeilen.pop() : null;
        return { zeilen, nummer, ...raum[i] };
      });
    assert.equal(seiten.length, raum.length, "a page without text");
    seiten.forEach((s, i) => {
      t.diagnostic(`${art}, page ${i + 1}: ${Math.round(100 * s.voll)}% full, ${s.frei.toFixed(1)} cm left, ${s.nummer || "no number"}`);
    });
    return seiten;
  }

  // The school triangle with P, printed both ways from one page. The
  // solution: the title, the task as given, the program's report without a
  // prompt, the pictures, the table in one piece and the Rechenweg, on at
  // most 4 pages, each but the last at least three quarters full, no
  // heading alone or at a page's foot, each page numbered where the engine
  // numbers pages. The task alone: the title and the task, the pictures,
  // one task for each section of the Rechenweg, in its order, with room to
  // write, on at most 2 pages, and not one of the results.
  it("prints the school triangle with P and g as a worksheet, the solution on four A4 pages at most, the task on two", async (t) => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7;2,3,6;1,1,1");
    await warteAuf(ENDE);
    const GEGEBEN = "Gegeben: A(1|2|3), B(4|6|3), C(−1|4|7), P(2|3|6), v⃗ = (1|1|1)";
    const loesung = await drucke("loesung", t);
    if (!loesung) {
      t.diagnostic(`${ENGINE} prints no PDF through its driver`);
      return;
    }
    const nummern = (seiten) => {
      if (ENGINE === "chromium") {
        assert.deepEqual(seiten.map((s) => s.nummer), seiten.map((_, i) => `Seite ${i + 1} von ${seiten.length}`));
      }
    };
    const voll = (seiten) => seiten.slice(0, -1).forEach((s, i) => {
      assert.ok(s.voll >= 0.75, `page ${i + 1} of ${seiten.length} only ${Math.round(100 * s.voll)}% full`);
    });
    voll(loesung);
    assert.ok(loesung.length >= 2 && loesung.length <= 4, `${loesung.length} pages`);
    nummern(loesung);
    assert.deepEqual(loesung[0].zeilen.slice(0, 4), ["Dreieck ABC, Punkt P und Gerade g im Raum: Lösung", GEGEBEN,
                                                     "Ergebnis des Programms", "Das Dreieck mit den folgenden Eckpunkten :"]);
    const alles = loesung.flatMap((s) => s.zeilen);
    assert.ok(alles.includes("AB=5.000000, AC=4.898979, BC=6.708204"), "the report's side lengths");
    assert.deepEqual(alles.filter((z) => /Bitte|Programm beenden|Dieses Programm|^1 2 3 4 6 3 -1 4 7$/.test(z)), [],
                     "the program's prompts or what was typed");
    const TITEL = ["Rechenweg", "Eckpunkte", "Verbindungsvektoren", "Seitenlängen", "Winkel", "Art des Dreiecks",
                   "Flächeninhalt", "Normalenvektor und Ebene", "Hessesche Normalform und Abstand vom Ursprung",
                   "Spurpunkte", "Winkel zwischen E und den Koordinatenebenen", "Parallelogramme", "Seitenmittelpunkte",
                   "Höhenfußpunkte", "Weitere Größen", "Punkt P und Pyramide ABCP",
                   "Seitenflächen und Oberfläche der Pyramide ABCP", "Pyramide ABCDP und Prisma ABCPB′C′", "Gerade g",
                   "Größe Wert", "Punkt P", "Ergebnis des Programms", "Aufgaben"];
    const titel = (z) => TITEL.includes(z.replace(/\s+/g, " "));
    loesung.forEach(({ zeilen }, i) => {
      assert.ok(!zeilen.every(titel), `page ${i + 1} holds only headings: ${zeilen}`);
      assert.ok(!titel(zeilen[zeilen.length - 1]), `page ${i + 1} ends with a heading: ${zeilen.slice(-3)}`);
    });
    const auf = (muster) => loesung.findIndex(({ zeilen }) => zeilen.some((z) => muster.test(z)));
    const tabelle = ["Weitere Größen", "Größe\\s+Wert", "Art", "Umfang", "Höhen", "Seitenhalbierende", "Umkreis",
                     "Inkreis", "Schwerpunkt", "Höhenschnittpunkt", "Normalenvektor", "Ebene"]
      .map((name) => auf(new RegExp(`(^|\\s{2})${name}(\\s|$)`)));
    assert.ok(tabelle.every((s) => s >= 0 && s === tabelle[0]), `the table over pages ${tabelle}`);
    assert.ok(auf(/^Rechenweg$/) >= tabelle[0], "no Rechenweg after the table");
    // (A heading in the Rechenweg's columns stands beside the other column's text.)
    assert.ok(auf(/(^|\s{2})Punkt P und Pyramide ABCP(\s{2}|$)/) > auf(/^Rechenweg$/), "no P in the Rechenweg");

    const aufgabe = await drucke("aufgabe", t);
    voll(aufgabe);
    assert.ok(aufgabe.length <= 2, `${aufgabe.length} pages`);
    nummern(aufgabe);
    assert.deepEqual(aufgabe[0].zeilen.slice(0, 2), ["Dreieck ABC, Punkt P und Gerade g im Raum: Aufgabe", GEGEBEN]);
    const text = aufgabe.flatMap((s) => s.zeilen).join("\n");
    // One task for each section of the Rechenweg but the vertices, the
    // task itself; each task as its section asks it, lettered in order.
    const abschnitte = await b.werte(() => Array.from(document.querySelectorAll("#rechenweg > section > h3"),
                                                      (h) => h.textContent));
    assert.equal(abschnitte[0], "Eckpunkte");
    const FRAGEN = {
      Verbindungsvektoren: "Berechne die Verbindungsvektoren", Seitenlängen: "Berechne die Seitenlängen",
      Winkel: "Berechne die Innenwinkel", Flächeninhalt: "Berechne den Flächeninhalt",
      "Normalenvektor und Ebene": "Bestimme einen Normalenvektor", "Hessesche Normalform und Abstand vom Ursprung":
        "Gib die Hessesche Normalform", Spurpunkte: "Bestimme die Spurpunkte",
      "Winkel zwischen E und den Koordinatenebenen": "Berechne die Winkel, unter denen E",
      Seitenmittelpunkte: "Bestimme die Mittelpunkte", Höhenfußpunkte: "Bestimme die Fußpunkte",
      Parallelogramme: "Bestimme den Punkt D jeweils", "Weitere Größen": "Berechne den Umfang",
      "Punkt P und Pyramide ABCP": "Prüfe, ob P in E liegt",
      "Seitenflächen und Oberfläche der Pyramide ABCP": "Berechne die Flächeninhalte der Seiten",
      "Pyramide ABCDP und Prisma ABCPB′C′": "Berechne das Volumen der Pyramide ABCDP", "Gerade g": "Untersuche die Lage",
    };
    const fragen = text.split("\n").filter((z) => /^[a-z]\) /.test(z));
    assert.deepEqual(fragen.map((z) => z.slice(0, 3)), abschnitte.slice(1).map((_, i) => String.fromCharCode(97 + i) + ") "));
    fragen.forEach((z, i) => {
      assert.ok(z.slice(3).startsWith(FRAGEN[abschnitte[i + 1]]), `${z} for ${abschnitte[i + 1]}`);
    });
    // Room to write: the tasks' few lines alone would fill one page.
    assert.ok(aufgabe.reduce((summe, s) => summe + s.voll, 0) > 1.2, "no room to write");
    // None of the results: no report, table or Rechenweg, no decimal, no
    // "≈", no degree, no Spurpunkt, F or P′, none of the flat drawing's
    // lengths and degrees.
    const berechnet = await b.werte(() => Array.from(document.querySelectorAll("#zeichnung .laenge, #zeichnung .grad"),
                                                     (e) => e.textContent));
    assert.ok(berechnet.length >= 6, berechnet.join(" "));
    const woerter = new Set(text.split(/[\s(),;|]+/));
    assert.deepEqual(berechnet.filter((w) => woerter.has(w)), [], "the drawing's lengths or degrees");
    for (const [muster, was] of [[/\d[.,]\d/, "a decimal"], [/[≈°]/, "≈ or °"], [/S[₁₂₃]/, "a Spurpunkt"],
                                 [/^(F|P′)$/m, "F or P′"], [/Ergebnis des Programms|Seitenlaengen|Rechenweg|Weitere Größen|Größe\s+Wert/, "the report, table or Rechenweg"],
                                 [/Bitte/, "a prompt"]]) {
      assert.ok(!muster.test(text), `${was}: ${text.match(muster)}`);
    }
  });

  // The print's rules put in force on the screen, in every engine: the
  // sheet's title, task and the program's report without its prompts,
  // both pictures in the school view, the table and the Rechenweg whole;
  // the task alone with nothing computed in its pictures. On the screen,
  // none of the sheet but the choice.
  // Printed, the table's rows stand in two columns: each row's glyphs
  // inside its column, as the formulas are broken for the print, a point
  // too wide for its cell set smaller rather than over the next column.
  it("lays the table's rows inside their print columns", async () => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7;2,3,6;1,1,1");
    await warteAuf(ENDE);
    const fehler = await b.werte(() => {
      window.dispatchEvent(new Event("beforeprint"));
      document.documentElement.classList.add("druckmass");
      const tbody = document.querySelector("#kenngroessen tbody");
      const st = getComputedStyle(tbody);
      const n = Number(st.columnCount);
      const spalte = (tbody.clientWidth - parseFloat(st.columnGap) * (n - 1)) / n;
      const aus = [];
      for (const tr of tbody.querySelectorAll("tr")) {
        const links = tr.getBoundingClientRect().left;
        const bereich = document.createRange();
        bereich.selectNodeContents(tr);
        if (Array.from(bereich.getClientRects()).some((r) => r.width > 0 && r.right > links + spalte + 0.5)) {
          aus.push(tr.textContent.slice(0, 40));
        }
      }
      document.documentElement.classList.remove("druckmass");
      window.dispatchEvent(new Event("afterprint"));
      return n > 1 ? aus : ["one column"];
    });
    assert.deepEqual(fehler, []);
  });

  it("prints the sheet's task, the report without prompts and both pictures, the one in space in the school view, without the input line", async () => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7;2,3,6");
    await warteAuf(ENDE);
    const ecken = [[1, 2, 3], [4, 6, 3], [-1, 4, 7]];
    for (const id of ["blatt", "aufgaben"]) {
      assert.equal(await b.werte(sichtbar, id), false, `${id} on the screen`);
    }
    assert.equal(await b.werte(sichtbar, "druckart"), true);
    // Turned on the screen; on paper in the school's view, and turned again after.
    await b.werte(() => document.getElementById("raumbild").focus());
    for (let i = 0; i < 18; ++i) await b.taste("ArrowRight");
    const gedreht = abbildung(await b.werte(raumbild), ecken);
    const breite = () => document.getElementById("angaben").getBoundingClientRect().width;
    const vorher = await b.werte(breite);
    await b.werte(() => dispatchEvent(new Event("beforeprint")));
    pruefeAnsicht(await b.werte(raumbild), ecken, SCHRAEGBILD, 1e-6);
    // The formulas broken for the paper's width, the screen's column as it was.
    assert.equal(await b.werte(breite), vorher);
    // The page's print rules, put in force on the screen.
    await b.werte(() => {
      for (const blatt of document.styleSheets) {
        for (const regel of blatt.cssRules) {
          if (regel.media && regel.media.mediaText === "print") {
            regel.media.mediaText = "all";
          }
        }
      }
    });
    for (const id of ["zeile", "eingabe", "hinweis", "schraegbild", "ebene", "drehhinweis", "bildschirm", "aufgaben"]) {
      assert.equal(await b.werte(sichtbar, id), false, id);
    }
    const blatt = await b.werte(() => ["blatt-titel", "gegeben", "ergebnis-text"].map((id) => {
      const e = document.getElementById(id);
      return [e.innerText.trim(), e.scrollHeight <= e.clientHeight + 1];
    }));
    assert.deepEqual(blatt.slice(0, 2), [["Dreieck ABC und Punkt P im Raum: Lösung", true],
                                         ["Gegeben: A(1|2|3), B(4|6|3), C(−1|4|7), P(2|3|6)", true]]);
    // The report whole, its lines only.
    const [bericht, ganz] = blatt[2];
    assert.ok(ganz, "the report behind a scroll bar");
    assert.match(bericht, /^Das Dreieck mit den folgenden Eckpunkten :\n[^]*\nund den Flaecheninhalt= 12\.206556$/);
    assert.ok(!/Bitte/.test(bericht), bericht);
    const raum = (await b.werte(raumbild)).rahmen;
    assert.ok(raum[2] - raum[0] > 100 && raum[3] - raum[1] > 100, `picture in space ${raum}`);
    const r = (await b.werte(zeichnung)).rahmen;
    assert.ok(r[2] - r[0] > 100 && r[3] - r[1] > 100, `drawing ${r}`);
    assert.ok((await b.werte(rahmen, "gegeben"))[3] <= Math.min(r[1], raum[1]), "the task is not above the pictures");
    // The whole table too, under the drawing.
    const [tabelleHoch, tabelleSichtbar] = await b.werte(() => {
      const t = document.getElementById("kenngroessen");
      return [t.scrollHeight, t.clientHeight];
    });
    // scrollHeight rounds a fractional height up, clientHeight down.
    assert.ok(tabelleHoch <= tabelleSichtbar + 1 && tabelleHoch > 100, `${tabelleHoch} > ${tabelleSichtbar}`);
    assert.ok((await b.werte(angaben, "tabelle")).rahmen[1] >= r[3], "the table is not under the drawing");
    // And the whole worked solution, under the table.
    assert.deepEqual(await b.werte(() => {
      const s = getComputedStyle(document.getElementById("angaben"));
      return [s.overflowX, s.overflowY, s.maxHeight];
    }), ["visible", "visible", "none"]);
    const weg = (await b.werte(angaben, "rechenweg")).rahmen;
    // (Firefox may put the two a ten-thousandth of a pixel into each other.)
    assert.ok(weg[3] - weg[1] > 500 && weg[1] >= (await b.werte(angaben, "tabelle")).rahmen[3] - 0.01, `Rechenweg ${weg}`);

    // The task alone: what is given stands in its pictures (the vertices,
    // P, the axes and the edges to P), nothing computed.
    await b.werte(() => {
      const wahl = document.getElementById("druckart");
      wahl.value = "aufgabe";
      wahl.dispatchEvent(new Event("change", { bubbles: true }));
    });
    for (const [id, soll] of [["angaben", false], ["ergebnis", false], ["aufgaben", true], ["gegeben", true]]) {
      assert.equal(await b.werte(sichtbar, id), soll, id);
    }
    assert.equal(await b.werte(() => document.getElementById("blatt-titel").innerText.trim()), "Dreieck ABC und Punkt P im Raum: Aufgabe");
    const gezeigt = await b.werte(() => {
      const da = (e) => e.getClientRects().length > 0 && getComputedStyle(e).display !== "none";
      const von = (auswahl) => Array.from(document.querySelectorAll(auswahl)).filter(da).map((e) =>
        [e.getAttribute("class"), e.getAttribute("data-punkt"), e.textContent].filter(Boolean).join(" "));
      return { berechnet: von("#zeichnung :is(.grad, .laenge, .rechter-winkel), #raumbild :is(.spur, .spurdreieck, " +
                              ".spurpunkt, .spurname, .hoehe, .lot, [data-punkt='F'], [data-punkt=\"P'\"])"),
               gegeben: von("#zeichnung .name, #raumbild :is(.name, .kante, .ecke, .achse, [data-punkt='P'])") };
    });
    assert.deepEqual(gezeigt.berechnet, []);
    for (const t of ["name A", "name B", "name C", "name A(1 | 2 | 3)", "name P P", "punkt P", "kante"]) {
      assert.ok(gezeigt.gegeben.includes(t), `${t} not in ${gezeigt.gegeben}`);
    }
    // Printed so, the plane is not drawn at all: no tick number gives way
    // to a point of it, as on the solution, to hint where it is.
    const gedruckt = async (art) => {
      await b.werte((art) => {
        document.getElementById("druckart").value = art;
        dispatchEvent(new Event("beforeprint"));
      }, art);
      return b.werte(() => [document.querySelectorAll("#raumbild :is(.spur, .spurpunkt)").length,
        Array.from(document.querySelectorAll("#raumbild .skala")).map((t) => t.getAttribute("data-achse") + ":" + t.textContent)]);
    };
    const [mitEbene, loesung] = await gedruckt("loesung");
    const [ohneEbene, aufgabe] = await gedruckt("aufgabe");
    assert.ok(mitEbene > 0 && ohneEbene === 0, `the plane's lines and points: ${mitEbene}, ${ohneEbene}`);
    assert.deepEqual(loesung.filter((n) => !aufgabe.includes(n)), [], `numbers ${aufgabe} beside ${loesung}`);
    await b.werte(() => dispatchEvent(new Event("afterprint")));
    gleicheAbbildung(abbildung(await b.werte(raumbild), ecken), gedreht, 1e-6, "after print");
  });

  // The sheet's task in the page's own numbers, whatever changes it: the
  // school's minus and powers, the decimal comma at the switch, a P typed
  // later; and no sheet once a new run begins.
  it("prints the task as given, in the page's own numbers, and follows the switch and a new P", async () => {
    const aufgabe = () => [document.documentElement.classList.contains("blatt"), document.getElementById("gegeben").textContent,
                           document.getElementById("blatt-name").textContent,
                           Array.from(document.querySelectorAll("#aufgabenliste li"), (li) => li.textContent.slice(0, 3)).join("")];
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1.5,-2,3;0,1e300,0;0,0,-2.5e-8;komma");
    await warteAuf(ENDE);
    const ohne = "a) b) c) d) e) f) g) h) i) j) k) l) ";
    assert.deepEqual(await b.werte(aufgabe), [true, "Gegeben: A(1,5|−2|3); B(0|10³⁰⁰|0); C(0|0|−2,5·10⁻⁸)", "Dreieck ABC im Raum", ohne]);
    await b.werte(() => document.getElementById("dezimalkomma").click());
    assert.deepEqual(await b.werte(aufgabe), [true, "Gegeben: A(1.5|−2|3), B(0|10³⁰⁰|0), C(0|0|−2.5·10⁻⁸)", "Dreieck ABC im Raum", ohne]);
    await gibPunkt("0.25 -0 1");
    assert.deepEqual(await b.werte(aufgabe), [true, "Gegeben: A(1.5|−2|3), B(0|10³⁰⁰|0), C(0|0|−2.5·10⁻⁸), P(0.25|0|1)",
                                              "Dreieck ABC und Punkt P im Raum", ohne + "m) "]);
    await b.werte(() => document.getElementById("eingabe").focus());
    await b.taste("Enter");
    await erwarteEnde();
    await b.werte(() => document.getElementById("neu").click());
    await warteAuf(prompt(NAMEN[0]));
    assert.equal((await b.werte(aufgabe))[0], false, "a sheet without a report");
  });

  it("takes nine numbers on one line with one Enter", async () => {
    await warteAuf(prompt(NAMEN[0]));
    await zeile("0 0 0 3 0 0 0 4 0");
    let stelle = await warteAuf(prompt(NAMEN[8]));
    stelle = await warteAuf("AB=3.000000, AC=4.000000, BC=5.000000", stelle);
    await warteAuf(ENDE, stelle);
    await erwarteWartend();
    await b.taste("Enter");
    await erwarteEnde();
  });

  it("runs a decimal comma through every prompt, and explains it beside the screen", async () => {
    await warteAuf(prompt(NAMEN[0]));
    assert.equal(await b.werte(sichtbar, "komma"), false);
    await zeile("1,5");
    const stelle = await warteAuf(prompt(NAMEN[8]));
    await warteAuf("Mindestens 2 Eckpunkte sind gleich!", stelle);
    await erwarteEnde();
    assert.equal(await b.werte(sichtbar, "komma"), true);
    const hinweis = await b.werte(() => document.getElementById("komma").textContent);
    for (const wort of ["Punkt", "1,5", "als 1", "Neu starten"]) {
      assert.ok(hinweis.includes(wort), `${wort} not in ${hinweis}`);
    }
    assert.ok(!(await text()).includes("Punkt"));
    await b.werte(() => document.getElementById("neu").click());
    await warteAuf(prompt(NAMEN[0]));
    // A new run: the input line takes typing again, the button is gone.
    assert.ok(await laeuft(), "the new run does not take input, or still offers to start anew");
    assert.equal(await b.werte(sichtbar, "neu"), false);
    assert.equal(await b.werte(sichtbar, "komma"), false);
    // A comma first in the line counts too.
    await zeile(",5");
    await warteAuf("Mindestens 2 Eckpunkte sind gleich!");
    assert.equal(await b.werte(sichtbar, "komma"), true);
  });

  it("ends the input for every read at Ctrl-D", async () => {
    await warteAuf(prompt(NAMEN[0]));
    await b.taste("d", true);
    const stelle = await warteAuf(prompt(NAMEN[8]));
    await warteAuf("Mindestens 2 Eckpunkte sind gleich!", stelle);
    await erwarteEnde();
  });

  it("ends nothing at another Ctrl key on an empty line", async () => {
    await warteAuf(prompt(NAMEN[0]));
    for (const taste of ["a", "z"]) {
      await b.taste(taste, true);
    }
    await erwarteWartend();
    assert.ok(!(await text()).includes(prompt(NAMEN[1])), "a read returned");
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
  });

  it("feeds pasted lines to the reads as typed ones", async () => {
    await warteAuf(prompt(NAMEN[0]));
    await b.werte(einfuegen, "0\r\n0\n0\n3\n0\n0\n0\n4\n0\n7");
    const stelle = await warteAuf("Winkel_BAC=90.000000", await warteAuf(prompt(NAMEN[8])));
    await warteAuf(ENDE, stelle);
    // What followed the last line end waits in the input line.
    assert.equal(await b.werte(() => document.getElementById("eingabe").value), "7");
    await erwarteWartend();
  });

  // A paste event carrying the text, as the engine hands one to the page
  // (its clipboard is not the test's to fill).
  function einfuegen(text) {
    const ereignis = new Event("paste", { cancelable: true });
    ereignis.clipboardData = { getData: (art) => (art === "text" || art === "text/plain" ? text : "") };
    document.getElementById("eingabe").dispatchEvent(ereignis);
  }

  // Lines of text, and empty lines, which the screen must drop one by one.
  for (const fuellung of ["x\n", "\n"]) {
  it(`takes a paste of 200,000 lines (${JSON.stringify(fuellung)}), and keeps the last lines on the screen as a terminal does`, async () => {
    await warteAuf(prompt(NAMEN[0]));
    // Where the screen stands when the table comes, after the pictures.
    await b.werte(() => {
      const schirm = document.getElementById("bildschirm");
      new MutationObserver(function (aenderungen, beobachter) {
        beobachter.disconnect();
        window.beimTisch = [schirm.scrollTop + schirm.clientHeight, schirm.scrollHeight, schirm.clientHeight];
      }).observe(document.getElementById("kenngroessen"), { childList: true, subtree: true });
    });
    await b.werte(einfuegen, "0\n0\n0\n3\n0\n0\n0\n4\n0\n" + fuellung.repeat(200000));
    // The first closing read takes the line end after the ninth number, the
    // second the first x: the run ends.
    await erwarteEnde();
    const [t, zeilen] = await b.werte(() => {
      const t = document.getElementById("bildschirm").textContent;
      return [t.slice(-2000), t.split("\n").length - 1];
    });
    // The echo first, then the prompts the pasted lines answered, the report
    // and the end; the banner has left the screen.
    assert.ok(t.includes(fuellung + fuellung + NAMEN.slice(1).map(prompt).join("\n") + "\nDas Dreieck mit den folgenden Eckpunkten :\n" +
                         "A(0.000000 | 0.000000| 0.000000), B(3.000000 | 0.000000 | 0.000000), C(0.000000 | 4.000000 | 0.000000)"),
              t.slice(-1000));
    assert.ok(t.endsWith(ENDE + "\n"));
    assert.equal(zeilen, 10000);
    // The pictures came after the run's last line, a frame later, and
    // narrowed the screen: its last line is still in view.
    await warteAuf(ENDE);
    await schlafe(100);
    const [schirm, stelle] = [await b.werte(rahmen, "bildschirm"), await b.werte(textrahmen, ENDE, ENDE)];
    assert.ok(innen(stelle, schirm), `the last line at ${stelle}, the screen at ${schirm}`);
    // And was before the table and the Rechenweg were worked out.
    const [unten, hoch, sichtbar] = await b.werte(() => window.beimTisch);
    assert.ok(hoch > sichtbar && unten >= hoch - 1, `the screen at ${unten} of ${hoch} when the table came`);
    assert.ok(!(await b.werte(() => document.getElementById("bildschirm").textContent.includes("Dieses Programm"))));
    // A new run has the whole screen again.
    await b.werte(() => document.getElementById("neu").click());
    await warteAuf(prompt(NAMEN[0]));
    assert.ok((await text()).startsWith("Dieses Programm"), (await text()).slice(0, 100));
  });
  }

  it("keeps the last line in view as the screen fills", async () => {
    await b.fenster(900, 400);
    // The ninth prompt, at the foot of a screen that has scrolled, then the end.
    await tippeEinzeln(["0", "0", "0", "3", "0", "0", "0", "4"]);
    for (const letzte of [prompt(NAMEN[8]), ENDE]) {
      await warteAuf(letzte);
      await schlafe(100);
      const [schirm, stelle] = [await b.werte(rahmen, "bildschirm"), await b.werte(textrahmen, letzte, letzte)];
      assert.ok(innen(stelle, schirm), `${letzte} at ${stelle}, the screen at ${schirm}`);
      await zeile("0");
    }
  });

  it("sends typed text without a line end at Ctrl-D, as a terminal does", async () => {
    await warteAuf(prompt(NAMEN[0]));
    await b.tippe("0 0 0 3 0 0 0 4 ");
    await b.taste("d", true);
    // Eight numbers read; the ninth read waits, with the text echoed as typed.
    const stelle = await warteAuf("0 0 0 3 0 0 0 4 " + prompt(NAMEN[1]));
    await warteAuf(prompt(NAMEN[8]), stelle);
    assert.equal(await b.werte(() => document.getElementById("eingabe").value), "");
    await erwarteWartend();
    await zeile("0");
    await warteAuf("AB=3.000000, AC=4.000000, BC=5.000000", stelle);
  });

  it("sends a paste into the middle of a line with what stood before the cursor, and keeps what followed it", async () => {
    await warteAuf(prompt(NAMEN[0]));
    await b.tippe("0 0 9 9 0");
    // The paste replaces the selected "9 9".
    await b.werte(() => document.getElementById("eingabe").setSelectionRange(4, 7));
    await b.werte(einfuegen, "3\n4 0");
    // "0 0 " and the pasted line went out; the rest waits, the cursor after
    // the pasted text, before what followed the selection.
    assert.deepEqual(await b.werte(() => {
      const e = document.getElementById("eingabe");
      return [e.value, e.selectionStart, e.selectionEnd];
    }), ["4 0 0", 3, 3]);
    const stelle = await warteAuf("0 0 3\n" + prompt(NAMEN[1]));
    await warteAuf(prompt(NAMEN[3]), stelle);
    await b.taste("Enter");
    await warteAuf(prompt(NAMEN[6]), stelle);
    await zeile("0 0 0");
    await warteAuf("A(0.000000 | 0.000000| 3.000000), B(4.000000 | 0.000000 | 0.000000), C(0.000000 | 0.000000 | 0.000000)");
  });

  it("shows the banner's Latin-1 byte as é", async () => {
    await warteAuf(
      "Dieses Programm berechnet die Seitenlaengen, die Winkel und d\u00e9n Flaecheninhalt\n" +
        "eines durch die 3 Eckpunkte A(x1A|x2A|x3A), B(x1B|x2B|x3B), C(x1C|x2C|x3C) " +
        "gegebenen Dreiecks im 3D \n" + prompt(NAMEN[0]) + "\n",
    );
  });

  it("starts a fresh run from the keyboard, without the last drawing", async () => {
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
    await b.taste("Enter");
    await erwarteEnde();
    assert.notEqual(await b.werte(zeichnung), null);
    // Enter on the focused button, as a keyboard user would.
    await b.drueckeKnopf();
    await warteAuf(prompt(NAMEN[0]));
    assert.ok((await text()).startsWith("Dieses Programm"));
    assert.ok(!(await text()).includes("Das Dreieck"));
    assert.equal(await b.werte(zeichnung), null);
    assert.equal(await b.werte(angaben, "tabelle"), null);
    assert.equal(await b.werte(angaben, "rechenweg"), null);
    assert.equal(await fokus(), "eingabe");
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf("und den Flaecheninhalt= 6.000000");
  });

  it("makes no request, and its policy refuses one", async () => {
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
    // Nothing but the page, its script and the WebAssembly in it was
    // loaded, by the page or by the run: as the engine saw it, where it
    // tells, and as the page's own timing saw it.
    const adressen = (b.adressen() || []).concat(
      await b.werte(() => performance.getEntriesByType("resource").map((e) => e.name)),
    );
    for (const adresse of adressen) {
      assert.ok(/^(file|data):/.test(adresse), adresse.slice(0, 80));
    }
    // Where the engine tells, it saw the WebAssembly's address at least.
    if (b.adressen()) {
      assert.ok(b.adressen().some((a) => a.startsWith("data:")));
    }
    const verletzt = await b.werte(
      () =>
        new Promise((fertig) => {
          document.addEventListener("securitypolicyviolation", (e) => fertig(e.effectiveDirective));
          fetch("http://127.0.0.1:9/").catch(() => {});
          setTimeout(() => fertig("no violation"), 5000);
        }),
    );
    assert.equal(verletzt, "connect-src");
    await b.fehler(); // the refusal is logged, as intended
  });

  it("breaks the table's lines at a phone's width between its parts, never before a comma", async () => {
    await b.fenster(360, 640);
    await zeile("0.1 0.2 0.3 1 1 1 2 0.5 -1");
    await warteAuf(ENDE);
    // The table's parts break between them, never before a comma.
    const kommas = await b.werte(() => {
      const falsch = [];
      for (const komma of document.querySelectorAll("#kenngroessen td mo")) {
        const vorher = komma.previousElementSibling;
        if (komma.textContent === "," && vorher) {
          const a = vorher.getBoundingClientRect();
          const c = komma.getBoundingClientRect();
          // On the same line, a comma follows its formula to the right.
          if (c.left < a.right - 1) falsch.push(komma.closest("td").textContent);
        }
      }
      return [document.querySelectorAll("#kenngroessen td math").length, falsch,
              document.querySelectorAll("#kenngroessen td mo").length];
    });
    assert.ok(kommas[0] > 10, `${kommas[0]} formulas in the table`);
    assert.deepEqual(kommas[1], []);
    // A formula of the Rechenweg broken into lines and selected, to be
    // copied, stays selected while the page scrolls on and back: what is
    // broken once for a width is not broken again.
    const abschnitte = await b.werte(() => document.querySelectorAll("#rechenweg > section").length);
    let gewaehlt = null;
    for (let i = 1; i <= abschnitte && !gewaehlt; ++i) {
      await b.werte((i) => document.querySelector(`#rechenweg > section:nth-of-type(${i})`).scrollIntoView(), i);
      await schlafe(200);
      gewaehlt = await b.werte((i) => {
        const m = document.querySelector(`#rechenweg > section:nth-of-type(${i}) math > mtable.zeilen`);
        if (!m) return null;
        const bereich = document.createRange();
        bereich.selectNodeContents(m.parentNode);
        getSelection().removeAllRanges();
        getSelection().addRange(bereich);
        return [i, getSelection().toString()];
      }, i);
    }
    assert.ok(gewaehlt && gewaehlt[1].length > 10, `selected ${JSON.stringify(gewaehlt)}`);
    for (const i of [gewaehlt[0] + 1, gewaehlt[0] + 2, gewaehlt[0]]) {
      await b.werte((i) => document.querySelector(`#rechenweg > section:nth-of-type(${i})`).scrollIntoView(), Math.min(i, abschnitte));
      await schlafe(200);
    }
    assert.equal(await b.werte(() => getSelection().toString()), gewaehlt[1]);
  });

  it("has a labelled live screen and fits a phone, drawing included", async () => {
    // A screen reader reads each prompt, and the input line has a name.
    assert.equal(await b.werte(() => document.getElementById("bildschirm").getAttribute("aria-live")), "polite");
    assert.equal(await b.werte(() => document.querySelector("label[for=eingabe]").textContent), "Eingabe:");
    // Text input: a German numeric keypad would offer the comma.
    assert.deepEqual(
      await b.werte(() => [document.getElementById("eingabe").type, document.getElementById("eingabe").getAttribute("inputmode")]),
      ["text", null],
    );
    assert.equal(await b.werte(() => document.documentElement.lang), "de");
    // A phone's width: the long lines wrap, nothing scrolls sideways.
    const [telefon] = await b.fenster(360, 640);
    if (telefon !== 360) {
      console.log(`# ${ENGINE}: the narrowest window is ${telefon} pixels wide`);
    }
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
    for (const id of [null, "bildschirm"]) {
      const [weit, breit] = await b.werte((id) => {
        const e = id ? document.getElementById(id) : document.documentElement;
        return [e.scrollWidth, e.clientWidth];
      }, id);
      assert.ok(weit <= breit, `${id || "the page"} scrolls sideways: ${weit} > ${breit}`);
    }
    // The drawing is there, no wider than the screen.
    const r = (await b.werte(zeichnung)).rahmen;
    const breite = await b.werte(() => innerWidth);
    assert.ok(r[2] - r[0] > 100 && r[0] >= 0 && r[2] <= breite, `drawing ${r} in ${breite}`);
    await pruefeSchrift();
    // The screen and the input line stay in view beside the pictures.
    const fenster = [0, 0, breite, await b.werte(() => innerHeight)];
    for (const id of ["bildschirm", "zeile"]) {
      const r = await b.werte(rahmen, id);
      assert.ok(innen(r, fenster) && r[3] - r[1] > 40, `${id} ${r} in ${fenster}`);
    }
    // Once the report stands, the column holds at least half the height.
    const spalte = await b.werte(rahmen, "zeichnungsfeld");
    assert.ok(spalte[3] - spalte[1] >= fenster[3] / 2, `the column ${spalte} in ${fenster}`);
    // The picture in space too, whole, and readable.
    const raum = (await b.werte(raumbild)).rahmen;
    assert.ok(raum[2] - raum[0] > 100 && raum[0] >= 0 && raum[2] <= breite, `picture in space ${raum} in ${breite}`);
    for (const [t, pixel] of await b.werte(() => {
      const massstab = document.getElementById("raumbild").getScreenCTM().a;
      return Array.from(document.querySelectorAll("#raumbild text")).map((t) => [
        t.textContent, parseFloat(getComputedStyle(t).fontSize) * massstab,
      ]);
    })) {
      assert.ok(pixel >= 9, `${t} is ${pixel} pixels high`);
    }
    // So is the table, whose numbers wrap.
    const t = (await b.werte(angaben, "tabelle")).rahmen;
    assert.ok(t[0] >= 0 && t[2] <= breite, `table ${t} in ${breite}`);
    const [tabelleWeit, tabelleBreit] = await b.werte(() => {
      const e = document.getElementById("kenngroessen");
      return [e.scrollWidth, e.clientWidth];
    });
    assert.ok(tabelleWeit <= tabelleBreit, `the table scrolls sideways: ${tabelleWeit} > ${tabelleBreit}`);
    // Scrolled to, its top and its end each show above the input line.
    for (const ende of ["start", "end"]) {
      const [t, z] = await b.werte((ende) => {
        const e = document.getElementById("kenngroessen");
        e.scrollIntoView({ block: ende });
        const r = e.getBoundingClientRect();
        return [[r.top, r.bottom], document.getElementById("zeile").getBoundingClientRect().top];
      }, ende);
      const rand = ende === "start" ? t[0] : t[1];
      assert.ok(rand >= -0.5 && rand <= z + 0.5, `the table's ${ende} at ${rand}, the input line at ${z}`);
    }
  });

  // Wide and flat, the drawing's width bounds its scale on a phone.
  // Wide and flat, the width sets the scale; tall and narrow, the height.
  for (const [wie, zahlen] of [["wide and flat", "0 0 0 10 0 0 5 1 0"], ["tall and narrow", "0 0 0 1 0 0 0.5 10 0"]]) {
    it(`sizes the labels for a phone's width where the drawing is ${wie}`, async () => {
      await b.fenster(360, 640);
      await zeile(zahlen);
      await warteAuf(ENDE);
      await pruefeSchrift();
    });
  }

  // The point P beside the report: what the page shows of it.
  function punktP() {
    const zeile = document.getElementById("punktzeile");
    const status = document.getElementById("punktstatus");
    const svg = document.getElementById("raumbild");
    const punkte = {};
    for (const c of svg ? svg.querySelectorAll("circle[data-punkt]") : []) {
      punkte[c.getAttribute("data-punkt")] = [Number(c.getAttribute("cx")), Number(c.getAttribute("cy"))];
    }
    const abschnitt = document.getElementById("punkt-abschnitt");
    const exakt = {};
    for (const e of document.querySelectorAll("#rechenweg > section[data-punkt] [data-name]")) {
      exakt[e.getAttribute("data-name")] = e.getAttribute("data-exakt");
    }
    return {
      angeboten: !zeile.hidden && zeile.getBoundingClientRect().height > 0,
      wert: document.getElementById("punkt").value,
      status: status.hidden ? null : status.textContent,
      hash: location.hash,
      titel: abschnitt ? abschnitt.querySelector("h3").textContent : null,
      saetze: abschnitt ? Array.from(abschnitt.querySelectorAll("p")).map((p) => p.textContent) : [],
      // A name of more than one character stands upright: only sin may.
      aufrecht: abschnitt ? Array.from(abschnitt.querySelectorAll("mi")).map((e) => e.textContent)
        .filter((t) => t.length > 1 && t !== "sin") : [],
      exakt,
      punkte,
      kanten: svg ? svg.querySelectorAll("line.kante").length : 0,
      hoehe: svg ? svg.querySelectorAll("line.hoehe").length : 0,
      zeilen: Array.from(document.querySelectorAll("#kenngroessen tr[data-punkt]")).map((tr) => tr.getAttribute("data-groesse")),
      tabelle: Object.fromEntries(Array.from(document.querySelectorAll("#kenngroessen tbody[data-punkt] [data-name]"),
                                             (e) => [e.getAttribute("data-name"), e.getAttribute("data-exakt")])),
      // P's rows under their heading, which spans the table.
      gruppe: (document.querySelector("#kenngroessen tbody[data-punkt] > tr:first-child > th[colspan='2'][scope=colgroup]") || {})
        .textContent,
      zellen: Array.from(document.querySelectorAll("#kenngroessen tr[data-punkt] td")).map((td) => td.textContent),
      koepfe: Array.from(document.querySelectorAll("#kenngroessen tr[data-punkt]")).map((tr) => tr.cells[0].tagName + " " + tr.cells[0].scope),
      adresse: !document.getElementById("adresse").hidden,
    };
  }

  async function gibPunkt(text) {
    await b.werte(() => document.getElementById("punkt").focus());
    await b.tippe(text);
    await b.taste("Enter");
  }

  // Where the school's oblique view puts a point q: O's place plus k times
  // (x2 − x1/2, x1/2 − x3), k from A's place.
  function schraeg(punkte, A, q) {
    const s = (p) => [p[1] - p[0] / 2, p[0] / 2 - p[2]];
    const sa = s(A);
    const k = Math.abs(sa[0]) > Math.abs(sa[1]) ? (punkte.A[0] - punkte.O[0]) / sa[0] : (punkte.A[1] - punkte.O[1]) / sa[1];
    const sq = s(q);
    return [punkte.O[0] + k * sq[0], punkte.O[1] + k * sq[1]];
  }

  // The school triangle with n = (8|−6|7), E: 8x1 − 6x2 + 7x3 = 17.
  const PYRAMIDEN = [
    ["above the plane", "9 -4 10", {
      Punkt_P: "(9, -4, 10)", Lotparameter_P: "-1", Lotfusspunkt_P: "(1, 2, 3)", Abstand_P: "sqrt(149)",
      Spiegelpunkt_P: "(-7, 8, -4)", Vektor_AP: "(8, -6, 7)", Spatprodukt: "298", Volumen: "149/3", sin_AP_E: "1", Winkel_AP_E: "90",
      sin_BP_E: "1/174*sqrt(25926)",
      // The faces by AB × AP, BC × BP and AC × AP; F = A, so ABP and ACP stand upright on E.
      Kreuzprodukt_ABP: "(28, -21, -50)", Flaeche_ABP: "5/2*sqrt(149)", Flaeche_BCP: "7/2*sqrt(149)",
      Flaeche_ACP: "sqrt(894)", Oberflaeche: "7*sqrt(149) + sqrt(894)", cos_ABP_E: "0", Winkel_ABP_E: "90",
      cos_BCP_E: "2/7", Winkel_BCP_E: undefined, Winkel_ACP_E: "90", Volumen_ABCDP: "298/3",
      Punkt_B_Prisma: "(12, 0, 10)", Punkt_C_Prisma: "(7, -2, 14)", Volumen_Prisma: "149",
      Oberflaeche_Prisma: "7*sqrt(149) + 3*sqrt(745) + 2*sqrt(894)",
    }, "P liegt auf der Seite von E, in die der Normalenvektor zeigt.", { F: [1, 2, 3], "P'": [-7, 8, -4] }],
    ["below it, in decimals", "0.1 0.2 0.3", {
      Punkt_P: "(1/10, 1/5, 3/10)", Lotparameter_P: "153/1490", Abstand_P: "153/1490*sqrt(149)",
      Lotfusspunkt_P: "(1373/1490, -62/149, 759/745)",
    }, "P liegt auf der Seite von E, die dem Normalenvektor abgewandt ist.",
     { F: [1373 / 1490, -62 / 149, 759 / 745], "P'": [0.1 + 16 * 153 / 1490, 0.2 - 12 * 153 / 1490, 0.3 + 14 * 153 / 1490] }],
    ["in it: D", "-4 0 7", { Punkt_P: "(-4, 0, 7)" }, "P liegt in E: Es gibt keine Pyramide ABCP.", {}],
  ];
  for (const [name, punkt, exakt, seite, weitere] of PYRAMIDEN) {
    it(`works out a point P typed beside the report, ${name}: the Rechenweg, the table and the picture`, async () => {
      await zeile("1 2 3 4 6 3 -1 4 7");
      await warteAuf(ENDE);
      const vorher = await text();
      assert.equal((await b.werte(punktP)).angeboten, true);
      assert.equal((await b.werte(punktP)).hash, "#1,2,3;4,6,3;-1,4,7");
      await gibPunkt(punkt);
      const p = await b.werte(punktP);
      assert.equal(p.status, null);
      assert.equal(p.titel, "Punkt P und Pyramide ABCP");
      for (const [n, form] of Object.entries(exakt)) assert.equal(p.exakt[n], form, n);
      assert.ok(p.saetze.includes(seite), JSON.stringify(p.saetze));
      assert.deepEqual(p.aufrecht, []);
      assert.equal(p.hash, "#1,2,3;4,6,3;-1,4,7;" + punkt.split(" ").join(","));
      assert.equal(await text(), vorher, "the program's screen is the program's");
      const inE = Object.keys(weitere).length === 0;
      // P's rows state what the Rechenweg states (which, where P lies in
      // E, stops before F).
      for (const [n, form] of Object.entries(p.tabelle)) {
        if (!inE || n !== "Lotfusspunkt_P") assert.equal(form, p.exakt[n], `${n} in the table`);
      }
      // The pyramid's faces, ABCDP and the prism only where P is off E.
      assert.deepEqual(p.zeilen, ["Volumen der Pyramide ABCP", "Höhe der Pyramide ABCP", "Lotfußpunkt"].concat(inE ? [] : [
        "Seitenflächen", "Oberfläche der Pyramide ABCP", "Winkel der Seitenflächen mit E", "Volumen der Pyramide ABCDP",
        "Prisma ABCPB′C′"]));
      assert.ok(p.koepfe.every((k) => k === "TH row"), p.koepfe.join());
      assert.equal(p.gruppe, "Punkt P");
      // The volume from the triple product, and that product's value.
      if (!inE) {
        const v = (await b.werte(angaben, "rechenweg")).formeln.map(([t]) => t).find((t) => t.startsWith("V=[1/6]"));
        assert.match(v || "", /^V=\[1\/6\]·\|\(AB→×AC→\)∘AP→\|=\[1\/6\]·\|[^|]+\|=/);
      }
      // Each row's formula starts with its symbol.
      // (No height where P lies in E: there is no pyramid.)
      ["V", inE ? "h" : "h=d(P;E)", "F"].forEach((symbol, i) => assert.ok(p.zellen[i].startsWith(symbol) && "=:".includes(p.zellen[i][symbol.length]), p.zellen[i]));
      if (inE) {
        assert.deepEqual(p.zellen.slice(0, 2), ["V: existiert nicht", "h: existiert nicht"]);
        assert.equal(p.exakt.Volumen, undefined);
        assert.equal(p.exakt.Winkel_AP_E, undefined);
      }
      // Each point where the school's view puts it, the edges and the height drawn.
      const orte = { P: punkt.split(" ").map(Number), ...weitere };
      assert.deepEqual(Object.keys(p.punkte).filter((k) => ["P", "F", "P'"].includes(k)).sort(), Object.keys(orte).sort());
      for (const [n, q] of Object.entries(orte)) {
        const soll = schraeg(p.punkte, [1, 2, 3], q);
        assert.ok(abstand(p.punkte[n], soll) < 0.5, `${n} at ${p.punkte[n]}, not ${soll}`);
      }
      assert.equal(p.kanten, 3);
      assert.equal(p.hoehe, inE ? 0 : 1);
    });
  }

  // What each value is called, read off the table and the Rechenweg: for
  // every exactly stated value, the name before its "=" (in its step
  // after the last "⇒"); every d that the engine drew with what follows it.
  function benennungen() {
    const lies = (k) => {
      if (k.nodeType === Node.TEXT_NODE) return k.data.replace(/\u2062/g, "");
      const teile = Array.from(k.childNodes).map(lies);
      switch (k.localName) {
        case "msqrt": return "√(" + teile.join("") + ")";
        case "mfrac": return "[" + teile[0] + "/" + teile[1] + "]";
        case "msup": return teile[0] + "^" + teile[1];
        case "msub": return teile[0] + "_" + teile[1];
        case "mtable": return teile.join(k.getAttribute("class") === "zeilen" ? "" : "; ");
        case "mspace": return "";
        default: return teile.join("");
      }
    };
    const gezeichnet = (e) => e.getBoundingClientRect().width > 0;
    const symbole = [];
    const d = [];
    for (const m of document.querySelectorAll("#kenngroessen math, #rechenweg math")) {
      // (The value marked in a copy, where it stands: its text may stand
      // before it too; only a value a step comes to, not a factor in it.)
      m.querySelectorAll("[data-name]").forEach((e, i) => {
        const kopie = m.cloneNode(true);
        const wert = kopie.querySelectorAll("[data-name]")[i];
        wert.parentNode.replaceChild(document.createTextNode("\u0000"), wert);
        const [vor, nach] = lies(kopie).split("\u0000");
        if (/[=≈]$/.test(vor) && /^($|[=≈⇒,])/.test(nach)) {
          symbole.push([e.getAttribute("data-name"), vor.split("⇒").pop().split(/[=≈]/)[0]]);
        }
      });
      for (const e of m.querySelectorAll("mi")) {
        if (e.textContent === "d") d.push([lies(e.parentNode), e.nextElementSibling ? lies(e.nextElementSibling) : "", gezeichnet(e)]);
      }
    }
    return {
      symbole,
      d,
      reihen: Array.from(document.querySelectorAll("#kenngroessen th[scope=row]")).map((th) => [th.textContent, gezeichnet(th)]),
      saetze: Array.from(document.querySelectorAll("#rechenweg p")).map((p) => p.textContent),
    };
  }

  it("names each thing by a name of its own: the area, the centroid, the plane's right side, the pyramid's height", async () => {
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    await gibPunkt("9 -4 10");
    await b.werte(() => document.querySelectorAll("#rechenweg > section").forEach((s) => { s.style.contentVisibility = "visible"; }));
    const n = await b.werte(benennungen);
    // d only as the distance of a point from E, drawn as such.
    assert.ok(n.d.length >= 3, JSON.stringify(n.d));
    for (const [wo, danach, gezeichnet] of n.d) {
      assert.match(danach, /^\([OP];E\)$/, `a bare d in ${wo}`);
      assert.ok(gezeichnet, `d not drawn in ${wo}`);
    }
    // One name, one thing; and none of the vertices' or the plane's names
    // for another.
    const von = {};
    for (const [name, symbol] of n.symbole) (von[symbol] ||= new Set()).add(name);
    for (const [symbol, welche] of Object.entries(von)) {
      assert.equal(welche.size, 1, `${symbol} names ${[...welche]}`);
    }
    const soll = { Flaecheninhalt: "A_Δ", Schwerpunkt: "S_Δ", Spurpunkt_1: "S_1", Spurpunkt_2: "S_2", Spurpunkt_3: "S_3",
                   Lotfusspunkt_Ursprung: "L", Lotfusspunkt_P: "F", Punkt_D: "D", Spiegelpunkt_P: "P′", Volumen: "V",
                   Mittelpunkt_AB: "M_AB", Mittelpunkt_AC: "M_AC", Mittelpunkt_BC: "M_BC", Hoehenfusspunkt_A: "H_a",
                   Hoehenfusspunkt_B: "H_b", Hoehenfusspunkt_C: "H_c", Flaeche_Parallelogramm: "A_ABCD", Flaeche_ABP: "A_ABP",
                   Flaeche_BCP: "A_BCP", Flaeche_ACP: "A_ACP", Oberflaeche: "A_ABCP", Winkel_ABP_E: "ψ_ABP",
                   Winkel_ACP_E: "ψ_ACP", Volumen_ABCDP: "V_ABCDP", Punkt_B_Prisma: "B′", Punkt_C_Prisma: "C′",
                   Volumen_Prisma: "V_Prisma", Oberflaeche_Prisma: "A_Prisma" };
    for (const [name, symbol] of Object.entries(soll)) {
      assert.ok(von[symbol] && von[symbol].has(name), `${name} is not called ${symbol}: ${JSON.stringify(n.symbole.filter((s) => s[0] === name))}`);
    }
    for (const eigen of ["A", "B", "C", "P", "E", "O", "G", "h"]) {
      assert.ok(!(eigen in von) || eigen === "h" && [...von.h].join() === "Abstand_P", `${eigen} names ${von[eigen] && [...von[eigen]]}`);
    }
    // The base of V = 1/3·G·h named where it is used.
    const r = await b.werte(angaben, "rechenweg");
    assert.ok(r.formeln.some(([f]) => f.startsWith("V=[1/3]·G·h=[1/3]·A_Δ·d(P;E)=")), "G and h not named in the volume");
    // The pyramid's height says whose it is, beside the triangle's heights.
    const reihen = n.reihen.map(([t]) => t);
    assert.ok(reihen.includes("Höhen") && reihen.includes("Höhe der Pyramide ABCP"), reihen.join(" / "));
    assert.ok(n.reihen.every(([, gezeichnet]) => gezeichnet));
  });

  it("says that three points on a line are no triangle, with no kind, heights, feet, circles or D", async () => {
    await zeile("0 0 0 1 1 1 2 2 2");
    await warteAuf(ENDE);
    const t = await b.werte(angaben, "tabelle");
    const kein = "A, B und C liegen auf einer Geraden: Sie bilden kein Dreieck";
    assert.equal(t.zeilen.Art.text, kein);
    assert.equal(t.zeilen["Höhen"].text, "existieren nicht");
    for (const reihe of ["Umkreis", "Inkreis", "Höhenschnittpunkt", "Parallelogramm ABCD", "Parallelogramm ABDC",
                         "Parallelogramm ADBC", "Flächeninhalt der Parallelogramme"]) {
      assert.equal(t.zeilen[reihe].text, "existiert nicht", reihe);
    }
    assert.equal(t.zeilen["Höhenfußpunkte"].text, "existieren nicht");
    const r = await b.werte(angaben, "rechenweg");
    assert.deepEqual(r.abschnitte, ABSCHNITTE.filter((a) => !["Höhenfußpunkte", "Hessesche Normalform und Abstand vom Ursprung",
      "Spurpunkte", "Winkel zwischen E und den Koordinatenebenen", "Parallelogramme"].includes(a)));
    assert.ok(r.saetze.includes(kein + "."), JSON.stringify(r.saetze));
    assert.deepEqual(r.formeln.filter(([f]) => /^(recht|gleich)/.test(f)), []);
    const fremd = /^(Hoehe_|Umkreis|Inkreis|Hoehenschnittpunkt|Punkt_D|Hoehenfusspunkt|Flaeche_Parallelogramm)/;
    assert.deepEqual(Object.keys(r.werte).concat(Object.keys(t.exakt.werte)).filter((n) => fremd.test(n)), []);
    assert.deepEqual(r.formeln.filter(([f]) => /^(h_|r_|OD→)/.test(f)).map(([f]) => f), []);
    // What there is stays: the perimeter, the medians, the centroid, the midpoints.
    assert.equal(r.werte.Schwerpunkt, "(1, 1, 1)");
    assert.equal(r.werte.Mittelpunkt_AC, "(1, 1, 1)");
    assert.equal(t.exakt.werte.Mittelpunkt_AB, "(1/2, 1/2, 1/2)");
    assert.equal(r.werte.Umfang, "4*sqrt(3)");
  });

  it("tests P against E first, and works on only where P is not in E, the foot named where it is a vertex or a midpoint", async () => {
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    // Each line of P's section in the order the engine drew it.
    const abschnitt = () => {
      const s = document.getElementById("punkt-abschnitt");
      s.scrollIntoView();
      return Array.from(s.querySelectorAll("p, math")).map((e) => [e.getBoundingClientRect().top, e.localName === "p" ? e.textContent
        : e.textContent.replace(/\s+/g, "")]).sort((x, y) => x[0] - y[0]).map(([, t]) => t);
    };
    const probe = "n→∘OP→=";
    // F the middle of BC: P = M_BC + n.
    for (const [punkt, inE, ecke] of [["9 -4 10", false, "der Eckpunkt A"], ["-4 0 7", true, null], ["0.1 0.2 0.3", false, null],
                                      ["12 0 10", false, "der Eckpunkt B"], ["9.5 -1 12", false, "der Mittelpunkt von BC"]]) {
      await b.werte(() => {
        document.getElementById("punkt").value = "";
      });
      await gibPunkt(punkt);
      const zeilen = await b.werte(abschnitt);
      const stelle = (anfang) => zeilen.findIndex((z) => z.startsWith(anfang));
      assert.equal(stelle(probe), 1, `${punkt}: the point test not first: ${zeilen.join(" / ")}`);
      // n→∘OP→ against the right side, 17.
      assert.match(zeilen[1], inE ? /=17=17⇒P∈E$/ : /≠17⇒P∉E$/);
      if (inE) {
        assert.deepEqual(zeilen.slice(2), ["P liegt in E: Es gibt keine Pyramide ABCP."], punkt);
        continue;
      }
      const folge = ["l:", "OF→=", "d(P;E)=", "OP′→="].map(stelle);
      assert.ok(folge.every((i, k) => i > (k ? folge[k - 1] : 1)), `${punkt}: ${zeilen.join(" / ")}`);
      // Each edge's angle through its numbers: |n→∘XP→| over |n→| = √149 times |XP→|.
      const sinus = zeilen.filter((z) => z.startsWith("sin"));
      assert.equal(sinus.length, 3, `${punkt}: ${zeilen.join(" / ")}`);
      for (const z of sinus) assert.match(z, /\|[ABC]P→\|=[\d.]+149·/, `${punkt}: no step with the numbers: ${z}`);
      const vertex = zeilen.filter((z) => /^F ist/.test(z));
      assert.deepEqual(vertex, ecke ? [`F ist ${ecke}.`] : [], punkt);
      if (ecke) assert.equal(stelle("F ist"), stelle("OF→=") + 1, punkt);
    }
  });

  // The line g through P along v (typed into its own input), against the
  // school triangle's E: 8x₁ − 6x₂ + 7x₃ = 17. Q inside (the centroid), on
  // an edge (AC, r = 0), outside, g parallel to E, g in E.
  const GERADEN = [
    ["through the centroid", "1 2 4", "1 6 1", { Skalar_n_v: "-21", Parameter_g: "1/3", Durchstosspunkt_g: "(4/3, 4, 13/3)",
      r_g: "1/3", s_g: "1/3" }, ["g schneidet E im Punkt Q.", "Q liegt innerhalb des Dreiecks ABC, da r > 0, s > 0 und r + s < 1."]],
    ["onto AC", "1 2 4", "-1 1 -1", { Parameter_g: "1/3", Durchstosspunkt_g: "(2/3, 7/3, 11/3)", r_g: "0", s_g: "1/6" },
     ["g schneidet E im Punkt Q.", "Q liegt auf dem Rand des Dreiecks ABC, da r = 0, s > 0 und r + s < 1."]],
    ["past A", "1 2 4", "1 0 0", { Parameter_g: "-7/8", Durchstosspunkt_g: "(1/8, 2, 4)", r_g: "-1/8", s_g: "1/4" },
     ["g schneidet E im Punkt Q.", "Q liegt außerhalb des Dreiecks ABC, da r < 0."]],
    // Along n: Q = F, at 90°.
    ["along n", "9 -4 10", "8 -6 7", { Parameter_g: "-1", Durchstosspunkt_g: "(1, 2, 3)", sin_g_E: "1", Winkel_g_E: "90" },
     ["g schneidet E im Punkt Q.", "Q liegt auf dem Rand des Dreiecks ABC, da r = 0, s = 0 und r + s < 1."]],
    ["parallel", "1 2 4", "3 4 0", { Skalar_n_v: "0", Abstand_g_E: "7/149*sqrt(149)" },
     ["n⃗∘v⃗ = 0 und P liegt nicht in E: g ist parallel zu E."]],
    ["in E", "1 2 3", "3 4 0", { Skalar_n_v: "0" }, ["n⃗∘v⃗ = 0 und P liegt in E: g liegt in E."]],
    // r past twenty digits, s = −20000006/7: neither stated, and no reason from them.
    ["r without a short form", "10000004 2 4", "3 4 1234567890123457", { r_g: undefined, s_g: undefined },
     ["g schneidet E im Punkt Q.", "Q liegt außerhalb des Dreiecks ABC."]],
  ];
  for (const [name, punkt, v, exakt, saetze] of GERADEN) {
    it(`works out the line g through P along v: ${name}`, async (t) => {
      await zeile("1 2 3 4 6 3 -1 4 7");
      await warteAuf(ENDE);
      if (!(await b.werte(() => document.getElementById("richtung") !== null))) {
        t.skip("the page has no input for v");
        return;
      }
      await b.werte(() => document.getElementById("richtung").focus());
      await b.tippe(v);
      await gibPunkt(punkt);
      const r = await b.werte(() => {
        const s = Array.from(document.querySelectorAll("#rechenweg > section")).find((a) => a.querySelector("h3").textContent === "Gerade g");
        return s && { werte: Object.fromEntries(Array.from(s.querySelectorAll("[data-name]"), (e) => [e.getAttribute("data-name"), e.getAttribute("data-exakt")])),
                      saetze: Array.from(s.querySelectorAll("p"), (p) => p.textContent), letzter: s === document.querySelector("#rechenweg > section:last-of-type") };
      });
      assert.ok(r, "no section for g");
      assert.ok(r.letzter, "g's section not last");
      for (const [n, form] of Object.entries(exakt)) assert.equal(r.werte[n], form, n);
      assert.deepEqual(r.saetze, saetze);
      // t, Q, r, s, φ_g and d(g;E) each name one thing.
      const von = {};
      for (const [n, symbol] of (await b.werte(benennungen)).symbole) (von[symbol] ||= new Set()).add(n);
      for (const [symbol, welche] of Object.entries(von)) assert.equal(welche.size, 1, `${symbol} names ${[...welche]}`);
      const soll = { Parameter_g: "t", Durchstosspunkt_g: "Q", r_g: "r", s_g: "s", Winkel_g_E: "φ_g", Abstand_g_E: "d(g;E)" };
      for (const [n, symbol] of Object.entries(soll)) {
        if (exakt[n] !== undefined) assert.ok(von[symbol] && von[symbol].has(n), `${n} is not called ${symbol}`);
      }
    });
  }

  it("says in one line what it cannot read as P, and changes nothing else", async () => {
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    await gibPunkt("9 -4 10");
    const gut = await b.werte(punktP);
    // What is wrong, then how P is typed. A comma that may part numbers
    // or digits is refused; so are a P without brackets, mixed parts, a
    // point's "|" without a number, and the program's own refusals.
    const WIE = "P braucht drei Zahlen, getrennt durch Leerzeichen oder |, zum Beispiel (2,5 | \u22121 | 3).";
    for (const [falsch, grund] of [
      ["1 2", " Hier stehen 2."], ["1 2 3 4", " Hier stehen 4."], ["(7)", " Hier steht eine."], ["", ""],
      ["a b c", "\u201ea\u201c ist keine Zahl. "], ["1 2 1e999", "\u201e1e999\u201c ist zu gro\u00df. "],
      ["1,2,3", "\u201e1,2,3\u201c ist mehrdeutig: Das Komma trennt die Dezimalstellen, nicht die Zahlen. "],
      ["2,5, 3, 6", "\u201e2,5,\u201c ist mehrdeutig: Das Komma trennt die Dezimalstellen, nicht die Zahlen. "],
      ["1,5.2 3 4", "\u201e1,5.2\u201c ist mehrdeutig: Das Komma trennt die Dezimalstellen, nicht die Zahlen. "],
      ["P 1 2 3", "\u201eP\u201c ist keine Zahl. "], ["(1|2|3", "\u201e(1\u201c ist keine Zahl. "],
      ["1|2 3", "\u201e2 3\u201c ist keine Zahl. "], ["1||2|3", "Vor oder nach einem | fehlt eine Zahl. "],
      ["1-2 3 4", "\u201e1-2\u201c ist keine Zahl. "], ["- 2 3", "\u201e-\u201c ist keine Zahl. "],
      ["P = (2,5|3|6)", "\u201eP = (2,5\u201c ist keine Zahl. "],
      // A word of 40 characters stands whole, a longer one cut.
      ["x".repeat(40) + " 2 3", "\u201e" + "x".repeat(40) + "\u201c ist keine Zahl. "],
      ["x".repeat(41) + " 2 3", "\u201e" + "x".repeat(40) + "\u2026\u201c ist keine Zahl. "],
    ]) {
      await b.werte(() => {
        document.getElementById("punkt").value = "";
      });
      await gibPunkt(falsch);
      const p = await b.werte(punktP);
      const soll = grund.startsWith(" Hier") || grund === "" ? "Kein Punkt: " + WIE + grund : "Kein Punkt: " + grund + WIE;
      assert.equal(p.status, soll, falsch);
      assert.deepEqual({ ...p, status: null, wert: gut.wert }, gut, falsch);
    }
    // Past 100000 characters, refused unread, as a P that is none.
    await b.werte(() => {
      document.getElementById("punkt").value = "1 ".repeat(50001);
      document.getElementById("punkt").focus();
    });
    await b.taste("Enter");
    const p = await b.werte(punktP);
    assert.equal(p.status, "Kein Punkt: " + WIE);
    assert.deepEqual({ ...p, status: null, wert: gut.wert }, gut);
    // 100000 characters, the bound, read: P with blanks after it.
    await b.werte(() => {
      document.getElementById("punkt").value = "2 3 6" + " ".repeat(100000 - 5);
      document.getElementById("punkt").focus();
    });
    await b.taste("Enter");
    const grenze = await b.werte(punktP);
    assert.equal(grenze.status, null);
    assert.equal(grenze.exakt.Punkt_P, "(2, 3, 6)");
  });

  // As a German student types P: a decimal comma, "|" between the numbers,
  // brackets, a P before them, the page's own minus; the program's form too.
  it("reads P as a student types it, with a decimal comma", async () => {
    await zeile("1 2 3 4 6 3 -1 4 7");
    await warteAuf(ENDE);
    const vorher = await text();
    for (const [getippt, gelesen] of [
      ["2,5 3 6", "2.5,3,6"], ["2,25|3|6", "2.25,3,6"], ["(2,75|3|6)", "2.75,3,6"], ["P(2,5|3|-6)", "2.5,3,-6"],
      ["2.5 3 6", "2.5,3,6"], ["  P ( 0,5 | \u22123 | 1e2 ) ", "0.5,-3,100"], ["\u22120,125   4 7", "-0.125,4,7"],
      ["(1 2 3)", "1,2,3"],
    ]) {
      await b.werte(() => {
        document.getElementById("punkt").value = "";
      });
      await gibPunkt(getippt);
      const p = await b.werte(punktP);
      assert.equal(p.status, null, getippt);
      assert.equal(p.hash, "#1,2,3;4,6,3;-1,4,7;" + gelesen, getippt);
      assert.equal(p.titel, "Punkt P und Pyramide ABCP", getippt);
      assert.equal(p.wert, getippt, "the input keeps what was typed");
    }
    assert.equal(await text(), vorher, "the program's screen is the program's");
  });

  it("opens the task its address holds, typed as the user would, then P", async () => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7;9,-4,10");
    await warteAuf(ENDE);
    assert.ok((await text()).includes(prompt(NAMEN[0]) + "\n1 2 3 4 6 3 -1 4 7\n" + prompt(NAMEN[1])),
              (await text()).slice(0, 900));
    const p = await b.werte(punktP);
    assert.equal(p.wert, "9 -4 10");
    assert.equal(p.exakt.Volumen, "149/3");
    assert.equal(p.hash, "#1,2,3;4,6,3;-1,4,7;9,-4,10");
    assert.equal(p.adresse, false);
    // The link button puts the link on the clipboard, or in the line where
    // the clipboard is closed.
    await b.werte(() => document.getElementById("link").click());
    await schlafe(300);
    assert.match((await b.werte(punktP)).status || "", /kopiert|#1,2,3;4,6,3;-1,4,7;9,-4,10$/);
  });

  // A task of 2000 characters after the "#", the address's bound, and one
  // of 2001.
  const lang = (ziffern) => "#1." + "0".repeat(ziffern) + ",0,0;0,1,0;0,0,1";
  for (const hash of ["#1,2,3;4,6,3", "#1,2,3;4,6,3;-1,4,x", "#1 2 3", "#1,2,3;4,6,3;-1,4,7,8", "#1,2,3;komma",
                      "#1,2,3;4,6,3;-1,4,2,5", lang(1983)]) {
    it(`types nothing where the address holds no task, and says so: ${hash.slice(0, 40)}`, async () => {
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + hash);
      await warteAuf(prompt(NAMEN[0]));
      await schlafe(300);
      assert.ok(!(await text()).includes(prompt(NAMEN[1])), "something was typed");
      assert.equal((await b.werte(punktP)).adresse, true);
      await zeile("0 0 0 3 0 0 0 4 0");
      await warteAuf(ENDE);
      assert.equal((await b.werte(punktP)).hash, "#0,0,0;3,0,0;0,4,0");
    });
  }
  // An address that holds its triangle keeps it, whatever stands after C:
  // a P that is none is said beside P's input; a comma as %2C (as a mail
  // program may write it), a trailing ";", an empty P's place and ";komma" are read.
  const SCHULE = "#1,2,3;4,6,3;-1,4,7";
  const KEIN_P = (was) => "Die Adresse nennt keinen Punkt P: Hinter C braucht sie ;p1,p2,p3, drei Zahlen mit Punkt als " +
    `Dezimaltrennzeichen, statt \u201e${was}\u201c. Das Dreieck steht ohne P.`;
  for (const [hash, wert, status, volumen, neu] of [
    [SCHULE + ";2,3", "", KEIN_P("2,3"), undefined, SCHULE],
    [SCHULE + ";9,-4,x;komma", "", KEIN_P("9,-4,x"), undefined, SCHULE + ";komma"],
    [SCHULE + ";komma", "", null, undefined, SCHULE + ";komma"],
    [SCHULE + ";9,-4,10;1,1,1;2,2,2", "", KEIN_P("9,-4,10;1,1,1;2,2,2"), undefined, SCHULE],
    [SCHULE + ";", "", null, undefined, SCHULE],
    // P taken out of the address by hand, the comma left.
    [SCHULE + ";;komma", "", null, undefined, SCHULE + ";komma"],
    ["#1%2C2%2c3;4%2C6%2C3;-1%2C4%2C7;9%2C-4%2C10%3b", "9 -4 10", null, "149/3", SCHULE + ";9,-4,10"],
    [SCHULE + ";9,-4,1e999", "9 -4 1e999", "Kein Punkt: \u201e1e999\u201c ist zu gro\u00df. P braucht drei Zahlen, " +
      "getrennt durch Leerzeichen oder |, zum Beispiel (2,5 | \u22121 | 3).", undefined, SCHULE],
  ]) {
    it(`keeps the triangle its address holds, whatever follows it: ${hash}`, async () => {
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + hash);
      await warteAuf(ENDE);
      assert.ok((await text()).includes(prompt(NAMEN[0]) + "\n1 2 3 4 6 3 -1 4 7\n" + prompt(NAMEN[1])),
                (await text()).slice(0, 900));
      const p = await b.werte(punktP);
      assert.equal(p.adresse, false);
      assert.equal(p.angeboten, true);
      assert.equal(p.wert, wert);
      assert.equal(p.status, status);
      assert.equal(p.exakt.Volumen, volumen);
      assert.equal(p.hash, neu);
      assert.ok(await b.werte(() => document.querySelector("#rechenweg h2") !== null), "no Rechenweg");
    });
  }

  // The switch "Dezimalkomma": the page's own numbers with a comma, the
  // program's screen with its point; remembered with the task in the
  // address, written anew when toggled, P and all.
  function kommaSeite() {
    document.querySelectorAll("#rechenweg > section").forEach((s) => {
      s.style.contentVisibility = "visible";
    });
    const feld = document.getElementById("zeichnungsfeld");
    const gehen = document.createTreeWalker(feld, NodeFilter.SHOW_TEXT);
    const zahlen = [];
    for (let k = gehen.nextNode(); k; k = gehen.nextNode()) {
      const e = k.parentElement;
      if (e.closest("title, #punktzeile") || e.getClientRects().length === 0) continue;
      if (/\d[.,]\d/.test(k.data)) zahlen.push(k.data);
    }
    const knopf = document.getElementById("dezimalkomma");
    const r = knopf.parentElement.getBoundingClientRect();
    return {
      gedrueckt: knopf.checked,
      knopf: [r.left, r.right, r.width, document.documentElement.clientWidth],
      hash: location.hash,
      punkt: !!document.getElementById("punkt-abschnitt"),
      punktzeilen: document.querySelectorAll("#kenngroessen tr[data-punkt]").length,
      mitPunkt: zahlen.filter((t) => /\d\.\d/.test(t)),
      mitKomma: zahlen.filter((t) => /\d,\d/.test(t)),
    };
  }
  for (const breite of [360, 1280]) {
    it(`writes the page's numbers with a decimal comma at the switch, and remembers it in the address, ${breite} px`, async () => {
      await b.fenster(breite, 800);
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + "#1.5,2,3;4,6,3;-1,4,7;9,-4,10;komma");
      await warteAuf(ENDE);
      const schirm = await text();
      assert.ok(schirm.includes("A(1.500000 | 2.000000| 3.000000)"), schirm.slice(-600));
      const pruefe = async (an, hash) => {
        const k = await b.werte(kommaSeite);
        assert.equal(k.gedrueckt, an);
        assert.equal(k.hash, hash);
        assert.ok(k.punkt && k.punktzeilen > 0, "P is gone");
        assert.deepEqual(an ? k.mitPunkt : k.mitKomma, [], an ? "a decimal point" : "a decimal comma");
        assert.ok((an ? k.mitKomma : k.mitPunkt).some((t) => t.includes(an ? "1,5" : "1.5")),
                  JSON.stringify(an ? k.mitKomma : k.mitPunkt));
        const [links, rechts, weit, seite] = k.knopf;
        assert.ok(weit > 0 && links >= 0 && rechts <= seite, `the switch at ${links}..${rechts} of ${seite}`);
        assert.equal(await text(), schirm, "the program's screen is the program's");
      };
      await pruefe(true, "#1.5,2,3;4,6,3;-1,4,7;9,-4,10;komma");
      await b.werte(() => document.getElementById("dezimalkomma").click());
      await pruefe(false, "#1.5,2,3;4,6,3;-1,4,7;9,-4,10");
      await b.werte(() => document.getElementById("dezimalkomma").click());
      await pruefe(true, "#1.5,2,3;4,6,3;-1,4,7;9,-4,10;komma");
      // A new P and a new run keep it.
      await b.werte(() => {
        document.getElementById("punkt").value = "";
      });
      await gibPunkt("2,5 3 6");
      assert.equal((await b.werte(kommaSeite)).hash, "#1.5,2,3;4,6,3;-1,4,7;2.5,3,6;komma");
      await b.werte(() => document.getElementById("eingabe").focus());
      await b.taste("Enter");
      await b.werte(() => document.getElementById("neu").click());
      await zeile("0.5 0 0 3 0 0 0 4 0");
      await warteAuf(ENDE);
      const k = await b.werte(kommaSeite);
      assert.equal(k.hash, "#0.5,0,0;3,0,0;0,4,0;komma");
      assert.deepEqual(k.mitPunkt, []);
    });
  }

  it("takes a long number within the address's bound", async () => {
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + lang(1982));
    await warteAuf(ENDE);
    assert.equal((await b.werte(punktP)).adresse, false);
    assert.ok((await text()).includes("A(1.000000 | 0.000000| 0.000000)"), (await text()).slice(-600));
    assert.equal((await b.werte(punktP)).hash, "#1,0,0;0,1,0;0,0,1");
  });

  it("writes the address of a task with a vertex at infinity, and reads it back", async () => {
    await zeile("0 0 0 1e400 0 0 0 4 0");
    await warteAuf(ENDE);
    const hash = (await b.werte(punktP)).hash;
    assert.equal(hash, "#0,0,0;1e999,0,0;0,4,0");
    const bericht = (await text()).slice((await text()).indexOf("Das Dreieck"));
    await b.oeffne("about:blank");
    await b.oeffne(URL_SEITE + hash);
    await warteAuf(ENDE);
    assert.ok((await text()).endsWith(bericht), (await text()).slice(-400));
  });

  it("gives only P where the vertices lie on a line, and a new run clears it", async () => {
    await zeile("0 0 0 1 0 0 2 0 0");
    await warteAuf(ENDE);
    await gibPunkt("1 1 1");
    const p = await b.werte(punktP);
    assert.deepEqual(p.exakt, { Punkt_P: "(1, 1, 1)" });
    assert.deepEqual(p.saetze, ["A, B und C liegen auf einer Geraden: Es gibt keine Ebene und keine Pyramide ABCP."]);
    assert.deepEqual(p.zeilen, []);
    assert.deepEqual(Object.keys(p.punkte).filter((k) => ["P", "F", "P'"].includes(k)), ["P"]);
    await b.werte(() => document.getElementById("eingabe").focus());
    await b.taste("Enter");
    await erwarteEnde();
    await b.werte(() => document.getElementById("neu").click());
    await warteAuf(prompt(NAMEN[0]));
    const neu = await b.werte(punktP);
    assert.equal(neu.angeboten, false);
    assert.equal(neu.wert, "");
    assert.equal(neu.titel, null);
  });

  describe("label placement", () => {
    // In the page: each label of the flat drawing, and how much nearer its
    // own vertex (a length: its side's middle) it stands than the other
    // two (its side's ends), box to point, in the drawing's units.
    function vorsprungImFlachen() {
      const svg = document.getElementById("zeichnung");
      const [A, B, C] = svg.querySelector("polygon.dreieck").getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
      const mitte = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
      const zurBox = (k, p) => Math.hypot(Math.max(k.x - p[0], 0, p[0] - k.x - k.width), Math.max(k.y - p[1], 0, p[1] - k.y - k.height));
      // (Drawn in this order: the names, the degrees, the lengths of AB, BC, CA.)
      const bei = [[A, B, C], [B, A, C], [C, A, B], [A, B, C], [B, A, C], [C, A, B],
                   [mitte(A, B), A, B], [mitte(B, C), B, C], [mitte(C, A), C, A]];
      return Array.from(svg.querySelectorAll("text"), (t, i) => {
        const k = t.getBBox();
        const [eigen, ...andere] = bei[i];
        return [t.textContent, Math.min(...andere.map((p) => zurBox(k, p))) - zurBox(k, eigen)];
      });
    }

    // Thin triangles whose narrow angles' degrees find a place clearly
    // nearer their vertex only past one barely nearer it.
    for (const adresse of ["0,0,0;1,0,0;0.485,0.177,0", "0,0,0;1,0,0;0.179,0.2,0", "0,0,0;1,0,0;1.256,0.188,0"]) {
      it(`stands each label of the flat drawing clearly nearer its own vertex or side than the others: ${adresse}`, async () => {
        await b.fenster(1280, 800);
        await b.oeffne("about:blank");
        await b.oeffne(URL_SEITE + "#" + adresse);
        await warteAuf(ENDE);
        // By a unit where it was placed; half of it as an engine draws it.
        const knapp = (await b.werte(vorsprungImFlachen)).filter(([, vorsprung]) => !(vorsprung >= 0.5));
        assert.deepEqual(knapp, []);
      });
    }

    // In the page: each axis whose tick numbers all find room to its right
    // as it runs to its arrow, by their ticks (6 out, clear by 4 and 2 more
    // of every other label, arrowhead and each other, a pixel off every
    // line, inside the frame: in the school view, fitted to the labels, a
    // place beyond it is not judged) as the picture is drawn; there, a
    // number elsewhere. (Free among all that is drawn, that side had room
    // for all of them when they were placed, and no other side more.)
    function zahlenNichtRechts() {
      const svg = document.getElementById("raumbild");
      const ende = (l) => [[+l.getAttribute("x1"), +l.getAttribute("y1")], [+l.getAttribute("x2"), +l.getAttribute("y2")]];
      const ecken = svg.querySelector("polygon.dreieck").getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
      const linien = Array.from(svg.querySelectorAll("line"), ende).concat(ecken.map((p, i) => [p, ecken[(i + 1) % 3]]));
      const texte = Array.from(svg.querySelectorAll("text"), (t) => [t, t.getBBox()]);
      const spitzen = Array.from(svg.querySelectorAll("polygon.pfeil"), (s) => {
        const [p, q, r] = s.getAttribute("points").trim().split(/\s+/).map((x) => x.split(",").map(Number));
        const m = [(p[0] + (q[0] + r[0]) / 2) / 2, (p[1] + (q[1] + r[1]) / 2) / 2];
        return { x: m[0] - 7, y: m[1] - 7, width: 14, height: 14 };
      });
      const luecke = (a, k) => Math.max(a.x - k.x - k.width, k.x - a.x - a.width, a.y - k.y - k.height, k.y - a.y - a.height);
      // A segment within `rand` of the box (Liang and Barsky).
      const nahe = (k, [p, q], rand) => {
        const d = [q[0] - p[0], q[1] - p[1]];
        const richtung = [-d[0], d[0], -d[1], d[1]];
        const ab = [p[0] - k.x + rand, k.x + k.width + rand - p[0], p[1] - k.y + rand, k.y + k.height + rand - p[1]];
        let [t0, t1] = [0, 1];
        for (let i = 0; i < 4; ++i) {
          if (richtung[i] === 0) {
            if (ab[i] < 0) return false;
          } else if (richtung[i] < 0) {
            t0 = Math.max(t0, ab[i] / richtung[i]);
          } else {
            t1 = Math.min(t1, ab[i] / richtung[i]);
          }
        }
        return t0 <= t1;
      };
      const feld = svg.viewBox.baseVal;
      const fehler = [];
      Array.from(svg.querySelectorAll("line.achse"), ende).forEach(([p, q], i) => {
        const mitten = Array.from(svg.querySelectorAll(`line.strich[data-achse="${i + 1}"]`), (l) => {
          const [a, c] = ende(l);
          return [(a[0] + c[0]) / 2, (a[1] + c[1]) / 2];
        });
        const zahlen = texte.filter(([t]) => t.getAttribute("data-achse") === String(i + 1));
        // (Only where every tick has its number: a number left out has no size to try.)
        if (!mitten.length || zahlen.length !== mitten.length) return;
        const l = Math.hypot(q[0] - p[0], q[1] - p[1]);
        const u = [-(q[1] - p[1]) / l, (q[0] - p[0]) / l];
        const orte = zahlen.map(([t, k]) => {
          const m = mitten.reduce((a, c) => Math.hypot(c[0] - k.x - k.width / 2, c[1] - k.y - k.height / 2) <
                                           Math.hypot(a[0] - k.x - k.width / 2, a[1] - k.y - k.height / 2) ? c : a);
          const weit = 6 + (Math.abs(u[0]) * k.width) / 2 + (Math.abs(u[1]) * k.height) / 2;
          return [t, k, { x: m[0] + u[0] * weit - k.width / 2, y: m[1] + u[1] * weit - k.height / 2, width: k.width, height: k.height }];
        });
        const frei = orte.every(([t, , k]) =>
          texte.every(([e, a]) => e.getAttribute("data-achse") === String(i + 1) || luecke(a, k) >= 6.5) &&
          spitzen.every((a) => luecke(a, k) >= 6.5) &&
          orte.every(([e, , a]) => e === t || luecke(a, k) >= 6.5) &&
          !linien.some((s) => nahe(k, s, 1.5)) &&
          k.x >= feld.x && k.y >= feld.y && k.x + k.width <= feld.x + feld.width && k.y + k.height <= feld.y + feld.height);
        for (const [t, k, ort] of frei ? orte : []) {
          if (Math.hypot(k.x - ort.x, k.y - ort.y) > 1) {
            fehler.push(`${t.textContent} on x${i + 1} at ${[k.x, k.y].map(Math.round)}, to the axis's right ${[ort.x, ort.y].map(Math.round)} free`);
          }
        }
      });
      return fehler;
    }

    // What `pruefe` finds in the picture in space of the task at `adresse`,
    // in the school view, then turned 15° to the right, then 15° down.
    async function gedreht(adresse, pruefe) {
      await b.fenster(1280, 800);
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + "#" + adresse);
      await warteAuf(ENDE);
      const punkte = [0, 0, 0, 0, 10, 11][adresse.split(";").length];
      for (const bis = Date.now() + FRIST; punkte && (await b.werte(() => document.querySelectorAll("#raumbild circle[data-punkt]").length)) < punkte;) {
        assert.ok(Date.now() < bis, "P not drawn");
        await schlafe(20);
      }
      const fehler = (await b.werte(pruefe)).map((f) => `the school view: ${f}`);
      await b.werte(() => document.getElementById("raumbild").focus());
      for (const taste of ["ArrowRight", "ArrowDown"]) {
        for (let i = 0; i < 3; ++i) await b.taste(taste);
        fehler.push(...(await b.werte(pruefe)).map((f) => `15° by ${taste}: ${f}`));
      }
      return fehler;
    }

    // Axes with room for all their numbers on either side, in the school
    // view or turned.
    for (const adresse of ["0,2,8;-1,2,3;6,2,4", "9,-1,6;2,-1,6;5,-3,-5", "5,-2,2;1,5,1;9,2,1;5,1,1;-1,0,0"]) {
      it(`puts an axis's numbers to its right, as it runs to its arrow, where they all find room there: ${adresse}`, async () => {
        assert.deepEqual(await gedreht(adresse, zahlenNichtRechts), []);
      });
    }

    // Axes crowded by the triangle and its points, in the school view or
    // turned: each axis with ticks keeps one number, tried again farther
    // out where none finds room by its tick.
    const ohneZahl = () => [1, 2, 3].filter((i) => document.querySelector(`#raumbild line.strich[data-achse="${i}"]`) &&
                                                   !document.querySelector(`#raumbild text[data-achse="${i}"]`))
      .map((i) => `no number on x${i}`);
    for (const adresse of ["-5,9,-5;-3,-3,2;-3,6,9", "-6,-4,5;-1,6,6;-3,6,1", "3,1,-2;5,5,9;1,-2,6", "3,-2,5;7,-4,1;-5,-3,-2",
                           "-5,5,0;3,6,6;6,0,-4;1,-4,2;3,-2,0"]) {
      it(`keeps a number on each axis with ticks, farther out where none finds room by its tick: ${adresse}`, async () => {
        assert.deepEqual(await gedreht(adresse, ohneZahl), []);
      });
    }
  });

  // The line g through P along v, with v typed beside P; where g meets E,
  // the point Q. The school triangle's E: 8x1 − 6x2 + 7x3 = 17.
  describe("the line g", () => {
    // The line g as the page shows it: v's input, and in the picture in
    // space g's line as the engine drew it (the diagonal of its client
    // rectangle that runs as its ends do), P's and Q's dots by their
    // client rectangles, g's label, and the legend's words; the address.
    function geradeG() {
      const svg = document.getElementById("raumbild");
      const mitte = (e) => {
        const r = e.getBoundingClientRect();
        return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
      };
      const linie = svg.querySelector("line.gerade");
      const r = linie && linie.getBoundingClientRect();
      const fallend = linie && (linie.getAttribute("x2") - linie.getAttribute("x1")) * (linie.getAttribute("y2") - linie.getAttribute("y1")) > 0;
      const punkt = (n) => {
        const c = svg.querySelector(`circle[data-punkt="${n}"]`);
        return c ? mitte(c) : null;
      };
      const status = document.getElementById("punktstatus");
      return {
        richtung: document.getElementById("richtung").value,
        punkt: document.getElementById("punkt").value,
        status: status.hidden ? null : status.textContent,
        hash: location.hash,
        linien: svg.querySelectorAll("line.gerade").length,
        linie: linie && (fallend ? [[r.left, r.top], [r.right, r.bottom]] : [[r.left, r.bottom], [r.right, r.top]]),
        P: punkt("P"),
        Q: punkt("Q"),
        g: Array.from(svg.querySelectorAll("text.geradenname"), (t) => t.textContent),
        legende: Array.from(document.querySelectorAll("#raumlegende li"), (li) => li.textContent),
        // All beside the screen but the status line, to tell whether anything changed.
        alles: (() => {
          const kopie = document.getElementById("zeichnungsfeld").cloneNode(true);
          kopie.querySelector("#punktstatus").remove();
          return kopie.innerHTML;
        })(),
      };
    }

    // How far the point q lies from the line through a and b, on the screen.
    const vonDerLinie = ([a, b], q) => Math.abs(kreuzprodukt(a, b, q)) / abstand(a, b);

    async function gibRichtung(text) {
      await b.werte(() => {
        document.getElementById("richtung").value = "";
        document.getElementById("richtung").focus();
      });
      await b.tippe(text);
      await b.taste("Enter");
    }

    const SCHULE = "1 2 3 4 6 3 -1 4 7";
    // P above E; toward the centroid (4/3|4|13/3), which is Q then.
    const P = "9 -4 10";
    const ZUM_SCHWERPUNKT = "-23 24 -17";
    const PUNKTE = "Punkt P, Lotfußpunkt F, Spiegelpunkt P′";

    // Q where the school's view puts it, on g as drawn; P on it too; or
    // no Q where g is parallel to E; the legend with g (and Q) just then.
    for (const [name, punkt, richtung, q] of [
      ["across E, to the centroid", P, ZUM_SCHWERPUNKT, [4 / 3, 4, 13 / 3]],
      // The same line, v shorter, turned round and written as a student does.
      ["the same, v turned round, with a decimal comma", P, "v(2,3|\u22122,4|1,7)", [4 / 3, 4, 13 / 3]],
      ["parallel to E", P, "3 4 0", null],
      ["in E", "-4 0 7", "(3|4|0)", null],
    ]) {
      it(`draws g through P and Q where it meets E, and names it in the legend: ${name}`, async () => {
        await b.fenster(1280, 800);
        await zeile(SCHULE);
        await warteAuf(ENDE);
        await gibPunkt(punkt);
        const ohne = await b.werte(geradeG);
        assert.equal(ohne.linien, 0);
        await gibRichtung(richtung);
        const g = await b.werte(geradeG);
        assert.equal(g.status, null);
        assert.equal(g.linien, 1);
        assert.deepEqual(g.g, ["g"]);
        assert.ok(vonDerLinie(g.linie, g.P) < 1, `P ${vonDerLinie(g.linie, g.P)} off g`);
        const inE = punkt === "-4 0 7";
        assert.deepEqual(g.legende.filter((t) => t.startsWith("Punkt") || t === "Gerade g"),
                         ["Gerade g", q ? PUNKTE + ", Durchstoßpunkt Q" : inE ? "Punkt P" : PUNKTE]);
        if (q) {
          assert.ok(vonDerLinie(g.linie, g.Q) < 1, `Q ${vonDerLinie(g.linie, g.Q)} off g`);
          const r = await b.werte(raumbild);
          const soll = schraeg(r.punkte, [1, 2, 3], q);
          assert.ok(abstand(r.punkte.Q, soll) < 0.5, `Q at ${r.punkte.Q}, not ${soll}`);
        } else {
          assert.equal(g.Q, null);
        }
        // v emptied: P alone again.
        await gibRichtung("");
        const wieder = await b.werte(geradeG);
        assert.deepEqual([wieder.linien, wieder.Q, wieder.g, wieder.legende], [0, null, [], ohne.legende]);
        assert.equal(wieder.hash, ohne.hash);
      });
    }

    it("says what it cannot read as v, v = 0 and v without P, and changes nothing else", async () => {
      await zeile(SCHULE);
      await warteAuf(ENDE);
      const WIE = "v braucht drei Zahlen, getrennt durch Leerzeichen oder |, zum Beispiel (1 | 0 | \u22122).";
      // Without P: v waits for it.
      await gibRichtung("1 2 3");
      const leer = await b.werte(geradeG);
      assert.equal(leer.status, "Die Gerade g braucht erst einen Punkt P. P braucht drei Zahlen, getrennt durch Leerzeichen " +
                   "oder |, zum Beispiel (2,5 | \u22121 | 3).");
      assert.equal((await b.werte(punktP)).titel, null);
      await gibPunkt(P);
      await gibRichtung(ZUM_SCHWERPUNKT);
      const gut = await b.werte(geradeG);
      assert.equal(gut.linien, 1);
      for (const [falsch, soll] of [
        ["1 2", "Keine Richtung v: " + WIE + " Hier stehen 2."],
        ["a 1 1", "Keine Richtung v: \u201ea\u201c ist keine Zahl. " + WIE],
        ["P(1|2|3)", "Keine Richtung v: \u201eP(1\u201c ist keine Zahl. " + WIE],
        ["1,2,3", "Keine Richtung v: \u201e1,2,3\u201c ist mehrdeutig: Das Komma trennt die Dezimalstellen, nicht die Zahlen. " + WIE],
        ["1 1 1e999", "Keine Richtung v: \u201e1e999\u201c ist zu gro\u00df. " + WIE],
        ["0 0 0", "v darf nicht der Nullvektor sein."],
        ["v(0,0|\u22120|0e5)", "v darf nicht der Nullvektor sein."],
      ]) {
        await gibRichtung(falsch);
        const g = await b.werte(geradeG);
        assert.equal(g.status, soll, falsch);
        // (The status line moves what follows it on the screen: compared as the page holds it.)
        const gleich = ({ punkt, hash, alles }) => ({ punkt, hash, alles });
        assert.deepEqual(gleich(g), gleich(gut), falsch);
      }
    });

    // The address's fifth group: v, read back as the other groups are.
    const AUFGABE = "#1,2,3;4,6,3;-1,4,7;9,-4,10";
    const KEIN_V = (was) => "Die Adresse nennt keine Richtung v: Hinter P braucht sie ;v1,v2,v3, drei Zahlen mit Punkt als " +
      `Dezimaltrennzeichen, nicht alle 0, statt \u201e${was}\u201c. P steht ohne g.`;
    for (const [hash, richtung, status, neu] of [
      [AUFGABE + ";-23,24,-17", "-23 24 -17", null, AUFGABE + ";-23,24,-17"],
      [AUFGABE + ";-2.3,2.4,-1.7;komma", "-2.3 2.4 -1.7", null, AUFGABE + ";-2.3,2.4,-1.7;komma"],
      [AUFGABE + ";1,x,1", "", KEIN_V("1,x,1"), AUFGABE],
      [AUFGABE + ";0,0,-0;komma", "", KEIN_V("0,0,-0"), AUFGABE + ";komma"],
      [AUFGABE + ";1,1,1e999", "", KEIN_V("1,1,1e999"), AUFGABE],
      [AUFGABE + ";1,2", "", KEIN_V("1,2"), AUFGABE],
    ]) {
      it(`reads v from the address after P, and types P where v is none: ${hash}`, async () => {
        await b.oeffne("about:blank");
        await b.oeffne(URL_SEITE + hash);
        await warteAuf(ENDE);
        const g = await b.werte(geradeG);
        assert.equal(g.punkt, "9 -4 10");
        assert.equal(g.richtung, richtung);
        assert.equal(g.status, status);
        assert.equal(g.hash, neu);
        assert.equal(g.linien, richtung ? 1 : 0);
        assert.equal((await b.werte(punktP)).exakt.Volumen, "149/3");
        if (richtung) {
          // Typed anew, and the link: the address keeps v.
          await gibRichtung("v(1|1|1)");
          assert.equal((await b.werte(geradeG)).hash, neu.replace(/;-[^;]*(;komma)?$/, ";1,1,1$1"));
          await b.werte(() => document.getElementById("link").click());
          await schlafe(300);
          assert.match((await b.werte(geradeG)).status || "", /kopiert|;9,-4,10;1,1,1(;komma)?$/);
        }
      });
    }

    it("clears v, g and Q at a new run", async () => {
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + AUFGABE + ";-23,24,-17");
      await warteAuf(ENDE);
      assert.notEqual((await b.werte(geradeG)).Q, null);
      await b.werte(() => document.getElementById("eingabe").focus());
      await b.taste("Enter");
      await erwarteEnde();
      await b.werte(() => document.getElementById("neu").click());
      await zeile(SCHULE);
      await warteAuf(ENDE);
      const g = await b.werte(geradeG);
      assert.deepEqual([g.punkt, g.richtung, g.linien, g.Q, g.hash], ["", "", 0, null, "#1,2,3;4,6,3;-1,4,7"]);
    });
  });

  it("passes axe-core's audit at the first prompt, with the report and drawing, and at the end", async () => {
    await warteAuf(prompt(NAMEN[0]));
    assert.deepEqual(await pruefung(), [], "at the first prompt");
    await zeile("0 0 0 3 0 0 0 4 0");
    await warteAuf(ENDE);
    assert.notEqual(await b.werte(zeichnung), null);
    assert.deepEqual(await pruefung(), [], "with the report");
    // With a point P, and what the input cannot read said beside it.
    await gibPunkt("1 1 2");
    assert.deepEqual(await pruefung(), [], "with P");
    await gibPunkt("x");
    assert.deepEqual(await pruefung(), [], "with P's status line");
    await b.werte(() => document.getElementById("eingabe").focus());
    await b.taste("Enter");
    await erwarteEnde();
    assert.deepEqual(await pruefung(), [], "at the end");
  });

  describe("the picture in space while used", () => {
    // The task at `adresse` opened afresh, its run ended and the picture
    // in space holding what `selektor` names (P, g), which comes after.
    async function oeffneMit(adresse, selektor) {
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + "#" + adresse);
      await warteAuf(ENDE);
      for (const bis = Date.now() + FRIST; !(await b.werte((s) => document.querySelector(s) !== null, selektor));) {
        assert.ok(Date.now() < bis, `${selektor} not drawn`);
        await schlafe(20);
      }
    }

    // A drag turns the picture as the pointer moves, frame by frame, not
    // only where the button is let go: held still halfway, the picture
    // stands as nine keys turn it (90 pixels, 45 degrees); after a second
    // part down, as nine more tilt it; letting go adds nothing.
    it("turns the picture while it is dragged, each part of the drag as it comes", async () => {
      const ecken = [[1, 2, 3], [4, 6, 3], [-1, 4, 7]];
      await zeile("1 2 3 4 6 3 -1 4 7");
      await warteAuf(ENDE);
      const ansicht = async () => abbildung(await b.werte(raumbild), ecken);
      await b.werte(() => document.getElementById("raumbild").focus());
      const soll = [];
      for (const taste of ["ArrowRight", "ArrowDown"]) {
        for (let i = 0; i < 9; ++i) await b.taste(taste);
        soll.push(await ansicht());
      }
      await b.werte(() => document.getElementById("schraegbild").click());
      const r = (await b.werte(raumbild)).rahmen;
      const [x, y] = [(r[0] + r[2]) / 2 - 45, (r[1] + r[3]) / 2 - 45];
      await b.druecke(x, y);
      try {
        await b.bewege(x + 90, y);
        await schlafe(100);
        gleicheAbbildung(await ansicht(), soll[0], Math.PI / 360 / 4, "held after 90 pixels right");
        await b.bewege(x + 90, y + 90);
        await schlafe(100);
        gleicheAbbildung(await ansicht(), soll[1], Math.PI / 360 / 4, "held after 90 pixels down");
      } finally {
        await b.lasse();
      }
      await schlafe(100);
      gleicheAbbildung(await ansicht(), soll[1], Math.PI / 360 / 4, "let go");
    });

    // g along (2|1|1), which the school's view draws as a dot: its name
    // stands by that dot as a point's name does, nearer it than any other
    // point drawn and within two of its heights, where P's and Q's names
    // crowd it (P beside C) or a vertex's (P at B).
    for (const [name, punkt] of [["P beside C", "2,3,6"], ["P at B", "4,6,3"]]) {
      it(`names g by its dot where the school's view sees it end on: ${name}`, async () => {
        await oeffneMit(`1,2,3;4,6,3;-1,4,7;${punkt};2,1,1`, "#raumbild line.gerade");
        const g = await b.werte(() => {
          const svg = document.getElementById("raumbild");
          const l = svg.querySelector("line.gerade");
          const r = svg.querySelector("text.geradenname").getBoundingClientRect();
          const schirm = (x, y) => {
            const p = new DOMPoint(x, y).matrixTransform(l.getScreenCTM());
            return [p.x, p.y];
          };
          return {
            enden: [schirm(+l.getAttribute("x1"), +l.getAttribute("y1")), schirm(+l.getAttribute("x2"), +l.getAttribute("y2"))],
            box: [r.left, r.top, r.right, r.bottom],
            punkte: Array.from(svg.querySelectorAll("circle[data-punkt]"), (c) => {
              const k = c.getBoundingClientRect();
              return [c.getAttribute("data-punkt"), [(k.left + k.right) / 2, (k.top + k.bottom) / 2]];
            }),
          };
        });
        const [p, q] = g.enden;
        assert.ok(abstand(p, q) < 1e-6, `g drawn from ${p} to ${q}`);
        const zurBox = ([x, y]) => Math.hypot(Math.max(g.box[0] - x, 0, x - g.box[2]), Math.max(g.box[1] - y, 0, y - g.box[3]));
        const eigen = zurBox(p);
        assert.ok(eigen <= 2 * (g.box[3] - g.box[1]), `g's name ${eigen} from its dot, ${g.box[3] - g.box[1]} high`);
        for (const [n, m] of g.punkte) {
          if (abstand(m, p) > 0.5) {
            assert.ok(eigen < zurBox(m), `g's name ${eigen} from its dot, ${zurBox(m)} from ${n}`);
          }
        }
      });
    }

    // The school view's labels measured in the frame they are drawn in,
    // not in the one the picture had before, whose scale draws them at
    // another size: each whole inside the frame, none over a line or
    // another label, where a vertex lies far out (the long picture's
    // first frame), and where the plane is hidden again (the frame with
    // its traces before; C's long coordinates at its left edge).
    for (const [name, adresse, breite, hoehe, ohneEbene] of [
      ["a vertex far out, drawn first", "-9,7,-4;0,0,7;-2,-950727,0;9,-8,1", 1280, 800, false],
      ["the plane hidden, g by a vertex far out", "6,-3,-2;-8,-3,2;8,-7551,9;10,0,-10;2,-1,5", 900, 700, true],
      ["the plane hidden, long coordinates", "3,-6252,4.81;2818,9.34,4;0,-667178,-568902", 900, 700, true],
    ]) {
      it(`keeps the school view's labels inside it, off the lines and each other: ${name}`, async () => {
        await b.fenster(breite, hoehe);
        await oeffneMit(adresse, ["#raumbild", "#raumbild circle[data-punkt=P]", "#raumbild line.gerade"][adresse.split(";").length - 3]);
        if (ohneEbene) {
          await b.werte(() => document.getElementById("ebene").click());
        }
        const r = await b.werte(raumbild);
        const feld = [r.viewBox[0], r.viewBox[1], r.viewBox[0] + r.viewBox[2], r.viewBox[1] + r.viewBox[3]];
        for (const [t, , x, y, w, h] of r.texte) {
          assert.ok(innen([x, y, x + w, y + h], feld, 1e-6), `${t} cut off in ${feld}`);
        }
        assert.deepEqual((await b.werte(kreuzungen)).filter((f) => f.startsWith("raumbild")), []);
      });
    }
  });

  describe("the task's link and the screen's scrollback", () => {
    // The clipboard open, refusing the page, and missing (as on an
    // address not of the page's own origin in some engines).
    it("puts the task's link on the clipboard, or where it is closed, in the line beside P", async () => {
      await b.oeffne("about:blank");
      await b.oeffne(URL_SEITE + "#1,2,3;4,6,3;-1,4,7");
      await warteAuf(ENDE);
      for (const art of ["offen", "verweigert", "fehlt"]) {
        const [status, kopiert, adresse] = await b.werte((art) => {
          const kopiert = [];
          const ablage = art === "fehlt" ? undefined : {
            writeText: (t) => {
              kopiert.push(t);
              return art === "offen" ? Promise.resolve() : Promise.reject(new Error("closed"));
            },
          };
          Object.defineProperty(navigator, "clipboard", { configurable: true, value: ablage });
          document.getElementById("link").click();
          return new Promise((r) => setTimeout(r, 100)).then(() =>
            [document.getElementById("punktstatus").textContent, kopiert, location.href]);
        }, art);
        assert.ok(adresse.endsWith("#1,2,3;4,6,3;-1,4,7"), adresse);
        assert.deepEqual(kopiert, art === "fehlt" ? [] : [adresse], art);
        assert.equal(status, art === "offen" ? "Der Link zur Aufgabe ist kopiert." : "Link zur Aufgabe: " + adresse, art);
      }
    });

    // AB's exact length whole, BC's a root whose double is whole: both
    // stand whole at twelve digits.
    it("labels a side of twelve digits whole, its exact length whole or not", async () => {
      await zeile("0 0 0 123456789012 0 0 0 1 0");
      await warteAuf(ENDE);
      const z = await b.werte(zeichnung);
      assert.deepEqual(z.texte.slice(6).map(([t]) => t), ["123456789012", "123456789012", "1"]);
    });

    // Few lines, but long: the screen holds the last 250,000 characters,
    // no more and not much less.
    it("keeps the screen's last 250,000 characters of a paste of long lines", async () => {
      await warteAuf(prompt(NAMEN[0]));
      await b.werte(einfuegen, "0\n0\n0\n3\n0\n0\n0\n4\n0\n" + ("x".repeat(99) + "\n").repeat(3000));
      await erwarteEnde();
      const t = await text();
      assert.ok(t.length <= 250000 && t.length > 249000, `${t.length} characters`);
      assert.ok(t.endsWith(ENDE + "\n"));
      assert.ok(t.includes("x".repeat(99) + "\n" + NAMEN.slice(1).map(prompt).join("\n")), t.slice(-1500));
    });
  });

  // Last, once every test has run: no name listed that no page read, so
  // that the list holds what the page reads, no more.
  test("reads every name that tests/seitennamen.txt lists", (t) => {
    if (gelaufen < angemeldet) {
      t.skip("only some tests ran");
      return;
    }
    assert.deepEqual([...SEITENNAMEN].filter((n) => !alleNamen.has(n)), [], "listed names that no test read");
  });
});
