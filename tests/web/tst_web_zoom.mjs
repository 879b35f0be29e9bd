// The facsimile ("Vista originale") under the browser's zoom and on large
// displays: text grows with the zoom and the page scrolls, the focus mark
// stays thick, and the menu bar and the boxes grow with the screen on a
// whiteboard.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import { outFolder, siteDir } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';
import { startZoomableBrowser } from './lib/zoom.mjs';

let site, browser, page;
const shots = outFolder('screenshots-zoom');

before(async () => {
  site = await serveSite(siteDir);
  browser = await startZoomableBrowser({ width: 1280, height: 800 });
  page = browser.page;
  // The facsimile, as a reader who chose it: zoomed or on a phone, the site
  // would otherwise show the reading view.
  await browser.context.addInitScript(() => window.localStorage.setItem('olio-vista', 'originale'));
});

after(async () => {
  await browser?.close();
  await site?.close();
});

async function open(file, viewport = { width: 1280, height: 800 }) {
  await page.setViewportSize(viewport);
  await browser.zoom(1);
  await page.goto(site.url + file);
  await page.evaluate(() => document.fonts.ready);
}

// The screen's scale, read from its transform.
const boxScale = () => page.$eval('main.screen', (m) => new DOMMatrix(getComputedStyle(m).transform).a);

// The height of a line of the page's body text, in device pixels.
const textHeight = () => page.evaluate(() => {
  const label = [...document.querySelectorAll('main.screen .ctl.label')].find((l) => l.innerText.trim());
  const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT, (n) => n.data.trim() ? 1 : 3);
  const range = document.createRange();
  range.selectNodeContents(walker.nextNode());
  return range.getClientRects()[0].height * window.devicePixelRatio;
});

describe('zoom', () => {
  test('at 200% and 400% the text grows 2 and 4 times in device pixels, and the page scrolls', async () => {
    await open('frmStoria.html');
    const base = await textHeight();
    for (const factor of [2, 4]) {
      await browser.zoom(factor);
      const height = await textHeight();
      assert.ok(Math.abs(height / base - factor) < 0.08 * factor,
        `at ${factor * 100}% a line is ${height.toFixed(1)} device px against ${base.toFixed(1)} at 100%`);
      const scroll = await page.evaluate(() => {
        const root = document.scrollingElement;
        root.scrollTo(root.scrollWidth, root.scrollHeight);
        return { x: root.scrollLeft, y: root.scrollTop, overflow: getComputedStyle(document.body).overflow };
      });
      assert.ok(scroll.x > 0 && scroll.y > 0, `the zoomed page scrolls (${JSON.stringify(scroll)})`);
      if (factor === 2) {
        await page.evaluate(() => document.scrollingElement.scrollTo(0, 0));
        await page.screenshot({ path: path.join(shots, 'frmStoria-200.png') });
      }
    }
  });
});

describe('focus mark', () => {
  const cases = [
    { name: 'a 1280 window', viewport: { width: 1280, height: 800 }, zoom: 1 },
    { name: 'a 1280 window at 50%', viewport: { width: 1280, height: 800 }, zoom: 0.5 },
    { name: 'a 1280 window at 200%', viewport: { width: 1280, height: 800 }, zoom: 2 },
    { name: 'a 390 phone', viewport: { width: 390, height: 844 }, zoom: 1 },
  ];
  for (const { name, viewport, zoom } of cases) {
    test(`on ${name} it is solid, edged, and 2 CSS and 2 device pixels wide at least`, async () => {
      await open('frmProgetto.html', viewport);
      await browser.zoom(zoom);
      await page.keyboard.press('Tab');
      const scale = await boxScale();
      const mark = await page.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return { width: parseFloat(style.outlineWidth), style: style.outlineStyle, edge: style.boxShadow,
                 ratio: window.devicePixelRatio, inScreen: Boolean(document.activeElement.closest('main.screen')) };
      });
      assert.ok(mark.inScreen, 'the first Tab stop is in the screen');
      assert.equal(mark.style, 'solid');
      assert.match(mark.edge, /rgb\(255, 255, 255\)/, 'a light edge around the dark mark');
      const css = mark.width * scale;
      assert.ok(css >= 2 - 1e-6, `${css.toFixed(2)} CSS px`);
      assert.ok(css * mark.ratio >= 2 - 1e-6, `${(css * mark.ratio).toFixed(2)} device px`);
    });
  }
});

describe('a 1920x1080 whiteboard', () => {
  test('the menu bar and the information boxes grow with the screen', async () => {
    await open('', { width: 800, height: 573 });
    assert.equal(await boxScale(), 1);
    const designed = await page.evaluate(() => {
      document.getElementById('Label3').click();
      const box = document.querySelector('dialog[open]').getBoundingClientRect();
      return { menu: document.querySelector('nav.menu').getBoundingClientRect().height, box: box.width };
    });
    await open('', { width: 1920, height: 1080 });
    const scale = await boxScale();
    assert.ok(scale > 1.8, `the screen is shown at ${scale}`);
    const large = await page.evaluate(() => {
      document.getElementById('Label3').click();
      const box = document.querySelector('dialog[open]').getBoundingClientRect();
      return { menu: document.querySelector('nav.menu').getBoundingClientRect().height, box: box.width };
    });
    await page.screenshot({ path: path.join(shots, 'index-1920x1080-box.png') });
    assert.ok(Math.abs(large.menu / designed.menu - scale) < 0.03, `menu ${designed.menu} -> ${large.menu} px`);
    assert.ok(Math.abs(large.box / designed.box - scale) < 0.05, `box ${designed.box} -> ${large.box} px`);
    await page.keyboard.press('Escape');
    await page.screenshot({ path: path.join(shots, 'index-1920x1080.png') });
  });
});
