// A tiny static web server for the site folder, so that the pages are tried
// as a school's web server would give them: plain files, the usual types, and
// byte ranges, which the browser asks for when it plays or seeks the audio.

import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.opus': 'audio/ogg',
  '.ogg': 'audio/ogg',
};

// The file a request's path names inside root, or null when it names none.
function fileFor(root, url) {
  let relative;
  try {
    relative = decodeURIComponent(new URL(url, 'http://site/').pathname);
  } catch {
    return null;
  }
  if (relative.endsWith('/')) relative += 'index.html';
  const file = path.join(root, relative);
  return file.startsWith(root + path.sep) ? file : null;
}

// Parses "bytes=a-b" against a file of `size` bytes; null when unsatisfiable.
function byteRange(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header);
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start, end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  }
  return start <= end && start < size ? { start, end } : null;
}

async function serve(root, request, response) {
  const file = fileFor(root, request.url);
  const info = file && (await stat(file).catch(() => null));
  if (!info || !info.isFile()) {
    response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
    return;
  }
  const headers = {
    'content-type': types[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
    'accept-ranges': 'bytes',
  };
  let start = 0, end = info.size - 1, status = 200;
  if (request.headers.range) {
    const range = byteRange(request.headers.range, info.size);
    if (!range) {
      response.writeHead(416, { 'content-range': `bytes */${info.size}` }).end();
      return;
    }
    ({ start, end } = range);
    status = 206;
    headers['content-range'] = `bytes ${start}-${end}/${info.size}`;
  }
  headers['content-length'] = String(end - start + 1);
  response.writeHead(status, headers);
  if (request.method === 'HEAD' || info.size === 0) {
    response.end();
    return;
  }
  const stream = createReadStream(file, { start, end });
  // The browser drops audio requests half-way when it has read enough.
  response.on('close', () => stream.destroy());
  stream.pipe(response);
}

// Serves root on a free port of the loopback address; resolves to
// { url, close, misses } where misses lists every path that was not found.
export async function serveSite(root) {
  const absolute = path.resolve(root);
  const misses = [];
  const server = createServer((request, response) => {
    response.on('finish', () => {
      if (response.statusCode === 404) misses.push(request.url);
    });
    serve(absolute, request, response).catch((error) => {
      response.destroy(error);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    misses,
    close: () => new Promise((resolve) => {
      server.closeAllConnections?.();
      server.close(resolve);
    }),
  };
}
