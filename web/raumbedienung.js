// Turning the picture in space: the view's small state, and the keys and
// drags that change it. A drag of 180 pixels turns by a quarter, an arrow
// key by 5 degrees; the first turn leaves the school's view.
"use strict";
var Raumbedienung = (function () {
  var SCHRITT = Math.PI / 36;
  var PRO_PIXEL = Math.PI / 360;
  var TASTEN = {
    ArrowLeft: [-SCHRITT, 0],
    ArrowRight: [SCHRITT, 0],
    ArrowUp: [0, -SCHRITT],
    ArrowDown: [0, SCHRITT],
  };

  // The view a picture starts in: the school's, whole, with its plane.
  function anfang() {
    return { gedreht: false, phi: 0, theta: 0, nah: false, ebene: true };
  }

  // The view state with some of its parts changed.
  function mit(z, teile) {
    return Object.assign({ gedreht: z.gedreht, phi: z.phi, theta: z.theta, nah: z.nah, ebene: z.ebene }, teile);
  }

  // The view state turned by dphi about x3 and tilted by dtheta.
  function gedreht(z, dphi, dtheta) {
    return mit(z, { gedreht: true, phi: z.phi + dphi, theta: z.theta + dtheta });
  }

  // The school's view again, whole; the plane as it was.
  function schule(z) {
    return mit(anfang(), { ebene: z.ebene });
  }

  // What a view state shows, for Raumgeometrie.szene.
  function ansicht(z) {
    return { schule: !z.gedreht, phi: z.phi, theta: z.theta, nah: z.nah, ebene: z.ebene };
  }

  // The turn a key asks for, or null.
  function taste(ereignis) {
    var d = TASTEN[ereignis.key];
    return d && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey ? d : null;
  }

  // Turns by keys and drags on svg: drehe(dphi, dtheta) for each, a drag's
  // moves once a frame and what moved since the last at its end.
  function verbinde(svg, drehe) {
    var ziehen = null;
    var rest = function (z) {
      var dx = z.dx;
      var dy = z.dy;
      z.dx = 0;
      z.dy = 0;
      if (dx || dy) {
        drehe(dx * PRO_PIXEL, dy * PRO_PIXEL);
      }
    };
    svg.addEventListener("pointerdown", function (ereignis) {
      if (ereignis.button !== 0) {
        return;
      }
      ereignis.preventDefault();
      svg.focus();
      svg.setPointerCapture(ereignis.pointerId);
      ziehen = { id: ereignis.pointerId, x: ereignis.clientX, y: ereignis.clientY, dx: 0, dy: 0, geplant: false };
    });
    svg.addEventListener("pointermove", function (ereignis) {
      var z = ziehen;
      if (!z || ereignis.pointerId !== z.id) {
        return;
      }
      z.dx += ereignis.clientX - z.x;
      z.dy += ereignis.clientY - z.y;
      z.x = ereignis.clientX;
      z.y = ereignis.clientY;
      if (!z.geplant) {
        z.geplant = true;
        requestAnimationFrame(function () {
          z.geplant = false;
          rest(z);
        });
      }
    });
    var loslassen = function (ereignis) {
      if (ziehen && ereignis.pointerId === ziehen.id) {
        var z = ziehen;
        ziehen = null;
        rest(z);
      }
    };
    svg.addEventListener("pointerup", loslassen);
    svg.addEventListener("pointercancel", loslassen);
    svg.addEventListener("keydown", function (ereignis) {
      var d = taste(ereignis);
      if (d) {
        ereignis.preventDefault();
        drehe(d[0], d[1]);
      }
    });
  }

  return { anfang: anfang, mit: mit, gedreht: gedreht, schule: schule, ansicht: ansicht, taste: taste, verbinde: verbinde };
})();
if (typeof module !== "undefined") {
  module.exports = Raumbedienung;
}
