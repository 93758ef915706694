// The picture in space as geometry alone, with no page and no state: the
// school's oblique view (Schrägbild) and the turned orthographic one, the
// coordinates divided by the largest, the axes, their ticks, the plane's
// points on the axes and its traces, the fit into the picture, the sphere
// that gives a turned view its one scale, and the scene: everything to be
// drawn, placed in the picture's pixels. Runs under node as in the page.
"use strict";
var Raumgeometrie = (function () {
  var WEIT = 3; // a point on an axis further out than this many times the largest coordinate is not drawn
  // The first turned view: from 30 degrees round from x1 towards x2 and 20
  // degrees up, near the school's view.
  var AZIMUT = Math.PI / 6;
  var HOEHE = Math.PI / 9;
  var ECKEN = ["A", "B", "C"];

  // The school's oblique view, y down: exactly (x2 - x1/2, x1/2 - x3).
  function schraeg(q) {
    return [q[1] - q[0] / 2, q[0] / 2 - q[2]];
  }

  // The orthographic view from azimuth AZIMUT + phi about x3 and height
  // HOEHE + theta, y down: the screen's right and up are unit vectors at
  // right angles, so the scene turns as a body.
  function projektion(phi, theta) {
    var a = AZIMUT + phi;
    var e = HOEHE + theta;
    var rechts = [-Math.sin(a), Math.cos(a), 0];
    var oben = [-Math.sin(e) * Math.cos(a), -Math.sin(e) * Math.sin(a), Math.cos(e)];
    return function (q) {
      return [
        rechts[0] * q[0] + rechts[1] * q[1] + rechts[2] * q[2],
        -(oben[0] * q[0] + oben[1] * q[1] + oben[2] * q[2]),
      ];
    };
  }

  function groesstes(werte) {
    return werte.reduce(function (m, x) {
      return Math.max(m, Math.abs(x));
    }, 0);
  }

  // The points by name (the vertices and those beside them) divided by
  // the largest coordinate (whole view), and their differences to A
  // divided by the largest difference (the triangle large); halved first,
  // so that no difference overflows.
  function normiert(b, namen) {
    var gross = groesstes([].concat.apply([], namen.map(function (e) {
      return b[e];
    })));
    var diff = {};
    namen.forEach(function (e) {
      diff[e] = b[e].map(function (x, i) {
        return x / 2 - b.A[i] / 2;
      });
    });
    var weit = groesstes([].concat.apply([], namen.slice(1).map(function (e) {
      return diff[e];
    })));
    var ganz = {};
    var nah = {};
    namen.forEach(function (e) {
      ganz[e] = b[e].map(function (x) {
        return x / gross;
      });
      nah[e] = diff[e].map(function (x) {
        return weit > 0 ? x / weit : 0;
      });
    });
    return { gross: gross, ganz: ganz, nah: nah };
  }

  // The school's step between ticks: 1, 2 or 5 times a power of ten, at
  // least `mindestens`; its value, and the value as stufe·10^hoch, so that
  // a tick's number is written from whole numbers, not from a sum of
  // rounded steps.
  function schritt(mindestens) {
    var hoch = Math.floor(Math.log10(mindestens));
    var zehner = Number("1e" + hoch);
    var stufen = [1, 2, 5, 10];
    for (var i = 0; i < stufen.length; ++i) {
      if (stufen[i] * zehner >= mindestens) {
        return { wert: stufen[i] * zehner, stufe: stufen[i], hoch: hoch };
      }
    }
    return { wert: 10 * zehner, stufe: 10, hoch: hoch };
  }

  // The whole view's axes: from below the least coordinate (or 0) to past
  // the largest, each as [from, to] in the divided units; long enough for
  // the points on them that are drawn.
  function achsen(ganz, spurpunkte, namen) {
    var spannen = [0, 1, 2].map(function (i) {
      var werte = [0].concat(
        namen.map(function (e) {
          return ganz[e][i];
        }),
        spurpunkte[i] ? [spurpunkte[i][i]] : []
      );
      return [Math.min.apply(null, werte), Math.max.apply(null, werte)];
    });
    var laenge = Math.max.apply(
      null,
      spannen.map(function (s) {
        return s[1] - s[0];
      })
    );
    return spannen.map(function (s) {
      return [s[0] - 0.1 * laenge, s[1] + 0.2 * laenge];
    });
  }

  // Each axis's two ends, as the view `proj` puts them.
  function enden(achsen, proj) {
    return achsen.map(function (a, i) {
      var von = [0, 0, 0];
      var bis = [0, 0, 0];
      von[i] = a[0];
      bis[i] = a[1];
      return [proj(von), proj(bis)];
    });
  }

  function einheit(d) {
    var l = Math.sqrt(d[0] * d[0] + d[1] * d[1]);
    return l > 1e-9 ? [d[0] / l, d[1] / l] : null;
  }

  // The room left for labels at the sides and above and below, in the
  // school view and turned alike: so a turn keeps the school view's scale
  // (the least sphere around a drawing is hardly wider than its oblique
  // view).
  var RAND = [60, 30];

  // Scale and offset that fit the projected points into w × h pixels,
  // less room for labels.
  function einpassen(punkte, w, h) {
    var box = Bild.umfang(punkte, [], 0);
    var s = Math.min(Math.max(w - 2 * RAND[0], 60) / Math.max(box[2], 1e-9),
                     Math.max(h - 2 * RAND[1], 60) / Math.max(box[3], 1e-9));
    var mitte = [box[0] + box[2] / 2, box[1] + box[3] / 2];
    return function (p) {
      return [(p[0] - mitte[0]) * s + w / 2, (p[1] - mitte[1]) * s + h / 2];
    };
  }

  // The dashed lines that place each point: down to the x1x2 plane, and
  // from there parallel to the axes, where they have a length.
  function hilfslinien(punkte, proj) {
    var linien = [];
    ECKEN.forEach(function (e) {
      var p = punkte[e];
      var fuss = [p[0], p[1], 0];
      [[p, fuss, p[2]], [fuss, [p[0], 0, 0], p[1]], [fuss, [0, p[1], 0], p[0]]].forEach(function (l) {
        if (l[2] !== 0) {
          linien.push([proj(l[0]), proj(l[1])]);
        }
      });
    });
    return linien;
  }

  // The plane's points on the axes, divided like the vertices: `volle`
  // each where it exists, `punkte` those within WEIT of the picture (null
  // elsewhere), which are drawn; and the normal's direction.
  function spurpunkte(ebene, gross) {
    var volle = [1, 2, 3].map(function (i) {
      var p = ebene["Spurpunkt_" + i];
      return ebene.gibt && p.every(isFinite) ? p.map(function (x) {
        return x / gross;
      }) : null;
    });
    var punkte = volle.map(function (q, k) {
      return q && Math.abs(q[k]) <= WEIT ? q : null;
    });
    // The normal along AB × AC: Hesse's, turned back where it was turned
    // away from O (d < 0, also where d's double came out as −0).
    var zurueck = ebene.Ebene_d < 0 || Object.is(ebene.Ebene_d, -0);
    var normale = ebene.gibt ? ebene.Hesse_Normale.map(function (k) {
      return zurueck ? -k : k;
    }) : null;
    return { volle: volle, punkte: punkte, normale: normale };
  }

  // The part of the line p + t·d, t from `von` to `bis`, inside the box of
  // the axes, or null: Liang and Barsky in space.
  function imKasten(p, d, von, bis, kasten) {
    for (var i = 0; i < 3; ++i) {
      if (d[i] === 0) {
        if (p[i] < kasten[i][0] || p[i] > kasten[i][1]) {
          return null;
        }
        continue;
      }
      var t1 = (kasten[i][0] - p[i]) / d[i];
      var t2 = (kasten[i][1] - p[i]) / d[i];
      von = Math.max(von, Math.min(t1, t2));
      bis = Math.min(bis, Math.max(t1, t2));
    }
    if (!(von < bis)) {
      return null;
    }
    var punkt = function (t) {
      return [p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]];
    };
    return [punkt(von), punkt(bis)];
  }

  // The plane's traces in the three coordinate planes, in space, cut to
  // the axes' box: between its points on two axes where it meets both,
  // otherwise the line through its one point parallel to the other axis,
  // or through O where both points are O.
  function spurgeraden(spur, kasten) {
    var n = spur.normale;
    var linien = [];
    if (!n) {
      return linien;
    }
    [[1, 2], [0, 2], [0, 1]].forEach(function (ac) {
      var a = ac[0];
      var c = ac[1];
      var auf = ac.filter(function (i) {
        return spur.volle[i] && spur.volle[i].every(isFinite);
      });
      if (!auf.length) {
        // Parallel to both axes: the plane is this coordinate plane or
        // parallel to it, and has no trace in it.
        return;
      }
      // Along the trace: n_a x_a + n_c x_c = d. (Both 0 only where the
      // normal's doubles lost what the exact points on the axes keep.)
      var d = [0, 0, 0];
      d[a] = -n[c];
      d[c] = n[a];
      if (d[a] === 0 && d[c] === 0) {
        return;
      }
      var p = spur.volle[auf[0]];
      var andere = auf[0] === a ? c : a;
      var von = -Infinity;
      var bis = Infinity;
      if (spur.volle[andere]) {
        // To the other axis's point, however far, unless both are O.
        var t = spur.volle[andere][andere] / d[andere];
        if (t !== 0 && isFinite(t)) {
          von = Math.min(0, t);
          bis = Math.max(0, t);
        }
      }
      var strecke = imKasten(p, d, von, bis, kasten);
      if (strecke) {
        linien.push(strecke);
      }
    });
    return linien;
  }

  // The line p + t·v cut to the box, but a quarter of the box's longest
  // side each way from p at least: p may lie by a corner of it.
  function durch(p, v, kasten) {
    var vv = skalar(v, v);
    var k = Math.max.apply(null, kasten.map(function (s) {
      return s[1] - s[0];
    })) / 4 / Math.sqrt(vv);
    var t = imKasten(p, v, -Infinity, Infinity, kasten).map(function (q) {
      return skalar(differenz(q, p), v) / vv;
    });
    return [weiter(p, v, Math.min(t[0], -k), v, 0), weiter(p, v, Math.max(t[1], k), v, 0)];
  }

  // What a report gives the picture: the divided points, the axes, the
  // plane's points and traces; with the points `zusatz` by name beside
  // the triangle (P, its foot, its mirror image, Q), each finite, and the
  // line g through P along `richtung` where given, cut to the axes' box
  // as the traces are (durch), and for the triangle large to the box of
  // its points. Null where the vertices are not finite and apart from O.
  function modell(b, zusatz, richtung) {
    var beide = Object.assign({}, zusatz, b);
    var weitere = Object.keys(zusatz || {});
    var namen = ECKEN.concat(weitere);
    var n = normiert(beide, namen);
    if (!(n.gross > 0 && isFinite(n.gross))) {
      return null;
    }
    var spur = spurpunkte(b.ebene, n.gross);
    var achsenspannen = achsen(n.ganz, spur.punkte, namen);
    var gerade = null;
    if (richtung && beide.P) {
      var v = richtung.map(function (x) {
        return x / groesstes(richtung);
      });
      gerade = { ganz: durch(n.ganz.P, v, achsenspannen), nah: durch(n.nah.P, v, achsen(n.nah, [], namen)) };
    }
    return { normiert: n, namen: namen, zusatz: weitere, achsen: achsenspannen, spur: spur,
             spurgeraden: spurgeraden(spur, achsenspannen), gerade: gerade };
  }

  // Whether the picture has a plane to show and hide: a point on an axis
  // drawn, or a trace in the axes' box.
  function zeigtEbene(m) {
    return m.spur.punkte.some(Boolean) || m.spurgeraden.length > 0;
  }

  function differenz(p, q) {
    return [p[0] - q[0], p[1] - q[1], p[2] - q[2]];
  }
  function skalar(u, v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  }
  function kreuz(u, v) {
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
  }
  function weiter(p, u, a, v, b, w, c) {
    return [0, 1, 2].map(function (i) {
      return p[i] + a * u[i] + b * v[i] + (w ? c * w[i] : 0);
    });
  }

  // The centre of the least sphere through the points `auf` (two to
  // four), or null where they do not span one.
  function mitteDurch(auf) {
    var p = auf[0];
    var u = differenz(auf[1], p);
    if (auf.length === 2) {
      return weiter(p, u, 0.5, u, 0);
    }
    var v = differenz(auf[2], p);
    var n = kreuz(u, v);
    var nn = skalar(n, n);
    if (!(nn > 1e-18 * skalar(u, u) * skalar(v, v))) {
      return null;
    }
    if (auf.length === 3) {
      // The circumcentre in the plane of the three.
      var x = weiter([0, 0, 0], kreuz(n, u), skalar(v, v) / (2 * nn), kreuz(v, n), skalar(u, u) / (2 * nn));
      return weiter(p, x, 1, x, 0);
    }
    var w = differenz(auf[3], p);
    var det = skalar(w, n);
    if (!(Math.abs(det) > 1e-12 * Math.sqrt(nn * skalar(w, w)))) {
      return null;
    }
    return weiter(p, kreuz(v, w), skalar(u, u) / (2 * det), kreuz(w, u), skalar(v, v) / (2 * det), n,
                  skalar(w, w) / (2 * det));
  }

  // The least sphere through the points `rand` (none to four), or null.
  function kugelDurch(rand) {
    if (rand.length === 0) {
      return null;
    }
    var mitte = rand.length === 1 ? rand[0] : mitteDurch(rand);
    if (!mitte) {
      // Three on a line, or four in a plane: the least sphere through two
      // or three of them that holds them all.
      var best = null;
      rand.forEach(function (p, i) {
        rand.slice(i + 1).forEach(function (q, j) {
          [[p, q]].concat(rand.slice(i + j + 2).map(function (r) {
            return [p, q, r];
          })).forEach(function (auf) {
            var k = kugelDurch(auf);
            if (k && rand.every(function (x) {
              return haelt(k, x);
            }) && (!best || k.radius < best.radius)) {
              best = k;
            }
          });
        });
      });
      return best;
    }
    var d = differenz(rand[0], mitte);
    return { mitte: mitte, radius: Math.sqrt(skalar(d, d)) };
  }
  function haelt(k, p) {
    var d = differenz(p, k.mitte);
    return Math.sqrt(skalar(d, d)) <= k.radius * (1 + 1e-12) + 1e-300;
  }

  // The least sphere around the first n points with the points `rand` on
  // it (Welzl's): where the last point lies outside the least sphere of
  // the others, it lies on the sphere sought.
  function welzl(punkte, n, rand) {
    if (n === 0 || rand.length === 4) {
      return kugelDurch(rand);
    }
    var k = welzl(punkte, n - 1, rand);
    if (k && haelt(k, punkte[n - 1])) {
      return k;
    }
    return welzl(punkte, n - 1, rand.concat([punkte[n - 1]])) || k;
  }

  // The least sphere around the points. Its centre is what is drawn, and
  // its radius no more than the drawing needs, at every turn.
  function kleinsteKugel(punkte) {
    var verschieden = punkte.filter(function (p, i) {
      return !punkte.slice(0, i).some(function (q) {
        return p[0] === q[0] && p[1] === q[1] && p[2] === q[2];
      });
    });
    var k = verschieden.length ? welzl(verschieden, verschieden.length, []) : null;
    return k || { mitte: punkte[0] || [0, 0, 0], radius: 0 };
  }

  // The least sphere around the points, and the scale that fits it into
  // w × h pixels less the margin `rand` the labels need at the sides and
  // above and below.
  function kugel(punkte, rand, w, h) {
    var k = kleinsteKugel(punkte);
    var frei = Math.max(Math.min(w - 2 * rand[0], h - 2 * rand[1]), 40);
    return { mitte: k.mitte, skala: frei / (2 * Math.max(k.radius, 1e-9)) };
  }

  function flach(listen) {
    return [].concat.apply([], listen);
  }

  // The turned views' spheres, whole and large, in w × h pixels: the whole
  // one around O, the vertices, the axes' ends and the traces.
  function kugeln(m, w, h) {
    var n = m.normiert;
    var ganz = [[0, 0, 0]].concat(
      m.namen.map(function (e) {
        return n.ganz[e];
      }),
      flach(enden(m.achsen, function (q) {
        return q;
      })),
      flach(m.spurgeraden),
      m.gerade ? m.gerade.ganz : []
    );
    return {
      ganz: kugel(ganz, RAND, w, h),
      nah: kugel(m.namen.map(function (e) {
        return n.nah[e];
      }).concat(m.gerade ? m.gerade.nah : []), [100, RAND[1]], w, h),
    };
  }

  // Where a point of the view goes in the turned picture: the sphere's
  // centre in the middle, at the sphere's one scale, whatever the turn.
  function kugelPlatz(proj, k, w, h) {
    var c = proj(k.mitte);
    return function (p) {
      return [(p[0] - c[0]) * k.skala + w / 2, (p[1] - c[1]) * k.skala + h / 2];
    };
  }

  // The tick step for the school view of w × h pixels: ticks `abstand`
  // pixels apart on x2, in the real units.
  function tickschritt(m, w, h, abstand) {
    var n = m.normiert;
    var ecken = m.namen.map(function (e) {
      return schraeg(n.ganz[e]);
    });
    var platz = einpassen(ecken.concat(flach(enden(m.achsen, schraeg))), w, h);
    var pixel = platz([1, 0])[0] - platz([0, 0])[0];
    return schritt((abstand / pixel) * n.gross);
  }

  // The ticks of axis i at the step s (in the divided units) between the
  // axis's ends, each where `proj` puts it, with its number as
  // k·stufe·10^hoch.
  function ticks(m, i, schritt, proj) {
    var a = m.achsen[i];
    var s = schritt.wert / m.normiert.gross;
    var liste = [];
    for (var k = Math.ceil(a[0] / s); k * s <= a[1] - 0.1 * s; ++k) {
      if (k !== 0) {
        var q = [0, 0, 0];
        q[i] = k * s;
        liste.push({ p: proj(q), ganz: k * schritt.stufe, hoch: schritt.hoch });
      }
    }
    return liste;
  }

  // The scene of a view in w × h pixels: whole (with the axes and, where
  // `ansicht.ebene`, the plane's traces) or the triangle large, in the
  // school's view or turned by phi about x3 and tilted by theta; every
  // point placed in pixels by `platz`, which `proj` and it give the ticks
  // too. `kugeln` gives the turned views their scale.
  function szene(m, ansicht, w, h, kugeln) {
    var n = m.normiert;
    var nah = ansicht.nah;
    var proj = ansicht.schule ? schraeg : projektion(ansicht.phi, ansicht.theta);
    var punkte = nah ? n.nah : n.ganz;
    var mitEbene = !nah && ansicht.ebene;
    var ecken = ECKEN.map(function (e) {
      return proj(punkte[e]);
    });
    var zusatz = m.zusatz.map(function (e) {
      return proj(punkte[e]);
    });
    var O = proj([0, 0, 0]);
    var achsenenden = nah ? [] : enden(m.achsen, proj);
    var gestrichelt = nah ? [] : hilfslinien(punkte, proj);
    var geraden = (mitEbene ? m.spurgeraden : []).map(function (l) {
      return [proj(l[0]), proj(l[1])];
    });
    var spur = (mitEbene ? m.spur.punkte : []).map(function (q, i) {
      return q && { p: proj(q), i: i, benannt: q[i] !== 0 };
    }).filter(Boolean);
    var gerade = m.gerade ? m.gerade[nah ? "nah" : "ganz"].map(proj) : [];
    var platz = ansicht.schule
      ? einpassen(ecken.concat(zusatz, nah ? [] : [O], flach(achsenenden), flach(geraden), gerade), w, h)
      : kugelPlatz(proj, nah ? kugeln.nah : kugeln.ganz, w, h);
    var liniePlatz = function (l) {
      return l.map(platz);
    };
    spur.forEach(function (s) {
      s.p = platz(s.p);
    });
    return {
      schule: ansicht.schule,
      nah: nah,
      proj: proj,
      platz: platz,
      ecken: ecken.map(platz),
      zusatz: zusatz.map(function (p, i) {
        return { name: m.zusatz[i], p: platz(p) };
      }),
      O: platz(O),
      achsenenden: achsenenden.map(liniePlatz),
      gestrichelt: gestrichelt.map(liniePlatz),
      geraden: geraden.map(liniePlatz),
      // g, or null.
      gerade: m.gerade ? liniePlatz(gerade) : null,
      spur: spur,
    };
  }

  return {
    schraeg: schraeg,
    projektion: projektion,
    schritt: schritt,
    einheit: einheit,
    modell: modell,
    zeigtEbene: zeigtEbene,
    kugel: kugel,
    kugeln: kugeln,
    tickschritt: tickschritt,
    ticks: ticks,
    szene: szene,
    flach: flach,
  };
})();
if (typeof module !== "undefined") {
  module.exports = Raumgeometrie;
}
