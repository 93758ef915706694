// The drawing beside the report: the triangle in its own plane, true to
// shape, as a schoolbook draws it. AB is the horizontal baseline with A on
// the left and C above it, so that A, B, C run counterclockwise; the
// vertices, each side's length along it and each angle's degrees with its
// arc are labelled, and a right angle (cosine exactly 0) has its dot.
// Everything comes from the doubles the program hands over, never from the
// screen's text, so that huge and tiny triangles draw like any other.
"use strict";
var Zeichnung = (function () {
  var LAENGE = 400; // the longest side, in the drawing's units
  var SCHRIFT = 16; // label size, in the same units, where there is room
  var RAND = 6;
  var feld = document.getElementById("zeichnungsfeld");
  var element = Bild.element;
  var plus = Bild.plus;
  var gedreht = Bild.gedreht;
  var neben = Bild.neben;

  function kreuz(u, v) {
    return u[0] * v[1] - u[1] * v[0];
  }

  // The vertices and, at each, the unit directions towards its two
  // neighbours and the shorter of its two sides, y downwards as SVG has it.
  // Dividing each side by the longest first keeps every coordinate finite,
  // from subnormal to huge triangles; the directions come from the angles
  // alone, so that they are defined where a side is too short to draw.
  function gestalt(b) {
    var laengste = Math.max(b.AB, b.AC, b.BC);
    var ab = (b.AB / laengste) * LAENGE;
    var ac = (b.AC / laengste) * LAENGE;
    var bc = (b.BC / laengste) * LAENGE;
    var ca = Math.cos(b.Bogen_BAC);
    var sa = Math.sin(b.Bogen_BAC);
    var cb = Math.cos(b.Bogen_ABC);
    var sb = Math.sin(b.Bogen_ABC);
    return {
      A: { ort: [0, 0], zu: [[1, 0], [ca, -sa]], kuerzer: Math.min(ab, ac) },
      B: { ort: [ab, 0], zu: [[-1, 0], [-cb, -sb]], kuerzer: Math.min(ab, bc) },
      C: { ort: [ac * ca, -ac * sa], zu: [[-ca, sa], [cb, sb]], kuerzer: Math.min(ac, bc) },
    };
  }

  // Halfway between the two directions, into the angle; for a straight
  // angle, upwards, to the side where C lies.
  function winkelhalbierende(u, v) {
    var s = [u[0] + v[0], u[1] + v[1]];
    var betrag = Math.sqrt(s[0] * s[0] + s[1] * s[1]);
    if (betrag < 1e-9) {
      return u[0] >= 0 ? [u[1], -u[0]] : [-u[1], u[0]];
    }
    return [s[0] / betrag, s[1] / betrag];
  }

  function entferne() {
    bereit = null;
    var alt = document.getElementById("zeichnung");
    if (alt) {
      alt.parentNode.removeChild(alt);
    }
  }

  // Where every drawn measure is finite: what is drawn of the report.
  function masse(b) {
    // The vertices, sides and angles. The area is not drawn, and overflows
    // long before the sides do (a triangle of size 1e300).
    var werte = [].concat(b.A, b.B, b.C, [
      b.AB, b.AC, b.BC, b.cos_BAC, b.cos_ABC, b.cos_BCA, b.Bogen_BAC, b.Bogen_ABC, b.Bogen_BCA,
      b.Winkel_BAC, b.Winkel_ABC, b.Winkel_BCA,
    ]);
    if (!werte.every(isFinite)) {
      return null;
    }
    // Each as the Rechenweg has it: 5 and 90, not 5.000000 and 90.000000.
    var S = Schreibweise;
    S.aufgabe([b.A, b.B, b.C]);
    var w = S.lesbar(b.rechenweg);
    var wert = function (name) {
      return S.messwert(w[name], b[name]);
    };
    return {
      seiten: { A: wert("BC"), B: wert("AC"), C: wert("AB") },
      winkel: { A: wert("Winkel_BAC"), B: wert("Winkel_ABC"), C: wert("Winkel_BCA") },
      bogen: { A: b.Bogen_BAC, B: b.Bogen_ABC, C: b.Bogen_BCA },
      rechter: { A: b.cos_BAC === 0, B: b.cos_ABC === 0, C: b.cos_BCA === 0 },
    };
  }

  // On a small screen the drawing shrinks; its labels less so: about 13
  // pixels at the scale the triangle and some room for labels would get.
  function schriftgroesse(platz, g) {
    var xe = [g.A.ort[0], g.B.ort[0], g.C.ort[0]];
    var breite = Math.max.apply(null, xe) - Math.min.apply(null, xe);
    var hoehe = -g.C.ort[1];
    var massstab = Math.min(platz.width / (breite + 160), platz.height / (hoehe + 100));
    return Math.max(SCHRIFT, 13 / massstab);
  }

  // The arc, and the dot of a right angle, at each vertex; returns each
  // angle's bisector and arc radius, and adds the points the arcs reach to
  // `ausdehnung`.
  function zeichneBoegen(svg, g, m, ausdehnung) {
    var boegen = {};
    ["A", "B", "C"].forEach(function (n) {
      var u = g[n].zu[0];
      var v = g[n].zu[1];
      var w = winkelhalbierende(u, v);
      // From the shorter side: in a thin triangle the arc must not run
      // past that side's end.
      var r = Math.min(40, Math.max(14, 0.3 * g[n].kuerzer));
      boegen[n] = { halbierende: w, radius: r };
      var p = g[n].ort;
      var von = plus(p, u, r);
      var bis = plus(p, v, r);
      if (kreuz(u, v) !== 0 || u[0] * v[0] + u[1] * v[1] < 0) {
        boegen[n].pfad = element("path", { class: "bogen", d: bogenpfad(p, u, v, w, r) });
        svg.appendChild(boegen[n].pfad);
      }
      if (m.rechter[n]) {
        var punkt = plus(p, w, r * 0.45);
        svg.appendChild(element("circle", { class: "rechter-winkel", "data-ecke": n, cx: punkt[0], cy: punkt[1], r: 2.5 }));
      }
      ausdehnung.push(von, bis, plus(p, w, r));
    });
    return boegen;
  }

  function bogenpfad(p, u, v, w, r) {
    return "M" + plus(p, u, r) + " A" + r + " " + r + " 0 0 " + (kreuz(u, w) > 0 ? 1 : 0) + " " + plus(p, v, r);
  }

  // The arc at vertex n out to where its degrees stand, in the box `box`,
  // so that they read as its own: just inside their nearest corner, no
  // farther out than the shorter side reaches.
  function bogenZu(g, n, bogen, box) {
    var p = g[n].ort;
    var dx = Math.max(box.x - p[0], 0, p[0] - box.x - box.width);
    var dy = Math.max(box.y - p[1], 0, p[1] - box.y - box.height);
    var r = Math.min(Math.sqrt(dx * dx + dy * dy) - 3, g[n].kuerzer);
    // (Only where they stand inside the angle.)
    var c = [box.x + box.width / 2 - p[0], box.y + box.height / 2 - p[1]];
    var l = Math.sqrt(c[0] * c[0] + c[1] * c[1]);
    var w = bogen.halbierende;
    var innen = l > 0 && (c[0] * w[0] + c[1] * w[1]) / l >= g[n].zu[0][0] * w[0] + g[n].zu[0][1] * w[1];
    // (Its own radius where they stand elsewhere: they may have stood
    // inside it before being placed again.)
    if (bogen.pfad) {
      r = innen && r > bogen.radius ? r : bogen.radius;
      bogen.pfad.setAttribute("d", bogenpfad(p, g[n].zu[0], g[n].zu[1], bogen.halbierende, r));
    }
  }

  // Where an angle's degrees may stand, at vertex p with its arc `bogen`
  // of `winkel` radians: inside the angle, along its bisector or turned
  // from it by less than half the angle, and where the angle is too narrow
  // for them, outside it.
  function gradOrte(p, bogen, winkel) {
    var w = bogen.halbierende;
    var orte = [];
    [4, 16, 32, 56, 90, 96, 104, 112, 124, 140, 160, 180].forEach(function (weiter) {
      [0, 0.2, -0.2, 0.4, -0.4].forEach(function (anteil) {
        orte.push(neben(p, gedreht(w, anteil * winkel), bogen.radius + weiter));
      });
    });
    [8, 28].forEach(function (weiter) {
      [0, Math.PI / 4, -Math.PI / 4, Math.PI / 2, -Math.PI / 2].forEach(function (d) {
        orte.push(neben(p, gedreht([-w[0], -w[1]], d), weiter));
      });
    });
    return orte;
  }

  // The labels, the most important first: vertices outside their angles,
  // degrees inside them, lengths outside their sides. Returns their boxes.
  function beschrifte(svg, g, m, boegen) {
    var namen = ["A", "B", "C"];
    var punkte = [g.A.ort, g.B.ort, g.C.ort];
    var kanten = [[punkte[0], punkte[1]], [punkte[1], punkte[2]], [punkte[2], punkte[0]]];
    // A vertex first, then the other two.
    function reihum(n) {
      return [g[n].ort].concat(
        namen
          .filter(function (k) {
            return k !== n;
          })
          .map(function (k) {
            return g[k].ort;
          })
      );
    }
    var ecken = namen.map(function (n) {
      var w = boegen[n].halbierende;
      var aussen = [-w[0], -w[1]];
      var orte = [0, Math.PI / 4, -Math.PI / 4, Math.PI / 2, -Math.PI / 2, (3 * Math.PI) / 4, (-3 * Math.PI) / 4].map(
        function (d) {
          return neben(g[n].ort, gedreht(aussen, d), 6);
        }
      );
      return { text: n, klasse: "name", rang: 0, bei: reihum(n), orte: orte };
    });
    var grade = namen.map(function (n) {
      return { text: m.winkel[n] + "°", klasse: "grad", rang: 1, bei: reihum(n),
               orte: gradOrte(g[n].ort, boegen[n], m.bogen[n]), ecke: n };
    });
    // Each side counterclockwise from its first vertex to its second, its
    // length outside it: to the direction's right, y being downwards.
    var laengen = [
      { von: "A", bis: "B", richtung: g.A.zu[0], gegenueber: "C" },
      { von: "B", bis: "C", richtung: g.B.zu[1], gegenueber: "A" },
      { von: "C", bis: "A", richtung: g.C.zu[0], gegenueber: "B" },
    ].map(function (s) {
      var p = g[s.von].ort;
      var q = g[s.bis].ort;
      var normale = [-s.richtung[1], s.richtung[0]];
      var mitte = [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
      var orte = [6, 26, 46].map(function (abstand) {
        return neben(mitte, normale, abstand);
      });
      orte.push(neben(mitte, [-normale[0], -normale[1]], 6));
      return { text: m.seiten[s.gegenueber], klasse: "laenge", rang: 2, bei: [mitte, p, q], orte: orte };
    });
    var labels = ecken.concat(grade, laengen);
    var belegt = Bild.beschrifte(svg, labels, { linien: kanten });
    // Each arc out to its degrees.
    grade.forEach(function (l) {
      bogenZu(g, l.ecke, boegen[l.ecke], l.box);
    });
    return { belegt: belegt, labels: labels };
  }

  function ohneTexte(svg) {
    Array.prototype.slice.call(svg.querySelectorAll("text")).forEach(function (t) {
      svg.removeChild(t);
    });
  }

  var bereit = null;

  // Puts the empty drawing in its place where every drawn measure is
  // finite, and says whether it did; zeige then draws it. Apart, so that
  // both pictures stand in the page before either reads its size.
  function bereite(b) {
    entferne();
    var m = masse(b);
    if (!m) {
      return false;
    }
    var svg = element("svg", {
      id: "zeichnung",
      role: "img",
      "aria-labelledby": "zeichnung-titel",
      preserveAspectRatio: "xMidYMid meet",
    });
    svg.appendChild(
      element(
        "title",
        { id: "zeichnung-titel" },
        "Das Dreieck ABC maßstabsgetreu in seiner Ebene. Seitenlängen: AB = " + m.seiten.C + "; AC = " + m.seiten.B +
          "; BC = " + m.seiten.A + ". Winkel: bei A " + m.winkel.A + "°, bei B " + m.winkel.B + "°, bei C " +
          m.winkel.C + "°."
      )
    );
    feld.hidden = false;
    // First in its place, before the picture in space.
    var platz = document.getElementById("bilder");
    platz.insertBefore(svg, platz.firstChild);
    bereit = { svg: svg, m: m, g: gestalt(b) };
    return true;
  }

  function zeige() {
    var svg = bereit.svg;
    var m = bereit.m;
    var g = bereit.g;
    bereit = null;
    var platz = svg.getBoundingClientRect();
    var schrift = schriftgroesse(platz, g);
    svg.setAttribute("font-size", schrift);
    var punkte = [g.A.ort, g.B.ort, g.C.ort];
    svg.appendChild(element("polygon", { class: "dreieck", points: punkte.map(String).join(" ") }));
    var ausdehnung = punkte.slice();
    var boegen = zeichneBoegen(svg, g, m, ausdehnung);
    punkte.forEach(function (p) {
      svg.appendChild(element("circle", { class: "ecke", cx: p[0], cy: p[1], r: 3 }));
    });
    var gesetzt = beschrifte(svg, g, m, boegen);
    var rahmen = Bild.umfang(ausdehnung, gesetzt.belegt, RAND);
    // Where the labels took more room than allowed for (a wide, flat
    // triangle on a phone), again with the size they then need, at most
    // twice: each time they take a little more room.
    for (var mal = 0; mal < 2; ++mal) {
      var pixel = schrift * Math.min(platz.width / rahmen[2], platz.height / rahmen[3]);
      if (!(pixel < 12.5 && schrift > SCHRIFT)) {
        break;
      }
      ohneTexte(svg);
      schrift = (schrift * 13) / pixel;
      svg.setAttribute("font-size", schrift);
      gesetzt = beschrifte(svg, g, m, boegen);
      rahmen = Bild.umfang(ausdehnung, gesetzt.belegt, RAND);
    }
    svg.setAttribute("viewBox", rahmen.join(" "));
    // Where the drawing's scale drew the text larger than it was
    // measured (see Bild.gewachsen), placed again as the scale now draws
    // it, at most twice.
    for (mal = 0; mal < 2 && Bild.gewachsen(gesetzt.labels); ++mal) {
      ohneTexte(svg);
      gesetzt = beschrifte(svg, g, m, boegen);
      rahmen = Bild.umfang(ausdehnung, gesetzt.belegt, RAND);
      svg.setAttribute("viewBox", rahmen.join(" "));
    }
  }

  return { bereite: bereite, zeige: zeige, entferne: entferne };
})();
