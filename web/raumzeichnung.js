// The picture in space drawn into SVG: a scene of Raumgeometrie as lines,
// polygons and points, the axes with their arrows and ticks, and the
// labels, measured at once and placed in turn, each apart from the others.
"use strict";
var Raumzeichnung = (function () {
  var RAND = 8;
  var ECKEN = ["A", "B", "C"];
  var INDEX = "\u2081\u2082\u2083";
  var G = Raumgeometrie;
  var element = Bild.element;
  // The points beside the triangle by their names in data-punkt.
  var ZUSATZ = { P: "P", F: "F", "P'": "P\u2032", Q: "Q" };

  function linie(von, bis, klasse) {
    return element("line", { class: klasse, x1: von[0], y1: von[1], x2: bis[0], y2: bis[1] });
  }

  // An arrowhead with its tip at p, pointing along the unit direction d.
  function spitze(p, d) {
    var n = [-d[1], d[0]];
    var ecken = [p, Bild.plus(Bild.plus(p, d, -10), n, 4), Bild.plus(Bild.plus(p, d, -10), n, -4)];
    return element("polygon", { class: "pfeil", points: ecken.map(String).join(" ") });
  }

  // Labels around point p, the first straight away from `weg`.
  function rundum(p, weg, abstand) {
    var d = G.einheit([p[0] - weg[0], p[1] - weg[1]]) || [0, -1];
    var orte = [];
    // Near first, then further out where lines crowd the point; each ring
    // straight away first, then round both ways.
    var richtungen = [0];
    for (var k = 1; k < 8; ++k) {
      richtungen.push((k * Math.PI) / 8, (-k * Math.PI) / 8);
    }
    richtungen.push(Math.PI);
    [abstand, abstand + 7, abstand + 14, abstand + 22, abstand + 30, abstand + 50, abstand + 75].forEach(function (weiter) {
      richtungen.forEach(function (w) {
        orte.push(Bild.neben(p, Bild.gedreht(d, w), weiter));
      });
    });
    // Then, where points and an arrowhead crowd it (an axis seen almost
    // end on), the places between those, finer.
    for (var weiter = abstand + 2; weiter < abstand + 30; weiter += 3) {
      for (var j = 0; j < 32; ++j) {
        orte.push(Bild.neben(p, Bild.gedreht(d, (j * Math.PI) / 16), weiter));
      }
    }
    // Then farther out, for a label with a leader line.
    for (weiter = abstand + 36; weiter < abstand + 100; weiter += 6) {
      for (j = 0; j < 48; ++j) {
        orte.push(Bild.neben(p, Bild.gedreht(d, (j * Math.PI) / 24), weiter));
      }
    }
    return orte;
  }

  // Each axis with its arrow and its ticks, where they are far enough apart
  // to be told apart; returns the axes' names and the ticks' numbers to
  // be placed, and adds the axes to the lines labels keep off.
  function zeichneAchsen(g, bild, s, linien) {
    var namen = [];
    var striche = [];
    var spitzen = [];
    s.achsenenden.forEach(function (a, i) {
      g.appendChild(linie(a[0], a[1], "achse"));
      linien.push(a);
      var d = G.einheit([a[1][0] - a[0][0], a[1][1] - a[0][1]]);
      if (!d) {
        // The axis points at the viewer: a point, with no arrow, name or ticks.
        return;
      }
      g.appendChild(spitze(a[1], d));
      namen.push({ text: "x" + INDEX[i], ende: a[1], d: d });
      // No label over the arrowhead.
      var mitte = Bild.plus(a[1], d, -5);
      spitzen.push({ x: mitte[0] - 7, y: mitte[1] - 7, width: 14, height: 14 });
      var laenge = Math.sqrt((a[1][0] - a[0][0]) * (a[1][0] - a[0][0]) + (a[1][1] - a[0][1]) * (a[1][1] - a[0][1]));
      var schritt = bild.schritt.wert / bild.modell.normiert.gross;
      if (!isFinite(bild.schritt.wert) || (laenge / (bild.modell.achsen[i][1] - bild.modell.achsen[i][0])) * schritt < 6) {
        return;
      }
      var quer = [-d[1], d[0]];
      G.ticks(bild.modell, i, bild.schritt, s.proj).forEach(function (t) {
        var p = s.platz(t.p);
        var strich = linie(Bild.plus(p, quer, -4), Bild.plus(p, quer, 4), "strich");
        strich.setAttribute("data-achse", i + 1);
        g.appendChild(strich);
        linien.push([Bild.plus(p, quer, -4), Bild.plus(p, quer, 4)]);
        striche.push({ text: Schreibweise.kurz(t.ganz, t.hoch), p: p, quer: quer, achse: i });
      });
    });
    return { namen: namen, striche: striche, spitzen: spitzen };
  }

  // Places beside the segment: by one of its ends first, then further in,
  // on either side of it, nearer first.
  function amStrich(l) {
    var d = [l[1][0] - l[0][0], l[1][1] - l[0][1]];
    var u = G.einheit([-d[1], d[0]]) || [0, -1];
    var orte = [];
    [0.9, 0.1, 0.8, 0.2, 0.7, 0.3, 0.6, 0.4, 0.5].forEach(function (f) {
      var q = Bild.plus(l[0], d, f);
      [5, 10, 16, 24].forEach(function (a) {
        orte.push(Bild.neben(q, u, a), Bild.neben(q, [-u[0], -u[1]], a));
      });
    });
    return orte;
  }

  // The labels, measured at once and placed in turn: the axes' names, the
  // vertices, the points beside the triangle, g's name (where `gerade`, its
  // ends, is drawn), the points on the axes, then
  // the ticks' numbers where there is room; each apart from the others,
  // and inside `rahmen` where given; measured as drawn in the frame
  // `massstab` names. Returns them and the boxes they took.
  function beschrifte(g, bild, ecken, o, linien, achsen, spur, rahmen, zusatz, gerade, massstab) {
    var namen = achsen.namen.map(function (a) {
      var quer = [-a.d[1], a.d[0]];
      var gegen = [-quer[0], -quer[1]];
      return { text: a.text, klasse: "achsenname", rang: 0, bei: [a.ende], orte: [
        Bild.neben(a.ende, a.d, 4), Bild.neben(a.ende, quer, 6), Bild.neben(a.ende, gegen, 6),
        Bild.neben(a.ende, quer, 20), Bild.neben(a.ende, gegen, 20), Bild.neben(a.ende, a.d, 18),
      ].concat(rundum(a.ende, Bild.plus(a.ende, a.d, -1), 6).slice(0, 5 * 17)) };
    });
    var mitte = [(ecken[0][0] + ecken[1][0] + ecken[2][0]) / 3, (ecken[0][1] + ecken[1][1] + ecken[2][1]) / 3];
    var alle = ecken.concat(o ? [o] : [], spur.map(function (s) {
      return s.p;
    }), zusatz.map(function (z) {
      return z.p;
    }));
    // A point's label nearer its own point than any other drawn point,
    // within two label heights of it, or within six with a leader line
    // to it, off every line; over one only where it finds no such place.
    var punkt = function (text, klasse, rang, p, abstand) {
      return { text: text, klasse: klasse, rang: rang, grenze: 2, fern: 6, ueberLinien: true,
               orte: rundum(p, mitte, abstand),
               bei: [p].concat(alle.filter(function (q) {
                 return Math.abs(q[0] - p[0]) + Math.abs(q[1] - p[1]) > 0.5;
               })) };
    };
    // Each vertex's name alone, where its coordinates find no room by it
    // in a turned view. The school view keeps them, a worksheet's
    // coordinates: there the names are only measured, for the turns.
    var kurz = ECKEN.map(function (e) {
      return { text: e, klasse: "name", rang: 1, orte: [], weglassbar: true };
    });
    var eckpunkte = ecken.map(function (p, i) {
      var label = punkt(bild.kurz ? ECKEN[i] : bild.punkte[i], "name", 1, p, 6);
      label.kurz = rahmen ? kurz[i] : null;
      return label;
    });
    var weitere = zusatz.map(function (z) {
      return Object.assign(punkt(ZUSATZ[z.name], "name", 2, z.p, 6), { merkmale: { "data-punkt": z.name } });
    });
    var gName = gerade ? [{ text: "g", klasse: "geradenname", rang: 3, bei: [gerade[0]], orte: amStrich(gerade) }] : [];
    var spurnamen = spur.filter(function (s) {
      return s.benannt;
    }).map(function (s) {
      return punkt("S" + INDEX[s.i], "spurname", 3, s.p, 5);
    });
    // A tick's number beside it, all of an axis on one side, clear of its
    // mark; left out where there is no room off the lines and the other
    // labels, but an axis with none keeps one, on either side and a little
    // farther out, where it can.
    var seitlich = function (s, abstaende) {
      return [s.quer, [-s.quer[0], -s.quer[1]]].map(function (u) {
        return abstaende.map(function (a) {
          return Bild.neben(s.p, u, a);
        });
      });
    };
    var zahlen = achsen.striche.map(function (s) {
      return { text: s.text, klasse: "skala", merkmale: { "data-achse": s.achse + 1 }, rang: 4, bei: [s.p],
               seiten: seitlich(s, [6, 16]), reihe: s.achse, weglassbar: true, luft: 4, gruppe: s.achse,
               nochmal: { rang: 5, seiten: null, orte: [].concat.apply([], seitlich(s, [6, 16, 26, 36])), luft: 1 } };
    });
    var labels = namen.concat(eckpunkte, kurz, weitere, gName, spurnamen, zahlen);
    return { labels: labels, belegt: Bild.beschrifte(g, labels, { linien: linien, rahmen: rahmen, bekannt: bild.bekannt,
                                                                   massstab: massstab, belegt: achsen.spitzen }) };
  }

  // The small axis cross beside the triangle large, in group g: each
  // axis's direction 30 pixels long, its name beyond its arrow's tip, the
  // name's box 5 off the tip along the axis; where `ort` puts it, given the
  // box [x0, y0, x1, y1] it takes about the origin. Returns the corners it
  // takes there.
  function achsenkreuz(g, proj, ort) {
    var box = [0, 0, 0, 0];
    var nimm = function (p) {
      box = [Math.min(box[0], p[0]), Math.min(box[1], p[1]), Math.max(box[2], p[0]), Math.max(box[3], p[1])];
    };
    var teile = [];
    [0, 1, 2].forEach(function (i) {
      var achse = [0, 0, 0];
      achse[i] = 1;
      var e = G.einheit(proj(achse));
      if (!e) {
        return;
      }
      // (Measured where it stands first.)
      var name = element("text", { class: "achsenname", x: 0, y: 0 }, "x" + INDEX[i]);
      g.appendChild(name);
      var k = name.getBBox();
      var bis = Bild.plus([0, 0], e, 30);
      var mitte = Bild.plus(bis, e, 5 + (Math.abs(e[0]) * k.width + Math.abs(e[1]) * k.height) / 2);
      nimm(Bild.plus(Bild.plus(bis, e, -10), [-e[1], e[0]], 4));
      nimm(Bild.plus(Bild.plus(bis, e, -10), [e[1], -e[0]], 4));
      nimm([mitte[0] - k.width / 2, mitte[1] - k.height / 2]);
      nimm([mitte[0] + k.width / 2, mitte[1] + k.height / 2]);
      teile.push({ e: e, name: name, k: k, mitte: mitte });
    });
    var o = ort(box);
    teile.forEach(function (t) {
      var bis = Bild.plus(o, t.e, 30);
      g.insertBefore(linie(o, bis, "achse"), t.name);
      g.insertBefore(spitze(bis, t.e), t.name);
      t.name.setAttribute("x", o[0] + t.mitte[0] - t.k.x - t.k.width / 2);
      t.name.setAttribute("y", o[1] + t.mitte[1] - t.k.y - t.k.height / 2);
    });
    return [[box[0] + o[0], box[1] + o[1]], [box[2] + o[0], box[3] + o[1]]];
  }

  // The small axis cross in group g left of the points and the boxes, by
  // 10, its foot by the lowest of them. Returns the corners it takes.
  function kreuzLinks(g, ecken, belegt, proj) {
    var links = Infinity;
    var unten = -Infinity;
    ecken.concat(belegt.map(function (b) {
      return [b.x, b.y + b.height];
    })).forEach(function (p) {
      links = Math.min(links, p[0]);
      unten = Math.max(unten, p[1]);
    });
    return achsenkreuz(g, proj, function (box) {
      return [links - 10 - box[2], unten - box[3]];
    });
  }


  // The shapes of scene s, in the order they lie on each other; the
  // pyramid's lines as `pyramide` gives them.
  function formen(g, s, kanten) {
    // The plane lightly filled between its three points, where it meets every axis apart from O.
    if (s.spur.length === 3 && s.spur.every(function (p) {
      return p.benannt;
    })) {
      g.appendChild(element("polygon", { class: "spurdreieck", points: s.spur.map(function (p) {
        return String(p.p);
      }).join(" ") }));
    }
    s.gestrichelt.forEach(function (l) {
      g.appendChild(linie(l[0], l[1], "hilfslinie"));
    });
    g.appendChild(element("polygon", { class: "dreieck", points: s.ecken.map(String).join(" ") }));
    s.geraden.forEach(function (l) {
      g.appendChild(linie(l[0], l[1], "spur"));
    });
    kanten.forEach(function (l) {
      g.appendChild(linie(l[0], l[1], l[2]));
    });
    if (s.gerade) {
      g.appendChild(linie(s.gerade[0], s.gerade[1], "gerade"));
    }
  }

  // The lateral edges to P, and the perpendicular from P through its foot
  // F to its mirror image P', dashed: [from, to, class] each.
  function pyramide(s) {
    var bei = {};
    s.zusatz.forEach(function (z) {
      bei[z.name] = z.p;
    });
    if (!bei.P) {
      return [];
    }
    var linien = s.ecken.map(function (e) {
      return [e, bei.P, "kante"];
    });
    if (bei.F) {
      linien.push([bei.P, bei.F, "hoehe"]);
    }
    if (bei.F && bei["P'"]) {
      linien.push([bei.F, bei["P'"], "lot"]);
    }
    return linien;
  }

  function punkte(g, s) {
    if (!s.nah) {
      g.appendChild(element("circle", { class: "ursprung", "data-punkt": "O", cx: s.O[0], cy: s.O[1], r: 3 }));
    }
    s.ecken.forEach(function (p, i) {
      g.appendChild(element("circle", { class: "ecke", "data-punkt": ECKEN[i], cx: p[0], cy: p[1], r: 3.5 }));
    });
    s.spur.forEach(function (p) {
      g.appendChild(element("circle", { class: "spurpunkt", "data-punkt": "S" + (p.i + 1), cx: p.p[0], cy: p.p[1], r: 3 }));
    });
    s.zusatz.forEach(function (z) {
      g.appendChild(element("circle", { class: "punkt", "data-punkt": z.name, cx: z.p[0], cy: z.p[1], r: 3.5 }));
    });
  }

  // Scene s as a new group in bild.svg, in place of the last; returns the
  // boxes its labels took.
  function zeichne(bild, s) {
    var g = element("g", {});
    var kanten = pyramide(s);
    formen(g, s, kanten);
    var linien = [[s.ecken[0], s.ecken[1]], [s.ecken[1], s.ecken[2]], [s.ecken[2], s.ecken[0]]];
    linien = linien.concat(kanten, s.geraden, s.gestrichelt, s.gerade ? [s.gerade] : []);
    var achsen = zeichneAchsen(g, bild, s, linien);
    punkte(g, s);
    bild.svg.replaceChild(g, bild.inhalt);
    bild.inhalt = g;
    var rahmen = s.schule ? null : { x: 0, y: 0, width: bild.breite, height: bild.hoehe };
    var setze = function (massstab) {
      return beschrifte(g, bild, s.ecken, s.nah ? null : s.O, linien, achsen, s.spur, rahmen, s.zusatz, s.gerade, massstab);
    };
    if (!s.schule) {
      // The frame first, so that the labels are measured at the scale they are drawn.
      bild.svg.setAttribute("viewBox", "0 0 " + bild.breite + " " + bild.hoehe);
      var belegt = setze(bild.svg.getAttribute("viewBox")).belegt;
      if (s.nah) {
        // In the corner the sphere's margin keeps free.
        achsenkreuz(g, s.proj, function (box) {
          return [5 - box[0], bild.hoehe - 5 - box[3]];
        });
      }
      return belegt;
    }
    var ausdehnung = s.ecken.concat(s.zusatz.map(function (z) {
      return z.p;
    }), s.nah ? [] : [s.O], G.flach(s.achsenenden), G.flach(s.geraden), s.gerade || []);
    // The school view's frame fits its labels, whose size as an engine
    // draws them changes a little with the frame's scale: measured within
    // a frame as wide as the labels will likely make it, and placed again
    // where the frame they took drew them larger, at most twice.
    var rand = Bild.umfang(ausdehnung, [], RAND + 20);
    for (var mal = 0; ; ++mal) {
      bild.svg.setAttribute("viewBox", rand.join(" "));
      var gesetzt = setze(bild.svg.getAttribute("viewBox"));
      var kreuz = s.nah ? element("g", {}) : null;
      var punkteKreuz = [];
      if (kreuz) {
        g.appendChild(kreuz);
        punkteKreuz = kreuzLinks(kreuz, s.ecken, gesetzt.belegt, s.proj);
      }
      rand = Bild.umfang(ausdehnung.concat(punkteKreuz), gesetzt.belegt, RAND);
      bild.svg.setAttribute("viewBox", rand.join(" "));
      if (mal === 2 || !Bild.gewachsen(gesetzt.labels)) {
        return gesetzt.belegt;
      }
      Array.prototype.slice.call(g.querySelectorAll("text, line.fuehrung")).forEach(function (e) {
        e.parentNode.removeChild(e);
      });
      if (kreuz) {
        g.removeChild(kreuz);
      }
    }
  }

  return { zeichne: zeichne };
})();
