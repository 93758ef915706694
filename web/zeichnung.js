// The drawing beside the report: the triangle in its own plane, true to
// shape, as a schoolbook draws it. AB is the horizontal baseline with A on
// the left and C above it, so that A, B, C run counterclockwise; the
// vertices, each side's length along it and each angle's degrees with its
// arc are labelled, and a right angle (cosine exactly 0) has its dot.
// Everything comes from the doubles the program hands over, never from the
// screen's text, so that huge and tiny triangles draw like any other.
"use strict";
var Zeichnung = (function () {
  var SVG = "http://www.w3.org/2000/svg";
  var LAENGE = 400; // the longest side, in the drawing's units
  var SCHRIFT = 16; // label size, in the same units, where there is room
  var RAND = 6;
  var feld = document.getElementById("zeichnungsfeld");

  // A length or an angle as the report writes it: six decimals, rounded
  // from the exact value, ties away from zero (both are never negative).
  function wieImBericht(wert) {
    return wert.toFixed(6);
  }

  // A number as the report writes it, but where that would be too long to
  // read beside a side (a huge triangle) or reads 0 for a value that is not
  // (a tiny one): seven significant digits. inf as the report writes it.
  function zahl(wert) {
    if (!isFinite(wert)) {
      return wert > 0 ? "inf" : "-inf";
    }
    var text = wert.toFixed(6);
    if (Math.abs(wert) >= 1e21 || text.replace("-", "").length > 12 || (/^-?0\.0+$/.test(text) && wert !== 0)) {
      return wert.toExponential(6);
    }
    return text;
  }

  function plus(p, q, s) {
    return [p[0] + s * q[0], p[1] + s * q[1]];
  }

  function kreuz(u, v) {
    return u[0] * v[1] - u[1] * v[0];
  }

  function gedreht(u, winkel) {
    var c = Math.cos(winkel);
    var s = Math.sin(winkel);
    return [c * u[0] - s * u[1], s * u[0] + c * u[1]];
  }

  // The vertices and, at each, the unit directions towards its two
  // neighbours and the shorter of its two sides, y downwards as SVG has it. Dividing each side by the
  // longest first keeps every coordinate finite, from subnormal to huge
  // triangles; the directions come from the angles alone, so that they are
  // defined where a side is too short to draw.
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

  function element(name, eigenschaften, text) {
    var e = document.createElementNS(SVG, name);
    for (var k in eigenschaften) {
      e.setAttribute(k, eigenschaften[k]);
    }
    if (text !== undefined) {
      e.textContent = text;
    }
    return e;
  }

  function ueberlappen(a, b) {
    return a.x < b.x + b.width + 2 && b.x < a.x + a.width + 2 && a.y < b.y + b.height + 2 && b.y < a.y + a.height + 2;
  }

  // The side pq crosses the box, grown by 1 (Liang and Barsky's clipping).
  function kreuzt(box, p, q) {
    var d = [q[0] - p[0], q[1] - p[1]];
    var richtung = [-d[0], d[0], -d[1], d[1]];
    var abstand = [p[0] - box.x + 1, box.x + box.width + 1 - p[0], p[1] - box.y + 1, box.y + box.height + 1 - p[1]];
    var t0 = 0;
    var t1 = 1;
    for (var i = 0; i < 4; ++i) {
      if (richtung[i] === 0) {
        if (abstand[i] < 0) {
          return false;
        }
      } else {
        var t = abstand[i] / richtung[i];
        if (richtung[i] < 0) {
          t0 = Math.max(t0, t);
        } else {
          t1 = Math.min(t1, t);
        }
        if (t0 > t1) {
          return false;
        }
      }
    }
    return true;
  }

  // Puts a label at the first of its places (centres for a box of its size)
  // that keeps it apart from the labels already placed and off the sides,
  // nearer its own point (bezug[0]) than the others, so that it reads as
  // belonging there; failing that, at the first place apart and off the
  // sides; failing that, at the first.
  function setze(svg, belegt, seiten, bezug, text, klasse, orte) {
    var t = element("text", { class: klasse, x: 0, y: 0 }, text);
    svg.appendChild(t);
    var mass = t.getBBox();
    var hb = mass.width / 2;
    var hh = mass.height / 2;
    var kandidaten = orte.map(function (ort) {
      var mitte = ort(hb, hh);
      return { x: mitte[0] - hb, y: mitte[1] - hh, width: mass.width, height: mass.height, mitte: mitte };
    });
    function frei(k) {
      return (
        !belegt.some(function (b) {
          return ueberlappen(b, k);
        }) &&
        !seiten.some(function (s) {
          return kreuzt(k, s[0], s[1]);
        })
      );
    }
    function abstand(k, p) {
      return Math.sqrt((k.mitte[0] - p[0]) * (k.mitte[0] - p[0]) + (k.mitte[1] - p[1]) * (k.mitte[1] - p[1]));
    }
    function nah(k) {
      return bezug.slice(1).every(function (p) {
        return abstand(k, bezug[0]) < abstand(k, p);
      });
    }
    var wahl =
      kandidaten.filter(function (k) {
        return frei(k) && nah(k);
      })[0] ||
      kandidaten.filter(frei)[0] ||
      kandidaten[0];
    // The box's corner where it was measured from the text's anchor.
    t.setAttribute("x", wahl.x - mass.x);
    t.setAttribute("y", wahl.y - mass.y);
    belegt.push({ x: wahl.x, y: wahl.y, width: wahl.width, height: wahl.height });
  }

  // A place at distance `abstand` from point p in direction u, for the
  // nearest edge of a box of half size (hb, hh).
  function neben(p, u, abstand) {
    return function (hb, hh) {
      return plus(p, u, abstand + Math.abs(u[0]) * hb + Math.abs(u[1]) * hh);
    };
  }

  function entferne() {
    var alt = document.getElementById("zeichnung");
    if (alt) {
      alt.parentNode.removeChild(alt);
    }
    feld.hidden = true;
  }

  // Draws the triangle where every drawn measure is finite; says whether it did.
  function zeige(b) {
    entferne();
    // What is drawn: the vertices, sides and angles. The area is not, and
    // overflows long before the sides do (a triangle of size 1e300).
    var werte = [].concat(b.A, b.B, b.C, [
      b.AB, b.AC, b.BC, b.cos_BAC, b.cos_ABC, b.cos_BCA, b.Bogen_BAC, b.Bogen_ABC, b.Bogen_BCA,
      b.Winkel_BAC, b.Winkel_ABC, b.Winkel_BCA,
    ]);
    if (!werte.every(isFinite)) {
      return false;
    }
    var g = gestalt(b);
    var namen = ["A", "B", "C"];
    var seiten = { A: zahl(b.BC), B: zahl(b.AC), C: zahl(b.AB) };
    var winkel = { A: wieImBericht(b.Winkel_BAC), B: wieImBericht(b.Winkel_ABC), C: wieImBericht(b.Winkel_BCA) };
    var bogen = { A: b.Bogen_BAC, B: b.Bogen_ABC, C: b.Bogen_BCA };
    var rechter = { A: b.cos_BAC === 0, B: b.cos_ABC === 0, C: b.cos_BCA === 0 };

    feld.hidden = false;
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
        "Das Dreieck ABC maßstabsgetreu in seiner Ebene. Seitenlängen: AB = " + seiten.C + ", AC = " + seiten.B +
          ", BC = " + seiten.A + ". Winkel: bei A " + winkel.A + "°, bei B " + winkel.B + "°, bei C " + winkel.C + "°."
      )
    );
    // Above the table, where there is one.
    feld.insertBefore(svg, feld.firstChild);

    var punkte = namen.map(function (n) {
      return g[n].ort;
    });
    // On a small screen the drawing shrinks; its labels less so: about 13
    // pixels at the scale the triangle and some room for labels would get.
    var xe = punkte.map(function (p) {
      return p[0];
    });
    var breite = Math.max.apply(null, xe) - Math.min.apply(null, xe);
    var hoehe = -g.C.ort[1];
    var platz = svg.getBoundingClientRect();
    var massstab = Math.min(platz.width / (breite + 160), platz.height / (hoehe + 100));
    svg.setAttribute("font-size", Math.max(SCHRIFT, 13 / massstab));
    svg.appendChild(element("polygon", { class: "dreieck", points: punkte.map(String).join(" ") }));
    var ausdehnung = punkte.slice();

    // Arcs, and the dot of a right angle, at each vertex.
    var halbierende = {};
    var radius = {};
    namen.forEach(function (n) {
      var u = g[n].zu[0];
      var v = g[n].zu[1];
      var w = winkelhalbierende(u, v);
      var r = Math.min(40, Math.max(14, 0.3 * g[n].kuerzer));
      halbierende[n] = w;
      radius[n] = r;
      var p = g[n].ort;
      var von = plus(p, u, r);
      var bis = plus(p, v, r);
      if (kreuz(u, v) !== 0 || u[0] * v[0] + u[1] * v[1] < 0) {
        svg.appendChild(
          element("path", {
            class: "bogen",
            d: "M" + von + " A" + r + " " + r + " 0 0 " + (kreuz(u, w) > 0 ? 1 : 0) + " " + bis,
          })
        );
      }
      if (rechter[n]) {
        var punkt = plus(p, w, r * 0.45);
        svg.appendChild(element("circle", { class: "rechter-winkel", "data-ecke": n, cx: punkt[0], cy: punkt[1], r: 2.5 }));
      }
      ausdehnung.push(von, bis, plus(p, w, r));
    });
    punkte.forEach(function (p) {
      svg.appendChild(element("circle", { class: "ecke", cx: p[0], cy: p[1], r: 3 }));
    });

    // The labels, the most important first: vertices outside their angles,
    // degrees inside them, lengths outside their sides.
    var belegt = [];
    // A vertex first, then the other two.
    function reihum(n) {
      return [g[n].ort].concat(
        namen
          .filter(function (m) {
            return m !== n;
          })
          .map(function (m) {
            return g[m].ort;
          })
      );
    }
    var kanten = [[punkte[0], punkte[1]], [punkte[1], punkte[2]], [punkte[2], punkte[0]]];
    namen.forEach(function (n) {
      var p = g[n].ort;
      var aussen = [-halbierende[n][0], -halbierende[n][1]];
      var orte = [0, Math.PI / 4, -Math.PI / 4, Math.PI / 2, -Math.PI / 2, (3 * Math.PI) / 4, (-3 * Math.PI) / 4].map(
        function (d) {
          return neben(p, gedreht(aussen, d), 6);
        }
      );
      setze(svg, belegt, kanten, reihum(n), n, "name", orte);
    });
    namen.forEach(function (n) {
      var p = g[n].ort;
      var w = halbierende[n];
      var orte = [];
      // Inside the angle: along its bisector, or turned from it by less
      // than half the angle.
      [4, 16, 32, 56, 90].forEach(function (weiter) {
        [0, 0.2, -0.2, 0.4, -0.4].forEach(function (anteil) {
          var d = anteil * bogen[n];
          orte.push(neben(p, gedreht(w, d), radius[n] + weiter));
        });
      });
      // Where the angle is too narrow for its degrees: outside it.
      [8, 28].forEach(function (weiter) {
        [0, Math.PI / 4, -Math.PI / 4, Math.PI / 2, -Math.PI / 2].forEach(function (d) {
          orte.push(neben(p, gedreht([-w[0], -w[1]], d), weiter));
        });
      });
      setze(svg, belegt, kanten, reihum(n), winkel[n] + "°", "grad", orte);
    });
    // Each side counterclockwise from its first vertex to its second, its
    // length outside it: to the direction's right, y being downwards.
    [
      { von: "A", bis: "B", richtung: g.A.zu[0], gegenueber: "C" },
      { von: "B", bis: "C", richtung: g.B.zu[1], gegenueber: "A" },
      { von: "C", bis: "A", richtung: g.C.zu[0], gegenueber: "B" },
    ].forEach(function (s) {
      var p = g[s.von].ort;
      var q = g[s.bis].ort;
      var normale = [-s.richtung[1], s.richtung[0]];
      var mitte = [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
      var orte = [6, 26, 46].map(function (abstand) {
        return neben(mitte, normale, abstand);
      });
      orte.push(neben(mitte, [-normale[0], -normale[1]], 6));
      setze(svg, belegt, kanten, [mitte, p, q], seiten[s.gegenueber], "laenge", orte);
    });

    var x0 = Infinity;
    var y0 = Infinity;
    var x1 = -Infinity;
    var y1 = -Infinity;
    ausdehnung.forEach(function (p) {
      x0 = Math.min(x0, p[0]);
      y0 = Math.min(y0, p[1]);
      x1 = Math.max(x1, p[0]);
      y1 = Math.max(y1, p[1]);
    });
    belegt.forEach(function (box) {
      x0 = Math.min(x0, box.x);
      y0 = Math.min(y0, box.y);
      x1 = Math.max(x1, box.x + box.width);
      y1 = Math.max(y1, box.y + box.height);
    });
    svg.setAttribute("viewBox", [x0 - RAND, y0 - RAND, x1 - x0 + 2 * RAND, y1 - y0 + 2 * RAND].join(" "));
    return true;
  }

  return { zeige: zeige, entferne: entferne, zahl: zahl };
})();
