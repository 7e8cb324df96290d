// The page plays in real time only while it is seen: hidden behind another tab it runs no step
// (even with a key held), it lets go of the keys held when it was hidden, and it goes on when it
// shows again, unless a tool paused it. These cases run the real-time loop, so they wait on the
// frame changing (or, for some hundred milliseconds, on it staying as it was).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {
  exportPage, fileUrl, launchBrowser, levelWithoutPaths, removeFolder, sampleLevel, scratchFolder,
} from './support.mjs';

// How long a frame must stay as it was to count as standing still: many steps of 1/60 s.
const stillFor = 400;

// A short digest of the frame the core draws now.
function frameDigest(tab) {
  return tab.evaluate(() => {
    let hash = 2166136261;
    for (const byte of window.brevanto.pixels())
      hash = Math.imul(hash ^ byte, 16777619);
    return hash >>> 0;
  });
}

async function changes(tab, from) {
  await tab.waitForFunction((from) => {
    let hash = 2166136261;
    for (const byte of window.brevanto.pixels())
      hash = Math.imul(hash ^ byte, 16777619);
    return (hash >>> 0) !== from;
  }, {timeout: 10000, polling: 50}, from);
}

async function staysStill(tab, what) {
  const before = await frameDigest(tab);
  await sleep(stillFor);
  const after = await frameDigest(tab);
  if (after !== before) {
    const seen = await tab.evaluate(() => window.visibilityLog.join(', '));
    assert.fail(`${what} changed within ${stillFor} ms (the page's visibility went: ${seen})`);
  }
}

// Opens the page running in real time, noting each change of its visibility with its time.
async function openRunning(browser, url) {
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument(() => {
    window.visibilityLog = [];
    document.addEventListener('visibilitychange', () =>
      window.visibilityLog.push(`${document.visibilityState} at ${Math.round(performance.now())} ms`));
  });
  await tab.goto(url);
  await tab.evaluate(() => window.brevanto.ready);
  return tab;
}

describe('the page while hidden', () => {
  let folder, url, browser;

  before(async () => {
    folder = scratchFolder('visibility');
    // Only the steered walker moves, so a frame that changes tells that steps ran with keys held.
    const level = levelWithoutPaths(sampleLevel(path.join(folder, 'workspace')), 'still');
    url = fileUrl(exportPage(level, path.join(folder, 'sample.html'), '240x320'));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  // Another tab in front hides the page; bringing it back shows it.
  async function hide(tab) {
    const other = await browser.newPage();
    await other.bringToFront();
    await tab.waitForFunction(() => document.hidden, {timeout: 5000});
    return other;
  }

  async function show(tab, other) {
    await tab.bringToFront();
    await other.close();
    await tab.waitForFunction(() => !document.hidden, {timeout: 5000});
  }

  test('runs no step while hidden and goes on when shown again', async () => {
    const tab = await openRunning(browser, url);
    await tab.evaluate(() => window.brevanto.press('vp'));
    await changes(tab, await frameDigest(tab));

    const other = await hide(tab);
    await tab.evaluate(() => window.brevanto.press('vp'));
    await staysStill(tab, 'the frame while the page is hidden with "vp" held');

    await show(tab, other);
    await tab.evaluate(() => window.brevanto.press('vp'));
    await changes(tab, await frameDigest(tab));
    await tab.close();
  });

  test('lets go of the keys held when it was hidden', async () => {
    const tab = await openRunning(browser, url);
    const fingers = await tab.createCDPSession();
    const vl = await tab.$eval('#keypad button[data-key="vl"]', (button) => {
      const box = button.getBoundingClientRect();
      return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    });
    await tab.keyboard.down('ArrowDown');
    await fingers.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{...vl, id: 1}]});
    await changes(tab, await frameDigest(tab));

    const other = await hide(tab);
    await show(tab, other);
    // The keyboard key and the finger are still down, but the page let go of them when hidden:
    // the first steps after it shows again put the walker at rest, and from then on nothing moves.
    await sleep(150);
    await staysStill(tab, 'the frame after the page showed again');
    assert.deepEqual(await tab.$$eval('#keypad button.held', (buttons) => buttons.length), 0);
    await tab.keyboard.up('ArrowDown');
    await fingers.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await tab.close();
  });

  test('a page a tool paused stays paused when shown again', async () => {
    const tab = await openRunning(browser, url);
    await tab.evaluate(() => window.brevanto.pause());
    const other = await hide(tab);
    await show(tab, other);
    await tab.evaluate(() => window.brevanto.press('vp'));
    await staysStill(tab, 'the frame of the paused page with "vp" held');
    await tab.evaluate(() => window.brevanto.resume());
    await changes(tab, await frameDigest(tab));
    await tab.close();
  });
});
