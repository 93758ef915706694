// What the page shows beside the program's screen, and in which order. The
// report is the program's text and paints first (the program waits for
// that before it works out what the page shows); then come both pictures,
// and after their paint the table and the Rechenweg. No picture, table
// or Rechenweg without the flat drawing.
"use strict";
var Seite = (function () {
  var feld = document.getElementById("zeichnungsfeld");
  // The report whose steps are pending; a new run or a new report ends
  // the steps of the one before.
  var lauf = 0;
  var offen = 0;
  // The report that stands.
  var letzter = null;

  // Both pictures, placed before either reads its size, so that the page
  // is laid out once for both; false where there is no flat drawing.
  function bilder(b) {
    if (Zeichnung.bereite(b) && Raumbild.bereite(b)) {
      Raumbild.miss();
      Zeichnung.zeige();
      Raumbild.zeige();
      return true;
    }
    entferne();
    return false;
  }

  var angabenFeld = document.getElementById("angaben");
  var tabelle = document.getElementById("kenngroessen");

  // The table and the Rechenweg in one step: laid out together, once, and
  // the table's formulas broken to the column's width (the Rechenweg's
  // break as their sections come near the view).
  function angaben(b) {
    Tabelle.zeige(b);
    // (Measured before the Rechenweg stands in the page, so that
    // measuring lays out the table alone.)
    Umbruch.alle(tabelle);
    return Rechenweg.zeige(b);
  }

  // A column that changes its width breaks its formulas anew, and so does
  // a print, to the width of the sheet.
  // (Watched on the column's frame, whose size its content does not
  // change; broken in the next frame: a scroll bar that comes or goes
  // changes the width again.)
  var breite = 0;
  var geplant = false;
  if (typeof ResizeObserver === "function") {
    new ResizeObserver(function () {
      if (angabenFeld.clientWidth !== breite && !geplant) {
        geplant = true;
        requestAnimationFrame(function () {
          geplant = false;
          breite = angabenFeld.clientWidth;
          Umbruch.neu(tabelle);
        });
      }
    }).observe(feld);
  }
  window.addEventListener("beforeprint", function () {
    document.documentElement.classList.add("druckmass");
    Umbruch.ganz(angabenFeld);
    document.documentElement.classList.remove("druckmass");
  });
  window.addEventListener("afterprint", function () {
    Umbruch.neu(tabelle);
  });

  var SCHRITTE = [bilder, angaben];

  // A frame's callback runs before its paint; a task it posts, after.
  function nachDemMalen(f) {
    requestAnimationFrame(function () {
      setTimeout(f, 0);
    });
  }

  // Resolves once the report on the screen has been painted; until what
  // belongs beside it comes, the page is not done.
  var gemalt = 0;
  function nachDemBericht() {
    var mein = ++lauf;
    offen = SCHRITTE.length;
    return new Promise(function (weiter) {
      nachDemMalen(function () {
        gemalt = mein;
        weiter();
      });
    });
  }

  // Shows what belongs beside the report b; `gezeigt` is called once the
  // pictures stand, which narrows the screen, and once all stands, the
  // input for a point P asks `programm` (punkt.js). Each step after a paint, in
  // a task of its own: a paste that runs on to the end of the run is not
  // held for them. (The pictures at once where the report's paint was
  // waited for.)
  function zeige(b, gezeigt, programm) {
    Punkt.adresse(b);
    letzter = b;
    var sofort = gemalt === lauf;
    var mein = ++lauf;
    offen = SCHRITTE.length;
    var schritt = function (i) {
      if (mein !== lauf) {
        return;
      }
      var weiter = SCHRITTE[i](b) !== false;
      if (i === 0) {
        gezeigt();
      }
      offen = weiter ? offen - 1 : 0;
      if (weiter && offen === 0) {
        Punkt.bereite(b, programm);
      }
      if (offen > 0) {
        nachDemMalen(function () {
          schritt(i + 1);
        });
      }
    };
    if (sofort) {
      schritt(0);
    } else {
      nachDemMalen(function () {
        schritt(0);
      });
    }
  }

  // Beside the program's line for coinciding vertices, which they are.
  var gleichFeld = document.getElementById("gleich");
  function gleich(paare) {
    var namen = paare === 7 ? "A, B und C" : paare === 1 ? "A und B" : paare === 2 ? "A und C" : "B und C";
    gleichFeld.textContent = "Die Eckpunkte " + namen + " fallen zusammen: Sie bilden kein Dreieck.";
    gleichFeld.hidden = false;
  }

  function entferne() {
    gleichFeld.hidden = true;
    ++lauf;
    offen = 0;
    letzter = null;
    Zeichnung.entferne();
    Raumbild.entferne();
    Tabelle.entferne();
    Rechenweg.entferne();
    Punkt.entferne();
    feld.hidden = true;
  }

  // Lays out, unseen, the pictures' labels and a formula with the glyphs
  // the table and the Rechenweg use: on a fresh page, loading their fonts
  // takes longer than drawing them. Meant for a moment while the user types.
  function vorwaermen() {
    Bild.vorwaermen();
    var S = Schreibweise;
    var zahl = { z: "-1", n: "30", r: "6" };
    var formel = S.m("math", [
      S.zeile(
        S.m("mover", [S.zeile(S.mi("A"), S.mi("B")), S.mo("\u2192")]),
        S.mo("="),
        S.spalte([zahl, zahl, zahl]),
        S.punkt([zahl, zahl, zahl]),
        S.mo("\u2248"),
        S.mn("0123456789.\u00b0"),
        S.mi("\u03b1\u03b2\u03b3xhsruE"),
        S.mo("\u2218\u00d7\u21d2\u00b7+:")
      ),
    ]);
    var probe = document.createElement("div");
    probe.setAttribute("aria-hidden", "true");
    probe.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; visibility: hidden";
    probe.appendChild(formel);
    document.body.appendChild(probe);
    formel.getBoundingClientRect();
    document.body.removeChild(probe);
  }

  // Once all stands beside the report, all of it written anew, P too
  // (the switch "Dezimalkomma").
  function schreibeNeu() {
    if (letzter && offen === 0 && bilder(letzter)) {
      angaben(letzter);
      Punkt.neu();
    }
  }

  // Nothing more to come for the last report (for tests and the bench).
  function fertig() {
    return offen === 0;
  }

  return { nachDemBericht: nachDemBericht, zeige: zeige, entferne: entferne, gleich: gleich, fertig: fertig, vorwaermen: vorwaermen,
           schreibeNeu: schreibeNeu };
})();
