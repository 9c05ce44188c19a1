// Positions in the browser as a player with several tabs, uploads and a
// browser that blocks storage meets them: two tabs of one browser saving
// side by side, a fresh tab loading what both saved, uploads the game could
// not have saved, blocked and full storage, names with no folder to go to,
// a name typed with a Serbian letter, a reload right after a save, positions
// of the earlier page's folder store, and the server's answers to bad
// addresses and a taken port. Usage: node positions.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, writeFileSync, rmSync, truncateSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {Open, defaultSite, Settled, SaidLines as Said, Command, TypeOnLayout} from './browser.mjs';

const site = process.argv[2] ?? defaultSite;
const here = dirname(fileURLToPath(import.meta.url));

const kLoaded = 'Pozicija uspesno ucitana.';
const kSaved = 'Pozicija snimljena. Mozete je ucitati ponovo sa UCITAJ.';
const kNotSaved = 'Pozicija nije snimljena.';
const kNoRoom = 'Na disku nema mesta.';  // the game's line after kNotSaved when the storage is full
const kBadName = 'Nemoguce ime.';
const kSaveQuestion = 'Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?';

const Notice = (page) => page.$eval('#notice', (notice) => notice.textContent);
const Listed = (page) => page.$$eval('#positions option', (options) => options.map((o) => o.value));
const LastStatus = (page) => page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'status').at(-1)?.text);
const Header = async (page) => (await page.evaluate(() => window.tarven.text())).slice(0, 8).join('\n');

// A tab with the game past its title screen.
async function Playing(context, address, prepare) {
  const page = await context.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(address);
  await Settled(page);
  await page.click('#frame');
  await page.keyboard.press('Enter');
  await Settled(page);
  return page;
}

// The records as the store holds them, read straight from IndexedDB.
const Stored = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('tarven-positions');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const found = {};
    const cursor = open.result.transaction('positions').objectStore('positions').openCursor();
    cursor.onsuccess = () => {
      if (!cursor.result) { open.result.close(); resolve(found); return; }
      found[cursor.result.key] = Array.from(cursor.result.value);
      cursor.result.continue();
    };
  };
}));

// The bytes this tab last wrote or read for a name.
const Known = (page, name) => page.evaluate((n) => Array.from(window.tarven.files()[n] ?? []), name);

// A position as the game saves it: a fresh game in `room` with `points`.
function Position(room, points, moves = 3) {
  const bytes = new Uint8Array(420);
  bytes[4] = points;
  bytes[6] = room;
  bytes[8] = moves;
  bytes[26 * 10 + 2] = 1;  // the nodes run
  return bytes;
}

// `bytes`, or a number: a sparse file of that many zero bytes.
async function Upload(page, folder, name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, typeof bytes === 'number' ? '' : bytes);
  if (typeof bytes === 'number') truncateSync(path, bytes);
  const before = await Notice(page);
  await (await page.$('#upload')).uploadFile(path);
  await page.waitForFunction((old) => document.getElementById('notice').textContent !== old, {polling: 20}, before);
  await page.click('#frame');
  return Notice(page);
}

// An answer of the server to a path sent as it stands.
function Get(port, path) {
  return new Promise((resolve, reject) => {
    const sent = request({host: '127.0.0.1', port, path}, (response) => {
      response.resume();
      response.on('end', () => resolve(response.statusCode));
    });
    sent.on('error', reject);
    sent.end();
  });
}

test('positions in the browser', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const folder = mkdtempSync(join(tmpdir(), 'tarven-uploads-'));
  t.after(() => rmSync(folder, {recursive: true, force: true}));

  await t.test('two tabs save side by side; a fresh tab lists and loads every position byte for byte', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const a = await Playing(context, session.url);
    const b = await Playing(context, session.url);

    assert.deepEqual(await Command(a, 'snimi TABA'), [kSaved]);
    await Command(a, 'pomeri stolicu');
    assert.deepEqual(await Command(a, 'snimi ISTO'), [kSaved]);
    const taba = await Known(a, 'TABA');
    const istoOfA = await Known(a, 'ISTO');

    // B was open before A saved: it lists and loads A's positions as they are.
    await b.waitForFunction(() => ['ISTO', 'TABA'].every((n) => window.tarven.files()[n]), {polling: 20});
    assert.deepEqual(await Listed(b), ['ISTO', 'TABA']);
    assert.deepEqual(await Command(b, 'ucitaj ISTO'), [kLoaded]);
    assert.equal(await Header(b), await Header(a));
    await Command(b, 'inv');
    await Command(b, 'inv');
    assert.deepEqual(await Command(b, 'snimi DRUGO'), [kSaved]);
    assert.deepEqual(await Command(b, 'snimi ISTO'), [kSaved]);  // the later save of the name
    const drugo = await Known(b, 'DRUGO');
    const isto = await Known(b, 'ISTO');
    assert.notDeepEqual(isto, istoOfA, 'the two saves of ISTO differ in their moves');
    assert.deepEqual(await Stored(a), {DRUGO: drugo, ISTO: isto, TABA: taba});

    const fresh = await Playing(context, session.url);
    await fresh.waitForFunction(() => Object.keys(window.tarven.files()).length === 3, {polling: 20});
    assert.deepEqual(await Listed(fresh), ['DRUGO', 'ISTO', 'TABA']);
    // Each loads whole: saved again from the fresh tab it gives its bytes back.
    for (const [name, bytes] of [['DRUGO', drugo], ['ISTO', isto], ['TABA', taba]]) {
      assert.deepEqual(await Command(fresh, `ucitaj ${name}`), [kLoaded], name);
      assert.deepEqual(await Command(fresh, `snimi C${name}`), [kSaved]);
      assert.deepEqual(await Known(fresh, `C${name}`), bytes, name);
    }
    // A loads B's ISTO, not the copy it saved itself.
    assert.deepEqual(await Command(a, 'ucitaj ISTO'), [kLoaded]);
    assert.equal(await Header(a), await Header(b));
  });

  await t.test('an upload the game could not have saved is refused and the stored position kept', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const page = await Playing(context, session.url);
    await Command(page, 'pomeri stolicu');
    assert.deepEqual(await Command(page, 'snimi SOBA'), [kSaved]);
    const soba = (await Stored(page)).SOBA;
    const header = await Header(page);
    const cases = [
      [new Uint8Array(0), /tacno 420 bajtova, a ova ima 0/],
      [new Uint8Array(419), /tacno 420 bajtova, a ova ima 419/],
      [new Uint8Array(421), /tacno 420 bajtova, a ova ima 421/],
      [new Uint8Array(100000), /tacno 420 bajtova, a ova ima 100000/],
      [5 * 2 ** 30, /tacno 420 bajtova, a ova ima 5368709120\./],  // past what an int holds
      [new Uint8Array(420).fill(0xFF), /zastavice/],      // room -1, points -1, every flag 255
      [Position(99, 10), /soba koje nema/],
      [Position(1, 81), /poeni nisu od 0 do 80/],
    ];
    for (const [bytes, why] of cases) {
      const line = await Upload(page, folder, 'soba', bytes);
      assert.match(line, why, `${bytes.length ?? bytes} bytes`);
      assert.match(line, /^soba nije pozicija/);
      assert.deepEqual((await Stored(page)).SOBA, soba);
    }
    await Command(page, 'inv');
    assert.notEqual(await Header(page), header);
    assert.deepEqual(await Command(page, 'ucitaj soba'), [kSaveQuestion]);
    await page.keyboard.press('n');
    await Settled(page);
    assert.equal((await Said(page)).at(-1), kLoaded);
    assert.equal(await Header(page), header);
    assert.deepEqual(Object.keys(await Stored(page)), ['SOBA']);

    // Names a save would refuse are refused too; nothing is stored for them.
    for (const [name, why] of [['o', /Ime O/], ['abcdefghijklm', /od 1 do 12/], ['жж', /ne moze da se otkuca/]]) {
      assert.match(await Upload(page, folder, name, Position(1, 0)), why, name);
    }
    assert.deepEqual(Object.keys(await Stored(page)), ['SOBA']);
  });

  await t.test('an uploaded ž is stored as Z and loaded by typing ž', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const page = await Playing(context, session.url);
    const line = await Upload(page, folder, 'ž', Position(14, 12, 5));
    assert.equal(line, 'Pozicija Z je sacuvana; ucitaj je sa "ucitaj Z".');
    assert.deepEqual(await Listed(page), ['Z']);
    const before = (await Said(page)).length;
    await TypeOnLayout(page, 'ucitaj ž');
    await page.keyboard.press('Enter');
    await Settled(page);
    assert.deepEqual((await Said(page)).slice(before, before + 1), [kLoaded]);
    assert.equal(await LastStatus(page), 'Poeni: 12 od 80, potezi: 5');
  });

  await t.test('names with a folder are refused: nothing is confirmed that was not stored', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const page = await Playing(context, session.url);
    for (const name of ['../X', '/tarven/../Z', '/tarven/Y', '.', '..'])
      assert.deepEqual(await Command(page, `snimi ${name}`), [kBadName], name);
    assert.deepEqual(await Command(page, 'ucitaj ../X'), ['Ne mogu da nadjem snimljenu poziciju.']);
    assert.deepEqual(await Stored(page), {});
    assert.deepEqual(await Listed(page), []);
  });

  // A store that refuses to open, and one that takes no more records while
  // window.full is set.
  const blockStorage = () => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  };
  const fillStorage = () => {
    window.full = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.full) throw new DOMException('Quota exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  };
  const blocked = [
    // label, the browser, why the bar says a save failed, the bar at start, the game's lines
    ['storage blocked', blockStorage, /blokiran/, /^Pozicije ne mogu da se cuvaju: .*blokiran/, [kNotSaved]],
    ['storage full', fillStorage, /nema mesta/, /^$/, [kNotSaved, kNoRoom]],
  ];
  for (const [label, prepare, why, atStart, notSaved] of blocked) {
    await t.test(`${label}: the save is said to have failed, the bar says why, the game goes on`, async (st) => {
      const context = await session.browser.createBrowserContext();
      st.after(() => context.close());
      const page = await Playing(context, session.url, prepare);
      assert.match(await Notice(page), atStart);
      assert.deepEqual(await Command(page, 'snimi PRVA'), notSaved);
      assert.match(await Notice(page), /^Pozicija PRVA nije snimljena: /);
      assert.match(await Notice(page), why);
      // The quit question after a failed save: the game goes on.
      await Command(page, 'pomeri stolicu');
      const said = await Command(page, 'kraj');
      assert.equal(said.at(-1), kSaveQuestion);
      await page.keyboard.press('d');
      await Settled(page);
      assert.deepEqual(await Command(page, 'DRUGA'), notSaved);
      assert.equal(await page.evaluate(() => window.tarven.exitCode), null);
      assert.ok((await Command(page, 'inv')).length > 0, 'the game answers the next command');
      assert.deepEqual(await Listed(page), []);
    });
  }

  await t.test('the line about a failed save goes once a save succeeds', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const page = await Playing(context, session.url, fillStorage);
    assert.deepEqual(await Command(page, 'snimi PRVA'), [kNotSaved, kNoRoom]);
    assert.match(await Notice(page), /nema mesta/);
    await page.evaluate(() => { window.full = false; });
    assert.deepEqual(await Command(page, 'snimi PRVA'), [kSaved]);
    assert.equal(await Notice(page), '');
    assert.deepEqual(await Listed(page), ['PRVA']);
  });

  await t.test('a reload right after a save keeps it; the browser is asked once to keep the store', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    // A browser that refuses to keep the store for good.
    const refusing = () => {
      window.persistAsked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => { ++window.persistAsked; return false; };
    };
    const page = await Playing(context, session.url, refusing);
    await Command(page, 'pomeri stolicu');
    assert.deepEqual(await Command(page, 'snimi BRZO'), [kSaved]);
    const brzo = await Known(page, 'BRZO');
    await page.waitForSelector('#kept');
    assert.match(await page.$eval('#kept', (kept) => kept.textContent), /trajno/);
    assert.deepEqual(await Command(page, 'snimi BRZO2'), [kSaved]);
    assert.equal(await page.$$eval('#kept', (lines) => lines.length), 1, 'said once');
    assert.equal(await page.evaluate(() => window.persistAsked), 1);

    await page.reload();
    await Settled(page);
    await page.waitForFunction(() => 'BRZO' in window.tarven.files(), {polling: 20});
    assert.deepEqual(await Listed(page), ['BRZO', 'BRZO2']);
    await page.click('#frame');
    await page.keyboard.press('Enter');
    await Settled(page);
    assert.deepEqual(await Command(page, 'ucitaj BRZO'), [kLoaded]);
    assert.deepEqual((await Stored(page)).BRZO, brzo);
  });

  await t.test('positions of the earlier folder store are taken into the new store once', async (st) => {
    const context = await session.browser.createBrowserContext();
    st.after(() => context.close());
    const page = await context.newPage();
    await page.goto(session.url + 'none.txt');  // the page's origin without the game
    const old = Array.from(Position(4, 30, 9));
    await page.evaluate((bytes) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/tarven', 21);
      open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction('FILE_DATA', 'readwrite');
        const files = tx.objectStore('FILE_DATA');
        const contents = new Uint8Array(bytes);
        files.put({timestamp: new Date(), mode: 0o40777}, '/tarven');
        files.put({timestamp: new Date(), mode: 0o100644, contents}, '/tarven/STARA');
        files.put({timestamp: new Date(), mode: 0o100600, contents}, '/tarven/.STARA.tmp.abc123');
        tx.oncomplete = () => { open.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
    }), old);
    await page.goto(session.url);
    await Settled(page);
    await page.waitForFunction(() => 'STARA' in window.tarven.files(), {polling: 20});
    assert.deepEqual(await Stored(page), {STARA: old});
    await page.click('#frame');
    await page.keyboard.press('Enter');
    await Settled(page);
    assert.equal((await Command(page, 'ucitaj STARA'))[0], kLoaded);
    assert.equal(await LastStatus(page), 'Poeni: 30 od 80, potezi: 9');
  });

  await t.test('the server answers a malformed address with 400 and goes on; nothing outside its folder', async () => {
    const port = Number(new URL(session.url).port);
    assert.equal(await Get(port, '/%E0%A4%A'), 400);
    assert.equal(await Get(port, '/%00.js'), 400);
    for (const path of ['/../../src/web/page/page.js', '/%2e%2e/%2e%2e/src/web/page/page.js',
                        '/..%2f..%2fsrc%2fweb%2fhost_library.js', '/nothing.js'])
      assert.equal(await Get(port, path), 404, path);
    assert.equal(await Get(port, '/'), 200);
    assert.equal(await Get(port, '/tarven.wasm'), 200);
    const page = await session.browser.newPage();
    await page.goto(session.url);
    await Settled(page);
    assert.match((await page.evaluate(() => window.tarven.text())).join('\n'), /pritisni taster/);
  });

  await t.test('a port in use is one line naming a free one', () => {
    const port = new URL(session.url).port;
    const run = spawnSync(process.execPath, [join(here, '../../src/web/serve.mjs'), site, port],
                          {encoding: 'utf8', timeout: 20000});
    assert.equal(run.status, 1);
    assert.equal(run.stdout, '');
    assert.match(run.stderr, new RegExp(`^serve.mjs: port ${port} is in use; PORT=\\d+ is free\\n$`));
  });
});
