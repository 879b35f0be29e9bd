// What a screen reader is given, read from Chromium's accessibility tree:
// each information box described by its text, so that opening it reads the
// text; and one flag on the title page, where one is shown.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { titleBoxes } from './lib/book.mjs';
import { startBrowser } from './lib/browser.mjs';
import { siteDir } from './lib/env.mjs';
import { serveSite } from './lib/nginx.mjs';

let site, browser, page, session;

before(async () => {
  site = await serveSite(siteDir);
  browser = await startBrowser();
  page = browser.page;
  session = await browser.context.newCDPSession(page);
  await session.send('Accessibility.enable');
});

after(async () => {
  await session?.detach();
  await browser?.close();
  await site?.close();
});

// The nodes the tree gives a reader (not ignored), with role, name and description.
async function readNodes() {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '', description: n.description?.value ?? '',
  }));
}

const flat = (text) => text.replace(/\s+/g, ' ').trim();

test('each information box is named by its title and described by its text', async () => {
  await page.goto(site.url);
  for (const { link, title } of titleBoxes) {
    await page.click(`#${link}`);
    const text = flat(await page.$eval(`#box-${link} .prompt`, (p) => p.textContent));
    assert.ok(text.length > 20, `box-${link} has a text`);
    const dialogs = (await readNodes()).filter((n) => n.role === 'dialog');
    assert.deepEqual(dialogs.map((d) => ({ name: d.name, description: flat(d.description) })), [{ name: title, description: text }]);
    await page.keyboard.press('Escape');
  }
});

test('the title page reads one flag', async () => {
  await page.goto(site.url);
  // The European flag and the photograph of a flag are other pictures.
  const flags = (await readNodes()).filter((n) => n.role === 'image' && /^Bandiera italiana/.test(n.name));
  assert.equal(flags.length, 1, `flags read: ${JSON.stringify(flags)}`);
});
