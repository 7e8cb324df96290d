// The page's keypad under the mouse and under fingers: each of the nineteen keys holds its code
// while pressed, several fingers hold several keys, a finger sliding from key to key lets the first
// go and holds the second, and a key held from two places stays held until both let go. Every
// case steps the paused page and compares its frames with the native core's for the same keys.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  Fingers, assertSameFrame, exportPage, fileUrl, gamePixels, keyCentre, launchBrowser, levelWithKeys,
  nativeFrames, openGame, parseScript, removeFolder, sampleLevel, scratchFolder, screenCentre, shownHeld, step,
} from './support.mjs';

const screen = '240x320';
const width = 240;
const phone = {width: 360, height: 740};

const allCodes = ['ls', 'rs', 'vv', 'vl', 'enter', 'vp', 'vn', '1', '2', '3', '4', '5', '6', '7', '8', '9', '*', '0', '#'];

// Levels whose walker each key visibly moves (right, down, left, up), or makes attack ("enter"),
// so that together they show every key of the keypad.
const keyLevels = [
  {name: 'arrows', keys: null, codes: ['vp', 'vn', 'vl', 'vv', 'enter']},
  {name: 'digits-4628', keys: {left: '4', right: '6', up: '2', down: '8'}, codes: ['6', '8', '4', '2']},
  {name: 'digits-1379', keys: {left: '1', right: '3', up: '7', down: '9'}, codes: ['3', '9', '1', '7']},
  {name: 'signs', keys: {left: '*', right: '#', up: '5', down: '0'}, codes: ['#', '0', '*', '5']},
  {name: 'soft-keys', keys: {left: 'ls', right: 'rs', up: 'vv', down: 'vn'}, codes: ['rs', 'vn', 'ls', 'vv']},
];

// Cases on the sample level (arrows steer the walker). Actions: "mouse down|move" at a key (or
// "screen"), "mouse up", "finger down|move" <id> at a key with an optional offset, "finger up" <id>,
// "key down|up" <keyboard key>, and "steps" <n> <the keys the keypad shows held>. The script
// has one phase for each "steps", with the keys the game must see held.
const pointerCases = [
  {
    name: 'a mouse press holds its key while the button is down',
    actions: [['mouse down', 'vp'], ['steps', 40, ['vp']], ['mouse up'], ['steps', 10, []]],
    script: 'vp:40; -:10',
  },
  {
    name: 'the mouse sliding from one key onto another lets the first go and holds the second',
    actions: [['mouse down', 'vp'], ['steps', 20, ['vp']], ['mouse move', 'vv'], ['steps', 25, ['vv']],
      ['mouse up'], ['steps', 5, []]],
    script: 'vp:20; vv:25; -:5',
  },
  {
    name: 'two fingers at once hold two keys: a diagonal',
    actions: [['finger down', 1, 'vp'], ['finger down', 2, 'vv'], ['steps', 30, ['vp', 'vv']],
      ['finger up', 1], ['steps', 10, ['vv']], ['finger up', 2], ['steps', 5, []]],
    script: 'vp+vv:30; vv:10; -:5',
  },
  {
    name: 'a finger sliding from one key onto another lets the first go and holds the second',
    actions: [['finger down', 1, 'vp'], ['steps', 20, ['vp']], ['finger move', 1, 'vv'], ['steps', 25, ['vv']],
      ['finger up', 1], ['steps', 5, []]],
    script: 'vp:20; vv:25; -:5',
  },
  {
    name: 'a finger sliding off the keypad lets its key go; back on a key it holds that key',
    actions: [['finger down', 1, 'vp'], ['steps', 10, ['vp']], ['finger move', 1, 'screen'], ['steps', 10, []],
      ['finger move', 1, 'vl'], ['steps', 10, ['vl']], ['finger up', 1], ['steps', 5, []]],
    script: 'vp:10; -:10; vl:10; -:5',
  },
  {
    name: 'a key two fingers hold stays held until both lift',
    actions: [['finger down', 1, 'vn'], ['finger down', 2, 'vn', {dx: 6, dy: 4}], ['steps', 10, ['vn']],
      ['finger up', 1], ['steps', 10, ['vn']], ['finger up', 2], ['steps', 5, []]],
    script: 'vn:10; vn:10; -:5',
  },
  {
    name: 'a finger that went down off the keypad holds nothing when it slides onto a key',
    actions: [['finger down', 1, 'screen'], ['finger move', 1, 'vp'], ['steps', 10, []], ['finger up', 1]],
    script: '-:10',
  },
  {
    name: 'a key held on the keyboard and on the keypad stays held until both let go',
    actions: [['mouse down', 'vl'], ['key down', 'ArrowLeft'], ['steps', 10, ['vl']], ['key up', 'ArrowLeft'],
      ['steps', 10, ['vl']], ['key down', 'ArrowLeft'], ['mouse up'], ['steps', 10, []], ['key up', 'ArrowLeft'],
      ['steps', 5, []]],
    script: 'vl:10; vl:10; vl:10; -:5',
  },
];

describe('the keypad', () => {
  let folder, level, browser;
  const pages = new Map();

  before(async () => {
    folder = scratchFolder('keypad');
    level = sampleLevel(path.join(folder, 'workspace'));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  function pageOf(levelFile) {
    if (!pages.has(levelFile))
      pages.set(levelFile, exportPage(levelFile, levelFile.replace(/\.tmx$/, '.html'), screen));
    return fileUrl(pages.get(levelFile));
  }

  test('has a button for each of the nineteen key codes, captioned as the play window does', async () => {
    const tab = await openGame(browser, pageOf(level), {viewport: phone, touch: true});
    const buttons = await tab.$$eval('#keypad button', (all) => all.map((b) => [b.dataset.key, b.textContent]));
    assert.deepEqual(buttons.map(([code]) => code).sort(), [...allCodes].sort());
    const captions = Object.fromEntries(buttons);
    assert.deepEqual([captions.vl, captions.vp, captions.vv, captions.vn], ['влево', 'вправо', 'вверх', 'вниз']);
    for (const code of ['1', '2', '3', '4', '5', '6', '7', '8', '9', '*', '0', '#'])
      assert.equal(captions[code], code);
    await tab.close();
  });

  for (const {name, keys, codes} of keyLevels)
    test(`a mouse press on each key moves the walker as the key does: ${codes.join(', ')} (${name})`, async () => {
      const levelFile = keys ? levelWithKeys(level, name, keys) : level;
      const script = codes.map((code) => `${code}:12`).join('; ');
      const expected = nativeFrames(levelFile, screen, script, path.join(folder, `native-${name}`));
      const tab = await openGame(browser, pageOf(levelFile), {viewport: phone, touch: true});
      assertSameFrame(await gamePixels(tab), expected[0], width, 'frame 0');
      for (const [n, code] of codes.entries()) {
        const {x, y} = await keyCentre(tab, code);
        await tab.mouse.move(x, y);
        await tab.mouse.down();
        assert.deepEqual(await shownHeld(tab), [code]);
        await step(tab, 12);
        await tab.mouse.up();
        assertSameFrame(await gamePixels(tab), expected[n + 1], width, `after "${code}" held for 12 steps`);
      }
      assert.deepEqual(await shownHeld(tab), []);
      await tab.close();
    });

  for (const {name, actions, script} of pointerCases)
    test(name, async () => {
      const phases = parseScript(script);
      assert.equal(actions.filter(([kind]) => kind === 'steps').length, phases.length, 'one phase for each "steps"');
      const expected = nativeFrames(level, screen, script, path.join(folder, `native-${name.replace(/\W+/g, '-')}`));
      const tab = await openGame(browser, pageOf(level), {viewport: phone, touch: true});
      const fingers = await Fingers.on(tab);
      const at = async (where, offset = {dx: 0, dy: 0}) => {
        const {x, y} = where === 'screen' ? await screenCentre(tab) : await keyCentre(tab, where);
        return {x: x + offset.dx, y: y + offset.dy};
      };
      let phase = 0;
      for (const [kind, ...args] of actions) {
        if (kind === 'mouse down' || kind === 'mouse move') {
          const {x, y} = await at(args[0]);
          await tab.mouse.move(x, y);
          if (kind === 'mouse down')
            await tab.mouse.down();
        } else if (kind === 'mouse up') {
          await tab.mouse.up();
        } else if (kind === 'finger down') {
          await fingers.down(args[0], await at(args[1], args[2]));
        } else if (kind === 'finger move') {
          await fingers.move(args[0], await at(args[1], args[2]));
        } else if (kind === 'finger up') {
          await fingers.up(args[0]);
        } else if (kind === 'key down') {
          await tab.keyboard.down(args[0]);
        } else if (kind === 'key up') {
          await tab.keyboard.up(args[0]);
        } else {
          assert.equal(kind, 'steps');
          const [steps, shown] = args;
          assert.deepEqual(await shownHeld(tab), [...shown].sort(), `the keys shown held before phase ${phase + 1}`);
          await step(tab, steps);
          phase += 1;
          assertSameFrame(await gamePixels(tab), expected[phase], width,
            `frame ${phase}, after ${phases[phase - 1].codes.join('+') || 'no key'} for ${steps} steps`);
        }
      }
      assert.deepEqual(await shownHeld(tab), []);
      await tab.close();
    });
});
