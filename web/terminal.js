// The page is a terminal for the program: the screen shows its bytes as
// Latin-1, the input line gives it whole lines, as a terminal in canonical
// mode does, and echoes them. Ctrl-D on an empty line ends the input.
"use strict";
(function () {
  var bildschirm = document.getElementById("bildschirm");
  var eingabe = document.getElementById("eingabe");
  var neu = document.getElementById("neu");
  var komma = document.getElementById("komma");
  var kodierer = new TextEncoder();
  var lauf = null;

  function zeige(text) {
    bildschirm.appendChild(document.createTextNode(text));
    bildschirm.scrollTop = bildschirm.scrollHeight;
  }

  function latin1(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; ++i) {
      text += String.fromCharCode(bytes[i]);
    }
    return text;
  }

  // Hands the waiting read what is there: up to the room it has, or
  // nothing once the input has ended.
  function bediene(z) {
    if (!z.leser || (z.puffer.length === 0 && !z.ende)) {
      return;
    }
    var stueck = z.puffer.subarray(0, z.leser.platz);
    z.puffer = z.puffer.subarray(stueck.length);
    var leser = z.leser;
    z.leser = null;
    leser.antwort(stueck.slice());
  }

  // Text the user has finished: echoed, then pending for the program, in
  // UTF-8 as a terminal of today sends it.
  function sende(text) {
    if (!lauf || lauf.vorbei) {
      return;
    }
    zeige(text);
    if (text.indexOf(",") >= 0) {
      // The program reads the point only; say so where the user looks.
      komma.hidden = false;
    }
    var bytes = kodierer.encode(text);
    var puffer = new Uint8Array(lauf.puffer.length + bytes.length);
    puffer.set(lauf.puffer);
    puffer.set(bytes, lauf.puffer.length);
    lauf.puffer = puffer;
    bediene(lauf);
  }

  function beendet(z) {
    z.vorbei = true;
    if (lauf !== z) {
      return;
    }
    eingabe.disabled = true;
    neu.hidden = false;
    neu.focus();
  }

  function starte() {
    var z = { puffer: new Uint8Array(0), ende: false, leser: null, vorbei: false };
    lauf = z;
    bildschirm.textContent = "";
    Zeichnung.entferne();
    Tabelle.entferne();
    komma.hidden = true;
    eingabe.value = "";
    eingabe.disabled = false;
    neu.hidden = true;
    eingabe.focus();
    Dreieck({
      schreibe: function (bytes) {
        if (lauf === z) {
          zeige(latin1(bytes));
        }
      },
      zeichne: function (bericht) {
        if (lauf === z) {
          // The table first, so that the drawing sizes its labels for the
          // room the table leaves it; no table without a drawing.
          Tabelle.zeige(bericht.kenngroessen);
          if (!Zeichnung.zeige(bericht)) {
            Tabelle.entferne();
          }
          // The screen has narrowed beside the drawing: its last line in view again.
          bildschirm.scrollTop = bildschirm.scrollHeight;
        }
      },
      lies: function (platz) {
        return new Promise(function (antwort) {
          z.leser = { platz: platz, antwort: antwort };
          bediene(z);
        });
      },
      ende: function () {
        beendet(z);
      },
      onAbort: function () {
        beendet(z);
      },
    });
  }

  // Enter, or a phone keyboard's send key, submits the input line.
  document.getElementById("zeile").addEventListener("submit", function (ereignis) {
    ereignis.preventDefault();
    var zeile = eingabe.value;
    eingabe.value = "";
    sende(zeile + "\n");
  });

  eingabe.addEventListener("keydown", function (ereignis) {
    if (ereignis.key === "d" && ereignis.ctrlKey && !ereignis.altKey && !ereignis.metaKey) {
      // As at a terminal: typed text goes out without a line end; on an
      // empty line the input ends, and every later read returns at once.
      ereignis.preventDefault();
      if (eingabe.value !== "") {
        var text = eingabe.value;
        eingabe.value = "";
        sende(text);
      } else if (lauf && !lauf.vorbei) {
        lauf.ende = true;
        bediene(lauf);
      }
    }
  });

  // Pasted lines go out as if typed, each with its Enter; what follows the
  // last line end stays in the input line.
  eingabe.addEventListener("paste", function (ereignis) {
    var text = (ereignis.clipboardData || window.clipboardData).getData("text");
    var zeilen = text.split(/\r\n|\r|\n/);
    if (zeilen.length < 2) {
      return;
    }
    ereignis.preventDefault();
    var vorher = eingabe.value.slice(0, eingabe.selectionStart);
    var nachher = eingabe.value.slice(eingabe.selectionEnd);
    eingabe.value = "";
    sende(vorher + zeilen[0] + "\n");
    for (var i = 1; i < zeilen.length - 1; ++i) {
      sende(zeilen[i] + "\n");
    }
    eingabe.value = zeilen[zeilen.length - 1] + nachher;
  });

  neu.addEventListener("click", starte);
  starte();
})();
