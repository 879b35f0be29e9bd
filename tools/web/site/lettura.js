// The two views of a page, the search rule, and the mark on a found word.
// Loaded in the head, before the page is drawn, so that the view a reader
// gets is set before anything shows: the facsimile ("Vista originale")
// where it shows at 0.9 of its size or more on a window wider than tall,
// the reading view ("Vista lettura") on smaller windows and upright ones
// (phones, portrait tablets), unless the reader chose one, which every page
// then keeps.
'use strict';

// The browser's zoom. Chromium gives the window's outer width in the
// screen's own pixels whatever the zoom, the inner one in CSS pixels; a ratio
// near 1 is the window's frame, not a zoom. A zoom scales the device pixel
// ratio by as much, from a screen's own ratio of 1 or more: a narrower inner
// width without it is a device emulated inside the window. Where the outer
// width zooms too, this is 1 and the page fits the zoomed window, as before.
function browserZoom() {
  const ratio = window.outerWidth / window.innerWidth;
  if (!Number.isFinite(ratio) || ratio <= 0 || Math.abs(ratio - 1) <= 0.05) return 1;
  return window.devicePixelRatio / ratio >= 0.97 ? ratio : 1;
}

const olioViste = (() => {
  const key = 'olio-vista';
  const html = document.documentElement;
  // Below this scale the screen's words are too small to read.
  const smallest = 0.9;
  const design = { width: 800, height: 553, menu: 20 };

  // Storage may be refused (a private window, a locked-down profile): the
  // choice then lasts as long as the page.
  const chosen = () => {
    try { return window.localStorage.getItem(key); } catch { return null; }
  };
  const choose = (view) => {
    try { window.localStorage.setItem(key, view); } catch { /* kept for this page only */ }
  };
  // The facsimile's size is the window's at 100% (olio.js, fitScreen): a
  // zoomed page shows it larger and scrolls, it does not shrink it. A window
  // taller than wide (a phone, a tablet held upright) leaves the lower half
  // of the facsimile's window empty: it reads in one column too.
  const fitting = () => {
    const zoom = browserZoom();
    const width = window.innerWidth * zoom;
    const height = window.innerHeight * zoom;
    const scale = Math.min(width / design.width, (height - design.menu) / design.height);
    return scale < smallest || height > width ? 'lettura' : 'originale';
  };
  const current = () => html.dataset.view;
  const show = (view) => {
    if (html.dataset.view === view) return;
    html.dataset.view = view;
    for (const button of document.querySelectorAll('[data-view-switch]')) {
      button.textContent = view === 'lettura' ? 'Vista originale' : 'Vista lettura';
    }
    // The facsimile fits itself to the window again.
    window.dispatchEvent(new Event('resize'));
  };
  if (!html.dataset.view) html.dataset.view = chosen() ?? fitting();

  // The search rule of the book (reading/SearchRule.h): words are runs of
  // letters and digits, accents and case are folded, and final vowels (then
  // a final h after c or g) are dropped, keeping two letters at least.
  const fold = (text) => text.normalize('NFD').replace(/\p{Mn}/gu, '').toLowerCase();
  const stem = (folded) => {
    let s = folded;
    while (s.length > 2 && /[aeiou]$/.test(s)) s = s.slice(0, -1);
    if (s.length > 2 && /[cg]h$/.test(s)) s = s.slice(0, -1);
    return s;
  };
  const words = (text) => [...text.matchAll(/[\p{L}\p{N}][\p{L}\p{N}\p{Mn}]*/gu)].map((m) => (
    { start: m.index, length: m[0].length, stem: stem(fold(m[0])) }));

  // The first word of the view that matches the query's first word, marked
  // (or, drawn in a picture, selected) and scrolled to.
  const markFound = (query) => {
    const wanted = words(query).map((w) => w.stem);
    if (wanted.length === 0) return null;
    const root = document.querySelector(current() === 'lettura' ? 'main.reading' : 'main.screen');
    if (!root) return null;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!element || element.closest('.words')) continue;
      const box = element.closest('details');
      if (!box && element.getClientRects().length === 0) continue;
      const word = words(node.data).find((w) => w.stem === wanted[0]);
      if (!word) continue;
      const range = document.createRange();
      range.setStart(node, word.start);
      range.setEnd(node, word.start + word.length);
      // A word drawn in a picture lies in its text layer, where a <mark>
      // cannot show: it is selected instead, as the browser's find does.
      if (element instanceof SVGElement) {
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        element.scrollIntoView({ block: 'center' });
        return range;
      }
      const mark = document.createElement('mark');
      mark.className = 'found';
      range.surroundContents(mark);
      if (box) box.open = true;
      mark.scrollIntoView({ block: 'center' });
      return mark;
    }
    return null;
  };

  const wire = () => {
    for (const button of document.querySelectorAll('[data-view-switch]')) {
      button.textContent = current() === 'lettura' ? 'Vista originale' : 'Vista lettura';
      button.addEventListener('click', () => {
        const view = current() === 'lettura' ? 'originale' : 'lettura';
        choose(view);
        show(view);
      });
    }
    // The reading view's buttons press the facsimile's own controls, so
    // both views do the same; a check box shows its state on the button.
    for (const button of document.querySelectorAll('main.reading [data-click]')) {
      const target = document.getElementById(button.dataset.click);
      if (!target) continue;
      const isBox = target.matches('input[type="checkbox"]');
      const mirror = () => { if (isBox) button.setAttribute('aria-pressed', String(target.checked)); };
      mirror();
      target.addEventListener('change', mirror);
      // Back and Forward set the anthem's box to what the sound does without
      // a change event (olio.js, whose handler runs first).
      window.addEventListener('pageshow', mirror);
      button.addEventListener('click', () => { target.click(); mirror(); });
    }
    window.addEventListener('resize', () => { if (!chosen()) show(fitting()); });
    const found = /^#cerca=(.*)$/.exec(window.location.hash);
    if (found) markFound(decodeURIComponent(found[1]));
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', wire);
  else wire();

  return { fold, stem, words, markFound, show, current };
})();
