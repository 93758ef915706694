// The worked solution (Rechenweg) beside the drawing and the table, as a
// German school writes it down: connecting vectors as columns, each side as
// the root of a sum of squares, each angle through the dot product, the
// area through the cross product, the normal and the plane, then the
// further measures. Every exact value stands in MathML inside an element
// that carries its name (data-name) and its form (data-exakt); each "≈"
// number comes from the one formatter, as in the table, and a whole
// number has none.
"use strict";
var Rechenweg = (function () {
  var S = Schreibweise;
  var m = S.m;
  var mn = S.mn;
  var mo = S.mo;
  var mi = S.mi;
  var zeile = S.zeile;
  var feld = document.getElementById("rechenweg");

  var ueberpfeil = S.ueberpfeil;
  var pfeil = S.pfeil;
  var betrag = S.striche;
  var halb = S.halb;
  var mal = S.mal;
  // cos α, with the thin space that print sets after a function's name.
  function funktion(name, argument) {
    var abstand = m("mspace");
    abstand.setAttribute("width", "0.1667em");
    return zeile(mi(name), mo("\u2061"), abstand, argument);
  }
  // x with its arrow: a vector by one letter.
  function vek(name) {
    return ueberpfeil(mi(name));
  }
  // "E:" before a form of the plane.
  function ist(name) {
    return zeile(mi(name), mo(":"));
  }
  function kreuz() {
    return zeile(pfeil("A", "B"), mo("\u00d7"), pfeil("A", "C"));
  }

  // One line of the solution: a block formula from the pieces, joined by
  // their relations ("=", "≈", "⇒"), as a chain that breaks where it is
  // too wide.
  function setze(stuecke) {
    var e = m("math", []);
    e.setAttribute("display", "block");
    ziel.appendChild(Umbruch.kette(e, stuecke));
  }
  // What follows an exact value: its decimal where it needs one.
  function ungefaehr(stuecke, exakt, x, einheit) {
    stuecke.push.apply(stuecke, S.naeherung(exakt, x, einheit));
  }
  // Each part in a section of its own, laid out (and its formulas broken)
  // once it comes near the view.
  var ziel = feld;
  // (P's sections marked, to be replaced with a new P.)
  function abschnitt(titel, vonP) {
    ziel = document.createElement("section");
    if (vonP) {
      ziel.setAttribute("data-punkt", "P");
    }
    var h = document.createElement("h3");
    h.textContent = titel;
    ziel.appendChild(h);
    feld.appendChild(ziel);
    Umbruch.beobachte(ziel);
  }
  function satz(t) {
    var p = document.createElement("p");
    p.textContent = t;
    ziel.appendChild(p);
  }

  function entferne() {
    feld.textContent = "";
    feld.hidden = true;
  }

  var ECKEN = ["A", "B", "C"];
  var KEIN_DREIECK = "A, B und C liegen auf einer Geraden: Sie bilden kein Dreieck.";
  var SEITEN = [["A", "B"], ["A", "C"], ["B", "C"]];
  var WINKEL = {
    BAC: { name: "\u03b1", p: ["A", "B"], q: ["A", "C"], s: ["AB", "AC"] },
    ABC: { name: "\u03b2", p: ["B", "A"], q: ["B", "C"], s: ["AB", "BC"] },
    BCA: { name: "\u03b3", p: ["C", "A"], q: ["C", "B"], s: ["AC", "BC"] },
  };

  // √(x₁² + x₂² + x₃²) of a vector's exact components.
  function quadratsumme(v) {
    return S.wurzel(S.summe(v.map(function (x) {
      return { negativ: false, inhalt: m("msup", [S.faktor(x), mn("2")]) };
    })));
  }
  // A step that ends with a point or a measure: "⇒ M_AB = (…)".
  function ergibt(stuecke, symbol, name, w, e) {
    setze(stuecke.concat(["\u21d2", symbol], S.ergebnis(name, w[name], e[name])));
  }
  // "⇒ φ = 45°", or its decimal where not whole.
  function grad(stuecke, symbol, name, w, x) {
    stuecke.push("\u21d2", symbol);
    if (w[name] !== undefined) {
      stuecke.push("=", S.exakt(name, w[name]));
    } else {
      ungefaehr(stuecke, null, x, "\u00b0");
    }
    setze(stuecke);
  }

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
        stuecke.push(mo(S.trenner()));
      }
      stuecke.push(zeile(mi(e), w[e] ? S.exakt(e, w[e]) : S.worte("(keine kurze exakte Form)", true)));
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
        stuecke.push(S.worte("(keine kurze exakte Form)", true));
      }
      setze(stuecke);
    });
  }

  function seitenlaengen(w, b) {
    abschnitt("Seitenlängen");
    SEITEN.forEach(function (s) {
      var name = s[0] + s[1];
      var v = vektor(w, s[0], s[1]);
      var stuecke = [betrag(pfeil(s[0], s[1]))];
      if (v) {
        stuecke.push("=", quadratsumme(v));
      }
      if (w[name + "_Quadrat"]) {
        stuecke.push("=", S.wurzel(S.exakt(name + "_Quadrat", w[name + "_Quadrat"])));
      }
      if (w[name]) {
        stuecke.push("=", S.exakt(name, w[name]));
      }
      ungefaehr(stuecke, w[name], b[name]);
      setze(stuecke);
    });
  }

  // The dot product at a vertex, worked out component by component, and
  // the angle through its cosine.
  function winkelAn(w, b, ecke) {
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
    grad(stuecke, mi(d.name), "Winkel_" + ecke, w, b["Winkel_" + ecke]);
  }

  function flaeche(w, b) {
    abschnitt("Flächeninhalt");
    if (w.Kreuzprodukt) {
      setze([kreuz(), "=", S.exakt("Kreuzprodukt", w.Kreuzprodukt, true)]);
    }
    var stuecke = [Groessen.flaeche(), "=", zeile(halb(), mal(), betrag(kreuz()))];
    if (w.Kreuzprodukt_Quadrat) {
      stuecke.push("=", zeile(halb(), mal(), S.wurzel(S.exakt("Kreuzprodukt_Quadrat", w.Kreuzprodukt_Quadrat))));
    }
    if (w.Flaecheninhalt) {
      stuecke.push("=", S.exakt("Flaecheninhalt", w.Flaecheninhalt));
    }
    ungefaehr(stuecke, w.Flaecheninhalt, b.Flaecheninhalt);
    setze(stuecke);
  }

  function normaleUndEbene(w) {
    abschnitt("Normalenvektor und Ebene");
    if (w.kollinear) {
      satz("Die drei Punkte liegen auf einer Geraden: Es gibt keinen Normalenvektor und keine Ebene.");
      return;
    }
    if (!w.Normale) {
      satz("Der Normalenvektor hat keine kurze exakte Form.");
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
    setze([vek("n"), "=", S.exakt("Normale", w.Normale, true)]);
    // The parameter form through A along AB and AC, and the normal form.
    var ab = vektor(w, "A", "B");
    var ac = vektor(w, "A", "C");
    if (w.A && ab && ac) {
      setze([ist("E"), vek("x"), "=", S.spalte(w.A), mo("+"), mi("r"), mal(), S.spalte(ab), mo("+"), mi("s"), mal(),
             S.spalte(ac), zeile(S.worte("mit", true), mi("r"), mo(","), mi("s"), mo("\u2208"), mi("\u211d"))]);
      setze([ist("E"), S.spalte(w.Normale), mo("\u2218"), S.klammer(zeile(vek("x"), mo(S.MINUS), S.spalte(w.A))), "=",
             mn("0")]);
    }
    if (!w.Ebene) {
      satz("Die Ebene hat keine kurze exakte Form.");
      return;
    }
    // n · x = n · A, and where that has a fraction, times the least whole
    // number that clears it.
    if (!S.istZahl(w.Ebene_Faktor, "1")) {
      setze([ist("E"), S.ebene({ n: w.Normale, d: w.Ebene_d }),
             zeile(m("mspace", []), mo("|"), mal(), S.zahl(w.Ebene_Faktor))]);
    }
    setze([ist("E"), S.exakt("Ebene", w.Ebene)]);
  }

  // |n|², the sum of the whole normal's squares.
  function normalenquadrat(w) {
    return w.Normale.reduce(function (summe, k) {
      return summe + BigInt(k.z) * BigInt(k.z);
    }, 0n);
  }

  // Hesse's normal form, the origin's distance from E and the foot of the
  // perpendicular.
  function abstandVomUrsprung(w, e) {
    abschnitt("Hessesche Normalform und Abstand vom Ursprung");
    if (w.Normale_Betrag) {
      setze([betrag(vek("n")), "=", quadratsumme(w.Normale), "=", S.exakt("Normale_Betrag", w.Normale_Betrag)]);
    }
    // E: n · x = d, with the normal as it stands above.
    var ebene = w.Ebene && { n: w.Normale, d: w.Ebene_d };
    if (w.Hesse && w.Hesse_Faktor && ebene) {
      setze([ist("E"), S.wert("Hesse", w.Hesse, S.hesse(w.Hesse_Faktor, ebene))]);
    }
    // The right side as its number: d names only a distance. Without an
    // exact plane, the right side as what it is, n ∘ OA.
    var rechts = ebene ? S.zahl(ebene.d) : zeile(vek("n"), mo("\u2218"), pfeil("O", "A"));
    setze([S.abstandZuE("O"), "=", S.bruch(betrag(rechts), w.Normale_Betrag ? S.zahl(w.Normale_Betrag)
      : betrag(vek("n")))].concat(S.ergebnis("Abstand_Ursprung", w.Abstand_Ursprung, e.Abstand_Ursprung)));
    // OL = (right side) / |n|² · n, the factor worked out: |n|² is the sum
    // of the normal's squares.
    var stuecke = [pfeil("O", "L"), "=", S.bruch(ebene ? S.zahl(ebene.d) : rechts, m("msup", [betrag(vek("n")), mn("2")])),
                   mal(), vek("n")];
    if (ebene) {
      var t = S.quotient(ebene.d.z, BigInt(ebene.d.n) * normalenquadrat(w));
      stuecke.push("=", S.istZahl(t, "1") ? vek("n") : zeile(S.zahl(t), mal(), vek("n")));
    }
    setze(stuecke.concat(["\u21d2", mi("L")],
      S.ergebnis("Lotfusspunkt_Ursprung", w.Lotfusspunkt_Ursprung, e.Lotfusspunkt_Ursprung)));
  }

  var NULL = { z: "0", n: "1", r: "1" };

  // Where E meets each axis: the other two coordinates 0.
  function spurpunkte(w, e) {
    abschnitt("Spurpunkte");
    if (!w.Ebene) {
      satz("Die Ebene hat keine kurze exakte Form; die Spurpunkte werden gerundet angegeben.");
    } else if (w.Ebene.d.z === "0" && w.Ebene.n.every(function (k) {
      return k.z !== "0";
    })) {
      satz("E enthält den Ursprung: alle drei Spurpunkte sind O(0 | 0 | 0).");
    }
    [0, 1, 2].forEach(function (i) {
      var name = "Spurpunkt_" + (i + 1);
      var tief = "\u2081\u2082\u2083".charAt(i);
      var achse = "x" + tief + "-Achse";
      if (w.Ebene && w.Ebene.n[i].z === "0") {
        satz(w.Ebene.d.z === "0" ? "E enthält die " + achse + ": kein einzelner Spurpunkt S" + tief + "."
          : "E ist parallel zur " + achse + ": kein Spurpunkt S" + tief + ".");
        return;
      }
      var stuecke = [];
      if (w.Ebene) {
        var andere = [0, 1, 2].filter(function (j) {
          return j !== i;
        });
        var nur = [NULL, NULL, NULL];
        nur[i] = w.Ebene.n[i];
        stuecke.push(zeile(S.index("x", String(andere[0] + 1)), mo("="), S.index("x", String(andere[1] + 1)), mo("="),
                           mn("0")), "\u21d2", S.ebene({ n: nur, d: w.Ebene.d }), "\u21d2");
      }
      stuecke.push(S.index("S", String(i + 1)));
      setze(stuecke.concat(S.ergebnis(name, w[name], e[name])));
    });
  }

  // The angle between E and each coordinate plane, through the normals.
  function winkelZuDenKoordinatenebenen(w, e) {
    abschnitt("Winkel zwischen E und den Koordinatenebenen");
    // φ₁ at the plane across the x₁ axis, as schools name them.
    satz("\u03c6\u2081, \u03c6\u2082, \u03c6\u2083: die Winkel zwischen E und der x\u2082x\u2083-, der x\u2081x\u2083- " +
         "und der x\u2081x\u2082-Ebene.");
    [["x2x3", 0], ["x1x3", 1], ["x1x2", 2]].forEach(function (p) {
      var ebene = p[0];
      var i = p[1];
      var phi = function () {
        return m("msub", [mi("\u03c6"), mn(String(i + 1))]);
      };
      var stuecke = [funktion("cos", phi()), "=", S.bruch(betrag(S.index("n", String(i + 1))), betrag(vek("n")))];
      // (Where |n| is 1, the cosine is |n_i| itself.)
      if (w.Normale && w.Normale_Betrag && !S.istZahl(w.Normale_Betrag, "1")) {
        stuecke.push("=", S.bruch(S.zahl(S.betrag(w.Normale[i])), S.zahl(w.Normale_Betrag)));
      }
      stuecke = stuecke.concat(S.ergebnis("cos_E_" + ebene, w["cos_E_" + ebene], e["cos_E_" + ebene]));
      grad(stuecke, phi(), "Winkel_E_" + ebene, w, e["Winkel_E_" + ebene]);
    });
  }

  // The middle of each side.
  function mittelpunkte(w, e) {
    abschnitt("Seitenmittelpunkte");
    SEITEN.forEach(function (s) {
      var M = S.symbol("M", s.join(""));
      ergibt([ueberpfeil(zeile(mi("O"), M)), "=", zeile(halb(), mal(), S.klammer(zeile(pfeil("O", s[0]), mo("+"),
             pfeil("O", s[1]))))], S.symbol("M", s.join("")), "Mittelpunkt_" + s.join(""), w, e);
    });
  }

  // The foot of each height on the line through the other two vertices:
  // from the first of them along the side, t = (its way to the vertex ∘
  // the side) / |side|², so that the height is ⟂ the side.
  var FUESSE = { A: ["B", "C", "ABC"], B: ["A", "C", "BAC"], C: ["A", "B", "BAC"] };
  function hoehenfusspunkte(w, e) {
    abschnitt("Höhenfußpunkte");
    var H = function (x) {
      return S.symbol("H", x.toLowerCase());
    };
    setze(ECKEN.reduce(function (z, x, i) {
      return z.concat(i ? [mo(S.trenner())] : [], [zeile(ueberpfeil(zeile(mi(x), H(x))), mo("\u27c2"),
                      pfeil(FUESSE[x][0], FUESSE[x][1]))]);
    }, []));
    ECKEN.forEach(function (x) {
      var von = FUESSE[x][0];
      var bis = FUESSE[x][1];
      var stuecke = [ueberpfeil(zeile(mi("O"), H(x))), "=", zeile(pfeil("O", von), mo("+"),
                     S.bruch(zeile(pfeil(von, x), mo("\u2218"), pfeil(von, bis)), m("msup", [betrag(pfeil(von, bis)), mn("2")])),
                     mal(), pfeil(von, bis))];
      var skalar = w["Skalar_" + FUESSE[x][2]];
      var quadrat = w[von + bis + "_Quadrat"];
      // (t read as the record's values are: none past twelve digits.)
      var t = skalar && quadrat && skalar.r === "1" && quadrat.r === "1" && S.lesbar({
        t: S.quotient(String(BigInt(skalar.z) * BigInt(quadrat.n)), String(BigInt(skalar.n) * BigInt(quadrat.z))),
      }).t;
      if (t) {
        stuecke.push("=", zeile(pfeil("O", von), mo("+"), S.faktor(t), mal(), pfeil(von, bis)));
      }
      ergibt(stuecke, H(x), "Hoehenfusspunkt_" + x, w, e);
    });
  }

  // The three parallelograms with two sides of the triangle, D the fourth
  // vertex of each (named D only in its own step, so that D names one
  // point: ABCD's), each kind with its reason, and their one area.
  var VIERECKE = [["ABCD", "", "A", "B", "C"], ["ABDC", "_ABDC", "B", "A", "C"], ["ADBC", "_ADBC", "A", "C", "B"]];
  var ARTIKEL = { Rechteck: "ein", Raute: "eine", Quadrat: "ein" };
  function parallelogramme(w, e) {
    abschnitt("Parallelogramme");
    VIERECKE.forEach(function (v) {
      var name = "Punkt_D" + v[1];
      var stuecke = [pfeil("O", "D"), "=", pfeil("O", v[2]), mo("+"), pfeil(v[3], v[4])];
      var x = e[name];
      if (v[1]) {
        setze([S.worte(v[0] + ":")].concat(stuecke, ["\u21d2", zeile(mi("D"), w[name] ? S.exakt(name, w[name])
          : S.dezimalpunkt(x))]));
      } else {
        ergibt(stuecke, mi("D"), name, w, e);
      }
      var art = w["Art_" + v[0]];
      if (ARTIKEL[art.art]) {
        var grund = [S.worte(v[0] + " ist " + ARTIKEL[art.art] + " " + art.art + ", da")];
        if (art.rechterWinkel) {
          var d = WINKEL[art.rechterWinkel.slice(7)];
          grund.push(pfeil(d.p[0], d.p[1]), mo("\u2218"), pfeil(d.q[0], d.q[1]), mo("="), mn("0"));
        }
        if (art.gleicheSeiten) {
          var g = art.gleicheSeiten;
          grund.push.apply(grund, (art.rechterWinkel ? [S.worte("und", true)] : []).concat([seite(g[0]), mo("="),
            seite(g[1]), mo("="), laenge(w, g[0])]));
        }
        setze(grund);
      }
    });
    var stuecke = [S.symbol("A", "ABCD"), "=", betrag(kreuz()), "=", zeile(mn("2"), mal(), Groessen.flaeche())];
    if (w.Flaeche_Parallelogramm) {
      stuecke.push("=", S.exakt("Flaeche_Parallelogramm", w.Flaeche_Parallelogramm));
    }
    ungefaehr(stuecke, w.Flaeche_Parallelogramm, e.Flaeche_Parallelogramm);
    setze(stuecke);
  }

  function seite(s) {
    return betrag(pfeil(s.charAt(0), s.charAt(1)));
  }
  function laenge(w, s) {
    return w[s] ? S.zahl(w[s]) : S.wurzel(S.zahl(w[s + "_Quadrat"]));
  }

  // The kind of triangle where a value shows it exactly: a right angle by
  // a dot product of 0, equal sides by their equal lengths.
  function art(w) {
    if (w.kollinear) {
      abschnitt("Art des Dreiecks");
      satz(KEIN_DREIECK);
      return;
    }
    var gruende = [];
    Object.keys(WINKEL).forEach(function (ecke) {
      var d = WINKEL[ecke];
      var s = w["Skalar_" + ecke];
      if (s && s.z === "0") {
        gruende.push([S.worte("rechtwinklig, da"), pfeil(d.p[0], d.p[1]), mo("\u2218"), pfeil(d.q[0], d.q[1]), mo("="),
                      mn("0")]);
      }
    });
    var gleich = function (a, b) {
      return w[a + "_Quadrat"] && w[b + "_Quadrat"] && S.gleich(w[a + "_Quadrat"], w[b + "_Quadrat"]);
    };
    if (gleich("AB", "AC") && gleich("AC", "BC")) {
      gruende.push([S.worte("gleichseitig, da"), seite("AB"), mo("="), seite("AC"), mo("="), seite("BC"), mo("="),
                    laenge(w, "AB")]);
    } else {
      [["AB", "AC"], ["AB", "BC"], ["AC", "BC"]].forEach(function (p) {
        if (gleich(p[0], p[1])) {
          gruende.push([S.worte("gleichschenklig, da"), seite(p[0]), mo("="), seite(p[1]), mo("="), laenge(w, p[0])]);
        }
      });
    }
    if (gruende.length) {
      abschnitt("Art des Dreiecks");
      gruende.forEach(setze);
    }
  }

  // The further measures, as the table lists them: each symbol, its
  // formula, and what it comes to.
  function weitereGroessen(w, k) {
    abschnitt("Weitere Größen");
    if (w.kollinear) {
      satz("Ohne Dreieck gibt es keine Höhen, keinen Umkreis, keinen Inkreis und keinen Höhenschnittpunkt.");
    }
    Groessen.LISTE.forEach(function (g) {
      if (g.dreieck && w.kollinear) {
        return;
      }
      setze([g.symbol()].concat(g.formel ? ["=", g.formel()] : [], S.ergebnis(g.name, w[g.name], k[g.name])));
    });
  }

  // The point P beside the triangle, as the task goes on: first whether P
  // lies in E, and where it does, no more; else the Lotgerade through P
  // into E, the foot, the distance, the side, the mirror image, the
  // pyramid's volume and its edges' angles with E. In place of the section
  // for a point before.
  function punktUndPyramide(b, p) {
    Array.prototype.slice.call(feld.querySelectorAll(":scope > section[data-punkt]")).forEach(function (alt) {
      feld.removeChild(alt);
    });
    S.mitPunkt(p.masse.Punkt_P);
    var w = S.lesbar(b.rechenweg);
    var q = S.lesbar(p.rechenweg, w);
    var e = p.masse;
    if (feld.hidden || !q.gibt) {
      return;
    }
    abschnitt("Punkt P und Pyramide ABCP", true);
    ziel.id = "punkt-abschnitt";
    setze([zeile(mi("P"), q.Punkt_P ? S.exakt("Punkt_P", q.Punkt_P) : S.dezimalpunkt(e.Punkt_P))]);
    if (q.kollinear) {
      satz("A, B und C liegen auf einer Geraden: Es gibt keine Ebene und keine Pyramide ABCP.");
      return;
    }
    pyramide(w, q, e);
    gerade(w, q, p);
  }

  // What P's section works out, as far as P lies off E and the values
  // have forms.
  function pyramide(w, q, e) {
    // Without the plane's, P's or n ∘ OP's form there is no point test to
    // write: each says which it is. (The foot F or t may be too long to
    // show exactly: then the steps that have a form, and F's decimal.)
    var ohne = !w.Ebene ? "Die Ebene" : !q.Punkt_P ? "P" : !q.Normale_mal_P ? "Das Skalarprodukt n\u20d7\u2218OP\u20d7" : null;
    if (ohne && e.in_E) {
      satz(ohne + " hat keine kurze exakte Form.");
      satz(IN_E);
      return;
    }
    if (ohne) {
      gerundet(ohne, e);
      return;
    }
    punktprobe(w, q);
    if (q.in_E) {
      satz(IN_E);
      return;
    }
    // (Where t is too long to write, the steps through it neither: the
    // distance and the foot as their decimals.)
    if (!q.Lotparameter_P) {
      gerundet("Der Parameter λ der Lotgeraden", e);
      return;
    }
    lot(w, q, e);
    satz(q.Normalenseite ? "P liegt auf der Seite von E, in die der Normalenvektor zeigt."
      : "P liegt auf der Seite von E, die dem Normalenvektor abgewandt ist.");
    setze([ueberpfeil(zeile(mi("O"), spiegelpunkt())), "=", pfeil("O", "P"), mo("+"),
           zeile(mn("2"), mal(), mi("\u03bb"), mal(), vek("n")), "\u21d2", spiegelpunkt()].concat(S.ergebnis("Spiegelpunkt_P", q.Spiegelpunkt_P, e.Spiegelpunkt_P)));
    volumen(w, q, e);
    satz("Die Winkel der Seitenkanten AP, BP und CP mit E:");
    ["A", "B", "C"].forEach(function (x) {
      kantenwinkel(w, q, e, x);
    });
    seitenflaechen(w, q, e);
    pyramideUndPrisma(w, q, e);
  }

  // The line g through P along v: where it meets E (t, the point Q, the
  // angle, and where Q lies against ABC by Q = A + r·AB + s·AC), or that
  // it is parallel to E or lies in it. Only where v reads as a vector.
  var LAGE = { innerhalb: "innerhalb des", Rand: "auf dem Rand des", ausserhalb: "außerhalb des" };
  // Why: r, s and 1 − r − s against 0, exactly, each as it stands (outside,
  // only what is negative).
  function lageGrund(lage, r, s) {
    if (!r || !s || r.r !== "1" || s.r !== "1") {
      return "";
    }
    var rz = BigInt(r.z);
    var rn = BigInt(r.n);
    var sz = BigInt(s.z);
    var sn = BigInt(s.n);
    var vz = function (z) {
      return z > 0n ? 0 : z === 0n ? 1 : 2;
    };
    var teile = [["r > 0", "r = 0", "r < 0", vz(rz)], ["s > 0", "s = 0", "s < 0", vz(sz)],
                 ["r + s < 1", "r + s = 1", "r + s > 1", vz(rn * sn - rz * sn - sz * rn)]].filter(function (t) {
      return lage !== "ausserhalb" || t[3] === 2;
    }).map(function (t) {
      return t[t[3]];
    });
    return ", da " + teile.slice(0, -1).join(", ") + (teile.length > 1 ? " und " : "") + teile[teile.length - 1];
  }
  function gerade(w, q, p) {
    var g = p.gerade;
    if (!g || !g.gibt) {
      return;
    }
    var x = S.lesbar(p.geradenweg, w);
    abschnitt("Gerade g", true);
    var v = x.Richtung_v;
    var spalte = function (name, wert, dezimal) {
      return wert ? S.exakt(name, wert, true) : S.dezimalpunkt(dezimal);
    };
    setze([zeile(mi("g"), mo(":")), vek("x"), "=", q.Punkt_P ? S.spalte(q.Punkt_P) : pfeil("O", "P"), mo("+"), mi("t"), mal(),
           spalte("Richtung_v", v, g.Richtung_v)]);
    var skalar = [zeile(vek("n"), mo("\u2218"), vek("v"))];
    if (x.Skalar_n_v && v) {
      skalar.push("=", zeile(S.spalte(w.Normale), mo("\u2218"), S.spalte(v)), "=", S.exakt("Skalar_n_v", x.Skalar_n_v));
    }
    setze(skalar);
    if (x.parallel_g_E) {
      satz(x.g_in_E ? "n\u20d7\u2218v\u20d7 = 0 und P liegt in E: g liegt in E." : "n\u20d7\u2218v\u20d7 = 0 und P liegt nicht in E: g ist parallel zu E.");
      if (!x.g_in_E) {
        setze([zeile(mi("d"), S.klammer(zeile(mi("g"), mo(";"), mi("E")))), "=", S.abstandZuE("P")]
          .concat(S.ergebnis("Abstand_g_E", x.Abstand_g_E, g.Abstand_g_E)));
      }
      return;
    }
    var t = [mi("t")];
    if (x.Skalar_n_v && q.Normale_mal_P && v && q.Punkt_P && w.Ebene_d) {
      t = [zeile(S.spalte(w.Normale), mo("\u2218"), S.klammer(zeile(S.spalte(q.Punkt_P), mo("+"), mi("t"), mal(), S.spalte(v)))),
           "=", S.zahl(w.Ebene_d), "\u21d2", zeile(S.zahl(q.Normale_mal_P), mo(S.negativ(x.Skalar_n_v) ? S.MINUS : "+"),
           S.zahl(S.betrag(x.Skalar_n_v)), mal(), mi("t")), "=",
           S.zahl(w.Ebene_d), "\u21d2", mi("t")];
    }
    setze(t.concat(S.ergebnis("Parameter_g", x.Parameter_g, g.Parameter_g)));
    ergibt([pfeil("O", "Q"), "=", pfeil("O", "P"), mo("+"), zeile(mi("t"), mal(), vek("v"))], mi("Q"), "Durchstosspunkt_g", x, g);
    satz("g schneidet E im Punkt Q.");
    var phi = function () {
      return S.symbol("\u03c6", "g");
    };
    grad([funktion("sin", phi()), "=", S.bruch(betrag(zeile(vek("n"), mo("\u2218"), vek("v"))), zeile(betrag(vek("n")), mal(),
          betrag(vek("v"))))].concat(S.ergebnis("sin_g_E", x.sin_g_E, g.sin_g_E)), phi(), "Winkel_g_E", x, g.Winkel_g_E);
    if (x.r_g && x.s_g) {
      setze([pfeil("O", "Q"), "=", zeile(pfeil("O", "A"), mo("+"), mi("r"), mal(), pfeil("A", "B"), mo("+"), mi("s"), mal(),
             pfeil("A", "C")), "\u21d2", mi("r"), "=", S.exakt("r_g", x.r_g)]);
      setze([mi("s"), "=", S.exakt("s_g", x.s_g)]);
    }
    satz("Q liegt " + LAGE[x.Lage_g] + " Dreiecks ABC" + lageGrund(x.Lage_g, x.r_g, x.s_g) + ".");
  }

  // The lateral faces XYP, each by the cross product of its edges from X:
  // its area, the pyramid's surface, and each face's angle with E through
  // the normals.
  var FLAECHEN = [["ABP", "A", "B"], ["BCP", "B", "C"], ["ACP", "A", "C"]];
  function seitenflaechen(w, q, e) {
    abschnitt("Seitenflächen und Oberfläche der Pyramide ABCP", true);
    var kreuzVon = function (f) {
      return zeile(pfeil(f[1], f[2]), mo("\u00d7"), pfeil(f[1], "P"));
    };
    FLAECHEN.forEach(function (f) {
      var k = q["Kreuzprodukt_" + f[0]];
      if (k) {
        setze([kreuzVon(f), "=", S.exakt("Kreuzprodukt_" + f[0], k, true)]);
      }
      var stuecke = [S.symbol("A", f[0]), "=", zeile(halb(), mal(), betrag(kreuzVon(f)))];
      if (k) {
        stuecke.push("=", zeile(halb(), mal(), quadratsumme(k)));
      }
      setze(stuecke.concat(S.ergebnis("Flaeche_" + f[0], q["Flaeche_" + f[0]], e["Flaeche_" + f[0]])));
    });
    var summe = [Groessen.flaeche()].concat(FLAECHEN.map(function (f) {
      return S.symbol("A", f[0]);
    }));
    setze([S.symbol("A", "ABCP"), "=", plus(summe)].concat(S.ergebnis("Oberflaeche", q.Oberflaeche, e.Oberflaeche)));
    satz("Die Winkel der Seitenflächen mit E, über die Normalenvektoren:");
    FLAECHEN.forEach(function (f) {
      var psi = function () {
        return S.symbol("\u03c8", f[0]);
      };
      var name = f[0] + "_E";
      var stuecke = [funktion("cos", psi()), "=", S.bruch(betrag(zeile(vek("n"), mo("\u2218"), S.klammer(kreuzVon(f)))),
                                                     zeile(betrag(vek("n")), mal(), betrag(kreuzVon(f))))];
      grad(stuecke.concat(S.ergebnis("cos_" + name, q["cos_" + name], e["cos_" + name])), psi(), "Winkel_" + name, q,
           e["Winkel_" + name]);
    });
  }

  function plus(liste) {
    return S.summe(liste.map(function (a) {
      return { negativ: false, inhalt: a };
    }));
  }

  // The pyramid over the parallelogram ABCD, twice ABCP; the prism with
  // A′ = P, its other vertices moved along AP.
  function pyramideUndPrisma(w, q, e) {
    abschnitt("Pyramide ABCDP und Prisma ABCPB\u2032C\u2032", true);
    var spat = function (k) {
      var stuecke = [zeile(S.bruch(mn("1"), mn(k)), mal(), betrag(zeile(S.klammer(kreuz()), mo("\u2218"), pfeil("A", "P"))))];
      return q.Spatprodukt ? stuecke.concat(["=", zeile(S.bruch(mn("1"), mn(k)), mal(), betrag(S.zahl(q.Spatprodukt)))])
        : stuecke;
    };
    setze([S.symbol("V", "ABCDP"), "="].concat(spat("3"), S.ergebnis("Volumen_ABCDP", q.Volumen_ABCDP, e.Volumen_ABCDP)));
    ["B", "C"].forEach(function (x) {
      var strich = function () {
        return zeile(mi(x), mi("\u2032"));
      };
      ergibt([ueberpfeil(zeile(mi("O"), strich())), "=", pfeil("O", x), mo("+"), pfeil("A", "P")], strich(),
             "Punkt_" + x + "_Prisma", q, e);
    });
    setze([S.symbol("V", "Prisma"), "=", zeile(Groessen.flaeche(), mal(), S.abstandZuE("P")), "="].concat(spat("2"),
          S.ergebnis("Volumen_Prisma", q.Volumen_Prisma, e.Volumen_Prisma)));
    var mantel = [zeile(mn("2"), mal(), Groessen.flaeche())].concat(["AB", "AC", "BC"].map(function (s) {
      return betrag(zeile(pfeil(s.charAt(0), s.charAt(1)), mo("\u00d7"), pfeil("A", "P")));
    }));
    setze([S.symbol("A", "Prisma"), "=", plus(mantel)].concat(S.ergebnis("Oberflaeche_Prisma", q.Oberflaeche_Prisma, e.Oberflaeche_Prisma)));
  }

  var IN_E = "P liegt in E: Es gibt keine Pyramide ABCP.";

  // What has no short form said so, and P's distance and foot as decimals.
  function gerundet(was, e) {
    satz(was + " hat keine kurze exakte Form; die Werte zu P werden gerundet angegeben.");
    setze([S.abstandZuE("P")].concat(S.ergebnis("Abstand_P", null, e.Abstand_P)));
    setze([mi("F")].concat(S.ergebnis("Lotfusspunkt_P", null, e.Lotfusspunkt_P)));
  }

  // The point test: P in E's equation, n ∘ OP against the right side.
  function punktprobe(w, q) {
    var inE = q.in_E;
    setze([zeile(vek("n"), mo("\u2218"), pfeil("O", "P")), "=", zeile(S.spalte(w.Normale), mo("\u2218"),
           S.spalte(q.Punkt_P)), "=", zeile(S.zahl(q.Normale_mal_P), mo(inE ? "=" : "\u2260"), S.zahl(w.Ebene_d)),
           "\u21d2", zeile(mi("P"), mo(inE ? "\u2208" : "\u2209"), mi("E"))]);
  }

  // P′: an italic P with its prime, as a point's name (an mi of two
  // characters would stand upright).
  function spiegelpunkt() {
    return zeile(mi("P"), mi("\u2032"));
  }

  // The Lotgerade l: x = OP + λ·n into E gives λ, the foot F and the distance.
  function lot(w, q, e) {
    setze([zeile(mi("l"), mo(":")), vek("x"), "=", S.spalte(q.Punkt_P), mo("+"), mi("\u03bb"), mal(), S.spalte(w.Normale)]);
    var nn = { z: String(normalenquadrat(w)), n: "1", r: "1" };
    setze([zeile(S.spalte(w.Normale), mo("\u2218"), S.klammer(zeile(S.spalte(q.Punkt_P), mo("+"), mi("\u03bb"), mal(),
           S.spalte(w.Normale)))), "=", S.zahl(w.Ebene_d), "\u21d2",
           zeile(S.zahl(q.Normale_mal_P), mo("+"), S.zahl(nn), mal(), mi("\u03bb")), "=", S.zahl(w.Ebene_d), "\u21d2",
           mi("\u03bb"), "=", S.exakt("Lotparameter_P", q.Lotparameter_P)]);
    setze([pfeil("O", "F"), "=", pfeil("O", "P"), mo("+"), zeile(S.faktor(q.Lotparameter_P), mal(), vek("n")),
           "\u21d2", mi("F")].concat(S.ergebnis("Lotfusspunkt_P", q.Lotfusspunkt_P, e.Lotfusspunkt_P)));
    // Where F is a vertex, the middle of a side or the centroid, as the
    // program decides it exactly.
    var lage = ECKEN.filter(function (x) {
      return q["F_ist_" + x];
    }).map(function (x) {
      return "der Eckpunkt " + x;
    }).concat(SEITEN.filter(function (s) {
      return q["F_ist_Mittelpunkt_" + s.join("")];
    }).map(function (s) {
      return "der Mittelpunkt von " + s.join("");
    }), q.F_ist_Schwerpunkt ? ["der Schwerpunkt des Dreiecks ABC"] : []);
    if (lage.length) {
      satz("F ist " + lage[0] + ".");
    }
    // The right side as its number: d names only the distance.
    var minus = function (x) {
      return S.negativ(x) ? S.klammer(S.zahl(x)) : S.zahl(x);
    };
    var oben = betrag(zeile(S.zahl(q.Normale_mal_P), mo(S.MINUS), minus(w.Ebene_d)));
    setze([S.abstandZuE("P"), "=", S.bruch(betrag(zeile(vek("n"), mo("\u2218"), pfeil("O", "P"), mo(S.MINUS),
           minus(w.Ebene_d))), betrag(vek("n"))), "=", S.bruch(oben, w.Normale_Betrag ? S.zahl(w.Normale_Betrag)
      : betrag(vek("n")))].concat(S.ergebnis("Abstand_P", q.Abstand_P, e.Abstand_P)));
  }

  // V = 1/6 |(AB × AC) ∘ AP|, and 1/3 G h beside it.
  function volumen(w, q, e) {
    if (q.Vektor_AP) {
      setze([pfeil("A", "P"), "=", S.exakt("Vektor_AP", q.Vektor_AP, true)]);
    }
    if (w.Kreuzprodukt && q.Vektor_AP && q.Spatprodukt) {
      setze([S.klammer(kreuz()), mo("\u2218"), pfeil("A", "P"), "=", S.spalte(w.Kreuzprodukt), mo("\u2218"),
             S.spalte(q.Vektor_AP), "=", S.exakt("Spatprodukt", q.Spatprodukt)]);
    }
    var sechstel = function () {
      return S.bruch(mn("1"), mn("6"));
    };
    var stuecke = [mi("V"), "=", zeile(sechstel(), mal(), betrag(zeile(S.klammer(kreuz()), mo("\u2218"), pfeil("A", "P"))))];
    if (q.Spatprodukt) {
      stuecke.push("=", zeile(sechstel(), mal(), betrag(S.zahl(q.Spatprodukt))));
    }
    setze(stuecke.concat(S.ergebnis("Volumen", q.Volumen, e.Volumen)));
    if (w.Flaecheninhalt && q.Abstand_P && q.Volumen) {
      // G the triangle's area, h the distance of P from E: each named as above.
      var drittel = function () {
        return S.bruch(mn("1"), mn("3"));
      };
      setze([mi("V"), "=", zeile(drittel(), mal(), mi("G"), mal(), mi("h")), "=",
             zeile(drittel(), mal(), Groessen.flaeche(), mal(), S.abstandZuE("P")), "=",
             zeile(drittel(), mal(), S.faktor(w.Flaecheninhalt), mal(), S.faktor(q.Abstand_P)), "=", S.zahl(q.Volumen)]);
    }
  }

  // sin φ = |n ∘ XP| / (|n| · |XP|) for the edge from vertex x to P.
  function kantenwinkel(w, q, e, x) {
    var kante = x + "P";
    var phi = function () {
      return m("msub", [mi("\u03c6"), mi(x)]);
    };
    var stuecke = [funktion("sin", phi()), "=", S.bruch(betrag(zeile(vek("n"), mo("\u2218"), pfeil(x, "P"))),
                                                      zeile(betrag(vek("n")), mal(), betrag(pfeil(x, "P"))))];
    var s = q["Skalar_n_" + kante];
    if (s && w.Normale_Betrag && q[kante]) {
      stuecke.push("=", S.bruch(S.zahl(S.betrag(s)), zeile(S.faktor(w.Normale_Betrag), mal(), S.faktor(q[kante]))));
    }
    stuecke = stuecke.concat(S.ergebnis("sin_" + kante + "_E", q["sin_" + kante + "_E"], e["sin_" + kante + "_E"]));
    grad(stuecke, phi(), "Winkel_" + kante + "_E", q, e["Winkel_" + kante + "_E"]);
  }

  function zeige(b) {
    entferne();
    S.aufgabe([b.A, b.B, b.C]);
    var w = S.lesbar(b.rechenweg);
    if (!w.gibt) {
      return false;
    }
    var h = document.createElement("h2");
    h.id = "rechenweg-titel";
    h.textContent = "Rechenweg";
    feld.appendChild(h);
    ziel = feld;
    eckpunkte(w);
    verbindungsvektoren(w);
    seitenlaengen(w, b);
    abschnitt("Winkel");
    Object.keys(WINKEL).forEach(function (ecke) {
      winkelAn(w, b, ecke);
    });
    art(w);
    flaeche(w, b);
    mittelpunkte(w, b.ebene);
    // (A height of three points on a line has no foot of its own.)
    if (!w.kollinear) {
      hoehenfusspunkte(w, b.ebene);
    }
    normaleUndEbene(w);
    // Three points on a line span no plane: said once, above.
    if (!w.kollinear) {
      abstandVomUrsprung(w, b.ebene);
      spurpunkte(w, b.ebene);
      winkelZuDenKoordinatenebenen(w, b.ebene);
    }
    // (ABCD is a parallelogram only where ABC is a triangle.)
    if (!w.kollinear) {
      parallelogramme(w, b.ebene);
    }
    weitereGroessen(w, b.kenngroessen);
    feld.hidden = false;
    return true;
  }

  return { zeige: zeige, entferne: entferne, punkt: punktUndPyramide };
})();
