// The browser page in Debian's chromium, headless, against the native program: the canvas
// after K frames must equal, pixel for pixel, frame K of a native headless run with the same
// Dist1 and desktop size; Dist1 typed into the prompt on the canvas gives the same frames as
// --dist1; the page fills a viewport of the frame's size 1:1 and scales into any other;
// Escape ends the program and a bad query value is refused with the program's message.
//
//   node tests/web/page_test.mjs --page build/web --program build/debug/va_vazuv \
//     --deps build/web-test --work build/debug/test-output/web
//
// --deps is the folder where scripts/web-deps installed playwright-core (tests/web's
// package.json). Set VV_BROWSER_TESTS=0 to skip (exit status 77); otherwise anything missing
// is a failure.

import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {parseArgs} from 'node:util';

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
const {chromium} = createRequire(join(resolve(options.deps), 'package.json'))('playwright-core');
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

// Frame `frames` of a native headless run, as raw RGB.
function nativeFrame({dist1, width, height, frames}) {
  const dir = mkdtempSync(join(tmpdir(), 'vv-native-'));
  try {
    execFileSync(options.program, ['--headless', '--dist1', String(dist1), '--size',
      `${width}x${height}`, '--frames', String(frames), '--record', dir], {stdio: 'ignore'});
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

before(async () => {
  server = await servePage(pageDir);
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

// Opens the page with `query` in a viewport of width x height CSS pixels at device pixel
// ratio 1. The page's messages (size line, errors) are collected.
async function openPage(query, viewport) {
  const context = await browser.newContext({viewport, deviceScaleFactor: 1});
  const page = await context.newPage();
  page.messages = [];
  page.on('console', (message) => page.messages.push(message.text()));
  page.on('pageerror', (error) => page.messages.push(`page error: ${error.message}`));
  await page.goto(`${server.url}?${new URLSearchParams(query)}`);
  return page;
}

async function waitForEnd(page) {
  await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, null,
    {timeout: 60_000});
  return page.evaluate(() => ({
    status: document.body.dataset.exitStatus,
    note: document.getElementById('note').textContent,
    frameTimes: Module.frameTimes,
  }));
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
      const page = await openPage(
        {dist1: run.dist1, size: `${run.width}x${run.height}`, frames: run.frames},
        {width: run.width, height: run.height});
      const end = await waitForEnd(page);
      assert.equal(end.status, '0', page.messages.join('\n'));
      assert.match(end.note, /Reload the page to start again/);
      assert.ok(page.messages.includes(`${run.width}=width x${run.height}=height x32=depth\r`),
        `the size line is logged: ${page.messages.join('\n')}`);
      const expected = nativeFrame(run);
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

  test('scales a frame into a larger viewport with its aspect, pixels as squares', async () => {
    // 640x480 into 1280x1000: twice the size, 1280x960, centred between black bars.
    const run = {dist1: 77, width: 640, height: 480, frames: 1};
    const page = await openPage({dist1: 77, size: '640x480', frames: 1},
      {width: 1280, height: 1000});
    assert.equal((await waitForEnd(page)).status, '0');
    await page.evaluate(() => document.getElementById('note').remove());
    const frame = nativeFrame(run);
    const expected = Buffer.alloc(1280 * 1000 * 3);
    for (let y = 0; y < 960; ++y) {
      for (let x = 0; x < 1280; ++x) {
        const from = (Math.floor(y / 2) * 640 + Math.floor(x / 2)) * 3;
        frame.copy(expected, ((y + 20) * 1280 + x) * 3, from, from + 3);
      }
    }
    assertSamePicture(expected, await screenshotRgb(page, 'page-scaled'), 1280, 'page-scaled');
    await page.context().close();
  });

  test('Dist1 typed and edited after Alt+Enter gives the frames of --dist1', async () => {
    const run = {dist1: 100, width: 1024, height: 768, frames: 2};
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
    assertSamePicture(nativeFrame(run), await canvasRgb(page), run.width, 'canvas-typed');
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

  test('a bad query value is refused with the program message', async () => {
    const page = await openPage({dist1: 500}, {width: 800, height: 600});
    const end = await waitForEnd(page);
    assert.equal(end.status, '2');
    assert.match(end.note, /option --dist1: '500' is out of range/);
    await page.context().close();
  });
});
