// The page's size: dreieck.html and dreieck.js of a web build, plain and
// gzipped, beside the goal for both together. bench/seitenkosten.mjs prints
// it before the times; the web build's test `seitengroesse` runs it alone
// and fails where the page has grown past the goal.
//
//     node bench/seitengroesse.mjs [build-web]
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

// Page and script, plain: all that a phone loads before the first prompt.
export const ZIEL = 472 * 1024;

// The table of the sizes, and whether they miss the goal.
export function seitengroesse(bau) {
  const dateien = ["dreieck.html", "dreieck.js"].map((name) => {
    const inhalt = fs.readFileSync(path.join(bau, name));
    return [name, inhalt.length, zlib.gzipSync(inhalt, { level: 9 }).length];
  });
  const summe = (i) => dateien.reduce((s, d) => s + d[i], 0);
  const zeile = (name, roh, gz) => `  ${name.padEnd(22)} ${String(roh).padStart(9)} B ${String(gz).padStart(9)} B`;
  const text = [
    "size                         plain     gzipped",
    ...dateien.map((d) => zeile(...d)),
    `${zeile("together", summe(1), summe(2))}   goal ${ZIEL} B plain`,
  ].join("\n");
  return { text, verfehlt: summe(1) > ZIEL };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { text, verfehlt } = seitengroesse(process.argv[2] || "build-web");
  console.log(text);
  if (verfehlt) {
    console.log("the page and its script are larger than the goal");
    process.exitCode = 1;
  }
}
