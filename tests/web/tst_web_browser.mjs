// The web edition in a real browser: links, information boxes, the anthem,
// printing, and all 40 pages screenshotted and audited for accessibility.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { writeFileSync } from 'node:fs';

import { conceptMapLinks, conceptMapWords, printAllList, screenNamed, screens, titleBoxes, ascii } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { siteDir, outFolder } from './lib/env.mjs';
import { requireInstalled } from './lib/modules.mjs';
import { flatText, pdfPages, pdfText } from './lib/pdf.mjs';
import { serveSite } from './lib/nginx.mjs';
import { chooseView, shownView } from './lib/views.mjs';

let site, browser, page;

before(async () => {
  site = await serveSite(siteDir);
  browser = await startBrowser();
  page = browser.page;
});

after(async () => {
  await browser?.close();
  await site?.close();
});

const titleOf = (p) => p.$eval('head > title', (t) => t.textContent);
const fileOf = (p) => decodeURIComponent(new URL(p.url()).pathname.slice(1)) || 'index.html';

async function open(file) {
  const response = await page.goto(site.url + file);
  assert.equal(response.status(), 200, `${file} is served`);
}

describe('links', () => {
  test('"Il Progetto" on the title page leads to the concept map', async () => {
    await open('');
    assert.equal(await titleOf(page), screenNamed('frmTitolo').title);
    await page.locator('main.screen a', { hasText: 'Il Progetto' }).click();
    await page.waitForLoadState();
    assert.equal(fileOf(page), 'frmProgetto.html');
    assert.equal(await titleOf(page), screenNamed('frmProgetto').title);
    const headings = await page.$$eval('main.screen h1', (hs) => hs.map((h) => h.innerText.replace(/\s+/g, ' ').trim()));
    assert.deepEqual(headings, ["OLIO D'OLIVA E SUA DERIVAZIONE"], "the concept map's title box is its heading");
  });

  test('the concept map holds its sixteen links and each leads to its chapter', async () => {
    await open('frmProgetto.html');
    const ids = await page.$$eval('main.screen a[href]:not(.button)', (links) => links.map((a) => a.id));
    assert.deepEqual(ids.sort(), conceptMapLinks.map((l) => l.id).sort());
    for (const { id, target } of conceptMapLinks) {
      await open('frmProgetto.html');
      await page.click(`#${id}`);
      await page.waitForLoadState();
      assert.equal(fileOf(page), target.file, `${id} leads to ${target.file}`);
      assert.equal(await titleOf(page), target.title, `${target.file} has its screen's caption and the book's name as title`);
    }
  });

  test('the keyboard goes through the buttons, then the links top to bottom', async () => {
    await open('frmProgetto.html');
    const expected = ['Command1', ...conceptMapLinks.map((l) => l.id)];
    const visited = [];
    for (let step = 0; step < 40; ++step) {
      await page.keyboard.press('Tab');
      const id = await page.evaluate(() => (document.activeElement?.closest('main.screen') ? document.activeElement.id : ''));
      if (id && !visited.includes(id)) visited.push(id);
    }
    assert.deepEqual(visited.filter((id) => expected.includes(id)), expected);
    assert.equal(visited[0], 'Command1', 'the first stop in the screen is its first button');
  });
});

describe('information boxes', () => {
  const dialogOpen = (box) => page.$eval(`dialog#${box}`, (d) => d.open);

  test('each opens from its link and closes by Escape or OK', async () => {
    await open('');
    for (const [n, { link, title }] of titleBoxes.entries()) {
      const box = `box-${link}`;
      const opener = page.locator(`#${link}`);
      assert.equal(await opener.getAttribute('aria-haspopup'), 'dialog');
      assert.equal(await opener.getAttribute('aria-controls'), box);
      assert.equal(await dialogOpen(box), false, `${box} starts closed`);
      await opener.click();
      assert.equal(await dialogOpen(box), true, `${box} opens from ${link}`);
      assert.equal(await page.$eval(`#${box} h2`, (h) => h.textContent.trim()), title);
      assert.equal(await page.evaluate(() => document.activeElement?.closest('dialog')?.id), box, 'focus moves into the box');
      if (n === 0) await page.keyboard.press('Escape');
      else await page.locator(`#${box} button`, { hasText: 'OK' }).click();
      assert.equal(await dialogOpen(box), false, `${box} closes by ${n === 0 ? 'Escape' : 'OK'}`);
      assert.equal(fileOf(page), 'index.html', 'the link stays on the page');
    }
  });
});

describe('the anthem', () => {
  const state = () => page.evaluate(() => {
    const audio = document.getElementById('Multimedia');
    return { paused: audio.paused, time: audio.currentTime, duration: audio.duration, loop: audio.loop,
             flag: document.getElementById('imgCorrente').getAttribute('src') };
  });

  test('"Inno Nazionale" starts and stops it, and the flag waves while it plays', async () => {
    await open('');
    const src = await page.$eval('audio#Multimedia', (a) => a.getAttribute('src'));
    assert.match(src, /^audio\/inno\.opus$/);
    const checkBox = page.getByLabel('Inno Nazionale');
    assert.equal(await checkBox.getAttribute('id'), 'chk1');
    assert.equal(await checkBox.isChecked(), false, 'unticked at first: browsers wait for the user');
    const stopped = await state();
    assert.equal(stopped.paused, true);
    assert.equal(stopped.loop, true);

    await checkBox.click();
    await page.waitForFunction(() => document.getElementById('Multimedia').currentTime > 0.5, null, { timeout: 15_000 });
    const playing = await state();
    assert.equal(playing.paused, false);
    assert.ok(Number.isFinite(playing.duration) && playing.duration > 10, `the anthem lasts ${playing.duration} s`);

    const frames = new Set();
    for (let i = 0; i < 10; ++i) {
      frames.add((await state()).flag);
      await page.waitForTimeout(100);
    }
    assert.ok(frames.size >= 2, `the flag swaps frames while playing (saw ${[...frames].join(', ')})`);
    assert.ok(!frames.has(stopped.flag), 'while playing the flag shows, not the map');

    await checkBox.click();
    const paused = await state();
    await page.waitForTimeout(400);
    const later = await state();
    assert.equal(later.paused, true, 'unticking pauses');
    assert.equal(later.time, paused.time, 'and time stands still');
    assert.equal(later.flag, stopped.flag, 'the map is back while it is stopped');
    const cartina = await page.$('#imgCartina');
    if (cartina) assert.equal(later.flag, await cartina.getAttribute('src'));
  });
});

describe('the anthem after Back and Forward', () => {
  // A browser of its own that keeps the back-forward cache, as a reader's
  // does: Back then brings the title page back as it was left, with the sound
  // paused, and the page must say so. The site's worker is kept out, so that
  // the sound comes from the server as the page asked for it; the anthem
  // from the worker's store is web_offline's.
  let cached, tab;
  before(async () => {
    cached = await startBrowser({ backForwardCache: true, serviceWorkers: 'block' });
    tab = cached.page;
    await tab.addInitScript(() => window.addEventListener('pageshow', (e) => { window.restored = e.persisted; }));
  });
  after(async () => { await cached?.close(); });

  // What the title page shows and plays: the box, the reading view's button
  // that presses it, the sound, and whether the flag waves (a frame of the
  // flag, not the resting map); and whether Back took it from the cache.
  const shown = () => tab.evaluate(() => {
    const flag = document.getElementById('imgCorrente');
    const frames = flag.dataset.frames.split(',').map((frame) => frame.split(' ')[0]);
    return {
      ticked: document.getElementById('chk1').checked,
      pressed: document.querySelector('main.reading button[data-click="chk1"]').getAttribute('aria-pressed') === 'true',
      playing: !document.getElementById('Multimedia').paused,
      waving: frames.includes(flag.getAttribute('src')),
    };
  });

  // Each view with its own anthem control and its own way to the concept map.
  const views = [
    { view: 'originale', viewport: { width: 1024, height: 768 },
      anthem: () => tab.getByLabel('Inno Nazionale'),
      onward: () => tab.locator('main.screen a', { hasText: 'Il Progetto' }) },
    { view: 'lettura', viewport: { width: 390, height: 844 },
      anthem: () => tab.locator('main.reading button[data-click="chk1"]'),
      onward: () => tab.locator('main.reading a.big', { hasText: 'Il Progetto' }) },
  ];
  // A page the cache gives back fires no load event: the history step waits
  // for the page to show.
  const step = async (go) => {
    await go({ waitUntil: 'commit' });
    await tab.waitForFunction(() => document.readyState === 'complete');
    await tab.waitForTimeout(400);
  };
  for (const { view, viewport, anthem, onward } of views) {
    test(`${view}: coming back to the title page, the box, the button, the sound and the flag agree`, async () => {
      await tab.setViewportSize(viewport);
      await tab.goto(site.url);
      await chooseView(tab, view);
      await anthem().click();
      await tab.waitForFunction(() => document.getElementById('Multimedia').currentTime > 0.3, null, { timeout: 15_000 });
      await onward().click();
      await tab.waitForLoadState();
      // The browser may decline to keep a page (under memory pressure, for
      // one): each step is checked either way, and at least one must have
      // come from the cache for the test to be about it.
      const fromCache = [];
      for (const [name, moves] of [['back', ['goBack']], ['forward-and-back', ['goForward', 'goBack']]]) {
        for (const move of moves) await step((options) => tab[move](options));
        if (await tab.evaluate(() => window.restored)) fromCache.push(name);
        const state = await shown();
        assert.equal(state.ticked, state.playing, `after ${name} the box is ticked only while the anthem plays`);
        assert.equal(state.pressed, state.playing, `after ${name} the reading view's button is pressed only while it plays`);
        assert.equal(state.waving, state.playing, `after ${name} the flag waves only while the anthem plays`);
      }
      assert.ok(fromCache.length > 0, 'Back took the title page from the back-forward cache at least once');
      await anthem().click();
      await tab.waitForFunction(() => !document.getElementById('Multimedia').paused, null, { timeout: 15_000 })
        .catch(async () => assert.fail(`pressed again, the anthem does not start: ${JSON.stringify(await shown())}`));
      await tab.waitForTimeout(700);
      assert.deepEqual(await shown(), { ticked: true, pressed: true, playing: true, waving: true },
        'pressed again, it plays again');
      await anthem().click();
    });
  }
});

describe('printing', () => {
  const folder = outFolder('pdf');

  test('"Stampa" prints the page and "Stampa tutte le pagine" opens the print-all page', async () => {
    await open('');
    await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
    const menu = page.locator('nav.menu');
    // Opens the File menu unless the item already shows, then picks the item.
    const choose = async (caption) => {
      const item = menu.getByText(caption, { exact: true });
      if (!(await item.isVisible())) await menu.getByText('File', { exact: true }).click();
      await item.click();
    };
    await choose('Stampa');
    assert.equal(await page.evaluate(() => window.printed), 1);
    await choose('Stampa tutte le pagine');
    await page.waitForLoadState();
    assert.equal(fileOf(page), 'stampa-tutte.html');
  });

  test('one screen prints as one landscape page holding its words', async () => {
    await open('frmProgetto.html');
    await page.emulateMedia({ media: 'print' });
    const file = path.join(folder, 'frmProgetto.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(pdfPages(file), { pages: 1, landscape: true });
    const text = pdfText(file);
    const missing = conceptMapWords.map(flatText).filter((words) => !text.includes(words));
    assert.deepEqual(missing, [], `the printed page holds the concept map's words; it reads: ${text}`);
  });

  test('the print-all page holds the 25 screens in order, one per landscape page', async () => {
    await open('stampa-tutte.html');
    const shown = await page.$$eval('main [data-screen]', (boxes) => boxes.map((box) => box.dataset.screen));
    assert.deepEqual(shown.map(ascii), printAllList.map((s) => ascii(s.name)));
    await page.emulateMedia({ media: 'print' });
    const file = path.join(folder, 'stampa-tutte.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(pdfPages(file), { pages: 25, landscape: true });
    const text = pdfText(file);
    assert.ok(text.includes(flatText("OLIO D'OLIVA E SUA DERIVAZIONE")), 'the concept map is among the printed pages');
  });
});

describe('all 40 pages', () => {
  const shots = outFolder('screenshots');
  const axeSource = requireInstalled.resolve('axe-core/axe.min.js');
  const minor = [];
  const review = [];

  after(() => {
    const lines = [...minor, ...review].map((v) => `${v.file}: ${v.impact} ${v.id} (${v.nodes} element(s)): ${v.help}`);
    writeFileSync(path.join(outFolder('axe'), 'minor.txt'), lines.join('\n') + '\n');
    console.log(`axe: ${minor.length} minor or moderate finding(s), ${review.length} left for review, on 40 pages`);
    for (const line of lines) console.log(`  ${line}`);
  });

  for (const screen of screens) {
    test(`${screen.file}: title, language, screen box, screenshot and accessibility audit`, async () => {
      const failures = [];
      // A request the previous page left open is aborted by the navigation: no fault of this page.
      const onFailure = (request) => {
        if (request.failure()?.errorText !== 'net::ERR_ABORTED') failures.push(`${request.url()}: ${request.failure()?.errorText}`);
      };
      page.on('requestfailed', onFailure);
      await open(screen.file);
      await page.evaluate(() => document.fonts.ready);
      // The window fits the facsimile; the reading view's audit is web_reading's.
      assert.equal(await shownView(page), 'originale', 'the page shows the facsimile');
      assert.equal(await titleOf(page), screen.title);
      assert.equal(await page.$eval('html', (h) => h.lang), 'it');
      assert.equal(ascii(await page.$eval('main.screen', (m) => m.dataset.screen)), ascii(screen.name));
      const broken = await page.$$eval('img', (imgs) => imgs.filter((i) => i.complete && i.naturalWidth === 0).map((i) => i.src));
      assert.deepEqual(broken, [], 'every picture loads');
      await page.screenshot({ path: path.join(shots, screen.file.replace(/\.html$/, '.png')) });

      // axe cannot find the colours behind text in a body that clips its
      // overflow: every contrast is then left undecided. The fitted screen
      // overflows nothing, so the page looks the same without the clip.
      await page.addStyleTag({ content: 'body { overflow: visible !important; }' });
      await page.addScriptTag({ path: axeSource });
      // The transparent text layers over pages and charts draw nothing: axe
      // cannot judge a colour there, and their words are judged where they
      // read, in the reading view.
      const { violations, incomplete } = await page.evaluate(() =>
        window.axe.run({ include: [document], exclude: [['svg.words-layer']] }));
      const serious = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      for (const v of violations.filter((x) => !serious.includes(x))) {
        minor.push({ file: screen.file, impact: v.impact, id: v.id, nodes: v.nodes.length, help: v.help });
      }
      // What axe could not decide (contrast over pictures, for one) is listed for a person to look at.
      for (const v of incomplete) {
        review.push({ file: screen.file, impact: `needs review (${v.impact})`, id: v.id, nodes: v.nodes.length, help: v.help });
      }
      const undecided = incomplete.filter((v) => v.id === 'color-contrast').flatMap((v) => v.nodes);
      assert.ok(undecided.length <= 2, `axe decides the contrast of the text: undecided at ${undecided.map((n) => n.target.join(' ')).join(', ')}`);
      assert.deepEqual(serious.map((v) => `${v.impact} ${v.id}: ${v.help} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
      page.off('requestfailed', onFailure);
      assert.deepEqual(failures, [], 'nothing the page asks for fails');
    });
  }

  test('no page asked the server for a file the site lacks', () => {
    // Without an icon named by the page, the browser would ask for /favicon.ico on its own.
    assert.deepEqual(site.misses(), []);
  });
});
