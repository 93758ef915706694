// The worked solution (Rechenweg) beside the drawing and the table, as a
// German school writes it down: connecting vectors as columns, each side as
// the root of a sum of squares, each angle through the dot product, the
// area through the cross product, the normal and the plane, then the
// further measures. Every exact value comes from the program as text
// ("2*sqrt(6)", "(8, -6, 7)") and stands in MathML inside an element that
// carries its name (data-name) and that text (data-exakt); each "≈" number
// of a side, an angle and the area is the report's own text.
"use strict";
var Rechenweg = (function () {
  var MATHML = "http://www.w3.org/1998/Math/MathML";
  var feld = document.getElementById("rechenweg");
  var MINUS = "\u2212";
  var MAL = "\u00b7";

  // A MathML element with children: elements, or text for mn/mi/mo.
  function m(art, kinder) {
    var e = document.createElementNS(MATHML, art);
    (kinder || []).forEach(function (k) {
      e.appendChild(typeof k === "string" ? document.createTextNode(k) : k);
    });
    return e;
  }
  function mn(t) {
    return m("mn", [t]);
  }
  function mo(t) {
    return m("mo", [t]);
  }
  function mi(t) {
    return m("mi", [t]);
  }
  function zeile() {
    return m("mrow", Array.prototype.slice.call(arguments));
  }
  function text(t) {
    return m("mtext", [t]);
  }
  function index(grund, unten) {
    return m("msub", [mi(grund), mn(unten)]);
  }

  // AB with its arrow: the vector from A to B.
  function pfeil(von, bis) {
    var e = m("mover", [m("mrow", [mi(von), mi(bis)]), mo("\u2192")]);
    e.setAttribute("accent", "true");
    return e;
  }
  function betrag(inhalt) {
    return zeile(mo("|"), inhalt, mo("|"));
  }
  function klammer(inhalt) {
    return zeile(mo("("), inhalt, mo(")"));
  }
  function bruch(oben, unten) {
    return m("mfrac", [oben, unten]);
  }
  function wurzel(inhalt) {
    return m("msqrt", [inhalt]);
  }
  function halb() {
    return bruch(mn("1"), mn("2"));
  }

  // "-1/30*sqrt(6)" as its parts; null for what is no exact number.
  function zerlege(text) {
    var t = /^(-?)(?:(\d+)(?:\/(\d+))?\*)?(?:sqrt\((\d+)\))$|^(-?)(\d+)(?:\/(\d+))?$/.exec(text);
    if (!t) {
      return null;
    }
    if (t[4]) {
      return { negativ: t[1] === "-", p: t[2] || "1", q: t[3] || "1", r: t[4] };
    }
    return { negativ: t[5] === "-", p: t[6], q: t[7] || "1", r: "1" };
  }

  // A number's form: p/q as a fraction, p·√r over q with the root in the
  // numerator, a leading minus sign.
  function zahl(text, ohneVorzeichen) {
    var z = zerlege(text);
    var oben;
    if (z.r === "1") {
      oben = mn(z.p);
    } else if (z.p === "1") {
      oben = wurzel(mn(z.r));
    } else {
      oben = zeile(mn(z.p), mo("\u2062"), wurzel(mn(z.r)));
    }
    var wert = z.q === "1" ? oben : bruch(oben, mn(z.q));
    return z.negativ && !ohneVorzeichen ? zeile(mo(MINUS), wert) : wert;
  }
  function negativ(text) {
    return text.charAt(0) === "-";
  }
  // A factor in a product or a base of a power: in brackets where negative
  // or a fraction.
  function faktor(text) {
    var z = zerlege(text);
    return z.negativ || z.q !== "1" ? klammer(zahl(text)) : zahl(text);
  }
  function teile(text) {
    return text.slice(1, -1).split(", ");
  }

  // A column of three numbers in brackets.
  function spalte(komponenten) {
    // The brackets are the table's own rounded borders: a bracket made of
    // a glyph stretches only where the system has a math font.
    var tabelle = m(
      "mtable",
      komponenten.map(function (k) {
        return m("mtr", [m("mtd", [zahl(k)])]);
      }),
    );
    tabelle.setAttribute("class", "spalte");
    return tabelle;
  }
  // A point as the school writes it: (a | b | c).
  function punkt(komponenten) {
    var kinder = [mo("(")];
    komponenten.forEach(function (k, i) {
      if (i > 0) {
        kinder.push(mo("|"));
      }
      kinder.push(zahl(k));
    });
    kinder.push(mo(")"));
    return m("mrow", kinder);
  }

  // The element that states an exact value, marked with its name and form.
  function wert(name, exakt, inhalt) {
    var e = zeile(inhalt);
    e.setAttribute("data-name", name);
    e.setAttribute("data-exakt", exakt);
    return e;
  }

  // A sum of terms, each negative one written as a subtraction.
  function summe(terme) {
    var kinder = [];
    terme.forEach(function (t, i) {
      if (i > 0 || t.negativ) {
        kinder.push(mo(t.negativ ? MINUS : "+"));
      }
      kinder.push(t.inhalt);
    });
    return m("mrow", kinder);
  }

  // One line of the solution: a block formula from the pieces, joined by
  // their relations ("=", "≈", "⇒").
  function formel(stuecke) {
    var e = m("math", []);
    e.setAttribute("display", "block");
    stuecke.forEach(function (s) {
      e.appendChild(typeof s === "string" ? mo(s) : s);
    });
    return e;
  }

  function abschnitt(titel) {
    var h = document.createElement("h3");
    h.textContent = titel;
    feld.appendChild(h);
  }
  function satz(text) {
    var p = document.createElement("p");
    p.textContent = text;
    feld.appendChild(p);
  }
  function setze(stuecke) {
    feld.appendChild(formel(stuecke));
  }

  // The decimal of a further measure, as the table writes it.
  function ungefaehr(x) {
    return mn(Bild.zahl(x));
  }

  function entferne() {
    feld.textContent = "";
    feld.hidden = true;
  }

  var ECKEN = ["A", "B", "C"];
  var WINKEL = {
    BAC: { name: "\u03b1", p: ["A", "B"], q: ["A", "C"], s: ["AB", "AC"] },
    ABC: { name: "\u03b2", p: ["B", "A"], q: ["B", "C"], s: ["AB", "BC"] },
    BCA: { name: "\u03b3", p: ["C", "A"], q: ["C", "B"], s: ["AC", "BC"] },
  };

  // The vector from one vertex to another from the three the program names.
  function vektor(w, von, bis) {
    var name = "Vektor_" + von + bis;
    if (w[name]) {
      return teile(w[name]);
    }
    var gegen = w["Vektor_" + bis + von];
    return gegen
      ? teile(gegen).map(function (k) {
          return k === "0" ? k : negativ(k) ? k.slice(1) : "-" + k;
        })
      : null;
  }

  function zeige(b) {
    entferne();
    // Where a coordinate is not finite there is nothing to work out.
    if (!b.A.concat(b.B, b.C).every(isFinite)) {
      return false;
    }
    var w = b.rechenweg;
    var k = b.kenngroessen;
    var h = document.createElement("h2");
    h.id = "rechenweg-titel";
    h.textContent = "Rechenweg";
    feld.appendChild(h);

    abschnitt("Eckpunkte");
    var eckpunkte = [];
    ECKEN.forEach(function (e, i) {
      if (i > 0) {
        eckpunkte.push(mo(","));
      }
      eckpunkte.push(zeile(mi(e), w[e] ? wert(e, w[e], punkt(teile(w[e]))) : text(" (keine exakte Form)")));
    });
    setze(eckpunkte);

    abschnitt("Verbindungsvektoren");
    [["A", "B"], ["A", "C"], ["B", "C"]].forEach(function (s) {
      var name = "Vektor_" + s[0] + s[1];
      var stuecke = [pfeil(s[0], s[1]), "=", zeile(mi(s[1]), mo(MINUS), mi(s[0]))];
      if (w[name]) {
        stuecke.push("=", wert(name, w[name], spalte(teile(w[name]))));
      } else {
        stuecke.push(text(" (keine exakte Form mit höchstens 20 Stellen)"));
      }
      setze(stuecke);
    });

    abschnitt("Seitenlängen");
    [["A", "B"], ["A", "C"], ["B", "C"]].forEach(function (s) {
      var name = s[0] + s[1];
      var v = vektor(w, s[0], s[1]);
      var stuecke = [betrag(pfeil(s[0], s[1]))];
      if (v) {
        stuecke.push("=", wurzel(summe(v.map(function (x) {
          return { negativ: false, inhalt: m("msup", [faktor(x), mn("2")]) };
        }))));
      }
      if (w[name + "_Quadrat"]) {
        stuecke.push("=", wurzel(wert(name + "_Quadrat", w[name + "_Quadrat"], zahl(w[name + "_Quadrat"]))));
      }
      if (w[name]) {
        stuecke.push("=", wert(name, w[name], zahl(w[name])));
      }
      stuecke.push("\u2248", mn(b.bericht[name]));
      setze(stuecke);
    });

    abschnitt("Winkel");
    Object.keys(WINKEL).forEach(function (ecke) {
      var d = WINKEL[ecke];
      var u = pfeil(d.p[0], d.p[1]);
      var v = pfeil(d.q[0], d.q[1]);
      var skalar = w["Skalar_" + ecke];
      var pu = vektor(w, d.p[0], d.p[1]);
      var pv = vektor(w, d.q[0], d.q[1]);
      // The dot product, worked out component by component.
      if (pu && pv && skalar) {
        var produkte = pu.map(function (x, i) {
          return { negativ: false, inhalt: zeile(faktor(x), mo(MAL), faktor(pv[i])) };
        });
        setze([zeile(pfeil(d.p[0], d.p[1]), mo("\u2218"), pfeil(d.q[0], d.q[1])), "=", summe(produkte), "=",
               wert("Skalar_" + ecke, skalar, zahl(skalar))]);
      }
      var stuecke = [zeile(mi("cos"), mo("\u2061"), mi(d.name)), "=",
                     bruch(zeile(u, mo("\u2218"), v), zeile(betrag(pfeil(d.p[0], d.p[1])), mo(MAL),
                                                           betrag(pfeil(d.q[0], d.q[1]))))];
      if (skalar && w[d.s[0]] && w[d.s[1]]) {
        stuecke.push("=", bruch(zahl(skalar), zeile(faktor(w[d.s[0]]), mo(MAL), faktor(w[d.s[1]]))));
      }
      if (w["cos_" + ecke]) {
        stuecke.push("=", wert("cos_" + ecke, w["cos_" + ecke], zahl(w["cos_" + ecke])));
      }
      var grad = w["Winkel_" + ecke];
      stuecke.push("\u21d2", mi(d.name));
      if (grad) {
        stuecke.push("=", wert("Winkel_" + ecke, grad, zeile(mn(grad), mo("\u00b0"))));
      } else {
        stuecke.push("\u2248", zeile(mn(b.bericht["Winkel_" + ecke]), mo("\u00b0")));
      }
      setze(stuecke);
    });

    abschnitt("Flächeninhalt");
    var kreuz = function () {
      return zeile(pfeil("A", "B"), mo("\u00d7"), pfeil("A", "C"));
    };
    if (w.Kreuzprodukt) {
      setze([kreuz(), "=", wert("Kreuzprodukt", w.Kreuzprodukt, spalte(teile(w.Kreuzprodukt)))]);
    }
    var flaeche = [mi("A"), "=", zeile(halb(), mo(MAL), betrag(kreuz()))];
    if (w.Kreuzprodukt_Quadrat) {
      flaeche.push("=", zeile(halb(), mo(MAL),
                              wurzel(wert("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat, zahl(w.Kreuzprodukt_Quadrat)))));
    }
    if (w.Flaecheninhalt) {
      flaeche.push("=", wert("Flaecheninhalt", w.Flaecheninhalt, zahl(w.Flaecheninhalt)));
    }
    flaeche.push("\u2248", mn(b.bericht.Flaecheninhalt));
    setze(flaeche);

    abschnitt("Normalenvektor und Ebene");
    if (k.Art_Winkel === "entartet") {
      satz("Die drei Punkte liegen auf einer Geraden: Es gibt keinen Normalenvektor und keine Ebene.");
    } else if (w.Normale) {
      var n = teile(w.Normale);
      // The cross product as a multiple of the normal, where the factor has a form.
      if (w.Normale_Faktor) {
        var stuecke = [kreuz(), "="];
        if (w.Normale_Faktor !== "1") {
          stuecke.push(wert("Normale_Faktor", w.Normale_Faktor, zahl(w.Normale_Faktor)), mo(MAL));
        }
        stuecke.push(spalte(n));
        setze(stuecke);
      }
      setze([m("mover", [mi("n"), mo("\u2192")]), "=", wert("Normale", w.Normale, spalte(n))]);
      if (w.Ebene) {
        var ebene = teile(w.Ebene);
        var terme = [];
        ebene.slice(0, 3).forEach(function (c, i) {
          if (c === "0") {
            return;
          }
          var betragText = negativ(c) ? c.slice(1) : c;
          var x = index("x", String(i + 1));
          terme.push({ negativ: negativ(c), inhalt: betragText === "1" ? x : zeile(zahl(betragText), mo("\u2062"), x) });
        });
        setze([zeile(mi("E"), mo(":")), wert("Ebene", w.Ebene, zeile(summe(terme), mo("="), zahl(ebene[3])))]);
      } else {
        satz("Die Ebene hat keine exakte Form mit höchstens 20 Stellen.");
      }
    } else {
      satz("Der Normalenvektor hat keine exakte Form mit höchstens 20 Stellen.");
    }

    abschnitt("Weitere Größen");
    // The perimeter: the sum of the sides, equal roots combined.
    var umfang = [mi("u"), "=", zeile(betrag(pfeil("A", "B")), mo("+"), betrag(pfeil("A", "C")), mo("+"),
                                      betrag(pfeil("B", "C")))];
    if (w.Umfang) {
      umfang.push("=", wert("Umfang", w.Umfang, summe(w.Umfang.split(" + ").map(function (t) {
        return { negativ: false, inhalt: zahl(t) };
      }))));
    }
    umfang.push("\u2248", ungefaehr(k.Umfang));
    setze(umfang);
    var seiteZu = { A: "BC", B: "AC", C: "AB" };
    ECKEN.forEach(function (e) {
      var s = seiteZu[e];
      weiteres(zeile(index("h", e.toLowerCase())), zeile(mn("2"), mo(MAL), mi("A")), betrag(pfeil(s[0], s[1])),
               "Hoehe_" + e, k["Hoehe_" + e]);
    });
    ECKEN.forEach(function (e) {
      var andere = ECKEN.filter(function (x) {
        return x !== e;
      });
      var formelText = zeile(halb(), mo(MAL), betrag(klammer(zeile(pfeil(e, andere[0]), mo("+"), pfeil(e, andere[1])))));
      weiteres(index("s", e.toLowerCase()), formelText, null, "Seitenhalbierende_" + e, k["Seitenhalbierende_" + e]);
    });
    weiteres(m("msub", [mi("r"), mi("U")]), zeile(mi("a"), mo(MAL), mi("b"), mo(MAL), mi("c")),
             zeile(mn("4"), mo(MAL), mi("A")), "Umkreisradius", k.Umkreisradius);
    weiteres(m("msub", [mi("r"), mi("I")]), zeile(mn("2"), mo(MAL), mi("A")), mi("u"), "Inkreisradius", k.Inkreisradius);
    [["S", "Schwerpunkt", zeile(bruch(mn("1"), mn("3")), mo(MAL), klammer(zeile(mi("A"), mo("+"), mi("B"), mo("+"), mi("C"))))],
     ["U", "Umkreismittelpunkt", null],
     ["I", "Inkreismittelpunkt", null],
     ["H", "Hoehenschnittpunkt", null]].forEach(function (p) {
      var stuecke = [mi(p[0])];
      if (p[2]) {
        stuecke.push("=", p[2]);
      }
      var x = k[p[1]];
      if (x.some(isNaN)) {
        stuecke.push(text(": existiert nicht"));
      } else if (w[p[1]]) {
        stuecke.push("=", wert(p[1], w[p[1]], punkt(teile(w[p[1]]))));
      } else {
        stuecke.push("\u2248", m("mrow", [mo("("), ungefaehr(x[0]), mo("|"), ungefaehr(x[1]), mo("|"), ungefaehr(x[2]),
                                          mo(")")]));
      }
      setze(stuecke);
    });

    function weiteres(links, oben, unten, name, dezimal) {
      var stuecke = [links, "=", unten ? bruch(oben, unten) : oben];
      if (isNaN(dezimal)) {
        stuecke.push(text(": existiert nicht"));
      } else {
        if (w[name]) {
          stuecke.push("=", wert(name, w[name], zahl(w[name])));
        }
        stuecke.push("\u2248", ungefaehr(dezimal));
      }
      setze(stuecke);
    }
    feld.hidden = false;
    return true;
  }

  return { zeige: zeige, entferne: entferne };
})();
