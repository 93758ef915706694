// A formula as a school writes it on paper where the line is too short:
// MathML breaks no lines, so the page does. A formula is a chain: what
// stands before its first relation, then steps, each a relation ("=", "≈",
// "⇒", ":") and what follows it. Where the chain is wider than its column,
// each step starts a line of its own, under the first; where a step alone
// is still too wide, the formula is set smaller, down to 70%, and then the
// step itself breaks at its outermost "+", "−", "·", "|" or ",". A step
// (a fraction, a root, a vector) is never split otherwise: one that still
// does not fit is set smaller than 70% rather than cut off.
"use strict";
var Umbruch = (function () {
  var S = Schreibweise;
  var RELATIONEN = ["=", "\u2248", "\u21d2", ":"];
  var KLEINST = 0.7;

  function istMo(e, liste) {
    return e.localName === "mo" && liste.indexOf(e.textContent) >= 0;
  }
  // The separators a step breaks at, outermost first: a sum's signs, then
  // a product's dots, then the bars and commas between a point's
  // coordinates or a list's items (not the bars of an absolute value).
  var TRENNER = [["+", "\u2212"], ["\u00b7"], ["|", ","]];
  function trennt(e, stufe) {
    return istMo(e, TRENNER[stufe]) && (e.textContent !== "|" || e.getAttribute("stretchy") === "false");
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

  // How wide what e holds is drawn: a cell, a block formula is as wide as
  // its column.
  function weite(e) {
    var r = Array.prototype.map.call(e.children, function (k) {
      return k.getBoundingClientRect();
    });
    return r.length ? Math.max.apply(null, r.map(function (q) {
      return q.right;
    })) - Math.min.apply(null, r.map(function (q) {
      return q.left;
    })) : 0;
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

  function zelle(kinder, ausrichtung) {
    var td = S.m("mtd", kinder);
    td.setAttribute("columnalign", ausrichtung);
    td.style.textAlign = ausrichtung;
    return td;
  }
  function zeilen(reihen) {
    var t = S.m("mtable", reihen.map(function (r) {
      return S.m("mtr", [zelle(r[0] ? [r[0]] : [], "right"), zelle(r[1], "left")]);
    }));
    t.setAttribute("class", "zeilen");
    return t;
  }

  // Each step on a line of its own, under the first relation; "⇒ β"
  // with what β comes to.
  function untereinander(e) {
    var kopf = e.teile[0];
    var reihen = [];
    e.teile.slice(1).forEach(function (t, i, schritte) {
      var vorher = schritte[i - 1];
      if (vorher && vorher.firstChild.textContent === "\u21d2" && vorher.childNodes.length === 2) {
        reihen[reihen.length - 1][1].push(t);
      } else {
        reihen.push([reihen.length === 0 && kopf.childNodes.length ? kopf : null, [t]]);
      }
    });
    e.textContent = "";
    e.appendChild(zeilen(reihen));
  }

  // The pieces r, copied, broken into lines at their outermost
  // separators: in the first mrow, from r down, that has one among its
  // children (never before its first).
  function zerlegt(r) {
    var kopie = r.cloneNode(true);
    var suche = [kopie];
    while (suche.length) {
      var q = suche.shift();
      var kinder = Array.prototype.slice.call(q.children);
      for (var stufe = 0; stufe < TRENNER.length; ++stufe) {
        var an = kinder.filter(function (k, i) {
          return i > 0 && trennt(k, stufe);
        });
        if (an.length) {
          var stuecke = [[]];
          kinder.forEach(function (k) {
            if (an.indexOf(k) >= 0) {
              stuecke.push([]);
            }
            stuecke[stuecke.length - 1].push(k);
          });
          q.textContent = "";
          var tabelle = S.m("mtable", stuecke.map(function (st) {
            return S.m("mtr", [zelle([S.zeile.apply(null, st)], "left")]);
          }));
          tabelle.setAttribute("class", "zeilen");
          q.appendChild(tabelle);
          return kopie;
        }
      }
      kinder.forEach(function (k) {
        if (k.localName === "mrow") {
          suche.push(k);
        }
      });
    }
    return kopie;
  }

  // Each line of e wider than `breite` at the formula's size, broken.
  function zerlege(e, breite) {
    if (!e.firstChild || e.firstChild.localName !== "mtable") {
      var ganz = zerlegt(S.zeile.apply(null, e.teile.map(function (t) {
        return t.cloneNode(true);
      })));
      e.textContent = "";
      e.appendChild(ganz);
      return;
    }
    Array.prototype.forEach.call(e.firstChild.children, function (reihe) {
      var kopf = weite(reihe.firstChild);
      Array.prototype.slice.call(reihe.lastChild.children).forEach(function (schritt) {
        if (kopf + weite(reihe.lastChild) > breite) {
          reihe.lastChild.replaceChild(zerlegt(schritt), schritt);
        }
      });
    });
  }

  // Breaks the formula e, `breit` pixels wide, to fit `breite`.
  function brich(e, breite, breit) {
    if (breit <= breite) {
      return;
    }
    e.umbrochen = true;
    if (e.teile.length > 2) {
      untereinander(e);
      breit = breiteVon(e);
      if (breit <= breite) {
        return;
      }
    }
    var faktor = Math.max(KLEINST, Math.floor((breite / breit) * 100) / 100);
    e.style.fontSize = Math.round(faktor * 100) + "%";
    if (breiteVon(e) > breite) {
      zerlege(e, breite);
      // A step with nothing to break at (a fraction of long numbers) is
      // set smaller still rather than cut off.
      breit = breiteVon(e);
      if (breit > breite) {
        e.style.fontSize = Math.floor(faktor * (breite / breit) * 100) + "%";
      }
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
      return [frei, weite(e)];
    });
    formeln.forEach(function (e, i) {
      if (masse[i][0] > 0) {
        brich(e, masse[i][0] - 1, masse[i][1]);
      }
    });
  }

  return { kette: kette, alle: alle, beobachte: beobachte, neu: neu, ganz: ganz };
})();
