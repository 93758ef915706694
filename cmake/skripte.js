// The page's scripts as the page holds them: each written to the folder
// given first, without its comments (a fifth of the page's bytes, for the
// reader of the sources), its indentation and the blanks between tokens
// that need none, line by line as written, so that an error still names
// its line; and its hash printed for the page's Content-Security-Policy.
// acorn, which emscripten itself needs, reads the tokens.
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

function verdichte(quelle) {
  let aus = "";
  let ende = 0;
  let letztes = "";
  for (const token of acorn.tokenizer(quelle, { ecmaVersion: "latest" })) {
    const text = quelle.slice(token.start, token.end);
    const luecke = quelle.slice(ende, token.start);
    if (/\n/.test(luecke) && aus !== "") {
      aus += "\n";
    } else if (luecke !== "" && brauchtLeerzeichen(letztes, text)) {
      aus += " ";
    }
    aus += text;
    letztes = text;
    ende = token.end;
  }
  return aus + "\n";
}

const [ordner, ...skripte] = process.argv.slice(2);
fs.mkdirSync(ordner, { recursive: true });
for (const skript of skripte) {
  const quelle = fs.readFileSync(skript, "utf8");
  // A template text that went on past its line would keep its indentation.
  if (quelle.split("\n").some((zeile) => (zeile.match(/`/g) || []).length % 2 === 1)) {
    throw new Error(`${skript}: a template text spans lines`);
  }
  const text = verdichte(quelle);
  fs.writeFileSync(path.join(ordner, path.basename(skript)), text);
  console.log(`'sha256-${crypto.createHash("sha256").update(text).digest("base64")}'`);
}
