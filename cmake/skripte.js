// The page's scripts as the page holds them: each written to the folder
// given first, without the lines that are only a comment (a fifth of the
// page's bytes, for the reader of the sources) and without the indentation
// (no script has a text that spans lines), and its hash printed for the
// page's Content-Security-Policy.
//
//     node skripte.js FOLDER SCRIPT...
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const [ordner, ...skripte] = process.argv.slice(2);
fs.mkdirSync(ordner, { recursive: true });
for (const skript of skripte) {
  const text = fs
    .readFileSync(skript, "utf8")
    .split("\n")
    .filter((zeile) => !/^\s*\/\//.test(zeile))
    .map((zeile) => zeile.trimStart())
    .join("\n");
  // A template text that went on past its line would lose its indentation.
  if (text.split("\n").some((zeile) => (zeile.match(/`/g) || []).length % 2 === 1)) {
    throw new Error(`${skript}: a template text spans lines`);
  }
  fs.writeFileSync(path.join(ordner, path.basename(skript)), text);
  console.log(`'sha256-${crypto.createHash("sha256").update(text).digest("base64")}'`);
}
