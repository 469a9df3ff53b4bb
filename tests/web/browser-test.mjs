// The browser test of the game's WebAssembly build: Playwright drives the system's Chromium, headless,
// against the page served on 127.0.0.1. It waits for the first frame, runs a scripted game through the
// page (?script=, dump lines on the console), taps the board as a mouse and as a finger, sees the
// computer answer, reloads the page and finds the game restored; Escape is the back key, two fingers
// pinch the board, and a host without the isolation headers is isolated by the page's service worker.
// Screenshots are written for a look; the time to the first frame and the page's memory are printed.
//   node --test tests/web/browser-test.mjs   (scripts/web --test sets the variables below)
// VORN_WEB_SITE: the built page (build/web); VORN_WEB_NODE: the folder with node_modules/playwright-core;
// VORN_CHROMIUM: the browser (default: chromium on PATH); VORN_WEB_SHOTS: where screenshots go.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const site = process.env.VORN_WEB_SITE || join(root, 'build', 'web');
const shots = process.env.VORN_WEB_SHOTS || join(root, 'build', 'web-test');
const nodeModules = resolve(process.env.VORN_WEB_NODE || join(root, 'build', 'web-node'));
const { chromium } = createRequire(join(nodeModules, 'package.json'))('playwright-core');

const FIXED = 'seed=1&fixed-dt=0.0166667';
const VIEW = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
// Cell (8, 7) with the board zoomed out five steps from the start (the scripted game taps the same).
const CELL = { x: 317, y: 480 };

let server, browser, base;

function findChromium() {
  if (process.env.VORN_CHROMIUM) return process.env.VORN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// The resident memory of the browser this test started (every process below this one), 0 where ps
// cannot tell.
function browserMemory() {
  const pid = process.pid;
  try {
    const rows = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,rss='], { encoding: 'utf8' })
      .trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number));
    const tree = new Set([pid]);
    for (let grown = true; grown;) {
      grown = false;
      for (const [p, parent] of rows)
        if (tree.has(parent) && !tree.has(p)) tree.add(p), (grown = true);
    }
    return rows.filter(([p]) => tree.has(p) && p !== pid).reduce((sum, [, , kb]) => sum + kb * 1024, 0);
  } catch {
    return 0;
  }
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  // The page and, under /test/, this folder's scripts: the page fetches scripts from its own site only.
  server = await serve(site, 0, { extra: { '/test/': here } });
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    // No network beyond the page; the browser's own background traffic would only be refused.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh profile (empty storage) with the console collected.
async function openPage(options = VIEW) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('pageerror: ' + e.message));
  return { context, page, log };
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.vorn && window.vorn.firstFrameMs !== null, null, { timeout: 90000 });
  return page.evaluate(() => window.vorn.firstFrameMs);
}

async function runScript(page, log, script) {
  log.length = 0;
  await page.goto(`${base}?script=test/${script}&${FIXED}`);
  await page.waitForFunction(() => window.vorn && window.vorn.exitStatus !== null, null, { timeout: 120000 });
  return page.evaluate(() => window.vorn.exitStatus);
}

// The board's tokens in a dump: "x:08 y:07 value:1" for each token object.
function tokens(log) {
  const found = new Set();
  for (const line of log) {
    const m = line.match(/Cells\/Tokens\/(x:\d+ y:\d+ value:\d)\s/);
    if (m) found.add(m[1]);
  }
  return [...found].sort();
}

async function zoomOut(page) {
  await page.mouse.move(0, 0);
  for (let i = 0; i < 5; ++i) {
    await page.mouse.wheel(0, 100);
    await page.waitForTimeout(100);
  }
}

test('the page is cross-origin isolated and draws its first frame', async () => {
  const { context, page, log } = await openPage();
  await page.goto(base);
  const ms = await firstFrame(page);
  assert.equal(await page.evaluate(() => crossOriginIsolated), true);
  await page.waitForTimeout(2000);
  await page.screenshot({ path: join(shots, 'start.png') });
  const memory = await page.evaluate(() => ({
    module: window.Module.HEAP8.buffer.byteLength,
    used: window.Module._vorn_memory_in_use(),
    js: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  const mib = (b) => (b / 1048576).toFixed(1) + ' MiB';
  console.log(`first frame after ${ms.toFixed(0)} ms; memory: module ${mib(memory.module)} of which the program uses ` +
              `${mib(memory.used)}, JavaScript heap ${mib(memory.js)}, resident sum of the browser's processes ` +
              `${mib(browserMemory())}`);
  assert.ok(!log.some((l) => l.startsWith('pageerror')), log.join('\n'));
  await context.close();
});

test('a scripted game in the page plays the desktop computer\'s moves and dumps to the console', async () => {
  const { context, page, log } = await openPage();
  const status = await runScript(page, log, 'web_game.vscript');
  assert.equal(status, 0, log.filter((l) => !l.startsWith('Vorn/')).join('\n'));
  await page.screenshot({ path: join(shots, 'scripted.png') });
  // The dump names the computer's opening, player 1's token and the desktop's answer (9, 8).
  assert.deepEqual(tokens(log), ['x:07 y:07 value:2', 'x:08 y:07 value:1', 'x:09 y:08 value:2']);
  await context.close();
});

// Taps as a mouse (desktop) or a finger (phone): two taps place a token (safe move), the computer answers,
// then a reload brings the same game back from the browser's storage.
for (const [name, options, tap] of [
  ['mouse', VIEW, (page) => page.mouse.click(CELL.x, CELL.y)],
  ['touch', { ...VIEW, hasTouch: true, isMobile: true }, (page) => page.touchscreen.tap(CELL.x, CELL.y)],
]) {
  test(`${name} taps on the board are answered by the computer, and a reload restores the game`, async () => {
    const { context, page, log } = await openPage(options);
    await page.goto(base);
    await firstFrame(page);
    await page.waitForTimeout(2500);  // the computer's opening
    await zoomOut(page);
    await tap(page);
    await page.waitForTimeout(300);
    await tap(page);
    await page.waitForTimeout(4000);  // the computer thinks 1.5 s at most at the first level
    await page.screenshot({ path: join(shots, `${name}-answered.png`) });
    await page.reload();
    await firstFrame(page);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(shots, `${name}-restored.png`) });
    const status = await runScript(page, log, 'web_dump.vscript');
    assert.equal(status, 0, log.join('\n'));
    const found = tokens(log);
    assert.ok(found.includes('x:08 y:07 value:1'), `player 1's token is missing: ${found}`);
    assert.equal(found.filter((t) => t.endsWith('value:2')).length, 2, `the computer's two tokens: ${found}`);
    assert.equal(found.length, 3, String(found));
    await context.close();
  });
}

test('the browser\'s Escape is the back key', async () => {
  const { context, page, log } = await openPage();
  await page.goto(`${base}?script=test/web_back_key.vscript&${FIXED}`);
  await firstFrame(page);
  // The script opens the give-up question after 160 frames (under 3 s) and waits 6 s for the key.
  await page.waitForTimeout(5000);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.vorn.exitStatus !== null, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.vorn.exitStatus), 0, log.filter((l) => !l.startsWith('Vorn/')).join('\n'));
  await context.close();
});

// The rectangle of the computer's opening token in each dump of a run.
function openingRects(log) {
  return log.map((l) => l.match(/Tokens\/x:07 y:07 value:2  rect=\((\d+),(\d+),(\d+),(\d+)\)/))
    .filter(Boolean).map((m) => m.slice(1).map(Number));
}

test('two fingers on a phone\'s browser pinch the board larger, and the sound plays after a touch', async () => {
  const { context, page, log } = await openPage({ ...VIEW, hasTouch: true, isMobile: true });
  await page.goto(`${base}?script=test/web_pinch.vscript&${FIXED}`);
  await firstFrame(page);
  // The script dumps after 150 frames (2.5 s) and again 6 s later; the fingers move in between.
  await page.waitForTimeout(4500);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touch('touchStart', [[220, 480], [320, 480]]);
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', [[220 - 10 * i, 480], [320 + 10 * i, 480]]);
    await page.waitForTimeout(30);
  }
  await touch('touchEnd', []);
  await page.waitForFunction(() => window.vorn.exitStatus !== null, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.vorn.exitStatus), 0);
  const [before, after] = openingRects(log);
  assert.ok(before && after && after[2] > before[2] * 1.15, `the token's rectangle before and after: ${before} / ${after}`);
  // SDL's audio runs on the page's audio context, which browsers start on a user's gesture.
  assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext?.state), 'running');
  await context.close();
});

test('on a host without the isolation headers the page isolates itself through its service worker', async () => {
  const plain = await serve(site, 0, { isolation: false });
  const { context, page } = await openPage();
  try {
    await page.goto(`http://127.0.0.1:${plain.address().port}/`);
    await firstFrame(page);  // after the one reload under the service worker
    assert.equal(await page.evaluate(() => crossOriginIsolated), true);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  } finally {
    await context.close();
    plain.close();
  }
});
