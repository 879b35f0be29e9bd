// The book's pages: the fit of the screen to the window, the information
// boxes, printing, the File menu, and the anthem with its waving flag.
'use strict';

// The design scaled by one factor, as large as fits under the menu bar,
// centred across and aligned to the top, as the program's windows do; the
// bands show the body's colour. Unlike a window, a page may also shrink below
// its designed size.
function fitScreen() {
  const screen = document.querySelector('main.screen');
  if (!screen) return;
  const menu = document.querySelector('nav.menu');
  const top = menu ? menu.offsetHeight : 0;
  const width = document.documentElement.clientWidth;
  const height = window.innerHeight - top;
  const scale = Math.min(width / screen.offsetWidth, height / screen.offsetHeight);
  const left = Math.max(0, Math.round((width - screen.offsetWidth * scale) / 2));
  screen.style.left = left + 'px';
  screen.style.top = top + 'px';
  screen.style.transform = 'scale(' + scale + ')';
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
