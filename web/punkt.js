// A fourth point P beside the report, typed into the page's own input
// beside the program's screen, never into the program: the program's own
// number read takes it and works it out (dreieck_punkt), and the Rechenweg,
// the table and the picture in space show it. The page's address holds
// the task: #A;B;C, optionally ;P, each point as x1,x2,x3.
"use strict";
var Punkt = (function () {
  var zeile = document.getElementById("punktzeile");
  var eingabe = document.getElementById("punkt");
  var status = document.getElementById("punktstatus");
  var adresse = document.getElementById("adresse");
  var linkKnopf = document.getElementById("link");
  // The report whose point is asked, and how to ask the program.
  var bericht = null;
  var frage = null;
  // The point the address gives, typed once its triangle's report stands.
  var ausstehend = null;

  // Past this the address holds no task: a number of any length fits a
  // line of the program, not an address.
  var LAENGE = 2000;
  var ZAHL = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

  function meldung(text) {
    status.textContent = text;
    status.hidden = !text;
  }

  // The double as the address writes it: what reads back as it.
  function text(x) {
    return Object.is(x, -0) ? "-0" : isFinite(x) ? String(x) : x < 0 ? "-1e999" : "1e999";
  }

  function schreibeAdresse(punkte) {
    var teile = punkte.map(function (p) {
      return p.map(text).join(",");
    });
    history.replaceState(null, "", "#" + teile.join(";"));
  }

  // The address's task: the line of nine numbers to type, P's three kept
  // for later; null, and a line beside the screen, where the address
  // holds something that is not a task; null where it holds nothing.
  function ausAdresse(hash) {
    var roh = hash.charAt(0) === "#" ? hash.slice(1) : hash;
    adresse.hidden = true;
    if (roh === "") {
      return null;
    }
    var punkte = roh.length <= LAENGE ? roh.split(";").map(function (p) {
      return p.split(",");
    }) : [];
    var gut = (punkte.length === 3 || punkte.length === 4) && punkte.every(function (p) {
      return p.length === 3 && p.every(function (x) {
        return ZAHL.test(x);
      });
    });
    if (!gut) {
      adresse.hidden = false;
      return null;
    }
    ausstehend = punkte.length === 4 ? punkte[3].join(" ") : null;
    return punkte.slice(0, 3).map(function (p) {
      return p.join(" ");
    }).join(" ");
  }

  // The picture first: its labels are measured before the formulas come,
  // which the page would otherwise lay out for that.
  function zeige(p) {
    var m = p.masse;
    var zusatz = {};
    // (A foot or mirror image past the doubles is not drawn.)
    [["P", m.Punkt_P], ["F", m.gibt && !m.in_E && m.Lotfusspunkt_P], ["P'", m.gibt && !m.in_E && m.Spiegelpunkt_P]]
      .forEach(function (z) {
        if (z[1] && z[1].every(isFinite)) {
          zusatz[z[0]] = z[1];
        }
      });
    Raumbild.punkte(zusatz);
    Tabelle.punkt(p);
    Rechenweg.punkt(bericht, p);
  }

  // A point's text is short; a paste of megabytes is none.
  var TEXT = 100000;

  function rechne() {
    var antwort = frage && eingabe.value.length <= TEXT ? frage(eingabe.value) : "";
    if (!antwort) {
      meldung("Kein Punkt: P braucht drei Zahlen mit Punkt als Dezimaltrennzeichen, durch Leerzeichen getrennt, " +
              "zum Beispiel 1 -2.5 3.");
      return;
    }
    meldung("");
    var p = JSON.parse(antwort, function (name, wert) {
      return wert === null ? NaN : wert;
    });
    zeige(p);
    schreibeAdresse([bericht.A, bericht.B, bericht.C, p.masse.Punkt_P]);
  }

  // Once a report b stands: the address that holds its triangle.
  function adresseVon(b) {
    schreibeAdresse([b.A, b.B, b.C]);
  }

  // Once the report b stands beside its pictures: the input for P, empty;
  // `programm.frage(text)` asks the program for P's JSON text, and
  // `programm.vorwaermen()` works out a point unseen, so that the engine
  // has compiled that code before the user's first point (after a paint:
  // the user reads now).
  function bereite(b, programm) {
    bericht = b;
    frage = programm.frage;
    eingabe.value = "";
    meldung("");
    zeile.hidden = false;
    if (ausstehend !== null) {
      eingabe.value = ausstehend;
      ausstehend = null;
      rechne();
    } else {
      requestAnimationFrame(function () {
        setTimeout(programm.vorwaermen, 0);
      });
    }
  }

  function entferne() {
    bericht = null;
    frage = null;
    eingabe.value = "";
    meldung("");
    zeile.hidden = true;
  }

  zeile.addEventListener("submit", function (ereignis) {
    ereignis.preventDefault();
    if (bericht) {
      rechne();
    }
  });

  // The link to the task; where the clipboard is closed to the page, the
  // link stands in the line to copy by hand.
  linkKnopf.addEventListener("click", function () {
    var link = location.href;
    var ohne = function () {
      meldung("Link zur Aufgabe: " + link);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(function () {
        meldung("Der Link zur Aufgabe ist kopiert.");
      }, ohne);
    } else {
      ohne();
    }
  });

  return { ausAdresse: ausAdresse, adresse: adresseVon, bereite: bereite, entferne: entferne };
})();
