// The picture in space as geometry, under node, without a page: the
// school's oblique view, the turned view as a body, the fit, the sphere,
// the ticks' step, the traces, the labels' places (of both pictures) and
// the view's state.
//
//     node --test tests/raumgeometrie_test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import vm from "node:vm";

// (tests/mutanten.mjs gives scripts of its own, with a fault planted.)
const web = process.env.RAUMGEOMETRIE_SKRIPTE || path.join(path.dirname(new URL(import.meta.url).pathname), "..", "web");
const raum = vm.createContext({});
for (const skript of ["bild.js", "raumgeometrie.js", "raumbedienung.js"]) {
  vm.runInContext(fs.readFileSync(path.join(web, skript), "utf8"), raum, { filename: skript });
}
const G = vm.runInContext("Raumgeometrie", raum);
const R = vm.runInContext("Raumbedienung", raum);
const B = vm.runInContext("Bild", raum);

const nah = (a, b, eps, was) => assert.ok(Math.abs(a - b) <= eps, `${was}: ${a} for ${b}`);
const nahe = (p, q, eps, was) => p.forEach((x, i) => nah(x, q[i], eps, `${was}[${i}]`));

// A report as the page gets it, for what the picture reads of it.
function bericht(A, B, C, ebene) {
  return { A, B, C, ebene };
}
const SCHULE = bericht([1, 2, 3], [4, 6, 3], [-1, 4, 7], {
  gibt: true, Hesse_Normale: [8 / Math.sqrt(149), -6 / Math.sqrt(149), 7 / Math.sqrt(149)],
  Spurpunkt_1: [17 / 8, 0, 0], Spurpunkt_2: [0, -17 / 6, 0], Spurpunkt_3: [0, 0, 17 / 7],
});

describe("the school's oblique view", () => {
  it("puts a point at (x2 − x1/2, x1/2 − x3), y down", () => {
    for (const [q, p] of [[[0, 0, 0], [0, 0]], [[2, 0, 0], [-1, 1]], [[0, 3, 0], [3, 0]], [[0, 0, 5], [0, -5]],
                          [[2, 4, 6], [3, -5]]]) {
      assert.deepEqual(Array.from(G.schraeg(q)), p, String(q));
    }
  });

  // The school triangle, and one stood on end: a scene far taller than wide.
  const TURM = bericht([0, 1, 1], [1, 0, 9], [0, 1, 10], {
    gibt: false, Hesse_Normale: [NaN, NaN, NaN], Spurpunkt_1: [NaN, NaN, NaN], Spurpunkt_2: [NaN, NaN, NaN],
    Spurpunkt_3: [NaN, NaN, NaN],
  });
  for (const [name, b, w, h] of [["school", SCHULE, 400, 300], ["school", SCHULE, 400, 800], ["school", SCHULE, 800, 200],
                                 ["on end", TURM, 400, 300], ["on end", TURM, 300, 400], ["on end", TURM, 800, 200]]) {
  it(`places the scene by one scale and offset, inside a picture of ${w}×${h}: ${name}`, () => {
    const m = G.modell(b);
    const s = G.szene(m, { schule: true, nah: false, ebene: true }, w, h, null);
    const n = m.normiert;
    // From O and A the map's scale and offset; B and C must follow it.
    const a = G.schraeg(n.ganz.A);
    const skala = (s.ecken[0][0] - s.O[0]) / a[0];
    ["A", "B", "C"].forEach((e, i) => {
      const p = G.schraeg(n.ganz[e]);
      nahe(s.ecken[i], [s.O[0] + skala * p[0], s.O[1] + skala * p[1]], 1e-9, e);
    });
    // Room left for labels: 60 pixels at the sides, 30 above and below.
    const alle = s.ecken.concat([s.O], G.flach(s.achsenenden), G.flach(s.geraden));
    const xs = alle.map((p) => p[0]);
    const ys = alle.map((p) => p[1]);
    assert.ok(Math.min(...xs) >= 60 - 1e-9 && Math.max(...xs) <= w - 60 + 1e-9, String(xs));
    assert.ok(Math.min(...ys) >= 30 - 1e-9 && Math.max(...ys) <= h - 30 + 1e-9, String(ys));
    // The box of what is drawn stands in the middle, and fills one way.
    nah((Math.min(...xs) + Math.max(...xs)) / 2, w / 2, 1e-9, "middle across");
    nah((Math.min(...ys) + Math.max(...ys)) / 2, h / 2, 1e-9, "middle down");
    // Filled the way the room is tighter for it: across where the scene is
    // wider, for its room, than high.
    const breit = Math.max(...xs) - Math.min(...xs);
    const hoch = Math.max(...ys) - Math.min(...ys);
    if (breit / hoch >= (w - 120) / (h - 60)) {
      nah(breit, w - 120, 1e-9, "across");
    } else {
      nah(hoch, h - 60, 1e-9, "down");
    }
  });
  }
});

describe("the turned view", () => {
  const einheiten = [[1, 0, 0], [0, 1, 0], [0, 0, 1]];

  it("turns as a body: the screen's rows at right angles and of length one", () => {
    for (const [phi, theta] of [[0, 0], [0.3, -0.7], [2, 1], [-1.2, 0.4]]) {
      const p = G.projektion(phi, theta);
      const spalten = einheiten.map(p);
      const rechts = spalten.map((s) => s[0]);
      const unten = spalten.map((s) => s[1]);
      const mal = (u, v) => u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
      nah(mal(rechts, rechts), 1, 1e-12, "|right|");
      nah(mal(unten, unten), 1, 1e-12, "|down|");
      nah(mal(rechts, unten), 0, 1e-12, "right · down");
      // Not a mirror image: right × up points at the viewer, who looks from
      // 30° + phi round from x1 and 20° + theta up.
      const oben = unten.map((x) => -x);
      const blick = [rechts[1] * oben[2] - rechts[2] * oben[1], rechts[2] * oben[0] - rechts[0] * oben[2],
                     rechts[0] * oben[1] - rechts[1] * oben[0]];
      const a = Math.PI / 6 + phi;
      const e = Math.PI / 9 + theta;
      nahe(blick, [Math.cos(e) * Math.cos(a), Math.cos(e) * Math.sin(a), Math.sin(e)], 1e-12, "towards the viewer");
    }
  });

  it("a quarter turn about x3 is the view of the scene turned the other way", () => {
    const q = [0.3, -0.8, 0.5];
    for (const [phi, theta] of [[0, 0], [0.4, 0.2], [-1, -0.3]]) {
      const gedreht = G.projektion(phi + Math.PI / 2, theta)(q);
      nahe(gedreht, G.projektion(phi, theta)([q[1], -q[0], q[2]]), 1e-12, `phi ${phi}`);
    }
  });

  it("keeps the sphere's centre in the middle at the sphere's one scale", () => {
    const m = G.modell(SCHULE);
    const k = G.kugeln(m, 400, 300);
    const mitte = [0, 0, 0];
    for (const phi of [0, 0.5, 1.5, 3]) {
      const s = G.szene(m, { schule: false, nah: false, ebene: true, phi, theta: 0.2 }, 400, 300, k);
      nahe(s.platz(s.proj(k.ganz.mitte)), [200, 150], 1e-9, `centre at ${phi}`);
      // A unit along x3 is always as long on the screen: the axis x3 stays upright.
      const a = s.platz(s.proj(mitte));
      const b = s.platz(s.proj([0, 0, 1]));
      nah(Math.hypot(b[0] - a[0], b[1] - a[1]), k.ganz.skala * Math.cos(Math.PI / 9 + 0.2), 1e-9, "x3's length");
    }
  });
});

describe("the sphere", () => {
  it("is the least around the points, centred on what is drawn, and fits in the free room", () => {
    // An obtuse triangle's least sphere stands on its longest side; the
    // middle of the points' box would be (2, 0.5, 0).
    const punkte = [[0, 0, 0], [4, 0, 0], [1, 1, 0]];
    const k = G.kugel(punkte, [50, 20], 400, 300);
    nahe(k.mitte, [2, 0, 0], 1e-12, "centre");
    // min(400 − 2·50, 300 − 2·20) = 260 pixels for the diameter 4.
    nah(k.skala, 260 / 4, 1e-12, "scale");
    nah(G.kugel(punkte, [150, 20], 400, 300).skala, 100 / 4, 1e-12, "scale, wide margins");
    nah(G.kugel(punkte, [50, 120], 400, 300).skala, 60 / 4, 1e-12, "scale, tall margins");
    // Never below 40 pixels across.
    nah(G.kugel(punkte, [190, 140], 400, 300).skala, 40 / 4, 1e-12, "least scale");
  });

  for (const [name, punkte, mitte, radius] of [
    ["three on a circle", [[1, 0, 0], [0, 1, 0], [-1, 0, 0], [0, 0, 0.5]], [0, 0, 0], 1],
    ["a regular tetrahedron", [[1, 1, 1], [1, -1, -1], [-1, 1, -1], [-1, -1, 1]], [0, 0, 0], Math.sqrt(3)],
    ["an equilateral triangle", [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [1 / 3, 1 / 3, 1 / 3], Math.sqrt(2 / 3)],
    ["points on a line", [[0, 0, 0], [1, 1, 1], [3, 3, 3]], [1.5, 1.5, 1.5], Math.sqrt(27) / 2],
    ["four in a plane, one twice", [[1, 1, 0], [-1, 1, 0], [1, -1, 0], [-1, -1, 0], [1, 1, 0]], [0, 0, 0], Math.SQRT2],
    // Apart in x3 alone: none is the other twice.
    ["one above the other", [[0, 0, 0], [0, 0, 4], [1, 0, 0]], [0.5, 0, 2], Math.sqrt(4.25)],
  ]) it(`is the least sphere: ${name}`, () => {
    const k = G.kugel(punkte, [0, 0], 200, 200);
    nahe(k.mitte, mitte, 1e-12, "centre");
    nah(k.skala, 200 / (2 * radius), 1e-9, "scale");
  });

  it("holds every point, and no point is farther than the least radius a drawing needs", () => {
    let zufall = 7;
    const zahl = () => ((zufall = (zufall * 16807) % 2147483647) / 2147483647) * 10 - 5;
    for (let fall = 0; fall < 50; ++fall) {
      const punkte = Array.from({ length: 3 + (fall % 12) }, () => [zahl(), zahl(), zahl()]);
      const k = G.kugel(punkte, [0, 0], 200, 200);
      const r = 100 / k.skala;
      const abstaende = punkte.map((p) => Math.hypot(p[0] - k.mitte[0], p[1] - k.mitte[1], p[2] - k.mitte[2]));
      assert.ok(Math.max(...abstaende) <= r * (1 + 1e-9), `case ${fall}: a point outside`);
      // A least sphere touches at least two points.
      assert.ok(abstaende.filter((d) => d >= r * (1 - 1e-9)).length >= 2, `case ${fall}: not the least`);
    }
  });

  // Turning keeps the school view's scale: a unit along x2 is about as
  // long on the screen in the school view as any unit turned.
  const ohneEbene = { gibt: false, Hesse_Normale: [NaN, NaN, NaN], Spurpunkt_1: [NaN, NaN, NaN],
                      Spurpunkt_2: [NaN, NaN, NaN], Spurpunkt_3: [NaN, NaN, NaN] };
  for (const b of [SCHULE].concat([[[2, -1, 3], [5, 3, 3], [1, 1, 7]], [[0.5, 1.25, -2], [3.1, 0, 4], [-1.5, 2, 0.75]],
                                   [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[0, 0, 0], [1, 1, 1], [2, 2, 2]]]
    .map(([A, B, C]) => bericht(A, B, C, ohneEbene)))) it(`keeps 0.9 of the school view's scale turned: ${b.A} ${b.B} ${b.C}`, () => {
    const m = G.modell(b);
    for (const [w, h] of [[560, 340], [330, 270], [800, 600]]) {
      const k = G.kugeln(m, w, h);
      const s = G.szene(m, { schule: true, nah: false, ebene: true }, w, h, k);
      const o = s.platz(s.proj([0, 0, 0]));
      const e = s.platz(s.proj([0, 1, 0]));
      const schule = Math.hypot(e[0] - o[0], e[1] - o[1]);
      assert.ok(k.ganz.skala >= 0.9 * schule, `${w}×${h}: ${k.ganz.skala} for ${schule}`);
    }
  });
});

describe("the axes", () => {
  it("step their ticks by 1, 2 or 5 times a power of ten, the least at or above the need", () => {
    for (const [mindestens, wert, stufe, hoch] of [[1, 1, 1, 0], [1.5, 2, 2, 0], [2, 2, 2, 0], [2.1, 5, 5, 0],
                                                   [5, 5, 5, 0], [7, 10, 10, 0], [0.2, 0.2, 2, -1],
                                                   [3e300, 5e300, 5, 300], [1e-300, 1e-300, 1, -300]]) {
      const s = G.schritt(mindestens);
      assert.deepEqual([s.stufe, s.hoch], [stufe, hoch], `step for ${mindestens}`);
      nah(s.wert, wert, wert * 1e-12, `step for ${mindestens}`);
    }
  });

  it("reach below the least coordinate and past the largest, and the points on them", () => {
    const m = G.modell(SCHULE);
    const n = m.normiert;
    // A tenth of the longest span below, a fifth past.
    const spannen = [0, 1, 2].map((i) => {
      const werte = [0, n.ganz.A[i], n.ganz.B[i], n.ganz.C[i]].concat(m.spur.punkte[i] ? [m.spur.punkte[i][i]] : []);
      return [Math.min(...werte), Math.max(...werte)];
    });
    const laenge = Math.max(...spannen.map((s) => s[1] - s[0]));
    spannen.forEach((s, i) => nahe(m.achsen[i], [s[0] - 0.1 * laenge, s[1] + 0.2 * laenge], 1e-15, `axis ${i + 1}`));
  });

  it("put ticks at whole multiples of the step, none at O and none past the end", () => {
    const m = G.modell(SCHULE);
    const t = G.ticks(m, 1, G.schritt(1), (q) => q);
    const werte = t.map((x) => x.p[1] * m.normiert.gross);
    assert.deepEqual(t.map((x) => x.ganz), werte.map(Math.round));
    assert.ok(!werte.includes(0));
    assert.ok(Math.max(...werte) <= m.achsen[1][1] * m.normiert.gross);
  });
});

describe("the plane", () => {
  it("meets the axes at its points and has a trace between each two", () => {
    const m = G.modell(SCHULE);
    const g = m.normiert.gross;
    nahe(m.spur.punkte[0], [17 / 8 / g, 0, 0], 1e-15, "S1");
    assert.equal(m.spurgeraden.length, 3);
    // Each trace runs from one point on an axis to the next.
    const spur = m.spur.punkte;
    for (const [l, [i, j]] of m.spurgeraden.map((l, k) => [l, [[1, 2], [0, 2], [0, 1]][k]])) {
      const enden = [l[0], l[1]].map((p) => p.map((x) => Math.round(x * 1e12) / 1e12));
      const soll = [spur[i], spur[j]].map((p) => p.map((x) => Math.round(x * 1e12) / 1e12));
      assert.ok(enden.every((p) => soll.some((q) => String(p) === String(q))), `${enden} for ${soll}`);
    }
    assert.ok(G.zeigtEbene(m));
  });

  it("shows its button where it has a point drawn or a trace in the box", () => {
    assert.ok(G.zeigtEbene({ spur: { punkte: [[0.5, 0, 0], null, null] }, spurgeraden: [] }));
    assert.ok(G.zeigtEbene({ spur: { punkte: [null, null, null] }, spurgeraden: [[[0, 0, 0], [1, 0, 0]]] }));
    assert.ok(!G.zeigtEbene({ spur: { punkte: [null, null, null] }, spurgeraden: [] }));
  });

  it("parallel to an axis runs its trace through its one point along that axis, from end to end of the axes' box", () => {
    // x1 + x2 = 1: no point on x3.
    const m = G.modell(bericht([1, 0, 0], [0, 1, 0], [1, 0, 4], {
      gibt: true, Hesse_Normale: [Math.SQRT1_2, Math.SQRT1_2, 0],
      Spurpunkt_1: [1, 0, 0], Spurpunkt_2: [0, 1, 0], Spurpunkt_3: [NaN, NaN, NaN],
    }));
    const laengs = m.spurgeraden.filter((l) => l[0][0] === l[1][0] && l[0][1] === l[1][1]);
    assert.equal(laengs.length, 2, JSON.stringify(m.spurgeraden));
    for (const l of laengs) {
      assert.deepEqual([l[0][2], l[1][2]].sort((u, v) => u - v), Array.from(m.achsen[2]), JSON.stringify(l));
    }
  });

  // A point on an axis is drawn to three times the largest coordinate:
  // x1/k + x2 + x3 = 1 through (0, 1, 0), (0, 0, 1) and (k/5, 2/5, 2/5).
  for (const [k, gezeichnet] of [[2.5, true], [3, true], [-3, true], [3.5, false], [-3.5, false]]) {
    it(`draws its point on x1 at ${k} times the largest coordinate: ${gezeichnet}`, () => {
      const n = Math.hypot(1 / k, 1, 1);
      const m = G.modell(bericht([k / 5, 0.4, 0.4], [0, 1, 0], [0, 0, 1], {
        gibt: true, Hesse_Normale: [1 / k / n, 1 / n, 1 / n], Ebene_d: 1,
        Spurpunkt_1: [k, 0, 0], Spurpunkt_2: [0, 1, 0], Spurpunkt_3: [0, 0, 1],
      }));
      assert.equal(m.normiert.gross, 1);
      assert.equal(m.spur.punkte[0] !== null, gezeichnet);
      assert.deepEqual(Array.from(m.spur.volle[0]), [k, 0, 0]);
      // Its axis reaches it only where it is drawn.
      assert.equal(m.achsen[0][0] < k && k < m.achsen[0][1], gezeichnet, String(m.achsen[0]));
      // Each trace in E and in its coordinate plane, inside the axes' box,
      // and ends at a point on an axis or at the box.
      assert.equal(m.spurgeraden.length, 3);
      const spiel = 1e-12;
      for (const l of m.spurgeraden) {
        for (const p of l) {
          nah(p[0] / k + p[1] + p[2], 1, spiel, `${p} in E`);
          assert.ok(p.some((x) => x === 0), `${p} in no coordinate plane`);
          assert.ok(p.every((x, i) => x >= m.achsen[i][0] - spiel && x <= m.achsen[i][1] + spiel), `${p} outside the box`);
          const amRand = p.some((x, i) => Math.abs(x - m.achsen[i][0]) < spiel || Math.abs(x - m.achsen[i][1]) < spiel);
          const aufAchse = m.spur.volle.some((q) => q.every((x, i) => Math.abs(x - p[i]) < spiel));
          assert.ok(amRand || aufAchse, `${p} ends inside the box off the axes`);
        }
      }
    });
  }

  it("draws no trace from a normal that lost its tiny components, and no NaN", () => {
    const m = G.modell(bericht([0, 0, 0], [3e300, 0, 0], [0, 4e300, -5e-324], {
      gibt: true, Hesse_Normale: [0, 0, 1], Spurpunkt_1: [NaN, NaN, NaN], Spurpunkt_2: [0, 0, 0], Spurpunkt_3: [0, 0, 0],
    }));
    assert.ok(m.spurgeraden.every((l) => l.every((p) => p.every(isFinite))), JSON.stringify(m.spurgeraden));
    // The trace in the x2x3 plane is as good as the x2 axis, through O.
    assert.ok(m.spurgeraden.some((l) => l.every((p) => p[0] === 0 && p[2] === 0) && l[0][1] * l[1][1] < 0),
              JSON.stringify(m.spurgeraden));
  });

  it("is not drawn where there is none", () => {
    const m = G.modell(bericht([0, 0, 0], [1, 0, 0], [2, 0, 0], { gibt: false, Hesse_Normale: [NaN, NaN, NaN],
      Spurpunkt_1: [NaN, NaN, NaN], Spurpunkt_2: [NaN, NaN, NaN], Spurpunkt_3: [NaN, NaN, NaN] }));
    assert.deepEqual(Array.from(m.spur.punkte), [null, null, null]);
    assert.equal(m.spurgeraden.length, 0);
    assert.ok(!G.zeigtEbene(m));
  });
});

describe("the line g", () => {
  // g through P along v, meeting E at Q (n∘v ≠ 0), or parallel to E.
  const P = [9, -4, 10];
  const q = (v) => {
    const t = (17 - (8 * P[0] - 6 * P[1] + 7 * P[2])) / (8 * v[0] - 6 * v[1] + 7 * v[2]);
    return P.map((x, i) => x + t * v[i]);
  };
  const kreuz = (u, v) => [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
  const auf = (p, von, bis, eps, was) => {
    // On the segment: its distance to it, beside the segment's length.
    const d = [bis[0] - von[0], bis[1] - von[1]];
    const t = ((p[0] - von[0]) * d[0] + (p[1] - von[1]) * d[1]) / (d[0] * d[0] + d[1] * d[1]);
    const quer = Math.abs((p[0] - von[0]) * d[1] - (p[1] - von[1]) * d[0]) / Math.hypot(...d);
    assert.ok(t > 0 && t < 1 && quer <= eps, `${was}: ${p} ${quer} off ${von}..${bis} (t ${t})`);
  };
  for (const [name, v, mitQ] of [["across E", [1, 1, 1], true], ["along x3", [0, 0, 2], true],
                                 ["parallel to E", [3, 4, 0], false], ["huge", [1e300, -1e300, 2e300], true]]) {
    it(`runs through P along v across the axes' box, a quarter of it past P at least, and through Q: ${name}`, () => {
      const zusatz = mitQ ? { P, Q: q(v) } : { P };
      const m = G.modell(SCHULE, zusatz, v);
      const n = m.normiert;
      assert.deepEqual(Array.from(m.namen), ["A", "B", "C", "P"].concat(mitQ ? ["Q"] : []));
      for (const [art, box] of [["ganz", m.achsen], ["nah", null]]) {
        const [von, bis] = m.gerade[art];
        // Along v, and each end on a face of the box, the axes' for the
        // whole view, or a quarter of its longest side from P, where P lies
        // nearer a face (parallel to E here, by a corner).
        const r = kreuz([bis[0] - von[0], bis[1] - von[1], bis[2] - von[2]], v.map((x) => x / Math.max(...v.map(Math.abs))));
        assert.ok(Math.hypot(...r) < 1e-12, `${art}: ${r}`);
        const p = n[art].P;
        const viertel = box && Math.max(...box.map(([a, b]) => b - a)) / 4;
        for (const e of box ? [von, bis] : []) {
          const weg = Math.hypot(e[0] - p[0], e[1] - p[1], e[2] - p[2]);
          const amRand = e.some((x, i) => Math.abs(x - box[i][0]) < 1e-12 || Math.abs(x - box[i][1]) < 1e-12) &&
            e.every((x, i) => x >= box[i][0] - 1e-12 && x <= box[i][1] + 1e-12);
          assert.ok((amRand && weg >= viertel - 1e-12) || Math.abs(weg - viertel) < 1e-12, `${art}: ${e}, ${weg} from P`);
        }
      }
      // Drawn through P and Q in every view; v negated draws the same line.
      const anders = G.modell(SCHULE, zusatz, v.map((x) => -x));
      for (const ansicht of [{ schule: true, nah: false, ebene: true }, { schule: false, phi: 0.3, theta: 0.2, nah: false },
                             { schule: true, nah: true }, { schule: false, phi: 1, theta: -0.5, nah: true }]) {
        const w = 500;
        const h = 400;
        const s = G.szene(m, ansicht, w, h, G.kugeln(m, w, h));
        const wie = `${name}, ${JSON.stringify(ansicht)}`;
        for (const z of s.zusatz) auf(z.p, s.gerade[0], s.gerade[1], 1e-6, `${wie}: ${z.name}`);
        if (!ansicht.schule) {
          // The turned views' sphere holds it, as it is drawn in the picture's free room.
          for (const e of s.gerade) {
            assert.ok(Math.hypot(e[0] - w / 2, e[1] - h / 2) <= Math.min(w - 2 * (ansicht.nah ? 100 : 60), h - 60) / 2 + 1e-6,
                      `${wie}: ${e}`);
          }
        }
        const t = G.szene(anders, ansicht, w, h, G.kugeln(anders, w, h));
        nahe(G.flach([t.gerade[1], t.gerade[0]]), G.flach(s.gerade), 1e-9, `${wie}: v negated`);
      }
      assert.ok(n.gross > 0);
    });
  }

  it("is not there without a direction", () => {
    assert.equal(G.modell(SCHULE, { P }).gerade, null);
    assert.equal(G.szene(G.modell(SCHULE, { P }), { schule: true, nah: false, ebene: true }, 400, 300, null).gerade, null);
  });
});

describe("the picture's frame", () => {
  // Both pictures' viewBox: what is drawn, points and labels' boxes, with
  // the same margin on every side, so that nothing is cut off and the
  // picture stands in the middle of its frame.
  for (const [name, punkte, boxen, rand] of [
    ["points alone", [[0, 0], [10, 5], [4, -2]], [], 3],
    ["a label past the points on each side", [[0, 0], [10, 5]], [{ x: -6, y: 1, width: 4, height: 2 },
                                                                   { x: 8, y: 4, width: 5, height: 3 }], 2],
    ["a label alone", [], [{ x: 1, y: 2, width: 3, height: 4 }], 0.5],
  ]) it(`holds everything drawn, with its margin on every side: ${name}`, () => {
    const r = B.umfang(punkte, boxen, rand);
    const aussen = [r[0], r[1], r[0] + r[2], r[1] + r[3]];
    const xs = punkte.map((p) => p[0]).concat(boxen.flatMap((b) => [b.x, b.x + b.width]));
    const ys = punkte.map((p) => p[1]).concat(boxen.flatMap((b) => [b.y, b.y + b.height]));
    assert.deepEqual([Math.min(...xs) - aussen[0], Math.min(...ys) - aussen[1], aussen[2] - Math.max(...xs),
                      aussen[3] - Math.max(...ys)], [rand, rand, rand, rand]);
  });
});

describe("label placement", () => {
  // A picture under node: SVG elements as records, each text 8 pixels a
  // character wide and 16 high from 12 above its anchor, as an engine
  // would measure it.
  function bild() {
    const element = (name) => ({
      name, merkmale: {}, textContent: "", parentNode: null,
      setAttribute(k, v) { this.merkmale[k] = String(v); },
      getAttribute(k) { return this.merkmale[k]; },
      getBBox() {
        return { x: +this.merkmale.x, y: +this.merkmale.y - 12, width: 8 * this.textContent.length, height: 16 };
      },
    });
    const svg = Object.assign(element("svg"), {
      kinder: [],
      appendChild(e) {
        if (e.parentNode) e.parentNode.removeChild(e);
        e.parentNode = this;
        this.kinder.push(e);
      },
      insertBefore(e, vor) {
        e.parentNode = this;
        this.kinder.splice(this.kinder.indexOf(vor), 0, e);
      },
      removeChild(e) {
        this.kinder.splice(this.kinder.indexOf(e), 1);
        e.parentNode = null;
      },
    });
    raum.document = { createElementNS: (ns, name) => element(name) };
    return svg;
  }
  // What the picture shows: each label's text by its box as drawn, and each
  // leader line by its label's text.
  function gezeigt(svg) {
    const texte = {};
    const fuehrungen = {};
    for (const e of svg.kinder) {
      if (e.name === "text") {
        const b = e.getBBox();
        texte[e.textContent] = [b.x, b.y, b.x + b.width, b.y + b.height];
      } else if (e.name === "line") {
        fuehrungen[e.merkmale["data-fuer"]] = [[+e.merkmale.x1, +e.merkmale.y1], [+e.merkmale.x2, +e.merkmale.y2]];
      }
    }
    return { texte, fuehrungen };
  }
  // A place with its centre at (x, y), whatever the label's size.
  const an = (x, y) => () => [x, y];
  const mitte = (box) => [(box[0] + box[2]) / 2, (box[1] + box[3]) / 2];
  const seite = (a, b, c) => (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  const kreuzen = ([p, q], [r, s]) => seite(p, q, r) * seite(p, q, s) < 0 && seite(r, s, p) * seite(r, s, q) < 0;

  // A point's label as the picture in space has it: within two heights of
  // its point, or within six with a leader line.
  const punkt = (text, p, orte) => ({ text, klasse: "name", rang: 1, grenze: 2, fern: 6, ueberLinien: true, bei: [p], orte });

  it("draws a leader line off the picture's lines where a place with one off them is free", () => {
    // P's places near it taken; of those farther out, the first has a
    // leader across the line x = 30, the second one clear of it.
    const svg = bild();
    const linie = [[30, -10], [30, 10]];
    B.beschrifte(svg, [punkt("P", [0, 0], [an(0, -12), an(60, 0), an(0, 60)])],
                 { linien: [linie], belegt: [{ x: -10, y: -30, width: 20, height: 20 }] });
    const { texte, fuehrungen } = gezeigt(svg);
    assert.deepEqual(mitte(texte.P), [0, 60]);
    assert.ok(fuehrungen.P, "no leader");
    assert.ok(!kreuzen(fuehrungen.P, linie), `P's leader ${fuehrungen.P} across the line`);
  });

  // P's places near it taken; far out, one straight below it, then one to
  // its right. The leader down keeps 2 off the lines, measured as the
  // segments' distance.
  for (const [name, linie, erwartet] of [
    ["a line on the leader's own line, but apart from it: below", [[0, -100], [0, -60]], [0, 60]],
    ["a line's end a pixel beside the leader: to the right", [[1, 30], [20, 30]], [60, 0]],
  ]) it(`keeps a leader off the lines by their distance: ${name}`, () => {
    const svg = bild();
    B.beschrifte(svg, [punkt("P", [0, 0], [an(0, -12), an(0, 60), an(60, 0)])],
                 { linien: [linie], belegt: [{ x: -10, y: -30, width: 20, height: 20 }] });
    const { texte, fuehrungen } = gezeigt(svg);
    assert.deepEqual(mitte(texte.P), erwartet);
    assert.ok(fuehrungen.P, "no leader");
  });

  it("puts a point's label near it over a line rather than far out with a leader and over a line too", () => {
    // The line x = 10 runs through P's one place near it and its one far out.
    const svg = bild();
    B.beschrifte(svg, [punkt("P", [0, 0], [an(10, 0), an(10, 60)])], { linien: [[[10, -100], [10, 100]]] });
    const { texte, fuehrungen } = gezeigt(svg);
    assert.deepEqual(mitte(texte.P), [10, 0]);
    assert.equal(fuehrungen.P, undefined);
  });

  // A label (not of a point in space) stands clearly nearer its point than
  // another's, by a pixel, where it can; barely nearer only where it has
  // nothing better. P at O, Q 40 to the right: below them the first place
  // is nearer P by half a pixel, above P the second by 20.
  for (const [name, orte, erwartet] of [
    ["a place clearly nearer after one barely nearer", [an(19.6, 30), an(0, -30)], [0, -30]],
    ["only a place barely nearer", [an(19.6, 30)], [19.6, 30]],
  ]) it(`puts a label clearly nearer its point than another where it can: ${name}`, () => {
    const svg = bild();
    B.beschrifte(svg, [{ text: "P", klasse: "name", rang: 0, bei: [[0, 0], [40, 0]], orte }], { linien: [] });
    assert.deepEqual(mitte(gezeigt(svg).texte.P).map((x) => Math.round(x * 10) / 10), erwartet);
  });

  // A tick's numbers as the picture in space has them: all of an axis on
  // the side where most find room, left out where they find none; but an
  // axis with none keeps one, tried again farther out.
  const zahl = (text, p, seiten, orte) => ({
    text, klasse: "skala", rang: 4, bei: [p], seiten, reihe: 0, weglassbar: true, luft: 4, gruppe: 0,
    nochmal: { rang: 5, seiten: null, orte, luft: 1 },
  });

  // Two numbers on a horizontal axis, 40 apart: side 0 below it, side 1
  // above it; a box taken where one of them would stand.
  for (const [name, belegt, erwartet] of [
    ["room on both sides: the first", [], 16],
    ["one number's place below taken", [{ x: 36, y: 8, width: 8, height: 16 }], -16],
    ["one number's place above taken", [{ x: 36, y: -24, width: 8, height: 16 }], 16],
  ]) it(`puts an axis's numbers all on the side where most find room: ${name}`, () => {
    const svg = bild();
    B.beschrifte(svg, [0, 40].map((x, i) => zahl(String(i + 1), [x, 0], [[an(x, 16)], [an(x, -16)]], [])),
                 { linien: [[[-20, 0], [60, 0]]], belegt });
    const { texte } = gezeigt(svg);
    const stehen = Object.values(texte).map((box) => mitte(box)[1]);
    assert.ok(stehen.length >= 1 && stehen.every((y) => y === erwartet), `at ${stehen} for ${erwartet}`);
  });

  it("keeps one number of an axis where none finds room by its tick, tried farther out", () => {
    // Both numbers' places by their ticks taken; farther out, room for each.
    const svg = bild();
    const belegt = [{ x: -20, y: -30, width: 80, height: 20 }, { x: -20, y: 10, width: 80, height: 20 }];
    B.beschrifte(svg, [0, 40].map((x, i) => zahl(String(i + 1), [x, 0], [[an(x, 16)], [an(x, -16)]], [an(x, 44)])),
                 { linien: [[[-20, 0], [60, 0]]], belegt });
    assert.deepEqual(Object.keys(gezeigt(svg).texte), ["1"]);
  });

  // The room a label keeps off a line (a pixel) and from another label
  // (two) is the same on every side: a picture mirrored left to right or
  // top to bottom has its labels mirrored. Q's first place `abstand` off
  // a line, or off P's label, on one side; its second far off.
  const spiegel = [["left to right", (p) => [-p[0], p[1]]], ["top to bottom", (p) => [p[0], -p[1]]]];
  for (const [woran, nachbar] of [
    // (Q's box from 36 to 44 across, 42 to 58 down.)
    ["a line", (a) => ({ linien: [[[44 + a, 20], [44 + a, 80]], [[20, 58 + a], [60, 58 + a]]] })],
    ["a label", (a) => ({ labels: [{ x: 44 + a + 4, y: 50 }, { x: 40, y: 58 + a + 8 }] })],
  ]) {
    // (And exactly at the room a line and a label keep: 1 and 2.)
    for (const abstand of [0.5, 1, 1.5, 2, 2.5, 3.5]) {
      it(`keeps a label's room off ${woran} alike on every side, ${abstand} apart`, () => {
        for (const [wie, m] of spiegel) {
          for (const k of [0, 1]) {
            const szene = nachbar(abstand);
            const linien = szene.linien ? [szene.linien[k]] : [];
            const setze = (f) => {
              const svg = bild();
              const einzeln = (text, rang, orte) => ({ text, klasse: "name", rang, bei: [orte[0]].map(f), orte: orte.map((p) => an(...f(p))) });
              const labels = szene.labels ? [einzeln("P", 0, [[szene.labels[k].x, szene.labels[k].y]])] : [];
              labels.push(einzeln("Q", 1, [[40, 50], [200, 200]]));
              B.beschrifte(svg, labels, { linien: linien.map((l) => l.map(f)) });
              return mitte(gezeigt(svg).texte.Q);
            };
            const gerade = setze((p) => p);
            assert.deepEqual(setze(m), m(gerade), `${wie}, the ${k ? "horizontal" : "vertical"} neighbour`);
          }
        }
      });
    }
  }

  it("lets a label stand flush with the picture's frame, on every side alike", () => {
    // Q's box, 8 by 16, at its first place touching one side of the frame
    // from inside; its second place in the middle.
    for (const [seite, ort] of [["left", [4, 50]], ["right", [96, 50]], ["top", [50, 8]], ["bottom", [50, 92]]]) {
      const svg = bild();
      B.beschrifte(svg, [{ text: "Q", klasse: "name", rang: 0, bei: [ort], orte: [an(...ort), an(50, 50)] }],
                   { linien: [], rahmen: { x: 0, y: 0, width: 100, height: 100 } });
      assert.deepEqual(mitte(gezeigt(svg).texte.Q), ort, seite);
    }
  });
});

describe("the view's state", () => {
  it("turns from the school's view, and comes back to it with the plane as it was", () => {
    let z = R.anfang();
    assert.equal(R.ansicht(z).schule, true);
    z = R.gedreht(R.gedreht(z, 0.1, 0), 0.2, -0.3);
    assert.equal(R.ansicht(z).schule, false);
    nah(z.phi, 0.3, 1e-15, "phi");
    nah(z.theta, -0.3, 1e-15, "theta");
    z.ebene = false;
    z.nah = true;
    const s = R.schule(z);
    assert.deepEqual([s.gedreht, s.phi, s.theta, s.nah, s.ebene], [false, 0, 0, false, false]);
  });

  // A fake picture that records what the page asks of it; frames run
  // when the test says.
  it("turns by a drag of the first button's pointer, half a degree a pixel, once a frame, without scrolling the page", () => {
    const hoerer = {};
    const bild = { addEventListener: (art, f) => (hoerer[art] = f), focus: () => (bild.fokus = true),
                   setPointerCapture: (id) => (bild.gefangen = id) };
    let frames = [];
    raum.requestAnimationFrame = (f) => frames.push(f);
    const gedreht = [];
    R.verbinde(bild, (dphi, dtheta) => gedreht.push([dphi, dtheta]));
    const ereignis = (art, teile) => {
      const e = { button: 0, pointerId: 1, clientX: 0, clientY: 0, verhindert: false, ...teile };
      e.preventDefault = () => (e.verhindert = true);
      hoerer[art](e);
      return e;
    };
    const naechstesBild = () => {
      const f = frames;
      frames = [];
      f.forEach((g) => g());
    };
    // Another button does nothing; a lift without a drag neither.
    assert.equal(ereignis("pointerdown", { button: 2 }).verhindert, false);
    ereignis("pointerup", {});
    ereignis("pointermove", { clientX: 50 });
    naechstesBild();
    assert.deepEqual(gedreht, []);
    // A touch's drag must not scroll the page.
    assert.equal(ereignis("pointerdown", { clientX: 10, clientY: 20 }).verhindert, true);
    assert.ok(bild.fokus);
    assert.equal(bild.gefangen, 1);
    ereignis("pointermove", { clientX: 14, clientY: 20 });
    ereignis("pointermove", { clientX: 20, clientY: 17 });
    // A second finger moving or lifted leaves the drag alone.
    ereignis("pointermove", { pointerId: 2, clientX: 500, clientY: 500 });
    ereignis("pointerup", { pointerId: 2, clientX: 500, clientY: 500 });
    assert.deepEqual(gedreht, []);
    naechstesBild();
    assert.equal(gedreht.length, 1);
    nahe(gedreht[0], [10 * Math.PI / 360, -3 * Math.PI / 360], 1e-15, "first frame");
    // What moved since the last frame turns when the pointer lifts.
    ereignis("pointermove", { clientX: 20, clientY: 27 });
    ereignis("pointerup", { clientX: 20, clientY: 27 });
    assert.equal(gedreht.length, 2);
    nahe(gedreht[1], [0, 10 * Math.PI / 360], 1e-15, "at the lift");
    naechstesBild();
    ereignis("pointermove", { clientX: 90, clientY: 90 });
    naechstesBild();
    assert.equal(gedreht.length, 2);
  });

  it("takes the arrow keys alone, five degrees a step", () => {
    assert.deepEqual(Array.from(R.taste({ key: "ArrowRight" })), [Math.PI / 36, 0]);
    assert.deepEqual(Array.from(R.taste({ key: "ArrowUp" })), [0, -Math.PI / 36]);
    assert.equal(R.taste({ key: "ArrowLeft", ctrlKey: true }), null);
    assert.equal(R.taste({ key: "ArrowLeft", altKey: true }), null);
    assert.equal(R.taste({ key: "a" }), null);
  });
});
