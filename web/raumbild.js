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
  // Label sizes by class and text: a turned picture is drawn without
  // laying out the page.
  var bekannt = new Map();
  // The picture on the page: its SVG, what the report gives it (modell),
  // its size, the tick step and the turned views' spheres, and the view.
  var bild = null;

  function zeichne(ansicht) {
    var s = Raumgeometrie.szene(bild.modell, ansicht, bild.breite, bild.hoehe, bild.kugeln);
    return Raumzeichnung.zeichne(bild, s);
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
    nahKnopf.hidden = !modell.normiert.winzig;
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
    zeichne({ schule: true, nah: false, ebene: true });
    bild.kugeln = Raumgeometrie.kugeln(bild.modell, bild.breite, bild.hoehe);
  }

  // The points beside the triangle, by name (P, F, P'), or none: drawn in
  // the view that stands, on axes and a scale that hold them too.
  function punkte(zusatz) {
    if (!bild) {
      return;
    }
    var modell = Raumgeometrie.modell(bild.bericht, zusatz);
    if (!modell) {
      return;
    }
    bild.modell = modell;
    bild.schritt = Raumgeometrie.tickschritt(modell, bild.breite, bild.hoehe, 2 * SCHRIFT);
    bild.kugeln = Raumgeometrie.kugeln(modell, bild.breite, bild.hoehe);
    neuZeichnen();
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

  // On paper, the school's view of the whole.
  window.addEventListener("beforeprint", function () {
    if (bild) {
      zeichne({ schule: true, nah: false, ebene: bild.ansicht.ebene });
    }
  });
  window.addEventListener("afterprint", function () {
    if (bild) {
      neuZeichnen();
    }
  });

  return { bereite: bereite, miss: miss, zeige: zeigeSchule, entferne: entferne, punkte: punkte };
})();
