// The further measures of the reported triangle, as a table beside the
// drawing: its kind, perimeter, heights, medians, circles, centres, normal
// and plane. Each value reads as it does in the Rechenweg: its exact form
// where it has one, marked with the same data-name and data-exakt, and the
// decimal beside it; each decimal's element carries in data-wert the double
// the program worked out exactly.
"use strict";
var Tabelle = (function () {
  var S = Schreibweise;
  var feld = document.getElementById("kenngroessen");
  var ARTEN = { unregelmaessig: "unregelmäßig" };
  var KEIN_DREIECK = "A, B und C liegen auf einer Geraden: Sie bilden kein Dreieck";

  // An inline formula from its pieces, as a chain that breaks where the
  // cell is too narrow.
  function formel(stuecke) {
    return Umbruch.kette(S.m("math", []), stuecke);
  }

  // A measure as the Rechenweg ends it: its symbol and what it comes to;
  // null where it does not exist (a height of three points on a line, say).
  function mass(g, w, k) {
    var x = k[g.name];
    var fehlt = (g.dreieck && w.kollinear) || (Array.isArray(x) ? x.some(isNaN) : isNaN(x));
    return fehlt ? null : formel([g.symbol()].concat(S.ergebnis(g.name, w[g.name], x)));
  }

  function normale(w, e) {
    if (!e.gibt) {
      return null;
    }
    if (w.Normale) {
      return formel([S.ueberpfeil(S.mi("n")), S.mo("="), S.exakt("Normale", w.Normale)]);
    }
    // Past 20 digits, the decimals; where the normal's integers are past
    // the doubles, those of Hesse's unit normal.
    return ganzeNormale(e) ? formel([S.ueberpfeil(S.mi("n")), S.mo("\u2248"), S.dezimalpunkt(e.Normale)])
      : formel([S.m("msub", [S.ueberpfeil(S.mi("n")), S.mn("0")]), S.mo("\u2248"), S.dezimalpunkt(e.Hesse_Normale)]);
  }
  function ganzeNormale(e) {
    return e.Normale.every(isFinite) && isFinite(e.Ebene_d);
  }

  function ebene(w, e) {
    if (!e.gibt) {
      return null;
    }
    var links = S.zeile(S.mi("E"), S.mo(":"));
    return formel([links, w.Ebene ? S.exakt("Ebene", w.Ebene)
      : ganzeNormale(e) ? S.dezimalebene(e.Normale, e.Ebene_d)
      : S.dezimalebene(e.Hesse_Normale, e.Abstand_Ursprung)]);
  }

  // The rows: a name and the cell's pieces (formulas and text), or null
  // where the measure does not exist. The further measures' rows in the
  // order they first appear in their list, a centre before its radius.
  function zeilen(b) {
    S.aufgabe([b.A, b.B, b.C]);
    var w = S.lesbar(b.rechenweg);
    var k = b.kenngroessen;
    var reihen = [];
    var inReihe = {};
    Groessen.LISTE.forEach(function (g) {
      if (!inReihe[g.zeile]) {
        inReihe[g.zeile] = [];
        reihen.push([g.zeile, inReihe[g.zeile]]);
      }
      inReihe[g.zeile][g.punkt ? "unshift" : "push"](mass(g, w, k));
    });
    // (Three points on a line have no kind of triangle: equal distances
    // make none isosceles.)
    var art = w.kollinear ? KEIN_DREIECK : k.Art_Winkel + ", " + (ARTEN[k.Art_Seiten] || k.Art_Seiten);
    var e = b.ebene;
    var punkte = function (namen, symbole) {
      return namen.map(function (n, i) {
        return formel([symbole[i]].concat(S.ergebnis(n, w[n], e[n])));
      });
    };
    // A parallelogram: its fourth vertex, D = (…) for ABCD's, which D
    // names, the others' as points; and its kind. Only where ABC is a
    // triangle, as the feet.
    var viereck = function (v) {
      var n = "Punkt_D" + (v === "ABCD" ? "" : "_" + v);
      var art = w["Art_" + v];
      var x = e[n];
      return !art || w.kollinear ? null : [v === "ABCD" ? punkte([n], [S.mi("D")])[0]
        : formel([S.mi("D"), w[n] ? S.exakt(n, w[n]) : S.dezimalpunkt(x)]), art.art];
    };
    return [["Art", [art]]].concat(reihen, [
      ["Seitenmittelpunkte", punkte(["Mittelpunkt_AB", "Mittelpunkt_AC", "Mittelpunkt_BC"],
                                    [S.symbol("M", "AB"), S.symbol("M", "AC"), S.symbol("M", "BC")])],
      ["Höhenfußpunkte", w.kollinear ? null : punkte(["Hoehenfusspunkt_A", "Hoehenfusspunkt_B", "Hoehenfusspunkt_C"],
                                                      [S.symbol("H", "a"), S.symbol("H", "b"), S.symbol("H", "c")])],
      ["Parallelogramm ABCD", viereck("ABCD")],
      ["Parallelogramm ABDC", viereck("ABDC")],
      ["Parallelogramm ADBC", viereck("ADBC")],
      ["Flächeninhalt der Parallelogramme", w.kollinear ? null : punkte(["Flaeche_Parallelogramm"], [S.symbol("A", "ABCD")])],
      ["Normalenvektor", [normale(w, b.ebene)]],
      ["Ebene", [ebene(w, b.ebene)]],
    ]);
  }

  function zelle(teile, mehrzahl) {
    var td = document.createElement("td");
    if (!teile || teile.indexOf(null) >= 0) {
      td.textContent = mehrzahl ? "existieren nicht" : "existiert nicht";
      return td;
    }
    // A formula ends with its comma, bound to its last piece, so that no
    // line starts with one where an engine breaks a formula.
    teile.forEach(function (t, i) {
      if (i > 0) {
        td.appendChild(document.createTextNode(" "));
      }
      // (After words, ": zu groß zum Runden", the comma is theirs.)
      var wort = i < teile.length - 1 && t.lastChild.lastElementChild;
      if (wort && wort.localName === "mtext") {
        wort.textContent += S.trenner();
      } else if (i < teile.length - 1) {
        t.lastChild.appendChild(S.mo(S.trenner()));
      }
      td.appendChild(typeof t === "string" ? document.createTextNode(t) : t);
    });
    return td;
  }

  // The point P's rows under a heading of their own, in place of those for
  // a point before: the pyramid's volume, its height (named as the
  // pyramid's, beside the triangle's heights), the foot F, the faces, the
  // surface and the faces' angles with E, the pyramid ABCDP and the prism;
  // none where there is no plane, and only the first three where P lies in
  // E, where there is no pyramid.
  function punkt(p) {
    var tabelle = feld.querySelector("table");
    if (!tabelle) {
      return;
    }
    var alt = tabelle.querySelector("tbody[data-punkt]");
    if (alt) {
      tabelle.removeChild(alt);
    }
    S.mitPunkt(p.masse.Punkt_P);
    var q = S.lesbar(p.rechenweg);
    var e = p.masse;
    if (!e.gibt) {
      return;
    }
    var rumpf = document.createElement("tbody");
    rumpf.setAttribute("data-punkt", "P");
    var kopf = document.createElement("th");
    kopf.colSpan = 2;
    kopf.scope = "colgroup";
    kopf.textContent = "Punkt P";
    rumpf.insertRow().appendChild(kopf);
    tabelle.appendChild(rumpf);
    // (A sum of four terms, a surface, too wide for a phone's cell even
    // small: its decimal here, its terms in the Rechenweg.)
    var wert = function (symbol, n, einheit) {
      var w = q[n] && q[n].summe && q[n].summe.length > 3 ? null : q[n];
      return formel([symbol].concat(e.in_E ? S.ergebnis(n, null, NaN) : S.ergebnis(n, w, e[n], einheit)));
    };
    var flaechen = ["ABP", "BCP", "ACP"];
    // Where P lies in E there is no pyramid, and no height of one.
    var h = e.in_E ? S.mi("h") : S.zeile(S.mi("h"), S.mo("="), S.abstandZuE("P"));
    [
      ["Volumen der Pyramide ABCP", [wert(S.mi("V"), "Volumen")]],
      ["Höhe der Pyramide ABCP", [wert(h, "Abstand_P")]],
      ["Lotfußpunkt", [formel([S.mi("F")].concat(S.ergebnis("Lotfusspunkt_P", q.Lotfusspunkt_P, e.Lotfusspunkt_P)))]],
    ].concat(e.in_E ? [] : [
      ["Seitenflächen", flaechen.map(function (f) {
        return wert(S.symbol("A", f), "Flaeche_" + f);
      })],
      ["Oberfläche der Pyramide ABCP", [wert(S.symbol("A", "ABCP"), "Oberflaeche")]],
      ["Winkel der Seitenflächen mit E", flaechen.map(function (f) {
        return wert(S.symbol("\u03c8", f), "Winkel_" + f + "_E", "\u00b0");
      })],
      ["Volumen der Pyramide ABCDP", [wert(S.symbol("V", "ABCDP"), "Volumen_ABCDP")]],
      ["Prisma ABCPB\u2032C\u2032", ["B", "C"].map(function (x) {
        return wert(S.zeile(S.mi(x), S.mi("\u2032")), "Punkt_" + x + "_Prisma");
      }).concat([wert(S.symbol("V", "Prisma"), "Volumen_Prisma"), wert(S.symbol("A", "Prisma"), "Oberflaeche_Prisma")])],
    ]).forEach(function (r) {
      var tr = rumpf.insertRow();
      tr.setAttribute("data-groesse", r[0]);
      tr.setAttribute("data-punkt", "P");
      var th = document.createElement("th");
      th.scope = "row";
      th.textContent = r[0];
      tr.appendChild(th);
      tr.appendChild(zelle(r[1]));
    });
  }

  function entferne() {
    feld.textContent = "";
    feld.hidden = true;
  }

  function zeige(b) {
    entferne();
    var tabelle = document.createElement("table");
    var titel = document.createElement("caption");
    titel.textContent = "Weitere Größen";
    tabelle.appendChild(titel);
    var kopf = tabelle.createTHead().insertRow();
    ["Größe", "Wert"].forEach(function (t) {
      var th = document.createElement("th");
      th.scope = "col";
      th.textContent = t;
      kopf.appendChild(th);
    });
    var rumpf = tabelle.createTBody();
    zeilen(b).forEach(function (z) {
      var tr = rumpf.insertRow();
      tr.setAttribute("data-groesse", z[0]);
      var th = document.createElement("th");
      th.scope = "row";
      th.textContent = z[0];
      tr.appendChild(th);
      // The heights are three: they "existieren nicht".
      tr.appendChild(zelle(z[1], ["Höhen", "Seitenmittelpunkte", "Höhenfußpunkte"].indexOf(z[0]) >= 0));
    });
    feld.appendChild(tabelle);
    feld.hidden = false;
  }

  return { zeige: zeige, entferne: entferne, punkt: punkt };
})();
