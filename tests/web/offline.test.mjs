// The page is one self-contained file: opened from the disk or served by any web server it plays
// without asking for anything but itself. Every request the browser makes for the page is
// intercepted; one for anything but the page (or data the page holds in a data: address) fails.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import {
  assertSameFrame, exportPage, fileUrl, gamePixels, holdThroughHook, launchBrowser, nativeFrames, openGame,
  parseScript, removeFolder, sampleLevel, scratchFolder, step,
} from './support.mjs';

const screen = '240x320';
const width = 240;
const script = 'vp+vn:40; vl:30';

// A web server on this machine's loopback address serving the one page at /sample.html and
// nothing else; it notes every request it gets.
async function serve(page) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(`${request.method} ${request.url}`);
    if (request.method === 'GET' && new URL(request.url, 'http://127.0.0.1').pathname === '/sample.html') {
      response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
      response.end(fs.readFileSync(page));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, requests, url: `http://127.0.0.1:${server.address().port}/sample.html`};
}

describe('the page needs nothing but itself', () => {
  let folder, level, page, expected, browser;

  before(async () => {
    folder = scratchFolder('offline');
    level = sampleLevel(path.join(folder, 'workspace'));
    page = exportPage(level, path.join(folder, 'sample.html'), screen);
    expected = nativeFrames(level, screen, script, path.join(folder, 'native'));
    browser = await launchBrowser(path.join(folder, 'profile'));
  });

  after(async () => {
    await browser?.close();
    removeFolder(folder);
  });

  // Opens `url` with every request intercepted: the page's own address goes through, data held in
  // the page too, anything else is refused and noted. The game must then play the script.
  async function playsAlone(url) {
    const tab = await browser.newPage();
    const refused = [];
    const passed = [];
    await tab.setRequestInterception(true);
    tab.on('request', (request) => {
      const address = request.url();
      if (address === url || address.startsWith('data:')) {
        passed.push(address.startsWith('data:') ? 'data:' : address);
        request.continue();
      } else {
        refused.push(address);
        request.abort();
      }
    });
    await tab.goto(url);
    await tab.evaluate(() => window.brevanto.ready);
    assertSameFrame(await gamePixels(tab), expected[0], width, 'frame 0');
    let held = [];
    for (const [n, {codes, steps}] of parseScript(script).entries()) {
      await holdThroughHook(tab, held, codes);
      held = codes;
      await step(tab, steps);
      assertSameFrame(await gamePixels(tab), expected[n + 1], width, `frame ${n + 1}`);
    }
    await tab.close();
    assert.deepEqual(refused, [], 'requests for anything but the page');
    assert.equal(passed[0], url, 'the first request is the page');
    return passed;
  }

  test('opened from the disk, it plays asking for nothing but its own file', async () => {
    await playsAlone(`${fileUrl(page)}?paused`);
  });

  test('served by a web server, the page is the only thing asked of it', async () => {
    const {server, requests, url} = await serve(page);
    try {
      await playsAlone(`${url}?paused`);
      assert.deepEqual(requests, ['GET /sample.html?paused']);
    } finally {
      server.close();
    }
  });

  test('without the interception too, the server is asked for the page alone', async () => {
    const {server, requests, url} = await serve(page);
    try {
      const tab = await openGame(browser, url);
      await holdThroughHook(tab, [], ['vp']);
      await step(tab, 20);
      await tab.close();
      assert.deepEqual(requests, ['GET /sample.html?paused']);
    } finally {
      server.close();
    }
  });
});
