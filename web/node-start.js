// Started as `node dreieck.js`: the program on the process's standard input
// and output. In a page the page starts it.
if (typeof require === "function" && typeof module === "object" && require.main === module) {
  Dreieck();
}
