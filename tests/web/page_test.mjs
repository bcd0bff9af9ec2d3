// The browser page in Debian's chromium, headless, against the native program: the canvas
// after K frames must equal, pixel for pixel, frame K of a native headless run with the same
// Dist1 and desktop size; Dist1 typed into the prompt on the canvas, or on the on-screen
// keyboard a tap brings up, gives the same frames as --dist1; the page fills a viewport of
// the frame's size 1:1, enlarges by whole factors, fits a small viewport with the
// composition shrunk smoothly unless fit=0; a tap pauses; Escape ends the program; a slip
// in the address starts the page at the prompt card, which says why in the address's words;
// the prompt card takes Dist1 on a laptop and on a phone; the page asks for nothing but its
// own files; a hold lasts the pace's retraces and wakes the page once; a hidden page stops at
// the next hold and goes on from it when shown; on a laptop and on a phone every control of the
// toolbar does what its key does, reached by Tab, by a click or by a tap, and the canvas
// after them equals the native frame; the sine fit shows over the canvas, never in it, follows
// a restart and goes on Escape before Escape quits; so does the overlay comparison, its figures
// also as text, and "Save drawing" downloads the native drawings; the sine fit's and the
// overlay comparison's figures are a table with the native --analysis and --proof figures;
// axe-core finds nothing in any state of the page, on a laptop and a phone, nothing moves as
// the program arrives, and at the prompt one field is named Dist1. A page that stops answering fails the test within seconds, naming
// the call it left unanswered.
//
//   node tests/web/page_test.mjs --page build/web --program build/debug/va_vazuv \
//     --deps build/web-test --work build/debug/test-output/web
//
// --deps is the folder where scripts/web-deps installed playwright-core (tests/web's
// package.json). Set VV_BROWSER_TESTS=0 to skip (exit status 77); otherwise anything missing
// is a failure.

import {execFile, execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync,
  writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {extname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {parseArgs, promisify} from 'node:util';

import {servePage} from '../../tools/serve_page.mjs';

if (process.env.VV_BROWSER_TESTS === '0') {
  console.log('browser tests skipped: VV_BROWSER_TESTS=0');
  process.exit(77);
}

const {values: options} = parseArgs({
  options: {
    page: {type: 'string'},
    program: {type: 'string'},
    deps: {type: 'string'},
    work: {type: 'string'},
    chromium: {type: 'string', default: '/usr/bin/chromium'},
  },
});
for (const name of ['page', 'program', 'deps', 'work']) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
const pageDir = resolve(options.page);
for (const file of ['index.html', 'va_vazuv.js', 'va_vazuv.wasm']) {
  if (!existsSync(join(pageDir, file))) {
    throw new Error(`${join(pageDir, file)} is missing: build the page with scripts/web --build`);
  }
}
if (!existsSync(options.chromium)) {
  throw new Error(`${options.chromium} is missing: scripts/web-deps --test installs chromium`);
}
const requireDep = createRequire(join(resolve(options.deps), 'package.json'));
const {chromium} = requireDep('playwright-core');
// axe-core's rules, evaluated in the page as a tool of the test (the page's security policy
// allows no script but its own, and evaluation is no script of the page's).
const axeSource = readFileSync(requireDep.resolve('axe-core/axe.min.js'), 'utf8');
mkdirSync(options.work, {recursive: true});

// Nothing may reach past this machine: no first-run, sync, component or network services.
const kChromiumArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--force-color-profile=srgb',
];

// Raw RGB of a PNG file, through ImageMagick.
function rgbOfPng(file) {
  return execFileSync('convert', [file, '-depth', '8', 'rgb:-'], {maxBuffer: 1 << 28});
}

// The bit depth and colour type of a PNG file, from its header chunk.
function pngKind(bytes) {
  assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR');
  return {bitDepth: bytes[24], colourType: bytes[25]};
}

// The native program with `args`, as a promise: it runs beside the page.
const runNative = (args) => promisify(execFile)(options.program, args);

// Frame `frames` of a native headless run, as raw RGB (a promise: a test starts the run
// as it opens the page, and the two go on side by side).
async function nativeFrame({dist1, width, height, frames}) {
  const dir = mkdtempSync(join(tmpdir(), 'vv-native-'));
  try {
    await runNative(['--headless', '--dist1', String(dist1), '--size', `${width}x${height}`,
      '--frames', String(frames), '--record', dir]);
    return rgbOfPng(join(dir, `frame-${String(frames).padStart(4, '0')}.png`));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// The first pixel where two RGB pictures of `width` columns differ, and how many differ.
function firstDifference(expected, actual, width) {
  let first = null;
  let count = 0;
  for (let i = 0; i < expected.length; i += 3) {
    if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] ||
        expected[i + 2] !== actual[i + 2]) {
      if (!first) {
        const pixel = i / 3;
        first = {x: pixel % width, y: Math.floor(pixel / width),
          expected: [...expected.subarray(i, i + 3)], actual: [...actual.subarray(i, i + 3)]};
      }
      ++count;
    }
  }
  return first && {...first, count};
}

function assertSamePicture(expected, actual, width, name) {
  assert.equal(actual.length, expected.length, `${name}: picture size`);
  const difference = firstDifference(expected, actual, width);
  if (difference) {
    writeFileSync(join(options.work, `${name}.rgb`), actual);
    assert.fail(`${name}: ${difference.count} pixels differ, the first at (${difference.x}, ` +
      `${difference.y}): expected ${difference.expected}, got ${difference.actual} ` +
      `(the canvas is in ${join(options.work, name + '.rgb')})`);
  }
}

let browser;
let server;
let requestedPaths = [];  // what the browser asked the server for, without the query

before(async () => {
  server = await servePage(pageDir);
  server.on('request', (request) => requestedPaths.push(new URL(request.url, server.url).pathname));
  browser = await chromium.launch({
    executablePath: options.chromium,
    args: kChromiumArgs,
    headless: true,
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// How long a wait for the page lasts unless it says otherwise: what the page does at once
// comes within a hold, and a wait that runs out fails the test in seconds.
const kWaitMs = 10_000;

// Opens the page with `query` in a viewport of width x height CSS pixels at device pixel
// ratio 1 (and the browser context's `options`, such as a touch screen), running `init` (a
// function, or a function and its argument) in the page before its own scripts, if given.
// The page's messages (size line, errors) are collected.
async function openPage(query, viewport, options = {}, init = null) {
  const context = await browser.newContext({viewport, deviceScaleFactor: 1, ...options});
  context.setDefaultTimeout(kWaitMs);
  if (init) await context.addInitScript(...(Array.isArray(init) ? init : [init]));
  const page = answering(await context.newPage());
  page.messages = [];
  page.on('console', (message) => page.messages.push(message.text()));
  page.on('pageerror', (error) => page.messages.push(`page error: ${error.message}`));
  await page.goto(`${server.url}?${new URLSearchParams(query)}`);
  return page;
}

// How long the page may leave the browser's questions unanswered (its main thread frozen)
// before the test fails, and how often a call still under way asks.
const kAnswerMs = 5_000;
const kAskEveryMs = 500;

// What of playwright's a test calls through a page: each is answering too. Playwright's
// bundle names its classes _Page, Mouse2 and the like.
const kCalled = new Set(['Page', 'Mouse', 'Keyboard', 'Touchscreen', 'Locator', 'BrowserContext',
  'CDPSession']);
const isCalled = (value) =>
  kCalled.has(value?.constructor?.name?.replace(/^_+/, '').replace(/\d+$/, ''));

// A call's arguments, shortly, to name it.
function argumentsText(args) {
  return args.map((arg) => {
    const text = typeof arg === 'function' ? String(arg) : JSON.stringify(arg) ?? String(arg);
    return text.length > 80 ? `${text.slice(0, 77)}...` : text;
  }).join(', ');
}

// `page` with every call failing fast, naming what the test was doing: a wait that runs out
// fails saying what it waited for and the page's title then; and whatever the page leaves
// unanswered for kAnswerMs fails (a frozen main thread would otherwise keep the test inside
// the browser's wheel, key press, evaluation, screenshot or click for good). While a call is
// under way the page is asked now and then for nothing but an answer. So are its mouse,
// keyboard, touch screen, locators and context.
function answering(page) {
  let askedAt = null;  // when the question under way was asked, if one is
  let answeredAt = Date.now();
  const answers = () => {
    if (askedAt === null && Date.now() - answeredAt >= kAskEveryMs) {
      askedAt = Date.now();
      page.evaluate(() => 0).catch(() => {}).finally(() => {
        askedAt = null;
        answeredAt = Date.now();
      });
    }
    return askedAt === null || Date.now() - askedAt < kAnswerMs;
  };
  const title = () => Promise.race([page.title(),
    new Promise((resolve) => setTimeout(resolve, 1000, '(no answer)'))]).catch(() => '(none)');

  const failure = (message, site) => {
    const error = new Error(message);
    error.stack = `Error: ${message}\n${site.split('\n').slice(2).join('\n')}`;
    return error;
  };
  const watched = (promise, name, method, args, site) => {
    const given = method === 'waitForTimeout' ? args[0] :
      args.find((arg) => typeof arg?.timeout === 'number')?.timeout;
    const limit = (given ?? kWaitMs) + kAnswerMs;
    const startedAt = Date.now();
    return new Promise((resolve, reject) => {
      const watch = setInterval(() => {
        const waited = Date.now() - startedAt;
        if (answers() && waited < limit) return;
        clearInterval(watch);
        reject(failure(waited < limit ?
          `the page stopped answering for ${kAnswerMs / 1000} s during ${name}` :
          `${name} went on for ${limit / 1000} s`, site));
        // A frozen page's renderer would keep a core busy until the browser closes.
        page.context().close().catch(() => {});
      }, kAskEveryMs / 5);
      promise.then((value) => {
        clearInterval(watch);
        resolve(value);
      }, async (error) => {
        clearInterval(watch);
        if (error.name !== 'TimeoutError') return reject(error);
        const seconds = (given ?? kWaitMs) / 1000;
        reject(failure(method === 'waitForFunction' ?
          `waited ${seconds} s in vain for ${args[0]}` +
            `${args[1] === undefined || args[1] === null ? '' : ` with ${JSON.stringify(args[1])}`}` +
            `; the title is '${await title()}'` :
          `${name} ran out of its ${seconds} s; the title is '${await title()}'`, site));
      });
    });
  };
  const wrap = (object, name) => new Proxy(object, {
    get(target, property) {
      const value = Reflect.get(target, property, target);
      if (typeof value !== 'function') {
        return isCalled(value) ? wrap(value, `${name}.${String(property)}`) : value;
      }
      return (...args) => {
        const site = new Error().stack;
        const call = `${name}.${String(property)}(${argumentsText(args)})`;
        const result = value.apply(target, args);
        if (typeof result?.then === 'function') return watched(result, call, property, args, site);
        return isCalled(result) ? wrap(result, call) : result;
      };
    },
  });
  return wrap(page, 'page');
}

// Gives the page `settings` (Module's) once its own script has made them: an init script for
// openPage, for a test that would otherwise wait for a user's durations.
function pageSettings(settings) {
  document.addEventListener('DOMContentLoaded', () => { Object.assign(Module, settings); });
}
// The toolbar fades 300 ms after the mouse rests rather than a user's 3 s.
const kFadeMs = 300;
const kQuickFade = [pageSettings, {toolbarRestMs: kFadeMs}];

async function waitForEnd(page) {
  await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, null,
    {timeout: 60_000});
  return page.evaluate(() => ({
    status: document.body.dataset.exitStatus,
    note: document.getElementById('note').textContent,
    frameTimes: Module.frameTimes,
  }));
}

// Where the canvas sits in the viewport (CSS pixels), and how it is resampled.
function canvasPlacement(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    return {x: box.x, y: box.y, width: box.width, height: box.height,
      rendering: getComputedStyle(canvas).imageRendering};
  });
}

// Frames the program has polled keys for so far.
function polledFrames(page) {
  return page.evaluate(() => (Module.frameTimes ? Module.frameTimes.composeMs.length : 0));
}

// The canvas's own pixels (not the page's), as raw RGB.
async function canvasRgb(page) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  const bytes = Buffer.from(rgba, 'base64');
  const rgb = Buffer.alloc((bytes.length / 4) * 3);
  for (let i = 0, j = 0; i < bytes.length; i += 4, j += 3) {
    rgb[j] = bytes[i];
    rgb[j + 1] = bytes[i + 1];
    rgb[j + 2] = bytes[i + 2];
  }
  return rgb;
}

// A screenshot of the whole viewport, as raw RGB.
async function screenshotRgb(page, name) {
  const file = join(options.work, `${name}.png`);
  await page.screenshot({path: file});
  return rgbOfPng(file);
}

describe('the browser page', () => {
  // Query, viewport and the native frame to match: the desktop the composition is laid out
  // for, a small one and an odd one, each at a Dist1 of another sign.
  const runs = [
    {name: 'full-hd', dist1: 100, width: 1920, height: 1080, frames: 24},
    {name: 'small', dist1: -50, width: 800, height: 600, frames: 3},
    {name: 'odd', dist1: 0, width: 1281, height: 777, frames: 2},
  ];
  for (const run of runs) {
    test(`dist1=${run.dist1} size=${run.width}x${run.height} frames=${run.frames} ` +
         'fills its viewport 1:1 with the native frame', async () => {
      const native = nativeFrame(run);
      const page = await openPage(
        {dist1: run.dist1, size: `${run.width}x${run.height}`, frames: run.frames},
        {width: run.width, height: run.height});
      const end = await waitForEnd(page);
      assert.equal(end.status, '0', page.messages.join('\n'));
      assert.match(end.note, /Reload the page to start again/);
      assert.ok(page.messages.includes(`${run.width}=width x${run.height}=height x32=depth\r`),
        `the size line is logged: ${page.messages.join('\n')}`);
      const expected = await native;
      assertSamePicture(expected, await canvasRgb(page), run.width, `canvas-${run.name}`);
      // The page shows the canvas 1:1 at the top-left with nothing else: a screenshot of the
      // page is the frame, once the note is out of the way.
      await page.evaluate(() => document.getElementById('note').remove());
      assertSamePicture(expected, await screenshotRgb(page, `page-${run.name}`), run.width,
        `page-${run.name}`);
      if (end.frameTimes && end.frameTimes.composeMs.length >= 10) {
        const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
        console.log(`${run.name}: median per frame over ${end.frameTimes.composeMs.length} ` +
          `frames: composition ${median(end.frameTimes.composeMs).toFixed(3)} ms, ` +
          `presentation ${median(end.frameTimes.presentMs).toFixed(3)} ms`);
      }
      await page.context().close();
    });
  }

  // 640x480 into 1280x1000: twice the size, 1280x960, centred between black bars; into
  // 1000x800 the room for 1.56 times is shown 1:1, centred: enlarged only by whole factors.
  const enlargements = [
    {name: 'twice', viewport: {width: 1280, height: 1000}, factor: 2, x: 0, y: 20},
    {name: 'once', viewport: {width: 1000, height: 800}, factor: 1, x: 180, y: 160},
  ];
  for (const {name, viewport, factor, x: left, y: top} of enlargements) {
    test(`shows 640x480 in ${viewport.width}x${viewport.height} ${factor} times as large, ` +
         'centred, pixels as squares', async () => {
      const run = {dist1: 77, width: 640, height: 480, frames: 1};
      const native = nativeFrame(run);
      const page = await openPage({dist1: 77, size: '640x480', frames: 1}, viewport);
      assert.equal((await waitForEnd(page)).status, '0');
      await page.evaluate(() => document.getElementById('note').remove());
      const frame = await native;
      const expected = Buffer.alloc(viewport.width * viewport.height * 3);
      for (let y = 0; y < 480 * factor; ++y) {
        for (let x = 0; x < 640 * factor; ++x) {
          const from = (Math.floor(y / factor) * 640 + Math.floor(x / factor)) * 3;
          frame.copy(expected, ((y + top) * viewport.width + x + left) * 3, from, from + 3);
        }
      }
      assertSamePicture(expected, await screenshotRgb(page, `page-${name}`), viewport.width,
        `page-${name}`);
      await page.context().close();
    });
  }

  // A viewport smaller than the composition: by default the composition is laid out for
  // 1280x1024 (as --fit does) and shrunk smoothly into it; fit=0 shows the screen's 800x600
  // 1:1 and says for a while, not for good, what is cut off.
  test('fits a small viewport by default, and fit=0 shows it 1:1', async () => {
    const viewport = {width: 800, height: 600};
    const native = nativeFrame({dist1: 100, width: 1280, height: 1024, frames: 2});
    const fitted = await openPage({dist1: 100, frames: 2}, viewport);
    assert.equal((await waitForEnd(fitted)).status, '0', fitted.messages.join('\n'));
    assert.ok(fitted.messages.includes('1280=width x1024=height x32=depth\r'),
      fitted.messages.join('\n'));
    assert.ok(!fitted.messages.some((line) => /cut off/.test(line)), fitted.messages.join('\n'));
    assert.deepEqual(await canvasPlacement(fitted),
      {x: 25, y: 0, width: 750, height: 600, rendering: 'auto'});
    assertSamePicture(await native, await canvasRgb(fitted), 1280, 'canvas-fitted');
    await fitted.context().close();

    // A passing note stays a second rather than a user's six.
    const unfitted = await openPage({dist1: 100, frames: 2, fit: 0}, viewport, {},
      [pageSettings, {passingNoteMs: 1000}]);
    assert.equal((await waitForEnd(unfitted)).status, '0');
    assert.ok(unfitted.messages.includes('800=width x600=height x32=depth\r'),
      unfitted.messages.join('\n'));
    assert.deepEqual(await canvasPlacement(unfitted),
      {x: 0, y: 0, width: 800, height: 600, rendering: 'pixelated'});
    const note = () => unfitted.evaluate(() => document.getElementById('note').textContent);
    assert.match(await note(), /the bottom 410 rows are cut off \(fit=1 in the address shows all\)/);
    await unfitted.waitForFunction(() => document.getElementById('note').textContent === '',
      null, {timeout: 15_000});
    await unfitted.context().close();
  });

  test('Dist1 typed and edited after Alt+Enter gives the frames of --dist1', async () => {
    const run = {dist1: 100, width: 1024, height: 768, frames: 2};
    const native = nativeFrame(run);
    const page = await openPage({size: '1024x768', frames: 2}, {width: 1024, height: 768});
    await page.waitForFunction(() => document.getElementById('screen').width === 1024);
    // Alt+Enter switches the page to full screen and is no Enter for the prompt.
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    // 129, two Backspaces, 00: the line reads 100 when Enter ends it.
    await page.keyboard.type('129');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('00');
    await page.keyboard.press('Enter');
    const end = await waitForEnd(page);
    assert.equal(end.status, '0', page.messages.join('\n'));
    assertSamePicture(await native, await canvasRgb(page), run.width, 'canvas-typed');
    await page.context().close();
  });

  test('Escape ends the program and its last picture stays', async () => {
    const page = await openPage({dist1: 30, size: '800x600'}, {width: 800, height: 600});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 2);
    await page.keyboard.press('Escape');
    const end = await waitForEnd(page);
    assert.equal(end.status, '0');
    assert.match(end.note, /Reload the page to start again/);
    const last = await canvasRgb(page);
    assert.ok(last.some((value) => value !== 0), 'the canvas keeps a picture');
    // Nothing runs any more: two frame periods later the canvas is unchanged, keys or not.
    await page.keyboard.press('Enter');
    await page.waitForTimeout(400);
    assert.ok(last.equals(await canvasRgb(page)), 'the canvas did not change after the end');
    await page.context().close();
  });

  test('a tap pauses, the held picture stays, and a tap resumes', async () => {
    const page = await openPage({dist1: 40, size: '800x600'}, {width: 800, height: 600},
      {hasTouch: true});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 2);
    await page.tap('#screen');
    // The pause begins at the next key poll; from then on nothing moves.
    await page.waitForTimeout(500);
    const frames = await polledFrames(page);
    const held = await canvasRgb(page);
    await page.waitForTimeout(600);
    assert.equal(await polledFrames(page), frames, 'no frame went on while paused');
    assert.ok(held.equals(await canvasRgb(page)), 'the held picture stayed');
    await page.tap('#screen');
    await page.waitForFunction((paused) => Module.frameTimes.composeMs.length > paused, frames);
    await page.keyboard.press('Escape');
    assert.equal((await waitForEnd(page)).status, '0');
    await page.context().close();
  });

  test('a tap at the prompt brings up a number keyboard that types Dist1', async () => {
    const run = {dist1: 100, width: 1024, height: 768, frames: 2};
    const native = nativeFrame(run);
    const page = await openPage({size: '1024x768', frames: 2}, {width: 1024, height: 768},
      {hasTouch: true});
    await page.waitForFunction(() => document.getElementById('screen').width === 1024);
    // Beside the prompt card, which the tap brings the keyboard for.
    await page.tap('#screen', {position: {x: 40, y: 40}});
    assert.equal(await page.evaluate(() => document.activeElement.id), 'prompt-card-field');
    // 129, two Backspaces, 00 on the field: the prompt's line reads 100 when Enter ends it.
    await page.keyboard.type('129');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('00');
    await page.keyboard.press('Enter');
    const end = await waitForEnd(page);
    assert.equal(end.status, '0', page.messages.join('\n'));
    assertSamePicture(await native, await canvasRgb(page), run.width, 'canvas-tapped');
    await page.context().close();
  });

  // The prompt card: its text, whether it shows, the reason it gives and its field.
  function promptCard(page) {
    return page.evaluate(() => {
      const card = document.getElementById('prompt-card');
      if (!card || card.hidden) return null;
      const box = card.getBoundingClientRect();
      const texts = [...card.querySelectorAll('p, label, input, button')]
        .filter((element) => element.getBoundingClientRect().height > 0);
      return {
        words: document.getElementById('prompt-card-words').textContent,
        reason: document.getElementById('prompt-card-reason').textContent,
        field: document.getElementById('prompt-card-field').value,
        box: {x: box.x, y: box.y, width: box.width, height: box.height},
        smallestText: Math.min(...texts.map((element) =>
          parseFloat(getComputedStyle(element).fontSize))),
      };
    });
  }

  const waitForCard = (page) => page.waitForFunction(() => {
    const card = document.getElementById('prompt-card');
    return card && !card.hidden;
  }, null, {timeout: 20_000});

  // A slip in the address starts the page at the prompt card, which says which key slipped,
  // what was wrong and what is allowed; the page does not end, and its address no longer says
  // the key that slipped (nor Dist1), so that a reload or Share does not repeat it.
  const slips = [
    {query: 'dist1=abc', reason: "dist1=abc in the address is not a whole number; Dist1 must " +
      'lie between -123 and 123'},
    {query: 'dist1=999', reason: 'dist1=999 in the address is out of range; Dist1 must lie ' +
      'between -123 and 123'},
    {query: 'fit=2&dist1=5&size=800x600', reason: 'fit=2 in the address is not 0 or 1',
      address: '?size=800x600'},
    {query: 'dist1=5&dist1=7', reason: 'dist1 is given 2 times in the address (dist1=5, ' +
      'dist1=7); give it once'},
    {query: 'size=12&frames=500', reason: 'size=12 in the address is not WIDTHxHEIGHT with ' +
      'sides 1 to 16384', address: '?frames=500'},
    {query: 'dist1=5&foo=1', reason: "unknown key 'foo' in the address; known: dist1, size, " +
      'frames, fit'},
  ];
  for (const slip of slips) {
    test(`the address ?${slip.query} starts at the prompt card, which says why`, async () => {
      const page = await openPage(slip.query, {width: 800, height: 600});
      await waitForCard(page);
      const card = await promptCard(page);
      assert.match(card.words, /^Enter \[Dist1 value/);
      assert.equal(card.reason, slip.reason);
      assert.equal(await page.evaluate(() => location.search), slip.address ?? '');
      assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), undefined);
      await page.context().close();
    });
  }

  // The card on a laptop and on a phone: readable, in sight above the toolbar, set by its
  // field, the slider or the Dist1 buttons, and started with the value the program checks.
  test('on a laptop the prompt card takes Dist1 from its field, the slider and the buttons',
    async () => {
      const native = nativeFrame({dist1: -36, width: 1280, height: 1024, frames: 2});
      const page = await openPage({frames: 2}, {width: 1366, height: 768});
      await waitForCard(page);
      let card = await promptCard(page);
      assert.equal(card.words,
        'Enter [Dist1 value -123 to 123 = Distance between pivot & crank]:');
      assert.ok(card.smallestText >= 14, `text of ${card.smallestText} px`);
      assert.equal(card.reason, '');
      await page.screenshot({path: join(options.work, 'prompt-card-laptop.png')});
      // Keys typed onto the canvas edit the program's line, which the field shows as it
      // stands: 129, Left, Delete, Home and - leave -12.
      await page.locator('#screen').focus();
      await page.keyboard.type('129');
      for (const key of ['ArrowLeft', 'Delete', 'Home', '-']) await page.keyboard.press(key);
      assert.equal((await promptCard(page)).field, '-12');
      // 200 is the program's to refuse: the card stays with its message and the value.
      await page.locator('#prompt-card-field').fill('200');
      await page.locator('#prompt-card-field').press('Enter');
      await page.waitForFunction(() => document.getElementById('prompt-card-reason')
        .textContent !== '', null, kShortWait);
      card = await promptCard(page);
      assert.equal(card.reason, 'Dist1 must lie between -123 and 123.');
      assert.equal(card.field, '200');
      // The slider and "Dist1 +1" set the field; Start starts the run with it.
      await page.locator('#vv-dist1').fill('-37');
      assert.equal((await promptCard(page)).field, '-37');
      await button(page, 'Dist1 +1').click();
      assert.equal((await promptCard(page)).field, '-36');
      await button(page, 'Start').click();
      const end = await waitForEnd(page);
      assert.equal(end.status, '0', page.messages.join('\n'));
      assert.equal(await promptCard(page), null);
      assertSamePicture(await native, await canvasRgb(page), 1280, 'canvas-card-laptop');
      await page.context().close();
    });

  // After a slip the card says the program's own refusal of a value, and the slip belongs to
  // the first prompt alone. Digits typed onto the canvas reach the program once, Start or not;
  // once the run goes on, the slider and the Dist1 buttons move Dist1 again.
  test('after a slip the card says each refusal, the slip at the first prompt only',
    async () => {
      const page = await openPage({size: '800x600', dist1: 'abc'}, {width: 1366, height: 768});
      await waitForCard(page);
      assert.equal((await promptCard(page)).reason, slips[0].reason);
      const typeOnCanvas = async (text) => {
        await page.locator('#screen').focus();
        await page.keyboard.type(text);
      };
      const startWith = async (text) => {
        await typeOnCanvas(text);
        assert.equal((await promptCard(page)).field, text);
        await button(page, 'Start').click();
      };
      await startWith('200');
      await page.waitForFunction((slip) => document.getElementById('prompt-card-reason')
        .textContent !== slip, slips[0].reason, kShortWait);
      assert.equal((await promptCard(page)).reason, 'Dist1 must lie between -123 and 123.');
      await startWith('100');
      await titled(page, 'VA_VAZUV - Dist1 100');
      assert.equal(await promptCard(page), null);
      await page.locator('#vv-dist1').fill('-37');
      await titled(page, 'VA_VAZUV - Dist1 -37');
      await button(page, 'Dist1 +1').click();
      await titled(page, 'VA_VAZUV - Dist1 -36');
      // Enter asks for a new Dist1: the card asks again, and says nothing of the slip.
      await typeOnCanvas('\n');
      await waitForCard(page);
      const card = await promptCard(page);
      assert.deepEqual([card.reason, card.field], ['', '']);
      await page.context().close();
    });

  test('on a phone the prompt card is in sight first and one tap opens its field',
    async () => {
      const native = nativeFrame({dist1: 55, width: 1280, height: 1024, frames: 2});
      const viewport = {width: 390, height: 844};
      const page = await openPage({frames: 2}, viewport, {hasTouch: true, isMobile: true});
      await waitForCard(page);
      const card = await promptCard(page);
      assert.ok(card.smallestText >= 14, `text of ${card.smallestText} px`);
      const bar = (await toolbarLayout(page)).bar;
      assert.ok(card.box.x >= 0 && card.box.y >= 0 && card.box.x + card.box.width <=
        viewport.width && card.box.y + card.box.height <= bar.y, JSON.stringify(card.box));
      await page.screenshot({path: join(options.work, 'prompt-card-phone.png')});
      await page.locator('#prompt-card-field').tap();
      assert.equal(await page.evaluate(() => document.activeElement.id), 'prompt-card-field');
      await page.keyboard.type('55');
      await button(page, 'Start').tap();
      assert.equal((await waitForEnd(page)).status, '0', page.messages.join('\n'));
      assertSamePicture(await native, await canvasRgb(page), 1280, 'canvas-card-phone');
      await page.context().close();
    });

  // The page's own files, as scripts/web --build makes them.
  const kPageFiles = ['/', '/index.html', '/page.js', '/page.css', '/va_vazuv.js',
    '/va_vazuv.wasm', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png', '/sw.js',
    '/loop_worker.js', '/va_vazuv_loop.js', '/va_vazuv_loop.wasm'];

  // Whatever the page's security policy refused, as the page logs it.
  const policyRefusals = (page) => page.messages.filter((line) => /security policy/.test(line));

  test('the page asks for nothing but its own files and its policy refuses nothing', async () => {
    requestedPaths = [];
    const page = await openPage({dist1: 10, size: '640x480', frames: 2}, {width: 640, height: 480});
    assert.equal((await waitForEnd(page)).status, '0');
    // A browser asks for an icon once the page has loaded, when the page names none.
    await page.waitForTimeout(1000);
    const asked = [...new Set(requestedPaths)];
    assert.deepEqual(asked.filter((path) => !kPageFiles.includes(path)), [], asked.join(' '));
    for (const file of ['/', '/page.js', '/page.css', '/va_vazuv.js', '/va_vazuv.wasm']) {
      assert.ok(asked.includes(file), `${file} among ${asked.join(' ')}`);
    }
    assert.equal(await page.evaluate(() => document.querySelector('link[rel=icon]').href),
      `${server.url}icon-192.png`);
    assert.deepEqual(policyRefusals(page), []);
    await page.context().close();
  });

  // The animation's keys in the page, and the run status the program tells it.
  const kShortWait = {timeout: 10_000};

  test('the title, the canvas\'s text alternative and the address follow Dist1', async () => {
    const page = await openPage({size: '800x600'}, {width: 800, height: 600});
    const titled = async (title) => {
      await page.waitForFunction((expected) => document.title === expected, title, kShortWait);
      const label = await page.evaluate(
        () => document.getElementById('screen').getAttribute('aria-label'));
      assert.match(label, new RegExp(`^A crank-and-square-lever linkage .*: ${title}$`));
    };
    await page.waitForFunction(() => document.getElementById('screen').width === 800);
    await page.keyboard.type('100');
    await page.keyboard.press('Enter');
    await titled('VA_VAZUV - Dist1 100');
    assert.equal(await page.evaluate(() => location.search), '?size=800x600&dist1=100');
    await page.keyboard.press(' ');
    await titled('VA_VAZUV - Dist1 100 - paused');
    await page.waitForTimeout(300);
    const held = await canvasRgb(page);
    // Up starts the run again with Dist1 101, and the pause stays.
    await page.keyboard.press('ArrowUp');
    await titled('VA_VAZUV - Dist1 101 - paused');
    assert.equal(await page.evaluate(() => location.search), '?size=800x600&dist1=101');
    await page.waitForTimeout(500);
    const heldAgain = await canvasRgb(page);
    assert.ok(!held.equals(heldAgain), 'the picture is that of the new Dist1');
    await page.waitForTimeout(300);
    assert.ok(heldAgain.equals(await canvasRgb(page)), 'the new picture is held');
    await page.context().close();
  });

  test('s downloads the held picture as an indexed PNG', async () => {
    const page = await openPage({dist1: 100, size: '800x600'}, {width: 800, height: 600});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 3);
    await page.keyboard.press(' ');
    await page.waitForTimeout(500);
    const downloading = page.waitForEvent('download', kShortWait);
    await page.keyboard.press('s');
    const download = await downloading;
    const name = download.suggestedFilename();
    const frame = /^va_vazuv-dist1-100-frame-(\d+)\.png$/.exec(name);
    assert.ok(frame, name);
    const file = join(options.work, name);
    await download.saveAs(file);
    assert.deepEqual(pngKind(readFileSync(file)), {bitDepth: 8, colourType: 3});
    const picture = rgbOfPng(file);
    assertSamePicture(await canvasRgb(page), picture, 800, 'download-as-canvas');
    assertSamePicture(
      await nativeFrame({dist1: 100, width: 800, height: 600, frames: Number(frame[1])}), picture,
      800, 'download-as-native');
    await page.context().close();
  });

  // Counts the page's requests for animation frames and its timers (window.wakeUps).
  function countWakeUps() {
    window.wakeUps = {frameRequests: 0, timers: 0};
    const requestFrame = window.requestAnimationFrame.bind(window);
    const setTimer = window.setTimeout.bind(window);
    window.requestAnimationFrame = (callback) => {
      ++window.wakeUps.frameRequests;
      return requestFrame(callback);
    };
    window.setTimeout = (callback, ms) => {
      ++window.wakeUps.timers;
      return setTimer(callback, ms);
    };
  }

  // The pictures the page has shown, and its wake-ups so far.
  function progress(page) {
    return page.evaluate(() => ({pictures: Module.frameTimes.shownAtMs.length, ...window.wakeUps}));
  }

  // Makes the page hidden or shown as far as it can tell: headless chromium keeps its pages
  // visible.
  function setHidden(page, hidden) {
    return page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
      Object.defineProperty(document, 'visibilityState', {configurable: true,
        get: () => (hidden ? 'hidden' : 'visible')});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  test('a hold lasts the pace\'s retraces and wakes the page once', async () => {
    const page = await openPage({dist1: 100, size: '800x600'}, {width: 800, height: 600}, {},
      countWakeUps);
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.shownAtMs.length >= 3,
      null, kShortWait);
    // The browser's frame period, as the median of a dozen frames.
    const period = await page.evaluate(async () => {
      const times = [];
      for (let i = 0; i < 13; ++i) times.push(await new Promise(requestAnimationFrame));
      const gaps = times.slice(1).map((time, i) => time - times[i]).sort((a, b) => a - b);
      return gaps[gaps.length >> 1];
    });
    // Over `count` more frames: the median time between pictures in frame periods, and the
    // animation frames the page asked for.
    const holds = async (count) => {
      const before = await progress(page);
      // Polled by a timer: playwright's default polling asks for an animation frame.
      await page.waitForFunction((pictures) => Module.frameTimes.shownAtMs.length >= pictures,
        before.pictures + count, {timeout: 20_000, polling: 100});
      const after = await progress(page);
      const shown = await page.evaluate((from) => Module.frameTimes.shownAtMs.slice(from),
        before.pictures - 1);
      const gaps = shown.slice(1).map((time, i) => time - shown[i]).sort((a, b) => a - b);
      return {retraces: gaps[gaps.length >> 1] / period, pictures: after.pictures - before.pictures,
        frameRequests: after.frameRequests - before.frameRequests};
    };
    const normal = await holds(6);
    assert.equal(Math.round(normal.retraces), 11, `holds of ${normal.retraces} frame periods`);
    assert.ok(normal.frameRequests <= normal.pictures + 1,
      `${normal.frameRequests} animation frames for ${normal.pictures} holds`);
    await page.keyboard.press('[');
    await page.waitForFunction(() => document.title.endsWith('pace 0.5x'), null, kShortWait);
    await holds(1);  // the hold under way when the key came
    const slower = await holds(4);
    assert.equal(Math.round(slower.retraces), 22, `holds of ${slower.retraces} frame periods`);
    await page.context().close();
  });

  test('a hidden page stops at the next hold and goes on from it when shown', async () => {
    const page = await openPage({dist1: 100, size: '800x600'}, {width: 800, height: 600}, {},
      countWakeUps);
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.shownAtMs.length >= 3,
      null, kShortWait);
    await setHidden(page, true);
    await page.waitForTimeout(500);  // past the hold under way
    const stopped = await progress(page);
    const held = await canvasRgb(page);
    await page.waitForTimeout(1000);
    assert.deepEqual(await progress(page), stopped, 'no frame, animation frame or timer');
    assert.ok(held.equals(await canvasRgb(page)), 'the held picture stays');
    await setHidden(page, false);
    await page.waitForFunction((pictures) => Module.frameTimes.shownAtMs.length > pictures + 1,
      stopped.pictures, kShortWait);
    await page.context().close();
  });

  test('f switches the canvas between fitted and 1:1', async () => {
    const page = await openPage({dist1: 100}, {width: 800, height: 600});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 1);
    // Fitted into the room above the toolbar, which takes two rows at this width.
    const room = (await toolbarLayout(page)).bar.y;
    assert.ok(room >= 600 - 2 * 56 && room < 600 - 56, `the toolbar starts at ${room}`);
    const scale = Math.min(800 / 1280, room / 1024);
    const fittedWidth = 1280 * scale;
    assert.deepEqual(await canvasPlacement(page), {x: Math.floor((800 - fittedWidth) / 2),
      y: Math.floor((room - 1024 * scale) / 2), width: fittedWidth, height: 1024 * scale,
      rendering: 'auto'});
    await page.keyboard.press('f');
    await page.waitForFunction(() => document.getElementById('screen').style.width === '1280px',
      null, kShortWait);
    assert.deepEqual(await canvasPlacement(page),
      {x: 0, y: 0, width: 1280, height: 1024, rendering: 'pixelated'});
    await page.keyboard.press('f');
    await page.waitForFunction((width) => document.getElementById('screen').style.width === width,
      `${fittedWidth}px`, kShortWait);
    await page.context().close();
  });

  // The toolbar, the way a user finds it: by the names a screen reader says.
  const button = (page, name) => page.getByRole('button', {name, exact: true});

  const titled = (page, title) =>
    page.waitForFunction((expected) => document.title === expected, title, kShortWait);

  // Where the toolbar and its controls are, and whether it covers the canvas.
  function toolbarLayout(page) {
    return page.evaluate(() => {
      const box = (element) => {
        const {x, y, width, height} = element.getBoundingClientRect();
        return {x, y, width, height};
      };
      const bar = document.getElementById('toolbar');
      return {
        bar: box(bar),
        canvas: box(document.getElementById('screen')),
        viewport: {width: innerWidth, height: innerHeight},
        controls: [...bar.querySelectorAll('button, input')].map((control) => ({
          name: control.getAttribute('aria-label') || control.labels[0].textContent,
          ...box(control)})),
        resting: bar.classList.contains('resting'),
      };
    });
  }

  function assertToolbarFits(layout, name) {
    for (const control of layout.controls) {
      assert.ok(control.width >= 44 && control.height >= 44,
        `${name}: ${control.name} is ${control.width}x${control.height}`);
      assert.ok(control.x >= 0 && control.y >= 0 &&
        control.x + control.width <= layout.viewport.width &&
        control.y + control.height <= layout.viewport.height,
        `${name}: ${control.name} is in sight`);
    }
    assert.ok(layout.canvas.y + layout.canvas.height <= layout.bar.y,
      `${name}: the canvas ${JSON.stringify(layout.canvas)} ends above the toolbar ` +
      JSON.stringify(layout.bar));
  }

  // Keeps the picture on screen with "Save picture": its frame number, and the canvas
  // checked against the native program's frame of that number.
  async function savedFrameEqualsNative(page, use, dist1, name) {
    const downloading = page.waitForEvent('download', kShortWait);
    await use(button(page, 'Save picture'));
    const download = await downloading;
    const frame = new RegExp(`^va_vazuv-dist1-${dist1}-frame-(\\d+)\\.png$`)
      .exec(download.suggestedFilename());
    assert.ok(frame, download.suggestedFilename());
    const canvas = await canvasRgb(page);
    assertSamePicture(
      await nativeFrame({dist1, width: 1280, height: 1024, frames: Number(frame[1])}), canvas,
      1280, name);
    return Number(frame[1]);
  }

  test('on a laptop every control of the toolbar does what its key does', async () => {
    const page = await openPage({dist1: 100}, {width: 1366, height: 768});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 2,
      null, kShortWait);
    assertToolbarFits(await toolbarLayout(page), 'laptop');
    const click = (control) => control.click();
    const focusIsOffTheToolbar = () =>
      page.evaluate(() => document.activeElement.closest('#toolbar') === null);

    // "Pause", then "Dist1 +1": the run starts again with 101, held, as the native frames.
    await button(page, 'Pause').click();
    await titled(page, 'VA_VAZUV - Dist1 100 - paused');
    assert.ok(await focusIsOffTheToolbar(), 'a clicked button keeps no focus');
    await button(page, 'Resume').click();
    await titled(page, 'VA_VAZUV - Dist1 100');
    await button(page, 'Pause').click();
    await button(page, 'Dist1 +1').click();
    await titled(page, 'VA_VAZUV - Dist1 101 - paused');
    await page.waitForTimeout(300);
    const held = await savedFrameEqualsNative(page, click, 101, 'toolbar-dist1-up');
    await button(page, 'Next frame').click();
    await page.waitForTimeout(300);
    assert.equal(await savedFrameEqualsNative(page, click, 101, 'toolbar-next'), held + 1);
    await button(page, 'Dist1 -1').click();
    await titled(page, 'VA_VAZUV - Dist1 100 - paused');

    // The keys act on the run after a click: Space resumes.
    assert.ok(await focusIsOffTheToolbar());
    await page.keyboard.press(' ');
    await titled(page, 'VA_VAZUV - Dist1 100');
    await button(page, 'Slower').click();
    await titled(page, 'VA_VAZUV - Dist1 100 - pace 0.5x');
    await button(page, 'Faster').click();
    await button(page, 'Faster').click();
    await titled(page, 'VA_VAZUV - Dist1 100 - pace 1.8x');

    // The slider, dragged past -10 and -20 to -37 between two polls of the program: the
    // program is asked once, for the value it lands on, and the run starts again once, with
    // that value; the slider stays there meanwhile.
    await page.evaluate(() => {
      window.shownTitles = [];
      new MutationObserver(() => window.shownTitles.push(document.title)).observe(
        document.querySelector('title'), {childList: true, characterData: true, subtree: true});
      const slider = document.getElementById('vv-dist1');
      for (const value of ['-10', '-20', '-37']) {
        slider.value = value;
        slider.dispatchEvent(new Event('input', {bubbles: true}));
      }
    });
    assert.equal(await page.locator('#vv-dist1').inputValue(), '-37');
    await titled(page, 'VA_VAZUV - Dist1 -37 - pace 1.8x');
    assert.equal(await page.locator('#vv-dist1').inputValue(), '-37');
    const shownDist1 = await page.evaluate(() => window.shownTitles.map(
      (title) => /Dist1 (-?\d+)/.exec(title)[1]));
    assert.deepEqual([...new Set(shownDist1)], ['-37'], shownDist1.join(', '));

    // The wheel over the picture and a left click on it.
    const canvas = await canvasPlacement(page);
    await page.mouse.move(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2);
    await page.mouse.wheel(0, -100);
    await titled(page, 'VA_VAZUV - Dist1 -36 - pace 1.8x');
    await page.mouse.click(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2);
    await titled(page, 'VA_VAZUV - Dist1 -36 - paused - pace 1.8x');

    // "Keys" shows the key table over the canvas; Escape hides it and does not quit.
    await button(page, 'Keys').click();
    await page.waitForSelector('#keys', kShortWait);
    const rows = await page.locator('#keys th').allTextContents();
    assert.ok(rows.includes('F1, ?') && rows.includes('Escape') && !rows.includes('close button'),
      rows.join(' | '));
    await page.keyboard.press('Escape');
    await page.waitForSelector('#keys', {state: 'detached', ...kShortWait});
    await button(page, 'Keys').click();
    await page.waitForSelector('#keys', kShortWait);
    await button(page, 'Keys').click();
    await page.waitForSelector('#keys', {state: 'detached', ...kShortWait});

    // "Fit" and "Full screen", the page's own.
    await button(page, 'Fit').click();
    await page.waitForFunction(() => document.getElementById('screen').style.width === '1280px',
      null, kShortWait);
    await button(page, 'Fit').click();
    await page.waitForFunction(() => document.getElementById('screen').style.width !== '1280px',
      null, kShortWait);
    await button(page, 'Full screen').click();
    await page.waitForFunction(() => document.fullscreenElement !== null, null, kShortWait);
    await button(page, 'Full screen').click();
    await page.waitForFunction(() => document.fullscreenElement === null, null, kShortWait);
    assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), undefined);
    assert.deepEqual(policyRefusals(page), []);
    await page.context().close();
  });

  test('"Previous frame", the crank slider and a drag on the canvas show the native frames',
    async () => {
      const page = await openPage({dist1: 100}, {width: 1366, height: 768});
      await page.waitForFunction(
        () => Module.frameTimes && Module.frameTimes.composeMs.length >= 30, null, kShortWait);
      const click = (control) => control.click();
      // Space, as the toolbar may rest by now; paused, it stays.
      await page.keyboard.press(' ');
      await titled(page, 'VA_VAZUV - Dist1 100 - paused');
      await page.waitForTimeout(300);
      const held = await savedFrameEqualsNative(page, click, 100, 'seek-held');
      await button(page, 'Previous frame').click();
      await page.waitForTimeout(300);
      assert.equal(await savedFrameEqualsNative(page, click, 100, 'seek-previous'), held - 1);

      // The crank slider: the first and the last step of the turn on screen.
      const turnStart = held - 1 - ((held - 2) % 24);
      const setCrank = (degrees) => page.evaluate((value) => {
        const slider = document.getElementById('vv-crank');
        slider.value = value;
        slider.dispatchEvent(new Event('input', {bubbles: true}));
      }, String(degrees));
      await setCrank(0);
      await page.waitForTimeout(300);
      assert.equal(await savedFrameEqualsNative(page, click, 100, 'seek-crank-0'), turnStart);
      await setCrank(345);
      await page.waitForTimeout(300);
      assert.equal(await savedFrameEqualsNative(page, click, 100, 'seek-crank-345'),
        turnStart + 23);

      // Running on, the slider follows the crank.
      await page.keyboard.press(' ');
      await titled(page, 'VA_VAZUV - Dist1 100');
      await page.waitForFunction(() => document.getElementById('vv-crank').value !== '345',
        null, kShortWait);

      // The crank centre of the triple-scale linkage (950, 420 in the picture) dragged 30
      // picture pixels down: Dist1 ten more, the run going on.
      const canvas = await canvasPlacement(page);
      const scale = canvas.width / 1280;
      const at = (x, y) => [canvas.x + (x + 0.5) * scale, canvas.y + (y + 0.5) * scale];
      await page.mouse.move(...at(950, 420));
      await page.waitForFunction(() => document.getElementById('screen').style.cursor === 'grab',
        null, kShortWait);
      await page.mouse.down();
      await page.mouse.move(...at(950, 435));
      await page.mouse.move(...at(950, 450));
      await titled(page, 'VA_VAZUV - Dist1 110');
      await page.mouse.up();
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => document.title), 'VA_VAZUV - Dist1 110',
        'the release of a drag is no click');
      await page.keyboard.press('Escape');
      assert.equal((await waitForEnd(page)).status, '0');
      await page.context().close();
    });

  test('on a phone a finger within its width of the crank centre drags Dist1, and the page ' +
       'stays where it is', async () => {
    const page = await openPage({dist1: 100}, {width: 390, height: 844},
      {hasTouch: true, isMobile: true});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 2,
      null, kShortWait);
    const canvas = await canvasPlacement(page);
    const scale = canvas.width / 1280;
    // 20 CSS pixels right of the crank centre (950, 420 in the picture): a finger's press there
    // takes it; 30 picture pixels down is Dist1 110.
    const x = canvas.x + 950 * scale + 20;
    const y = (pictureY) => canvas.y + pictureY * scale;
    const devtools = await page.context().newCDPSession(page);
    const touch = (type, pictureY) => devtools.send('Input.dispatchTouchEvent',
      {type, touchPoints: type === 'touchEnd' ? [] : [{x, y: y(pictureY)}]});
    await touch('touchStart', 420);
    await touch('touchMove', 435);
    await touch('touchMove', 450);
    await titled(page, 'VA_VAZUV - Dist1 110');
    await touch('touchEnd');
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.title), 'VA_VAZUV - Dist1 110',
      'the drag was no tap');
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]),
      [0, 0, 1]);
    assert.deepEqual(await canvasPlacement(page), canvas, 'the canvas stayed where it was');
    await page.context().close();
  });

  // The sine-fit panel as the page shows it: where it lies (CSS pixels), how it is resampled,
  // its own pixels (base64 RGBA), and whether the button shows pressed; null while none shows.
  const sineFitPanel = (page) => page.evaluate(() => {
    const panel = document.getElementById('sine-fit');
    if (!panel) return null;
    const box = panel.getBoundingClientRect();
    const data = panel.getContext('2d').getImageData(0, 0, panel.width, panel.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return {x: box.x, y: box.y, width: box.width, height: box.height,
      pixelWidth: panel.width, pixelHeight: panel.height,
      rendering: getComputedStyle(panel).imageRendering, pixels: btoa(text),
      colours: new Set(new Uint32Array(data.buffer)).size,
      pressed: document.getElementById('vv-sine-fit').getAttribute('aria-pressed')};
  });
  const panelShown = (page, shown) => page.waitForSelector('#sine-fit',
    {state: shown ? 'attached' : 'detached', ...kShortWait});

  // The panel lies in the viewport above the toolbar.
  async function assertPanelInSight(page, panel, name) {
    const layout = await toolbarLayout(page);
    const box = {x: panel.x, y: panel.y, width: panel.width, height: panel.height};
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= layout.viewport.width &&
      box.y + box.height <= layout.bar.y,
      `${name}: the panel ${JSON.stringify(box)} lies in sight above the toolbar ` +
      JSON.stringify(layout.bar));
  }

  test('a and "Sine fit" show the panel over the canvas, which clicks and the wheel go ' +
       'through, follows a restart, keeps the native frames, and Escape hides before it quits',
  async () => {
    const page = await openPage({dist1: 100}, {width: 1366, height: 768});
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 2,
      null, kShortWait);
    await page.keyboard.press(' ');
    await titled(page, 'VA_VAZUV - Dist1 100 - paused');
    await page.keyboard.press('a');
    await panelShown(page, true);
    const shown = await sineFitPanel(page);
    // At the screen's own pixels, below the title bar, readable: one CSS pixel a pixel.
    assert.deepEqual([shown.width, shown.height, shown.rendering, shown.pressed],
      [shown.pixelWidth, shown.pixelHeight, 'pixelated', 'true']);
    assert.ok(shown.colours >= 4, `the panel has ${shown.colours} colours`);
    await assertPanelInSight(page, shown, 'laptop');
    // The fitted sine lies over the picture as the picture lies, in the rectangle the sine
    // fills (a pixel of it in its first and last row and column), clear but for the sine, at
    // whole picture pixels from the picture's corner.
    const fittedSine = await page.evaluate(() => {
      const layer = document.getElementById('fitted-sine');
      const canvas = document.getElementById('screen');
      const data = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height).data;
      let drawn = 0;
      const rows = new Set();
      const columns = new Set();
      for (let i = 3; i < data.length; i += 4) {
        if (data[i] === 0) continue;
        ++drawn;
        rows.add(Math.floor((i >> 2) / layer.width));
        columns.add((i >> 2) % layer.width);
      }
      const box = layer.getBoundingClientRect();
      const picture = canvas.getBoundingClientRect();
      const scale = picture.width / canvas.width;
      const offset = [(box.x - picture.x) / scale, (box.y - picture.y) / scale];
      const drawnColours = new Set();
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 3] !== 0) drawnColours.add(data.slice(i, i + 4).join());
      }
      return {drawn, share: drawn / (layer.width * layer.height),
        rect: [...offset.map(Math.round), layer.width, layer.height],
        colours: drawnColours.size,
        tight: rows.has(0) && rows.has(layer.height - 1) && columns.has(0) &&
            columns.has(layer.width - 1),
        scaledLikeThePicture: Math.abs(box.width - layer.width * scale) < 0.01 &&
            Math.abs(box.height - layer.height * scale) < 0.01,
        // Layout places boxes in 64ths of a CSS pixel.
        offset, wholePixels: offset.every((v) => Math.abs(v - Math.round(v)) * scale <= 1 / 64),
        inside: box.x >= picture.x && box.y >= picture.y && box.right <= picture.right &&
            box.bottom <= picture.bottom,
        centre: {x: box.x + box.width / 2, y: box.y + box.height / 2}};
    });
    assert.ok(fittedSine.drawn > 100 && fittedSine.share < 0.05 && fittedSine.tight &&
      fittedSine.scaledLikeThePicture && fittedSine.wholePixels && fittedSine.inside,
      JSON.stringify(fittedSine));
    // The window's layer: the sine of Dist1 100 in the rectangle it covers in the frame
    // (fittedSineArea), in the one yellow.
    assert.deepEqual([fittedSine.rect, fittedSine.colours], [[787, 568, 328, 277], 1]);
    // The panel stands where the window puts it, 16 and 40 picture pixels from the picture's
    // top-left corner, moved back into the viewport (8 CSS pixels from its edges) where that
    // leaves it short.
    const picture = await canvasPlacement(page);
    const pictureScale = picture.width / 1280;
    const place = [Math.max(8, picture.x + 16 * pictureScale),
      Math.max(8, picture.y + 40 * pictureScale)];
    assert.ok(Math.abs(shown.x - place[0]) <= 1 / 32 && Math.abs(shown.y - place[1]) <= 1 / 32,
      `the panel at ${shown.x}, ${shown.y}, placed at ${place}`);
    await page.mouse.move(0, 0);
    await page.screenshot({path: join(options.work, 'sine-fit-laptop.png')});

    // Clicks and the wheel go through the fitted sine and the panel to the picture: a click
    // resumes, another pauses; the wheel away from you starts the run again with 101, whose
    // figures the panel then says, and the canvas is the native frame, with nothing of the
    // panel in it.
    const {centre} = fittedSine;
    assert.ok(centre.x < shown.x || centre.x > shown.x + shown.width || centre.y < shown.y ||
      centre.y > shown.y + shown.height, 'the middle of the fitted sine is off the panel');
    await page.mouse.click(centre.x, centre.y);
    await titled(page, 'VA_VAZUV - Dist1 100');
    await page.mouse.click(shown.x + shown.width / 2, shown.y + shown.height / 2);
    await titled(page, 'VA_VAZUV - Dist1 100 - paused');
    await page.mouse.move(centre.x, centre.y);
    await page.mouse.wheel(0, -100);
    await titled(page, 'VA_VAZUV - Dist1 101 - paused');
    await page.waitForFunction((before) => {
      const panel = document.getElementById('sine-fit');
      const data = panel.getContext('2d').getImageData(0, 0, panel.width, panel.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      }
      return btoa(text) !== before;
    }, shown.pixels, kShortWait);
    await page.waitForTimeout(300);
    await savedFrameEqualsNative(page, (control) => control.click(), 101, 'sine-fit-canvas');
    assert.notEqual(await sineFitPanel(page), null, 'keeping a picture leaves the panel shown');

    // The button hides it and shows it again, pressed while it shows.
    await button(page, 'Sine fit').click();
    await panelShown(page, false);
    assert.equal(await page.locator('#fitted-sine').count(), 0);
    assert.equal(await page.locator('#vv-sine-fit').getAttribute('aria-pressed'), 'false');
    await button(page, 'Sine fit').click();
    await panelShown(page, true);
    assert.equal((await sineFitPanel(page)).pressed, 'true');

    // Escape hides it and the run goes on; the next Escape quits.
    await page.keyboard.press('Escape');
    await panelShown(page, false);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), undefined);
    await page.keyboard.press('Escape');
    assert.equal((await waitForEnd(page)).status, '0');
    await page.context().close();
  });

  // A phone of 390x844 CSS pixels, as its screen has them (three device pixels to one) and at
  // one device pixel each, where the panel is smallest.
  for (const deviceScaleFactor of [3, 1]) {
    test(`on a phone at ${deviceScaleFactor} device pixels a pixel "Sine fit" shows the panel ` +
         'in sight, as wide as the viewport', async () => {
      const page = await openPage({dist1: 100}, {width: 390, height: 844},
        {hasTouch: true, isMobile: true, deviceScaleFactor});
      await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 1,
        null, kShortWait);
      await button(page, 'Sine fit').tap();
      await panelShown(page, true);
      const panel = await sineFitPanel(page);
      await assertPanelInSight(page, panel, 'phone');
      assert.ok(panel.width >= 390 - 16 - 1, `the panel is ${panel.width} wide`);
      await page.screenshot({path: join(options.work, `sine-fit-phone-${deviceScaleFactor}.png`)});
      await page.context().close();
    });
  }

  // A dense laptop screen (two and three device pixels to a CSS pixel) and a large one: the
  // panel's pixels are whole blocks of the device's, as large as the picture's own.
  const screens = [
    {name: 'a laptop at 2 device pixels a pixel', viewport: {width: 1366, height: 768},
      deviceScaleFactor: 2, block: 1},
    {name: 'a laptop at 3 device pixels a pixel', viewport: {width: 1366, height: 768},
      deviceScaleFactor: 3, block: 2},
    {name: 'a large screen', viewport: {width: 2560, height: 1440}, deviceScaleFactor: 1,
      block: 1},
  ];
  for (const {name, viewport, deviceScaleFactor, block} of screens) {
    test(`on ${name} the panel's pixels are as large as the picture's`, async () => {
      const page = await openPage({dist1: 100}, viewport, {deviceScaleFactor});
      await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 1,
        null, kShortWait);
      await page.keyboard.press('a');
      await panelShown(page, true);
      const panel = await sineFitPanel(page);
      const picture = await canvasPlacement(page);
      const canvasWidth = await page.evaluate(() => document.getElementById('screen').width);
      // Device pixels a pixel, to a hundredth: layout places boxes in 64ths of a CSS pixel.
      const blockOf = (width, pixels) => Math.round(width * deviceScaleFactor / pixels * 100) / 100;
      assert.deepEqual([blockOf(picture.width, canvasWidth), blockOf(panel.width, panel.pixelWidth),
        panel.rendering],
      [block, block, 'pixelated'], 'device pixels a pixel of the picture and of the panel');
      await assertPanelInSight(page, panel, name);
      await page.context().close();
    });
  }

  test('Tab reaches every control with a visible focus ring, and they keep their keys',
    async () => {
      const page = await openPage({dist1: 100}, {width: 1366, height: 768});
      await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 1,
        null, kShortWait);
      const reached = [];
      for (let i = 0; i < 18; ++i) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => {
          const focused = document.activeElement;
          return {name: focused.getAttribute('aria-label') || focused.labels[0].textContent,
            outline: getComputedStyle(focused).outlineStyle};
        }));
      }
      assert.deepEqual(reached.map((control) => control.name),
        ['Dist1 -1', 'Dist1', 'Dist1 +1', 'Pause', 'Previous frame', 'Next frame', 'Slower',
          'Faster', 'Crank', 'Save picture', 'Save loop', 'Fit', 'Full screen', 'Keys',
          'Sine fit', 'Overlay comparison', 'Save drawing', 'Share']);
      assert.ok(reached.every((control) => control.outline !== 'none'), JSON.stringify(reached));
      // The slider's own keys move it, and with it Dist1; a focused button's Space is its own.
      await page.locator('#vv-dist1').focus();
      await page.keyboard.press('ArrowRight');
      await titled(page, 'VA_VAZUV - Dist1 101');
      await button(page, 'Pause').focus();
      await page.keyboard.press(' ');
      await titled(page, 'VA_VAZUV - Dist1 101 - paused');
      await page.keyboard.press(' ');
      await titled(page, 'VA_VAZUV - Dist1 101');
      assert.equal(await page.getByRole('slider', {name: 'Dist1'}).inputValue(), '101');
      await page.context().close();
    });

  // Whether the toolbar has faded out, once a resting mouse would have let it.
  const restsAfterAFade = async (page) => {
    await page.waitForTimeout(3 * kFadeMs);
    return (await toolbarLayout(page)).resting;
  };
  const waitUntilResting = (page) => page.waitForFunction(
    () => document.getElementById('toolbar').classList.contains('resting'));

  test('the toolbar rests while the run goes on and comes back on a move; paused, or with ' +
       'the key table shown, it stays', async () => {
    const page = await openPage({dist1: 100}, {width: 1366, height: 768}, {},
      kQuickFade);
    await page.mouse.move(600, 300);
    await waitUntilResting(page);
    await page.mouse.move(610, 310);
    assert.equal((await toolbarLayout(page)).resting, false);
    // The key table over the canvas: the toolbar stays until it is hidden again.
    await page.keyboard.press('?');
    await page.waitForSelector('#keys');
    assert.equal(await restsAfterAFade(page), false, 'with the key table, the toolbar stays');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#keys', {state: 'detached'});
    await waitUntilResting(page);
    await page.mouse.move(600, 300);
    await page.keyboard.press(' ');
    await titled(page, 'VA_VAZUV - Dist1 100 - paused');
    assert.equal(await restsAfterAFade(page), false, 'paused, the toolbar stays');
    await page.context().close();
  });

  // At the prompt only the page's own controls and the Dist1 ones, which set the prompt
  // card's field, work (the others' keys would be typed into the line), and the toolbar
  // stays; once the run goes on, every control works.
  test('at the prompt only Dist1, fit, full screen and share work, and the toolbar stays',
    async () => {
      const page = await openPage({size: '800x600'}, {width: 1366, height: 768}, {},
        kQuickFade);
      await page.waitForSelector('#toolbar');
      const working = () => page.evaluate(() => [...document.querySelectorAll(
        '#toolbar button, #toolbar input')].filter((control) => !control.disabled).map(
        (control) => control.getAttribute('aria-label') || control.labels[0].textContent));
      await page.mouse.move(600, 300);
      assert.deepEqual(await working(),
        ['Dist1 -1', 'Dist1', 'Dist1 +1', 'Fit', 'Full screen', 'Share']);
      assert.equal(await restsAfterAFade(page), false, 'at the prompt, the toolbar stays');
      await page.keyboard.type('100');
      await page.keyboard.press('Enter');
      await titled(page, 'VA_VAZUV - Dist1 100');
      assert.equal((await working()).length, 18);
      await page.mouse.move(610, 310);
      await waitUntilResting(page);
      await page.context().close();
    });

  // A phone, upright and on its side: every control in reach of a thumb, the toolbar in
  // sight all the time and off the picture.
  const phones = [
    {name: 'portrait', viewport: {width: 390, height: 844}},
    {name: 'landscape', viewport: {width: 844, height: 390}},
  ];
  for (const phone of phones) {
    test(`on a ${phone.name} phone the controls are taps of 44 pixels that do what their ` +
         'keys do', async () => {
      const page = await openPage({dist1: 100}, phone.viewport, {hasTouch: true, isMobile: true},
        kQuickFade);
      await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 1,
        null, kShortWait);
      assertToolbarFits(await toolbarLayout(page), phone.name);
      const tap = (control) => control.tap();
      await button(page, 'Pause').tap();
      await titled(page, 'VA_VAZUV - Dist1 100 - paused');
      await button(page, 'Dist1 +1').tap();
      await titled(page, 'VA_VAZUV - Dist1 101 - paused');
      await page.waitForTimeout(300);
      await savedFrameEqualsNative(page, tap, 101, `phone-${phone.name}`);
      await button(page, 'Resume').tap();
      await titled(page, 'VA_VAZUV - Dist1 101');
      assert.equal(await restsAfterAFade(page), false, 'on a touch screen the toolbar stays');
      const layout = await toolbarLayout(page);
      assertToolbarFits(layout, `${phone.name}, running`);
      assert.deepEqual(policyRefusals(page), []);
      await page.context().close();
    });
  }
  test('"Share" puts the page\'s address on the clipboard and says so', async () => {
    const page = await openPage({dist1: 42, size: '800x600'}, {width: 800, height: 600},
      {permissions: ['clipboard-read', 'clipboard-write']});
    await titled(page, 'VA_VAZUV - Dist1 42');
    await button(page, 'Share').click();
    await page.waitForFunction(() => /copied to the clipboard/.test(
      document.getElementById('note').textContent), null, kShortWait);
    const address = await page.evaluate(() => location.href);
    assert.match(address, /dist1=42/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), address);
    assert.deepEqual(policyRefusals(page), []);
    await page.context().close();
  });

  test('the page installs: its manifest is valid, with icons of 192 and 512 pixels',
    async () => {
      const page = await openPage({dist1: 10, size: '640x480'}, {width: 640, height: 480});
      await titled(page, 'VA_VAZUV - Dist1 10');
      const devtools = await page.context().newCDPSession(page);
      const manifest = await devtools.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const data = JSON.parse(manifest.data);
      assert.equal(data.name, 'VA_VAZUV');
      assert.equal(data.display, 'standalone');
      assert.equal(data.theme_color, '#000000');
      assert.equal(data.background_color, '#000000');
      for (const icon of data.icons) {
        const bytes = Buffer.from(await page.evaluate(async (src) =>
          [...new Uint8Array(await (await fetch(src)).arrayBuffer())], icon.src));
        const side = bytes.readUInt32BE(16);
        assert.equal(`${side}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
      }
      assert.deepEqual(data.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
      await page.context().close();
    });

  test('once visited, the page reloads and runs with the network off', async () => {
    const page = await openPage({dist1: 64, size: '800x600'}, {width: 800, height: 600});
    await titled(page, 'VA_VAZUV - Dist1 64');
    // The service worker has kept the page's files and serves the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      kShortWait);
    await page.context().setOffline(true);
    await page.reload();
    await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 3,
      null, kShortWait);
    assert.equal(await page.evaluate(() => document.title), 'VA_VAZUV - Dist1 64');
    assert.deepEqual(policyRefusals(page), []);
    await page.context().close();
  });
  // A first build of the page is visited and kept; then its server has a second build, which
  // differs in one file, served (unlike the tests' own server) as a web server would: the
  // browser may keep each file a day. The next visit updates the page's service worker, which
  // keeps the new build's files, not the browser's copies of the old, in one cache alone.
  test('a new build of the page replaces the kept one', async () => {
    const builds = mkdtempSync(join(tmpdir(), 'vv-builds-'));
    const first = join(builds, 'first');
    const second = join(builds, 'second');
    cpSync(pageDir, first, {recursive: true});
    cpSync(pageDir, second, {recursive: true});
    appendFileSync(join(second, 'page.css'), '\n/* the second build */\n');
    // Each build's service worker, made for its files as the build makes it.
    const kept = /const kFiles = \[(.*)\];/.exec(readFileSync(join(pageDir, 'sw.js'), 'utf8'));
    assert.ok(kept, 'the built sw.js names its files');
    const files = kept[1].split(',').map((file) => file.trim().replace(/'/g, ''))
      .filter((file) => file !== './');
    const source = fileURLToPath(new URL('../../', import.meta.url));
    const template = join(source, 'page/sw.js');
    for (const build of [first, second]) {
      execFileSync('cmake', [`-DPAGE_DIR=${build}`, `-DTEMPLATE=${template}`,
        `-DFILES=${files.join(';')}`, '-P', join(source, 'tools/page_service_worker.cmake')]);
    }
    const cacheOf = (build) =>
      /const kCache = '([^']*)'/.exec(readFileSync(join(build, 'sw.js'), 'utf8'))[1];

    let served = first;
    const webServer = createServer((request, response) => {
      const path = new URL(request.url, 'http://localhost').pathname;
      const file = join(served, path.endsWith('/') ? path + 'index.html' : path);
      const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
        '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'};
      try {
        const body = readFileSync(file);
        response.writeHead(200, {'Content-Type': types[extname(file)] ?? 'image/png',
          'Cache-Control': 'max-age=86400'});
        response.end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((ready) => webServer.listen(0, '127.0.0.1', ready));
    const context = await browser.newContext({viewport: {width: 640, height: 480}});
    context.setDefaultTimeout(kWaitMs);
    try {
      const page = answering(await context.newPage());
      const address = `http://127.0.0.1:${webServer.address().port}/?dist1=10&size=640x480`;
      const keptCaches = () => page.evaluate(async () =>
        (await caches.keys()).filter((name) => name.startsWith('va_vazuv-')));
      const style = () => page.evaluate(async () => (await fetch('page.css')).text());
      await page.goto(address);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      assert.deepEqual(await keptCaches(), [cacheOf(first)]);

      served = second;
      assert.notEqual(cacheOf(second), cacheOf(first), 'each build has a cache of its own');
      await page.reload();
      let caches = [];
      for (const until = Date.now() + kWaitMs; Date.now() < until;) {
        caches = await keptCaches();
        if (caches.length === 1 && caches[0] === cacheOf(second)) break;
        await page.waitForTimeout(100);
      }
      assert.deepEqual(caches, [cacheOf(second)], 'the second build alone is kept');
      await page.reload();
      assert.match(await style(), /the second build/, 'the page shows the second build');
    } finally {
      await context.close();
      webServer.close();
      rmSync(builds, {recursive: true, force: true});
    }
  });

  test('"Save loop" downloads the native --loop --record bytes; r while it is made is ignored',
    async () => {
      const run = {dist1: 100, width: 320, height: 600};
      const native = join(options.work, 'native-loop.gif');
      const nativeLoop = runNative(['--headless', '--dist1', String(run.dist1), '--size',
        `${run.width}x${run.height}`, '--loop', '--record', native]);
      const page = await openPage({dist1: run.dist1, size: `${run.width}x${run.height}`},
        {width: 800, height: 600});
      await titled(page, 'VA_VAZUV - Dist1 100');
      const downloading = page.waitForEvent('download', {timeout: 60_000});
      await button(page, 'Save loop').click();
      await page.keyboard.press('r');
      await titled(page, 'VA_VAZUV - Dist1 100 - making the loop');
      const download = await downloading;
      assert.equal(download.suggestedFilename(), 'va_vazuv-dist1-100-loop.gif');
      const file = join(options.work, 'page-loop.gif');
      await download.saveAs(file);
      await titled(page, 'VA_VAZUV - Dist1 100 - loop downloaded as va_vazuv-dist1-100-loop.gif');
      await nativeLoop;
      assert.ok(readFileSync(file).equals(readFileSync(native)), 'the same bytes');
      assert.ok(page.messages.some((line) =>
        /the loop of Dist1 100 is still being made; r ignored/.test(line)),
        page.messages.join('\n'));
      assert.deepEqual(policyRefusals(page), []);
      await page.context().close();
    });
  test('"Overlay comparison" lays the comparison over the canvas with its figures as text, ' +
       'Escape takes it away; "Save drawing" downloads the native drawings of the step',
    async () => {
      const page = await openPage({dist1: 100, size: '800x600'}, {width: 800, height: 600});
      await titled(page, 'VA_VAZUV - Dist1 100');
      await button(page, 'Overlay comparison').click();
      await page.waitForFunction(() => {
        const panel = document.getElementById('overlay-comparison');
        return panel && panel.isConnected && document.getElementById('overlay-marks')?.isConnected;
      }, null, kShortWait);
      const label = await page.evaluate(
        () => document.getElementById('overlay-comparison').getAttribute('aria-label'));
      assert.match(label, /^Overlay comparison of Dist1 100: .* lies 0 px \(0\.0000 px unrounded\)/);
      assert.equal(await button(page, 'Overlay comparison').getAttribute('aria-pressed'), 'true');
      const downloads = [];
      page.on('download', (download) => downloads.push(download));
      await button(page, 'Save drawing').click();
      for (let i = 0; i < 50 && downloads.length < 2; ++i) await page.waitForTimeout(100);
      const names = downloads.map((download) => download.suggestedFilename()).sort();
      assert.equal(names.length, 2, names.join(', '));
      const step = /^va_vazuv-dist1-100-step-(\d\d)\.dxf$/.exec(names[0]);
      assert.ok(step, names[0]);
      assert.equal(names[1], `va_vazuv-dist1-100-step-${step[1]}.svg`);
      for (const download of downloads) {
        const file = join(options.work, `page-${download.suggestedFilename()}`);
        await download.saveAs(file);
        const native = join(options.work, `native-${download.suggestedFilename()}`);
        await runNative(['--dist1', '100', '--drawing', native, '--step', String(Number(step[1]))]);
        assert.ok(readFileSync(file).equals(readFileSync(native)), `${file}: the native bytes`);
      }
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('overlay-comparison'), null,
        kShortWait);
      assert.deepEqual(policyRefusals(page), []);
      await page.context().close();
    });

  // What axe-core's default rules find in the page as it is now: each rule broken, with its
  // impact and the elements that break it.
  async function axeViolations(page) {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (await axe.run(document)).violations.map((violation) => ({id: violation.id,
        impact: violation.impact,
        nodes: violation.nodes.map((node) => node.target.join(' ')).slice(0, 5)})));
    return violations;
  }

  // The fields of the accessibility tree named Dist1 (the slider is none), as its snapshot
  // says them.
  async function fieldsNamedDist1(page) {
    const tree = await page.locator('body').ariaSnapshot();
    return tree.split('\n').filter((line) =>
      /- (textbox|spinbutton|searchbox|combobox) "Dist1"/.test(line)).map((line) => line.trim());
  }

  // Collects the page's layout shifts from its start, each with what moved (an init script).
  function recordLayoutShifts() {
    window.layoutShifts = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.layoutShifts.push({value: entry.value,
          moved: entry.sources.map((source) => source.node?.id || source.node?.nodeName)});
      }
    }).observe({type: 'layout-shift', buffered: true});
  }
  const layoutShifts = (page) => page.evaluate(() => window.layoutShifts);

  // Each state of the page a user meets, reached by keys as a user would, on a laptop and a
  // phone: axe-core finds nothing in any of them, and at the prompt the card's field is the
  // only one named Dist1. Nothing moves as the program arrives, at the prompt or in a run.
  const kAxeDevices = [
    {name: 'laptop', viewport: {width: 1366, height: 768}, options: {}},
    {name: 'phone', viewport: {width: 390, height: 844},
      options: {hasTouch: true, isMobile: true}},
  ];
  for (const device of kAxeDevices) {
    test(`on a ${device.name} axe-core finds nothing at the prompt, in a run, with the key ` +
         'table, the sine fit and the overlay comparison, and after a slip in the address',
    async () => {
      const found = [];
      const check = async (page, state) => {
        const violations = await axeViolations(page);
        if (violations.length > 0) found.push(`${state}: ${JSON.stringify(violations)}`);
      };
      const prompt = await openPage({}, device.viewport, device.options, recordLayoutShifts);
      await prompt.waitForSelector('#prompt-card:not([hidden])', kShortWait);
      await prompt.waitForTimeout(300);
      assert.deepEqual(await layoutShifts(prompt), [], 'at the prompt');
      await check(prompt, 'at the prompt');
      assert.deepEqual(await fieldsNamedDist1(prompt), ['- spinbutton "Dist1"']);
      await prompt.context().close();

      const slip = await openPage({dist1: 'abc'}, device.viewport, device.options);
      await slip.waitForFunction(() =>
        document.getElementById('prompt-card-reason')?.textContent !== '', null, kShortWait);
      await check(slip, 'after a slip');
      assert.deepEqual(await fieldsNamedDist1(slip), ['- spinbutton "Dist1"']);
      await slip.context().close();

      const page = await openPage({dist1: 100}, device.viewport, device.options,
        recordLayoutShifts);
      await titled(page, 'VA_VAZUV - Dist1 100');
      await page.waitForTimeout(300);
      assert.deepEqual(await layoutShifts(page), [], 'in a run');
      await check(page, 'in a run');
      await page.keyboard.press('F1');
      await page.waitForSelector('#keys', kShortWait);
      await check(page, 'with the key table');
      await page.keyboard.press('F1');
      await page.waitForSelector('#keys', {state: 'detached', ...kShortWait});
      await page.keyboard.press('a');
      await page.waitForSelector('#sine-fit', kShortWait);
      await check(page, 'with the sine fit');
      await page.keyboard.press('Escape');
      await page.waitForSelector('#sine-fit', {state: 'detached', ...kShortWait});
      await page.keyboard.press('o');
      await page.waitForSelector('#overlay-comparison', kShortWait);
      await check(page, 'with the overlay comparison');
      await page.context().close();
      assert.deepEqual(found, []);
    });
  }

  // The table of figures over the panel `layer` as CSV lines, once it holds `expected` (or
  // after a short wait, as it is then).
  async function figuresTable(page, layer, expected) {
    const text = (layer) => {
      const table = document.getElementById(`${layer}-figures`);
      return table && [...table.rows]
        .map((row) => [...row.cells].map((cell) => cell.textContent).join(',') + '\n').join('');
    };
    let shown = null;
    for (const until = Date.now() + kShortWait.timeout; Date.now() < until;) {
      shown = await page.evaluate(text, layer);
      if (shown === expected) break;
      await page.waitForTimeout(100);
    }
    return shown;
  }

  // The last block of a CSV file the native program writes to standard output with `args`.
  async function nativeFigures(args) {
    const {stdout} = await runNative(args);
    return stdout.slice(stdout.lastIndexOf('\n\n') + 2);
  }

  test('the sine fit\'s and the overlay comparison\'s figures are a table a screen reader ' +
       'reads, with the native --analysis and --proof figures, following a restart', async () => {
    const page = await openPage({dist1: 100}, {width: 1366, height: 768});
    await titled(page, 'VA_VAZUV - Dist1 100');
    const views = [
      {key: 'a', layer: 'sine-fit', option: '--analysis', caption: () => 'Sine fit'},
      {key: 'o', layer: 'overlay-comparison', option: '--proof',
        caption: (dist1) => `Overlay comparison of Dist1 ${dist1}:`},
    ];
    for (const view of views) {
      await page.keyboard.press(view.key);
      for (const dist1 of [100, 101]) {
        if (dist1 === 101) await page.keyboard.press('ArrowUp');
        const native = await nativeFigures(['--dist1', String(dist1), view.option, '-']);
        assert.equal(await figuresTable(page, view.layer, native), native,
          `${view.layer} at Dist1 ${dist1}`);
      }
      const table = page.locator(`#${view.layer}-figures`);
      // A table by its role, named by its caption, as a screen reader finds it.
      await page.getByRole('table', {name: view.caption(101)}).waitFor(kShortWait);
      // Selected and copied as text, whatever the panel's pixels.
      const selected = await table.evaluate((element) => {
        getSelection().selectAllChildren(element);
        return getSelection().toString();
      });
      assert.match(selected, view.layer === 'sine-fit' ? /xResultant\s+\d+\.\d{4}/ :
        /xLBig\s+xRBig\s+\d+\s+\d+\.\d{4}/);
      await page.keyboard.press('Escape');
      await table.waitFor({state: 'detached', ...kShortWait});
      await page.keyboard.press('ArrowDown');
      await titled(page, 'VA_VAZUV - Dist1 100');
    }
    await page.context().close();
  });
});
