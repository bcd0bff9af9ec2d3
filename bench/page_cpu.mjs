// What the browser page costs, beside what any page costs: CPU time of all chromium processes
// (headless, software rendering, as the browser tests run it) over some seconds at 1920x1080,
// for VA_VAZUV's page running the animation at Dist1 100, a bare page that only requests an
// animation frame at every retrace, an idle page with a canvas of the same size, a page that
// only changes a corner of its canvas once per hold (a timer, then an animation frame: the
// least any animation at this pace costs the browser) and VA_VAZUV's page hidden; VA_VAZUV's
// page is measured once its toolbar has faded out, as it does while the run goes on and the
// pointer rests; and the seamless loop the r key keeps, made by the page's worker while the
// animation goes on. Then the page's own frame timings (Module.frameTimes, medians:
// composing and presenting per frame, the time from one picture to the next) beside the
// native frame time of the Release benchmark (vv_bench, BM_WholeFrame), so that the ratios
// can be checked on any machine. Each page gets a browser of its own.
//
//   node bench/page_cpu.mjs [--page build/web] [--deps build/web-test]
//     [--bench build/bench/vv_bench] [--seconds 20] [--chromium /usr/bin/chromium]
//
// Needs the page (scripts/web --build), playwright-core (scripts/web-deps test) and, for the
// native figure, the Release benchmark:
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release && cmake --build build/bench --target vv_bench
// Targets: the page's share at most 1.15 times the corner page's; hidden, at most 0.5 points
// above the idle page; composing at most 2.5 times the native frame; presenting at most
// 0.4 ms; pictures eleven retraces apart (174 to 186 ms at 60 Hz).

import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync, readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {parseArgs} from 'node:util';

import {median, openProgram, pageOptions, servedPage, withPage} from './page_browser.mjs';

const root = resolve(new URL('..', import.meta.url).pathname);
const {values: options} = parseArgs({
  options: {
    ...pageOptions,
    bench: {type: 'string', default: join(root, 'build/bench/vv_bench')},
    seconds: {type: 'string', default: '20'},
  },
});
const seconds = Number(options.seconds);
const kViewport = {width: 1920, height: 1080};
// A browser just started is busy for some seconds (compiling, caches), whatever its page.
const kSettleMs = 8000;

// utime + stime of every process below this one (the browser and all its helpers), in ticks.
function descendantTicks() {
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'latin1');
    } catch {
      continue;  // gone meanwhile
    }
    // Fields after the command name, which may hold spaces: state ppid ... utime stime.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(entry), Number(fields[1]));
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, own] of ticks) {
    for (let up = parents.get(pid); up !== undefined; up = parents.get(up)) {
      if (up === process.pid) {
        total += own;
        break;
      }
    }
  }
  return total;
}
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString());

// Percent of one core that the browser used over `seconds`, once it has settled.
async function browserShare(page) {
  await page.waitForTimeout(kSettleMs);
  const before = descendantTicks();
  await page.waitForTimeout(seconds * 1000);
  return (100 * (descendantTicks() - before)) / ticksPerSecond / seconds;
}

// Pages for comparison, as large as the program's canvas.
const kCanvas = `<style>html, body { margin: 0; background: #000; overflow: hidden; }</style>
<canvas width="${kViewport.width}" height="${kViewport.height}"></canvas>
<script>
  const context = document.querySelector('canvas').getContext('2d', {alpha: false});
  context.fillStyle = '#000';
  context.fillRect(0, 0, ${kViewport.width}, ${kViewport.height});
</script>`;
const kBare = `${kCanvas}<script>requestAnimationFrame(function next() { requestAnimationFrame(next); });</script>`;
const kPerHold = `${kCanvas}<script>
  const corner = new ImageData(64, 64);
  let shade = 0;
  setInterval(() => requestAnimationFrame(() => {
    corner.data.fill(++shade & 255);
    context.putImageData(corner, 0, 0);
  }), 11000 / 60);
</script>`;

// Makes the page hidden as far as it can tell (headless chromium keeps its pages visible).
function hide(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => hidden ? 'hidden' : 'visible'});
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The page's frame times from frame `from` on.
function frameTimesSince(page, from) {
  return page.evaluate((from) => {
    const times = Module.frameTimes;
    return {composeMs: times.composeMs.slice(from), presentMs: times.presentMs.slice(from),
      shownAtMs: (times.shownAtMs || []).slice(from)};
  }, from);
}

const server = await servedPage(options.page);
const openProgramPage = (page) => openProgram(page, server.url, kViewport);
const polled = (page) => page.evaluate(() => Module.frameTimes.composeMs.length);

try {
  const idle = await withPage(options, kViewport, (page) => page.setContent(kCanvas), browserShare);
  const bare = await withPage(options, kViewport, (page) => page.setContent(kBare), browserShare);
  const perHold = await withPage(options, kViewport, (page) => page.setContent(kPerHold), browserShare);
  const running = await withPage(options, kViewport, openProgramPage, async (page) => {
    const from = await polled(page);
    const share = await browserShare(page);
    return {share, times: await frameTimesSince(page, from)};
  });
  const hidden = await withPage(options, kViewport, openProgramPage, async (page) => {
    await hide(page, true);
    await page.waitForTimeout(500);  // to the next hold
    const stoppedAt = await polled(page);
    const share = await browserShare(page);
    const framesWhileHidden = (await polled(page)) - stoppedAt;
    await hide(page, false);
    await page.waitForFunction((stoppedAt) => Module.frameTimes.composeMs.length > stoppedAt + 2,
      stoppedAt, {timeout: 5000}).catch(() => {});
    return {share, framesWhileHidden, goesOn: (await polled(page)) > stoppedAt + 2};
  });
  // The loop the r key keeps, made by the page's worker while the animation goes on: how
  // long it takes, and the longest time between two pictures meanwhile.
  const loop = await withPage(options, kViewport, openProgramPage, async (page) => {
    const from = await polled(page);
    const downloading = page.waitForEvent('download', {timeout: 300_000});
    const started = Date.now();
    await page.keyboard.press('r');
    await downloading;
    const madeMs = Date.now() - started;
    const shown = (await frameTimesSince(page, from)).shownAtMs;
    const gaps = shown.slice(1).map((at, i) => at - shown[i]);
    return {madeMs, longestGapMs: Math.max(...gaps), pictures: shown.length};
  });

  const {times} = running;
  const gaps = times.shownAtMs.slice(1).map((at, i) => at - times.shownAtMs[i]);
  const composeMs = median(times.composeMs);
  const presentMs = median(times.presentMs);
  const fmt = (value, digits = 1) => value.toFixed(digits);
  console.log(`chromium CPU over ${seconds} s at ${kViewport.width}x${kViewport.height}, % of one core:`);
  console.log(`  VA_VAZUV page, Dist1 100   ${fmt(running.share)}%` +
    `  (${fmt(running.share / perHold, 2)} times the corner page's, toolbar faded out;` +
    ` target at most 1.15)`);
  console.log(`  bare animation-frame page  ${fmt(bare)}%`);
  console.log(`  idle page with a canvas    ${fmt(idle)}%`);
  console.log(`  a corner changed per hold  ${fmt(perHold)}%` +
    `  (${fmt(perHold / bare * 100, 0)}% of the bare page's: the browser's own cost of a new picture)`);
  console.log(`  VA_VAZUV page hidden       ${fmt(hidden.share)}%` +
    `  (${fmt(hidden.share - idle)} points above the idle page; target at most 0.5);` +
    ` ${hidden.framesWhileHidden} frames while hidden, ` +
    `${hidden.goesOn ? 'goes on when shown' : 'DID NOT GO ON when shown'}`);
  console.log(`page frame times over ${times.composeMs.length} frames (medians):` +
    ` composing ${fmt(composeMs, 3)} ms, presenting ${fmt(presentMs, 3)} ms` +
    ' (target at most 0.4 ms)');
  if (gaps.length) {
    const sorted = [...gaps].sort((a, b) => a - b);
    console.log(`  pictures ${fmt(median(gaps))} ms apart (median), from ${fmt(sorted[0])} to ` +
      `${fmt(sorted[sorted.length - 1])} ms over ${gaps.length} frames` +
      ' (eleven retraces: 174 to 186 ms at 60 Hz)');
  }
  console.log(`the loop GIF (r) made by the page's worker in ${fmt(loop.madeMs / 1000, 2)} s;` +
    ` the longest time between pictures meanwhile ${fmt(loop.longestGapMs)} ms` +
    ` (target: at most one retrace more than the hold, 200 ms at 60 Hz)`);
  if (existsSync(options.bench)) {
    const report = JSON.parse(execFileSync(options.bench, ['--benchmark_filter=WholeFrame$',
      '--benchmark_format=json', '--benchmark_repetitions=5',
      '--benchmark_report_aggregates_only=true'], {maxBuffer: 1 << 24}).toString());
    const result = report.benchmarks.find((entry) => entry.aggregate_name === 'median');
    const nativeMs = result.real_time / (result.time_unit === 'us' ? 1e3 : result.time_unit === 'ns' ? 1e6 : 1);
    console.log(`native whole frame (vv_bench BM_WholeFrame, median) ${fmt(nativeMs, 3)} ms:` +
      ` composing is ${fmt(composeMs / nativeMs, 2)} times that (target at most 2.5)`);
  } else {
    console.log(`no native figure: ${options.bench} is missing (cmake -S . -B build/bench ` +
      '-DCMAKE_BUILD_TYPE=Release && cmake --build build/bench --target vv_bench)');
  }
} finally {
  server.close();
}
