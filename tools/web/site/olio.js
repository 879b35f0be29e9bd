// The book's pages: the fit of the screen to the window, the information
// boxes, printing, the File menu, and the anthem with its waving flag.
'use strict';

// browserZoom() is lettura.js's, which every page loads before this script:
// the choice of view asks it too.

// The design scaled by one factor, as large as fits under the menu bar,
// centred across and aligned to the top, as the program's windows do; the
// bands show the body's colour. Unlike a window, a page may also shrink below
// its designed size. The fit is the window's at 100%: zooming enlarges the
// screen like any page, and the page scrolls. On a large display the menu bar
// and the boxes grow with the screen.
function fitScreen() {
  const screen = document.querySelector('main.screen');
  if (!screen) return;
  // The reading view shows instead: nothing to fit, its menu keeps its
  // size, and nothing of an earlier fit may widen the page.
  if (screen.offsetWidth === 0) {
    document.documentElement.style.setProperty('--ui-scale', '1');
    document.body.classList.remove('scrolls');
    document.body.style.minWidth = document.body.style.minHeight = '';
    return;
  }
  const zoom = browserZoom();
  const width = window.innerWidth * zoom;
  const height = window.innerHeight * zoom;
  const menu = document.querySelector('nav.menu');
  const menuHeight = menu ? 20 : 0;
  const ui = Math.max(1, Math.min(width / screen.offsetWidth, height / (screen.offsetHeight + menuHeight)));
  document.documentElement.style.setProperty('--ui-scale', String(ui));
  const top = menuHeight * ui;
  const scale = Math.min(width / screen.offsetWidth, (height - top) / screen.offsetHeight);
  const shownWidth = screen.offsetWidth * scale;
  const shownHeight = screen.offsetHeight * scale;
  const left = Math.max(0, Math.round((document.documentElement.clientWidth - shownWidth) / 2));
  screen.style.left = left + 'px';
  screen.style.top = top + 'px';
  screen.style.transform = 'scale(' + scale + ')';
  // The focus mark: 2 CSS pixels once scaled, and never under 2 device pixels.
  // The browser draws the mark in whole device pixels of the unscaled page.
  const ratio = window.devicePixelRatio;
  const focusWidth = Math.ceil((2 / scale) * Math.max(1, 1 / ratio) * ratio - 1e-6) / ratio;
  screen.style.setProperty('--focus-width', focusWidth + 'px');
  const overflows = left + shownWidth > window.innerWidth + 0.5 || top + shownHeight > window.innerHeight + 0.5;
  document.body.classList.toggle('scrolls', overflows);
  document.body.style.minWidth = overflows ? Math.ceil(left + shownWidth) + 'px' : '';
  document.body.style.minHeight = overflows ? Math.ceil(top + shownHeight) + 'px' : '';
}

function wireDialogs() {
  for (const opener of document.querySelectorAll('[aria-haspopup="dialog"]')) {
    opener.addEventListener('click', (event) => {
      event.preventDefault();
      const dialog = document.getElementById(opener.getAttribute('aria-controls'));
      if (dialog && !dialog.open) dialog.showModal();
    });
  }
}

function wirePrinting() {
  for (const command of document.querySelectorAll('[data-print]')) {
    command.addEventListener('click', () => {
      const menu = command.closest('details');
      if (menu) menu.open = false;
      window.print();
    });
  }
}

// The File menu closes on Escape and on a click elsewhere.
function wireMenu() {
  for (const menu of document.querySelectorAll('nav.menu details')) {
    menu.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && menu.open) {
        menu.open = false;
        menu.querySelector('summary').focus();
      }
    });
    document.addEventListener('click', (event) => {
      if (menu.open && !menu.contains(event.target)) menu.open = false;
    });
  }
}

// The check box plays and pauses the anthem; while it plays, the animated
// image shows its frames in turn every 300 ms, and its resting picture when
// it stops.
function wireAnthem() {
  const audio = document.querySelector('audio');
  const box = document.querySelector('input[data-plays]');
  if (!audio || !box) return;
  box.addEventListener('change', () => {
    if (box.checked) {
      audio.play().catch(() => { box.checked = false; });
    } else {
      audio.pause();
    }
  });
  // Back and Forward bring the page back from the browser's cache with the
  // sound paused, or anew with the box as it was left: the box tells what
  // the sound does.
  window.addEventListener('pageshow', () => { box.checked = !audio.paused; });
  const image = document.querySelector('img[data-frames]');
  if (!image) return;
  const frames = image.dataset.frames.split(',').map((frame) => frame.split(' '));
  const resting = [image.getAttribute('src'), image.getAttribute('width'), image.getAttribute('height')];
  let next = 0;
  const show = ([src, width, height]) => {
    if (image.getAttribute('src') === src) return;
    image.setAttribute('src', src);
    image.setAttribute('width', width);
    image.setAttribute('height', height);
    image.style.width = width + 'px';
    image.style.height = height + 'px';
  };
  window.setInterval(() => {
    if (audio.paused) {
      show(resting);
      return;
    }
    show(frames[next]);
    next = (next + 1) % frames.length;
  }, 300);
}

fitScreen();
window.addEventListener('resize', fitScreen);
wireDialogs();
wirePrinting();
wireMenu();
wireAnthem();
