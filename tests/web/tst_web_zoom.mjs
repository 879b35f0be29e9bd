// Both views under the browser's zoom, and the facsimile on large displays:
// text grows with the zoom, the facsimile then scrolls and the reading view
// reflows without scrolling sideways, a zoom keeps the view a page shows,
// the focus mark stays thick, and the menu bar and the boxes grow with the
// screen on a whiteboard. Each test chooses its view with the menu bar's
// toggle, as a reader would: left to itself, a narrow or upright window
// shows the reading view.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import { outFolder, siteDir } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';
import { chooseView, forgetView } from './lib/views.mjs';
import { startZoomableBrowser } from './lib/zoom.mjs';

let site, browser, page;
const shots = outFolder('screenshots-zoom');

before(async () => {
  site = await serveSite(siteDir);
  browser = await startZoomableBrowser({ width: 1280, height: 800 });
  page = browser.page;
});

after(async () => {
  await browser?.close();
  await site?.close();
});

async function open(file, { viewport = { width: 1280, height: 800 }, view = 'originale' } = {}) {
  await page.setViewportSize(viewport);
  await browser.zoom(1);
  await page.goto(site.url + file);
  await chooseView(page, view);
  // Anew with the choice remembered, so that Tab starts from the page's top
  // and not from the toggle.
  await page.reload();
  await page.evaluate(() => document.fonts.ready);
}

// The screen's scale, read from its transform.
const boxScale = () => page.$eval('main.screen', (m) => new DOMMatrix(getComputedStyle(m).transform).a);

// The height of a line of body text in the view shown, in device pixels:
// the facsimile's first label with words, the reading view's first paragraph.
const textHeight = (view) => page.evaluate((selector) => {
  const block = [...document.querySelectorAll(selector)].find((e) => e.innerText.trim());
  const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT, (n) => n.data.trim() ? 1 : 3);
  const range = document.createRange();
  range.selectNodeContents(walker.nextNode());
  return range.getClientRects()[0].height * window.devicePixelRatio;
}, view === 'originale' ? 'main.screen .ctl.label' : 'main.reading p');

// How far the page scrolls each way, taken to its far corner.
const scrollReach = () => page.evaluate(() => {
  const root = document.scrollingElement;
  root.scrollTo(root.scrollWidth, root.scrollHeight);
  const reach = { x: root.scrollLeft, y: root.scrollTop };
  root.scrollTo(0, 0);
  return reach;
});

describe('zoom', () => {
  for (const view of ['originale', 'lettura']) {
    test(`${view}: at 200% and 400% the text grows 2 and 4 times in device pixels, and the page ${
      view === 'originale' ? 'scrolls' : 'never scrolls sideways'}`, async () => {
      await open('frmStoria.html', { view });
      const base = await textHeight(view);
      for (const factor of [2, 4]) {
        await browser.zoom(factor);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.view), view, 'the chosen view stays');
        const height = await textHeight(view);
        // The facsimile's labels keep the program's line breaks and fonts
        // hinted at each size; the reading view's text scales exactly.
        const tolerance = view === 'originale' ? 0.08 * factor : 0.05;
        assert.ok(Math.abs(height / base - factor) < tolerance,
          `at ${factor * 100}% a line is ${height.toFixed(1)} device px against ${base.toFixed(1)} at 100%`);
        const reach = await scrollReach();
        if (view === 'originale') {
          assert.ok(reach.x > 0 && reach.y > 0, `the zoomed page scrolls (${JSON.stringify(reach)})`);
        } else {
          assert.equal(reach.x, 0, `no sideways scroll at ${factor * 100}%`);
        }
        if (factor === 2) await page.screenshot({ path: path.join(shots, `frmStoria-${view}-200.png`) });
      }
    });
  }
});

describe('the view a zoomed page shows', () => {
  test('a zoomed wide window keeps the facsimile when the reader chose no view', async () => {
    await open('frmStoria.html');
    await forgetView(page);
    await page.reload();
    for (const factor of [1, 2]) {
      await browser.zoom(factor);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.view), 'originale', `at ${factor * 100}%`);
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
      await open('frmProgetto.html', { viewport });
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
    await open('', { viewport: { width: 800, height: 573 } });
    assert.equal(await boxScale(), 1);
    const designed = await page.evaluate(() => {
      document.getElementById('Label3').click();
      const box = document.querySelector('dialog[open]').getBoundingClientRect();
      return { menu: document.querySelector('nav.menu').getBoundingClientRect().height, box: box.width };
    });
    await open('', { viewport: { width: 1920, height: 1080 } });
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
