// What a first visit downloads, from a fresh profile through nginx: the
// title page within 300 KB and a page of text within 150 KB, on a desktop
// window (the facsimile) and on a phone (the reading view, with its own
// pictures and script). Every page's weight on the desktop is written to
// out/weight/first-load.txt, as the sizes stand; in CI (CI=true), where each
// browser started counts twice, only the pages with a budget are measured.
// The service worker's filling of its store after the page has loaded is
// not the page's weight: it is the book kept for offline reading.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { screens } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { outFolder, siteDir } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';

const budgets = [
  { file: 'index.html', bytes: 300_000 },
  { file: 'frmStoria.html', bytes: 150_000 },
  { file: 'frmRacconto.html', bytes: 150_000 },
];

let site;

before(async () => {
  site = await serveSite(siteDir);
});

after(async () => {
  await site?.close();
});

const forms = [
  { name: 'desktop', viewport: { width: 1280, height: 800 }, view: 'originale' },
  { name: 'phone', viewport: { width: 390, height: 844 }, view: 'lettura' },
];

// Bytes over the wire and requests until the page has loaded, its fonts and
// pictures included, in a browser that has seen nothing of the site; and the
// view it showed.
async function firstLoad(file, viewport) {
  const browser = await startBrowser({ viewport });
  try {
    const { page } = browser;
    await page.goto(site.url + file, { waitUntil: 'load' });
    return await page.evaluate(async () => {
      await document.fonts.ready;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), requests: entries.length,
               view: document.documentElement.dataset.view };
    });
  } finally {
    await browser.close();
  }
}

test('first loads stay within their budgets, in both views', async () => {
  const lines = [];
  const over = [];
  const budgeted = screens.filter((s) => budgets.some((b) => b.file === s.file));
  for (const { name, viewport, view } of forms) {
    const measured = process.env.CI === 'true' || name === 'phone' ? budgeted : screens;
    for (const screen of measured) {
      const { bytes, requests, view: shown } = await firstLoad(screen.file, viewport);
      assert.equal(shown, view, `${screen.file} on a ${name} shows the ${view} view`);
      lines.push(`${name}\t${screen.file}\t${(bytes / 1000).toFixed(1)} KB\t${requests} requests`);
      const budget = budgets.find((b) => b.file === screen.file);
      if (budget && bytes > budget.bytes) over.push(`${name} ${screen.file}: ${bytes} bytes, budget ${budget.bytes}`);
    }
  }
  writeFileSync(path.join(outFolder('weight'), 'first-load.txt'), lines.join('\n') + '\n');
  console.log(lines.join('\n'));
  assert.deepEqual(over, []);
});
