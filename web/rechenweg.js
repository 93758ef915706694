// The worked solution (Rechenweg) beside the drawing and the table, as a
// German school writes it down: connecting vectors as columns, each side as
// the root of a sum of squares, each angle through the dot product, the
// area through the cross product, the normal and the plane, then the
// further measures. Every exact value stands in MathML inside an element
// that carries its name (data-name) and its form (data-exakt); each "≈"
// number of a side, an angle and the area is the report's own text, each
// other one the table's.
"use strict";
var Rechenweg = (function () {
  var S = Schreibweise;
  var m = S.m;
  var mn = S.mn;
  var mo = S.mo;
  var mi = S.mi;
  var zeile = S.zeile;
  var feld = document.getElementById("rechenweg");

  function text(t) {
    return m("mtext", [t]);
  }
  // AB with its arrow: the vector from A to B.
  function pfeil(von, bis) {
    var e = m("mover", [zeile(mi(von), mi(bis)), mo("\u2192")]);
    e.setAttribute("accent", "true");
    return e;
  }
  function betrag(inhalt) {
    return zeile(mo("|"), inhalt, mo("|"));
  }
  function halb() {
    return S.bruch(mn("1"), mn("2"));
  }
  function mal() {
    return mo(S.MAL);
  }
  // cos α, with the thin space that print sets after a function's name.
  function funktion(name, argument) {
    var abstand = m("mspace");
    abstand.setAttribute("width", "0.1667em");
    return zeile(mi(name), mo("\u2061"), abstand, argument);
  }
  function kreuz() {
    return zeile(pfeil("A", "B"), mo("\u00d7"), pfeil("A", "C"));
  }

  // One line of the solution: a block formula from the pieces, joined by
  // their relations ("=", "≈", "⇒").
  function setze(stuecke) {
    var e = m("math", []);
    e.setAttribute("display", "block");
    stuecke.forEach(function (s) {
      e.appendChild(typeof s === "string" ? mo(s) : s);
    });
    feld.appendChild(e);
  }
  function abschnitt(titel) {
    var h = document.createElement("h3");
    h.textContent = titel;
    feld.appendChild(h);
  }
  function satz(t) {
    var p = document.createElement("p");
    p.textContent = t;
    feld.appendChild(p);
  }

  function entferne() {
    feld.textContent = "";
    feld.hidden = true;
  }

  var ECKEN = ["A", "B", "C"];
  var SEITEN = [["A", "B"], ["A", "C"], ["B", "C"]];
  var WINKEL = {
    BAC: { name: "\u03b1", p: ["A", "B"], q: ["A", "C"], s: ["AB", "AC"] },
    ABC: { name: "\u03b2", p: ["B", "A"], q: ["B", "C"], s: ["AB", "BC"] },
    BCA: { name: "\u03b3", p: ["C", "A"], q: ["C", "B"], s: ["AC", "BC"] },
  };

  // The vector from one vertex to another, from the three the program
  // names: BA is AB negated.
  function vektor(w, von, bis) {
    var v = w["Vektor_" + von + bis];
    var gegen = w["Vektor_" + bis + von];
    return v || (gegen && gegen.map(S.negiert));
  }

  function eckpunkte(w) {
    abschnitt("Eckpunkte");
    var stuecke = [];
    ECKEN.forEach(function (e, i) {
      if (i > 0) {
        stuecke.push(mo(","));
      }
      stuecke.push(zeile(mi(e), w[e] ? S.exakt(e, w[e]) : text(" (keine exakte Form)")));
    });
    setze(stuecke);
  }

  function verbindungsvektoren(w) {
    abschnitt("Verbindungsvektoren");
    SEITEN.forEach(function (s) {
      var name = "Vektor_" + s[0] + s[1];
      var stuecke = [pfeil(s[0], s[1]), "=", zeile(mi(s[1]), mo(S.MINUS), mi(s[0]))];
      if (w[name]) {
        stuecke.push("=", S.exakt(name, w[name], true));
      } else {
        stuecke.push(text(" (keine exakte Form mit höchstens 20 Stellen)"));
      }
      setze(stuecke);
    });
  }

  function seitenlaengen(w, bericht) {
    abschnitt("Seitenlängen");
    SEITEN.forEach(function (s) {
      var name = s[0] + s[1];
      var v = vektor(w, s[0], s[1]);
      var stuecke = [betrag(pfeil(s[0], s[1]))];
      if (v) {
        var quadrate = v.map(function (x) {
          return { negativ: false, inhalt: m("msup", [S.faktor(x), mn("2")]) };
        });
        stuecke.push("=", S.wurzel(S.summe(quadrate)));
      }
      if (w[name + "_Quadrat"]) {
        stuecke.push("=", S.wurzel(S.exakt(name + "_Quadrat", w[name + "_Quadrat"])));
      }
      if (w[name]) {
        stuecke.push("=", S.exakt(name, w[name]));
      }
      stuecke.push("\u2248", mn(bericht[name]));
      setze(stuecke);
    });
  }

  // The dot product at a vertex, worked out component by component, and
  // the angle through its cosine.
  function winkelAn(w, bericht, ecke) {
    var d = WINKEL[ecke];
    var skalar = w["Skalar_" + ecke];
    var pu = vektor(w, d.p[0], d.p[1]);
    var pv = vektor(w, d.q[0], d.q[1]);
    var produkt = function () {
      return zeile(pfeil(d.p[0], d.p[1]), mo("\u2218"), pfeil(d.q[0], d.q[1]));
    };
    if (pu && pv && skalar) {
      var produkte = pu.map(function (x, i) {
        return { negativ: false, inhalt: zeile(S.faktor(x), mal(), S.faktor(pv[i])) };
      });
      setze([produkt(), "=", S.summe(produkte), "=", S.exakt("Skalar_" + ecke, skalar)]);
    }
    var stuecke = [
      funktion("cos", mi(d.name)),
      "=",
      S.bruch(produkt(), zeile(betrag(pfeil(d.p[0], d.p[1])), mal(), betrag(pfeil(d.q[0], d.q[1])))),
    ];
    if (skalar && w[d.s[0]] && w[d.s[1]]) {
      stuecke.push("=", S.bruch(S.zahl(skalar), zeile(S.faktor(w[d.s[0]]), mal(), S.faktor(w[d.s[1]]))));
    }
    if (w["cos_" + ecke]) {
      stuecke.push("=", S.exakt("cos_" + ecke, w["cos_" + ecke]));
    }
    var grad = w["Winkel_" + ecke];
    stuecke.push("\u21d2", mi(d.name));
    if (grad !== undefined) {
      stuecke.push("=", S.exakt("Winkel_" + ecke, grad));
    } else {
      stuecke.push("\u2248", zeile(mn(bericht["Winkel_" + ecke]), mo("\u00b0")));
    }
    setze(stuecke);
  }

  function flaeche(w, bericht) {
    abschnitt("Flächeninhalt");
    if (w.Kreuzprodukt) {
      setze([kreuz(), "=", S.exakt("Kreuzprodukt", w.Kreuzprodukt, true)]);
    }
    var stuecke = [mi("A"), "=", zeile(halb(), mal(), betrag(kreuz()))];
    if (w.Kreuzprodukt_Quadrat) {
      stuecke.push("=", zeile(halb(), mal(), S.wurzel(S.exakt("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat))));
    }
    if (w.Flaecheninhalt) {
      stuecke.push("=", S.exakt("Flaecheninhalt", w.Flaecheninhalt));
    }
    stuecke.push("\u2248", mn(bericht.Flaecheninhalt));
    setze(stuecke);
  }

  function normaleUndEbene(w, k) {
    abschnitt("Normalenvektor und Ebene");
    if (k.Art_Winkel === "entartet") {
      satz("Die drei Punkte liegen auf einer Geraden: Es gibt keinen Normalenvektor und keine Ebene.");
      return;
    }
    if (!w.Normale) {
      satz("Der Normalenvektor hat keine exakte Form mit höchstens 20 Stellen.");
      return;
    }
    // The cross product as a multiple of the normal, where the factor has a form.
    if (w.Normale_Faktor) {
      var stuecke = [kreuz(), "="];
      if (w.Normale_Faktor.z !== "1" || w.Normale_Faktor.n !== "1") {
        stuecke.push(S.exakt("Normale_Faktor", w.Normale_Faktor), mal());
      }
      stuecke.push(S.spalte(w.Normale));
      setze(stuecke);
    }
    setze([m("mover", [mi("n"), mo("\u2192")]), "=", S.exakt("Normale", w.Normale, true)]);
    if (w.Ebene) {
      setze([zeile(mi("E"), mo(":")), S.exakt("Ebene", w.Ebene)]);
    } else {
      satz("Die Ebene hat keine exakte Form mit höchstens 20 Stellen.");
    }
  }

  // A further measure: its symbol, its formula (a fraction where `unten`
  // is given), and what it comes to.
  function weiteres(w, k, links, oben, unten, name) {
    setze([links, "=", unten ? S.bruch(oben, unten) : oben].concat(S.ergebnis(name, w[name], k[name])));
  }

  function weitereGroessen(w, k) {
    abschnitt("Weitere Größen");
    // The perimeter: the sum of the sides, equal roots combined.
    var seiten = zeile(betrag(pfeil("A", "B")), mo("+"), betrag(pfeil("A", "C")), mo("+"), betrag(pfeil("B", "C")));
    weiteres(w, k, mi("u"), seiten, null, "Umfang");
    var seiteZu = { A: "BC", B: "AC", C: "AB" };
    ECKEN.forEach(function (e) {
      var s = seiteZu[e];
      weiteres(w, k, S.symbol("h", e.toLowerCase()), zeile(mn("2"), mal(), mi("A")), betrag(pfeil(s[0], s[1])),
               "Hoehe_" + e);
    });
    ECKEN.forEach(function (e) {
      var andere = ECKEN.filter(function (x) {
        return x !== e;
      });
      var summe = betrag(S.klammer(zeile(pfeil(e, andere[0]), mo("+"), pfeil(e, andere[1]))));
      weiteres(w, k, S.symbol("s", e.toLowerCase()), zeile(halb(), mal(), summe), null, "Seitenhalbierende_" + e);
    });
    weiteres(w, k, S.symbol("r", "U"), zeile(mi("a"), mal(), mi("b"), mal(), mi("c")),
             zeile(mn("4"), mal(), mi("A")), "Umkreisradius");
    weiteres(w, k, S.symbol("r", "I"), zeile(mn("2"), mal(), mi("A")), mi("u"), "Inkreisradius");
    var schwerpunkt = zeile(S.bruch(mn("1"), mn("3")), mal(), S.klammer(zeile(mi("A"), mo("+"), mi("B"), mo("+"), mi("C"))));
    [["S", "Schwerpunkt", schwerpunkt], ["U", "Umkreismittelpunkt"], ["I", "Inkreismittelpunkt"],
     ["H", "Hoehenschnittpunkt"]].forEach(function (p) {
      setze([mi(p[0])].concat(p[2] ? ["=", p[2]] : [], S.ergebnis(p[1], w[p[1]], k[p[1]])));
    });
  }

  function zeige(b) {
    entferne();
    // Where a coordinate is not finite there is nothing to work out.
    if (!b.A.concat(b.B, b.C).every(isFinite)) {
      return false;
    }
    var w = b.rechenweg;
    var h = document.createElement("h2");
    h.id = "rechenweg-titel";
    h.textContent = "Rechenweg";
    feld.appendChild(h);
    eckpunkte(w);
    verbindungsvektoren(w);
    seitenlaengen(w, b.bericht);
    abschnitt("Winkel");
    Object.keys(WINKEL).forEach(function (ecke) {
      winkelAn(w, b.bericht, ecke);
    });
    flaeche(w, b.bericht);
    normaleUndEbene(w, b.kenngroessen);
    weitereGroessen(w, b.kenngroessen);
    feld.hidden = false;
    return true;
  }

  return { zeige: zeige, entferne: entferne };
})();
