// Keeps the whole book for reading offline: every file of the site is stored
// on the first visit and served from the store from then on. A new edition of
// the site comes with a new store name, and the old store is dropped.
'use strict';

const store = 'olio-@VERSION@';
const files = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('olio-') && name !== store)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The audio element asks for byte ranges; a stored file answers them itself.
async function rangeOf(response, header) {
  const bytes = await response.arrayBuffer();
  const match = /^bytes=(\d*)-(\d*)$/.exec(header);
  const size = bytes.byteLength;
  let start = match && match[1] !== '' ? Number(match[1]) : 0;
  let end = match && match[2] !== '' ? Math.min(Number(match[2]), size - 1) : size - 1;
  if (match && match[1] === '' && match[2] !== '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  }
  if (!match || start > end) return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  return new Response(bytes.slice(start, end + 1), {
    status: 206,
    headers: {
      'Content-Type': response.headers.get('Content-Type') ?? 'application/octet-stream',
      'Content-Range': `bytes ${start}-${end}/${size}`,
      'Content-Length': String(end - start + 1),
    },
  });
}

async function answer(request) {
  const cache = await caches.open(store);
  const stored = await cache.match(request, { ignoreSearch: true });
  if (!stored) return fetch(request);
  const range = request.headers.get('Range');
  return range ? rangeOf(stored, range) : stored;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
