// Serves the web edition's folder on localhost: the site's files with their
// proper types (wasm must be application/wasm to stream-compile), and
// nothing outside that folder. A browser that accepts brotli or gzip gets
// the file in it, compressed once per version of the file and shared by
// every request; other requests stream the file from disk a little at a
// time, so a client that does not read holds no copy of it. A malformed
// address gets 400 and the server goes on.
// Usage: node serve.mjs FOLDER [PORT]; port 0 picks a free one. Without a
// port it serves on 8080, or on the next free port when 8080 is taken. Prints
// the address once listening; a port it cannot have is one line on stderr.
import {createReadStream} from 'node:fs';
import {readFile, readdir, realpath, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, sep} from 'node:path';
import {pipeline} from 'node:stream';
import {promisify} from 'node:util';
import {brotliCompress, constants, gzip} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

const kDefaultPort = 8080;
const kStreamChunk = 16 * 1024;  // what a streamed file holds in memory per client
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

// The encodings a request accepts, best first: 'br', 'gzip', or neither.
export function ChosenEncoding(accepted) {
  const given = {};
  for (const part of String(accepted ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
    given[name] = q ? Number(q[1]) : 1;
  }
  const Allowed = (name) => (given[name] ?? given['*'] ?? 0) > 0;
  return ['br', 'gzip'].find(Allowed) ?? null;
}

const Brotli = promisify(brotliCompress), Gzip = promisify(gzip);

// The compressed forms of each file, made once for each version of it (its
// size and time): path -> {version, forms: Promise of {br, gzip}}.
function Compressed() {
  const made = new Map();
  return async function Forms(file, info) {
    const version = `${info.size}:${info.mtimeMs}`;
    let entry = made.get(file);
    if (!entry || entry.version !== version) {
      const forms = readFile(file).then(async (bytes) => ({
        br: await Brotli(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11,
                                          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
        gzip: await Gzip(bytes, {level: 9}),
      }));
      entry = {version, forms};
      made.set(file, entry);
      forms.catch(() => made.delete(file));
    }
    return entry.forms;
  };
}

export async function Serve(folder, port, host = '127.0.0.1') {
  const root = await realpath(folder);
  const Forms = Compressed();
  // The compressed forms are made before the first visit asks for them.
  for (const name of await readdir(root).catch(() => [])) {
    if (!types[extname(name)]) continue;
    const file = join(root, name);
    await stat(file).then((info) => info.isFile() && Forms(file, info)).catch(() => {});
  }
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
    let info, body = null;
    const encoding = ChosenEncoding(request.headers['accept-encoding']);
    try {
      if (!file) throw new Error('not served');
      info = await stat(file);
      if (!info.isFile()) throw new Error('not a file');
      if (encoding) body = (await Forms(file, info))[encoding];
    } catch {
      return Answer(response, 404, 'not found');
    }
    const headers = {'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
                     'Content-Length': body ? body.length : info.size};
    if (body) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') return response.end();
    if (body) return response.end(body);  // the shared bytes, not a copy
    pipeline(createReadStream(file, {highWaterMark: kStreamChunk}), response, () => {});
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
