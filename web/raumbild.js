// The triangle in space, in the coordinate system as a German school draws
// it (Schrägbild): x2 to the right, x3 up, x1 toward the viewer drawn half
// a unit left and half a unit down; the axes with ticks at 1, 2 or 5 times
// a power of ten, the triangle filled, each vertex with its coordinates and
// the dashed lines that place it; the plane of the triangle by its traces
// (Spurgeraden) between the points where it meets the axes (Spurpunkte).
// Dragging or the arrow keys turn it as a body: from the first turn on, an
// orthographic view of the scene turned about x3 and tilted, at one fixed
// scale that a sphere around everything drawn gives; "Schrägbild" brings
// back the school's view.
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
  var WEIT = 3; // a point on an axis further out than this many times the largest coordinate is not drawn
  // The first turned view: from 30 degrees round from x1 towards x2 and 20
  // degrees up, near the school's view.
  var AZIMUT = Math.PI / 6;
  var HOEHE = Math.PI / 9;
  var ECKEN = ["A", "B", "C"];
  var INDEX = "\u2081\u2082\u2083";
  var feld = document.getElementById("raumbildfeld");
  var schraegbild = document.getElementById("schraegbild");
  var nahKnopf = document.getElementById("nah");
  var ebeneKnopf = document.getElementById("ebene");
  var legende = document.getElementById("koordinaten");
  var element = Bild.element;
  // Label sizes by class and text: a turned picture is drawn without
  // laying out the page.
  var bekannt = new Map();
  var bild = null;

  // The school's oblique view, y down: exactly (x2 - x1/2, x1/2 - x3).
  function schraeg(q) {
    return [q[1] - q[0] / 2, q[0] / 2 - q[2]];
  }

  // The orthographic view from azimuth AZIMUT + phi about x3 and height
  // HOEHE + theta, y down: the screen's right and up are unit vectors at
  // right angles, so the scene turns as a body.
  function projektion(phi, theta) {
    var a = AZIMUT + phi;
    var e = HOEHE + theta;
    var rechts = [-Math.sin(a), Math.cos(a), 0];
    var oben = [-Math.sin(e) * Math.cos(a), -Math.sin(e) * Math.sin(a), Math.cos(e)];
    return function (q) {
      return [
        rechts[0] * q[0] + rechts[1] * q[1] + rechts[2] * q[2],
        -(oben[0] * q[0] + oben[1] * q[1] + oben[2] * q[2]),
      ];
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
    var zehner = Number("1e" + hoch);
    var stufen = [1, 2, 5, 10];
    for (var i = 0; i < stufen.length; ++i) {
      if (stufen[i] * zehner >= mindestens) {
        return { wert: stufen[i] * zehner, stufe: stufen[i], hoch: hoch };
      }
    }
    return { wert: 10 * zehner, stufe: 10, hoch: hoch };
  }

  // The whole view's axes: from below the least coordinate (or 0) to past
  // the largest, each as [from, to] in the divided units; long enough for
  // the points on them that are drawn.
  function achsen(ganz, spurpunkte) {
    var spannen = [0, 1, 2].map(function (i) {
      var werte = [0].concat(
        ECKEN.map(function (e) {
          return ganz[e][i];
        }),
        spurpunkte[i] ? [spurpunkte[i][i]] : []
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
    // Near first, then further out where lines crowd the point; each ring
    // straight away first, then round both ways.
    var richtungen = [0];
    for (var k = 1; k < 8; ++k) {
      richtungen.push((k * Math.PI) / 8, (-k * Math.PI) / 8);
    }
    richtungen.push(Math.PI);
    [abstand, abstand + 14, abstand + 30, abstand + 50, abstand + 75].forEach(function (weiter) {
      richtungen.forEach(function (w) {
        orte.push(Bild.neben(p, Bild.gedreht(d, w), weiter));
      });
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

  // The plane's points on the axes, divided like the vertices: `volle`
  // each where it exists, `punkte` those within WEIT of the picture (null
  // elsewhere), which are drawn; and the normal's direction.
  function spurpunkte(b, gross) {
    var gibt = b.kenngroessen.Art_Winkel !== "entartet";
    var volle = [1, 2, 3].map(function (i) {
      var p = b.ebene["Spurpunkt_" + i];
      return gibt && p.every(isFinite) ? p.map(function (x) {
        return x / gross;
      }) : null;
    });
    var punkte = volle.map(function (q, k) {
      return q && Math.abs(q[k]) <= WEIT ? q : null;
    });
    var exakt = b.rechenweg.Normale;
    var normale = exakt ? exakt.map(function (k) {
      return Number(k.z) / Number(k.n);
    }) : b.kenngroessen.Normale;
    return { volle: volle, punkte: punkte, normale: gibt && normale.every(isFinite) ? normale : null };
  }

  // The part of the line p + t·d, t from `von` to `bis`, inside the box of
  // the axes, or null: Liang and Barsky in space.
  function imKasten(p, d, von, bis, kasten) {
    for (var i = 0; i < 3; ++i) {
      if (d[i] === 0) {
        if (p[i] < kasten[i][0] || p[i] > kasten[i][1]) {
          return null;
        }
        continue;
      }
      var t1 = (kasten[i][0] - p[i]) / d[i];
      var t2 = (kasten[i][1] - p[i]) / d[i];
      von = Math.max(von, Math.min(t1, t2));
      bis = Math.min(bis, Math.max(t1, t2));
    }
    if (!(von < bis)) {
      return null;
    }
    var punkt = function (t) {
      return [p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]];
    };
    return [punkt(von), punkt(bis)];
  }

  // The plane's traces in the three coordinate planes, in space, cut to
  // the axes' box: between its points on two axes where it meets both,
  // otherwise the line through its one point parallel to the other axis,
  // or through O where both points are O.
  function spurgeraden(spur, kasten) {
    var n = spur.normale;
    var linien = [];
    if (!n) {
      return linien;
    }
    [[1, 2], [0, 2], [0, 1]].forEach(function (ac) {
      var a = ac[0];
      var c = ac[1];
      var auf = ac.filter(function (i) {
        return spur.volle[i] && spur.volle[i].every(isFinite);
      });
      if (!auf.length) {
        // Parallel to both axes: the plane is this coordinate plane or
        // parallel to it, and has no trace in it.
        return;
      }
      // Along the trace: n_a x_a + n_c x_c = d.
      var d = [0, 0, 0];
      d[a] = -n[c];
      d[c] = n[a];
      var p = spur.volle[auf[0]];
      var andere = auf[0] === a ? c : a;
      var von = -Infinity;
      var bis = Infinity;
      if (spur.volle[andere]) {
        // To the other axis's point, however far, unless both are O.
        var t = spur.volle[andere][andere] / d[andere];
        if (t !== 0) {
          von = Math.min(0, t);
          bis = Math.max(0, t);
        }
      }
      var strecke = imKasten(p, d, von, bis, kasten);
      if (strecke) {
        linien.push(strecke);
      }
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

  // The labels, measured at once and placed in turn: the axes' names, the
  // vertices, the points on the axes, then the ticks' numbers where there
  // is room; each apart from the others, and inside `rahmen` where given.
  // Returns the boxes they took.
  function beschrifte(g, ecken, linien, achsen, spur, rahmen) {
    var spurnamen = spur.filter(function (s) {
      return s.name;
    });
    var texte = Bild.texte(
      g,
      achsen.namen.map(function (a) {
        return [a.text, "achsenname"];
      }).concat(
        ECKEN.map(function (e, i) {
          return [bild.kurz ? e : bild.punkte[i], "name"];
        }),
        spurnamen.map(function (s) {
          return [s.name, "spurname"];
        }),
        achsen.striche.map(function (s) {
          return [s.text, "skala"];
        })
      ),
      bekannt
    );
    var belegt = [];
    var k = 0;
    achsen.namen.forEach(function (a) {
      var quer = [-a.d[1], a.d[0]];
      var gegen = [-quer[0], -quer[1]];
      Bild.setze(belegt, linien, [a.ende], texte[k++], [
        Bild.neben(a.ende, a.d, 4), Bild.neben(a.ende, quer, 6), Bild.neben(a.ende, gegen, 6),
        Bild.neben(a.ende, quer, 20), Bild.neben(a.ende, gegen, 20), Bild.neben(a.ende, a.d, 18),
      ], false, rahmen);
    });
    var mitte = [(ecken[0][0] + ecken[1][0] + ecken[2][0]) / 3, (ecken[0][1] + ecken[1][1] + ecken[2][1]) / 3];
    ecken.forEach(function (p, i) {
      Bild.setze(belegt, linien, [p].concat(ecken.filter(function (q, j) {
        return j !== i;
      })), texte[k++], rundum(p, mitte, 6), false, rahmen);
    });
    spurnamen.forEach(function (s) {
      Bild.setze(belegt, linien, [s.p], texte[k++], rundum(s.p, mitte, 5), false, rahmen);
    });
    achsen.striche.forEach(function (s) {
      var gegen = [-s.quer[0], -s.quer[1]];
      Bild.setze(belegt, linien, [s.p], texte[k++], [
        Bild.neben(s.p, s.quer, 5), Bild.neben(s.p, gegen, 5), Bild.neben(s.p, s.quer, 16), Bild.neben(s.p, gegen, 16),
      ], true, rahmen);
    });
    return belegt;
  }

  // Where a point of the view goes in the turned picture: the sphere's
  // centre in the middle, at the sphere's one scale, whatever the turn.
  function kugelPlatz(proj, kugel) {
    var c = proj(kugel.mitte);
    return function (p) {
      return [(p[0] - c[0]) * kugel.skala + bild.breite / 2, (p[1] - c[1]) * kugel.skala + bild.hoehe / 2];
    };
  }

  function flach(listen) {
    return [].concat.apply([], listen);
  }

  // The view as SVG elements in a new group: whole (with the axes and the
  // plane's traces) or the triangle large (with a small axis cross), in the
  // school's oblique view or turned by phi about x3 and tilted by theta.
  function zeichne(ansicht) {
    var n = bild.normiert;
    var nah = ansicht.nah;
    var proj = ansicht.schule ? schraeg : projektion(ansicht.phi, ansicht.theta);
    var g = element("g", {});
    var punkte = nah ? n.nah : n.ganz;
    var mitEbene = !nah && bild.ebeneZeigen;
    var ecken = ECKEN.map(function (e) {
      return proj(punkte[e]);
    });
    var O = proj([0, 0, 0]);
    var achsenenden = nah ? [] : enden(bild.achsen, proj);
    var gestrichelt = nah ? [] : hilfslinien(punkte, proj);
    var geraden = (mitEbene ? bild.spurgeraden : []).map(function (l) {
      return [proj(l[0]), proj(l[1])];
    });
    var spur = (mitEbene ? bild.spur.punkte : []).map(function (q, i) {
      return q && { p: proj(q), i: i, name: q[i] !== 0 ? "S" + INDEX[i] : null };
    }).filter(Boolean);
    var platz = ansicht.schule
      ? einpassen(ecken.concat(nah ? [] : [O], flach(achsenenden), flach(geraden)), bild.breite, bild.hoehe)
      : kugelPlatz(proj, nah ? bild.kugelNah : bild.kugel);
    ecken = ecken.map(platz);
    O = platz(O);
    achsenenden = achsenenden.map(function (a) {
      return a.map(platz);
    });
    geraden = geraden.map(function (l) {
      return l.map(platz);
    });
    spur.forEach(function (s) {
      s.p = platz(s.p);
    });
    // The plane lightly filled between its three points, where it meets every axis apart from O.
    if (spur.length === 3 && spur.every(function (s) {
      return s.name;
    })) {
      g.appendChild(element("polygon", { class: "spurdreieck", points: spur.map(function (s) {
        return String(s.p);
      }).join(" ") }));
    }
    gestrichelt.forEach(function (l) {
      g.appendChild(linie(platz(l[0]), platz(l[1]), "hilfslinie"));
    });
    g.appendChild(element("polygon", { class: "dreieck", points: ecken.map(String).join(" ") }));
    geraden.forEach(function (l) {
      g.appendChild(linie(l[0], l[1], "spur"));
    });
    var linien = [[ecken[0], ecken[1]], [ecken[1], ecken[2]], [ecken[2], ecken[0]]];
    var achsen = zeichneAchsen(g, achsenenden, linien, platz, proj);
    if (!nah) {
      g.appendChild(element("circle", { class: "ursprung", "data-punkt": "O", cx: O[0], cy: O[1], r: 3 }));
    }
    ecken.forEach(function (p, i) {
      g.appendChild(element("circle", { class: "ecke", "data-punkt": ECKEN[i], cx: p[0], cy: p[1], r: 3.5 }));
    });
    spur.forEach(function (s) {
      g.appendChild(element("circle", { class: "spurpunkt", "data-punkt": "S" + (s.i + 1), cx: s.p[0], cy: s.p[1], r: 3 }));
    });
    bild.svg.replaceChild(g, bild.inhalt);
    bild.inhalt = g;
    var rahmen = ansicht.schule ? null : { x: 0, y: 0, width: bild.breite, height: bild.hoehe };
    var belegt = beschrifte(g, ecken, linien, achsen, spur, rahmen);
    if (!ansicht.schule) {
      if (nah) {
        // In the corner the sphere's margin keeps free.
        achsenkreuz(g, [[95, bild.hoehe - 5]], [], proj);
      }
      bild.svg.setAttribute("viewBox", "0 0 " + bild.breite + " " + bild.hoehe);
      return belegt;
    }
    var ausdehnung = ecken.concat(nah ? [] : [O], flach(achsenenden), flach(geraden));
    if (nah) {
      ausdehnung = ausdehnung.concat(achsenkreuz(g, ecken, belegt, proj));
    }
    bild.svg.setAttribute("viewBox", Bild.umfang(ausdehnung, belegt, RAND).join(" "));
    return belegt;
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
    zeichne({ schule: !bild.gedreht, phi: bild.phi, theta: bild.theta, nah: bild.nah });
  }

  // The first turn leaves the school's view for the orthographic one.
  function drehe(dphi, dtheta) {
    bild.gedreht = true;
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
    var spur = spurpunkte(b, n.gross);
    var achsenspannen = achsen(n.ganz, spur.punkte);
    var spurgeradenImKasten = spurgeraden(spur, achsenspannen);
    bild = {
      svg: svg,
      inhalt: inhalt,
      normiert: n,
      punkte: texte,
      kurz: kurz,
      achsen: achsenspannen,
      spur: spur,
      spurgeraden: spurgeradenImKasten,
      ebeneZeigen: true,
      gedreht: false,
      phi: 0,
      theta: 0,
      nah: false,
      ziehen: null,
    };
    nahKnopf.hidden = !n.winzig;
    nahKnopf.setAttribute("aria-pressed", "false");
    ebeneKnopf.hidden = !(spur.punkte.some(Boolean) || spurgeradenImKasten.length);
    ebeneKnopf.setAttribute("aria-pressed", "true");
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

  // The sphere around the points: the middle of their box, the largest
  // distance from it, and the scale that fits it into the picture less
  // the margin the labels need.
  function kugel(punkte, rand) {
    var mitte = [0, 1, 2].map(function (i) {
      var werte = punkte.map(function (p) {
        return p[i];
      });
      return (Math.min.apply(null, werte) + Math.max.apply(null, werte)) / 2;
    });
    var radius = punkte.reduce(function (r, p) {
      var d = [p[0] - mitte[0], p[1] - mitte[1], p[2] - mitte[2]];
      return Math.max(r, Math.sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }, 0);
    var frei = Math.max(Math.min(bild.breite - 2 * rand[0], bild.hoehe - 2 * rand[1]), 40);
    return { mitte: mitte, skala: frei / (2 * Math.max(radius, 1e-9)) };
  }

  // The turned views' spheres, whole and large, with room at the sides
  // for the widest label and above and below for the highest.
  function kugeln(belegt) {
    var breit = 0;
    var hoch = 0;
    belegt.forEach(function (b) {
      breit = Math.max(breit, b.width);
      hoch = Math.max(hoch, b.height);
    });
    var rand = [Math.min(breit + 12, bild.breite / 4), Math.min(hoch + 8, bild.hoehe / 4)];
    var n = bild.normiert;
    var ganz = [[0, 0, 0]].concat(
      ECKEN.map(function (e) {
        return n.ganz[e];
      }),
      flach(enden(bild.achsen, function (q) {
        return q;
      })),
      flach(bild.spurgeraden)
    );
    bild.kugel = kugel(ganz, rand);
    bild.kugelNah = kugel(ECKEN.map(function (e) {
      return n.nah[e];
    }), [Math.max(rand[0], 100), rand[1]]);
  }

  // After miss: the school view, and the tick step taken from it.
  function zeige() {
    var n = bild.normiert;
    var a = bild.achsen;
    // The tick step: ticks two label heights apart on x2 in the school
    // view, in the real units; a tick's number is left out where it would
    // touch another.
    var probe = schraeg;
    var ecken = ECKEN.map(function (e) {
      return probe(n.ganz[e]);
    });
    var platz = einpassen(ecken.concat([].concat.apply([], enden(a, probe))), bild.breite, bild.hoehe);
    var pixel = platz([1, 0])[0] - platz([0, 0])[0];
    bild.schritt = schritt(((2 * SCHRIFT) / pixel) * n.gross);
    kugeln(zeichne({ schule: true, nah: false }));
  }

  schraegbild.addEventListener("click", function () {
    if (bild) {
      bild.gedreht = false;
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

  ebeneKnopf.addEventListener("click", function () {
    if (bild) {
      bild.ebeneZeigen = !bild.ebeneZeigen;
      ebeneKnopf.setAttribute("aria-pressed", String(bild.ebeneZeigen));
      neuZeichnen();
    }
  });

  // On paper, the school's view of the whole.
  window.addEventListener("beforeprint", function () {
    if (bild) {
      zeichne({ schule: true, nah: false });
    }
  });
  window.addEventListener("afterprint", function () {
    if (bild) {
      neuZeichnen();
    }
  });

  return { bereite: bereite, miss: miss, zeige: zeige, entferne: entferne };
})();
