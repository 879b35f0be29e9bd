// What poppler's tools read from a PDF the browser printed.

import { execFileSync } from 'node:child_process';

// Page count and whether the pages are wider than tall.
export function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]);
  const size = /^Page size:\s+([\d.]+) x ([\d.]+)/m.exec(info);
  return { pages, landscape: Number(size[1]) > Number(size[2]) };
}

// The PDF's text in the order it was drawn, with runs of white space made
// single spaces. The drawing order keeps each box's lines together; the
// reading order would mix the lines of boxes side by side.
export function pdfText(file) {
  return flatText(execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8', file, '-'], { encoding: 'utf8' }));
}

export function flatText(text) {
  return text.normalize('NFC').replace(/[\u2018\u2019]/g, "'").replace(/\s+/g, ' ').trim();
}
