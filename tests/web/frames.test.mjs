// The exported page, opened from the disk, draws exactly the native core's frames: the same
// level, screen and keys give the same pixels, byte for byte, at the start and after each phase of
// a key script (straight walks, diagonals, attacking, resting, long walks into the level's edges),
// also with objects moving on paths of their own.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  assertSameFrame, canvasPixels, exportPage, fileUrl, gamePixels, holdThroughHook, launchBrowser, levelWithObjects,
  nativeFrames, openGame, parseScreen, parseScript, removeFolder, sampleLevel, scratchFolder, step,
} from './support.mjs';

// Two more walkers of the sample on paths beside the steered one: one going round a loop, one
// back and forth along a line that leaves the level at its left edge.
const pathWalkers = `
  <object id="1000" gid="2" x="400" y="300" width="32" height="32">
   <properties>
    <property name="movement" value="path"/>
    <property name="speed" type="int" value="40"/>
    <property name="path-mode" value="loop"/>
    <property name="path" value="60,0 60,50 -20,50"/>
   </properties>
  </object>
  <object id="1001" gid="2" x="20" y="420" width="32" height="32">
   <properties>
    <property name="movement" value="path"/>
    <property name="speed" type="int" value="100"/>
    <property name="path-mode" value="back-and-forth"/>
    <property name="path" value="-80,0 300,-30"/>
   </properties>
  </object>`;

// Each case: the screen, the key script and the level (the sample, or the sample with objects added).
const cases = [
  {screen: '240x320', script: 'vp:30; vp+vv:40; vl+vn:25; -:10; enter:20; vn+enter:15; vn:400; vp:700; vp+vn:30; vl:1'},
  {screen: '176x208', script: 'vl+vv:300; vv:200; vp+vn:60; vl+enter:20; -:5; vp+vv:800; vl+vp:20; vv+vn+vl:30'},
  {screen: '128x160', script: 'vn+vl:500; vp:3; vv:1; vp+vv:2'},
  {screen: '240x320', script: '-:1; -:45; vl:100; vl+vn:80; -:300; vp+vv:60; -:500', objects: pathWalkers,
    name: 'walkers on paths'},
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

  for (const [n, {screen, script, objects, name = 'the sample level'}] of cases.entries())
    test(`${name}, ${screen}: ${script}`, async () => {
      const {width, height} = parseScreen(screen);
      const played = objects ? levelWithObjects(level, `case-${n}`, objects) : level;
      const page = exportPage(played, path.join(folder, `case-${n}.html`), screen);
      const expected = nativeFrames(played, screen, script, path.join(folder, `native-${n}`));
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

