// The page's side of the web backend, run before the program starts: the canvas,
// the input queue the backend takes its events from, cursors, the files (samples,
// glyph file, settings in IndexedDB) and downloads of saved files.
//
// Page options in the address: ?screen=WxH fixes the screen size; without it the
// screen follows the page. For tests: clock=virtual gives the program a clock
// that only advance() moves, folder=PATH puts the samples there instead of in
// /samples. Module.lumiraCanvas is the page's canvas.
(function () {
  const K = { move: 0, down: 1, up: 2, wheel: 3, keyDown: 4, keyUp: 5, character: 6, resized: 7 };
  const params = new URLSearchParams(location.search);
  const fixed = /^(\d+)x(\d+)$/.exec(params.get("screen") || "");
  const canvas = Module.lumiraCanvas || document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  let image = null;
  let hostWidth = 0, hostHeight = 0;  // a dialog program's host size, once it sets one

  const scale = () => Math.max(1, Math.floor(window.devicePixelRatio || 1));
  const pageWidth = () => Math.floor((window.innerWidth * (window.devicePixelRatio || 1)) / scale());
  const pageHeight = () => Math.floor((window.innerHeight * (window.devicePixelRatio || 1)) / scale());
  const clampSide = (v) => Math.max(64, Math.min(8192, v));

  const virtualClock = params.get("clock") === "virtual";
  const started = performance.now();
  const page = {
    queue: [],
    wake: null,
    parked: false,   // the program waits for input or for its deadline
    deadline: Infinity,
    virtualClock,
    virtualNow: 0,
    now: () => (virtualClock ? page.virtualNow : performance.now() - started),
    // The test's clock: lets `ms` pass, waking the program at each deadline on the way.
    advance(ms) {
      const target = page.virtualNow + ms;
      const step = () => page.idle().then(() => {
        if (page.parked && page.deadline <= target) {
          page.virtualNow = Math.max(page.virtualNow, page.deadline);
          page.wake();
          return step();
        }
        page.virtualNow = target;
        return page.idle();
      });
      return step();
    },
    // Resolves once the program is parked with nothing queued (or has ended).
    idle() {
      return new Promise((resolve) => {
        const check = () => (page.result !== undefined || (page.parked && page.queue.length === 0)) ? resolve() : setTimeout(check, 5);
        check();
      });
    },
    downloads: [],  // names of the files handed to the browser (tests read it)
    push(event) {
      page.queue.push(event);
      if (page.wake) page.wake();
    },
    screenWidth: () => clampSide(fixed ? +fixed[1] : pageWidth()),
    screenHeight: () => clampSide(fixed ? +fixed[2] : pageHeight()),
    fit(width, height) {
      const s = scale(), dpr = window.devicePixelRatio || 1;
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = (width * s) / dpr + "px";
      canvas.style.height = (height * s) / dpr + "px";
      image = null;
    },
    draw(pixels, width, height, x, y, w, h) {
      if (canvas.width !== width || canvas.height !== height) page.fit(width, height);
      if (!image || image.width !== w || image.height !== h) image = context.createImageData(w, h);
      const out = image.data;
      let o = 0;
      for (let row = y; row < y + h; ++row) {
        let at = (pixels >> 2) + row * width + x;
        for (let col = 0; col < w; ++col, ++at) {
          const p = HEAPU32[at];
          out[o++] = (p >> 16) & 255; out[o++] = (p >> 8) & 255; out[o++] = p & 255; out[o++] = 255;
        }
      }
      context.putImageData(image, x, y);
      page.drawn = (page.drawn || 0) + 1;
    },
    cursors: new Map(),
    setCursor(key, pixels, width, height, hotX, hotY) {
      if (!key) { canvas.style.cursor = "none"; return; }
      let css = page.cursors.get(key);
      if (!css) {
        const c = document.createElement("canvas");
        c.width = width; c.height = height;
        const g = c.getContext("2d");
        const img = g.createImageData(width, height);
        for (let i = 0; i < width * height; ++i) {
          const v = HEAPU8[pixels + i];  // 0 transparent, 1 black, 2 white, 3 inverted (shown black)
          const white = v === 2 ? 255 : 0;
          img.data.set([white, white, white, v === 0 ? 0 : 255], i * 4);
        }
        g.putImageData(img, 0, 0);
        css = "url(" + c.toDataURL() + ") " + hotX + " " + hotY + ", auto";
        page.cursors.set(key, css);
      }
      canvas.style.cursor = css;
    },
    resizeHost(width, height) { hostWidth = width; hostHeight = height; },
    ended(result) { page.result = result; document.dispatchEvent(new CustomEvent("lumira-ended", { detail: result })); },
  };
  Module.lumira = page;

  // Pointer and keys, in screen pixels and virtual keys.
  const at = (e) => {
    const r = canvas.getBoundingClientRect();
    return { x: Math.floor(((e.clientX - r.left) * canvas.width) / r.width),
             y: Math.floor(((e.clientY - r.top) * canvas.height) / r.height) };
  };
  const buttonOf = (b) => (b === 2 ? 1 : b === 1 ? 2 : 0);
  canvas.addEventListener("mousemove", (e) => page.push(Object.assign({ kind: K.move }, at(e))));
  canvas.addEventListener("mousedown", (e) => { canvas.focus(); page.push(Object.assign({ kind: K.down, button: buttonOf(e.button) }, at(e))); e.preventDefault(); });
  window.addEventListener("mouseup", (e) => page.push(Object.assign({ kind: K.up, button: buttonOf(e.button) }, at(e))));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  let wheelRest = 0;
  canvas.addEventListener("wheel", (e) => {
    wheelRest += e.deltaMode === 0 ? -e.deltaY / 100 : -Math.sign(e.deltaY);
    const notches = Math.trunc(wheelRest);
    if (notches) { wheelRest -= notches; page.push(Object.assign({ kind: K.wheel, wheel: notches }, at(e))); }
    e.preventDefault();
  }, { passive: false });

  const named = { Enter: 0x0D, NumpadEnter: 0x0D, Escape: 0x1B, Backspace: 0x08, Tab: 0x09, Space: 0x20,
    ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11, ControlRight: 0x11, AltLeft: 0x12,
    ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Home: 0x24, End: 0x23,
    PageUp: 0x21, PageDown: 0x22, Insert: 0x2D, Delete: 0x2E, CapsLock: 0x14,
    Semicolon: 0xBA, Equal: 0xBB, Comma: 0xBC, Minus: 0xBD, Period: 0xBE, Slash: 0xBF, Backquote: 0xC0,
    BracketLeft: 0xDB, Backslash: 0xDC, IntlBackslash: 0xDC, BracketRight: 0xDD, Quote: 0xDE };
  // Letters and digits by the symbol the layout gives them (Ctrl+Z is the key that
  // shows Z), the rest by name or position.
  const virtualKey = (e) => {
    if (e.key && e.key.length === 1) {
      const u = e.key.toUpperCase();
      if ((u >= "A" && u <= "Z") || (u >= "0" && u <= "9")) return u.charCodeAt(0);
    }
    let m = /^Key([A-Z])$/.exec(e.code) || /^Digit([0-9])$/.exec(e.code);
    if (m) return m[1].charCodeAt(0);
    m = /^F([0-9]+)$/.exec(e.code);
    if (m && +m[1] >= 1 && +m[1] <= 12) return 0x6F + +m[1];
    m = /^Numpad([0-9])$/.exec(e.code);
    if (m) return 0x60 + +m[1];
    return named[e.code] || 0;
  };
  canvas.addEventListener("keydown", (e) => {
    const vk = virtualKey(e);
    if (vk) page.push({ kind: K.keyDown, vk });
    if (e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey)
      page.push({ kind: K.character, character: e.key.codePointAt(0) });
    e.preventDefault();
  });
  canvas.addEventListener("keyup", (e) => {
    const vk = virtualKey(e);
    if (vk) page.push({ kind: K.keyUp, vk });
    e.preventDefault();
  });
  window.addEventListener("resize", () => {
    if (fixed || hostWidth) return;  // a fixed screen, or a dialog program's host size
    page.push({ kind: K.resized, x: clampSide(pageWidth()), y: clampSide(pageHeight()) });
  });

  // Files: the settings folder lives in IndexedDB; files saved elsewhere are handed
  // to the browser as downloads.
  const settings = "/settings";
  let samples = "/samples";
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.LUMIRA_WINDOWS_DIR = settings;
    ENV.LUMIRA_THREADS = "1";
    FS.mkdir(settings);
    FS.mount(IDBFS, {}, settings);
    addRunDependency("lumira-settings");
    FS.syncfs(true, () => removeRunDependency("lumira-settings"));
  });
  let syncing = false, again = false;
  const keepSettings = () => {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, () => { syncing = false; page.settingsSaved = (page.settingsSaved || 0) + 1; if (again) { again = false; keepSettings(); } });
  };
  page.fileWritten = (path) => {
    if (path.startsWith(settings + "/")) { keepSettings(); return; }
    const bytes = FS.readFile(path);
    const name = path.substring(path.lastIndexOf("/") + 1);
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    page.downloads.push(name);
  };
  // Files the user brings (the open button, a drop) join the samples folder and
  // are opened by the program.
  // The samples' folder, copied first where the address asks for another.
  page.firstFolder = () => {
    const folder = params.get("folder");
    if (!folder || !/^\/[A-Za-z0-9._\/-]+$/.test(folder) || folder.split("/").includes("..")) return "/samples";
    FS.mkdirTree(folder);
    for (const name of FS.readdir("/samples"))
      if (FS.isFile(FS.stat("/samples/" + name).mode)) FS.writeFile(folder + "/" + name, FS.readFile("/samples/" + name));
    samples = folder;
    return folder;
  };
  page.addFiles = (files) => Promise.all(Array.from(files).map((f) => {
    const name = f.name.replace(/[\/\\]/g, "_");
    if (!name || name === "." || name === "..") return null;
    return f.arrayBuffer().then((bytes) => {
      const where = samples + "/" + name;
      FS.writeFile(where, new Uint8Array(bytes));
      // The program opens it as a file dropped on its window.
      ccall("lumira_web_file_brought", null, ["string"], [where]);
      if (page.wake) page.wake();
    });
  }));
  canvas.addEventListener("dragover", (e) => e.preventDefault());
  canvas.addEventListener("drop", (e) => { e.preventDefault(); page.addFiles(e.dataTransfer.files); });
  const chooser = document.getElementById("open-file");
  if (chooser) chooser.addEventListener("change", () => page.addFiles(chooser.files));

  page.fit(page.screenWidth(), page.screenHeight());
  canvas.focus();  // keys go to the program from the start
})();
