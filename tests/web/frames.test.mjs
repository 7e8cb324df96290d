// The exported page, opened from the disk, draws exactly the native core's frames: the same
// level, screen and keys give the same pixels, byte for byte, at the start and after each phase of
// a key script (straight walks, diagonals, attacking, resting, long walks into the level's edges).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  assertSameFrame, canvasPixels, exportPage, fileUrl, gamePixels, holdThroughHook, launchBrowser, nativeFrames,
  openGame, parseScreen, parseScript, removeFolder, sampleLevel, scratchFolder, step,
} from './support.mjs';

const cases = [
  {screen: '240x320', script: 'vp:30; vp+vv:40; vl+vn:25; -:10; enter:20; vn+enter:15; vn:400; vp:700; vp+vn:30; vl:1'},
  {screen: '176x208', script: 'vl+vv:300; vv:200; vp+vn:60; vl+enter:20; -:5; vp+vv:800; vl+vp:20; vv+vn+vl:30'},
  {screen: '128x160', script: 'vn+vl:500; vp:3; vv:1; vp+vv:2'},
];

describe('the page plays as the native core', () => {
  let folder, level, browser;

  before(async () => {
    folder = scratchFolder('frames');
    level = sampleLevel(path.join(folder, 'workspace'));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  for (const {screen, script} of cases)
    test(`${screen}: ${script}`, async () => {
      const {width, height} = parseScreen(screen);
      const page = exportPage(level, path.join(folder, `sample-${screen}.html`), screen);
      const expected = nativeFrames(level, screen, script, path.join(folder, `native-${screen}`));
      const tab = await openGame(browser, fileUrl(page));
      assert.deepEqual(await tab.evaluate(() => window.brevanto.size()), [width, height]);
      assert.deepEqual(await tab.$eval('#screen', (canvas) => [canvas.width, canvas.height]), [width, height]);

      assertSameFrame(await gamePixels(tab), expected[0], width, 'frame 0');
      assertSameFrame(await canvasPixels(tab), expected[0], width, 'the canvas at frame 0');
      let held = [];
      for (const [n, {codes, steps}] of parseScript(script).entries()) {
        await holdThroughHook(tab, held, codes);
        held = codes;
        await step(tab, steps);
        const what = `frame ${n + 1}, after ${codes.join('+') || 'no key'} for ${steps} steps`;
        // The canvas shows what the last step drew, before anything reads the frame again.
        assertSameFrame(await canvasPixels(tab), expected[n + 1], width, `the canvas at ${what}`);
        assertSameFrame(await gamePixels(tab), expected[n + 1], width, what);
      }
      await tab.close();
    });
});

