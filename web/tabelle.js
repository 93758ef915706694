// The further measures of the reported triangle, as a table beside the
// drawing: its kind, perimeter, heights, medians, circles, centres, normal
// and plane. Every value is the double the program worked out exactly; each
// number's element carries it in data-wert, as the shortest text that reads
// back to the same double.
"use strict";
var Tabelle = (function () {
  var feld = document.getElementById("kenngroessen");
  var ARTEN = { unregelmaessig: "unregelmäßig" };

  function wert(x) {
    var e = document.createElement("span");
    e.className = "zahl";
    e.setAttribute("data-wert", Object.is(x, -0) ? "-0" : String(x));
    e.textContent = Bild.zahl(x);
    return e;
  }

  // A row's cell from pieces: text, numbers and points (arrays of three).
  function zelle(teile) {
    var td = document.createElement("td");
    teile.forEach(function (t) {
      if (typeof t === "number") {
        td.appendChild(wert(t));
      } else if (Array.isArray(t)) {
        td.appendChild(document.createTextNode("("));
        t.forEach(function (x, i) {
          if (i > 0) {
            td.appendChild(document.createTextNode(" | "));
          }
          td.appendChild(wert(x));
        });
        td.appendChild(document.createTextNode(")"));
      } else {
        td.appendChild(document.createTextNode(t));
      }
    });
    return td;
  }

  function fehlt(teile) {
    return teile.some(function (t) {
      return typeof t === "number" ? isNaN(t) : Array.isArray(t) && t.some(isNaN);
    });
  }

  function entferne() {
    feld.textContent = "";
    feld.hidden = true;
  }

  function zeige(k) {
    entferne();
    var n = k.Normale;
    var zeilen = [
      ["Art", [k.Art_Winkel + ", " + (ARTEN[k.Art_Seiten] || k.Art_Seiten)]],
      ["Umfang", [k.Umfang]],
      ["Höhen", ["h_a = ", k.Hoehe_A, ", h_b = ", k.Hoehe_B, ", h_c = ", k.Hoehe_C]],
      [
        "Seitenhalbierende",
        ["s_a = ", k.Seitenhalbierende_A, ", s_b = ", k.Seitenhalbierende_B, ", s_c = ", k.Seitenhalbierende_C],
      ],
      ["Umkreis", ["Mittelpunkt ", k.Umkreismittelpunkt, ", Radius ", k.Umkreisradius]],
      ["Inkreis", ["Mittelpunkt ", k.Inkreismittelpunkt, ", Radius ", k.Inkreisradius]],
      ["Schwerpunkt", [k.Schwerpunkt]],
      ["Höhenschnittpunkt", [k.Hoehenschnittpunkt]],
      ["Normalenvektor", [n]],
      ["Ebene", [n[0], "·x1 + ", n[1], "·x2 + ", n[2], "·x3 = ", k.Ebene_d]],
    ];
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
    zeilen.forEach(function (z) {
      var tr = rumpf.insertRow();
      tr.setAttribute("data-groesse", z[0]);
      var th = document.createElement("th");
      th.scope = "row";
      th.textContent = z[0];
      tr.appendChild(th);
      tr.appendChild(fehlt(z[1]) ? zelle(["existiert nicht"]) : zelle(z[1]));
    });
    feld.appendChild(tabelle);
    feld.hidden = false;
  }

  return { zeige: zeige, entferne: entferne };
})();
