// Debian's chromium, driven by playwright-core, never a downloaded browser.
// The network here is closed: without these flags chromium waits on
// connections to its own services.

import { requireInstalled } from './modules.mjs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

const { chromium } = requireInstalled('playwright-core');

export const chromiumPath = process.env.OLIO_CHROMIUM ?? '/usr/bin/chromium';

const flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Starts the browser with a fresh profile; `close` ends it and removes the
// profile. `args` are more flags, `viewport` the window's inner size.
// playwright-core turns the back-forward cache off; `backForwardCache` keeps
// it on, as a reader's browser has it, so that Back brings a page back as it
// was left. `serviceWorkers: 'block'` keeps the site's worker out.
export async function startBrowser({
  args = [], viewport = { width: 1024, height: 768 }, backForwardCache = false, serviceWorkers = 'allow',
} = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), 'olio-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: [...flags, ...args],
    ignoreDefaultArgs: backForwardCache ? ['--disable-back-forward-cache'] : [],
    serviceWorkers,
    viewport,
    timeout: 60_000,
  });
  context.setDefaultTimeout(20_000);
  return {
    context,
    // The one tab the profile opens with: a tab in the background gets its
    // frames throttled, which makes screenshots slow.
    page: context.pages()[0] ?? (await context.newPage()),
    close: async () => {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
