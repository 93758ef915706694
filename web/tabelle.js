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

  // An inline formula from its pieces.
  function formel(stuecke) {
    var e = S.m("math", stuecke);
    return e;
  }
  function pfeil(von, bis) {
    var e = S.m("mover", [S.zeile(S.mi(von), S.mi(bis)), S.mo("\u2192")]);
    e.setAttribute("accent", "true");
    return e;
  }

  // A measure as the Rechenweg ends it: its symbol and what it comes to.
  function mass(links, name, w, k) {
    return formel([links].concat(S.ergebnis(name, w[name], k[name])));
  }

  function normale(w, k) {
    if (k.Art_Winkel === "entartet") {
      return null;
    }
    if (w.Normale) {
      return formel([S.m("mover", [S.mi("n"), S.mo("\u2192")]), S.mo("="), S.exakt("Normale", w.Normale)]);
    }
    // Past 20 digits: the cross product's decimals, named as what they are.
    return formel([S.zeile(pfeil("A", "B"), S.mo("\u00d7"), pfeil("A", "C")), S.mo("\u2248"),
                   S.dezimalpunkt(k.Normale)]);
  }

  function ebene(w, k) {
    if (k.Art_Winkel === "entartet" || isNaN(k.Ebene_d)) {
      return null;
    }
    var e = S.zeile(S.mi("E"), S.mo(":"));
    return formel([e, w.Ebene ? S.exakt("Ebene", w.Ebene) : S.dezimalebene(k.Normale, k.Ebene_d)]);
  }

  // The rows: a name and the cell's pieces (formulas and text), or null
  // where the measure does not exist.
  function zeilen(w, k) {
    var klein = function (e) {
      return e.toLowerCase();
    };
    var je = function (name, grund) {
      return ["A", "B", "C"].map(function (e) {
        return mass(S.symbol(grund, klein(e)), name + "_" + e, w, k);
      });
    };
    var fehlt = function (x) {
      return Array.isArray(x) ? x.some(isNaN) : isNaN(x);
    };
    var kreis = function (mitte, zeichen, radius) {
      return fehlt(k[mitte]) || fehlt(k[radius])
        ? null
        : [mass(S.mi(zeichen), mitte, w, k), mass(S.symbol("r", zeichen), radius, w, k)];
    };
    var punkt = function (zeichen, name) {
      return fehlt(k[name]) ? null : [mass(S.mi(zeichen), name, w, k)];
    };
    return [
      ["Art", [k.Art_Winkel + ", " + (ARTEN[k.Art_Seiten] || k.Art_Seiten)]],
      ["Umfang", [mass(S.mi("u"), "Umfang", w, k)]],
      ["Höhen", je("Hoehe", "h")],
      ["Seitenhalbierende", je("Seitenhalbierende", "s")],
      ["Umkreis", kreis("Umkreismittelpunkt", "U", "Umkreisradius")],
      ["Inkreis", kreis("Inkreismittelpunkt", "I", "Inkreisradius")],
      ["Schwerpunkt", punkt("S", "Schwerpunkt")],
      ["Höhenschnittpunkt", punkt("H", "Hoehenschnittpunkt")],
      ["Normalenvektor", [normale(w, k)]],
      ["Ebene", [ebene(w, k)]],
    ];
  }

  function zelle(teile) {
    var td = document.createElement("td");
    if (!teile || teile.indexOf(null) >= 0) {
      td.textContent = "existiert nicht";
      return td;
    }
    // A formula ends with its comma, bound to its last piece, so that no
    // line starts with one where an engine breaks a formula.
    teile.forEach(function (t, i) {
      if (i > 0) {
        td.appendChild(document.createTextNode(" "));
      }
      if (i < teile.length - 1) {
        t.appendChild(S.zeile(t.lastChild, S.mo(",")));
      }
      td.appendChild(typeof t === "string" ? document.createTextNode(t) : t);
    });
    return td;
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
    zeilen(b.rechenweg, b.kenngroessen).forEach(function (z) {
      var tr = rumpf.insertRow();
      tr.setAttribute("data-groesse", z[0]);
      var th = document.createElement("th");
      th.scope = "row";
      th.textContent = z[0];
      tr.appendChild(th);
      tr.appendChild(zelle(z[1]));
    });
    feld.appendChild(tabelle);
    feld.hidden = false;
  }

  return { zeige: zeige, entferne: entferne };
})();
