// The page as it is configured: its style sheet without its comments and
// indentation (a fifth of the sheet, for the reader of the sources), the
// rest as written. No rule of the sheet holds "/*" in a text.
//
//     node stil.js SEITE ZIEL
"use strict";
const fs = require("fs");

const [seite, ziel] = process.argv.slice(2);
const text = fs.readFileSync(seite, "utf8").replace(/<style>[^]*?<\/style>/, (stil) =>
  stil
    .replace(/\/\*[^]*?\*\//g, "")
    .split("\n")
    .map((zeile) => zeile.trim())
    .filter((zeile) => zeile !== "")
    .join("\n"),
);
fs.writeFileSync(ziel, text);
