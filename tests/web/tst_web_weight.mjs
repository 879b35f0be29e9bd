// What a first visit downloads, from a fresh profile through nginx: the
// title page within 300 KB and a page of text within 150 KB. Every page's
// weight is written to out/weight/first-load.txt, as the sizes stand.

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

// Bytes over the wire and requests until the page has loaded, its fonts and
// pictures included, in a browser that has seen nothing of the site.
async function firstLoad(file) {
  const browser = await startBrowser({ viewport: { width: 1280, height: 800 } });
  try {
    const { page } = browser;
    await page.goto(site.url + file, { waitUntil: 'load' });
    return await page.evaluate(async () => {
      await document.fonts.ready;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), requests: entries.length };
    });
  } finally {
    await browser.close();
  }
}

test('first loads stay within their budgets', async () => {
  const lines = [];
  const over = [];
  for (const screen of screens) {
    const { bytes, requests } = await firstLoad(screen.file);
    lines.push(`${screen.file}\t${(bytes / 1000).toFixed(1)} KB\t${requests} requests`);
    const budget = budgets.find((b) => b.file === screen.file);
    if (budget && bytes > budget.bytes) over.push(`${screen.file}: ${bytes} bytes, budget ${budget.bytes}`);
  }
  writeFileSync(path.join(outFolder('weight'), 'first-load.txt'), lines.join('\n') + '\n');
  console.log(lines.join('\n'));
  assert.deepEqual(over, []);
});
