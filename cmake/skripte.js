// The page's scripts as the page holds them: each written to the folder
// given first, without its comments (a fifth of the page's bytes, for the
// reader of the sources), its line ends and the blanks between tokens that
// need none; and its hash printed for the page's Content-Security-Policy.
// acorn, which emscripten itself needs, reads the tokens. A line end can
// end a statement (a semicolon left out): the build refuses a script that
// leans on one, so that no line end carries meaning.
//
//     node skripte.js FOLDER SCRIPT...
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const acorn = (() => {
  try {
    return require("acorn");
  } catch {
    // Where Debian's emscripten finds it.
    return require("/usr/share/nodejs/acorn");
  }
})();

// Two tokens that would run together without a blank: words, numbers, and
// the signs of + + and - -.
function brauchtLeerzeichen(links, rechts) {
  const wort = /[\w$\u0080-\uffff]/;
  const a = links.slice(-1);
  const b = rechts[0];
  return (wort.test(a) && wort.test(b)) || ((a === "+" || a === "-") && a === b);
}

// The script as the page holds it; throws where it does not parse or a
// statement ends at a line end without its semicolon.
function verdichte(quelle, name = "script") {
  const optionen = { ecmaVersion: "latest", locations: true };
  acorn.parse(quelle, {
    ...optionen,
    onInsertedSemicolon(stelle, ort) {
      throw new Error(`${name}:${ort.line}: a statement without its semicolon`);
    },
  });
  let aus = "";
  let letztes = "";
  for (const token of acorn.tokenizer(quelle, optionen)) {
    const text = quelle.slice(token.start, token.end);
    if (letztes !== "" && brauchtLeerzeichen(letztes, text)) {
      aus += " ";
    }
    aus += text;
    letztes = text;
  }
  return aus + "\n";
}

module.exports = { verdichte };

if (require.main === module) {
  const [ordner, ...skripte] = process.argv.slice(2);
  fs.mkdirSync(ordner, { recursive: true });
  for (const skript of skripte) {
    const text = verdichte(fs.readFileSync(skript, "utf8"), skript);
    fs.writeFileSync(path.join(ordner, path.basename(skript)), text);
    console.log(`'sha256-${crypto.createHash("sha256").update(text).digest("base64")}'`);
  }
}
