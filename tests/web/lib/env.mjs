// Where the test set-up put the site and where the tests leave their output.

import { mkdirSync } from 'node:fs';
import path from 'node:path';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; ctest sets it (tests/web/CMakeLists.txt)`);
  return path.resolve(value);
}

export const siteDir = required('OLIO_SITE_DIR');
export const outDir = required('OLIO_WEB_OUT');

export function outFolder(name) {
  const folder = path.join(outDir, name);
  mkdirSync(folder, { recursive: true });
  return folder;
}
