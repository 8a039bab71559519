// The browser build's test: serves build/web/bin on 127.0.0.1, opens the pages in
// the system's headless Chromium and compares what the canvas shows with the
// native headless build's screenshots of the same scenarios, pixel for pixel.
//
//   node web/test/run.mjs smoke|full
//
// smoke: both programs' first screens. full: also the scenarios of
// web/test/scenarios/ (each driven in the page and by the native scenario
// runner), a saved file arriving as a download, and linespec's settings kept
// across a reload. Differences are written to build/web/test-output/.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const webBin = path.join(root, "build/web/bin");
const nativeBin = path.join(root, "build/default/bin");
const output = path.join(root, "build/web/test-output");
const mode = process.argv[2] || "full";
fs.mkdirSync(output, { recursive: true });

let passed = 0, failed = 0;
function result(name, ok, why) {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${ok || !why ? "" : ": " + why}`);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

async function startServer() {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", webBin],
                       { stdio: "ignore" });
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((r) => { const c = net.connect(port, "127.0.0.1", () => { c.end(); r(true); }); c.on("error", () => r(false)); });
    if (up) return { server, base: `http://127.0.0.1:${port}` };
    await sleep(50);
  }
  server.kill();
  throw new Error("the web server did not start");
}

function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, rgba: png.data };
}

function writePng(file, image) {
  const png = new PNG({ width: image.width, height: image.height });
  image.rgba.copy(png.data);
  fs.writeFileSync(file, PNG.sync.write(png));
}

// The first screen of a program run natively on the headless backend.
function nativeFirstScreen(program, width, height) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "lumira-web-"));
  const shot = path.join(dir, "screen.png");
  // The exit code is the program's own (a dialog program's is its dialog's result).
  spawnSync(path.join(nativeBin, program), [], {
    env: { ...process.env, LUMIRA_BACKEND: "headless", LUMIRA_SCREEN: `${width}x${height}`, LUMIRA_EXIT_AFTER_MS: "1500",
           LUMIRA_SCREENSHOT: shot, LUMIRA_WINDOWS_DIR: dir },
    stdio: "inherit", timeout: 60000 });
  if (!fs.existsSync(shot)) throw new Error(`the native ${program} saved no screenshot`);
  const image = readPng(shot);
  fs.rmSync(dir, { recursive: true, force: true });
  return image;
}

// Waits until the program has drawn and then drawn nothing for `still` ms.
async function waitStill(page, still = 400, limit = 30000) {
  const began = Date.now();
  let last = -1, since = Date.now();
  while (Date.now() - began < limit) {
    const drawn = await page.evaluate(() => (window.Module && Module.lumira && Module.lumira.drawn) || 0);
    if (drawn !== last) { last = drawn; since = Date.now(); }
    else if (drawn > 0 && Date.now() - since >= still) return true;
    await sleep(50);
  }
  return false;
}

async function canvasImage(page) {
  const { width, height, data } = await page.evaluate(() => {
    const c = document.getElementById("screen");
    const pixels = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(text) };
  });
  return { width, height, rgba: Buffer.from(data, "base64") };
}

// Compares two screens; on a difference writes both and a map of the differing pixels.
function compare(name, web, native) {
  if (web.width !== native.width || web.height !== native.height) {
    writePng(path.join(output, `${name}-web.png`), web);
    return `size ${web.width}x${web.height} in the page, ${native.width}x${native.height} natively`;
  }
  let differing = 0;
  const map = { width: web.width, height: web.height, rgba: Buffer.alloc(web.rgba.length) };
  for (let i = 0; i < web.rgba.length; i += 4) {
    const same = web.rgba[i] === native.rgba[i] && web.rgba[i + 1] === native.rgba[i + 1] && web.rgba[i + 2] === native.rgba[i + 2];
    if (!same) ++differing;
    const v = same ? 255 : 0;
    map.rgba[i] = 255; map.rgba[i + 1] = v; map.rgba[i + 2] = v; map.rgba[i + 3] = 255;
  }
  if (differing === 0) return null;
  writePng(path.join(output, `${name}-web.png`), web);
  writePng(path.join(output, `${name}-native.png`), native);
  writePng(path.join(output, `${name}-diff.png`), map);
  return `${differing} pixels differ (see ${path.relative(root, output)}/${name}-*.png)`;
}

async function openProgram(browser, base, program, width, height, query = "") {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on("pageerror", (e) => { errors.push(e.message); if (process.env.WEB_TEST_CONSOLE) console.log("pageerror:", e.message); });
  if (process.env.WEB_TEST_CONSOLE) page.on("console", (m) => console.log("page:", m.text()));
  page.on("console", (m) => { if (m.type() === "error" && !/Failed to load resource/.test(m.text())) errors.push(m.text()); });
  await page.goto(`${base}/${program}.html?screen=${width}x${height}${query}`);
  return { page, errors };
}

async function firstScreens(browser, base) {
  const expected = { planespec: "Lumira - 2D Fast Fourier Transform", linespec: null };
  for (const program of ["planespec", "linespec"]) {
    const { page, errors } = await openProgram(browser, base, program, 1024, 768);
    const still = await waitStill(page);
    const title = await page.title();
    const native = nativeFirstScreen(program, 1024, 768);
    let why = !still ? "the page never held still" : errors.length ? errors.join("; ") : null;
    if (!why && expected[program] && title !== expected[program]) why = `title '${title}'`;
    if (!why) why = compare(`${program}-first`, await canvasImage(page), native);
    result(`${program}: first screen as natively (title '${title}')`, !why, why);
    await page.close();
  }
}

const { server, base } = await startServer();
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
                                         args: ["--no-sandbox", "--disable-gpu", "--hide-scrollbars"] });
try {
  await firstScreens(browser, base);
  if (mode === "full") {
    const { runFull } = await import("./full.mjs");
    await runFull({ browser, base, root, output, result, openProgram, waitStill, canvasImage, compare, readPng, sleep });
  }
} finally {
  await browser.close();
  server.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
