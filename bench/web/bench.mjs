// The browser half of bench_web: plays an exported page in Debian's headless Chromium and prints
// its timings as one JSON object on stdout:
//   node bench.mjs <page.html> <bare.html> <steps> <repetitions>
// - core: microseconds for one step of the game core plus drawing its 240 x 320 frame, calling
//   the core (the WebAssembly the page carries) directly, once per repetition of <steps> steps;
// - page: the same through the page's hook, which also puts each frame on the canvas;
// - firstFrame: milliseconds from navigation to the page's first frame on its canvas, each in a
//   fresh tab; bareFirstFrame: the same for <bare.html>, the page without its core and glue,
//   which only puts one frame of that size on its canvas.
// puppeteer-core comes from the browser tests' packages (tests/web/node_modules).
import {createRequire} from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const [pagePath, barePath, stepsText, repetitionsText] = process.argv.slice(2);
if (!barePath) {
  console.error('usage: node bench.mjs <page.html> <bare.html> <steps> <repetitions>');
  process.exit(2);
}
const steps = Number(stepsText || 1200);
const repetitions = Number(repetitionsText || 5);

const testsPackage = new URL('../../tests/web/package.json', import.meta.url);
let puppeteer;
try {
  ({default: puppeteer} = await import(pathToFileURL(createRequire(testsPackage).resolve('puppeteer-core')).href));
} catch (error) {
  console.error(`puppeteer-core is not installed: run "npm ci --prefix tests/web" (make bench does it) (${error.message})`);
  process.exit(1);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brevanto-bench-web-'));
const browser = await puppeteer.launch({
  executablePath: process.env.BREVANTO_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
});

// Notes when the page's `brevanto.ready` settles, from the moment the page's script sets the hook.
function noteFirstFrame() {
  Object.defineProperty(window, 'brevanto', {
    configurable: true,
    set(hook) {
      Object.defineProperty(window, 'brevanto', {value: hook, writable: true, configurable: true});
      hook.ready.then(() => { window.firstFrameAt = performance.now(); });
    },
  });
}

async function firstFrame(url) {
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument(noteFirstFrame);
  await tab.goto(url);
  await tab.waitForFunction(() => window.firstFrameAt !== undefined, {timeout: 30000});
  const at = await tab.evaluate(() => window.firstFrameAt);
  await tab.close();
  return at;
}

try {
  const pageUrl = `${pathToFileURL(pagePath).href}?paused`;
  const bareUrl = pathToFileURL(barePath).href;
  const result = {core: [], page: [], firstFrame: [], bareFirstFrame: [], browser: await browser.version()};

  // Fresh tabs, one of each first to warm the caches, then bare and game pages in turn.
  await firstFrame(bareUrl);
  await firstFrame(pageUrl);
  for (let i = 0; i < repetitions; ++i) {
    result.bareFirstFrame.push(await firstFrame(bareUrl));
    result.firstFrame.push(await firstFrame(pageUrl));
  }

  const tab = await browser.newPage();
  await tab.goto(pageUrl);
  await tab.evaluate(() => window.brevanto.ready);
  // The steered object goes right and left in turn, 240 steps each way, as in bench_play.
  result.core = await tab.evaluate(async (steps, repetitions) => {
    const data = JSON.parse(document.getElementById('data').textContent);
    const text = atob(data.level);
    const packed = Uint8Array.from(text, (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    const level = new Uint8Array(await new Response(stream).arrayBuffer());
    const core = await BrevantoCore();
    const at = core._malloc(level.length);
    core.HEAPU8.set(level, at);
    if (!core._brevanto_load(at, level.length, data.screen[0], data.screen[1]))
      throw new Error(core.UTF8ToString(core._brevanto_error()));
    const keyOf = (code) => data.keypad.find((key) => key.code === code).key;
    const [right, left] = [keyOf('vp'), keyOf('vl')];
    const times = [];
    let step = 0;
    for (let r = 0; r <= repetitions; ++r) {
      const start = performance.now();
      for (let i = 0; i < steps; ++i, ++step) {
        if (step % 240 === 0) {
          const goRight = Math.floor(step / 240) % 2 === 0;
          core._brevanto_release(goRight ? left : right, 0);
          core._brevanto_press(goRight ? right : left, 0);
        }
        core._brevanto_step(1);
        core._brevanto_frame();
      }
      times.push((performance.now() - start) * 1000 / steps);
    }
    return times.slice(1); // the first repetition warms up
  }, steps, repetitions);
  result.page = await tab.evaluate((steps, repetitions) => {
    const times = [];
    let step = 0;
    for (let r = 0; r <= repetitions; ++r) {
      const start = performance.now();
      for (let i = 0; i < steps; ++i, ++step) {
        if (step % 240 === 0) {
          const goRight = Math.floor(step / 240) % 2 === 0;
          window.brevanto.release(goRight ? 'vl' : 'vp');
          window.brevanto.press(goRight ? 'vp' : 'vl');
        }
        window.brevanto.step(1);
      }
      times.push((performance.now() - start) * 1000 / steps);
    }
    return times.slice(1);
  }, steps, repetitions);
  await tab.close();
  process.stdout.write(`${JSON.stringify(result)}\n`);
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
