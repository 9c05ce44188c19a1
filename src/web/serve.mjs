// Serves the web edition's folder on localhost: the three static files with
// their proper types (wasm must be application/wasm to stream-compile).
// Usage: node serve.mjs FOLDER [PORT]; port 0 picks a free one. Prints the
// address once listening.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

export function Serve(folder, port, host = '127.0.0.1') {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const name = normalize(path === '/' ? '/index.html' : path).replace(/^(\.\.[/\\])+/, '');
    const type = types[extname(name)];
    try {
      if (!type) throw new Error('not served');
      const body = await readFile(join(folder, name));
      response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'});
      response.end(body);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  const server = await Serve(folder, port);
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
