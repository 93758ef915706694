// A formula as a school writes it on paper where the line is too short:
// MathML breaks no lines, so the page does, and the page's style keeps
// an engine from breaking one itself (Firefox breaks a formula between
// its parts as it breaks text). A formula is a chain: what stands before
// its first relation, then steps, each a relation ("=", "≈", "⇒") and what
// follows it. A chain that fits its column stands on one line. One wider
// breaks only before a relation, each line as full as it can be, every
// line's relation under the first; a name stays with its value (the head
// with its first step, "⇒ α" with "≈ 85.3°"). Where a step alone is still
// too wide, the formula is set smaller, down to 70%, and then the step
// breaks before the signs of its outermost sum, each further line set in
// by an em; a formula of no relation breaks after the commas of its list.
// A fraction, a root, a vector or a point is never split: one that still
// does not fit is set smaller than 70% rather than cut off.
"use strict";
var Umbruch = (function () {
  var S = Schreibweise;
  var RELATIONEN = ["=", "\u2248", "\u21d2"];
  var WERT = ["=", "\u2248"];
  var SUMME = ["+", "\u2212"];
  var KLEINST = 0.7;

  function istMo(e, liste) {
    return !!e && e.localName === "mo" && liste.indexOf(e.textContent) >= 0;
  }
  // The one element of a step's pieces that states a value, if any.
  function nennt(e) {
    return e.hasAttribute("data-name") || e.querySelector("[data-name]") !== null;
  }

  // The pieces (elements, or a relation's text) as a chain in the formula
  // e: its head and its steps, each an mrow. A step that only says again
  // what the one before it said (√2 = √2) stands once: the later, which
  // names the result, unless only the earlier names a value.
  function kette(e, stuecke) {
    var teile = [S.zeile()];
    stuecke.forEach(function (s) {
      var st = typeof s === "string" ? S.mo(s) : s;
      if (istMo(st, RELATIONEN) && teile[teile.length - 1].childNodes.length) {
        st.setAttribute("form", "infix");
        teile.push(S.zeile(st));
      } else {
        teile[teile.length - 1].appendChild(st);
      }
    });
    var gekuerzt = [teile[0]];
    teile.slice(1).forEach(function (t) {
      var vorher = gekuerzt[gekuerzt.length - 1];
      var gleich = gekuerzt.length > 1 && t.firstChild.textContent === "=" &&
        inhalt(t) === inhalt(vorher);
      if (!gleich) {
        gekuerzt.push(t);
      } else if (nennt(t) || !nennt(vorher)) {
        gekuerzt[gekuerzt.length - 1] = t;
      }
    });
    e.teile = gekuerzt;
    gekuerzt.forEach(function (t) {
      e.appendChild(t);
    });
    return e;
  }
  // A step's text without its relation.
  function inhalt(t) {
    return t.textContent.slice(t.firstChild.textContent.length);
  }

  // The formula on one line again, at its full size.
  function zurueck(e) {
    if (!e.umbrochen) {
      return;
    }
    e.textContent = "";
    e.teile.forEach(function (t) {
      e.appendChild(t);
    });
    e.style.fontSize = "";
    e.umbrochen = false;
  }

  // Where each of the elements is drawn, across: [left, right].
  function quer(elemente) {
    return elemente.map(function (k) {
      var r = k.getBoundingClientRect();
      return [r.left, r.right];
    });
  }

  // How wide the formula is drawn, unwrapped, whatever it holds: a table
  // of lines it was broken into is as wide as its column in Chromium,
  // so that only the formula's own max-content width tells.
  function breiteVon(e) {
    e.style.width = "max-content";
    var b = e.getBoundingClientRect().width;
    e.style.width = "";
    return b;
  }

  // How far its glyphs reach as drawn, from its left: WebKit draws a table
  // of lines up to 50 px wider than it lays it out.
  function gezeichnet(e) {
    var links = e.getBoundingClientRect().left;
    var bereich = document.createRange();
    bereich.selectNodeContents(e);
    return Math.max.apply(null, Array.prototype.map.call(bereich.getClientRects(), function (r) {
      return r.right - links;
    }).concat(breiteVon(e)));
  }

  // A plain mrow: one that groups, and states no value of its own.
  function schlicht(e) {
    return e.localName === "mrow" && e.attributes.length === 0;
  }
  // The path (child indices) from the step t down through plain mrows to
  // the first, outermost first, that holds a sum's sign between its
  // children; in a formula of no relation, one that holds a list's comma.
  // Null where there is none.
  function summenpfad(t, liste) {
    var suche = [[t, []]];
    while (suche.length) {
      var q = suche.shift();
      var kinder = Array.prototype.slice.call(q[0].children);
      for (var i = 1; i < kinder.length; ++i) {
        if (istMo(kinder[i], SUMME) || (liste && q[1].length === 0 && istMo(kinder[i], [","]))) {
          return q[1];
        }
      }
      kinder.forEach(function (k, j) {
        if (schlicht(k)) {
          suche.push([k, q[1].concat([j])]);
        }
      });
    }
    return null;
  }
  // The children of t with the mrows on the path taken apart, each as
  // [element, where a line may start before it].
  function flach(t, pfad, liste) {
    var kinder = Array.prototype.slice.call(t.children);
    if (!pfad.length) {
      return kinder.map(function (k, i) {
        var davor = kinder[i - 1];
        return [k, i > 0 && (liste ? istMo(davor, [","]) : istMo(k, SUMME) && !istMo(davor, SUMME))];
      });
    }
    var stuecke = [];
    kinder.forEach(function (k, j) {
      stuecke = stuecke.concat(j === pfad[0] ? flach(k, pfad.slice(1), liste) : [[k, false]]);
    });
    return stuecke;
  }

  // The pieces of a formula that a line may start with, with where each
  // is drawn on one line and where its line starts: the chain's steps,
  // bound where a line must not start (the head's first step, the value
  // of "⇒ α"), and, where they do not fit at the smallest size, a step
  // taken apart at its sum.
  function stuecke(e, L, R, einzug) {
    var teile = e.teile;
    var einheiten = [];
    teile.forEach(function (t, k) {
      var vorher = teile[k - 1];
      var gebunden = k === 1 || (k > 1 && vorher.childNodes.length === 2 && istMo(vorher.firstChild, ["\u21d2"]) &&
                                 istMo(t.firstChild, WERT));
      if (gebunden) {
        einheiten[einheiten.length - 1].push(k);
      } else {
        einheiten.push([k]);
      }
    });
    return einheiten.map(function (u, j) {
      return { elemente: u.map(function (k) {
        return teile[k];
      }), L: L[u[0]], R: R[u[u.length - 1]], neu: j === 0 ? 0 : einzug, u: u };
    });
  }
  // The piece s, which does not fit, taken apart at the sum of its widest
  // step that has one: a piece for each line that may start there, each
  // one after the first set in by `einzug`. (Copies: the chain's own
  // steps stand whole for the next width.)
  function geteilt(e, s, einzug) {
    var teile = e.teile;
    var weite = quer(s.elemente);
    var folge = s.u.map(function (k, i) {
      return [k, weite[i][1] - weite[i][0]];
    }).sort(function (a, b) {
      return b[1] - a[1];
    });
    for (var f = 0; f < folge.length; ++f) {
      var k = folge[f][0];
      var liste = teile.length === 1;
      var pfad = summenpfad(teile[k], liste);
      if (!pfad) {
        continue;
      }
      var echt = flach(teile[k], pfad, liste);
      var kopie = flach(teile[k].cloneNode(true), pfad, liste);
      var lage = quer(echt.map(function (p) {
        return p[0];
      }));
      var vorn = s.u.indexOf(k);
      var neu = [{ atome: [], L: s.L, neu: s.neu, kopf: k === 0 }];
      kopie.forEach(function (p, i) {
        if (echt[i][1]) {
          neu.push({ atome: [], L: lage[i][0], neu: s.neu + einzug, fortsetzung: true });
        }
        var z = neu[neu.length - 1];
        z.atome.push(p[0]);
        z.R = lage[i][1];
      });
      neu.forEach(function (z) {
        z.elemente = [S.zeile.apply(null, z.atome)];
      });
      neu[0].elemente = s.elemente.slice(0, vorn).concat(neu[0].elemente);
      var z = neu[neu.length - 1];
      z.elemente = z.elemente.concat(s.elemente.slice(vorn + 1));
      z.R = Math.max(z.R, s.R);
      return neu;
    }
    return [s];
  }

  // The lines, each as full as fits `breite` at the size `f`.
  function fuelle(teile, f, breite) {
    var zeilen = [];
    teile.forEach(function (s) {
      var z = zeilen[zeilen.length - 1];
      if (z && f * (z.neu + s.R - z.L) <= breite) {
        z.teile.push(s);
      } else {
        zeilen.push({ neu: s.neu, L: s.L, teile: [s] });
      }
    });
    return zeilen;
  }

  function zelle(kinder, ausrichtung) {
    var td = S.m("mtd", kinder);
    td.setAttribute("columnalign", ausrichtung);
    td.style.textAlign = ausrichtung;
    return td;
  }

  // The lines as a table: the head on the right of the first line's
  // first column, and every line's relation under the first's.
  function setzeZeilen(e, zeilen) {
    var kopf = e.teile[0];
    var reihen = zeilen.map(function (z, i) {
      var elemente = [];
      z.teile.forEach(function (s) {
        if (s.fortsetzung && s === z.teile[0]) {
          var abstand = S.m("mspace");
          abstand.setAttribute("width", "1em");
          elemente.push(abstand);
        }
        elemente = elemente.concat(s.elemente);
      });
      var links = [];
      if (i === 0 && elemente[0] === kopf && e.teile.length > 1) {
        links = [elemente.shift()];
      }
      return S.m("mtr", [zelle(links, "right"), zelle(elemente, "left")]);
    });
    var t = S.m("mtable", reihen);
    t.setAttribute("class", "zeilen");
    e.textContent = "";
    e.appendChild(t);
  }

  // Breaks the formula e to fit `breite`, its chain's parts drawn across
  // at `lage` on one line.
  function brich(e, breite, lage) {
    var L = lage.map(function (q) {
      return q[0];
    });
    var R = lage.map(function (q) {
      return q[1];
    });
    if (Math.max.apply(null, R) - Math.min.apply(null, L) <= breite) {
      return;
    }
    var einzug = e.teile.length > 1 ? L[1] - L[0] : 0;
    var gross = parseFloat(getComputedStyle(e).fontSize);
    var teile = stuecke(e, L, R, einzug);
    var laenge = function (s) {
      return s.neu + s.R - s.L;
    };
    // The size at which the widest piece fits, if not smaller than 70%.
    var groesse = function (stuecke) {
      var noetig = Math.max.apply(null, stuecke.map(laenge));
      return Math.max(KLEINST, Math.min(1, Math.floor((breite / noetig) * 100) / 100));
    };
    var f = groesse(teile);
    if (teile.some(function (s) {
      return f * laenge(s) > breite;
    })) {
      teile = [].concat.apply([], teile.map(function (s) {
        return f * laenge(s) <= breite ? [s] : geteilt(e, s, gross);
      }));
      // The head taken apart: no line starts under a head, nor is set in
      // by its width.
      if (teile[0].kopf) {
        teile.forEach(function (s) {
          s.neu = s.fortsetzung ? gross : 0;
        });
      }
      // As large as its pieces then fit.
      f = groesse(teile);
    }
    e.umbrochen = true;
    setzeZeilen(e, fuelle(teile, f, breite));
    if (f < 1) {
      e.style.fontSize = Math.round(f * 100) + "%";
    }
    // A piece with nothing to break at (a fraction of long numbers) is set
    // smaller still rather than cut off, as drawn. (Measured again after each step:
    // WebKit may give a table just set smaller its former width once.)
    for (var mal = 0, breit; mal < 3 && (breit = gezeichnet(e)) > breite; ++mal) {
      f = Math.floor(f * (breite / breit) * 100) / 100;
      e.style.fontSize = Math.round(f * 100) + "%";
    }
  }

  // The sections whose formulas break once they come near the view, and
  // those near it now: laid out only then, they are measured only then.
  // (Broken in the next frame: breaking changes the sections' sizes, which
  // an engine watches itself for the sizes it remembers of them.)
  var naehe = typeof IntersectionObserver === "function" ? new IntersectionObserver(function (eintraege) {
    eintraege.forEach(function (e) {
      e.target.nah = e.isIntersecting;
    });
    requestAnimationFrame(nahe);
  }, { rootMargin: "100% 0px" }) : null;
  function beobachte(abschnitt) {
    abschnitt.breite = null;
    if (naehe) {
      naehe.observe(abschnitt);
    } else {
      abschnitt.nah = true;
    }
  }
  // Breaks the formulas under `wurzel` with the sections `teile` laid out
  // for the measure: near the view is not yet in it, where an engine may
  // still skip them.
  function ausgelegt(wurzel, teile) {
    teile.forEach(function (a) {
      a.style.contentVisibility = "visible";
    });
    alle(wurzel);
    teile.forEach(function (a) {
      a.style.contentVisibility = "";
    });
  }
  function abschnitte() {
    return Array.prototype.slice.call(document.querySelectorAll("#rechenweg > section"));
  }
  // Every section near the view broken to its width, where it was not yet.
  function nahe() {
    abschnitte().forEach(function (a) {
      if (a.nah && a.breite !== a.clientWidth) {
        a.breite = a.clientWidth;
        ausgelegt(a, [a]);
      }
    });
  }
  // The formulas of `tabelle` anew, and each section's once near the
  // view: their column changed.
  function neu(tabelle) {
    alle(tabelle);
    abschnitte().forEach(function (a) {
      a.breite = null;
    });
    nahe();
  }
  // Every formula under `wurzel`, all sections laid out: for a print.
  function ganz(wurzel) {
    ausgelegt(wurzel, abschnitte());
  }

  // Every chain under `wurzel`, each to the width of its own column; all
  // read first, then written, then read again only where one breaks.
  function alle(wurzel) {
    var formeln = Array.prototype.filter.call(wurzel.querySelectorAll("math"), function (e) {
      return e.teile;
    });
    formeln.forEach(zurueck);
    // (Measured by what each holds, so that the page is laid out for the
    // measure as it is drawn: where nothing breaks, not again.)
    var masse = formeln.map(function (e) {
      var spalte = e.closest("td, section");
      var stil = getComputedStyle(spalte);
      var frei = spalte.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
      return [frei, quer(e.teile)];
    });
    formeln.forEach(function (e, i) {
      if (masse[i][0] > 0) {
        brich(e, masse[i][0] - 1, masse[i][1]);
      }
    });
  }

  return { kette: kette, alle: alle, beobachte: beobachte, neu: neu, ganz: ganz };
})();
