// A small server of static files, for trying the site and for its tests.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const gzip = promisify(zlib.gzip);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.txt': 'text/plain', '.wasm': 'application/wasm' };

async function answer(folder, request, response) {
  // Made absolute first, so that no ".." leads out of the folder.
  const name = path.posix.resolve('/', decodeURIComponent(request.url.split('?')[0]).replace(/\/$/, '/index.html'));
  const bytes = await fs.readFile(path.join(folder, name));
  const compress = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
  const body = compress ? await gzip(bytes) : bytes;
  response.writeHead(200, {
    'Content-Type': TYPES[path.extname(name)] ?? 'application/octet-stream',
    'Content-Length': body.length,
    'Cache-Control': 'no-cache',
    ...(compress && { 'Content-Encoding': 'gzip' }),
  });
  response.end(body);
  return body.length;
}

/** Serves a folder on loopback; port 0 is any free one. The server emits "served" with each address and size. */
export function serve(folder, port) {
  const server = http.createServer((request, response) =>
    answer(folder, request, response).then(
      (size) => server.emit('served', request.url, size),
      () => response.writeHead(404).end('Not found\n'),
    ),
  );
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, '127.0.0.1', () => resolve(server)));
}
