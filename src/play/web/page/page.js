// The glue between the page and the game core: it hands the core the packed game, the keys held
// on the keyboard and on the keypad, and the time, and puts the frames the core draws on the
// canvas. Everything the game does happens in the core.
'use strict';

(() => {
  const data = JSON.parse(document.getElementById('data').textContent);
  const [screenWidth, screenHeight] = data.screen;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const keypad = document.getElementById('keypad');
  const status = document.getElementById('status');
  const end = document.getElementById('end');
  const game = document.getElementById('game');
  canvas.width = screenWidth;
  canvas.height = screenHeight;

  // The key sources the core knows: the keyboard, and a pointer (finger or mouse) on the keypad.
  const keyboard = 0;
  const pointer = 1;

  const keyOfCode = new Map(data.keypad.map((key) => [key.code, key.key]));

  // The keyboard keys of the play window and the phone keys they stand for, by the key's value
  // as the play window takes it: the numeric pad gives digits with Num Lock on and arrows with
  // it off; Enter, the pad's Enter and Space are "enter".
  const keyboardCodes = {
    ArrowLeft: 'vl', ArrowRight: 'vp', ArrowUp: 'vv', ArrowDown: 'vn',
    Enter: 'enter', ' ': 'enter',
    F1: 'ls', F2: 'rs',
  };
  function codeOfKeyboardEvent(event) {
    if (Object.prototype.hasOwnProperty.call(keyboardCodes, event.key))
      return keyboardCodes[event.key];
    if (/^[0-9*#]$/.test(event.key))
      return event.key;
    return null;
  }

  // The keypad: the play window's buttons in its arrangement, scaled to the room left.
  const bounds = data.keypad.reduce((b, key) => ({
    left: Math.min(b.left, key.left),
    top: Math.min(b.top, key.top),
    right: Math.max(b.right, key.left + key.width),
    bottom: Math.max(b.bottom, key.top + key.height),
  }), {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity});
  const keypadWidth = bounds.right - bounds.left;
  const keypadHeight = bounds.bottom - bounds.top;
  const buttons = data.keypad.map((key) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.key = key.code;
    button.textContent = key.caption;
    button.setAttribute('aria-label', key.caption || key.code);
    keypad.appendChild(button);
    return {button, key};
  });

  // The screen's whole factor and the keypad's scale for a page of that size: the largest whole
  // factor with which the screen and the keypad (at its own size) both fit, at least 1; the
  // keypad then grows into the room left, in proportion, beside the screen no taller than it.
  // `edge` pixels stay free around them and `gap` between them, as page.css lays them out; a
  // level with events also keeps `statusHeight` under the screen for its status line.
  const edge = 4;
  const gap = 8;
  let statusHeight = 0;
  function layoutFor(pageWidth, pageHeight) {
    const portrait = pageHeight >= pageWidth;
    const width = pageWidth - 2 * edge;
    const height = pageHeight - 2 * edge - statusHeight;
    const fits = (factor) => portrait
      ? screenWidth * factor <= width && screenHeight * factor + gap + keypadHeight <= height
      : screenWidth * factor + gap + keypadWidth <= width && screenHeight * factor <= height;
    let factor = 1;
    while (fits(factor + 1))
      factor += 1;
    const room = portrait
      ? Math.min(width / keypadWidth, (height - screenHeight * factor - gap) / keypadHeight)
      : Math.min((width - screenWidth * factor - gap) / keypadWidth, screenHeight * factor / keypadHeight);
    const keypadScale = Math.max(1, Math.floor(room * 100) / 100);
    return {portrait, factor, keypadScale};
  }

  // The captions' font size for the keypad at `scale`: one size for every button, as large as
  // the narrowest room for a caption allows (measured in the buttons' own font), at most 11
  // pixels a keypad pixel and at most two thirds of the lowest button's height.
  const measure = document.createElement('canvas').getContext('2d');
  function captionSize(scale) {
    measure.font = `100px ${getComputedStyle(keypad.querySelector('button') || keypad).fontFamily}`;
    let size = 11 * scale;
    for (const {key} of buttons) {
      size = Math.min(size, (key.height * scale - 2) * 2 / 3);
      const width = key.caption ? measure.measureText(key.caption).width / 100 : 0;
      if (width > 0)
        size = Math.min(size, (key.width * scale - 6) / width);
    }
    return Math.max(1, Math.floor(size));
  }

  let layout = null;
  function layOut() {
    layout = layoutFor(window.innerWidth, window.innerHeight);
    game.className = layout.portrait ? 'portrait' : 'landscape';
    canvas.style.width = `${screenWidth * layout.factor}px`;
    canvas.style.height = `${screenHeight * layout.factor}px`;
    const scale = layout.keypadScale;
    keypad.style.width = `${keypadWidth * scale}px`;
    keypad.style.height = `${keypadHeight * scale}px`;
    keypad.style.fontSize = `${captionSize(scale)}px`;
    for (const {button, key} of buttons) {
      button.style.left = `${(key.left - bounds.left) * scale}px`;
      button.style.top = `${(key.top - bounds.top) * scale}px`;
      button.style.width = `${key.width * scale}px`;
      button.style.height = `${key.height * scale}px`;
    }
  }
  layOut();
  window.addEventListener('resize', layOut);

  // A page that cannot play says why in place of the game, never as a blank screen.
  function showProblem(text) {
    const problem = document.getElementById('problem');
    problem.textContent = text;
    problem.hidden = false;
    game.hidden = true;
  }

  // The level's bytes from the page's base64 text of their zlib stream.
  async function inflate(base64) {
    let text;
    try {
      text = atob(base64);
    } catch {
      throw new Error('the level data in the page is damaged (it is not base64)');
    }
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    if (typeof DecompressionStream !== 'function')
      throw new Error('this browser cannot unpack the level (it has no DecompressionStream): try a newer one');
    try {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    } catch {
      throw new Error('the level data in the page is damaged (it does not inflate)');
    }
  }

  let core = null;
  const image = context.createImageData(screenWidth, screenHeight);

  function draw() {
    const at = core._brevanto_frame();
    image.data.set(core.HEAPU8.subarray(at, at + screenWidth * screenHeight * 4));
    context.putImageData(image, 0, 0);
    showStatus();
  }

  // The texts of the play window: lives and the values the events use, and the band over the
  // screen at a stage's or the game's end, by the core's number for it.
  const endTexts = ['', 'Уровень пройден', 'Игра пройдена', 'Игра окончена'];
  function showStatus() {
    if (status.hidden)
      return;
    const parts = [`Жизни: ${core._brevanto_lives()}`];
    for (let n = 1; n <= 9; ++n)
      if (core._brevanto_value_used(n))
        parts.push(`Значение ${n}: ${core._brevanto_value(n)}`);
    status.textContent = parts.join('   ');
    const band = core._brevanto_band();
    end.hidden = band === 0;
    end.firstElementChild.textContent = endTexts[band] ?? '';
  }

  // Real time: each animation frame runs the steps the time asks for; a page that is hidden or
  // paused runs none, and owes none when it comes back. A page opened with "?paused" in its
  // address starts paused, so a tool sees the level's first frame and steps it alone.
  let paused = new URLSearchParams(location.search).has('paused');
  // The animation frame asked for while the game runs in real time, null while it does not.
  let frameRequest = null;
  function tick(now) {
    try {
      if (core._brevanto_advance(now) > 0)
        draw();
    } catch (error) {
      frameRequest = null;
      showProblem(`The game stopped: ${error.message}`);
      return;
    }
    frameRequest = requestAnimationFrame(tick);
  }
  function run() {
    if (frameRequest !== null || paused || document.hidden || !core)
      return;
    core._brevanto_start_clock(performance.now());
    frameRequest = requestAnimationFrame(tick);
  }
  function stop() {
    if (frameRequest !== null)
      cancelAnimationFrame(frameRequest);
    frameRequest = null;
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      stop();
      letGoOfKeyboard();
      letGoOfPointers();
    } else {
      run();
    }
  });

  function press(code, source) {
    const key = keyOfCode.get(code);
    if (core && key !== undefined)
      core._brevanto_press(key, source);
  }
  function release(code, source) {
    const key = keyOfCode.get(code);
    if (core && key !== undefined)
      core._brevanto_release(key, source);
  }

  // Keyboard keys are held while they are down; a page that loses the keyboard lets them go.
  // Each key down remembers its phone key, so letting it go releases what it held even when a
  // modifier changed its value meanwhile (Shift let go before the 3 of "#"); a phone key two
  // keyboard keys hold stays held until both are up.
  const keyboardHeld = new Map();
  window.addEventListener('keydown', (event) => {
    const code = codeOfKeyboardEvent(event);
    if (!code)
      return;
    event.preventDefault();
    if (keyboardHeld.get(event.code) === code)
      return;
    letGoOfKeyboardKey(event.code);
    keyboardHeld.set(event.code, code);
    press(code, keyboard);
  });
  window.addEventListener('keyup', (event) => {
    if (!keyboardHeld.has(event.code))
      return;
    event.preventDefault();
    letGoOfKeyboardKey(event.code);
  });
  function letGoOfKeyboardKey(physical) {
    const code = keyboardHeld.get(physical);
    keyboardHeld.delete(physical);
    if (code !== undefined && ![...keyboardHeld.values()].includes(code))
      release(code, keyboard);
  }
  function letGoOfKeyboard() {
    keyboardHeld.clear();
    core?._brevanto_release_all(keyboard);
  }
  window.addEventListener('blur', letGoOfKeyboard);

  // Fingers and the mouse on the keypad: each pointer holds the key under it, found anew at every
  // move, so several fingers hold several keys, and a finger sliding from one key onto another
  // lets the first go and holds the second. A key stays held while any pointer is on it.
  const pointerKeys = new Map();
  function heldCodes() {
    return new Set(pointerKeys.values());
  }
  function showHeld() {
    const held = heldCodes();
    for (const {button, key} of buttons)
      button.classList.toggle('held', held.has(key.code));
  }
  function pointAt(pointerId, x, y) {
    const before = heldCodes();
    const target = document.elementFromPoint(x, y);
    const code = target && keypad.contains(target) ? target.closest('button')?.dataset.key : undefined;
    if (code)
      pointerKeys.set(pointerId, code);
    else
      pointerKeys.delete(pointerId);
    update(before);
  }
  function lift(pointerId) {
    const before = heldCodes();
    pointerKeys.delete(pointerId);
    update(before);
  }
  function update(before) {
    const after = heldCodes();
    for (const code of before)
      if (!after.has(code))
        release(code, pointer);
    for (const code of after)
      if (!before.has(code))
        press(code, pointer);
    showHeld();
  }
  // The pointers that went down on the keypad and are not yet lifted.
  const downPointers = new Set();
  function letGoOfPointers() {
    const before = heldCodes();
    downPointers.clear();
    pointerKeys.clear();
    update(before);
  }
  keypad.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    downPointers.add(event.pointerId);
    pointAt(event.pointerId, event.clientX, event.clientY);
  });
  window.addEventListener('pointermove', (event) => {
    if (downPointers.has(event.pointerId))
      pointAt(event.pointerId, event.clientX, event.clientY);
  });
  for (const type of ['pointerup', 'pointercancel'])
    window.addEventListener(type, (event) => {
      downPointers.delete(event.pointerId);
      lift(event.pointerId);
    });
  for (const type of ['contextmenu', 'selectstart', 'dragstart'])
    document.addEventListener(type, (event) => event.preventDefault());
  // Pinching and double-tapping do not zoom the page.
  document.addEventListener('touchstart', (event) => event.preventDefault(), {passive: false});
  document.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});
  document.addEventListener('gesturestart', (event) => event.preventDefault());

  // The hook for tests and tools: fixed steps on demand, keys by code, the screen's pixels.
  // `ready` settles once the game has started: it resolves when the first frame is on the
  // screen and rejects with the problem when the game cannot start.
  let announceReady, announceProblem;
  const ready = new Promise((resolve, reject) => {
    announceReady = resolve;
    announceProblem = reject;
  });
  // A page nobody waits on does not report its problem a second time as an unhandled rejection.
  ready.catch(() => {});
  function started() {
    if (!core)
      throw new Error('The game has not started: wait for brevanto.ready');
  }
  window.brevanto = {
    ready,
    // Stops the real-time steps; from then on only step() runs the game.
    pause() {
      paused = true;
      stop();
    },
    resume() {
      paused = false;
      run();
    },
    step(steps = 1) {
      started();
      core._brevanto_step(steps);
      draw();
    },
    press(code) {
      press(code, keyboard);
    },
    release(code) {
      release(code, keyboard);
    },
    pixels() {
      started();
      const at = core._brevanto_frame();
      return core.HEAPU8.slice(at, at + screenWidth * screenHeight * 4);
    },
    size() {
      return [screenWidth, screenHeight];
    },
    layout() {
      return {...layout};
    },
    // What the line under the screen and the band over it say, as the player reads them.
    status() {
      return {line: status.hidden ? '' : status.textContent, end: end.hidden ? '' : end.textContent};
    },
    // The number of the stage playing, from 1.
    stage() {
      started();
      return core._brevanto_stage();
    },
  };

  (async () => {
    try {
      const level = await inflate(data.level);
      if (typeof WebAssembly !== 'object')
        throw new Error('this browser cannot run the game (it has no WebAssembly, or it is switched off)');
      const loading = await BrevantoCore();
      const at = loading._malloc(level.length);
      loading.HEAPU8.set(level, at);
      const loaded = loading._brevanto_load(at, level.length, screenWidth, screenHeight);
      loading._free(at);
      if (!loaded)
        throw new Error(loading.UTF8ToString(loading._brevanto_error()));
      // Keys, steps and frames reach only a core that holds the level.
      core = loading;
      if (core._brevanto_has_events()) {
        status.hidden = false;
        statusHeight = status.offsetHeight;
        layOut();
      }
      draw();
      run();
      announceReady();
    } catch (error) {
      showProblem(`The game cannot start: ${error.message}`);
      announceProblem(error);
    }
  })();
})();
