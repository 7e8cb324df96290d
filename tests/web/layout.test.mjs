// The page's layout on screens of phones, tablets and desktops: the game's screen is scaled by the
// largest whole factor with which it and the keypad (at least at its own size) fit, never
// smoothed; the keypad stands under it in portrait and beside it (no taller) in landscape;
// nothing scrolls or zooms, every caption fits its button, and turning the device lays the page
// out anew.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {exportPage, fileUrl, launchBrowser, openGame, removeFolder, sampleLevel, scratchFolder} from './support.mjs';

// The play window's keypad is 177 x 193 pixels at its own size. Each factor is the largest
// whole one with which screen and keypad fit side by side (landscape) or one above the other.
const cases = [
  {screen: '240x320', viewport: [360, 740], portrait: true, factor: 1},
  {screen: '240x320', viewport: [1080, 1920], portrait: true, factor: 4},
  {screen: '240x320', viewport: [412, 915], portrait: true, factor: 1},
  {screen: '240x320', viewport: [1280, 1024], portrait: false, factor: 3},
  {screen: '240x320', viewport: [800, 600], portrait: false, factor: 1},
  {screen: '240x320', viewport: [740, 360], portrait: false, factor: 1},
  {screen: '176x208', viewport: [412, 915], portrait: true, factor: 2},
  {screen: '176x208', viewport: [1920, 1080], portrait: false, factor: 5},
  {screen: '128x160', viewport: [360, 740], portrait: true, factor: 2},
  {screen: '128x160', viewport: [1024, 768], portrait: false, factor: 4},
];

describe('the page lays itself out', () => {
  let folder, level, browser;
  const pages = new Map();

  before(async () => {
    folder = scratchFolder('layout');
    level = sampleLevel(path.join(folder, 'workspace'));
    browser = await launchBrowser(path.join(folder, 'profile'));
    for (const screen of new Set(cases.map((c) => c.screen)))
      pages.set(screen, fileUrl(exportPage(level, path.join(folder, `sample-${screen}.html`), screen)));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  // What the page shows at its present size.
  async function measure(tab) {
    return tab.evaluate(() => {
      const box = (element) => {
        const r = element.getBoundingClientRect();
        return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
      };
      const canvas = document.getElementById('screen');
      const buttons = [...document.querySelectorAll('#keypad button')];
      return {
        layout: window.brevanto.layout(),
        viewport: [window.innerWidth, window.innerHeight],
        scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight,
          document.body.scrollWidth, document.body.scrollHeight],
        canvas: box(canvas),
        keypad: box(document.getElementById('keypad')),
        buttons: buttons.map((b) => ({code: b.dataset.key, box: box(b), fits: b.scrollWidth <= b.clientWidth
          && b.scrollHeight <= b.clientHeight, touchAction: getComputedStyle(b).touchAction})),
        rendering: getComputedStyle(canvas).imageRendering,
        touchAction: [getComputedStyle(document.documentElement).touchAction, getComputedStyle(document.body).touchAction],
      };
    });
  }

  for (const {screen, viewport: [width, height], portrait, factor} of cases)
    test(`${screen} in a ${width} x ${height} page: ${portrait ? 'portrait' : 'landscape'}, factor ${factor}`, async () => {
      const [gameWidth, gameHeight] = screen.split('x').map(Number);
      const tab = await openGame(browser, pages.get(screen), {viewport: {width, height}, touch: true});
      const m = await measure(tab);
      assert.equal(m.layout.portrait, portrait);
      assert.equal(m.layout.factor, factor);
      assert.deepEqual([m.canvas.width, m.canvas.height], [gameWidth * factor, gameHeight * factor],
        'the screen\'s CSS size');
      assert.equal(m.rendering, 'pixelated');

      // Screen and keypad inside the page, apart, the keypad under or beside the screen.
      const boxes = [['the screen', m.canvas], ['the keypad', m.keypad], ...m.buttons.map((k) => [`key ${k.code}`, k.box])];
      for (const [what, b] of boxes) {
        assert.ok(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height,
          `${what} (${b.left}, ${b.top}, ${b.right}, ${b.bottom}) lies inside the ${width} x ${height} page`);
      }
      if (portrait)
        assert.ok(m.keypad.top >= m.canvas.bottom,
          `the keypad (top ${m.keypad.top}) is under the screen (bottom ${m.canvas.bottom})`);
      else {
        assert.ok(m.keypad.left >= m.canvas.right,
          `the keypad (left ${m.keypad.left}) is right of the screen (right ${m.canvas.right})`);
        assert.ok(m.keypad.height <= Math.max(m.canvas.height, 193),
          `the keypad (${m.keypad.height} high) is no taller than the screen`);
      }
      // The keypad is never smaller than the play window's.
      assert.ok(m.keypad.width >= 177 && m.keypad.height >= 193, `the keypad is ${m.keypad.width} x ${m.keypad.height}`);

      for (const key of m.buttons) {
        assert.ok(key.fits, `the caption of key ${key.code} fits its button`);
        assert.equal(key.touchAction, 'none');
      }
      assert.deepEqual(m.touchAction, ['none', 'none']);
      assert.deepEqual(m.scroll, [width, height, width, height], 'the document is as large as the page');
      const scrolled = await tab.evaluate(() => {
        window.scrollTo(500, 500);
        return [window.scrollX, window.scrollY];
      });
      assert.deepEqual(scrolled, [0, 0]);
      await tab.close();
    });

  test('turning the device lays the page out anew', async () => {
    const tab = await openGame(browser, pages.get('240x320'), {viewport: {width: 1080, height: 1920}, touch: true});
    const upright = await measure(tab);
    assert.deepEqual([upright.layout.portrait, upright.layout.factor], [true, 4]);
    await tab.setViewport({width: 1920, height: 1080, hasTouch: true});
    // The page hears of its new size at its next rendering.
    await tab.waitForFunction(() => window.innerWidth === 1920 && !window.brevanto.layout().portrait, {timeout: 5000});
    const turned = await measure(tab);
    assert.equal(turned.layout.portrait, false);
    assert.equal(turned.layout.factor, 3);
    assert.deepEqual([turned.canvas.width, turned.canvas.height], [720, 960]);
    assert.ok(turned.keypad.left >= turned.canvas.right);
    await tab.close();
  });

  test('the page cannot be zoomed', async () => {
    const tab = await openGame(browser, pages.get('240x320'));
    const viewport = await tab.$eval('meta[name="viewport"]', (meta) => meta.content);
    const settings = Object.fromEntries(viewport.split(',').map((part) => part.trim().split('=')));
    assert.equal(settings['user-scalable'], 'no');
    assert.equal(settings['maximum-scale'], '1');
    assert.equal(settings['initial-scale'], '1');
    await tab.close();
  });
});
