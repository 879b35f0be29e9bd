// The test set-up installs the npm packages into the build folder, not beside
// these scripts; OLIO_WEB_NODE names that folder (the one holding node_modules).

import { createRequire } from 'node:module';
import path from 'node:path';

const folder = process.env.OLIO_WEB_NODE;
if (!folder) throw new Error('OLIO_WEB_NODE is not set: it names the folder where npm ci installed the packages');

export const requireInstalled = createRequire(path.join(path.resolve(folder), 'package.json'));
