// Every reference one file of the site makes to another: attributes and
// srcsets in HTML and SVG, url() in style sheets and style attributes, and
// the page and picture paths a script names.

import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';

const attribute = /\s(?:href|src|poster|data|action|xlink:href)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;
const srcset = /\s(?:image)?srcset\s*=\s*(?:"([^"]*)"|'([^']*)')/g;
const cssUrl = /url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"\s]+))\s*\)/g;
const cssImport = /@import\s+(?:"([^"]*)"|'([^']*)')/g;
const scriptPath = /["'`]((?:[\w.-]+\/)*[\w.-]+\.(?:html|png|webp|svg|opus|ogg|css|js|woff2?|ttf|otf)(?:[?#][^"'`]*)?)["'`]/g;

const decodeEntities = (text) => text.replace(/&amp;/g, '&').replace(/&quot;/g, '"').replace(/&#39;/g, "'")
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>');

function* matches(pattern, text) {
  for (const match of text.matchAll(pattern)) yield match.slice(1).find((group) => group !== undefined);
}

// The references in one file's text, by the file's kind.
export function referencesIn(file, text) {
  const extension = path.extname(file).toLowerCase();
  const found = [];
  if (extension === '.html' || extension === '.svg') {
    for (const value of matches(attribute, text)) found.push(decodeEntities(value));
    for (const value of matches(srcset, text)) {
      for (const candidate of decodeEntities(value).split(',')) found.push(candidate.trim().split(/\s+/)[0]);
    }
  }
  if (['.html', '.svg', '.css'].includes(extension)) {
    for (const value of matches(cssUrl, text)) found.push(decodeEntities(value));
    for (const value of matches(cssImport, text)) found.push(value);
  }
  if (['.js', '.html', '.webmanifest'].includes(extension)) {
    for (const value of matches(scriptPath, text)) found.push(value);
  }
  return [...new Set(found)].filter((reference) => reference !== '');
}

// What is wrong with `reference` made by `file` (both relative to root), or
// null when it names a file of the site.
export function problemWith(root, file, reference) {
  if (reference.startsWith('#') || reference.startsWith('data:')) return null;
  if (/^[a-z][a-z0-9+.-]*:/i.test(reference)) return 'leaves the site';
  if (reference.startsWith('//')) return 'leaves the site';
  if (reference.startsWith('/')) return 'is an absolute path';
  const target = decodeURIComponent(reference.split(/[?#]/)[0]);
  const resolved = path.resolve(root, path.dirname(file), target);
  if (!resolved.startsWith(path.resolve(root) + path.sep)) return 'points outside the site';
  if (!existsSync(resolved) || !statSync(resolved).isFile()) return 'names no file of the site';
  return null;
}

export function siteFiles(root, folder = '') {
  return readdirSync(path.join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const relative = path.join(folder, entry.name);
    return entry.isDirectory() ? siteFiles(root, relative) : [relative];
  });
}

// Every broken reference of the site: "file: reference (what is wrong)".
export function brokenReferences(root) {
  const textual = /\.(html|css|js|svg|webmanifest)$/i;
  return siteFiles(root).filter((file) => textual.test(file)).flatMap((file) => {
    const text = readFileSync(path.join(root, file), 'utf8');
    return referencesIn(file, text).flatMap((reference) => {
      const problem = problemWith(root, file, reference);
      return problem ? [`${file}: ${reference} (${problem})`] : [];
    });
  });
}
