// The three browser engines the page is tested and measured in, behind one
// small interface, so that each scenario is written once: Chromium and
// Firefox (Debian's chromium and firefox-esr) driven by puppeteer-core,
// WebKit (Debian's webkit2gtk-driver, whose MiniBrowser needs a display:
// xvfb-run) driven by selenium-webdriver. Keys are typed through each
// engine's own automation protocol, as a person's would arrive.
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import net from "node:net";
import os from "node:os";
import path from "node:path";

const require = createRequire(import.meta.url);

export const ENGINES = ["chromium", "firefox", "webkit"];

const PROGRAMME = {
  chromium: ["/usr/bin/chromium", "chromium"],
  firefox: ["/usr/bin/firefox-esr", "firefox-esr"],
  webkit: ["/usr/bin/WebKitWebDriver", "webkit2gtk-driver"],
};
const MODULE = { chromium: "puppeteer-core", firefox: "puppeteer-core", webkit: "selenium-webdriver" };

// What is missing to drive the engine, or null.
export function fehlt(engine) {
  const [programm, paket] = PROGRAMME[engine];
  if (!fs.existsSync(programm)) {
    return `${programm} is missing (Debian: ${paket})`;
  }
  try {
    require.resolve(MODULE[engine]);
  } catch {
    return `${MODULE[engine]} is missing (npm ci in the source folder)`;
  }
  if (engine === "webkit" && !process.env.DISPLAY) {
    return "WebKit's MiniBrowser needs a display (Debian: xvfb; run under xvfb-run)";
  }
  return null;
}

// Errors the page met, gathered in the page itself, for an engine that
// reports none of its own.
function lauscher() {
  if (!window.__fehler) {
    window.__fehler = [];
    window.addEventListener("error", (e) => window.__fehler.push("error: " + e.message));
    window.addEventListener("unhandledrejection", (e) => window.__fehler.push("rejection: " + e.reason));
    // What the WebAssembly's runtime reports (a trap, an abort) goes to
    // console.error alone.
    const melde = console.error.bind(console);
    console.error = (...teile) => {
      window.__fehler.push("console.error: " + teile.join(" "));
      melde(...teile);
    };
  }
}

async function puppeteer(engine) {
  const { default: puppeteer } = await import("puppeteer-core");
  const optionen =
    engine === "chromium"
      ? {
          browser: "chrome",
          executablePath: PROGRAMME.chromium[0],
          // As root, and quiet: this machine has no network for Chromium's
          // own services.
          args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-sync",
                 "--disable-background-networking", "--disable-component-update"],
        }
      : { browser: "firefox", executablePath: PROGRAMME.firefox[0] };
  const browser = await puppeteer.launch({ ...optionen, headless: true, defaultViewport: null });
  const [seite] = await browser.pages();
  let fehler = [];
  let adressen = [];
  seite.on("pageerror", (e) => fehler.push("pageerror: " + e.message));
  seite.on("console", (m) => {
    if (m.type() === "error") {
      fehler.push("console: " + m.text());
    }
  });
  seite.on("request", (r) => adressen.push(r.url()));
  return {
    name: engine,
    version: await browser.version(),
    async oeffne(url) {
      adressen = [];
      await seite.goto(url);
      await seite.evaluate(lauscher);
    },
    async fenster(breite, hoehe) {
      await seite.setViewport({ width: breite, height: hoehe });
      return [breite, hoehe];
    },
    werte(funktion, ...argumente) {
      return seite.evaluate(funktion, ...argumente);
    },
    // The program's own text for a function: axe-core, say.
    skript(text) {
      return seite.evaluate(text);
    },
    tippe(text) {
      return seite.keyboard.type(text);
    },
    // Enter on the focused button. Firefox's automation delivers the key
    // events but never activates a button with them (known of geckodriver
    // and BiDi alike), so there the button is clicked, as the key would.
    async drueckeKnopf() {
      if (engine === "firefox") {
        await seite.evaluate(() => document.activeElement.click());
      } else {
        await seite.keyboard.press("Enter");
      }
    },
    async taste(name, strg = false) {
      if (strg) {
        await seite.keyboard.down("Control");
      }
      await seite.keyboard.press(name);
      if (strg) {
        await seite.keyboard.up("Control");
      }
    },
    // A drag with the mouse's main button, from (x, y) by (dx, dy), in
    // the window's pixels, in steps as a hand moves.
    async ziehe(x, y, dx, dy) {
      await seite.mouse.move(x, y);
      await seite.mouse.down();
      await seite.mouse.move(x + dx, y + dy, { steps: 12 });
      await seite.mouse.up();
    },
    // The same drag in parts, the button held between them: pressed at
    // (x, y), moved on to (x, y) in steps, released.
    async druecke(x, y) {
      await seite.mouse.move(x, y);
      await seite.mouse.down();
    },
    bewege(x, y) {
      return seite.mouse.move(x, y, { steps: 12 });
    },
    lasse() {
      return seite.mouse.up();
    },
    bild(pfad) {
      return seite.screenshot({ path: pfad });
    },
    // The page printed on A4, as the engine prints it: a PDF.
    pdf() {
      return seite.pdf({ format: "A4" });
    },
    // The CPU slowed by `faktor`, as Chromium's DevTools do for a phone;
    // false where the engine cannot.
    async bremse(faktor) {
      if (engine !== "chromium") {
        return false;
      }
      await seite.emulateCPUThrottling(faktor);
      return true;
    },
    // The fonts the engine drew the text of the selector's elements with
    // (each element's own text), by family name and glyphs; Chromium's
    // DevTools protocol tells, Firefox's not.
    async schriften(selektor) {
      if (engine !== "chromium") {
        return null;
      }
      const cdp = await seite.createCDPSession();
      try {
        await cdp.send("DOM.enable");
        await cdp.send("CSS.enable");
        const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
        const { nodeIds } = await cdp.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector: selektor });
        const glyphen = {};
        for (const nodeId of nodeIds) {
          const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
          for (const f of fonts) {
            glyphen[f.familyName] = (glyphen[f.familyName] || 0) + f.glyphCount;
          }
        }
        return Object.entries(glyphen);
      } finally {
        await cdp.detach();
      }
    },
    async fehler() {
      const alle = fehler.concat(await seite.evaluate(() => (window.__fehler ? window.__fehler.splice(0) : [])));
      fehler = [];
      return alle;
    },
    adressen() {
      return adressen.slice();
    },
    async lebt() {
      try {
        return (await seite.evaluate(() => 1)) === 1;
      } catch {
        return false;
      }
    },
    protokoll() {
      return "";
    },
    schliesse() {
      return browser.close().catch(() => {});
    },
  };
}

function freierPort() {
  return new Promise((fertig) => {
    const server = net.createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => fertig(port));
    });
  });
}

const MINIBROWSER_BREITE = 447;

async function webkit() {
  const { Builder, Key } = await import("selenium-webdriver");
  const port = await freierPort();
  // The driver's own words, for when MiniBrowser ends under a test.
  const protokoll = path.join(os.tmpdir(), `webkitwebdriver-${process.pid}-${port}.log`);
  const ausgabe = fs.openSync(protokoll, "w");
  const treiber = spawn(PROGRAMME.webkit[0], ["--port=" + port], { stdio: ["ignore", ausgabe, ausgabe] });
  fs.closeSync(ausgabe);
  const bis = Date.now() + 10000;
  for (;;) {
    try {
      await fetch(`http://127.0.0.1:${port}/status`);
      break;
    } catch (e) {
      if (Date.now() > bis) {
        treiber.kill();
        throw new Error("WebKitWebDriver did not answer: " + e.message);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  // Default options: naming a binary or arguments would drop the flag
  // that puts MiniBrowser under automation.
  const d = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({ browserName: "MiniBrowser" })
    .build();
  const faehigkeiten = await d.getCapabilities();
  const tasten = {
    Enter: Key.ENTER, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  };
  // The function's text, run with the arguments; a promise is awaited.
  const aufruf = (funktion) => `return (${funktion}).apply(null, arguments);`;
  // Where the pointer stands between the parts of a drag.
  let maus = [0, 0];
  return {
    name: "webkit",
    version: `${faehigkeiten.get("browserName")} ${faehigkeiten.get("browserVersion")}`,
    async oeffne(url) {
      await d.get(url);
      await d.executeScript(aufruf(lauscher));
    },
    // The window's outer size less what its frame takes. MiniBrowser's
    // toolbar keeps its window at least 447 pixels wide: a narrower page
    // gets that width.
    async fenster(breite, hoehe) {
      // The page sees a new size a moment after the window has it.
      let b;
      let h;
      for (let i = 0; i < 20; ++i) {
        [b, h] = await d.executeScript("return [innerWidth, innerHeight]");
        if ((b === breite || (breite < MINIBROWSER_BREITE && b === MINIBROWSER_BREITE)) && h === hoehe) {
          return [b, h];
        }
        if (i % 4 === 0) {
          const r = await d.manage().window().getRect();
          await d.manage().window().setRect({ width: r.width + breite - b, height: r.height + hoehe - h });
        }
        await new Promise((r) => setTimeout(r, 50));
      }
      throw new Error(`the window's inside is ${b}×${h}, not ${breite}×${hoehe}`);
    },
    werte(funktion, ...argumente) {
      return d.executeScript(aufruf(funktion), ...argumente);
    },
    skript(text) {
      return d.executeScript(text);
    },
    tippe(text) {
      return d.actions().sendKeys(text).perform();
    },
    drueckeKnopf() {
      return d.actions().sendKeys(Key.ENTER).perform();
    },
    taste(name, strg = false) {
      const a = d.actions();
      return (strg ? a.keyDown(Key.CONTROL).sendKeys(name).keyUp(Key.CONTROL) : a.sendKeys(tasten[name] || name)).perform();
    },
    async ziehe(x, y, dx, dy) {
      const a = d.actions().move({ x: Math.round(x), y: Math.round(y), origin: "viewport" }).press();
      for (let i = 1; i <= 12; ++i) {
        a.move({ x: Math.round(x + (dx * i) / 12), y: Math.round(y + (dy * i) / 12), origin: "viewport", duration: 10 });
      }
      await a.release().perform();
    },
    // Each part an action request of its own: WebDriver keeps the button
    // held from one to the next.
    druecke(x, y) {
      maus = [Math.round(x), Math.round(y)];
      return d.actions().move({ x: maus[0], y: maus[1], origin: "viewport" }).press().perform();
    },
    bewege(x, y) {
      const [x0, y0] = maus;
      maus = [Math.round(x), Math.round(y)];
      const a = d.actions();
      for (let i = 1; i <= 12; ++i) {
        a.move({ x: Math.round(x0 + ((maus[0] - x0) * i) / 12), y: Math.round(y0 + ((maus[1] - y0) * i) / 12),
                 origin: "viewport", duration: 10 });
      }
      return a.perform();
    },
    lasse() {
      return d.actions().release().perform();
    },
    async bild(pfad) {
      fs.writeFileSync(pfad, await d.takeScreenshot(), "base64");
    },
    // WebKitWebDriver has no command that prints a page, nor one that
    // names the fonts drawn, nor one that slows the CPU.
    bremse() {
      return false;
    },
    pdf() {
      return null;
    },
    schriften() {
      return null;
    },
    async fehler() {
      return d.executeScript("return window.__fehler ? window.__fehler.splice(0) : []");
    },
    // WebDriver shows no requests.
    adressen() {
      return null;
    },
    // Whether the browser still answers: MiniBrowser has been seen to end
    // under a synthesized drag, once in many runs.
    async lebt() {
      try {
        return (await d.executeScript("return 1")) === 1;
      } catch {
        return false;
      }
    },
    protokoll() {
      return fs.readFileSync(protokoll, "utf8").slice(-2000);
    },
    async schliesse() {
      try {
        await d.quit();
      } catch {
        // A browser that ended has no session left to end.
      } finally {
        treiber.kill();
        fs.rmSync(protokoll, { force: true });
      }
    },
  };
}

// A fresh browser of the engine, with one page.
export function starte(engine) {
  return engine === "webkit" ? webkit() : puppeteer(engine);
}
