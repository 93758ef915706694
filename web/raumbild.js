// The triangle in space, in the coordinate system as a German school draws
// it (Schrägbild): x2 to the right, x3 up, x1 toward the viewer drawn half
// a unit left and half a unit down; the axes with ticks at 1, 2 or 5 times
// a power of ten, the triangle filled, each vertex with its coordinates and
// the dashed lines that place it. Dragging or the arrow keys turn it: the
// same oblique parallel projection, of the points turned about x3 and
// tilted about x2, never a perspective.
//
// Every coordinate is divided by the largest first, so that 1e300 does not
// overflow and 1e-300 does not vanish; a triangle tiny beside its distance
// from the origin can be seen large on its own, from its differences to A.
"use strict";
var Raumbild = (function () {
  var SCHRITT = Math.PI / 36; // an arrow key turns by 5 degrees
  var PRO_PIXEL = Math.PI / 360; // a drag of 180 pixels turns by a quarter
  var SCHRIFT = 13; // label size in pixels, the picture's units
  var RAND = 8;
  var WINZIG = 0.05; // below this share of the picture, the triangle can be seen large
  var ECKEN = ["A", "B", "C"];
  var INDEX = "\u2081\u2082\u2083";
  var feld = document.getElementById("raumbildfeld");
  var schraegbild = document.getElementById("schraegbild");
  var nahKnopf = document.getElementById("nah");
  var legende = document.getElementById("koordinaten");
  var element = Bild.element;
  // Label sizes by class and text: a turned picture is drawn without
  // laying out the page.
  var bekannt = new Map();
  var bild = null;

  // The turned and tilted point, in the school's oblique view, y down.
  // At no turn the view is exactly (x2 - x1/2, x1/2 - x3).
  function projektion(phi, theta) {
    var cp = Math.cos(phi);
    var sp = Math.sin(phi);
    var ct = Math.cos(theta);
    var st = Math.sin(theta);
    return function (q) {
      var t = cp * q[0] - sp * q[1];
      var u = sp * q[0] + cp * q[1];
      var t2 = ct * t + st * q[2];
      var w2 = ct * q[2] - st * t;
      return [u - t2 / 2, t2 / 2 - w2];
    };
  }

  function groesstes(werte) {
    return werte.reduce(function (m, x) {
      return Math.max(m, Math.abs(x));
    }, 0);
  }

  // The points divided by the largest coordinate (whole view), and their
  // differences to A divided by the largest difference (the triangle
  // large); halved first, so that no difference overflows.
  function normiert(b) {
    var gross = groesstes([].concat(b.A, b.B, b.C));
    var diff = {};
    ECKEN.forEach(function (e) {
      diff[e] = b[e].map(function (x, i) {
        return x / 2 - b.A[i] / 2;
      });
    });
    var weit = groesstes([].concat(diff.B, diff.C));
    var ganz = {};
    var nah = {};
    ECKEN.forEach(function (e) {
      ganz[e] = b[e].map(function (x) {
        return x / gross;
      });
      nah[e] = diff[e].map(function (x) {
        return weit > 0 ? x / weit : 0;
      });
    });
    return { gross: gross, ganz: ganz, nah: nah, winzig: weit / gross < WINZIG / 2 };
  }

  // The school's step between ticks: 1, 2 or 5 times a power of ten, at
  // least `mindestens`; its value, and the value as stufe·10^hoch, so that
  // a tick's number is written from whole numbers, not from a sum of
  // rounded steps.
  function schritt(mindestens) {
    var hoch = Math.floor(Math.log10(mindestens));
    var zehner = Math.pow(10, hoch);
    var stufen = [1, 2, 5, 10];
    for (var i = 0; i < stufen.length; ++i) {
      if (stufen[i] * zehner >= mindestens) {
        return { wert: stufen[i] * zehner, stufe: stufen[i], hoch: hoch };
      }
    }
    return { wert: 10 * zehner, stufe: 10, hoch: hoch };
  }

  // The whole view's axes: from below the least coordinate (or 0) to past
  // the largest, each as [from, to] in the divided units.
  function achsen(ganz) {
    var spannen = [0, 1, 2].map(function (i) {
      var werte = [0].concat(
        ECKEN.map(function (e) {
          return ganz[e][i];
        })
      );
      return [Math.min.apply(null, werte), Math.max.apply(null, werte)];
    });
    var laenge = Math.max.apply(
      null,
      spannen.map(function (s) {
        return s[1] - s[0];
      })
    );
    return spannen.map(function (s) {
      return [s[0] - 0.1 * laenge, s[1] + 0.2 * laenge];
    });
  }

  // Each axis's two ends, as the view `proj` puts them.
  function enden(achsen, proj) {
    return achsen.map(function (a, i) {
      var von = [0, 0, 0];
      var bis = [0, 0, 0];
      von[i] = a[0];
      bis[i] = a[1];
      return [proj(von), proj(bis)];
    });
  }

  function linie(von, bis, klasse) {
    return element("line", { class: klasse, x1: von[0], y1: von[1], x2: bis[0], y2: bis[1] });
  }

  function einheit(d) {
    var l = Math.sqrt(d[0] * d[0] + d[1] * d[1]);
    return l > 1e-9 ? [d[0] / l, d[1] / l] : null;
  }

  // An arrowhead with its tip at p, pointing along the unit direction d.
  function spitze(p, d) {
    var n = [-d[1], d[0]];
    var ecken = [p, Bild.plus(Bild.plus(p, d, -10), n, 4), Bild.plus(Bild.plus(p, d, -10), n, -4)];
    return element("polygon", { class: "pfeil", points: ecken.map(String).join(" ") });
  }

  // Scale and offset that fit the projected points into w × h pixels,
  // less room for labels.
  function einpassen(punkte, w, h) {
    var box = Bild.umfang(punkte, [], 0);
    var s = Math.min(Math.max(w - 120, 60) / Math.max(box[2], 1e-9), Math.max(h - 60, 60) / Math.max(box[3], 1e-9));
    var mitte = [box[0] + box[2] / 2, box[1] + box[3] / 2];
    return function (p) {
      return [(p[0] - mitte[0]) * s + w / 2, (p[1] - mitte[1]) * s + h / 2];
    };
  }

  // Labels around point p, the first straight away from `weg`.
  function rundum(p, weg, abstand) {
    var d = einheit([p[0] - weg[0], p[1] - weg[1]]) || [0, -1];
    var orte = [];
    [abstand, abstand + 14, abstand + 30].forEach(function (weiter) {
      [0, Math.PI / 4, -Math.PI / 4, Math.PI / 2, -Math.PI / 2, (3 * Math.PI) / 4, (-3 * Math.PI) / 4, Math.PI].forEach(
        function (w) {
          orte.push(Bild.neben(p, Bild.gedreht(d, w), weiter));
        }
      );
    });
    return orte;
  }

  // The dashed lines that place each point: down to the x1x2 plane, and
  // from there parallel to the axes, where they have a length.
  function hilfslinien(punkte, proj) {
    var linien = [];
    ECKEN.forEach(function (e) {
      var p = punkte[e];
      var fuss = [p[0], p[1], 0];
      [[p, fuss, p[2]], [fuss, [p[0], 0, 0], p[1]], [fuss, [0, p[1], 0], p[0]]].forEach(function (l) {
        if (l[2] !== 0) {
          linien.push([proj(l[0]), proj(l[1])]);
        }
      });
    });
    return linien;
  }

  // Each axis with its arrow and its ticks, where they are far enough apart
  // to be told apart; returns the axes' names and the ticks' numbers to
  // be placed, and adds the axes to the lines labels keep off.
  function zeichneAchsen(g, achsenenden, linien, platz, proj) {
    var n = bild.normiert;
    var namen = [];
    var striche = [];
    achsenenden.forEach(function (a, i) {
      g.appendChild(linie(a[0], a[1], "achse"));
      linien.push(a);
      var d = einheit([a[1][0] - a[0][0], a[1][1] - a[0][1]]);
      if (!d) {
        // The axis points at the viewer: a point, with no arrow, name or ticks.
        return;
      }
      g.appendChild(spitze(a[1], d));
      namen.push({ text: "x" + INDEX[i], ende: a[1], d: d });
      var laenge = Math.sqrt((a[1][0] - a[0][0]) * (a[1][0] - a[0][0]) + (a[1][1] - a[0][1]) * (a[1][1] - a[0][1]));
      var s = bild.schritt.wert / n.gross;
      if (!isFinite(bild.schritt.wert) || (laenge / (bild.achsen[i][1] - bild.achsen[i][0])) * s < 6) {
        return;
      }
      var quer = [-d[1], d[0]];
      for (var k = Math.ceil(bild.achsen[i][0] / s); k * s <= bild.achsen[i][1] - 0.1 * s; ++k) {
        if (k !== 0) {
          var q = [0, 0, 0];
          q[i] = k * s;
          var p = platz(proj(q));
          g.appendChild(linie(Bild.plus(p, quer, -4), Bild.plus(p, quer, 4), "strich"));
          striche.push({ text: Schreibweise.kurz(k * bild.schritt.stufe, bild.schritt.hoch), p: p, quer: quer });
        }
      }
    });
    return { namen: namen, striche: striche };
  }

  // The labels, measured at once and placed in turn: the vertices, the
  // axes' names, then the ticks' numbers where there is room. Returns
  // the boxes they took.
  function beschrifte(g, ecken, linien, achsen) {
    var texte = Bild.texte(
      g,
      ECKEN.map(function (e, i) {
        return [bild.kurz ? e : bild.punkte[i], "name"];
      }).concat(
        achsen.namen.map(function (a) {
          return [a.text, "achsenname"];
        }),
        achsen.striche.map(function (s) {
          return [s.text, "skala"];
        })
      ),
      bekannt
    );
    var belegt = [];
    var mitte = [(ecken[0][0] + ecken[1][0] + ecken[2][0]) / 3, (ecken[0][1] + ecken[1][1] + ecken[2][1]) / 3];
    ecken.forEach(function (p, i) {
      Bild.setze(belegt, linien, [p].concat(ecken.filter(function (q, j) {
        return j !== i;
      })), texte[i], rundum(p, mitte, 6));
    });
    achsen.namen.forEach(function (a, i) {
      var quer = [-a.d[1], a.d[0]];
      Bild.setze(belegt, linien, [a.ende], texte[3 + i], [
        Bild.neben(a.ende, a.d, 4), Bild.neben(a.ende, quer, 6), Bild.neben(a.ende, [-quer[0], -quer[1]], 6),
      ]);
    });
    achsen.striche.forEach(function (s, i) {
      var gegen = [-s.quer[0], -s.quer[1]];
      Bild.setze(belegt, linien, [s.p], texte[3 + achsen.namen.length + i], [
        Bild.neben(s.p, s.quer, 5), Bild.neben(s.p, gegen, 5), Bild.neben(s.p, s.quer, 16), Bild.neben(s.p, gegen, 16),
      ], true);
    });
    return belegt;
  }

  // The view as SVG elements in a new group: whole (with the axes) or the
  // triangle large (with a small axis cross in the corner), turned by phi
  // about x3 and tilted by theta.
  function zeichne(phi, theta, nah) {
    var n = bild.normiert;
    var proj = projektion(phi, theta);
    var g = element("g", {});
    var punkte = nah ? n.nah : n.ganz;
    var ecken = ECKEN.map(function (e) {
      return proj(punkte[e]);
    });
    var O = proj([0, 0, 0]);
    var achsenenden = nah ? [] : enden(bild.achsen, proj);
    var gestrichelt = nah ? [] : hilfslinien(punkte, proj);
    var platz = einpassen(ecken.concat(nah ? [] : [O], [].concat.apply([], achsenenden)), bild.breite, bild.hoehe);
    ecken = ecken.map(platz);
    O = platz(O);
    achsenenden = achsenenden.map(function (a) {
      return a.map(platz);
    });
    gestrichelt.forEach(function (l) {
      g.appendChild(linie(platz(l[0]), platz(l[1]), "hilfslinie"));
    });
    g.appendChild(element("polygon", { class: "dreieck", points: ecken.map(String).join(" ") }));
    var linien = [[ecken[0], ecken[1]], [ecken[1], ecken[2]], [ecken[2], ecken[0]]];
    var achsen = zeichneAchsen(g, achsenenden, linien, platz, proj);
    if (!nah) {
      g.appendChild(element("circle", { class: "ursprung", "data-punkt": "O", cx: O[0], cy: O[1], r: 3 }));
    }
    ecken.forEach(function (p, i) {
      g.appendChild(element("circle", { class: "ecke", "data-punkt": ECKEN[i], cx: p[0], cy: p[1], r: 3.5 }));
    });
    bild.svg.replaceChild(g, bild.inhalt);
    bild.inhalt = g;
    var belegt = beschrifte(g, ecken, linien, achsen);
    var ausdehnung = ecken.concat(nah ? [] : [O], [].concat.apply([], achsenenden));
    if (nah) {
      ausdehnung = ausdehnung.concat(achsenkreuz(g, ecken, belegt, proj));
    }
    bild.svg.setAttribute("viewBox", Bild.umfang(ausdehnung, belegt, RAND).join(" "));
  }

  // The small axis cross left of the triangle large: each axis's
  // direction 30 pixels long, with its name. Returns its points.
  function achsenkreuz(g, ecken, belegt, proj) {
    var links = Infinity;
    var unten = -Infinity;
    ecken.concat(
      belegt.map(function (b) {
        return [b.x, b.y + b.height];
      })
    ).forEach(function (p) {
      links = Math.min(links, p[0]);
      unten = Math.max(unten, p[1]);
    });
    var mitte = [links - 50, unten - 40];
    var punkte = [mitte];
    [0, 1, 2].forEach(function (i) {
      var achse = [0, 0, 0];
      achse[i] = 1;
      var e = einheit(proj(achse));
      if (!e) {
        return;
      }
      var bis = Bild.plus(mitte, e, 30);
      g.appendChild(linie(mitte, bis, "achse"));
      g.appendChild(spitze(bis, e));
      var name = element("text", { class: "achsenname", x: bis[0] + 9 * e[0], y: bis[1] + 9 * e[1] }, "x" + INDEX[i]);
      g.appendChild(name);
      punkte.push(Bild.plus(bis, e, 18));
    });
    return punkte.map(function (p) {
      return [p[0], p[1]];
    }).concat([[mitte[0] - 18, mitte[1] - 18], [mitte[0] + 18, mitte[1] + 18]]);
  }

  function neuZeichnen() {
    zeichne(bild.phi, bild.theta, bild.nah);
  }

  function drehe(dphi, dtheta) {
    bild.phi += dphi;
    bild.theta += dtheta;
    neuZeichnen();
  }

  // A drag's moves are drawn once a frame.
  function beimZiehen(ereignis) {
    var z = bild && bild.ziehen;
    if (!z || ereignis.pointerId !== z.id) {
      return;
    }
    z.dx += ereignis.clientX - z.x;
    z.dy += ereignis.clientY - z.y;
    z.x = ereignis.clientX;
    z.y = ereignis.clientY;
    if (!z.geplant) {
      z.geplant = true;
      requestAnimationFrame(function () {
        z.geplant = false;
        if (bild && (z.dx || z.dy)) {
          var dx = z.dx;
          var dy = z.dy;
          z.dx = 0;
          z.dy = 0;
          drehe(dx * PRO_PIXEL, dy * PRO_PIXEL);
        }
      });
    }
  }

  function beimDruecken(ereignis) {
    if (ereignis.button !== 0) {
      return;
    }
    ereignis.preventDefault();
    bild.svg.focus();
    bild.svg.setPointerCapture(ereignis.pointerId);
    bild.ziehen = { id: ereignis.pointerId, x: ereignis.clientX, y: ereignis.clientY, dx: 0, dy: 0, geplant: false };
  }

  function beimLoslassen(ereignis) {
    if (bild && bild.ziehen && ereignis.pointerId === bild.ziehen.id) {
      // What moved since the last frame still turns.
      var z = bild.ziehen;
      bild.ziehen = null;
      if (z.dx || z.dy) {
        drehe(z.dx * PRO_PIXEL, z.dy * PRO_PIXEL);
        z.dx = 0;
        z.dy = 0;
      }
    }
  }

  var TASTEN = {
    ArrowLeft: [-SCHRITT, 0],
    ArrowRight: [SCHRITT, 0],
    ArrowUp: [0, -SCHRITT],
    ArrowDown: [0, SCHRITT],
  };

  function beiTaste(ereignis) {
    var d = TASTEN[ereignis.key];
    if (d && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey) {
      ereignis.preventDefault();
      drehe(d[0], d[1]);
    }
  }

  function entferne() {
    if (bild) {
      bild.svg.parentNode.removeChild(bild.svg);
      bild = null;
    }
    feld.hidden = true;
  }

  // Puts the empty picture in its place, beside the flat drawing: where
  // there is one, the vertices are finite and apart. miss reads its size,
  // zeige draws it in the school's view.
  function bereite(b) {
    entferne();
    var n = normiert(b);
    if (!(n.gross > 0 && isFinite(n.gross))) {
      return false;
    }
    feld.hidden = false;
    var eckpunkte = ECKEN.map(function (e) {
      return b[e];
    });
    var texte = ECKEN.map(function (e, i) {
      return e + "(" + eckpunkte[i].map(Schreibweise.koordinate).join(" | ") + ")";
    });
    // Long coordinates stand under the picture, where they can wrap.
    var kurz = texte.some(function (t) {
      return t.length > 24;
    });
    legende.textContent = texte.join(", ");
    legende.hidden = !kurz;
    var svg = element("svg", {
      id: "raumbild",
      role: "img",
      tabindex: "0",
      "aria-labelledby": "raumbild-titel",
      "aria-describedby": "drehhinweis",
      preserveAspectRatio: "xMidYMid meet",
    });
    svg.appendChild(
      element(
        "title",
        { id: "raumbild-titel" },
        "Das Dreieck ABC im räumlichen Koordinatensystem: " + texte.join(", ") + "."
      )
    );
    var inhalt = element("g", {});
    svg.appendChild(inhalt);
    feld.insertBefore(svg, feld.firstChild);
    bild = {
      svg: svg,
      inhalt: inhalt,
      normiert: n,
      punkte: texte,
      kurz: kurz,
      achsen: achsen(n.ganz),
      phi: 0,
      theta: 0,
      nah: false,
      ziehen: null,
    };
    nahKnopf.hidden = !n.winzig;
    nahKnopf.setAttribute("aria-pressed", "false");
    svg.addEventListener("pointerdown", beimDruecken);
    svg.addEventListener("pointermove", beimZiehen);
    svg.addEventListener("pointerup", beimLoslassen);
    svg.addEventListener("pointercancel", beimLoslassen);
    svg.addEventListener("keydown", beiTaste);
    return true;
  }

  function miss() {
    var rahmen = bild.svg.getBoundingClientRect();
    bild.breite = rahmen.width || 400;
    bild.hoehe = rahmen.height || 300;
  }

  // After miss: the school view, and the tick step taken from it.
  function zeige() {
    var n = bild.normiert;
    var a = bild.achsen;
    // The tick step: ticks two label heights apart on x2 in the school
    // view, in the real units; a tick's number is left out where it would
    // touch another.
    var probe = projektion(0, 0);
    var ecken = ECKEN.map(function (e) {
      return probe(n.ganz[e]);
    });
    var platz = einpassen(ecken.concat([].concat.apply([], enden(a, probe))), bild.breite, bild.hoehe);
    var pixel = platz([1, 0])[0] - platz([0, 0])[0];
    bild.schritt = schritt(((2 * SCHRIFT) / pixel) * n.gross);
    neuZeichnen();
  }

  schraegbild.addEventListener("click", function () {
    if (bild) {
      bild.phi = 0;
      bild.theta = 0;
      bild.nah = false;
      nahKnopf.setAttribute("aria-pressed", "false");
      neuZeichnen();
    }
  });

  nahKnopf.addEventListener("click", function () {
    if (bild) {
      bild.nah = !bild.nah;
      nahKnopf.setAttribute("aria-pressed", String(bild.nah));
      neuZeichnen();
    }
  });

  // On paper, the school's view of the whole.
  window.addEventListener("beforeprint", function () {
    if (bild) {
      zeichne(0, 0, false);
    }
  });
  window.addEventListener("afterprint", function () {
    if (bild) {
      neuZeichnen();
    }
  });

  return { bereite: bereite, miss: miss, zeige: zeige, entferne: entferne };
})();
