// Serves the game's page from a folder on 127.0.0.1 only, with the headers that make it cross-origin
// isolated (the computer's thread needs them). Without them (--no-isolation) the page's service worker
// adds them, as on a static host that cannot send headers.
//   node web/serve.mjs FOLDER [PORT] [--no-isolation]     PORT 0: any free port (printed)
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.json': 'application/json', '.vscript': 'text/plain; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
};

// extra: more folders under their own prefixes, { '/test/': folder }.
export function serve(folder, port, { isolation = true, extra = {} } = {}) {
  const folders = [...Object.entries(extra).map(([prefix, dir]) => [prefix, resolve(dir)]), ['/', resolve(folder)]];
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const [prefix, root] = folders.find(([p]) => path.startsWith(p));
    // Only files below the folder: a path that climbs out of it is not found.
    const file = resolve(join(root, path.slice(prefix.length)));
    let stat;
    if (file.startsWith(root + sep)) {
      try { stat = statSync(file); } catch { stat = null; }
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Content-Length': stat.size,
                      'Cache-Control': 'no-cache' };
    if (isolation) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
      headers['Cross-Origin-Resource-Policy'] = 'same-origin';
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ready(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = '8080', ...flags] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT] [--no-isolation]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port), { isolation: !flags.includes('--no-isolation') });
  console.log(`Serving ${resolve(folder)} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
