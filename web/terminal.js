// The page is a terminal for the program: the screen shows its bytes as
// Latin-1, the input line gives it whole lines, as a terminal in canonical
// mode does, and echoes them. Ctrl-D on an empty line ends the input. What
// stands beside the screen is the page's (seite.js).
"use strict";
(function () {
  var bildschirm = document.getElementById("bildschirm");
  var eingabe = document.getElementById("eingabe");
  var neu = document.getElementById("neu");
  var komma = document.getElementById("komma");
  var kodierer = new TextEncoder();
  var lauf = null;

  var rollen = false;

  // The screen's last line in view, once a frame: reading the screen's
  // height lays it all out again, which for a long screen costs as much as
  // a paste of thousands of lines.
  function rolleNachUnten() {
    if (!rollen) {
      rollen = true;
      requestAnimationFrame(function () {
        rollen = false;
        bildschirm.scrollTop = bildschirm.scrollHeight;
      });
    }
  }

  // Like a terminal's scrollback, the screen keeps its last lines only: at
  // most so many, in at most so many characters. A paste of hundreds of
  // thousands of lines would otherwise hold the page for seconds at each
  // layout; the program still reads every byte.
  var ZEILEN = 10000;
  var ZEICHEN = 250000;
  var zeilen = 0;
  var zeichen = 0;

  function zeilenenden(text, bis) {
    var n = 0;
    for (var i = text.indexOf("\n"); i >= 0 && i < bis; i = text.indexOf("\n", i + 1)) {
      ++n;
    }
    return n;
  }

  function kuerze() {
    while (zeilen > ZEILEN || zeichen > ZEICHEN) {
      var erster = bildschirm.firstChild;
      var text = erster.data;
      // Up to the end of the last line that is too many, and at least the
      // characters that are.
      var schnitt = 0;
      var zuviel = zeilen - ZEILEN;
      if (zuviel > 0) {
        var i = -1;
        while (zuviel > 0 && (i = text.indexOf("\n", i + 1)) >= 0) {
          --zuviel;
        }
        schnitt = i < 0 ? text.length : i + 1;
      }
      schnitt = Math.max(schnitt, Math.min(text.length, zeichen - ZEICHEN));
      zeilen -= zeilenenden(text, schnitt);
      zeichen -= schnitt;
      if (schnitt === text.length) {
        bildschirm.removeChild(erster);
      } else {
        erster.deleteData(0, schnitt);
      }
    }
  }

  function zeige(text) {
    bildschirm.appendChild(document.createTextNode(text));
    zeilen += zeilenenden(text, text.length);
    zeichen += text.length;
    kuerze();
    rolleNachUnten();
  }

  function latin1(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; ++i) {
      text += String.fromCharCode(bytes[i]);
    }
    return text;
  }

  // Hands the waiting read what is there: up to the room it has, or
  // nothing once the input has ended. What waits is a queue of the pieces
  // as they were sent, so that a piece costs the same however much waits
  // before it.
  function bediene(z) {
    if (!z.leser || (z.stuecke.length === z.naechstes && !z.ende)) {
      return;
    }
    var stueck = new Uint8Array(z.leser.platz);
    var laenge = 0;
    while (z.naechstes < z.stuecke.length && laenge < stueck.length) {
      var vorne = z.stuecke[z.naechstes];
      var teil = vorne.subarray(z.gelesen, z.gelesen + stueck.length - laenge);
      stueck.set(teil, laenge);
      laenge += teil.length;
      z.gelesen += teil.length;
      if (z.gelesen === vorne.length) {
        z.stuecke[z.naechstes++] = null;
        z.gelesen = 0;
      }
    }
    var leser = z.leser;
    z.leser = null;
    leser.antwort(stueck.subarray(0, laenge));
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
    lauf.stuecke.push(kodierer.encode(text));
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

  // Text into the program's room that `platz` makes for it.
  function lege(programm, platz, text) {
    var bytes = kodierer.encode(text);
    // (The heap read after the room is made: making it may grow the heap.)
    var ort = platz(bytes.length);
    programm.HEAPU8.set(bytes, ort);
  }

  // Asks the program about a point P and a direction v (or ""): their
  // texts in, its JSON text out.
  function frage(programm, text, richtung) {
    lege(programm, programm._dreieck_richtung_platz, richtung);
    lege(programm, programm._dreieck_punkt_platz, text);
    var zeiger = programm._dreieck_punkt();
    // (The heap as it is now: the answer may have grown it.)
    var heap = programm.HEAPU8;
    return new TextDecoder().decode(heap.subarray(zeiger, heap.indexOf(0, zeiger)));
  }

  function starte() {
    var z = { stuecke: [], naechstes: 0, gelesen: 0, ende: false, leser: null, vorbei: false };
    lauf = z;
    bildschirm.textContent = "";
    zeilen = 0;
    zeichen = 0;
    Seite.entferne();
    komma.hidden = true;
    eingabe.value = "";
    eingabe.disabled = false;
    neu.hidden = true;
    eingabe.focus();
    z.programm = Dreieck({
      schreibe: function (bytes) {
        if (lauf === z) {
          zeige(latin1(bytes));
        }
      },
      // The report painted before the page works out the rest, where the
      // user is to read it; a paste that runs on is not held for a paint.
      gemalt: function () {
        var wartet = z.naechstes < z.stuecke.length || z.ende;
        return lauf === z && !wartet ? Seite.nachDemBericht() : Promise.resolve();
      },
      zeichne: function (bericht) {
        if (lauf === z) {
          // The screen narrows beside the pictures: its last line in view again.
          Seite.zeige(bericht, rolleNachUnten, {
            frage: function (text, richtung) {
              return z.instanz && lauf === z ? frage(z.instanz, text, richtung) : "";
            },
            vorwaermen: function () {
              if (z.instanz && lauf === z) {
                z.instanz._dreieck_punkt_vorwaermen();
              }
            },
          });
        }
      },
      // Coinciding vertices: the page says which.
      gleich: function (paare) {
        if (lauf === z) {
          Seite.gleich(paare);
        }
      },
      lies: function (platz) {
        return new Promise(function (antwort) {
          z.leser = { platz: platz, antwort: antwort };
          // The address's task, once the first prompt stands.
          var aufgabe = z.aufgabe;
          z.aufgabe = null;
          if (aufgabe) {
            sende(aufgabe);
          }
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
    z.programm.then(function (programm) {
      z.instanz = programm;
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

  // Pasted lines go out as if typed, each with its Enter, and are echoed
  // at once, as a terminal echoes a paste; what follows the last line end
  // stays in the input line, before what followed the cursor.
  eingabe.addEventListener("paste", function (ereignis) {
    var text = (ereignis.clipboardData || window.clipboardData).getData("text").replace(/\r\n?/g, "\n");
    var letztes = text.lastIndexOf("\n");
    if (letztes < 0) {
      return;
    }
    ereignis.preventDefault();
    var vorher = eingabe.value.slice(0, eingabe.selectionStart);
    var nachher = eingabe.value.slice(eingabe.selectionEnd);
    var rest = text.slice(letztes + 1);
    eingabe.value = rest + nachher;
    eingabe.setSelectionRange(rest.length, rest.length);
    sende(vorher + text.slice(0, letztes + 1));
  });

  neu.addEventListener("click", starte);
  starte();
  // A task in the address is typed as the user would, on one line.
  var aufgabe = Punkt.ausAdresse(location.hash);
  if (aufgabe) {
    lauf.aufgabe = aufgabe + "\n";
  }
  // At the first key typed, once it is painted: the user is busy for a
  // while. The program works out a triangle unseen, so that the engine has
  // compiled it before the report is asked for.
  eingabe.addEventListener("input", function () {
    Seite.vorwaermen();
    var z = lauf;
    requestAnimationFrame(function () {
      setTimeout(function () {
        z.programm.then(function (programm) {
          if (!z.vorbei) {
            programm._dreieck_vorwaermen();
          }
        });
      }, 0);
    });
  }, { once: true });
})();
