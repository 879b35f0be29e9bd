// The site served by Debian's nginx, as a school's web space would give it:
// the site's types, gzip and byte ranges (the browser asks for ranges when it
// plays or seeks the anthem). Each run writes its own throw-away config, pid,
// logs and temp folders into the build folder, listens on a free port of the
// loopback address and runs as the current user, in one process.

import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import path from 'node:path';

import { outFolder } from './env.mjs';

export const nginxPath = process.env.OLIO_NGINX ?? '/usr/sbin/nginx';

// What the site holds and how a browser must be told each is.
const types = {
  'text/html': ['html'],
  'text/css': ['css'],
  'text/javascript': ['js'],
  'application/manifest+json': ['webmanifest'],
  'application/json': ['json'],
  'image/png': ['png'],
  'image/webp': ['webp'],
  'image/svg+xml': ['svg'],
  'image/x-icon': ['ico'],
  'font/woff2': ['woff2'],
  'font/ttf': ['ttf'],
  'audio/ogg': ['opus', 'ogg'],
};
const compressed = ['text/css', 'text/javascript', 'application/manifest+json', 'application/json', 'image/svg+xml'];

function config(root, folder, port) {
  const at = (name) => path.join(folder, name);
  const typeLines = Object.entries(types).map(([type, exts]) => `    ${type} ${exts.join(' ')};`).join('\n');
  return `daemon off;
master_process off;
worker_processes 1;
pid ${at('nginx.pid')};
error_log ${at('error.log')} warn;
events { worker_connections 256; }
http {
  types {
${typeLines}
  }
  default_type application/octet-stream;
  charset utf-8;
  charset_types text/css text/javascript application/manifest+json application/json image/svg+xml;
  gzip on;
  gzip_min_length 256;
  gzip_types ${compressed.join(' ')};
  log_format status '$status $request_uri';
  access_log ${at('access.log')} status;
  client_body_temp_path ${at('temp/body')};
  proxy_temp_path ${at('temp/proxy')};
  fastcgi_temp_path ${at('temp/fastcgi')};
  uwsgi_temp_path ${at('temp/uwsgi')};
  scgi_temp_path ${at('temp/scgi')};
  server {
    listen 127.0.0.1:${port};
    root ${root};
    index index.html;
  }
}
`;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function accepts(port) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
  });
}

async function waitUntilListening(port, server, errorLog) {
  for (let tries = 0; tries < 100; ++tries) {
    if (server.exitCode !== null) break;
    if (await accepts(port)) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const log = (() => { try { return readFileSync(errorLog, 'utf8'); } catch { return ''; } })();
  throw new Error(`nginx did not start on port ${port}: ${log}`);
}

// Serves root; resolves to { url, close, misses() } where misses lists every
// path that was answered 404.
export async function serveSite(root) {
  const folder = outFolder(`nginx-${process.pid}`);
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(path.join(folder, 'temp'), { recursive: true });
  const port = await freePort();
  const conf = path.join(folder, 'nginx.conf');
  writeFileSync(conf, config(path.resolve(root), folder, port));
  const server = spawn(nginxPath, ['-p', folder, '-c', conf, '-e', path.join(folder, 'error.log')],
    { stdio: 'ignore' });
  const exited = new Promise((resolve) => server.once('exit', resolve));
  await waitUntilListening(port, server, path.join(folder, 'error.log'));
  return {
    url: `http://127.0.0.1:${port}/`,
    misses: () => readFileSync(path.join(folder, 'access.log'), 'utf8').split('\n')
      .filter((line) => line.startsWith('404 ')).map((line) => line.slice(4)),
    close: async () => {
      server.kill('SIGQUIT');
      await exited;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
