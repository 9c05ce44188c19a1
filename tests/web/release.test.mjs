// A new release of the site as a player whose browser keeps the last one
// meets it, in headless chromium: the page of build A with its service
// worker, then the server serving build B (index.html and the game's code
// changed, stamped by the build's own step) with one request dropped
// each time; then B served whole, then a server that hangs. Every load
// must run one build whole or say to reload, never old and new files
// together. Usage: node release.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer, request} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {Open, defaultSite} from './browser.mjs';
import {Serve} from '../../src/web/serve.mjs';

const site = process.argv[2] ?? defaultSite;
const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Build B from build A: the code marked (a line in tarven.js, a custom
// section in tarven.wasm), index.html from the page with a mark, and
// index.html and the worker written by the build's stamping step.
function NewBuild(from, folder, work) {
  cpSync(from, folder, {recursive: true});
  writeFileSync(join(folder, 'tarven.js'), readFileSync(join(from, 'tarven.js'), 'utf8') + "\nwindow.tarvenBuild = 'B';\n");
  const name = Buffer.from('build');
  const section = Buffer.concat([Buffer.from([0, name.length + 2, name.length]), name, Buffer.from('B')]);
  writeFileSync(join(folder, 'tarven.wasm'), Buffer.concat([readFileSync(join(from, 'tarven.wasm')), section]));
  const page = join(work, 'index.html');
  writeFileSync(page, readFileSync(join(top, 'src', 'web', 'page', 'index.html'), 'utf8')
    .replace('<head>', '<head>\n<meta name="build" content="B">'));
  const stamped = spawnSync('cmake', [`-DSITE=${folder}`, `-DPAGE=${page}`,
    `-DTEMPLATE=${join(top, 'src', 'web', 'page', 'service_worker.js.in')}`, `-DPO_FOLDER=${join(top, 'po')}`,
    '-P', join(top, 'src', 'web', 'stamp_service_worker.cmake')], {encoding: 'utf8'});
  assert.equal(stamped.status, 0, stamped.stderr);
}

// The site's address: a server in front of build A's and build B's, which
// serves one of them, can drop the requests for one file (the connection
// closed, no answer) and can hang (no answer at all).
async function Front(backends) {
  const state = {serving: 'A', dropping: null, hanging: false};
  const held = [];
  const server = createServer((asked, answer) => {
    const path = new URL(asked.url, 'http://localhost').pathname;
    if (state.hanging) { held.push(answer); return; }
    if (state.dropping && path.endsWith('/' + state.dropping)) { asked.socket.destroy(); return; }
    const forward = request({host: '127.0.0.1', port: backends[state.serving], path: asked.url, method: asked.method,
                             headers: asked.headers}, (got) => {
      answer.writeHead(got.statusCode, got.headers);
      got.pipe(answer);
    });
    forward.on('error', () => asked.socket.destroy());
    forward.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {state, server, url: `http://127.0.0.1:${server.address().port}/`,
          Close() { held.forEach((answer) => answer.destroy()); server.closeAllConnections(); server.close(); }};
}

// Which build each part of the loaded page came from, or that it said so.
const Loaded = (page) => page.waitForFunction(() => {
  const failure = document.getElementById('failure');
  return (failure && !failure.hidden) || (window.tarven && window.tarven.waitingForKey());
}, {polling: 50, timeout: 30000}).then(() => page.evaluate(() => ({
  page: document.querySelector('meta[name=build]')?.content ?? 'A',
  code: window.tarven ? (window.tarvenBuild ?? 'A') : null,
  wasm: window.wasmBuild ?? null,
  said: document.getElementById('failure').hidden ? null : document.querySelector('#failure p').textContent,
})));

// Records which wasm the page compiled (build B's has a "build" section).
function WatchWasm() {
  const Mark = (result) => {
    window.wasmBuild = WebAssembly.Module.customSections(result.module, 'build').length ? 'B' : 'A';
    return result;
  };
  const streaming = WebAssembly.instantiateStreaming, whole = WebAssembly.instantiate;
  WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(Mark);
  WebAssembly.instantiate = (...args) => whole(...args).then((result) => (result.module ? Mark(result) : result));
}

test('a release reaches a page its worker keeps: one build per load, or a notice to reload', async (t) => {
  const work = mkdtempSync(join(tmpdir(), 'tarven-release-'));
  t.after(() => rmSync(work, {recursive: true, force: true}));
  const b = join(work, 'site-b');
  NewBuild(site, b, work);
  const [serveA, serveB] = [await Serve(site, 0), await Serve(b, 0)];
  t.after(() => { serveA.close(); serveB.close(); });
  const front = await Front({A: serveA.address().port, B: serveB.address().port});
  t.after(() => front.Close());
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(WatchWasm);

  await page.goto(front.url);
  assert.deepEqual(await Loaded(page), {page: 'A', code: 'A', wasm: 'A', said: null});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {polling: 50, timeout: 10000});
  const CacheNames = () => page.evaluate(async () => (await caches.keys()).sort());
  const [cacheA] = await CacheNames();

  // B is served with one of its files dropped: the load is A whole, B
  // whole, or says to reload; never two builds.
  for (const dropped of ['tarven.js', 'tarven.wasm']) {
    Object.assign(front.state, {serving: 'B', dropping: dropped});
    await page.reload();
    const loaded = await Loaded(page);
    assert.ok(loaded.said !== null || (loaded.page === loaded.code && loaded.code === loaded.wasm),
              `${dropped} dropped: ${JSON.stringify(loaded)}`);
    if (loaded.said !== null) assert.match(loaded.said, /Ucitajte stranicu ponovo/);
    assert.deepEqual(await CacheNames(), [cacheA], `${dropped} dropped: B's worker is not installed half`);
  }

  // B served whole: the page is B, and B's worker takes over with B's cache alone.
  Object.assign(front.state, {dropping: null});
  await page.reload();
  assert.deepEqual(await Loaded(page), {page: 'B', code: 'B', wasm: 'B', said: null});
  await page.waitForFunction(async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== old;
  }, {polling: 100, timeout: 15000}, cacheA);

  // A server that takes the requests and never answers: after the
  // worker's patience the page is B from its cache.
  front.state.hanging = true;
  await page.reload();
  assert.deepEqual(await Loaded(page), {page: 'B', code: 'B', wasm: 'B', said: null});
  assert.deepEqual(errors.filter((e) => !/Failed to fetch|network/i.test(e)), []);
});
