// What the page's benchmarks share: their options, chromium as the browser tests run it, a
// fresh browser per measurement, and the program's page past its start.

import {existsSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, resolve} from 'node:path';

import {servePage} from '../tools/serve_page.mjs';

const root = resolve(new URL('..', import.meta.url).pathname);

// parseArgs options: the built page, playwright-core's folder and the browser.
export const pageOptions = {
  page: {type: 'string', default: join(root, 'build/web')},
  deps: {type: 'string', default: join(root, 'build/web-test')},
  chromium: {type: 'string', default: '/usr/bin/chromium'},
};

// As the browser tests run chromium: nothing reaches past this machine.
const kChromiumArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--force-color-profile=srgb',
];

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[sorted.length >> 1] : NaN;
};

// Serves the built page, cross-origin isolated for the clock's microseconds.
export function servedPage(dir) {
  for (const file of ['index.html', 'va_vazuv.js', 'va_vazuv.wasm']) {
    if (!existsSync(join(dir, file))) {
      throw new Error(`${join(dir, file)} is missing: scripts/web --build makes it`);
    }
  }
  return servePage(dir, 0, {isolated: true});
}

// Runs `measure` on a fresh browser with one page of `viewport`'s size, opened by `open`.
export async function withPage(options, viewport, open, measure) {
  const {chromium} = createRequire(join(resolve(options.deps), 'package.json'))('playwright-core');
  const browser = await chromium.launch({executablePath: options.chromium, args: kChromiumArgs});
  try {
    const context = await browser.newContext({viewport, deviceScaleFactor: 1});
    const page = await context.newPage();
    await open(page);
    return await measure(page);
  } finally {
    await browser.close();
  }
}

// The program at Dist1 100 on a desktop of `viewport`'s size, shown 1:1, past its start-up
// and first frames, its toolbar faded out as it does while the run goes on and the pointer
// rests.
export async function openProgram(page, url, viewport) {
  await page.goto(`${url}?dist1=100&size=${viewport.width}x${viewport.height}&fit=0`);
  await page.waitForFunction(() => Module.frameTimes && Module.frameTimes.composeMs.length >= 5,
    null, {timeout: 60_000});
  await page.waitForFunction(() => document.getElementById('toolbar').classList.contains('resting'),
    null, {timeout: 60_000});
}
