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
// This is the picture's life on the page; its geometry is Raumgeometrie,
// its drawing Raumzeichnung, its turning Raumbedienung.
"use strict";
var Raumbild = (function () {
  var SCHRIFT = 13; // label size in pixels, the picture's units
  var ECKEN = ["A", "B", "C"];
  var feld = document.getElementById("raumbildfeld");
  var schraegbild = document.getElementById("schraegbild");
  var nahKnopf = document.getElementById("nah");
  var ebeneKnopf = document.getElementById("ebene");
  var legende = document.getElementById("koordinaten");
  var erklaerung = document.getElementById("raumlegende");
  // Below this share of the picture's width, each way, the triangle can be
  // seen large.
  var KLEIN = 1 / 5;
  // Label sizes by class and text: a turned picture is drawn without
  // laying out the page.
  var bekannt = new Map();
  // The picture on the page: its SVG, what the report gives it (modell),
  // its size, the tick step and the turned views' spheres, and the view.
  var bild = null;

  // What the legend names, in its order, by the class of what is drawn:
  // the swatch's shape and the words, or a function of the drawn group
  // that gives them.
  var ARTEN = [
    ["dreieck", "flaeche", "Dreieck ABC"],
    ["kante", "linie", "Seitenkanten der Pyramide ABCP"],
    ["hoehe", "linie", "Lot von P auf E (Höhe der Pyramide)"],
    ["lot", "linie", "Lot verlängert bis P\u2032"],
    ["gerade", "linie", "Gerade g"],
    ["punkt", "punkt", function (g) {
      var namen = { P: "Punkt P", F: "Lotfußpunkt F", "P'": "Spiegelpunkt P\u2032", Q: "Durchstoßpunkt Q" };
      return Array.prototype.map.call(g.querySelectorAll("circle.punkt"), function (c) {
        return namen[c.getAttribute("data-punkt")];
      }).join(", ");
    }],
    ["spur", "linie", "Spurgeraden der Ebene E"],
    ["spurpunkt", "punkt", function (g) {
      var namen = [];
      Array.prototype.forEach.call(g.querySelectorAll("text.spurname"), function (t) {
        if (namen.indexOf(t.textContent) < 0) {
          namen.push(t.textContent);
        }
      });
      return (g.querySelectorAll("circle.spurpunkt").length > 1 ? "Spurpunkte" : "Spurpunkt") +
        (namen.length ? " " + namen.sort().join(", ") : " im Ursprung O");
    }],
    ["spurdreieck", "flaeche", "Ebene E zwischen den Spurpunkten"],
    ["hilfslinie", "linie", "Hilfslinien zu den Eckpunkten"],
    ["achse", "linie", "Koordinatenachsen"],
  ];
  var MUSTER = {
    flaeche: ["polygon", { points: "3,12 25,12 17,2" }],
    linie: ["line", { x1: 2, y1: 7, x2: 26, y2: 7 }],
    punkt: ["circle", { cx: 14, cy: 7, r: 3.5 }],
  };

  // The legend of what the picture draws, each kind in its colours (the
  // swatch has the drawn class); built anew only where that changed.
  function erklaere() {
    var g = bild.inhalt;
    var eintraege = [];
    ARTEN.forEach(function (a) {
      if (g.querySelector("." + a[0])) {
        eintraege.push([a[0], a[1], typeof a[2] === "function" ? a[2](g) : a[2]]);
      }
    });
    var schluessel = JSON.stringify(eintraege);
    if (schluessel === bild.erklaert) {
      return;
    }
    bild.erklaert = schluessel;
    erklaerung.textContent = "";
    eintraege.forEach(function (e) {
      var li = document.createElement("li");
      var muster = Bild.element("svg", { class: "muster", viewBox: "0 0 28 14", width: 28, height: 14,
                                         "aria-hidden": "true", focusable: "false" });
      var form = MUSTER[e[1]];
      muster.appendChild(Bild.element(form[0], Object.assign({ class: e[0] }, form[1])));
      li.appendChild(muster);
      li.appendChild(document.createTextNode(e[2]));
      erklaerung.appendChild(li);
    });
  }

  function zeichne(ansicht) {
    var s = Raumgeometrie.szene(bild.modell, ansicht, bild.breite, bild.hoehe, bild.kugeln);
    Raumzeichnung.zeichne(bild, s);
    erklaere();
    return s;
  }

  // The school's view of the whole with its plane, as a picture starts:
  // where the triangle takes less than KLEIN of its width each way, it is
  // offered large; elsewhere no longer shown large.
  function zeichneSchule() {
    var s = zeichne({ schule: true, nah: false, ebene: true });
    var breite = Number(bild.svg.getAttribute("viewBox").split(" ")[2]);
    var spanne = function (k) {
      var werte = s.ecken.map(function (p) {
        return p[k];
      });
      return Math.max.apply(null, werte) - Math.min.apply(null, werte);
    };
    nahKnopf.hidden = !(Math.max(spanne(0), spanne(1)) < KLEIN * breite);
    if (nahKnopf.hidden && bild.ansicht.nah) {
      bild.ansicht = Raumbedienung.mit(bild.ansicht, { nah: false });
      nahKnopf.setAttribute("aria-pressed", "false");
    }
  }

  function neuZeichnen() {
    zeichne(Raumbedienung.ansicht(bild.ansicht));
  }

  // Sets the view, and the buttons that show it.
  function zeige(ansicht) {
    bild.ansicht = ansicht;
    nahKnopf.setAttribute("aria-pressed", String(ansicht.nah));
    ebeneKnopf.setAttribute("aria-pressed", String(ansicht.ebene));
    neuZeichnen();
  }

  function drehe(dphi, dtheta) {
    if (bild) {
      zeige(Raumbedienung.gedreht(bild.ansicht, dphi, dtheta));
    }
  }

  function entferne() {
    if (bild) {
      bild.svg.parentNode.removeChild(bild.svg);
      bild = null;
    }
    erklaerung.textContent = "";
    feld.hidden = true;
  }

  // The vertices as typed, and whether they are too long for the picture.
  function beschriftung(b) {
    var texte = ECKEN.map(function (e) {
      return e + "(" + b[e].map(Schreibweise.koordinate).join(" | ") + ")";
    });
    // Long coordinates stand under the picture, where they can wrap.
    var kurz = texte.some(function (t) {
      return t.length > 24;
    });
    legende.textContent = texte.join(", ");
    legende.hidden = !kurz;
    return { texte: texte, kurz: kurz };
  }

  function leeresSvg(texte) {
    var svg = Bild.element("svg", {
      id: "raumbild",
      role: "img",
      tabindex: "0",
      "aria-labelledby": "raumbild-titel",
      "aria-describedby": "drehhinweis",
      preserveAspectRatio: "xMidYMid meet",
    });
    svg.appendChild(Bild.element("title", { id: "raumbild-titel" },
                                 "Das Dreieck ABC im räumlichen Koordinatensystem: " + texte.join(", ") + "."));
    return svg;
  }

  // Puts the empty picture in its place, beside the flat drawing: where
  // there is one, the vertices are finite and apart. miss reads its size,
  // zeigeSchule draws it in the school's view.
  function bereite(b) {
    entferne();
    var modell = Raumgeometrie.modell(b);
    if (!modell) {
      return false;
    }
    feld.hidden = false;
    var namen = beschriftung(b);
    var svg = leeresSvg(namen.texte);
    var inhalt = Bild.element("g", {});
    svg.appendChild(inhalt);
    feld.insertBefore(svg, feld.firstChild);
    bild = { svg: svg, inhalt: inhalt, modell: modell, punkte: namen.texte, kurz: namen.kurz, bekannt: bekannt,
             ansicht: Raumbedienung.anfang(), bericht: b };
    nahKnopf.hidden = true;
    ebeneKnopf.hidden = !Raumgeometrie.zeigtEbene(modell);
    nahKnopf.setAttribute("aria-pressed", "false");
    ebeneKnopf.setAttribute("aria-pressed", "true");
    Raumbedienung.verbinde(svg, drehe);
    return true;
  }

  function miss() {
    var rahmen = bild.svg.getBoundingClientRect();
    bild.breite = rahmen.width || 400;
    bild.hoehe = rahmen.height || 300;
  }

  // After miss: the school view, with ticks two label heights apart on x2
  // (a tick's number is left out where it would touch another), and the
  // turned views' spheres.
  function zeigeSchule() {
    bild.schritt = Raumgeometrie.tickschritt(bild.modell, bild.breite, bild.hoehe, 2 * SCHRIFT);
    zeichneSchule();
    bild.kugeln = Raumgeometrie.kugeln(bild.modell, bild.breite, bild.hoehe);
  }

  // The points beside the triangle, by name (P, F, P', Q), or none, and
  // the line g through P along `richtung` (or none): drawn in the view
  // that stands, on axes and a scale that hold them too.
  function punkte(zusatz, richtung) {
    if (!bild) {
      return;
    }
    var modell = Raumgeometrie.modell(bild.bericht, zusatz, richtung);
    if (!modell) {
      return;
    }
    bild.modell = modell;
    bild.schritt = Raumgeometrie.tickschritt(modell, bild.breite, bild.hoehe, 2 * SCHRIFT);
    bild.kugeln = Raumgeometrie.kugeln(modell, bild.breite, bild.hoehe);
    zeichneSchule();
    var a = bild.ansicht;
    if (a.gedreht || a.nah || !a.ebene) {
      neuZeichnen();
    }
  }

  schraegbild.addEventListener("click", function () {
    if (bild) {
      zeige(Raumbedienung.schule(bild.ansicht));
    }
  });

  nahKnopf.addEventListener("click", function () {
    if (bild) {
      zeige(Raumbedienung.mit(bild.ansicht, { nah: !bild.ansicht.nah }));
    }
  });

  ebeneKnopf.addEventListener("click", function () {
    if (bild) {
      zeige(Raumbedienung.mit(bild.ansicht, { ebene: !bild.ansicht.ebene }));
    }
  });

  // On paper, the school's view of the whole; on the task sheet without
  // the plane, whose points are for the student to find: no tick number
  // gives way to them there.
  window.addEventListener("beforeprint", function () {
    if (bild) {
      var aufgabe = document.getElementById("druckart").value === "aufgabe";
      zeichne({ schule: true, nah: false, ebene: bild.ansicht.ebene && !aufgabe });
    }
  });
  window.addEventListener("afterprint", function () {
    if (bild) {
      neuZeichnen();
    }
  });

  return { bereite: bereite, miss: miss, zeige: zeigeSchule, entferne: entferne, punkte: punkte };
})();
