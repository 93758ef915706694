// What the page shows beside the program's screen, and in which order. The
// report is the program's text and paints first; then, each after the next
// paint, both pictures, the table and the Rechenweg. No picture, table or
// Rechenweg without the flat drawing.
"use strict";
var Seite = (function () {
  var feld = document.getElementById("zeichnungsfeld");
  // The report whose steps are pending; a new run or a new report ends
  // the steps of the one before.
  var lauf = 0;
  var offen = 0;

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

  var SCHRITTE = [bilder, Tabelle.zeige, Rechenweg.zeige];

  // A frame's callback runs before its paint; a task it posts, after.
  function nachDemMalen(f) {
    requestAnimationFrame(function () {
      setTimeout(f, 0);
    });
  }

  // Shows what belongs beside the report b; `gezeigt` is called once the
  // pictures stand, which narrows the screen.
  function zeige(b, gezeigt) {
    var mein = ++lauf;
    offen = SCHRITTE.length;
    var schritt = function (i) {
      nachDemMalen(function () {
        if (mein !== lauf) {
          return;
        }
        var weiter = SCHRITTE[i](b) !== false;
        if (i === 0) {
          gezeigt();
        }
        offen = weiter ? offen - 1 : 0;
        if (offen > 0) {
          schritt(i + 1);
        }
      });
    };
    schritt(0);
  }

  function entferne() {
    ++lauf;
    offen = 0;
    Zeichnung.entferne();
    Raumbild.entferne();
    Tabelle.entferne();
    Rechenweg.entferne();
    feld.hidden = true;
  }

  // Nothing more to come for the last report (for tests and the bench).
  function fertig() {
    return offen === 0;
  }

  return { zeige: zeige, entferne: entferne, fertig: fertig };
})();
