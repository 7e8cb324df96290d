// Shared by the browser tests: the programs under test (paths from CTest's environment), the
// sample workspace and its exported pages, the native core's frames for a key script, Debian's
// headless Chromium driven by puppeteer-core, and frame comparison that names the first pixel
// that differs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

let puppeteer;
try {
  ({default: puppeteer} = await import('puppeteer-core'));
} catch (error) {
  throw new Error(`puppeteer-core is not installed: run "npm ci --prefix tests/web" (make test does it) (${error.message})`);
}

function required(name) {
  const value = process.env[name];
  if (!value)
    throw new Error(`${name} is not set: run the browser tests through ctest (ctest -R web)`);
  return value;
}

export const programs = {
  brevanto: required('BREVANTO'),
  sample: required('BREVANTO_SAMPLE'),
  nativeFrames: required('BREVANTO_NATIVE_FRAMES'),
};
const chromium = process.env.BREVANTO_CHROMIUM || '/usr/bin/chromium';

// A fresh folder for one test run under the scratch folder CTest names.
export function scratchFolder(prefix) {
  const root = process.env.BREVANTO_WEB_SCRATCH || os.tmpdir();
  fs.mkdirSync(root, {recursive: true});
  return fs.mkdtempSync(path.join(root, `${prefix}-`));
}

export function removeFolder(folder) {
  fs.rmSync(folder, {recursive: true, force: true});
}

function run(program, args) {
  try {
    return execFileSync(program, args, {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
      env: {...process.env, QT_QPA_PLATFORM: 'offscreen'},
    });
  } catch (error) {
    throw new Error(`${path.basename(program)} ${args.join(' ')} failed: ${error.stderr || error.message}`);
  }
}

// The sample workspace in `folder`; returns its playable level.
export function sampleLevel(folder) {
  run(programs.sample, [folder]);
  return path.join(folder, 'levels', 'sample.tmx');
}

// A copy of the level at `level` whose events are `events` (rows as the level file keeps them),
// beside the original.
export function levelWithEvents(level, name, events) {
  const text = fs.readFileSync(level, 'utf8');
  const property = /<property name="events" value="[^"]*"\/>/;
  assert.match(text, property, 'the level has events to replace');
  const escaped = JSON.stringify(events).replaceAll('&', '&amp;').replaceAll('"', '&quot;').replaceAll('<', '&lt;');
  const copy = path.join(path.dirname(level), `${name}.tmx`);
  fs.writeFileSync(copy, text.replace(property, `<property name="events" value="${escaped}"/>`));
  return copy;
}

// What the native core's events kept after each phase of a script nativeFrames ran in `folder`,
// as the page's status line says it: "Жизни: 3   Значение 1: 10", the end text, and the stage.
export function nativeStatus(folder, phases) {
  const endTexts = ['', 'Уровень пройден', 'Игра пройдена', 'Игра окончена'];
  const shown = [];
  for (let n = 0; n <= phases; ++n) {
    const lines = fs.readFileSync(path.join(folder, `status-${n}.txt`), 'utf8').trim().split('\n');
    const parts = [];
    let end = '';
    let stage = 0;
    for (const [name, value] of lines.map((line) => line.split(' '))) {
      if (name === 'lives')
        parts.push(`Жизни: ${value}`);
      else if (name === 'band')
        end = endTexts[Number(value)];
      else if (name === 'stage')
        stage = Number(value);
      else
        parts.push(`Значение ${name.slice('value'.length)}: ${value}`);
    }
    shown.push({line: parts.join('   '), end, stage});
  }
  return shown;
}

// What the page's status line, end band and stage say, as nativeStatus gives the native core's.
export async function pageStatus(page) {
  return page.evaluate(() => ({...window.brevanto.status(), stage: window.brevanto.stage()}));
}

// Plays the key script's phases through the hook, and after each one checks that the page shows
// the native core's frame and status (`frames` and `statuses` from index 1, after phase 1).
export async function playAsNative(page, phases, frames, statuses, width) {
  let held = [];
  for (const [p, {codes, steps}] of phases.entries()) {
    await holdThroughHook(page, held, codes);
    held = codes;
    await step(page, steps);
    assertSameFrame(await gamePixels(page), frames[p + 1], width, `frame ${p + 1}`);
    assert.deepEqual(await pageStatus(page), statuses[p + 1], `the status after phase ${p + 1}`);
  }
}

// A copy of the level at `level` whose steered object takes other keys: `keys` gives the codes
// for left, right, up and down. The copy sits beside the original, so its relative paths hold.
export function levelWithKeys(level, name, keys) {
  let text = fs.readFileSync(level, 'utf8');
  for (const [direction, code] of Object.entries(keys)) {
    const property = new RegExp(`(<property name="key-${direction}" value=")[^"]*(")`);
    assert.match(text, property, `the level has no key-${direction} to replace`);
    text = text.replace(property, `$1${code}$2`);
  }
  const copy = path.join(path.dirname(level), `${name}.tmx`);
  fs.writeFileSync(copy, text);
  return copy;
}

// A copy of the level at `level` with more tile objects (TMX <object> elements, ids from 1000 on)
// at the end of its object layer, beside the original.
export function levelWithObjects(level, name, objects) {
  const text = fs.readFileSync(level, 'utf8');
  assert.match(text, /<\/objectgroup>/, 'the level has an object layer');
  const copy = path.join(path.dirname(level), `${name}.tmx`);
  fs.writeFileSync(copy, text.replace(/nextobjectid="\d+"/, 'nextobjectid="2000"')
    .replace('</objectgroup>', `${objects}\n </objectgroup>`));
  return copy;
}

// A copy of the level at `level` without the objects that move on paths of their own, so that
// nothing moves but what the keys steer.
export function levelWithoutPaths(level, name) {
  const text = fs.readFileSync(level, 'utf8');
  const objects = /^ *<object\b[^>]*[^/]>\n[\s\S]*?<\/object>\n/gm;
  const copy = path.join(path.dirname(level), `${name}.tmx`);
  const onPath = /<property name="movement" value="path"\/>/;
  fs.writeFileSync(copy, text.replace(objects, (object) => onPath.test(object) ? '' : object));
  return copy;
}

// The page the editor exports for `level` on a screen of `screen` ("240x320").
export function exportPage(level, page, screen) {
  run(programs.brevanto, ['--export-web', level, page, '--screen', screen]);
  return page;
}

export function parseScreen(screen) {
  const [width, height] = screen.split('x').map(Number);
  return {width, height};
}

// A key script: phases "<codes held>:<steps>" separated by ";", codes joined by "+", "-" for none.
export function parseScript(script) {
  return script.split(';').map((phase) => phase.trim()).filter(Boolean).map((phase) => {
    const [codes, steps] = phase.split(':').map((part) => part.trim());
    return {codes: codes === '-' ? [] : codes.split('+'), steps: Number(steps)};
  });
}

// The native core's frames for the script: frame 0 before any step, then one after each phase.
// `level` is a level file, or the stages' level files in an array.
export function nativeFrames(level, screen, script, folder) {
  fs.mkdirSync(folder, {recursive: true});
  run(programs.nativeFrames, [[level].flat().join(','), screen, script, folder]);
  const phases = parseScript(script).length;
  const frames = [];
  for (let n = 0; n <= phases; ++n)
    frames.push(fs.readFileSync(path.join(folder, `frame-${n}.rgba`)));
  return frames;
}

// Headless Chromium with a profile of its own, reaching nothing on the network by itself.
export async function launchBrowser(profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--hide-scrollbars',
    ],
  });
}

// Opens `url` in a new tab of `viewport` size and waits until the game has started; with
// `paused` the page starts paused (no real-time step ever runs).
export async function openGame(browser, url, {viewport = {width: 1280, height: 1024}, paused = true, touch = false} = {}) {
  const page = await browser.newPage();
  await page.setViewport({...viewport, hasTouch: touch});
  await page.goto(paused ? `${url}?paused` : url);
  await page.evaluate(() => window.brevanto.ready);
  return page;
}

export function fileUrl(file) {
  return pathToFileURL(file).href;
}

// Bytes from the page as base64, so that a frame crosses the protocol as one string.
export async function gamePixels(page) {
  const base64 = await page.evaluate(() => {
    const bytes = window.brevanto.pixels();
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// What the canvas shows, read back from it.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The first pixel at which two RGBA frames of `width` pixels a row differ, or null.
export function firstDifference(actual, expected, width) {
  if (actual.length !== expected.length)
    return {size: [actual.length, expected.length]};
  const at = Buffer.compare(actual, expected) === 0 ? -1 : actual.findIndex((byte, i) => byte !== expected[i]);
  if (at < 0)
    return null;
  const pixel = Math.floor(at / 4);
  return {
    x: pixel % width,
    y: Math.floor(pixel / width),
    actual: [...actual.subarray(pixel * 4, pixel * 4 + 4)],
    expected: [...expected.subarray(pixel * 4, pixel * 4 + 4)],
  };
}

export function assertSameFrame(actual, expected, width, what) {
  const difference = firstDifference(actual, expected, width);
  if (!difference)
    return;
  if (difference.size)
    assert.fail(`${what}: ${difference.size[0]} bytes, the native core's frame has ${difference.size[1]}`);
  assert.fail(`${what}: the first differing pixel is (${difference.x}, ${difference.y}): `
    + `rgba(${difference.actual}) in the page, rgba(${difference.expected}) in the native core's frame`);
}

// Holds the keys of `codes` through the hook, letting go of the others held before.
export async function holdThroughHook(page, previous, codes) {
  await page.evaluate((previous, codes) => {
    for (const code of previous)
      if (!codes.includes(code))
        window.brevanto.release(code);
    for (const code of codes)
      if (!previous.includes(code))
        window.brevanto.press(code);
  }, previous, codes);
}

export async function step(page, steps) {
  await page.evaluate((steps) => window.brevanto.step(steps), steps);
}

// The centre of the keypad button of `code`, in the page's CSS pixels.
export async function keyCentre(page, code) {
  return page.$eval(`#keypad button[data-key="${code}"]`, (button) => {
    const box = button.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  });
}

// A point off the keypad: the middle of the game's screen.
export async function screenCentre(page) {
  return page.$eval('#screen', (canvas) => {
    const box = canvas.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  });
}

// The codes of the keypad buttons shown held, sorted.
export async function shownHeld(page) {
  return (await page.$$eval('#keypad button.held', (buttons) => buttons.map((b) => b.dataset.key))).sort();
}

// Fingers on a touch screen, through the protocol's touch events: each finger has an id, goes
// down, moves and lifts on its own while the others stay.
export class Fingers {
  constructor(session) {
    this.session = session;
    this.points = new Map();
  }

  static async on(page) {
    return new Fingers(await page.createCDPSession());
  }

  active() {
    return [...this.points].map(([id, {x, y}]) => ({id, x, y, radiusX: 4, radiusY: 4, force: 1}));
  }

  async down(id, at) {
    this.points.set(id, at);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: this.active()});
  }

  async move(id, at) {
    this.points.set(id, at);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: this.active()});
  }

  // The lifted finger is the one point the end event names.
  async up(id) {
    const {x, y} = this.points.get(id);
    this.points.delete(id);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [{id, x, y}]});
  }
}
