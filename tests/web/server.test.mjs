// ./play-web's server as browsers and slow clients meet it: each file in the
// encoding the request accepts (brotli, gzip or none), its bytes the
// file's once decoded; and its memory with 2000 clients that ask for the
// wasm and never read (the figure is printed). Usage: node server.test.mjs
// [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {request} from 'node:http';
import {connect} from 'node:net';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {defaultSite} from './browser.mjs';
import {Serve} from '../../src/web/serve.mjs';

const site = process.argv[2] ?? defaultSite;
const here = dirname(fileURLToPath(import.meta.url));
const kClients = 2000;

// One request: its status, headers and the body as sent (not decoded).
function Get(port, path, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const asked = request({host: '127.0.0.1', port, path, method, headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    });
    asked.on('error', reject);
    asked.end();
  });
}

test('each file in the encoding the browser accepts', async (t) => {
  const server = await Serve(site, 0);
  t.after(() => server.close());
  const port = server.address().port;
  const decode = {br: brotliDecompressSync, gzip: gunzipSync, none: (bytes) => bytes};
  const cases = [
    // what the request accepts | the encoding sent
    ['gzip, deflate, br', 'br'],
    ['gzip, deflate', 'gzip'],
    ['br;q=0, gzip;q=0.5', 'gzip'],
    ['identity', 'none'],
    ['gzip;q=0, br;q=0', 'none'],
    [undefined, 'none'],
  ];
  for (const name of ['index.html', 'tarven.js', 'tarven.wasm', 'service_worker.js', 'manifest.webmanifest', 'icon.svg']) {
    const file = readFileSync(join(site, name));
    for (const [accepted, encoding] of cases) {
      const label = `${name}, Accept-Encoding: ${accepted}`;
      const answer = await Get(port, '/' + name, accepted === undefined ? {} : {'Accept-Encoding': accepted});
      assert.equal(answer.status, 200, label);
      assert.equal(answer.headers['content-encoding'], encoding === 'none' ? undefined : encoding, label);
      assert.equal(answer.headers.vary, 'Accept-Encoding', label);
      assert.equal(Number(answer.headers['content-length']), answer.body.length, label);
      assert.deepEqual(decode[encoding](answer.body), file, label);
      if (encoding !== 'none' && file.length > 1000) assert.ok(answer.body.length < file.length / 2, label);
    }
    const head = await Get(port, '/' + name, {'Accept-Encoding': 'gzip'}, 'HEAD');
    assert.equal(head.headers['content-encoding'], 'gzip');
    assert.equal(head.body.length, 0);
  }
  // Malformed and refused requests are answered as before, uncompressed.
  for (const [path, status] of [['/%E0%A4%A', 400], ['/..%2f..%2fetc%2fpasswd', 404], ['/nothing.js', 404]]) {
    const answer = await Get(port, path, {'Accept-Encoding': 'gzip, br'});
    assert.equal(answer.status, status, path);
    assert.equal(answer.headers['content-encoding'], undefined, path);
  }
});

// The server's resident memory, from the kernel's account of the process.
const Resident = (pid) => Number(/VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) * 1024;
const MB = (bytes) => (bytes / 1024 / 1024).toFixed(1) + ' MB';
const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test(`memory stays bounded with ${kClients} clients that ask for the wasm and do not read`, async (t) => {
  const server = spawn(process.execPath, [join(here, '..', '..', 'src', 'web', 'serve.mjs'), site, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  t.after(() => server.kill());
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (line) => {
      const found = /127\.0\.0\.1:(\d+)/.exec(String(line));
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  await Get(port, '/tarven.wasm');  // one client that reads, for the figure at rest
  const idle = Resident(server.pid);

  const sockets = [];
  t.after(() => sockets.forEach((socket) => socket.destroy()));
  for (let i = 0; i < kClients; i++) {
    // Half ask for it compressed, half as it is on disk.
    const accept = i % 2 ? 'Accept-Encoding: gzip, br\r\n' : '';
    const socket = connect({host: '127.0.0.1', port});
    socket.on('error', () => {});
    socket.write(`GET /tarven.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\n${accept}\r\n`);
    socket.pause();  // reads nothing
    sockets.push(socket);
  }
  // Until every client has been answered as far as it will go: the memory
  // stops growing (bounded: at most 30 s).
  let last = 0, now = Resident(server.pid);
  for (let i = 0; i < 60 && now !== last; i++) {
    await Sleep(500);
    last = now;
    now = Resident(server.pid);
  }
  const answered = await Get(port, '/index.html');
  assert.equal(answered.status, 200, 'the server still answers');
  console.log(`server memory: ${MB(idle)} at rest, ${MB(now)} with ${kClients} clients that do not read ` +
              `(${((now - idle) / kClients / 1024).toFixed(1)} KB a client)`);
  // Less than half the wasm's size a client: no client holds a copy of it.
  const wasm = readFileSync(join(site, 'tarven.wasm')).length;
  assert.ok((now - idle) / kClients < wasm / 2, `${MB(now - idle)} more for ${kClients} clients`);
});
