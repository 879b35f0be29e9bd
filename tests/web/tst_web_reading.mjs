// The reading view ("Vista lettura") of every page in a real browser: on a
// phone and a tablet it is what a page shows first, in one column that never
// scrolls sideways, with text of 18 CSS px or more, every text of the
// screen's reading model, and links and buttons a finger can hit; the
// reader's choice of view holds across pages, also from a folder (browser
// zoom of both views is web_zoom's); axe finds nothing serious in it. The
// facsimile's pages and charts have their words in place, to select and to
// find. And the search of the whole book, served, offline from the service
// worker with the network cut, and from a folder, with the queries the
// program's own search test reads.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { bookName, screens } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { siteDir } from './lib/env.mjs';
import { requireInstalled } from './lib/modules.mjs';
import { serveSite } from './lib/nginx.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const inCi = process.env.CI === 'true';

// The index olio-web writes: every screen's page, title and passages.
const indexScript = readFileSync(path.join(siteDir, 'cerca-indice.js'), 'utf8');
const bookIndex = JSON.parse(indexScript.slice(indexScript.indexOf('=') + 1).trim().replace(/;$/, ''));
const passagesOf = (file) => bookIndex.find((entry) => entry.f === file).p;

// The queries shared with tests/reading: "query<TAB>stems of the pages it must find".
const queries = readFileSync(path.join(here, '..', 'reading', 'search-queries.tsv'), 'utf8')
  .split('\n').filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => line.split('\t')).map(([query, expected]) => ({ query, expected: expected.trim().split(/\s+/) }));

let site, browser, page;
const fileUrl = (file) => pathToFileURL(path.join(siteDir, file)).href;

before(async () => {
  site = await serveSite(siteDir);
  browser = await startBrowser();
  page = browser.page;
});
after(async () => {
  await browser?.close();
  await site?.close();
});

async function open(file) {
  const response = await page.goto(site.url + file);
  assert.equal(response.status(), 200, `${file} is served`);
}
const view = () => page.evaluate(() => document.documentElement.dataset.view);
const flat = (text) => text.replace(/\s+/g, ' ').trim();

// What a reader of the reading view meets: its text, the pictures' names,
// the smallest text, the sideways overflow and the targets too small to hit.
const readingFacts = () => page.evaluate(() => {
  const reading = document.querySelector('main.reading');
  const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const texts = [...reading.querySelectorAll('p, li, td, th, h1, h2, summary, a, button')].filter(visible);
  const sizes = texts.filter((e) => e.textContent.trim()).map((e) => parseFloat(getComputedStyle(e).fontSize));
  const targets = [...document.querySelectorAll('main.reading a, main.reading button, main.reading summary, ' +
    'nav.menu summary, nav.menu button, nav.menu input, nav.menu a')].filter(visible);
  const small = targets.map((e) => ({ e, r: e.getBoundingClientRect() }))
    .filter(({ r }) => r.width < 44 || r.height < 44)
    .map(({ e, r }) => `${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 30)}" ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
  // Every box opened, so that its text is on show too; innerText keeps the
  // cells of a table's row apart.
  for (const box of reading.querySelectorAll('details')) box.open = true;
  return {
    text: reading.innerText,
    alts: [...reading.querySelectorAll('img')].map((i) => i.alt),
    smallest: Math.min(...sizes),
    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    small,
  };
});

describe('the reading view on phones and tablets', () => {
  const sizes = [[320, 640], [390, 844], [768, 1024]];
  for (const [width, height] of sizes) {
    // In CI every page at the phone size, a sample at the others.
    const pages = inCi && width !== 390 ? screens.filter((_, i) => i % 5 === 0) : screens;
    test(`${width}x${height}: each page reads in one column, 18 px or more, every text there, targets 44 px`, async () => {
      await page.setViewportSize({ width, height });
      const problems = [];
      for (const screen of pages) {
        await open(screen.file);
        if ((await view()) !== 'lettura') problems.push(`${screen.file}: shows the ${await view()} view`);
        const facts = await readingFacts();
        if (facts.overflow > 0) problems.push(`${screen.file}: scrolls ${facts.overflow} px sideways`);
        if (facts.smallest < 18) problems.push(`${screen.file}: text of ${facts.smallest} px`);
        for (const target of facts.small) problems.push(`${screen.file}: ${target}`);
        const shown = flat(facts.text + ' ' + facts.alts.join(' '));
        for (const passage of passagesOf(screen.file)) {
          if (!shown.includes(flat(passage.x))) problems.push(`${screen.file}: misses "${flat(passage.x).slice(0, 60)}"`);
        }
      }
      assert.deepEqual(problems, []);
    });
  }

  test("a page's table is a table, a chart has the table of its data", async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await open('frmMetodiLavorazione.html');
    const rows = await page.$$eval('main.reading table tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent.trim())));
    assert.deepEqual(rows.map((r) => r[0]), ['Olio novello', 'Olio fresco', 'Olio giovane']);
    assert.match(rows[0][1], /^fino a 4 mesi/);
    await open('frmGrafici.html');
    const chart = await page.$$eval('main.reading section.chart', (sections) => sections.map((s) => ({
      title: s.querySelector('h2').textContent, picture: !!s.querySelector('img[alt]'),
      oleina: [...s.querySelectorAll('tr')].map((tr) => [...tr.cells].map((c) => c.textContent)).find((r) => r[0] === 'oleina'),
    })));
    assert.deepEqual(chart.find((c) => c.title === "Composizione dell'olio"),
      { title: "Composizione dell'olio", picture: true, oleina: ['oleina', '77,79 %'] });
  });

  test('the choice of view holds across pages, served and from a folder', async () => {
    for (const at of [(file) => site.url + file, fileUrl]) {
      await page.setViewportSize({ width: 390, height: 844 });
      await page.goto(at('frmStoria.html'));
      await page.evaluate(() => window.localStorage.clear());
      await page.goto(at('frmStoria.html'));
      assert.equal(await view(), 'lettura', 'a phone starts in the reading view');
      await page.getByRole('button', { name: 'Vista originale' }).click();
      assert.equal(await view(), 'originale');
      await page.goto(at('frmGrafici.html'));
      assert.equal(await view(), 'originale', 'the next page keeps the facsimile');
      await page.getByRole('button', { name: 'Vista lettura' }).click();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(at('index.html'));
      assert.equal(await view(), 'lettura', 'a wide window keeps the reading view once chosen');
      await page.evaluate(() => window.localStorage.clear());
      await page.reload();
      assert.equal(await view(), 'originale', 'a wide window shows the facsimile when nothing was chosen');
    }
  });

  test('a page in the reading view prints as the screen', async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await open('frmProgetto.html');
    assert.equal(await view(), 'lettura');
    await page.emulateMedia({ media: 'print' });
    const shown = await page.evaluate(() => ['main.screen', 'main.reading'].map((s) => getComputedStyle(document.querySelector(s)).display));
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(shown, ['block', 'none']);
  });

  test("the reading view's buttons do what the screen's do", async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await open('index.html');
    await page.evaluate(() => window.localStorage.clear());
    await page.reload();
    await page.locator('main.reading details.box summary').first().click();
    assert.ok(await page.locator('main.reading details.box[open] .box-text').first().isVisible(), 'a box opens in place');
    const anthem = page.locator('main.reading button[data-click]', { hasText: 'Inno Nazionale' });
    assert.equal(await anthem.getAttribute('aria-pressed'), 'false');
    await anthem.click();
    assert.equal(await page.$eval('#chk1', (box) => box.checked), true, "the facsimile's own check box is ticked");
    assert.equal(await anthem.getAttribute('aria-pressed'), 'true');
    await anthem.click();
    const forward = await page.$eval('main.screen a.button', (a) => a.getAttribute('href'));
    await page.locator('main.reading a.big', { hasText: 'AVANTI' }).click();
    await page.waitForLoadState();
    assert.equal(new URL(page.url()).pathname.split('/').pop(), forward, "AVANTI leads where the screen's own does");
  });
});

describe('line length', () => {
  test('on a wide window the reading view keeps lines of at most about 70 characters', async () => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await open('frmStoria.html');
    await page.evaluate(() => window.localStorage.setItem('olio-vista', 'lettura'));
    await page.reload();
    // The paragraph's words grouped into the lines they were laid out on.
    const longest = await page.evaluate(() => {
      const paragraph = [...document.querySelectorAll('main.reading p')].sort((a, b) => b.textContent.length - a.textContent.length)[0];
      const text = paragraph.firstChild;
      const lines = new Map();
      for (const match of text.data.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(text, match.index);
        range.setEnd(text, match.index + match[0].length);
        const top = Math.round(range.getClientRects()[0].top);
        lines.set(top, (lines.get(top) ?? 0) + match[0].length + 1);
      }
      return Math.max(...lines.values()) - 1;
    });
    await page.evaluate(() => window.localStorage.clear());
    assert.ok(longest <= 75 && longest >= 50, `the longest line holds ${longest} characters`);
  });
});

describe('search of the whole book', () => {
  const found = () => page.$$eval('#risultati a.result', (links) => links.map((a) => new URL(a.href).pathname.split('/').pop()));
  // Offline, the service worker the first visit installed answers everything.
  const served = (file) => site.url + file;
  const modes = [
    { where: 'served', at: served },
    { where: 'offline, from the service worker', at: served, offline: true },
    { where: 'from a folder', at: fileUrl },
  ];
  const cutNetwork = async () => {
    await page.goto(served('index.html'));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await browser.context.setOffline(true);
    const outside = await page.evaluate(() => fetch('fuori-dal-libro.txt').then(() => 'answered', () => 'cut'));
    assert.equal(outside, 'cut', 'a file the book does not hold cannot be fetched');
  };
  for (const { where, at, offline } of modes) {
    test(`${where}: each query of the shared table finds its screens, with the words marked`, async () => {
      await page.setViewportSize({ width: 390, height: 844 });
      if (offline) await cutNetwork();
      try {
        const problems = [];
        for (const { query, expected } of queries) {
          await page.goto(`${at('cerca.html')}?q=${encodeURIComponent(query)}`);
          const files = await found();
          for (const stem of expected) {
            const file = stem === 'frmTitolo' ? 'index.html' : `${stem}.html`;
            if (!files.includes(file)) problems.push(`"${query}" misses ${file} (found ${files.join(' ')})`);
          }
          const marks = await page.$$eval('#risultati li', (items) => items.map((li) => li.querySelector('.snippet mark')?.textContent ?? ''));
          if (marks.some((mark) => !mark)) problems.push(`"${query}": a result without its words marked`);
          const titles = await page.$$eval('#risultati a.result', (links) => links.map((a) => a.textContent));
          const repeated = titles.filter((title, i) => titles.indexOf(title) !== i);
          if (repeated.length) problems.push(`"${query}": results of one title: ${repeated.join(', ')}`);
        }
        assert.deepEqual(problems, []);
        // The last query's first result opens its page at the match.
        await page.locator('#risultati a.result').first().click();
        await page.waitForLoadState();
        assert.equal(await page.locator('main.reading mark.found').count(), 1, `${page.url()} marks the match`);
      } finally {
        if (offline) await browser.context.setOffline(false);
      }
    });
  }

  test("a result opens its page at the match, marked; the menu bar's field searches", async () => {
    for (const size of [{ width: 390, height: 844 }, { width: 1280, height: 800 }]) {
      await page.setViewportSize(size);
      await open('index.html');
      await page.evaluate(() => window.localStorage.setItem('olio-vista', 'lettura'));
      const field = page.getByRole('searchbox', { name: 'Cerca nel libro' });
      await field.fill('pomodori');
      await field.press('Enter');
      await page.waitForLoadState();
      assert.match(page.url(), /cerca\.html\?q=pomodori$/);
      const result = page.locator('#risultati a.result').first();
      const named = await result.textContent();
      await result.click();
      await page.waitForLoadState();
      assert.equal(await page.title(), `${named} \u2013 ${bookName}`, 'a result is named as its page');
      const mark = page.locator('main.reading mark.found');
      assert.equal(await mark.count(), 1);
      assert.match(await mark.textContent(), /^pomodor/i);
      assert.ok(await mark.isVisible(), 'the match is in view');
      const box = await mark.boundingBox();
      assert.ok(box.y >= 0 && box.y + box.height <= size.height, `the page scrolled to the match (at ${box.y})`);
    }
    await page.evaluate(() => window.localStorage.clear());
  });
});

describe('words in place in the facsimile', () => {
  // The rectangle of what is selected, and of the picture it must lie in.
  const selectionIn = (picture) => page.evaluate((id) => {
    const selection = window.getSelection();
    const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
    return {
      text: selection.toString(),
      rect: selection.rangeCount ? box(selection.getRangeAt(0).getBoundingClientRect()) : null,
      picture: box(document.getElementById(id).getBoundingClientRect()),
    };
  }, picture);
  const inside = ({ rect, picture }) => rect && rect.right > rect.left && rect.left >= picture.left &&
    rect.right <= picture.right && rect.top >= picture.top && rect.bottom <= picture.bottom;

  before(async () => {
    await page.setViewportSize({ width: 1024, height: 768 });
    await open('frmStoria.html');
    await page.evaluate(() => window.localStorage.clear());
  });

  test("double-clicking a word of frmStoria's page selects that word", async () => {
    await open('frmStoria.html');
    await page.evaluate(() => document.fonts.ready);
    assert.equal(await view(), 'originale');
    // Where the picture draws the word's fourth letter, on screen.
    const at = await page.evaluate(() => {
      for (const text of document.querySelectorAll('main.screen svg.words-layer text')) {
        const i = text.textContent.indexOf('Babilonese');
        if (i < 0) continue;
        const letter = text.getExtentOfChar(i + 3);
        return new DOMPoint(letter.x + letter.width / 2, letter.y + letter.height / 2).matrixTransform(text.getScreenCTM());
      }
      return null;
    });
    assert.ok(at, 'the page has its words in place');
    await page.mouse.dblclick(at.x, at.y);
    const selected = await selectionIn('Image1');
    assert.equal(selected.text, 'Babilonese');
    assert.ok(inside(selected), `the selection lies on the picture: ${JSON.stringify(selected)}`);
  });

  for (const [file, picture, word] of [['frmStoria.html', 'Image1', 'Hammurabi'], ['frmGrafici.html', 'Image1', 'linoleina']]) {
    test(`the browser's find of "${word}" lights it up on the picture of ${file}`, async () => {
      await open(file);
      await page.evaluate(() => window.getSelection().removeAllRanges());
      assert.equal(await page.evaluate((w) => window.find(w), word), true);
      const found = await selectionIn(picture);
      assert.equal(found.text, word);
      assert.ok(inside(found), `found within the picture: ${JSON.stringify(found)}`);
    });
  }

  test('a search result opens the facsimile at the word, selected on the picture', async () => {
    await page.goto(`${site.url}frmStoria.html#cerca=hammurabi`);
    assert.equal(await view(), 'originale');
    const found = await selectionIn('Image1');
    assert.equal(found.text, 'Hammurabi');
    assert.ok(inside(found), JSON.stringify(found));
  });
});

describe('accessibility of the reading view', () => {
  test('axe finds nothing serious in the reading view of any page, and judges its contrast', async () => {
    const axeSource = requireInstalled.resolve('axe-core/axe.min.js');
    await page.setViewportSize({ width: 390, height: 844 });
    const problems = [];
    for (const screen of [...screens, { file: 'cerca.html?q=olio' }]) {
      await open(screen.file);
      // axe cannot find the colours behind cells that a table's own box
      // scrolls out of sight; unclipped, the table looks the same.
      await page.addStyleTag({ content: 'main.reading .table { overflow: visible !important; }' });
      await page.addScriptTag({ path: axeSource });
      const { violations, incomplete } = await page.evaluate(() => window.axe.run(document));
      for (const v of violations.filter((x) => x.impact === 'serious' || x.impact === 'critical')) {
        problems.push(`${screen.file}: ${v.id} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }
      const undecided = incomplete.filter((v) => v.id === 'color-contrast').flatMap((v) => v.nodes);
      if (undecided.length > 2) problems.push(`${screen.file}: contrast undecided at ${undecided.map((n) => n.target.join(' ')).join(', ')}`);
    }
    assert.deepEqual(problems, []);
  });
});
