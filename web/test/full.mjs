// The full browser test: each scenario of scenarios/ driven in the page (real
// mouse and key events through the page's listeners, the page's virtual clock)
// and by the native scenario runner, screen by screen; then the download of a
// saved file and linespec's settings across a reload.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const shifted = '~!@#$%^&*()_+{}|:"<>?';

function parse(text) {
  const steps = [];
  text.split("\n").forEach((line, i) => {
    const words = line.trim().split(/\s+/);
    if (!words[0] || words[0].startsWith("#")) return;
    const rest = line.trim().slice(words[0].length + 1);
    steps.push({ line: i + 1, step: words[0], args: words.slice(1), rest });
  });
  return steps;
}

// The page's side of a scenario, as the native driver acts (see web/scenario_runner.cpp).
class PageDriver {
  constructor(page, output) {
    this.page = page;
    this.output = output;
    this.lastDown = null;
  }
  // Bounded: a program that never waits again fails the test with what it was doing.
  async idle() {
    const done = await this.page.evaluate(() => Promise.race([Module.lumira.idle().then(() => true),
                                                               new Promise((r) => setTimeout(() => r(false), 20000))]));
    if (!done) {
      const state = await this.page.evaluate(() => JSON.stringify({ parked: Module.lumira.parked, queued: Module.lumira.queue.length,
                                                                  deadline: Module.lumira.deadline, now: Module.lumira.now() }));
      await this.page.screenshot({ path: path.join(this.output, "stuck.png") });
      throw new Error(`the program did not become idle: ${state}`);
    }
  }
  now() { return this.page.evaluate(() => Module.lumira.virtualNow); }
  advance(ms) { return this.page.evaluate((n) => Module.lumira.advance(n), ms); }
  async clickGap() {
    if (this.lastDown === null) return;
    const gap = 501, since = (await this.now()) - this.lastDown;
    if (since < gap) await this.advance(gap - since);
  }
  async down(x, y, button) {
    await this.move(x, y);
    this.lastDown = await this.now();
    await this.page.mouse.down({ button });
    await this.idle();
  }
  async up(x, y, button) {
    await this.move(x, y);
    await this.page.mouse.up({ button });
    await this.idle();
  }
  async move(x, y) { await this.page.mouse.move(x, y); await this.idle(); }
  async key(chord) {
    const parts = chord.split("+");
    const name = parts.pop();
    const modifiers = parts.map((m) => ({ ctrl: "Control", shift: "Shift", alt: "Alt" })[m]);
    const names = { Enter: "Enter", Escape: "Escape", Tab: "Tab", Space: " ", Up: "ArrowUp", Down: "ArrowDown",
                    Left: "ArrowLeft", Right: "ArrowRight", Home: "Home", End: "End", Delete: "Delete", Backspace: "Backspace" };
    const key = names[name] || (name.length === 1 ? name.toLowerCase() : name);
    for (const m of modifiers) await this.page.keyboard.down(m);
    await this.page.keyboard.press(key);
    for (const m of modifiers.reverse()) await this.page.keyboard.up(m);
    await this.idle();
  }
  async type(text) {
    for (const c of text) {
      const shift = (c >= "A" && c <= "Z") || shifted.includes(c);
      if (shift) await this.page.keyboard.down("Shift");
      await this.page.keyboard.press(c === "\n" ? "Enter" : c === "\t" ? "Tab" : c);
      if (shift) await this.page.keyboard.up("Shift");
      await this.idle();
    }
  }
  async run(step, args, rest) {
    const n = args.map(Number);
    switch (step) {
      case "key": return this.key(args[0]);
      case "type": return this.type(rest);
      case "move": return this.move(n[0], n[1]);
      case "click": case "rclick": {
        const button = step === "click" ? "left" : "right";
        await this.clickGap();
        await this.down(n[0], n[1], button);
        return this.up(n[0], n[1], button);
      }
      case "double":
        await this.clickGap();
        await this.down(n[0], n[1], "left"); await this.up(n[0], n[1], "left");
        await this.down(n[0], n[1], "left"); return this.up(n[0], n[1], "left");
      case "drag": {
        await this.clickGap();
        await this.down(n[0], n[1], "left");
        for (let i = 1; i <= 4; ++i)
          await this.move(n[0] + Math.trunc(((n[2] - n[0]) * i) / 4), n[1] + Math.trunc(((n[3] - n[1]) * i) / 4));
        return this.up(n[2], n[3], "left");
      }
      case "wheel":
        await this.move(n[0], n[1]);
        await this.page.mouse.wheel({ deltaY: -100 * n[2] });
        return this.idle();
      case "wait": return this.advance(n[0]);
      default: throw new Error(`unknown step ${step}`);
    }
  }
}

function nativeShots(root, program, scenarioFile, folder, windowsDir, work) {
  fs.mkdirSync(work);
  fs.cpSync(path.join(root, "samples"), work, { recursive: true });
  const run = spawnSync(path.join(root, "build/default/bin", `scenario_${program}`), [scenarioFile, folder],
                        { cwd: work, env: { ...process.env, LUMIRA_WINDOWS_DIR: windowsDir }, stdio: "inherit", timeout: 120000 });
  if (run.status !== 0) throw new Error(`the native scenario runner of ${program} failed`);
}

async function runScenario(t, file) {
  const program = path.basename(file, ".txt").split("-")[0];
  const steps = parse(fs.readFileSync(file, "utf8"));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lumira-web-shots-"));
  const windowsDir = fs.mkdtempSync(path.join(os.tmpdir(), "lumira-web-settings-"));
  // The samples' folder shows in the open dialog: the page puts them at the same path.
  const samples = path.join(folder, "samples");
  nativeShots(t.root, program, file, folder, windowsDir, samples);
  let width = 1024, height = 768;
  const screen = steps.find((s) => s.step === "screen");
  if (screen) [width, height] = screen.args.map(Number);
  const { page, errors } = await t.openProgram(t.browser, t.base, program, width, height, `&clock=virtual&folder=${encodeURIComponent(samples)}`);
  await page.waitForFunction(() => window.Module && Module.lumira && Module.lumira.drawn > 0, { timeout: 30000 });
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "lumira-web-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  const driver = new PageDriver(page, t.output);
  await driver.idle();
  await page.focus("#screen");
  for (const s of steps) {
    if (s.step === "screen") continue;
    if (s.step === "shot") {
      await driver.idle();
      // WEB_DOCS_SHOTS=NAME,NAME saves those screens of the page as docs/web-NAME.png.
      if ((process.env.WEB_DOCS_SHOTS || "").split(",").includes(s.args[0]))
        await page.screenshot({ path: path.join(t.root, "docs", `web-${s.args[0]}.png`) });
      const why = errors.length ? errors.join("; ") : t.compare(s.args[0], await t.canvasImage(page),
                                                                 t.readPng(path.join(folder, `${s.args[0]}.png`)));
      t.result(`${path.basename(file)}: ${s.args[0]} as natively`, !why, why);
      continue;
    }
    if (s.step === "download") {
      await driver.idle();
      const name = s.args[0], got = path.join(downloads, name);
      for (let i = 0; i < 200 && !fs.existsSync(got); ++i) await t.sleep(50);
      const want = fs.readFileSync(path.join(samples, name));
      const why = !fs.existsSync(got) ? "no download arrived"
                : Buffer.compare(fs.readFileSync(got), want) !== 0 ? "the download's bytes differ from the native file" : null;
      t.result(`${path.basename(file)}: ${name} saved in the page arrives as a download with the native bytes`, !why, why);
      continue;
    }
    await driver.run(s.step, s.args, s.rest);
  }
  fs.rmSync(downloads, { recursive: true, force: true });
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
  fs.rmSync(windowsDir, { recursive: true, force: true });
}

// An equation drawn in linespec is in the browser's storage after a reload.
async function settingsSurviveReload(t) {
  const { page, errors } = await t.openProgram(t.browser, t.base, "linespec", 1024, 768);
  await t.waitStill(page);
  await page.focus("#screen");
  await page.mouse.click(150, 87, { clickCount: 1 });
  await page.mouse.click(150, 87, { clickCount: 2 });
  await page.keyboard.down("Shift");
  await page.keyboard.press("End");
  await page.keyboard.up("Shift");
  await page.keyboard.type("cos(5*x)");
  await page.mouse.click(43, 35);
  await page.waitForFunction(() => Module.lumira.settingsSaved > 0, { timeout: 20000 }).catch(() => {});
  await page.reload();
  await t.waitStill(page);
  const ini = await page.evaluate(() => {
    try { return new TextDecoder().decode(FS.readFile("/settings/linespec.ini")); } catch (e) { return ""; }
  });
  const why = errors.length ? errors.join("; ") : !ini.includes("cos(5*x)") ? `the settings after the reload: '${ini}'` : null;
  t.result("linespec: an equation drawn is still in the settings after a page reload", !why, why);
  await page.close();
}

// Without a fixed size the screen is the page's, in whole device pixels per screen
// pixel, and follows the page when it changes.
async function screenFollowsPage(t) {
  const page = await t.browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
  await page.goto(`${t.base}/planespec.html`);
  await t.waitStill(page);
  const size = () => page.evaluate(() => {
    const c = document.getElementById("screen");
    return `${c.width}x${c.height} shown ${c.style.width} x ${c.style.height}`;
  });
  const first = await size();
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 2 });
  await t.waitStill(page);
  const after = await size();
  const why = first !== "800x600 shown 800px x 600px" ? `at first ${first}`
            : after !== "900x700 shown 900px x 700px" ? `after the page grew ${after}` : null;
  t.result("planespec: the screen is the page's size at 2 device pixels a pixel, and follows it", !why, why);
  // The program's arrow over its workspace becomes the canvas's CSS cursor.
  await page.mouse.move(400, 300);
  await t.waitStill(page, 200);
  const cursor = await page.evaluate(() => document.getElementById("screen").style.cursor);
  t.result("planespec: the program's cursor is the canvas's CSS cursor", /^url\("?data:image\/png/.test(cursor), `cursor '${cursor.slice(0, 40)}'`);
  await page.close();
}

// The page's button and a drop on the canvas put the user's files in the samples' folder.
async function filesFromThisComputer(t) {
  const { page, errors } = await t.openProgram(t.browser, t.base, "planespec", 1024, 768);
  await t.waitStill(page);
  const picked = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "lumira-web-pick-")), "picked.bmp");
  fs.copyFileSync(path.join(t.root, "samples/stripes-4bit.bmp"), picked);
  const input = await page.$("#open-file");
  await input.uploadFile(picked);
  await page.evaluate(() => {
    const drop = new DataTransfer();
    drop.items.add(new File([new Uint8Array([66, 77, 1, 2])], "dropped.bmp"));
    document.getElementById("screen").dispatchEvent(new DragEvent("drop", { dataTransfer: drop, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => {
    try { return FS.stat("/samples/picked.bmp").size > 0 && FS.stat("/samples/dropped.bmp").size === 4; } catch (e) { return false; }
  }, { timeout: 10000 }).catch(() => {});
  const sizes = await page.evaluate(() => ["picked.bmp", "dropped.bmp"].map((n) => { try { return FS.stat("/samples/" + n).size; } catch (e) { return -1; } }));
  const want = fs.statSync(picked).size;
  const why = errors.length ? errors.join("; ") : sizes[0] !== want || sizes[1] !== 4 ? `sizes in the page ${sizes}` : null;
  t.result("planespec: a file chosen with the page's button and one dropped arrive in /samples", !why, why);
  // The program opens what arrived: the chosen picture in a window where the
  // first document goes (the workspace there is no longer its plain grey).
  await t.waitStill(page);
  const grey = await page.evaluate(() => {
    const c = document.getElementById("screen");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let plain = 0, all = 0;
    for (let y = 60; y < 300; y += 10)
      for (let x = 20; x < 250; x += 10, ++all) {
        const i = 4 * (y * c.width + x);
        plain += d[i] === 128 && d[i + 1] === 128 && d[i + 2] === 128;
      }
    return plain / all;
  });
  t.result("planespec: the file brought into the page opens in a window", grey < 0.5,
           `${Math.round(grey * 100)} % of the first document's place is plain workspace`);
  fs.rmSync(path.dirname(picked), { recursive: true, force: true });
  await page.close();
}

export async function runFull(t) {
  const dir = path.join(t.root, "web/test/scenarios");
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith(".txt")).sort()) await runScenario(t, path.join(dir, f));
  await settingsSurviveReload(t);
  await screenFollowsPage(t);
  await filesFromThisComputer(t);
}
