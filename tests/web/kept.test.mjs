// The game in progress kept by the page, in headless chromium as a player
// meets it: a reload, a new tab after the old one closed and the language
// link continue the same game (points, moves, room and inventory); "New
// game" and a game that ended start afresh; two tabs keep their own and a
// new tab continues the one that moved last; a named position is never
// written by it; and a page whose game cannot load says so and offers a
// reload. Each case plays in a browser context of its own (its own
// storage). Usage: node kept.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {AxeViolations, Command as Typed, Open, SaidLines, Settled, defaultSite} from './browser.mjs';

const site = process.argv[2] ?? defaultSite;

const kContinued = {sr: 'Igra se nastavlja gde ste stali; "Nova igra" pocinje ispocetka.',
                    en: 'Your game goes on where you left it; "New game" starts over.'};

// Points and moves, from the last status line the game told.
const Figures = async (page) => {
  const status = await page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'status').at(-1)?.text);
  const [points, , moves] = (status ?? '').match(/\d+/g).map(Number);
  return [points, moves];
};

// A command in one of several tabs: a tab behind another gets no keys.
async function Command(page, text) {
  await page.bringToFront();
  return Typed(page, text);
}

// Past the title of a page that is loading (or loaded): what the game said
// from the title's key to its first prompt.
async function PastTitle(page) {
  await Settled(page);
  await page.bringToFront();
  const before = (await SaidLines(page)).length;
  await page.click('#frame');
  await page.keyboard.press('Enter');
  await Settled(page);
  return (await SaidLines(page)).slice(before);
}

async function Tab(context, address) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(address);
  return page;
}

// Every record of a database's one store, read straight from IndexedDB:
// {key: bytes} (a kept game's record holds its bytes as `position`).
const Stored = (page, database, store) => page.evaluate((name, storeName) => new Promise((resolve, reject) => {
  const open = indexedDB.open(name);
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const found = {};
    if (!open.result.objectStoreNames.contains(storeName)) { open.result.close(); resolve(found); return; }
    const cursor = open.result.transaction(storeName).objectStore(storeName).openCursor();
    cursor.onsuccess = () => {
      if (!cursor.result) { open.result.close(); resolve(found); return; }
      const value = cursor.result.value;
      found[cursor.result.key] = Array.from(value.position ?? value);
      cursor.result.continue();
    };
  };
}), database, store);
const KeptGames = (page) => Stored(page, 'tarven-kept', 'games');
const Positions = (page) => Stored(page, 'tarven-positions', 'positions');
const OwnKept = async (page) => (await KeptGames(page))[await page.evaluate(() => window.tarven.keptTab())];
// The words of a position: score, room, moves (little-endian, record 1).
const Words = (bytes) => ({score: bytes[4] | (bytes[5] << 8), room: bytes[6] | (bytes[7] << 8), moves: bytes[8] | (bytes[9] << 8)});

// The turn's record is written after the game goes on: wait for it.
const KeptAfter = (page, moves) => page.waitForFunction(async (m) => {
  const id = window.tarven.keptTab();
  const db = await new Promise((resolve) => { const r = indexedDB.open('tarven-kept'); r.onsuccess = () => resolve(r.result); });
  const record = await new Promise((resolve) => {
    const get = db.transaction('games').objectStore('games').get(id);
    get.onsuccess = () => resolve(get.result);
  });
  db.close();
  return record !== undefined && (record.position[8] | (record.position[9] << 8)) === m;
}, {polling: 20, timeout: 5000}, moves);

// Quits by the command or the key, answering no to the save question.
async function Quit(page, how) {
  if (how === 'F10') await page.keyboard.press('F10');
  else await Command(page, how);
  await Settled(page);
  await page.keyboard.press('n');
  await page.waitForFunction(() => window.tarven.exitCode === 0, {polling: 20, timeout: 20000});
}

const kScoring = ['pomeri stolicu', 'uzmi testeru', 'otvori donju fioku', 'uzmi lampu', 'upali lampu', 'dole'];

test('the game in progress', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());

  await t.test('a reload, a new tab after the old one closed and the language link continue the same game', async () => {
    const context = await session.browser.createBrowserContext();
    let page = await Tab(context, session.url);
    assert.ok(!(await PastTitle(page)).includes(kContinued.sr), 'a first visit is a new game');
    for (const command of kScoring) await Command(page, command);
    const inventory = await Command(page, 'inv');
    const [points, moves] = await Figures(page);
    assert.ok(points > 0 && moves === kScoring.length + 1, `${points} points, ${moves} moves`);
    await KeptAfter(page, moves);
    const kept = await OwnKept(page);
    assert.notEqual(Words(kept).room, 1, 'the tunnels, not the room a game starts in');
    const tunnels = ['Nalazite se na ulaznu u podzemne kanalizacione tunele. Iznad vas je',
                     'rupa koja vodi u vasu sobu. Dalje mozete ici na jug i istok.'];

    // The same tab, loaded again; then a new tab once the old one closed.
    // Each time one more move: the inventory asked again.
    const Continues = async (shown, movesBefore, label) => {
      const said = await PastTitle(shown);
      assert.deepEqual(said, [...tunnels, kContinued.sr], label);
      assert.deepEqual(await Figures(shown), [points, movesBefore], label);
      assert.deepEqual(await Command(shown, 'inv'), inventory, label);
      await KeptAfter(shown, movesBefore + 1);
      assert.deepEqual(await OwnKept(shown), [...kept.slice(0, 8), movesBefore + 1, 0, ...kept.slice(10)], label);
    };
    await page.reload();
    await Continues(page, moves, 'reload');
    const tab = await page.evaluate(() => window.tarven.keptTab());
    await page.close();
    page = await Tab(context, session.url);
    await Continues(page, moves + 1, 'a new tab');
    assert.equal(await page.evaluate(() => window.tarven.keptTab()), tab, 'the closed tab\'s game is taken over');
    assert.deepEqual(Object.keys(await KeptGames(page)), [tab], 'one game in progress');

    // The other edition goes on with the same game, in its own words.
    await Promise.all([page.waitForNavigation(), page.click('#language')]);
    const english = await PastTitle(page);
    assert.equal(english.at(-1), kContinued.en);
    assert.deepEqual(await Figures(page), [points, moves + 2]);
    assert.equal(await page.$eval('#new-game', (button) => button.textContent), 'New game');
    await Command(page, 'inventory');
    await KeptAfter(page, moves + 3);
    assert.deepEqual(await OwnKept(page), [...kept.slice(0, 8), moves + 3, 0, ...kept.slice(10)]);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  await t.test('"New game", "Play again" and a game that ended leave no game to continue', async () => {
    const context = await session.browser.createBrowserContext();
    const page = await Tab(context, session.url);
    await PastTitle(page);
    await Command(page, 'pomeri stolicu');
    await KeptAfter(page, 1);
    assert.equal(await page.$eval('#new-game', (button) => button.textContent), 'Nova igra');
    await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
    assert.ok(!(await PastTitle(page)).includes(kContinued.sr));
    assert.deepEqual(await Figures(page), [0, 0]);
    assert.equal(await OwnKept(page), undefined);

    // Quit (answering the save question no): nothing is left, not on a
    // reload, not in a new tab, not after "Play again".
    await Command(page, 'uzmi testeru');
    await KeptAfter(page, 1);
    await Quit(page, 'kraj');
    await page.waitForFunction(async () => {
      const db = await new Promise((resolve) => { const r = indexedDB.open('tarven-kept'); r.onsuccess = () => resolve(r.result); });
      const count = await new Promise((resolve) => { const c = db.transaction('games').objectStore('games').count(); c.onsuccess = () => resolve(c.result); });
      db.close();
      return count === 0;
    }, {polling: 20, timeout: 5000});
    assert.equal(await page.$eval('#new-game', (button) => button.hidden), true);
    const other = await Tab(context, session.url);
    assert.ok(!(await PastTitle(other)).includes(kContinued.sr), 'a new tab');
    await other.close();
    await page.reload();
    assert.ok(!(await PastTitle(page)).includes(kContinued.sr), 'a reload');
    await Command(page, 'pomeri stolicu');
    await Quit(page, 'F10');
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    assert.ok(!(await PastTitle(page)).includes(kContinued.sr), '"Play again"');
    assert.deepEqual(await Figures(page), [0, 0]);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  await t.test('two tabs each keep their own; a new tab continues the one that moved last', async () => {
    const context = await session.browser.createBrowserContext();
    const a = await Tab(context, session.url), b = await Tab(context, session.url);
    await PastTitle(a);
    await PastTitle(b);
    await Command(a, 'pomeri stolicu');
    await Command(b, 'otvori donju fioku');
    await Command(b, 'uzmi lampu');
    await KeptAfter(a, 1);
    await KeptAfter(b, 2);
    const [aKept, bKept] = [await OwnKept(a), await OwnKept(b)];
    assert.notDeepEqual(aKept, bKept);
    for (const [page, kept, label] of [[a, aKept, 'a'], [b, bKept, 'b']]) {
      await page.reload();
      assert.equal((await PastTitle(page)).at(-1), kContinued.sr, label);
      assert.deepEqual(await OwnKept(page), kept, label);
      assert.deepEqual(await Figures(page), [Words(kept).score, Words(kept).moves], label);
    }
    // a moves last; a new tab, with both still open, goes on from there
    // under a record of its own.
    await Command(a, 'uzmi testeru');
    await KeptAfter(a, 2);
    const aLast = await OwnKept(a);
    const c = await Tab(context, session.url);
    assert.equal((await PastTitle(c)).at(-1), kContinued.sr);
    assert.deepEqual(await Figures(c), [Words(aLast).score, 2]);
    await Command(c, 'inv');
    await KeptAfter(c, 3);
    const ids = await Promise.all([a, b, c].map((page) => page.evaluate(() => window.tarven.keptTab())));
    assert.equal(new Set(ids).size, 3, ids.join());
    assert.deepEqual(await OwnKept(a), aLast, 'the new tab writes a record of its own');
    assert.deepEqual(await OwnKept(b), bKept);
    for (const page of [a, b, c]) assert.deepEqual(page.errors, []);
    await context.close();
  });

  await t.test('a named position is never written by the game in progress', async () => {
    const context = await session.browser.createBrowserContext();
    const page = await Tab(context, session.url);
    await PastTitle(page);
    await Command(page, 'pomeri stolicu');
    await Command(page, 'snimi SOBA');
    const saved = (await Positions(page)).SOBA;
    assert.equal(saved.length, 420);
    await Command(page, 'uzmi testeru');
    await page.reload();
    await PastTitle(page);
    await Command(page, 'otvori donju fioku');
    await KeptAfter(page, 3);
    assert.deepEqual(await Positions(page), {SOBA: saved});
    assert.notDeepEqual(await OwnKept(page), saved);
    // Loading the named position goes as in any game: the question for
    // the move since, then the position as it was saved.
    const said = await Command(page, 'ucitaj SOBA');
    assert.deepEqual(said, ['Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?']);
    await page.keyboard.press('n');
    await Settled(page);
    assert.deepEqual(await Figures(page), [Words(saved).score, Words(saved).moves]);
    assert.deepEqual(await Positions(page), {SOBA: saved});
    await context.close();
  });
});

test('a game that cannot load says so, in the edition\'s words, and offers a reload', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const cases = [
    {address: '', failing: 'tarven.wasm', said: /^Igra nije mogla da se ucita/, button: 'Ucitaj ponovo', lang: 'sr-Latn'},
    {address: '?lang=en', failing: 'tarven.wasm', said: /^The game could not be loaded/, button: 'Reload', lang: 'en'},
    {address: '', failing: 'tarven.js', said: /^Igra nije mogla da se ucita/, button: 'Ucitaj ponovo', lang: 'sr-Latn'},
  ];
  for (const {address, failing, said, button, lang} of cases) {
    await t.test(`${failing} refused${address}`, async () => {
      const context = await session.browser.createBrowserContext();
      const page = await context.newPage();
      let refusing = true;
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (refusing && new URL(request.url()).pathname.endsWith('/' + failing)) request.abort('connectionrefused');
        else request.continue();
      });
      await page.goto(session.url + address);
      await page.waitForSelector('#failure:not([hidden])', {timeout: 10000});
      const notice = await page.$eval('#failure', (element) => ({
        role: element.getAttribute('role'), lang: element.lang, text: element.querySelector('p').textContent,
        button: element.querySelector('button').textContent, focused: document.activeElement === element.querySelector('button'),
      }));
      assert.equal(notice.role, 'alert');
      assert.equal(notice.lang, lang);
      assert.match(notice.text, said);
      assert.equal(notice.button, button);
      assert.ok(notice.focused, 'the reload button has the focus');
      assert.deepEqual(await AxeViolations(page), []);
      // The button loads the page again; with the connection back the game runs.
      refusing = false;
      await Promise.all([page.waitForNavigation(), page.click('#failure button')]);
      await Settled(page);
      assert.equal(await page.$eval('#failure', (element) => element.hidden), true);
      await context.close();
    });
  }
});

test('a game that stops on a fault says so and offers a reload', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  for (const [address, said, button] of [['', /^Igra je stala zbog greske/, 'Ucitaj ponovo'],
                                         ['?lang=en', /^The game stopped on an error/, 'Reload']]) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(session.url + address);
    await PastTitle(page);
    // A trap as the game's code meets one: thrown inside the game's next
    // call to the page (it shows the screen after a key), out through the
    // game to the key that woke it.
    await page.evaluate(() => { tarvenPage.Present = () => { throw new WebAssembly.RuntimeError('unreachable'); }; });
    await page.keyboard.press('x');
    await page.waitForSelector('#failure:not([hidden])', {timeout: 10000});
    assert.match(await page.$eval('#failure p', (p) => p.textContent), said, address);
    assert.equal(await page.$eval('#failure button', (b) => b.textContent), button, address);
    assert.deepEqual(await AxeViolations(page), [], address);
    await context.close();
  }
});
