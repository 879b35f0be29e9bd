// The book kept for offline reading: the service worker stores the whole
// site after the first visit. Pages opened from a folder (file://) have no
// service worker, and need none.
'use strict';

if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  });
}
