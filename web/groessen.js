// The further measures, listed once for the table and the Rechenweg alike:
// each by its name in the program's records, its symbol, the row of the
// table it stands in, and the formula the Rechenweg writes before its
// value (none for a centre it only states). A measure marked `dreieck`
// needs a triangle: three points on a line have none of it.
"use strict";
var Groessen = (function () {
  var S = Schreibweise;
  var mi = S.mi;
  var mn = S.mn;
  var mo = S.mo;
  var zeile = S.zeile;
  var ECKEN = ["A", "B", "C"];
  var GEGENUEBER = { A: "BC", B: "AC", C: "AB" };

  // Names of one thing each: A is a vertex, so the area is A_Δ; S₁ to S₃
  // are where E meets the axes, so the centroid is S_Δ. (The triangle's
  // sign upright, as print sets it.)
  function vomDreieck(grund) {
    var dreieck = mi("\u0394");
    dreieck.setAttribute("mathvariant", "normal");
    return S.m("msub", [mi(grund), dreieck]);
  }
  function flaeche() {
    return vomDreieck("A");
  }
  function doppelteFlaeche() {
    return zeile(mn("2"), S.mal(), flaeche());
  }
  function seite(s) {
    return S.striche(S.pfeil(s.charAt(0), s.charAt(1)));
  }

  var LISTE = [
    { name: "Umfang", zeile: "Umfang", symbol: function () {
      return mi("u");
    }, formel: function () {
      return zeile(seite("AB"), mo("+"), seite("AC"), mo("+"), seite("BC"));
    } },
  ].concat(
    ECKEN.map(function (e) {
      return { name: "Hoehe_" + e, zeile: "Höhen", dreieck: true, symbol: function () {
        return S.symbol("h", e.toLowerCase());
      }, formel: function () {
        return S.bruch(doppelteFlaeche(), seite(GEGENUEBER[e]));
      } };
    }),
    ECKEN.map(function (e) {
      var andere = ECKEN.filter(function (x) {
        return x !== e;
      });
      return { name: "Seitenhalbierende_" + e, zeile: "Seitenhalbierende", symbol: function () {
        return S.symbol("s", e.toLowerCase());
      }, formel: function () {
        var summe = S.striche(S.klammer(zeile(S.pfeil(e, andere[0]), mo("+"), S.pfeil(e, andere[1]))));
        return zeile(S.halb(), S.mal(), summe);
      } };
    }),
    [
      { name: "Umkreisradius", zeile: "Umkreis", dreieck: true, symbol: function () {
        return S.symbol("r", "U");
      }, formel: function () {
        return zeile(S.bruch(mn("1"), zeile(mn("4"), S.mal(), flaeche())), S.mal(), seite("AB"), S.mal(), seite("AC"), S.mal(),
                     seite("BC"));
      } },
      { name: "Inkreisradius", zeile: "Inkreis", dreieck: true, symbol: function () {
        return S.symbol("r", "I");
      }, formel: function () {
        return S.bruch(doppelteFlaeche(), mi("u"));
      } },
      { name: "Schwerpunkt", zeile: "Schwerpunkt", punkt: true, symbol: function () {
        return vomDreieck("S");
      }, formel: function () {
        return zeile(S.bruch(mn("1"), mn("3")), S.mal(), S.klammer(zeile(mi("A"), mo("+"), mi("B"), mo("+"), mi("C"))));
      } },
      { name: "Umkreismittelpunkt", zeile: "Umkreis", punkt: true, dreieck: true, symbol: function () {
        return mi("U");
      } },
      { name: "Inkreismittelpunkt", zeile: "Inkreis", punkt: true, dreieck: true, symbol: function () {
        return mi("I");
      } },
      { name: "Hoehenschnittpunkt", zeile: "Höhenschnittpunkt", punkt: true, dreieck: true, symbol: function () {
        return mi("H");
      } },
    ]
  );

  return { LISTE: LISTE, flaeche: flaeche };
})();
