// A page that cannot start says why in the page, in place of the game, instead of showing a blank
// screen; tools waiting on brevanto.ready hear of it as a rejection. The pages here are exported
// ones whose level data was damaged on purpose, each in another way.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {exportPage, fileUrl, launchBrowser, removeFolder, sampleLevel, scratchFolder} from './support.mjs';

// The packed level inside a page: base64 of a zlib stream.
const levelData = /("level":")([^"]*)(")/;
const packed = (base64) => zlib.inflateSync(Buffer.from(base64, 'base64'));
const repacked = (bytes) => zlib.deflateSync(bytes).toString('base64');

// Each case damages the level data of the page's text; `reason` is what the page must say.
const cases = [
  {name: 'level data that is not base64', damage: () => '#not base64#',
    reason: /The game cannot start: the level data in the page is damaged \(it is not base64\)/},
  {name: 'level data that is no zlib stream', damage: () => Buffer.from('not deflated at all').toString('base64'),
    reason: /The game cannot start: the level data in the page is damaged \(it does not inflate\)/},
  {name: 'a zlib stream cut short', damage: (base64) => base64.slice(0, 400),
    reason: /The game cannot start: the level data in the page is damaged \(it does not inflate\)/},
  {name: 'a packed level cut short', damage: (base64) => repacked(packed(base64).subarray(0, 1000)),
    reason: /The game cannot start: the level data is cut short/},
  {name: 'a packed level with bytes after its end',
    damage: (base64) => repacked(Buffer.concat([packed(base64), Buffer.from([1, 2, 3])])),
    reason: /The game cannot start: the level data goes on after its end/},
  {name: 'bytes that hold no level', damage: () => repacked(Buffer.from('no level here')),
    reason: /The game cannot start: the bytes hold no level/},
];

// What became of the page's start: "started", or "rejected: <the problem>".
function readyOutcome(tab) {
  return tab.evaluate(() => window.brevanto.ready.then(() => 'started', (error) => `rejected: ${error.message}`));
}

describe('a page that cannot start', () => {
  let folder, page, browser;

  before(async () => {
    folder = scratchFolder('problem');
    const level = sampleLevel(path.join(folder, 'workspace'));
    page = fs.readFileSync(exportPage(level, path.join(folder, 'sample.html'), '240x320'), 'utf8');
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  for (const {name, damage, reason} of cases)
    test(`shows why: ${name}`, async () => {
      assert.match(page, levelData);
      const damaged = path.join(folder, `${name.replace(/\W+/g, '-')}.html`);
      fs.writeFileSync(damaged, page.replace(levelData, (_, open, base64, close) => open + damage(base64) + close));
      const tab = await browser.newPage();
      await tab.setViewport({width: 360, height: 740});
      await tab.goto(fileUrl(damaged));
      assert.match(await readyOutcome(tab), /^rejected: .+/);

      const shown = await tab.evaluate(() => {
        const problem = document.getElementById('problem');
        const box = problem.getBoundingClientRect();
        return {
          text: problem.innerText,
          box: [box.left, box.top, box.right, box.bottom],
          color: getComputedStyle(problem).color,
          gameShown: document.getElementById('game').getClientRects().length > 0,
        };
      });
      assert.match(shown.text, reason);
      assert.ok(shown.box[2] > shown.box[0] && shown.box[3] > shown.box[1], 'the problem takes room on the page');
      assert.ok(shown.box[0] >= 0 && shown.box[1] >= 0 && shown.box[2] <= 360 && shown.box[3] <= 740,
        `the problem (${shown.box}) lies inside the page`);
      assert.notEqual(shown.color, 'rgb(0, 0, 0)', 'the problem is not written black on the black page');
      assert.equal(shown.gameShown, false, 'an empty screen and a keypad that does nothing are not shown');
      await tab.close();
    });

  // Browsers that lack what the page needs, the page itself whole.
  const browsers = [
    {name: 'a browser without DecompressionStream', remove: 'DecompressionStream',
      reason: /The game cannot start: this browser cannot unpack the level \(it has no DecompressionStream\)/},
    {name: 'a browser without WebAssembly', remove: 'WebAssembly',
      reason: /The game cannot start: this browser cannot run the game \(it has no WebAssembly, or it is switched off\)/},
  ];
  for (const {name, remove, reason} of browsers)
    test(`shows why: ${name}`, async () => {
      const whole = path.join(folder, 'whole.html');
      fs.writeFileSync(whole, page);
      const tab = await browser.newPage();
      await tab.evaluateOnNewDocument((remove) => { delete window[remove]; }, remove);
      await tab.goto(fileUrl(whole));
      assert.match(await readyOutcome(tab), /^rejected: .+/);
      assert.match(await tab.$eval('#problem', (problem) => problem.innerText), reason);
      assert.equal(await tab.$eval('#game', (game) => game.getClientRects().length), 0);
      await tab.close();
    });

  test('the undamaged page starts and shows no problem', async () => {
    const whole = path.join(folder, 'whole.html');
    fs.writeFileSync(whole, page);
    const tab = await browser.newPage();
    await tab.goto(fileUrl(whole));
    await tab.evaluate(() => window.brevanto.ready);
    assert.equal(await tab.$eval('#problem', (problem) => problem.hidden), true);
    assert.equal(await tab.$eval('#game', (game) => game.getClientRects().length > 0), true);
    await tab.close();
  });
});
