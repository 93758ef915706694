// The page's one voice: every number, point, vector, plane and sign that the
// page shows beside the program's own text is written here, so that a value
// reads the same in the table, the Rechenweg and both pictures. A minus is
// a school's "−"; no "+ −", no coefficient 1, no term with the coefficient 0.
//
// An exact value comes from the program as its parts, never as text to be
// read back: a number {z, n, r} for z/n·√r, each a decimal string; a vector
// or point an array of three numbers; the plane {n, d}; the perimeter
// {summe: [terms]}; an exact angle its whole degrees. Each value's kind is
// its shape, so that no value is named here.
"use strict";
var Schreibweise = (function () {
  var MATHML = "http://www.w3.org/1998/Math/MathML";
  var MINUS = "\u2212";
  var MAL = "\u00b7";
  var HOCH = "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";

  // The page's own numbers with a decimal comma, as German schools write
  // them (the switch "Dezimalkomma"); the program's screen keeps its point.
  var mitKomma = false;
  function komma(an) {
    mitKomma = !!an;
  }
  // What separates the values of a list: with the decimal comma a
  // semicolon, so that "2,4; 3" reads as two numbers.
  function trenner() {
    return mitKomma ? ";" : ",";
  }
  // A number's text with a school's minus and the decimal sign set.
  function mitMinus(text) {
    text = text.replace(/-/g, MINUS);
    return mitKomma ? text.replace(/\./g, ",") : text;
  }

  function hochgestellt(k) {
    return (k < 0 ? "\u207b" : "") + String(Math.abs(k)).replace(/\d/g, function (d) {
      return HOCH[d];
    });
  }

  // ziffern·10^hoch as a school writes a power: one digit before the
  // point, 3·10³⁰⁰, 1.25·10⁻⁸, and 10²¹ for a 1 alone.
  function potenz(vorzeichen, ziffern, hoch) {
    var mantisse = ziffern.charAt(0) + (ziffern.length > 1 ? "." + ziffern.slice(1) : "");
    var zehner = "10" + hochgestellt(hoch + ziffern.length - 1);
    return mitMinus(vorzeichen + (mantisse === "1" ? zehner : mantisse + MAL + zehner));
  }
  // A number's significant digits and the power of ten of its last one,
  // from its shortest text ("1.25e-8", "3e+300", "1200"): trailing zeros
  // go into the power.
  function stellenVon(text) {
    var teile = text.replace(/^-/, "").split("e");
    var hoch = teile.length > 1 ? Number(teile[1]) : 0;
    var punkt = teile[0].indexOf(".");
    var ziffern = teile[0].replace(".", "");
    if (punkt >= 0) {
      hoch -= teile[0].length - punkt - 1;
    }
    ziffern = ziffern.replace(/^0+/, "");
    var null_ = /0*$/.exec(ziffern)[0].length;
    return { ziffern: ziffern.slice(0, ziffern.length - null_) || "0", hoch: hoch + null_ };
  }
  // More digits than a line of the page reads at a glance.
  var LESBAR = 12;

  // A number as the report writes it, six places, but where that would be
  // too long to read beside a line (a huge value) or reads 0 for a value
  // that is not (a tiny one): seven significant digits times a power of
  // ten. A whole number stands whole: 5, 90, and 3·10³⁰⁰ where its few
  // digits are the double itself. From 1e21 on, toFixed writes exponents
  // of its own.
  function dezimal(wert) {
    // (Past the doubles: in words, never a computer's inf.)
    if (!isFinite(wert)) {
      return "zu groß";
    }
    var vorzeichen = wert < 0 ? "-" : "";
    if (Number.isInteger(wert)) {
      var s = stellenVon(String(wert));
      if (s.ziffern.length + s.hoch <= LESBAR) {
        return mitMinus(Object.is(wert, -0) ? "0" : String(wert));
      }
      if (s.ziffern.length <= 7) {
        return potenz(vorzeichen, s.ziffern, s.hoch);
      }
    }
    var text = wert.toFixed(6);
    if (Math.abs(wert) >= 1e21 || text.replace("-", "").length > LESBAR || (/^-?0\.0+$/.test(text) && wert !== 0)) {
      // As a school writes it: 1.234565·10⁵.
      var teile = wert.toExponential(6).split("e");
      text = teile[0] + MAL + "10" + hochgestellt(Number(teile[1]));
    }
    return mitMinus(text);
  }

  // A coordinate as typed: the shortest text that reads back to it, with
  // a school's minus in front; a power as a school writes it (3·10³⁰⁰,
  // 10⁻⁹), never a computer's 3e+300.
  function koordinate(x) {
    if (Object.is(x, -0)) {
      return "0";
    }
    var text = String(x);
    if (text.indexOf("e") < 0) {
      return mitMinus(text);
    }
    var s = stellenVon(text);
    return potenz(x < 0 ? "-" : "", s.ziffern, s.hoch);
  }

  // ganz·10^hoch, for a whole number ganz, as a school labels an axis:
  // 2, 0.5, −20, and past six digits 2·10³⁰⁰, 1.5·10⁻⁸.
  function kurz(ganz, hoch) {
    if (ganz === 0) {
      return "0";
    }
    var ziffern = String(Math.abs(ganz));
    while (ziffern.length > 1 && ziffern.charAt(ziffern.length - 1) === "0") {
      ziffern = ziffern.slice(0, -1);
      ++hoch;
    }
    var vorzeichen = ganz < 0 ? "-" : "";
    var stellen = ziffern.length;
    if (hoch >= 0 && stellen + hoch <= 6) {
      return mitMinus(vorzeichen + ziffern + "0".repeat(hoch));
    }
    if (hoch < 0 && Math.max(stellen, -hoch) + 1 <= 7) {
      var vorne = stellen + hoch;
      return mitMinus(vorzeichen + (vorne > 0 ? ziffern.slice(0, vorne) : "0") + "." + "0".repeat(Math.max(0, -vorne)) +
        ziffern.slice(Math.max(0, vorne)));
    }
    return potenz(vorzeichen, ziffern, hoch);
  }

  // A measure's text where no formula holds it (the drawing's labels):
  // its exact value where that is whole or ends within six places (5,
  // 2.5, 90), else the decimal of its double x. An exact angle is its
  // whole degrees.
  function messwert(e, x) {
    if (typeof e === "number") {
      return mitMinus(String(e));
    }
    var genau = e ? endlich(e) : null;
    return genau === null ? dezimal(x) : e.n === "1" ? ganzzahl(e.z) : mitMinus(genau);
  }

  // An exact integer's digits as a school writes them: past twelve
  // digits, its few significant ones times a power of ten (3·10³⁰⁰).
  function ganzzahl(text) {
    var s = stellenVon(text);
    var vorzeichen = text.charAt(0) === "-" ? "-" : "";
    return s.ziffern.length + s.hoch > LESBAR && s.ziffern.length <= LESBAR / 2 ? potenz(vorzeichen, s.ziffern, s.hoch)
      : mitMinus(text);
  }

  // Exact numbers {z, n, r}: the sign is z's.
  function negativ(e) {
    return BigInt(e.z) < 0n;
  }
  function negiert(e) {
    return { z: String(-BigInt(e.z)), n: e.n, r: e.r };
  }
  function betrag(e) {
    return negativ(e) ? negiert(e) : e;
  }
  function istZahl(e, wert) {
    return e.n === "1" && e.r === "1" && e.z === wert;
  }
  // Two exact numbers are equal where their reduced parts are.
  function gleich(a, b) {
    return a.z === b.z && a.n === b.n && a.r === b.r;
  }

  // z/n as its decimal ("2.5", "-1.25", "78.7") where it ends within six
  // places; null for any other number.
  function endlich(e) {
    if (e.r !== "1") {
      return null;
    }
    var n = BigInt(e.n);
    var stellen = [0, 0];
    [2n, 5n].forEach(function (p, i) {
      while (n % p === 0n) {
        n /= p;
        ++stellen[i];
      }
    });
    var k = Math.max(stellen[0], stellen[1]);
    if (n !== 1n || k > 6) {
      return null;
    }
    var z = (BigInt(e.z) * 10n ** BigInt(k)) / BigInt(e.n);
    var ziffern = String(z < 0n ? -z : z).padStart(k + 1, "0");
    return (z < 0n ? "-" : "") + (k ? ziffern.slice(0, -k) + "." + ziffern.slice(-k) : ziffern);
  }

  // Whether the task has a coordinate that is not whole: then each exact
  // value that ends within six places is written as that decimal, as the
  // student typed the task; a task in whole numbers keeps its fractions.
  // Set from the typed vertices before the page writes the task, with P
  // added for P's part.
  var ecken = [];
  var inDezimalen = false;
  function nichtGanz(punkte) {
    return punkte.some(function (p) {
      return p.some(function (x) {
        return isFinite(x) && !Number.isInteger(x);
      });
    });
  }
  function aufgabe(vertices) {
    ecken = vertices;
    inDezimalen = nichtGanz(ecken);
  }
  function mitPunkt(p) {
    inDezimalen = nichtGanz(ecken.concat([p]));
  }
  // An exact number written as its decimal.
  function alsDezimal(e) {
    return inDezimalen && e.n !== "1" && endlich(e) !== null;
  }

  // An exact number too long to read as a school writes it: more than
  // twelve significant digits in its numerator, denominator, radicand and
  // factor together, trailing zeros aside (a 1 that is not written is
  // none). Such a number the page gives as its decimal alone.
  function stellen(t) {
    return t.replace(/^-/, "").replace(/0+$/, "").length || 1;
  }
  function zuLang(e) {
    var geschrieben = (e.r !== "1" && (e.z === "1" || e.z === "-1") ? 0 : stellen(e.z)) +
      (e.n === "1" ? 0 : stellen(e.n)) + (e.r === "1" ? 0 : stellen(e.r));
    return geschrieben > LESBAR;
  }
  // A value with such a number in one of its terms.
  function wertZuLang(w) {
    if (w === null || typeof w !== "object") {
      return false;
    }
    return Array.isArray(w) ? w.some(wertZuLang)
      : w.summe ? w.summe.some(wertZuLang)
      : w.d ? w.n.some(wertZuLang) || wertZuLang(w.d)
      : "z" in w && "n" in w && "r" in w ? zuLang(w)
      : false;
  }
  // What a value needs beside it to be worked out on the page: without
  // them it stands as its decimal (^ marks one of the triangle's record).
  // (The coordinate form needs no |n|: only Hesse's form does.)
  var BRAUCHT = {
    Ebene: ["Normale", "Ebene_d", "Ebene_Faktor"],
    Lotparameter_P: ["Punkt_P", "Normale_mal_P", "^Ebene_d"],
  };
  // The program's record of exact values as the page writes them: each
  // value too long to read left out, in one place for the table, the
  // Rechenweg and the drawing; where the task is in decimals, the plane
  // by its normal's coprime coefficients and its right side as the
  // decimal it is (47x₁ + 166x₂ + 29x₃ = 78.7), not cleared of it.
  // Each value is read as it is asked for, through the record.
  function lesbar(roh, dreieck) {
    var gelesen = new Proxy(roh, {
      get: function (z, name) {
        var w = Reflect.get(z, name);
        if (typeof name !== "string" || wertZuLang(w)) {
          return typeof name === "string" ? undefined : w;
        }
        var fehlt = (BRAUCHT[name] || []).some(function (n) {
          return n.charAt(0) === "^" ? dreieck && !dreieck[n.slice(1)] : !gelesen[n];
        });
        if (w !== undefined && fehlt) {
          return undefined;
        }
        if (name === "Ebene" && w && ebeneMitDezimal(gelesen)) {
          return { n: gelesen.Normale, d: gelesen.Ebene_d };
        }
        if (name === "Ebene_Faktor" && w && ebeneMitDezimal(gelesen)) {
          return { z: "1", n: "1", r: "1" };
        }
        return w;
      },
    });
    return gelesen;
  }
  function ebeneMitDezimal(w) {
    var d = w.Ebene_d;
    return inDezimalen && w.Normale && d && d.n !== "1" && endlich(d) !== null;
  }

  // The exact value's text, as the program's tests write it: "3", "-1/2",
  // "2*sqrt(6)", "-sqrt(3)", "1/30*sqrt(6)"; "(a, b, c)"; the plane
  // "(n1, n2, n3, d)"; the perimeter "a + b"; an angle its degrees.
  function zahlText(e) {
    var q = e.n === "1" ? e.z : e.z + "/" + e.n;
    if (e.r === "1") {
      return q;
    }
    var wurzel = "sqrt(" + e.r + ")";
    return q === "1" ? wurzel : q === "-1" ? "-" + wurzel : q + "*" + wurzel;
  }
  function vektorText(v) {
    return "(" + v.map(zahlText).join(", ") + ")";
  }
  var TEXTE = {
    zahl: zahlText,
    vektor: vektorText,
    grad: String,
    ebene: function (e) {
      return vektorText(e.n.concat([e.d]));
    },
    summe: function (s) {
      return s.summe.map(zahlText).join(" + ");
    },
  };
  // An exact value's kind, from its shape.
  function art(wert) {
    return typeof wert === "number" ? "grad"
      : Array.isArray(wert) ? "vektor"
      : wert.summe ? "summe"
      : wert.d ? "ebene"
      : "zahl";
  }
  function text(wert) {
    return TEXTE[art(wert)](wert);
  }

  // MathML: an element with children, elements or text.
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
  function klammer(inhalt) {
    return zeile(mo("("), inhalt, mo(")"));
  }
  function bruch(oben, unten) {
    return m("mfrac", [oben, unten]);
  }
  function wurzel(inhalt) {
    return m("msqrt", [inhalt]);
  }
  function index(grund, unten) {
    return m("msub", [mi(grund), mn(unten)]);
  }
  // A vector's arrow over its name, and the vector from one point to another.
  function ueberpfeil(inhalt) {
    var e = m("mover", [inhalt, mo("\u2192")]);
    e.setAttribute("accent", "true");
    return e;
  }
  function pfeil(von, bis) {
    return ueberpfeil(zeile(mi(von), mi(bis)));
  }
  function striche(inhalt) {
    return zeile(mo("|"), inhalt, mo("|"));
  }
  function halb() {
    return bruch(mn("1"), mn("2"));
  }
  function mal() {
    return mo(MAL);
  }
  // Words in a formula ("mit", "da"), set apart from it as print does: a
  // quad before them where they follow the formula, a space after them.
  function worte(t, nachFormel) {
    var abstand = function (breite) {
      var e = m("mspace");
      e.setAttribute("width", breite);
      return e;
    };
    var teile = [m("mtext", [t]), abstand("0.2778em")];
    return zeile.apply(null, nachFormel ? [abstand("1em")].concat(teile) : teile);
  }
  // p/q for integers as texts, in lowest terms: an exact number.
  function quotient(p, q) {
    var z = BigInt(p);
    var n = BigInt(q);
    if (n < 0n) {
      z = -z;
      n = -n;
    }
    var a = z < 0n ? -z : z;
    var b = n;
    while (b !== 0n) {
      var r = a % b;
      a = b;
      b = r;
    }
    return { z: String(z / a), n: String(n / a), r: "1" };
  }
  // A whole number, which needs no decimal beside it.
  function ganz(e) {
    return e.summe ? e.summe.length === 1 && ganz(e.summe[0]) : e.n === "1" && e.r === "1";
  }
  // What follows an exact number: nothing where it is whole or written as
  // its decimal; "= 0.75" where its decimal ends within six places; else
  // "≈" and the decimal of the double x, the program's number. (Without
  // an exact value, "≈" and the decimal.)
  function naeherung(e, x, einheit) {
    if (!isFinite(x)) {
      return e ? [] : [zuGross()];
    }
    var eins = e && e.summe && e.summe.length === 1 ? e.summe[0] : e;
    if (e && (ganz(e) || (!eins.summe && alsDezimal(eins)))) {
      return [];
    }
    var genau = e && !eins.summe ? endlich(eins) : null;
    var inhalt = dezimalzahl(x);
    if (genau !== null) {
      inhalt.textContent = mitMinus(genau);
    }
    return [mo(genau !== null ? "=" : "\u2248"), einheit ? zeile(inhalt, mo(einheit)) : inhalt];
  }
  // Said of a value past the doubles that has no short exact form either.
  function zuGross() {
    return m("mtext", [": zu groß zum Runden"]);
  }
  // The distance of a point from E: d(P; E).
  function abstandZuE(punkt) {
    return zeile(mi("d"), klammer(zeile(mi(punkt), mo(";"), mi("E"))));
  }
  // A measure's symbol: h with index a, r with index U, A with index ABP
  // (a letter each, italic as points' names are), V with index Prisma (a
  // word, upright, standing alone as words do).
  function symbol(grund, unten) {
    var index = unten.length < 2 ? mi(unten) : /^[A-Z]+$/.test(unten) ? zeile.apply(null, unten.split("").map(mi))
      : zeile(m("mtext", [unten]));
    return m("msub", [mi(grund), index]);
  }

  // An exact number: p/q as a fraction, p·√r over q with the root in the
  // numerator, a leading minus sign.
  // In a task in decimals, one that ends within six places as that
  // decimal; an integer past twelve digits as a power of ten.
  function zahl(e, ohneVorzeichen) {
    var b = betrag(e);
    var oben;
    if (alsDezimal(b)) {
      oben = mn(mitMinus(endlich(b)));
    } else if (b.r === "1") {
      oben = mn(ganzzahl(b.z));
    } else if (b.z === "1") {
      oben = wurzel(mn(ganzzahl(b.r)));
    } else {
      oben = zeile(mn(ganzzahl(b.z)), mo("\u2062"), wurzel(mn(ganzzahl(b.r))));
    }
    var wert = b.n === "1" || alsDezimal(b) ? oben : bruch(oben, mn(ganzzahl(b.n)));
    return negativ(e) && !ohneVorzeichen ? zeile(mo(MINUS), wert) : wert;
  }
  // A factor in a product or a base of a power: in brackets where negative
  // or a fraction.
  function faktor(e) {
    return negativ(e) || (e.n !== "1" && !alsDezimal(e)) ? klammer(zahl(e)) : zahl(e);
  }
  // A column of three numbers in stretching brackets.
  function spalte(v) {
    var tabelle = m(
      "mtable",
      v.map(function (k) {
        return m("mtr", [m("mtd", [zahl(k)])]);
      })
    );
    return zeile(mo("("), tabelle, mo(")"));
  }
  // A point as the school writes it: (a | b | c), exact numbers or, with
  // `schreibe`, others.
  function punkt(v, schreibe) {
    var kinder = [mo("(")];
    v.forEach(function (k, i) {
      if (i > 0) {
        // As tall as the digits, whatever stands beside them.
        var strich = mo("|");
        strich.setAttribute("stretchy", "false");
        kinder.push(strich);
      }
      kinder.push((schreibe || zahl)(k));
    });
    kinder.push(mo(")"));
    return m("mrow", kinder);
  }
  // A point of decimals, each number with its double.
  function dezimalpunkt(x) {
    return punkt(x, dezimalzahl);
  }
  // A decimal, marked with the double it stands for.
  function dezimalzahl(x) {
    var e = mn(dezimal(x));
    e.setAttribute("data-wert", Object.is(x, -0) ? "-0" : String(x));
    return e;
  }
  // A sum of terms {negativ, inhalt}, each negative one a subtraction.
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
  // The perimeter's exact terms as a sum.
  function terme(s) {
    return summe(
      s.summe.map(function (t) {
        return { negativ: negativ(t), inhalt: zahl(t, true) };
      })
    );
  }
  // The plane's equation n1·x1 + n2·x2 + n3·x3 = d, from its coefficients
  // as exact numbers or decimals: no term with 0, no coefficient 1.
  function gleichung(koeffizienten, rechts, null_, eins, minus, schreibe) {
    return zeile(linkeSeite(koeffizienten, null_, eins, minus, schreibe), mo("="), schreibe(rechts));
  }
  // Its left side n1·x1 + n2·x2 + n3·x3.
  function linkeSeite(koeffizienten, null_, eins, minus, schreibe) {
    var liste = [];
    koeffizienten.forEach(function (c, i) {
      if (null_(c)) {
        return;
      }
      var x = index("x", String(i + 1));
      var b = minus(c) ? negiere(c) : c;
      liste.push({ negativ: minus(c), inhalt: eins(b) ? x : zeile(schreibe(b), mo("\u2062"), x) });
    });
    return summe(liste);
    function negiere(c) {
      return typeof c === "number" ? -c : negiert(c);
    }
  }
  // Hesse's normal form f·(n1·x1 + n2·x2 + n3·x3 − d) = 0 of the plane
  // {n, d} and the factor f = ±1/|n|.
  function hesse(faktor, e) {
    var links = linkeSeite(e.n, function (c) {
      return c.z === "0";
    }, function (c) {
      return istZahl(c, "1");
    }, negativ, zahl);
    if (e.d.z !== "0") {
      links.appendChild(mo(negativ(e.d) ? "+" : MINUS));
      links.appendChild(zahl(betrag(e.d)));
    }
    var vorne = istZahl(faktor, "1") ? [links]
      : istZahl(faktor, "-1") ? [mo(MINUS), klammer(links)]
      : [zahl(faktor), mo(MAL), klammer(links)];
    return zeile.apply(null, vorne.concat([mo("="), mn("0")]));
  }
  function ebene(e) {
    return gleichung(
      e.n,
      e.d,
      function (c) {
        return c.z === "0";
      },
      function (c) {
        return istZahl(c, "1");
      },
      negativ,
      zahl
    );
  }
  function dezimalebene(n, d) {
    return gleichung(
      n,
      d,
      function (c) {
        return c === 0;
      },
      function (c) {
        return c === 1;
      },
      function (c) {
        return c < 0;
      },
      dezimalzahl
    );
  }

  // The element that states an exact value, marked with its name and form.
  function wert(name, w, inhalt) {
    var e = zeile(inhalt);
    e.setAttribute("data-name", name);
    e.setAttribute("data-exakt", text(w));
    return e;
  }
  // The exact value by its kind: a vector as a column, a point as a point.
  function exakt(name, w, alsSpalte) {
    var a = art(w);
    var inhalt =
      a === "zahl" ? zahl(w)
      : a === "vektor" ? (alsSpalte ? spalte(w) : punkt(w))
      : a === "ebene" ? ebene(w)
      : a === "summe" ? terme(w)
      : zeile(mn(String(w)), mo("\u00b0"));
    return wert(name, w, inhalt);
  }

  // What a further measure comes to, the same in the table and in the
  // Rechenweg: "= exact ≈ decimal" for a number, "= exact" or
  // "≈ (decimals)" for a point, ": existiert nicht" where there is none;
  // a whole number without a decimal.
  // (An angle: its whole degrees where exact, else the decimal in degrees.)
  function ergebnis(name, w, x, einheit) {
    var punktartig = Array.isArray(x);
    if (punktartig ? x.some(isNaN) : isNaN(x)) {
      return [m("mtext", [": existiert nicht"])];
    }
    var stuecke = [];
    if (w !== undefined && w !== null) {
      stuecke.push(mo("="), exakt(name, w));
    }
    if (einheit) {
      return w === undefined ? naeherung(null, x, einheit) : stuecke;
    }
    if (punktartig) {
      return w ? stuecke : x.every(isFinite) ? stuecke.concat([mo("\u2248"), dezimalpunkt(x)]) : [zuGross()];
    }
    return stuecke.concat(naeherung(w, x));
  }

  return {
    MINUS: MINUS,
    MAL: MAL,
    komma: komma,
    trenner: trenner,
    aufgabe: aufgabe,
    mitPunkt: mitPunkt,
    lesbar: lesbar,
    naeherung: naeherung,
    ganzzahl: ganzzahl,
    endlich: endlich,
    art: art,
    dezimal: dezimal,
    messwert: messwert,
    koordinate: koordinate,
    kurz: kurz,
    negativ: negativ,
    negiert: negiert,
    istZahl: istZahl,
    gleich: gleich,
    text: text,
    m: m,
    mn: mn,
    mo: mo,
    mi: mi,
    zeile: zeile,
    klammer: klammer,
    bruch: bruch,
    wurzel: wurzel,
    index: index,
    symbol: symbol,
    abstandZuE: abstandZuE,
    worte: worte,
    quotient: quotient,
    ganz: ganz,
    ueberpfeil: ueberpfeil,
    pfeil: pfeil,
    striche: striche,
    halb: halb,
    mal: mal,
    zahl: zahl,
    faktor: faktor,
    spalte: spalte,
    punkt: punkt,
    summe: summe,
    wert: wert,
    exakt: exakt,
    dezimalzahl: dezimalzahl,
    dezimalpunkt: dezimalpunkt,
    dezimalebene: dezimalebene,
    ebene: ebene,
    hesse: hesse,
    betrag: betrag,
    ergebnis: ergebnis,
  };
})();
