// What the two pictures beside the report share: SVG elements, and labels
// placed apart from each other and off the lines, measured all at once so
// that the page is laid out once per picture, not once per label.
"use strict";
var Bild = (function () {
  var SVG = "http://www.w3.org/2000/svg";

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

  function plus(p, q, s) {
    return [p[0] + s * q[0], p[1] + s * q[1]];
  }

  function gedreht(u, winkel) {
    var c = Math.cos(winkel);
    var s = Math.sin(winkel);
    return [c * u[0] - s * u[1], s * u[0] + c * u[1]];
  }

  function ueberlappen(a, b) {
    return a.x < b.x + b.width + 2 && b.x < a.x + a.width + 2 && a.y < b.y + b.height + 2 && b.y < a.y + a.height + 2;
  }

  // The line pq crosses the box, grown by 1 (Liang and Barsky's clipping).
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

  // Each label's text as a text element in the picture, with its box
  // measured from its anchor (label.element, label.mass). All are added
  // before any is measured, so that the page is laid out once; a size
  // already known from `bekannt` (class, text and the frame `massstab`
  // that scales it, to box) is not measured again.
  function texte(svg, labels, bekannt, massstab) {
    labels.forEach(function (l) {
      var eigenschaften = { class: l.klasse, x: 0, y: 0 };
      for (var k in l.merkmale) {
        eigenschaften[k] = l.merkmale[k];
      }
      l.element = element("text", eigenschaften, l.text);
      svg.appendChild(l.element);
    });
    labels.forEach(function (l) {
      var schluessel = l.klasse + "\n" + l.text + "\n" + (massstab || "");
      var mass = bekannt && bekannt.get(schluessel);
      if (!mass) {
        var b = l.element.getBBox();
        mass = { x: b.x, y: b.y, width: b.width, height: b.height };
        if (bekannt) {
          bekannt.set(schluessel, mass);
        }
      }
      l.mass = mass;
    });
  }

  // The label's places (centres for a box of its size) that keep it apart
  // from the boxes in `belegt` (and, with `label.luft`, that much room
  // around it, so that two numbers side by side do not read as one) and
  // inside `umgebung.rahmen` where given: `nah`, the first nearer its own
  // point (label.bei[0]) than the others and within `grenze` pixels of it
  // (less a tenth, which an engine's hinting of the text at another scale
  // does not undo),
  // off the lines, or with `label.ueberLinien` over one; the first clearly
  // nearer (by a pixel at least, which an engine's rounding of a glyph's
  // place does not undo) goes before one nearer at all. `frei`, the first
  // off the lines but not near, sought only with `alle`. With `fern`, only places farther out than
  // `fern.ab` pixels count as near, and only where a leader line from the
  // point to the box crosses no box taken and, unless `fern.ueber`, no
  // line; one nearer another point too where `fern.naeher`: there the
  // leader tells whose it is.
  function suche(label, belegt, umgebung, grenze, fern, alle) {
    var mass = label.mass;
    var rahmen = umgebung.rahmen;
    var luft = label.luft || 0;
    function apart(k) {
      var weit = { x: k.x - luft, y: k.y - luft, width: k.width + 2 * luft, height: k.height + 2 * luft };
      return (
        (!rahmen ||
          (k.x >= rahmen.x && k.y >= rahmen.y && k.x + k.width <= rahmen.x + rahmen.width &&
            k.y + k.height <= rahmen.y + rahmen.height)) &&
        !belegt.some(function (b) {
          return ueberlappen(b, weit);
        })
      );
    }
    // Nearer its point than every other by `vorsprung` pixels.
    function nah(k, vorsprung) {
      var eigen = abstandZurBox(k, label.bei[0]);
      return eigen <= 0.9 * grenze && (!fern || (eigen > fern.ab && fuehrungFrei(fuehrung(label.bei[0], k)))) &&
        ((fern && fern.naeher) || label.bei.slice(1).every(function (p) {
          return eigen + vorsprung < abstandZurBox(k, p);
        }));
    }
    // A leader line that crosses no box taken and, unless `fern.ueber`, no line.
    function fuehrungFrei(f) {
      return !belegt.some(function (b) {
        return kreuzt(b, f[0], f[1]);
      }) && (fern.ueber || !umgebung.linien.some(function (s) {
        return abstandDerStrecken(f[0], f[1], s[0], s[1]) < 2;
      }));
    }
    var wahl = null;
    var knapp = null;
    var ueberLinie = null;
    var knappUeberLinie = null;
    var erstesFreies = null;
    for (var i = 0; i < label.orte.length && !wahl; ++i) {
      var k = kandidat(label.orte[i], mass);
      // (Only a place near counts, unless `alle`.)
      var eigen = label.bei ? abstandZurBox(k, label.bei[0]) : 0;
      if ((!alle && (eigen > 0.9 * grenze || (fern && eigen <= fern.ab))) || !apart(k)) {
        continue;
      }
      var frei = !umgebung.linien.some(function (s) {
        return kreuzt(k, s[0], s[1]);
      });
      if (nah(k, 0)) {
        var klar = nah(k, 1);
        if (frei) {
          wahl = klar ? k : null;
          knapp = knapp || k;
        } else if (label.ueberLinien) {
          ueberLinie = ueberLinie || (klar ? k : null);
          knappUeberLinie = knappUeberLinie || k;
        }
      } else if (frei) {
        erstesFreies = erstesFreies || k;
      }
    }
    return { nah: wahl || ueberLinie || knapp || knappUeberLinie, klar: wahl || ueberLinie, frei: erstesFreies };
  }

  // How far apart the segments pq and rs are: 0 where they cross.
  function abstandDerStrecken(p, q, r, s) {
    function seite(a, b, c) {
      return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    }
    if (seite(p, q, r) * seite(p, q, s) < 0 && seite(r, s, p) * seite(r, s, q) < 0) {
      return 0;
    }
    function zurStrecke(a, b, c) {
      var d = [b[0] - a[0], b[1] - a[1]];
      var dd = d[0] * d[0] + d[1] * d[1];
      var t = dd > 0 ? Math.max(0, Math.min(1, ((c[0] - a[0]) * d[0] + (c[1] - a[1]) * d[1]) / dd)) : 0;
      var x = c[0] - a[0] - t * d[0];
      var y = c[1] - a[1] - t * d[1];
      return Math.sqrt(x * x + y * y);
    }
    return Math.min(zurStrecke(p, q, r), zurStrecke(p, q, s), zurStrecke(r, s, p), zurStrecke(r, s, q));
  }

  // A leader line from point p towards the middle of the box k: from
  // beside the point's dot to a little short of the box's edge.
  function fuehrung(p, k) {
    var c = [k.x + k.width / 2, k.y + k.height / 2];
    var d = [c[0] - p[0], c[1] - p[1]];
    var t = 0;
    [[k.x, k.width], [k.y, k.height]].forEach(function (seite, i) {
      if (p[i] < seite[0]) {
        t = Math.max(t, (seite[0] - p[i]) / d[i]);
      } else if (p[i] > seite[0] + seite[1]) {
        t = Math.max(t, (seite[0] + seite[1] - p[i]) / d[i]);
      }
    });
    var l = Math.sqrt(d[0] * d[0] + d[1] * d[1]) || 1;
    return [plus(p, d, 5 / l), plus(p, d, t - 2 / l)];
  }

  // The box of the label's size centred on the place `ort` gives for it.
  function kandidat(ort, mass) {
    var mitte = ort(mass.width / 2, mass.height / 2);
    return { x: mitte[0] - mass.width / 2, y: mitte[1] - mass.height / 2, width: mass.width, height: mass.height };
  }

  function entferne(label) {
    label.element.parentNode.removeChild(label.element);
  }

  // Puts a label at its first place near its point and off the lines
  // (see suche), or as its shorter form `label.kurz` there. Failing that,
  // where it has `label.fern`, within that many of its heights with a
  // leader line to its point (label.fuehrung): the leader off the lines
  // and the label nearer its point than the others first, then the leader
  // off the lines, then over them. Failing that, with `label.ueberLinien`,
  // near over a line; failing that, at its first place apart and off the
  // lines; failing that, at its first, or nowhere where
  // `label.weglassbar`. Returns its box, which `belegt` now holds, or
  // null. `label.grenze` of its heights is how near it must stand; a
  // shorter form keeps its label's.
  function setze(label, belegt, umgebung) {
    var hoehe = label.mass.height;
    var grenze = label.grenze !== undefined ? label.grenze * hoehe : Infinity;
    var formen = [label].concat(label.kurz ? [Object.assign({}, label, { element: label.kurz.element,
                                                                          mass: label.kurz.mass, kurz: null })] : []);
    var weiter = label.fern * hoehe;
    // Each way: how near, how far out with a leader, over lines, and
    // whether only a place clearly nearer its point counts. Where a leader
    // may be drawn, one goes before a place only just nearer.
    var wege = (label.fern ? [[grenze, null, false, true], [weiter, { ab: grenze, naeher: false }, false, true],
                              [weiter, { ab: grenze, naeher: true }, false, true],
                              [weiter, { ab: 8, naeher: true, ueber: true }, false, true]] : []).concat(
      [[grenze, null, false, false]], label.ueberLinien ? [[grenze, null, true, false]] : []);
    var wahl = null;
    var form = label;
    var fern = null;
    // (A way sought again for a place only just nearer is not searched again.)
    var gesucht = {};
    for (var i = 0; i < wege.length && !wahl; ++i) {
      for (var j = 0; j < formen.length && !wahl; ++j) {
        var schluessel = [j, wege[i][0], JSON.stringify(wege[i][1]), wege[i][2]].join();
        var ort = gesucht[schluessel] = gesucht[schluessel] ||
          suche(Object.assign({}, formen[j], { ueberLinien: wege[i][2] }), belegt, umgebung, wege[i][0], wege[i][1]);
        wahl = wege[i][3] ? ort.klar : ort.nah;
        form = formen[j];
        fern = wege[i][1];
      }
    }
    if (!wahl) {
      form = label;
      fern = null;
      wahl = suche(label, belegt, umgebung, grenze, null, true).frei;
    }
    formen.forEach(function (f) {
      if (f !== form) {
        entferne(f);
      }
    });
    label.element = form.element;
    label.mass = form.mass;
    if (!wahl) {
      if (label.weglassbar) {
        entferne(label);
        return null;
      }
      wahl = kandidat(label.orte[0], label.mass);
    }
    // The box's corner where it was measured from the text's anchor.
    label.element.setAttribute("x", wahl.x - form.mass.x);
    label.element.setAttribute("y", wahl.y - form.mass.y);
    label.fuehrung = fern ? fuehrung(label.bei[0], wahl) : null;
    belegt.push(wahl);
    return wahl;
  }

  // The side of a row of labels (`label.reihe`: a tick's numbers along
  // their axis, all on one side, not zig-zag across it): of the places
  // `label.seiten` gives each, the side where most of the row find room.
  function seiteDerReihe(reihe, belegt, umgebung) {
    var beste = 0;
    var meiste = -1;
    reihe[0].seiten.forEach(function (x, seite) {
      var platz = reihe.filter(function (l) {
        return suche(Object.assign({}, l, { orte: l.seiten[seite] }), belegt, umgebung, Infinity).nah;
      }).length;
      if (platz > meiste) {
        meiste = platz;
        beste = seite;
      }
    });
    return beste;
  }

  // A picture's labels, each a record: its `text` and `klasse` (and
  // `merkmale`, further attributes), its point and the others it must
  // stand nearer its own than (`bei`), its places to try (`orte`, each
  // giving a centre for a box of half size (hb, hh)), how it may stand
  // (`grenze`, `fern`, `ueberLinien`, `luft`, `weglassbar`, `kurz`: see setze and
  // suche) and its rank: lower first, equal ranks in the list's order.
  // A label that finds no place and has `nochmal` is tried again in the
  // rank it gives, with the places and ways it gives, unless a label of
  // its `gruppe` stands by then. A label that is another's shorter form
  // stands only in that one's stead. Measured at once, placed in turn by
  // rank, each apart from the boxes taken (`umgebung.belegt` at first)
  // and off `umgebung.linien`; each label's box, or null, in label.box.
  // Returns the boxes taken.
  function beschrifte(svg, labels, umgebung) {
    texte(svg, labels, umgebung.bekannt, umgebung.massstab);
    // The leader lines drawn are lines the labels after keep off.
    umgebung = Object.assign({}, umgebung, { linien: umgebung.linien.slice() });
    var seiten = {};
    var belegt = (umgebung.belegt || []).slice();
    var kurzformen = labels.map(function (l) {
      return l.kurz;
    });
    var reihe = labels.filter(function (l) {
      return kurzformen.indexOf(l) < 0;
    }).sort(function (a, b) {
      return a.rang - b.rang;
    });
    var gruppen = {};
    for (var i = 0; i < reihe.length; ++i) {
      var label = reihe[i];
      if (label.wieder) {
        if (gruppen[label.gruppe]) {
          continue;
        }
        svg.appendChild(label.element);
      }
      if (label.seiten) {
        if (!(label.reihe in seiten)) {
          seiten[label.reihe] = seiteDerReihe(reihe.filter(function (l) {
            return l.seiten && l.reihe === label.reihe && !l.wieder;
          }), belegt, umgebung);
        }
        label.orte = label.seiten[seiten[label.reihe]];
      }
      label.box = setze(label, belegt, umgebung);
      if (label.fuehrung) {
        var f = label.fuehrung;
        svg.insertBefore(element("line", { class: "fuehrung", "data-fuer": label.element.textContent,
                                           x1: f[0][0], y1: f[0][1], x2: f[1][0], y2: f[1][1], stroke: "currentColor",
                                           "stroke-width": 0.75, "vector-effect": "non-scaling-stroke" }),
                         label.element);
        umgebung.linien.push(f);
      }
      if (label.box && label.gruppe !== undefined) {
        gruppen[label.gruppe] = true;
      }
      if (!label.box && label.nochmal) {
        var wieder = Object.assign({}, label, label.nochmal, { nochmal: null, wieder: true });
        var j = i + 1;
        while (j < reihe.length && reihe[j].rang <= wieder.rang) {
          ++j;
        }
        reihe.splice(j, 0, wieder);
      }
    }
    return belegt;
  }

  // Whether a label placed is drawn larger than it was measured, by more
  // than the pixel of room each side keeps: an engine sets SVG text in a
  // font of the size it has on the screen, hinted or rounded (WebKit by as
  // much as a tenth), so that a frame's scale changes the text's size.
  // (Smaller, it stays inside its box.)
  function gewachsen(labels) {
    return labels.some(function (l) {
      if (!l.box) {
        return false;
      }
      var b = l.element.getBBox();
      return b.width > l.mass.width + 1 || b.height > l.mass.height + 1;
    });
  }

  // How far point p lies from the box: 0 inside it.
  function abstandZurBox(k, p) {
    var dx = Math.max(k.x - p[0], 0, p[0] - k.x - k.width);
    var dy = Math.max(k.y - p[1], 0, p[1] - k.y - k.height);
    return Math.sqrt(dx * dx + dy * dy);
  }

  // A place at distance `abstand` from point p in direction u, for the
  // nearest edge of a box of half size (hb, hh).
  function neben(p, u, abstand) {
    return function (hb, hh) {
      return plus(p, u, abstand + Math.abs(u[0]) * hb + Math.abs(u[1]) * hh);
    };
  }

  // The smallest box, grown by `rand`, around the points and boxes, as a
  // viewBox's four numbers.
  function umfang(punkte, boxen, rand) {
    var x0 = Infinity;
    var y0 = Infinity;
    var x1 = -Infinity;
    var y1 = -Infinity;
    punkte.forEach(function (p) {
      x0 = Math.min(x0, p[0]);
      y0 = Math.min(y0, p[1]);
      x1 = Math.max(x1, p[0]);
      y1 = Math.max(y1, p[1]);
    });
    boxen.forEach(function (box) {
      x0 = Math.min(x0, box.x);
      y0 = Math.min(y0, box.y);
      x1 = Math.max(x1, box.x + box.width);
      y1 = Math.max(y1, box.y + box.height);
    });
    return [x0 - rand, y0 - rand, x1 - x0 + 2 * rand, y1 - y0 + 2 * rand];
  }

  // Lays out, unseen, a label of each kind of both pictures with every
  // character they use, and removes it: the first picture then finds its
  // fonts loaded and its glyphs shaped, which on a fresh page takes longer
  // than drawing it. Meant for a moment while the user types.
  function vorwaermen() {
    if (document.getElementById("zeichnung") || document.getElementById("raumbild")) {
      return;
    }
    var probe = document.createElement("div");
    probe.setAttribute("aria-hidden", "true");
    probe.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; visibility: hidden";
    var texte = [];
    [["zeichnung", ["name", "grad", "laenge"]], ["raumbild", ["name", "achsenname", "skala"]]].forEach(function (bild) {
      var svg = element("svg", { id: bild[0] });
      bild[1].forEach(function (klasse) {
        var t = element("text", { class: klasse }, "ABCx\u2081\u2082\u2083 0123456789.e+-\u2212\u00b7\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b()|°");
        svg.appendChild(t);
        texte.push(t);
      });
      probe.appendChild(svg);
    });
    document.body.appendChild(probe);
    texte.forEach(function (t) {
      t.getBBox();
    });
    document.body.removeChild(probe);
  }

  return {
    vorwaermen: vorwaermen,
    element: element,
    plus: plus,
    gedreht: gedreht,
    beschrifte: beschrifte,
    gewachsen: gewachsen,
    neben: neben,
    umfang: umfang,
  };
})();
