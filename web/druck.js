// The print as a worksheet, by the choice "Drucken": the solution (the task,
// the program's report without its prompts, the pictures, the table and
// the Rechenweg) or the task alone (the task, the pictures without what is
// computed, and one task for each section of the Rechenweg, with room to
// write). Both stand in the page, unseen on the screen, whenever the
// Rechenweg does: a print that fires no beforeprint finds them too.
"use strict";
(function () {
  var S = Schreibweise;
  var wurzel = document.documentElement;
  var wahl = document.getElementById("druckart");
  var name = document.getElementById("blatt-name");
  var gegeben = document.getElementById("gegeben");
  var ergebnis = document.getElementById("ergebnis-text");
  var liste = document.getElementById("aufgabenliste");
  var rechenweg = document.getElementById("rechenweg");
  var bildschirm = document.getElementById("bildschirm");

  function art() {
    wurzel.classList.toggle("nur-aufgabe", wahl.value === "aufgabe");
  }
  wahl.addEventListener("change", art);
  art();

  // The points of the task as the address holds them (A, B, C, P and the
  // direction v of g where given), written as the page writes its
  // numbers. (punkt.js writes the address in the task that changes the
  // Rechenweg, before the observer below is called.)
  function punkte() {
    var gruppen = location.hash.replace(/^#/, "").split(";").filter(function (g) {
      return g !== "komma";
    });
    var namen = ["A", "B", "C", "P", "v\u20d7 = "];
    return gruppen.slice(0, 5).map(function (g, i) {
      return namen[i] + "(" + g.split(",").map(function (x) {
        return S.koordinate(Number(x));
      }).join("|") + ")";
    });
  }

  // The program's report: its lines from the triangle's to the area's,
  // none of its prompts.
  function bericht() {
    var text = bildschirm.textContent;
    var von = text.lastIndexOf("Das Dreieck mit den folgenden Eckpunkten");
    var bis = text.indexOf("Programm beenden", von);
    return von < 0 || bis < 0 ? "" : text.slice(von, bis).replace(/\s+$/, "");
  }

  // Each section of the Rechenweg asked as a teacher asks it; a section
  // without its own wording is asked by its heading.
  var FRAGEN = {
    "Verbindungsvektoren": ["Berechne die Verbindungsvektoren ", ["A", "B"], ", ", ["A", "C"], " und ", ["B", "C"], "."],
    "Seitenlängen": ["Berechne die Seitenlängen des Dreiecks ABC."],
    "Winkel": ["Berechne die Innenwinkel \u03b1, \u03b2 und \u03b3 des Dreiecks."],
    "Art des Dreiecks": ["Untersuche, ob das Dreieck ABC rechtwinklig, gleichschenklig oder gleichseitig ist."],
    "Flächeninhalt": ["Berechne den Flächeninhalt des Dreiecks ABC."],
    "Normalenvektor und Ebene": ["Bestimme einen Normalenvektor der Ebene E durch A, B und C und eine Koordinatengleichung von E."],
    "Hessesche Normalform und Abstand vom Ursprung":
      ["Gib die Hessesche Normalform von E an und berechne den Abstand des Ursprungs von E."],
    "Spurpunkte": ["Bestimme die Spurpunkte der Ebene E."],
    "Winkel zwischen E und den Koordinatenebenen": ["Berechne die Winkel, unter denen E die drei Koordinatenebenen schneidet."],
    "Seitenmittelpunkte": ["Bestimme die Mittelpunkte der Seiten des Dreiecks ABC."],
    "Höhenfußpunkte": ["Bestimme die Fußpunkte der drei Höhen des Dreiecks ABC."],
    "Parallelogramme": ["Bestimme den Punkt D jeweils so, dass ABCD, ABDC und ADBC Parallelogramme sind; untersuche, ob eines " +
                        "ein Rechteck, eine Raute oder ein Quadrat ist, und berechne den Flächeninhalt."],
    "Weitere Größen": ["Berechne den Umfang, die Höhen und die Seitenhalbierenden des Dreiecks; bestimme Umkreis und " +
                       "Inkreis (Mittelpunkt und Radius), den Schwerpunkt und den Höhenschnittpunkt."],
    "Punkt P und Pyramide ABCP": ["Prüfe, ob P in E liegt. Bestimme den Lotfußpunkt F des Lotes von P auf E, den " +
                                  "Abstand des Punktes P von E und den Spiegelpunkt P\u2032 von P an E. Berechne " +
                                  "das Volumen der Pyramide ABCP und die Winkel der Seitenkanten AP, BP und CP mit E."],
    "Seitenflächen und Oberfläche der Pyramide ABCP": ["Berechne die Flächeninhalte der Seitenflächen ABP, BCP und ACP, " +
                                                       "die Oberfläche der Pyramide ABCP und die Winkel der Seitenflächen mit E."],
    "Pyramide ABCDP und Prisma ABCPB\u2032C\u2032": ["Berechne das Volumen der Pyramide ABCDP. Bestimme B\u2032 und " +
      "C\u2032 so, dass ABCPB\u2032C\u2032 ein Prisma ist, und berechne sein Volumen und seine Oberfläche."],
    "Gerade g": ["Untersuche die Lage der Geraden g durch P mit dem Richtungsvektor v zu E: Bestimme gegebenenfalls den " +
                 "Schnittpunkt Q, den Schnittwinkel und ob Q im Dreieck ABC liegt."],
  };
  // The room to write, by how much the Rechenweg writes there.
  var PLATZ = { "Winkel": 3, "Weitere Größen": 3, "Punkt P und Pyramide ABCP": 3, "Art des Dreiecks": 1, "Seitenmittelpunkte": 1 };

  function aufgabe(titel, buchstabe) {
    var li = document.createElement("li");
    li.className = "platz" + (PLATZ[titel] || 2);
    var b = document.createElement("b");
    b.textContent = buchstabe + ") ";
    li.appendChild(b);
    (FRAGEN[titel] || ["Bestimme: " + titel + "."]).forEach(function (teil) {
      if (typeof teil === "string") {
        li.appendChild(document.createTextNode(teil));
      } else {
        li.appendChild(S.m("math", [S.pfeil(teil[0], teil[1])]));
      }
    });
    return li;
  }

  // Both sheets anew from the Rechenweg as it stands; none without it.
  function schreibe() {
    var titel = Array.prototype.map.call(rechenweg.querySelectorAll(":scope > section > h3"), function (h) {
      return h.textContent;
    }).filter(function (t) {
      // (The vertices are the task itself.)
      return t !== "Eckpunkte";
    });
    liste.textContent = "";
    if (rechenweg.hidden || titel.length === 0) {
      wurzel.classList.remove("blatt");
      return;
    }
    var p = punkte();
    name.textContent = "Dreieck ABC" + (p.length > 4 ? ", Punkt P und Gerade g" : p.length > 3 ? " und Punkt P" : "") + " im Raum";
    gegeben.textContent = "Gegeben: " + p.join(S.trenner() + " ");
    ergebnis.textContent = bericht();
    titel.forEach(function (t, i) {
      liste.appendChild(aufgabe(t, String.fromCharCode(97 + i)));
    });
    wurzel.classList.add("blatt");
  }

  // (The Rechenweg's own sections, not what its formulas' breaking changes
  // inside them; one call for all the changes of a task.)
  new MutationObserver(schreibe).observe(rechenweg, { childList: true });
})();
