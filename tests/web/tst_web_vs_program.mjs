// Each page of the web edition against the program's own render of the same
// screen: the screen region of the browser window made 800 x 553, the program
// drawing a client area of that size (olio-render-screens --size 800x553).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import path from 'node:path';

import { screens } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { cellSize, compareStructure } from './lib/cells.mjs';
import { siteDir, outFolder } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';

const rendersDir = path.resolve(process.env.OLIO_PROGRAM_RENDERS ?? '');
const region = { width: 800, height: 553 };
// Cells inked in both pictures or in neither, of all cells, per page.
const minimumAgreement = 0.9;
// The mean difference of a pixel's channels (0 to 255), per page: hinting
// moves the edges of letters, a wrong colour or a shifted picture moves more.
const maximumMeanDifference = 20;

let site, browser, page;
const rows = [];

before(async () => {
  site = await serveSite(siteDir);
  browser = await startBrowser();
  page = browser.page;
});

after(async () => {
  const lines = [
    `cells of ${cellSize} px, tolerance per page: agreement >= ${minimumAgreement * 100}%, mean diff <= ${maximumMeanDifference}`,
    `${'screen'.padEnd(30)} ${'agreement'.padStart(9)} ${'inked web'.padStart(9)} ${'inked prog'.padStart(10)} ${'mean diff'.padStart(9)}`,
    ...rows.map((r) => `${r.name.padEnd(30)} ${(r.agreement * 100).toFixed(1).padStart(8)}% ${String(r.inkedFirst).padStart(9)} `
      + `${String(r.inkedSecond).padStart(10)} ${r.meanDifference.toFixed(1).padStart(9)}`),
  ];
  if (rows.length) {
    const mean = rows.reduce((sum, r) => sum + r.agreement, 0) / rows.length;
    lines.push(`mean agreement ${(mean * 100).toFixed(1)}% over ${rows.length} screens; lowest `
      + `${(Math.min(...rows.map((r) => r.agreement)) * 100).toFixed(1)}%`);
  }
  writeFileSync(path.join(outFolder('compare'), 'table.txt'), lines.join('\n') + '\n');
  console.log(lines.join('\n'));
  await browser?.close();
  await site?.close();
});

// The screen region, below the menu bar, made exactly 800 x 553 pixels.
async function screenRegion(file) {
  await page.setViewportSize({ width: region.width, height: region.height + 200 });
  await page.goto(site.url + file);
  const menuHeight = await page.$eval('nav.menu', (nav) => Math.round(nav.getBoundingClientRect().bottom));
  await page.setViewportSize({ width: region.width, height: region.height + menuHeight });
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const box = await page.$eval('main.screen', (main) => {
    const r = main.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const back = await page.$eval('body', (body) => getComputedStyle(body).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
  const png = await page.screenshot({ clip: { x: 0, y: menuHeight, ...region } });
  return { png, box, menuHeight, back };
}

for (const screen of screens) {
  test(`${screen.file} agrees with the program's ${screen.name}`, async () => {
    const renderFile = path.join(rendersDir, `${screen.name}.png`);
    assert.ok(existsSync(renderFile), `the program's render ${renderFile} exists`);
    const { png, box, back } = await screenRegion(screen.file);
    writeFileSync(path.join(outFolder('compare'), `${screen.name}.web.png`), png);

    const result = await compareStructure(page, png, readFileSync(renderFile), back);
    assert.equal(result.error, undefined, result.error);
    rows.push({ name: screen.name, ...result });

    // The screen is fitted into the region, as large as fits, and centred across.
    const fitted = Math.abs(box.width - region.width) < 1.5 || Math.abs(box.height - region.height) < 1.5;
    assert.ok(fitted, `the screen fills the region one way: ${JSON.stringify(box)}`);
    assert.ok(Math.abs(box.x + box.width / 2 - region.width / 2) < 1.5, `centred across: ${JSON.stringify(box)}`);
    assert.ok(result.agreement >= minimumAgreement,
      `${(result.agreement * 100).toFixed(1)}% of cells agree (inked: web ${result.inkedFirst}, program ${result.inkedSecond})`);
    assert.ok(result.meanDifference <= maximumMeanDifference, `mean colour difference ${result.meanDifference.toFixed(1)}`);
  });
}
