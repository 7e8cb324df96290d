// The sample's coin game in the page plays its events as the native core does: the same frames
// after each phase of a key script, and the same lives, values and end under and over the screen.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  exportPage, fileUrl, launchBrowser, levelWithEvents, nativeFrames, nativeStatus, openGame, pageStatus, parseScript,
  playAsNative, removeFolder, sampleLevel, scratchFolder,
} from './support.mjs';

describe('events in the page', () => {
  let folder, coins, browser;

  before(async () => {
    folder = scratchFolder('events');
    coins = path.join(path.dirname(sampleLevel(path.join(folder, 'workspace'))), 'coins.tmx');
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  const cases = [
    // Down onto the coin's row, then left into the coin: it goes and value 1 rises by 10.
    {name: 'a coin taken', script: '-:1; vn:12; vl:70; -:20', rules: null,
      last: {line: 'Жизни: 3   Значение 1: 10', end: '', stage: 1}},
    // The guard walks down his path into the walker standing in his way: each time a life goes
    // and he is sent back to his start, and the third time ends the game.
    {name: 'the guard met three times', script: 'vl:80; -:150; -:100', rules: null,
      last: {line: 'Жизни: 0   Значение 1: 0', end: 'Игра окончена', stage: 1}},
    // A key that ends the game: no step changes the frame after it.
    {name: 'the game ended by a key', script: 'vp:10; 5:1; vp:30; -:30',
      rules: [{conditions: [{type: 'key-pressed', key: '5'}], actions: [{type: 'game-over'}]}],
      last: {line: 'Жизни: 3', end: 'Игра окончена', stage: 1}},
  ];

  for (const [n, {name, script, rules, last}] of cases.entries())
    test(name, async () => {
      const level = rules ? levelWithEvents(coins, `rules-${n}`, rules) : coins;
      const page = exportPage(level, path.join(folder, `case-${n}.html`), '240x320');
      const native = path.join(folder, `native-${n}`);
      const expected = nativeFrames(level, '240x320', script, native);
      const phases = parseScript(script);
      const statuses = nativeStatus(native, phases.length);
      if (last)
        assert.deepEqual(statuses.at(-1), last, 'what the native core kept at the end');
      const tab = await openGame(browser, fileUrl(page));
      assert.deepEqual(await pageStatus(tab), statuses[0], 'the status at frame 0');
      await playAsNative(tab, phases, expected, statuses, 240);
      await tab.close();
    });
});
