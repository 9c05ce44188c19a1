// Serves the web edition's folder on localhost: the three static files with
// their proper types (wasm must be application/wasm to stream-compile), and
// nothing outside that folder. A malformed address gets 400 and the server
// goes on.
// Usage: node serve.mjs FOLDER [PORT]; port 0 picks a free one. Without a
// port it serves on 8080, or on the next free port when 8080 is taken. Prints
// the address once listening; a port it cannot have is one line on stderr.
import {createServer} from 'node:http';
import {readFile, realpath} from 'node:fs/promises';
import {extname, join, sep} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

const kDefaultPort = 8080;
const kPortsTried = 20;  // how far past a taken default port to look

function Answer(response, status, text) {
  response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'});
  response.end(text + '\n');
}

// The file of the folder that an address names, or null when it names none
// (a folder, a missing file, a way out through .. or a link).
async function FileOf(root, path) {
  const name = path === '/' ? '/index.html' : path;
  if (!types[extname(name)]) return null;
  try {
    const file = await realpath(join(root, name));
    return file.startsWith(root + sep) ? file : null;
  } catch {
    return null;
  }
}

export async function Serve(folder, port, host = '127.0.0.1') {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      return Answer(response, 400, 'bad address');
    }
    if (path.includes('\0')) return Answer(response, 400, 'bad address');
    if (request.method !== 'GET' && request.method !== 'HEAD') return Answer(response, 405, 'not allowed');
    const file = await FileOf(root, path);
    try {
      if (!file) throw new Error('not served');
      const body = await readFile(file);
      response.writeHead(200, {'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache'});
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      Answer(response, 404, 'not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  return server;
}

// The first port from `first` on that is free, or null.
async function NextFreePort(folder, first) {
  for (let port = first; port < first + kPortsTried && port <= 65535; ++port) {
    try {
      return await Serve(folder, port);
    } catch (error) {
      if (error.code !== 'EADDRINUSE') throw error;
    }
  }
  return null;
}

function Fail(line) {
  console.error(`serve.mjs: ${line}`);
  process.exit(1);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2];
  const given = process.argv[3] ?? '';
  if (!/^\d{1,5}$/.test(given) && given !== '') Fail(`"${given}" is not a port number; set PORT to one, e.g. PORT=8000`);
  const port = given === '' ? kDefaultPort : Number(given);
  if (port > 65535) Fail(`${port} is not a port number; set PORT to one from 1024 to 65535`);
  let server;
  try {
    server = await Serve(folder, port);
  } catch (error) {
    if (error.code === 'EADDRINUSE' && given === '') {
      server = await NextFreePort(folder, port + 1).catch(() => null);
      if (!server) Fail(`ports ${port} to ${port + kPortsTried} are in use; set PORT to a free one`);
      console.log(`Port ${port} is in use; serving on ${server.address().port} instead.`);
    } else if (error.code === 'EADDRINUSE') {
      const free = await NextFreePort(folder, port + 1).catch(() => null);
      const freePort = free?.address().port;
      free?.close();
      Fail(`port ${port} is in use` + (free ? `; PORT=${freePort} is free` : '; set PORT to a free one'));
    } else if (error.code === 'EACCES') {
      Fail(`port ${port} may not be used by this user; set PORT to one from 1024 to 65535`);
    } else if (error.code === 'ENOENT') {
      Fail(`no folder ${folder} to serve (build it first)`);
    } else {
      Fail(`cannot serve on port ${port}: ${error.message}`);
    }
  }
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
