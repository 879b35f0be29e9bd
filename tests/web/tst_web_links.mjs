// Every link of the web edition stays inside it and names one of its files,
// so that the folder can be copied to any web server, or opened as it is.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { screens } from './lib/book.mjs';
import { siteDir } from './lib/env.mjs';
import { brokenReferences, referencesIn, siteFiles } from './lib/references.mjs';

test('every href, src, srcset and url() of every file names a file of the site', () => {
  assert.deepEqual(brokenReferences(siteDir), []);
});

test('the site has a page per screen, the print-all page, and only ASCII file names', () => {
  const files = siteFiles(siteDir);
  const missing = [...screens.map((s) => s.file), 'stampa-tutte.html', 'olio.css', 'olio.js', 'audio/inno.opus']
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
