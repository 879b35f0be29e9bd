// The book as an installable app that reads offline: the manifest and service
// worker as Chromium judges them, every page again with the network cut, and
// the site opened from its folder (file://), where no service worker runs.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

import { screens, searchPage } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { siteDir } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';

let site, browser, page;
const pages = [...screens, searchPage];

before(async () => {
  site = await serveSite(siteDir);
  browser = await startBrowser();
  page = browser.page;
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// What a page shows once loaded: its title and whether each picture of both
// views decoded. The reading view's pictures load lazily, and the view not
// shown never asks for them: they are asked for here, all at once.
const loaded = (p) => p.evaluate(async () => {
  await document.fonts.ready;
  const pictures = [...document.images];
  for (const picture of pictures) picture.loading = 'eager';
  await Promise.all(pictures.map((i) => i.decode().catch(() => {})));
  return { title: document.title, broken: pictures.filter((i) => i.naturalWidth === 0).map((i) => i.src) };
});

describe('over the web', () => {
  test('the page names its icon and manifest, Chromium finds the app installable, and the worker takes the page', async () => {
    await page.goto(site.url);
    const session = await browser.context.newCDPSession(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses');
    assert.match(manifest.url, /olio\.webmanifest$/);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'nothing keeps the book from being installed');
    await page.reload();
    assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true,
      'after the first visit, the worker answers the page');
    await session.detach();
  });

  test('with the network cut, every page still loads with its pictures, and the anthem plays', async () => {
    await page.goto(site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await browser.context.setOffline(true);
    try {
      for (const screen of pages) {
        const response = await page.goto(site.url + screen.file);
        assert.ok(response?.ok(), `${screen.file} answers offline`);
        const { title, broken } = await loaded(page);
        assert.equal(title, screen.title);
        assert.deepEqual(broken, [], `${screen.file}: every picture loads offline`);
      }
      await page.goto(site.url);
      await page.getByLabel('Inno Nazionale').click();
      await page.waitForFunction(() => document.getElementById('Multimedia').currentTime > 0.3, null, { timeout: 15_000 });
    } finally {
      await browser.context.setOffline(false);
    }
  });
});

describe('a phone with the network cut', () => {
  test('the search finds its pages, and a result opens in the reading view with its pictures', async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.goto(site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await browser.context.setOffline(true);
    try {
      await page.goto(`${site.url}cerca.html?q=frantoi`);
      const found = await page.$$eval('#risultati a.result', (links) => links.map((a) => new URL(a.href).pathname));
      assert.ok(found.includes('/frmOlioCorvaso.html'), `offline, "frantoi" finds ${found.join(' ')}`);
      await page.locator('#risultati a.result[href^="frmOlioCorvaso.html"]').click();
      await page.waitForLoadState();
      assert.equal(await page.evaluate(() => document.documentElement.dataset.view), 'lettura');
      assert.match(await page.locator('main.reading mark.found').textContent(), /^frantoi/i);
      // Every picture of the reading view, each brought into view to load.
      const broken = await page.evaluate(async () => {
        const pictures = [...document.querySelectorAll('main.reading img')];
        for (const picture of pictures) {
          picture.scrollIntoView();
          await picture.decode().catch(() => {});
        }
        return pictures.filter((i) => i.naturalWidth === 0).map((i) => i.src);
      });
      assert.deepEqual(broken, [], 'the reading view shows its pictures offline');
    } finally {
      await browser.context.setOffline(false);
      await page.setViewportSize({ width: 1024, height: 768 });
    }
  });
});

describe('from the folder', () => {
  test('every page opens over file:// with its pictures and no error', async () => {
    const errors = [];
    const onError = (error) => errors.push(error.message);
    page.on('pageerror', onError);
    for (const screen of pages) {
      await page.goto(pathToFileURL(`${siteDir}/${screen.file}`).href);
      const { title, broken } = await loaded(page);
      assert.equal(title, screen.title);
      assert.deepEqual(broken, [], `${screen.file}: every picture loads from the folder`);
    }
    page.off('pageerror', onError);
    assert.deepEqual(errors, [], 'no script fails where no service worker runs');
  });
});
