// How much longer a hold gets in the browser page while the sine fit (the a key) first shows,
// follows restarts and hides, beside the same restarts without it: headless chromium with
// software rendering, as the browser tests run it, at 1366x768 (a laptop) and 1920x1080, at
// Dist1 100 with the toolbar faded out. Each event is timed from the page's own picture
// times (Module.frameTimes.shownAtMs): the time from the picture before the key was taken to
// the first one after, less the run's median time between pictures (the normal hold).
//
//   node bench/page_sine_fit.mjs [--page build/web] [--deps build/web-test]
//     [--restarts 8] [--key a] [--chromium /usr/bin/chromium]
//
// With --key o the same for the overlay comparison, and the holds while its marks move (the
// longest of them in the second after it first shows).
//
// Needs the page (scripts/web --build) and playwright-core (scripts/web-deps test).
// Target: showing, following and hiding make no hold longer than normal by more than one
// retrace (16.7 ms at 60 Hz); a restart while the panel shows is set beside a restart
// without it.

import {parseArgs} from 'node:util';

import {median, openProgram, pageOptions, servedPage, withPage} from './page_browser.mjs';

const {values: options} = parseArgs({
  options: {...pageOptions, restarts: {type: 'string', default: '8'},
    key: {type: 'string', default: 'a'}},
});
const viewKey = options.key;
const viewName = viewKey === 'o' ? 'the overlay comparison' : 'the sine fit';
const restarts = Number(options.restarts);
const kRetraceMs = 1000 / 60;

// Presses `key` on the page and resolves, once the run has shown three pictures more, to how
// much longer than `normalMs` the time from the picture before the key was taken to the
// first one after it was.
async function extraAfter(page, key, normalMs) {
  const {pressedAt, count} = await page.evaluate(() => ({
    pressedAt: performance.now(), count: Module.frameTimes.shownAtMs.length}));
  await page.keyboard.press(key);
  await page.waitForFunction((count) => Module.frameTimes.shownAtMs.length >= count + 3, count,
    {timeout: 10_000});
  const shown = await page.evaluate(() => Module.frameTimes.shownAtMs);
  // The key waits in the queue until the hold in progress ends, whose picture may show just
  // before or after the press: the longer of the two times around the first picture after it.
  const first = shown.findIndex((at) => at > pressedAt);
  return Math.max(shown[first] - shown[first - 1], shown[first + 1] - shown[first]) - normalMs;
}

// The normal hold, then restarts without the panel, its first show, restarts with it, its
// hiding and a second show; each restart (Up) half a second after the last event.
async function measure(page) {
  await page.waitForTimeout(2000);
  const shown = await page.evaluate(() => Module.frameTimes.shownAtMs.slice(-11));
  const normalMs = median(shown.slice(1).map((at, i) => at - shown[i]));
  const pause = () => page.waitForTimeout(500);
  const restartsExtra = async () => {
    const extras = [];
    for (let i = 0; i < restarts; ++i) {
      extras.push(await extraAfter(page, 'ArrowUp', normalMs));
      await pause();
    }
    return extras;
  };
  const without = await restartsExtra();
  const before = await page.evaluate(() => Module.frameTimes.shownAtMs.length);
  const firstShow = await extraAfter(page, viewKey, normalMs);
  // The holds of the second after it showed, while the overlay comparison's marks move.
  await page.waitForTimeout(1200);
  const moved = await page.evaluate((before) => Module.frameTimes.shownAtMs.slice(before), before);
  const moving = Math.max(...moved.slice(1).map((at, i) => at - moved[i])) - normalMs;
  await pause();
  const following = await restartsExtra();
  const hiding = await extraAfter(page, viewKey, normalMs);
  await pause();
  const showingAgain = await extraAfter(page, viewKey, normalMs);
  return {normalMs, without, firstShow, moving, following, hiding, showingAgain};
}

const server = await servedPage(options.page);
try {
  for (const viewport of [{width: 1366, height: 768}, {width: 1920, height: 1080}]) {
    const result = await withPage(options, viewport,
      (page) => openProgram(page, server.url, viewport), measure);
    const fmt = (ms) => `${ms >= 0 ? '+' : ''}${ms.toFixed(1)} ms`;
    const spread = (extras) => `median ${fmt(median(extras))}, largest ` +
      `${fmt(Math.max(...extras))} over ${extras.length}`;
    // Picture times are whole retraces on the browser's clock, give or take its rounding.
    const withinTarget = (ms) => ms <= kRetraceMs + 0.5 ? 'within one retrace' : 'OVER one retrace';
    const followingCost = Math.max(...result.following) - Math.max(...result.without);
    console.log(`${viewName} in the page at ${viewport.width}x${viewport.height}: a hold is ` +
      `${result.normalMs.toFixed(1)} ms; beyond it:`);
    console.log(`  first show      ${fmt(result.firstShow)} (${withinTarget(result.firstShow)})`);
    console.log(`  while moving    ${fmt(result.moving)} (${withinTarget(result.moving)})`);
    console.log(`  show again      ${fmt(result.showingAgain)} ` +
      `(${withinTarget(result.showingAgain)})`);
    console.log(`  hide            ${fmt(result.hiding)} (${withinTarget(result.hiding)})`);
    console.log(`  restart without ${spread(result.without)}`);
    console.log(`  restart with it ${spread(result.following)}: the largest ` +
      `${fmt(followingCost)} beside the largest without (${withinTarget(followingCost)})`);
  }
} finally {
  server.close();
}
