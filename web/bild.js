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

  // The labels [text, class] as text elements in the picture, each with its
  // box measured from its anchor. All are added before any is measured, so
  // that the page is laid out once; a size already known from `bekannt`
  // (text and class to box) is not measured again.
  function texte(svg, liste, bekannt) {
    var neu = liste.map(function (l) {
      var t = element("text", { class: l[1], x: 0, y: 0 }, l[0]);
      svg.appendChild(t);
      return t;
    });
    return neu.map(function (t, i) {
      var schluessel = liste[i][1] + "\n" + liste[i][0];
      var mass = bekannt && bekannt.get(schluessel);
      if (!mass) {
        var b = t.getBBox();
        mass = { x: b.x, y: b.y, width: b.width, height: b.height };
        if (bekannt) {
          bekannt.set(schluessel, mass);
        }
      }
      return { element: t, mass: mass };
    });
  }

  // Puts a label (from texte) at the first of its places (centres for a
  // box of its size) that keeps it apart from the boxes in `belegt` and off
  // the lines, nearer its own point (bezug[0]) than the others and, with
  // `wie.grenze`, within that many pixels of it, so that it reads as
  // belonging there; failing that, with `wie.ueberLinien`, at the first
  // such place that is apart but over a line; failing that, as the
  // shorter label `wie.kurz` where given; failing that, at the first place
  // apart and off the lines; failing that, at the first, or nowhere where
  // it may be left out. Where `rahmen` is given, a place must lie
  // inside it. Returns its box, which `belegt` now holds, or null.
  function setze(belegt, linien, bezug, label, orte, weglassbar, rahmen, wie) {
    var mass = label.mass;
    var hb = mass.width / 2;
    var hh = mass.height / 2;
    var grenze = wie && wie.grenze !== undefined ? wie.grenze : Infinity;
    function kandidat(ort) {
      var mitte = ort(hb, hh);
      return { x: mitte[0] - hb, y: mitte[1] - hh, width: mass.width, height: mass.height, mitte: mitte };
    }
    // With `wie.luft`, that much room around it too, so that two numbers
    // side by side do not read as one.
    var luft = (wie && wie.luft) || 0;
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
      var eigen = abstandZurBox(k, bezug[0]);
      return eigen <= grenze && bezug.slice(1).every(function (p) {
        return eigen + vorsprung < abstandZurBox(k, p);
      });
    }
    // A place clearly nearer its own point first (by a pixel at least,
    // which an engine's rounding of a glyph's place does not undo), off
    // the lines and then over one, then one nearer at all.
    var wahl = null;
    var knapp = null;
    var ueberLinie = null;
    var knappUeberLinie = null;
    var erstesFreies = null;
    for (var i = 0; i < orte.length && !wahl; ++i) {
      var k = kandidat(orte[i]);
      if (!apart(k)) {
        continue;
      }
      var frei = !linien.some(function (s) {
        return kreuzt(k, s[0], s[1]);
      });
      if (nah(k, 0)) {
        var klar = nah(k, 1);
        if (frei) {
          wahl = klar ? k : null;
          knapp = knapp || k;
        } else if (wie && wie.ueberLinien) {
          ueberLinie = ueberLinie || (klar ? k : null);
          knappUeberLinie = knappUeberLinie || k;
        }
      } else if (frei) {
        erstesFreies = erstesFreies || k;
      }
    }
    wahl = wahl || ueberLinie || knapp || knappUeberLinie;
    // A shorter label where this one finds no place near its point.
    if (wie && wie.kurz) {
      var statt = wahl ? wie.kurz : label;
      statt.element.parentNode.removeChild(statt.element);
      if (!wahl) {
        return setze(belegt, linien, bezug, wie.kurz, orte, weglassbar, rahmen,
                     { grenze: wie.grenze, ueberLinien: wie.ueberLinien, bezug: wie.bezug });
      }
    }
    wahl = wahl || erstesFreies;
    if (!wahl) {
      if (weglassbar) {
        label.element.parentNode.removeChild(label.element);
        return null;
      }
      wahl = kandidat(orte[0]);
    }
    // The box's corner where it was measured from the text's anchor.
    label.element.setAttribute("x", wahl.x - mass.x);
    label.element.setAttribute("y", wahl.y - mass.y);
    var box = { x: wahl.x, y: wahl.y, width: wahl.width, height: wahl.height };
    belegt.push(box);
    return box;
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
    texte: texte,
    setze: setze,
    neben: neben,
    umfang: umfang,
  };
})();
