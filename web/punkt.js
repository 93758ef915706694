// A fourth point P beside the report, typed into the page's own input
// beside the program's screen, never into the program: the program's own
// number read takes it and works it out (dreieck_punkt), and the Rechenweg,
// the table and the picture in space show it. P may be typed as a school
// writes it, with a decimal comma: 2,5 3 6, 2,5|3|6, (2,5|3|6), P(2,5|3|6).
// Beside P, optionally, the direction v of a line g through P, typed as P
// is (1 2 3, (1|2|3), v(1|2|3)); v is asked only with P.
// The page's address holds the task: #A;B;C, optionally ;P and then ;v,
// each point as x1,x2,x3, and ;komma where the page writes its numbers
// with a decimal comma. The switch "Dezimalkomma" lives here too, with
// the address.
"use strict";
var Punkt = (function () {
  var zeile = document.getElementById("punktzeile");
  var eingabe = document.getElementById("punkt");
  var richtung = document.getElementById("richtung");
  var status = document.getElementById("punktstatus");
  var adresse = document.getElementById("adresse");
  var linkKnopf = document.getElementById("link");
  var kommaSchalter = document.getElementById("dezimalkomma");
  // The report whose point is asked, and how to ask the program.
  var bericht = null;
  var frage = null;
  // The point the address gives (and v), typed once its triangle's report
  // stands; or what is wrong with the address's P or v, said then.
  var ausstehend = null;
  var ausstehendV = "";
  var adressfehler = "";
  // The points the address holds now, and P's answer that stands.
  var punkte = null;
  var antwort = null;
  var komma = false;

  // Past this the address holds no task: a number of any length fits a
  // line of the program, not an address.
  var LAENGE = 2000;
  // (Digits, a point and digits, not both empty, written so that a long
  // text that is no number is refused in one pass.)
  var ZAHL = /^[+-]?(?=\.?\d)\d*(\.\d*)?([eE][+-]?\d+)?$/;
  // A number as a student types it: the program's, or with a decimal
  // comma between digits (2,5).
  var ZAHL_MIT_KOMMA = /^[+-]?\d+,\d+([eE][+-]?\d+)?$/;
  var BEISPIEL = "P braucht drei Zahlen, getrennt durch Leerzeichen oder |, zum Beispiel (2,5 | \u22121 | 3).";
  // How P and v are named where they cannot be read.
  var ALS_P = { name: "P", kein: "Kein Punkt: ", beispiel: BEISPIEL };
  var ALS_V = { name: "v", kein: "Keine Richtung v: ",
                beispiel: "v braucht drei Zahlen, getrennt durch Leerzeichen oder |, zum Beispiel (1 | 0 | \u22122)." };
  var NULLVEKTOR = "v darf nicht der Nullvektor sein.";

  function meldung(text) {
    status.textContent = text;
    status.hidden = !text;
  }

  // The double as the address writes it: what reads back as it.
  function text(x) {
    return Object.is(x, -0) ? "-0" : isFinite(x) ? String(x) : x < 0 ? "-1e999" : "1e999";
  }

  function schreibeAdresse(neu) {
    punkte = neu;
    var teile = punkte.map(function (p) {
      return p.map(text).join(",");
    });
    history.replaceState(null, "", "#" + teile.join(";") + (komma ? ";komma" : ""));
  }

  function zahlen(gruppe) {
    var p = gruppe.split(",");
    return p.length === 3 && p.every(function (x) {
      return ZAHL.test(x);
    }) ? p : null;
  }

  // The address's task: the line of nine numbers to type, P's three kept
  // for later; null, and a line beside the screen, where the address
  // holds something that is not a task; null where it holds nothing. A
  // comma written as %2C reads as one, and a trailing ";" as nothing; a P
  // that is no point leaves the triangle as it is, and is said once the
  // report stands.
  function ausAdresse(hash) {
    var roh = (hash.charAt(0) === "#" ? hash.slice(1) : hash).replace(/%2C/gi, ",").replace(/%3B/gi, ";");
    adresse.hidden = true;
    ausstehend = null;
    ausstehendV = "";
    adressfehler = "";
    // (Not as an engine restores a form's state on a reload.)
    setzeKomma(false);
    if (roh === "") {
      return null;
    }
    var gruppen = roh.length <= LAENGE ? roh.replace(/;$/, "").split(";") : [];
    var mitKomma = gruppen.length > 3 && gruppen[gruppen.length - 1] === "komma";
    if (mitKomma) {
      gruppen.pop();
    }
    var ecken = gruppen.slice(0, 3).map(zahlen);
    if (ecken.length < 3 || ecken.indexOf(null) >= 0) {
      adresse.hidden = false;
      return null;
    }
    setzeKomma(mitKomma);
    var rest = gruppen.slice(3);
    if (rest.length === 1 && rest[0] === "") {
      rest = [];
    }
    var p = rest.length < 3 ? zahlen(rest[0] || "") : null;
    if (p) {
      ausstehend = p.join(" ");
      var v = rest.length > 1 && zahlen(rest[1]);
      v = v ? lies(v.join(" "), ALS_V) : {};
      if (v.text) {
        ausstehendV = v.text;
      } else if (rest.length > 1) {
        adressfehler = "Die Adresse nennt keine Richtung v: Hinter P braucht sie ;v1,v2,v3, drei Zahlen mit Punkt als " +
          "Dezimaltrennzeichen, nicht alle 0, statt \u201e" + rest[1].slice(0, 60) + "\u201c. P steht ohne g.";
      }
    } else if (rest.length > 0) {
      adressfehler = "Die Adresse nennt keinen Punkt P: Hinter C braucht sie ;p1,p2,p3, drei Zahlen mit Punkt als " +
        "Dezimaltrennzeichen, statt \u201e" + rest.join(";").slice(0, 60) + "\u201c. Das Dreieck steht ohne P.";
    }
    return ecken.map(function (e) {
      return e.join(" ");
    }).join(" ");
  }

  // P's text as the program reads it (2.5 3 6), or what is wrong with it,
  // beginning "Kein Punkt:" (`als`, ALS_P; v's with ALS_V, and never the
  // zero vector). Three numbers, apart by blanks or by "|" (not
  // by both), in brackets or not, after a "P" only in brackets; each with
  // a decimal point or a comma between digits, and the page's own minus.
  // A comma elsewhere is refused: 1,2,3 may be three numbers or two.
  function lies(eingabe, als) {
    var BEISPIEL = als.beispiel;
    var t = eingabe.trim().replace(/\u2212/g, "-");
    var klammer = new RegExp("^" + als.name + "?\\s*\\((.*)\\)$").exec(t);
    if (klammer) {
      t = klammer[1].trim();
    }
    var teile = t === "" ? [] : t.indexOf("|") >= 0 ? t.split("|").map(function (x) {
      return x.trim();
    }) : t.split(/\s+/);
    for (var i = 0; i < teile.length; ++i) {
      var x = teile[i];
      if (x === "") {
        return { fehler: als.kein + "Vor oder nach einem | fehlt eine Zahl. " + BEISPIEL };
      }
      var fehler = ZAHL.test(x) || ZAHL_MIT_KOMMA.test(x) ? "" :
        /,/.test(x) && /^[-+\d.,eE]+$/.test(x) ? " ist mehrdeutig: Das Komma trennt die Dezimalstellen, nicht die Zahlen." :
        " ist keine Zahl.";
      if (!fehler && !isFinite(Number(x.replace(",", ".")))) {
        fehler = " ist zu gro\u00df.";
      }
      if (fehler) {
        var kurz = x.length > 40 ? x.slice(0, 40) + "\u2026" : x;
        return { fehler: als.kein + "\u201e" + kurz + "\u201c" + fehler + " " + BEISPIEL };
      }
      teile[i] = x.replace(",", ".");
    }
    if (teile.length !== 3) {
      return { fehler: als.kein + BEISPIEL + (teile.length ? " Hier " + (teile.length === 1 ? "steht eine" :
        "stehen " + teile.length) + "." : "") };
    }
    return als === ALS_V && teile.every(function (x) {
      return Number(x) === 0;
    }) ? { fehler: NULLVEKTOR } : { text: teile.join(" ") };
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
    // Q where g meets E, and g itself, where there is a line.
    var g = p.gerade;
    var q = g && g.gibt && !g.parallel_g_E && g.Durchstosspunkt_g;
    if (q && q.every(isFinite)) {
      zusatz.Q = q;
    }
    Raumbild.punkte(zusatz, g && g.gibt ? g.Richtung_v : null);
    Tabelle.punkt(p);
    Rechenweg.punkt(bericht, p);
  }

  // A point's text is short; a paste of megabytes is none.
  var TEXT = 100000;

  function gelesen(feld, als) {
    return feld.value.length <= TEXT ? lies(feld.value, als) : { fehler: als.kein + als.beispiel };
  }

  // A point or direction that cannot be read leaves what stands as it is.
  function rechne() {
    var p = gelesen(eingabe, ALS_P);
    var v = richtung.value.trim() ? gelesen(richtung, ALS_V) : { text: "" };
    if (!eingabe.value.trim() && richtung.value.trim()) {
      p.fehler = "Die Gerade g braucht erst einen Punkt P. " + BEISPIEL;
    }
    var json = frage && p.text && v.fehler === undefined ? frage(p.text, v.text) : "";
    if (!json) {
      meldung(p.fehler || v.fehler || ALS_P.kein + BEISPIEL);
      return;
    }
    antwort = JSON.parse(json, function (name, wert) {
      return wert === null ? NaN : wert;
    });
    var g = antwort.gerade;
    meldung(v.text && !g ? ALS_V.kein + ALS_V.beispiel : "");
    zeige(antwort);
    schreibeAdresse([bericht.A, bericht.B, bericht.C, antwort.masse.Punkt_P].concat(g && g.gibt ? [g.Richtung_v] : []));
  }

  // P's parts written anew, after the table and the Rechenweg were.
  function neu() {
    if (antwort) {
      zeige(antwort);
    }
  }

  // Once a report b stands: the address that holds its triangle.
  function adresseVon(b) {
    schreibeAdresse([b.A, b.B, b.C]);
  }

  // Once the report b stands beside its pictures: the inputs for P and v,
  // empty; `programm.frage(p, v)` asks the program for P's JSON text (with
  // g's where v is not ""), and
  // `programm.vorwaermen()` works out a point unseen, so that the engine
  // has compiled that code before the user's first point (after a paint:
  // the user reads now).
  function bereite(b, programm) {
    bericht = b;
    frage = programm.frage;
    antwort = null;
    eingabe.value = "";
    richtung.value = ausstehendV;
    ausstehendV = "";
    meldung(adressfehler);
    zeile.hidden = false;
    if (ausstehend !== null) {
      eingabe.value = ausstehend;
      ausstehend = null;
      rechne();
      // (What is wrong with the address's v, once P stands.)
      if (adressfehler) {
        meldung(adressfehler);
      }
    } else {
      requestAnimationFrame(function () {
        setTimeout(programm.vorwaermen, 0);
      });
    }
    adressfehler = "";
  }

  function entferne() {
    bericht = null;
    frage = null;
    antwort = null;
    eingabe.value = "";
    richtung.value = "";
    meldung("");
    zeile.hidden = true;
  }

  // Enter in either input: with two, the form no longer submits on it.
  zeile.addEventListener("submit", function (ereignis) {
    ereignis.preventDefault();
  });
  zeile.addEventListener("keydown", function (ereignis) {
    if (ereignis.key === "Enter" && (ereignis.target === eingabe || ereignis.target === richtung)) {
      ereignis.preventDefault();
      if (bericht) {
        rechne();
      }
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

  // The switch "Dezimalkomma": the page's own numbers with a decimal
  // comma, and the address that says so; the program's screen keeps its
  // point. Toggled, all that stands beside the screen is written anew.
  function setzeKomma(an) {
    komma = an;
    kommaSchalter.checked = an;
    Schreibweise.komma(an);
  }

  kommaSchalter.addEventListener("change", function () {
    setzeKomma(kommaSchalter.checked);
    if (punkte) {
      schreibeAdresse(punkte);
    }
    Seite.schreibeNeu();
  });

  return { ausAdresse: ausAdresse, adresse: adresseVon, bereite: bereite, entferne: entferne, neu: neu };
})();
