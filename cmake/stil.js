// The page as it is configured: its style sheet without its comments, its
// indentation, its line ends and the blanks beside { } ; : , that carry no
// meaning (a third of the sheet, for the reader of the sources), the rest
// as written. No rule of the sheet holds "/*" or one of those signs in a
// text; a blank before ":" stays (it means something in a selector), and
// calc()'s blanks round + and - are not touched.
//
//     node stil.js SEITE ZIEL
"use strict";
const fs = require("fs");

const [seite, ziel] = process.argv.slice(2);
const text = fs.readFileSync(seite, "utf8").replace(/<style>[^]*?<\/style>/, (stil) =>
  stil
    .replace(/\/\*[^]*?\*\//g, "")
    .replace(/\s+/g, " ")
    .replace(/\s*([{};,])\s*/g, "$1")
    .replace(/:\s+/g, ":")
    .replace(/;}/g, "}")
    .replace(/<style>\s*/, "<style>\n")
    .replace(/\s*<\/style>/, "\n</style>"),
);
fs.writeFileSync(ziel, text);
