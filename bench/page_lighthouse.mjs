// The page as Lighthouse judges it: served by a plain static server (no compression), at the
// prompt and with dist1=100, as Lighthouse's default mobile run (a phone on a slow network and
// CPU) and its desktop preset, with Debian's chromium. Prints for each run the four scores, the
// cumulative layout shift and the largest contentful paint. The page's targets: performance
// at least 0.95, accessibility, best practices and SEO 1.0, layout shift at most 0.02, the
// largest paint within 2.5 s on the phone.
//
//   node bench/page_lighthouse.mjs [--page build/web] [--lighthouse build/bench-lighthouse]
//     [--chromium /usr/bin/chromium] [--runs N]
//
// Lighthouse (pinned in bench/lighthouse, about 110 MB) is installed into --lighthouse with
// npm ci when missing or when the lock file changed. --runs N runs each N times and prints
// the median of each figure (default 1).

import {execFileSync} from 'node:child_process';
import {copyFileSync, existsSync, mkdirSync, readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';

import {servePage} from '../tools/serve_page.mjs';

const root = resolve(new URL('..', import.meta.url).pathname);
const {values: options} = parseArgs({
  options: {
    page: {type: 'string', default: join(root, 'build/web')},
    lighthouse: {type: 'string', default: join(root, 'build/bench-lighthouse')},
    chromium: {type: 'string', default: '/usr/bin/chromium'},
    runs: {type: 'string', default: '1'},
  },
});
const runs = Number(options.runs);
if (!Number.isInteger(runs) || runs < 1) throw new Error(`--runs ${options.runs}: a count`);
if (!existsSync(join(options.page, 'index.html'))) {
  throw new Error(`${options.page} holds no page: build it with scripts/web --build`);
}

// Lighthouse as bench/lighthouse pins it, installed when missing or when its lock changed.
const deps = resolve(options.lighthouse);
const lock = join(root, 'bench/lighthouse/package-lock.json');
if (!existsSync(join(deps, 'node_modules/lighthouse')) || !existsSync(join(deps, 'package-lock.json')) ||
    !readFileSync(lock).equals(readFileSync(join(deps, 'package-lock.json')))) {
  mkdirSync(deps, {recursive: true});
  copyFileSync(join(root, 'bench/lighthouse/package.json'), join(deps, 'package.json'));
  copyFileSync(lock, join(deps, 'package-lock.json'));
  execFileSync('npm', ['ci', '--prefix', deps, '--ignore-scripts', '--no-audit', '--no-fund',
    '--loglevel=error'], {stdio: 'inherit'});
}
const requireDep = createRequire(join(deps, 'package.json'));
const importDep = (name) => import(pathToFileURL(requireDep.resolve(name)).href);
const {default: lighthouse} = await importDep('lighthouse');
const {default: desktopConfig} = await importDep('lighthouse/core/config/desktop-config.js');
const chromeLauncher = await importDep('chrome-launcher');

const kPresets = [
  {name: 'phone', config: undefined},
  {name: 'laptop', config: desktopConfig},
];
const kPlaces = [
  {name: 'prompt', query: ''},
  {name: 'dist1=100', query: '?dist1=100'},
];
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const server = await servePage(options.page);
// A fresh browser for each run: nothing kept from the run before (no cache, no service worker).
async function audit(url, config) {
  const chrome = await chromeLauncher.launch({
    chromePath: options.chromium,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const result = await lighthouse(url, {port: chrome.port, output: 'json', logLevel: 'error'},
      config);
    const lhr = result.lhr;
    const failing = [];
    for (const name of kCategories) {
      for (const ref of lhr.categories[name].auditRefs) {
        const item = lhr.audits[ref.id];
        if (ref.weight > 0 && item.score !== null && item.score < 1) failing.push(ref.id);
      }
    }
    return {
      scores: kCategories.map((name) => lhr.categories[name].score),
      cls: lhr.audits['cumulative-layout-shift'].numericValue,
      lcpMs: lhr.audits['largest-contentful-paint'].numericValue,
      failing,
    };
  } finally {
    await chrome.kill();
  }
}

try {
  console.log('run                   perf  a11y  best  seo   CLS     LCP');
  for (const preset of kPresets) {
    for (const place of kPlaces) {
      const results = [];
      for (let i = 0; i < runs; ++i) results.push(await audit(server.url + place.query, preset.config));
      const scores = kCategories.map((_, k) => median(results.map((r) => r.scores[k])));
      const cls = median(results.map((r) => r.cls));
      const lcp = median(results.map((r) => r.lcpMs));
      const failing = [...new Set(results.flatMap((r) => r.failing))];
      console.log(`${`${preset.name}, ${place.name}`.padEnd(22)}` +
        scores.map((score) => score.toFixed(2).padEnd(6)).join('') +
        `${cls.toFixed(3).padEnd(8)}${(lcp / 1000).toFixed(2)} s` +
        (failing.length ? `  below 1: ${failing.join(', ')}` : ''));
    }
  }
} finally {
  server.close();
}
