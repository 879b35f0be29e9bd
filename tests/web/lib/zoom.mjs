// The browser's own zoom (Ctrl and +), which no DevTools command sets: a
// small extension of the test's own calls chrome.tabs.setZoom on the active
// tab, so that the page meets a real zoom, with the window's outer size kept.

import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { startBrowser } from './browser.mjs';
import { outFolder } from './env.mjs';

const manifest = {
  manifest_version: 3, name: 'olio-test-zoom', version: '1', permissions: ['tabs'],
  background: { service_worker: 'zoom.js' },
};
const script = `self.setZoom = async (factor) => {
  const [tab] = await chrome.tabs.query({ active: true });
  await chrome.tabs.setZoom(tab.id, factor);
};`;

// A browser whose `zoom(factor)` zooms the page shown, as the reader would.
export async function startZoomableBrowser(viewport) {
  const folder = outFolder('zoom-extension');
  writeFileSync(path.join(folder, 'manifest.json'), JSON.stringify(manifest));
  writeFileSync(path.join(folder, 'zoom.js'), script);
  const browser = await startBrowser({
    args: [`--disable-extensions-except=${folder}`, `--load-extension=${folder}`], viewport,
  });
  const worker = browser.context.serviceWorkers().find((w) => w.url().startsWith('chrome-extension:'))
    ?? (await browser.context.waitForEvent('serviceworker', {
      predicate: (w) => w.url().startsWith('chrome-extension:'),
    }));
  return {
    ...browser,
    zoom: async (factor) => {
      await worker.evaluate((f) => self.setZoom(f), factor);
      // The profile's screen has a device pixel ratio of 1: zoomed, it is the zoom.
      await browser.page.waitForFunction((f) => Math.abs(window.devicePixelRatio - f) < 0.01, factor);
      // The page fits itself on the resize the zoom fires.
      await browser.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    },
  };
}
