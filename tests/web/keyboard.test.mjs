// The keyboard holds the phone's keys as in the play window: the arrows, Enter, Return and Space
// for "enter", the digits on the main row and on the numeric pad, * and #, F1 and F2 for the soft
// keys. Each keyboard key is held for some steps of the paused page, whose frames must be the
// native core's for its phone key; other keys hold nothing, and a page that loses the keyboard
// lets its keys go.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  assertSameFrame, exportPage, fileUrl, gamePixels, launchBrowser, levelWithKeys, nativeFrames, openGame, removeFolder,
  sampleLevel, scratchFolder, step,
} from './support.mjs';

const screen = '240x320';
const width = 240;

// The numeric pad's digit with Num Lock on (puppeteer's own pad keys are those of Num Lock off,
// which give the arrows, Home, End and the like).
const numLockOn = (digit) => ({name: `Numpad${digit} (Num Lock on)`, key: digit, code: `Numpad${digit}`,
  windowsVirtualKeyCode: 96 + Number(digit), location: 3});

// Each level's walker is steered by four phone keys (left, right, up, down); the sample's walker
// also attacks while "enter" is held. Each phase holds keyboard keys (puppeteer's names, or a key
// given whole) and names the phone keys the game must see held.
const levels = [
  {
    name: 'arrows', keys: null,
    phases: [[['ArrowRight'], 'vp'], [['ArrowDown'], 'vn'], [['ArrowLeft'], 'vl'], [['ArrowUp'], 'vv'],
      [['Enter'], 'enter'], [['KeyA'], '-'], [['NumpadEnter'], 'enter'], [['Escape'], '-'], [['Space'], 'enter'],
      [['ArrowRight', 'ArrowDown'], 'vp+vn'], [['Numpad4'], 'vl'], [['Numpad8'], 'vv'], [['Numpad6', 'Numpad2'], 'vp+vn']],
  },
  {
    name: 'digits-4628', keys: {left: '4', right: '6', up: '2', down: '8'},
    phases: [[['Digit6'], '6'], [['Digit8'], '8'], [['Digit4'], '4'], [['Digit2'], '2'],
      [[numLockOn('6')], '6'], [[numLockOn('8')], '8'], [[numLockOn('4')], '4'], [[numLockOn('2')], '2']],
  },
  {
    name: 'digits-1379', keys: {left: '1', right: '3', up: '7', down: '9'},
    phases: [[['Digit3'], '3'], [['Digit9'], '9'], [['Digit1'], '1'], [['Digit7'], '7'],
      [[numLockOn('3')], '3'], [[numLockOn('9')], '9'], [[numLockOn('1')], '1'], [[numLockOn('7')], '7']],
  },
  {
    name: 'signs', keys: {left: '*', right: '#', up: '5', down: '0'},
    phases: [[['Shift', 'Digit3'], '#'], [['Digit0'], '0'], [['NumpadMultiply'], '*'], [['Digit5'], '5'],
      [[numLockOn('0')], '0'], [['Shift', 'Digit8'], '*'], [[numLockOn('5')], '5']],
  },
  {
    name: 'soft-keys', keys: {left: 'ls', right: 'rs', up: 'vv', down: 'vn'},
    phases: [[['F2'], 'rs'], [['F1'], 'ls'], [['F2'], 'rs']],
  },
];
const steps = 12;

const nameOf = (key) => typeof key === 'string' ? key : key.name;

// Holds or lets go of a keyboard key: puppeteer's keyboard for a name, the protocol for a key given
// whole.
async function keyboardKey(tab, key, down) {
  if (typeof key === 'string')
    return down ? tab.keyboard.down(key) : tab.keyboard.up(key);
  const session = await tab.createCDPSession();
  const {name, ...event} = key;
  await session.send('Input.dispatchKeyEvent',
    down ? {type: 'keyDown', ...event, text: event.key} : {type: 'keyUp', ...event});
  await session.detach();
}

describe('the keyboard', () => {
  let folder, level, browser;

  before(async () => {
    folder = scratchFolder('keyboard');
    level = sampleLevel(path.join(folder, 'workspace'));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  for (const {name, keys, phases} of levels) {
    const pairs = phases.map(([held, code]) => `${held.map(nameOf).join('+')} -> ${code}`).join(', ');
    test(`holds the phone's keys: ${pairs}`, async () => {
      const levelFile = keys ? levelWithKeys(level, name, keys) : level;
      const script = phases.map(([, code]) => `${code}:${steps}`).join('; ');
      const expected = nativeFrames(levelFile, screen, script, path.join(folder, `native-${name}`));
      const page = exportPage(levelFile, path.join(folder, `${name}.html`), screen);
      const tab = await openGame(browser, fileUrl(page));
      for (const [n, [held, code]] of phases.entries()) {
        for (const key of held)
          await keyboardKey(tab, key, true);
        await step(tab, steps);
        for (const key of [...held].reverse())
          await keyboardKey(tab, key, false);
        assertSameFrame(await gamePixels(tab), expected[n + 1], width,
          `after ${held.map(nameOf).join('+')} (${code}) held for ${steps} steps`);
      }
      await tab.close();
    });
  }

  // Each case: the keyboard's downs and ups, a script phase after each "steps".
  const holdingCases = [
    {
      name: 'a key let go after the modifier that made it lets go of the phone key it held',
      keys: {left: '*', right: '#', up: '5', down: '0'},
      actions: [['down', 'Shift'], ['down', 'Digit3'], ['steps', 10], ['up', 'Shift'], ['steps', 10], ['up', 'Digit3'],
        ['steps', 10]],
      script: '#:10; #:10; -:10',
    },
    {
      name: 'a phone key two keyboard keys hold stays held until both are up',
      keys: null,
      actions: [['down', 'ArrowRight'], ['down', 'Numpad6'], ['steps', 10], ['up', 'ArrowRight'], ['steps', 10],
        ['up', 'Numpad6'], ['steps', 10]],
      script: 'vp:10; vp:10; -:10',
    },
    {
      name: 'a key held down keeps its phone key held through its repeats, until it is let go',
      keys: null,
      // A second key-down of a held key is the keyboard repeating it.
      actions: [['down', 'ArrowRight'], ['steps', 10], ['down', 'ArrowRight'], ['steps', 10], ['up', 'ArrowRight'],
        ['steps', 10]],
      script: 'vp:10; vp:10; -:10',
    },
  ];
  for (const {name, keys, actions, script} of holdingCases)
    test(name, async () => {
      const levelFile = keys ? levelWithKeys(level, 'holding', keys) : level;
      const expected = nativeFrames(levelFile, screen, script, path.join(folder, `native-${name.replace(/\W+/g, '-')}`));
      const page = exportPage(levelFile, path.join(folder, 'holding.html'), screen);
      const tab = await openGame(browser, fileUrl(page));
      let phase = 0;
      for (const [action, argument] of actions) {
        if (action === 'steps') {
          await step(tab, argument);
          phase += 1;
          assertSameFrame(await gamePixels(tab), expected[phase], width, `frame ${phase} of "${script}"`);
        } else {
          await keyboardKey(tab, argument, action === 'down');
        }
      }
      assert.equal(phase, expected.length - 1);
      await tab.close();
    });

  test('a page that loses the keyboard lets its keys go', async () => {
    const expected = nativeFrames(level, screen, 'vp+vn:10; -:10; vl:10', path.join(folder, 'native-blur'));
    const page = exportPage(level, path.join(folder, 'blur.html'), screen);
    const tab = await openGame(browser, fileUrl(page));
    await tab.keyboard.down('ArrowRight');
    await tab.keyboard.down('ArrowDown');
    await step(tab, 10);
    assertSameFrame(await gamePixels(tab), expected[1], width, 'after ArrowRight and ArrowDown for 10 steps');
    await tab.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    await step(tab, 10);
    assertSameFrame(await gamePixels(tab), expected[2], width, 'after the page lost the keyboard and 10 steps');
    await tab.keyboard.up('ArrowRight');
    await tab.keyboard.up('ArrowDown');
    await tab.keyboard.down('ArrowLeft');
    await step(tab, 10);
    await tab.keyboard.up('ArrowLeft');
    assertSameFrame(await gamePixels(tab), expected[3], width, 'after ArrowLeft for 10 steps');
    await tab.close();
  });
});
