// Every link of the web edition stays inside it and names one of its files,
// so that the folder can be copied to any web server, or opened as it is.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { screens, searchPage } from './lib/book.mjs';
import { siteDir } from './lib/env.mjs';
import { brokenReferences, referencesIn, siteFiles } from './lib/references.mjs';

// What the reading view and the search need beside the pages and olio.css.
const readingFiles = ['lettura.js', 'cerca.js', 'cerca-indice.js'];

test('every href, src, srcset and url() of every file names a file of the site', () => {
  assert.deepEqual(brokenReferences(siteDir), []);
});

test('the site has a page per screen, the print-all and search pages, and only ASCII file names', () => {
  const files = siteFiles(siteDir);
  const missing = [...screens.map((s) => s.file), 'stampa-tutte.html', searchPage.file, ...readingFiles, 'olio.css',
    'olio.js', 'audio/inno.opus']
    .filter((file) => !files.includes(file));
  assert.deepEqual(missing, []);
  assert.deepEqual(files.filter((file) => !/^[\x21-\x7e]+$/.test(file)), []);
  assert.ok(files.some((file) => /^fonts\/.+\.(woff2|ttf)$/.test(file)), 'the fonts are served with the site');
});

test('the pages make the references the checker reads', () => {
  const index = referencesIn('index.html', readFileSync(path.join(siteDir, 'index.html'), 'utf8'));
  for (const expected of ['olio.css', 'olio.js', 'audio/inno.opus', 'frmProgetto.html']) {
    assert.ok(index.includes(expected), `index.html refers to ${expected}`);
  }
});

test('the checker finds each kind of broken reference', () => {
  const root = mkdtempSync(path.join(tmpdir(), 'olio-links-'));
  try {
    mkdirSync(path.join(root, 'img'));
    writeFileSync(path.join(root, 'img', 'a.png'), '');
    writeFileSync(path.join(root, 'index.html'), [
      '<a href="index.html#top">here</a> <a href="#x">box</a> <img src="img/a.png" srcset="img/a.png 1x, img/b.png 2x">',
      '<a href="https://example.org/">out</a> <img src="//cdn.example.org/x.png"> <link href="/olio.css">',
      '<a href="../outside.html">up</a> <div style="background: url(\'img/c.png\')"></div>',
    ].join('\n'));
    writeFileSync(path.join(root, 'olio.css'), '@font-face { src: url(fonts/x.woff2) } a { background: url("img/a.png") }');
    writeFileSync(path.join(root, 'olio.js'), "flag.src = 'img/d.png'; location = 'frmZ.html';");
    assert.deepEqual(brokenReferences(root).sort(), [
      'index.html: ../outside.html (points outside the site)',
      'index.html: //cdn.example.org/x.png (leaves the site)',
      'index.html: /olio.css (is an absolute path)',
      'index.html: https://example.org/ (leaves the site)',
      'index.html: img/b.png (names no file of the site)',
      'index.html: img/c.png (names no file of the site)',
      'olio.css: fonts/x.woff2 (names no file of the site)',
      'olio.js: frmZ.html (names no file of the site)',
      'olio.js: img/d.png (names no file of the site)',
    ]);
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});

test('each page has its own title naming the book, a description, the icon, manifest and colour', () => {
  const theme = JSON.parse(readFileSync(path.join(siteDir, 'olio.webmanifest'), 'utf8')).theme_color;
  const pages = [...screens.map((s) => s.file), 'stampa-tutte.html', searchPage.file];
  const heads = pages.map((file) => {
    const html = readFileSync(path.join(siteDir, file), 'utf8');
    return {
      file,
      title: /<title>([^<]*)<\/title>/.exec(html)?.[1],
      description: /<meta name="description" content="([^"]+)">/.exec(html)?.[1],
      icon: /<link rel="icon" href="([^"]+)"/.exec(html)?.[1],
      manifest: /<link rel="manifest" href="([^"]+)"/.exec(html)?.[1],
      lang: /<html lang="([^"]+)"/.exec(html)?.[1],
      theme: /<meta name="theme-color" content="([^"]+)">/.exec(html)?.[1],
    };
  });
  const wrong = heads.filter((h) => !h.title?.endsWith(' \u2013 Olio di oliva e sua derivazione') || !h.description
    || h.icon !== 'icons/icon-32.png' || h.manifest !== 'olio.webmanifest' || h.lang !== 'it' || h.theme !== theme);
  assert.deepEqual(wrong, []);
  assert.equal(heads.find((h) => h.file === searchPage.file).title, searchPage.title);
  const titles = heads.map((h) => h.title);
  assert.deepEqual(titles.filter((t, i) => titles.indexOf(t) !== i), [], 'no two pages share a title');
});

test('the manifest names the book, its colour and icons of 192 and 512 pixels; the service worker stores every file', () => {
  const manifest = JSON.parse(readFileSync(path.join(siteDir, 'olio.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Olio di oliva e sua derivazione');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
  const worker = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const stored = JSON.parse(/const files = (\[.*\]);/.exec(worker)[1]);
  const unstored = siteFiles(siteDir).filter((file) => file !== 'sw.js' && !stored.includes(file));
  assert.deepEqual(unstored, [], 'the whole book is kept offline');
  const reading = [searchPage.file, ...readingFiles, 'olio.css'].filter((file) => !stored.includes(file));
  assert.deepEqual(reading, [], 'the reading view and the search are kept offline');
  assert.match(readFileSync(path.join(siteDir, 'olio.css'), 'utf8'), /main\.reading/, "olio.css holds the reading view's rules");
});
