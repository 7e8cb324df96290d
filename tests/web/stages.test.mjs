// A game of two stages exported from its world file plays in the page as the native core plays
// it: the same frames and the same texts after each phase of a key script, the stage going from 1
// to 2 after 1.5 s or at a key, the lives and values carried, the game's end after the last stage,
// and game over with a key back to stage 1. The page carries each picture once.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  assertSameFrame, exportPage, fileUrl, gamePixels, launchBrowser, levelWithEvents, nativeFrames, nativeStatus,
  openGame, pageStatus, parseScript, playAsNative, removeFolder, sampleLevel, scratchFolder,
} from './support.mjs';

// How many pictures the page's packed game carries: the count after its four-byte start.
function picturesInPage(page) {
  const html = fs.readFileSync(page, 'utf8');
  const data = JSON.parse(html.match(/<script type="application\/json" id="data">(.*?)<\/script>/s)[1]);
  const packed = zlib.inflateSync(Buffer.from(data.level, 'base64'));
  assert.equal(packed.subarray(0, 4).toString('latin1'), 'BRVG');
  return packed.readUInt32LE(4);
}

describe('a game of stages in the page', () => {
  let folder, workspace, coins, world, browser;

  before(async () => {
    folder = scratchFolder('stages');
    workspace = path.join(folder, 'workspace');
    coins = path.join(path.dirname(sampleLevel(workspace)), 'coins.tmx');
    // Stage 1: "5" adds 7 to value 1, takes a life and ends it. Stage 2, the same level: "1" adds
    // 1 to value 1, "9" ends it. "0" ends the game in both.
    const gameOver = {conditions: [{type: 'key-pressed', key: '0'}], actions: [{type: 'game-over'}]};
    levelWithEvents(coins, 'first', [
      {conditions: [{type: 'key-pressed', key: '5'}],
        actions: [{type: 'add', target: 'value1', value: 7}, {type: 'add', target: 'lives', value: -1},
          {type: 'end-level'}]},
      gameOver,
    ]);
    levelWithEvents(coins, 'second', [
      {conditions: [{type: 'key-pressed', key: '1'}], actions: [{type: 'add', target: 'value1', value: 1}]},
      {conditions: [{type: 'key-pressed', key: '9'}], actions: [{type: 'end-level'}]},
      gameOver,
    ]);
    // Tiled's world file, written as a designer's tool writes it: stage 2 listed first, placed right.
    world = path.join(workspace, 'game.world');
    fs.writeFileSync(world, JSON.stringify({
      type: 'world',
      maps: [
        {fileName: 'levels/second.tmx', x: 985, y: 0, width: 921, height: 649},
        {fileName: 'levels/first.tmx', x: 0, y: 0, width: 921, height: 649},
      ],
    }, null, 2));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  test('each picture once', () => {
    const game = exportPage(world, path.join(folder, 'pictures-game.html'), '240x320');
    const level = exportPage(coins, path.join(folder, 'pictures-level.html'), '240x320');
    assert.ok(picturesInPage(level) > 0);
    assert.equal(picturesInPage(game), picturesInPage(level));
  });

  const cases = [
    // Stage 1 ends; its band stays 89 steps, and with the 90th stage 2 starts, lives and values
    // carried; its end is the game's.
    {name: 'the next stage after 1.5 s', script: 'vp:10; 5:1; -:89; -:1; vn:10; 1:1; 9:1; -:30',
      stages: [1, 1, 1, 1, 2, 2, 2, 2, 2],
      shown: {2: {line: 'Жизни: 2   Значение 1: 7', end: 'Уровень пройден', stage: 1},
        4: {line: 'Жизни: 2   Значение 1: 7', end: '', stage: 2},
        8: {line: 'Жизни: 2   Значение 1: 8', end: 'Игра пройдена', stage: 2}}},
    // A key ends the wait at the next step; game over stays until a key, then stage 1 again.
    {name: 'a key, game over and a key', script: 'vp:5; 5:1; -:10; 3:1; vn:4; 0:1; -:20; 7:1; vp:3',
      stages: [1, 1, 1, 1, 2, 2, 2, 2, 1, 1],
      shown: {4: {line: 'Жизни: 2   Значение 1: 7', end: '', stage: 2},
        7: {line: 'Жизни: 2   Значение 1: 7', end: 'Игра окончена', stage: 2},
        8: {line: 'Жизни: 3   Значение 1: 0', end: '', stage: 1}}},
  ];

  for (const [n, {name, script, stages, shown}] of cases.entries())
    test(name, async () => {
      const page = exportPage(world, path.join(folder, `case-${n}.html`), '240x320');
      const native = path.join(folder, `native-${n}`);
      const levels = ['first', 'second'].map((stage) => path.join(path.dirname(coins), `${stage}.tmx`));
      const expected = nativeFrames(levels, '240x320', script, native);
      const phases = parseScript(script);
      const statuses = nativeStatus(native, phases.length);
      assert.deepEqual(statuses.map((status) => status.stage), stages, 'the native core\'s stages');
      for (const [at, status] of Object.entries(shown))
        assert.deepEqual(statuses[Number(at)], status, `what the native core shows after phase ${at}`);
      const tab = await openGame(browser, fileUrl(page));
      assert.deepEqual(await pageStatus(tab), statuses[0], 'the status at frame 0');
      assertSameFrame(await gamePixels(tab), expected[0], 240, 'frame 0');
      await playAsNative(tab, phases, expected, statuses, 240);
      await tab.close();
    });
});
