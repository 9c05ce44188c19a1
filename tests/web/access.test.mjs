// The web edition for every player, in headless chromium: axe-core's rules on
// the title, in play, in a save dialogue and at the end; the keyboard's way
// out of the screen and no trap after the end; what the live region says;
// the text view and the key buttons on a phone, and both views agreeing;
// zoom; reduced motion; the high-contrast colours; the transcript download;
// no glyph leaving specks below its row; and playing from the service
// worker's cache with the server gone. Usage: node access.test.mjs [SITE]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {Open, defaultSite, Settled, Screen, Focused, Command, Press, AxeViolations, FastClock, NewPage}
  from './browser.mjs';
import {WonGame} from '../fixtures/fixtures.mjs';

const site = process.argv[2] ?? defaultSite;
const here = dirname(fileURLToPath(import.meta.url));
const won = WonGame('sr');

const Said = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#said p')).map((p) => p.textContent));
const kFaster = 20;

test('the keyboard, the screen reader and axe, from the title to the end', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, {width: 1024, height: 700});
  await page.evaluateOnNewDocument(FastClock, kFaster);
  const downloads = mkdtempSync(join(tmpdir(), 'tarven-transcript-'));
  t.after(() => rmSync(downloads, {recursive: true, force: true}));

  await t.test('the title: no axe violation; the page is Serbian in Latin letters; the screen is a named application', async () => {
    await page.goto(session.url);
    await Settled(page);
    assert.deepEqual(await AxeViolations(page), []);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sr-Latn');
    const frame = await page.$eval('#frame', (e) => ({role: e.getAttribute('role'), label: e.getAttribute('aria-label')}));
    assert.deepEqual(frame, {role: 'application', label: 'Ekran igre'});
    assert.equal(await Focused(page), 'frame');
  });

  await t.test('the command prompt is said once; the status only when the points change, and on request', async () => {
    await Press(page, 'Enter');
    await Command(page, 'pomeri stolicu');   // 7 points
    await Command(page, 'xyz');              // a move, no points
    const said = await Said(page);
    assert.equal(said.filter((line) => line === '=>').length, 1, said.join('\n'));
    const status = said.filter((line) => line.startsWith('Poeni:'));
    assert.deepEqual(status, ['Poeni: 0 od 80, potezi: 0', 'Poeni: 7 od 80, potezi: 1']);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyP');
    await page.keyboard.up('Alt');
    await page.click('#say-status');
    assert.deepEqual((await Said(page)).slice(-2), ['Poeni: 7 od 80, potezi: 2', 'Poeni: 7 od 80, potezi: 2']);
    assert.deepEqual(await AxeViolations(page), []);
  });

  await t.test('Tab is the game\'s on the screen; Esc then Tab leaves it and the page\'s order reaches the upload button', async () => {
    await page.focus('#frame');
    await page.keyboard.type('uz');
    await Press(page, 'Tab');
    assert.equal(await Focused(page), 'frame');
    assert.ok((await Screen(page))[20].startsWith('=>uzmi '));
    await Press(page, 'Escape');
    const controls = ['view-switch', 'key-switch', 'contrast-switch', 'say-status', 'save-transcript', 'positions',
                      'upload-button'];
    const order = [];
    for (let i = 0; i < controls.length; i++) {
      await page.keyboard.press('Tab');
      const focus = await page.evaluate(() => {
        const e = document.activeElement, style = getComputedStyle(e);
        return {id: e.id, outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2};
      });
      order.push(focus.id);
      assert.ok(focus.outline, `no focus outline on ${focus.id}`);
    }
    assert.deepEqual(order, controls);
    assert.equal((await Screen(page))[20].trimEnd(), '=>', 'the Tab out of the screen typed nothing');
  });

  await t.test('the transcript downloads as the text view\'s lines', async () => {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.click('#save-transcript');
    const file = join(downloads, 'tarven-zapis.txt');
    for (let i = 0; i < 100 && !existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
    const text = readFileSync(file, 'utf8');
    assert.equal(text, (await page.evaluate(() => window.tarven.transcript())).join('\n') + '\n');
    for (const line of ['MISTERIJA TARVEN-a', '=> pomeri stolicu', 'Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.',
                        'Poeni: 7 od 80, potezi: 1', '=> xyz'])
      assert.ok(text.split('\n').includes(line), `${line} missing from\n${text}`);
  });

  await t.test('a save dialogue: its question is said; no axe violation', async () => {
    await page.click('#frame');
    await Command(page, 'snimi');
    assert.ok((await Said(page)).includes('Pozicija ce biti snimljena pod imenom (o - odustani):'));
    assert.deepEqual(await AxeViolations(page), []);
    await Command(page, 'o');
  });

  await t.test('the finale: the node\'s prompts are said, its English lines marked as English', async () => {
    const rest = ['uzmi testeru'].concat(won.slice(won.indexOf('otvori gornju fioku')));
    for (const line of rest) await Command(page, line);
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#said p')).some((p) => p.textContent.startsWith('Press any key')),
                               {polling: 50, timeout: 60000});
    await Settled(page);
    await Press(page, 'Space');
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#said p')).some((p) => p.textContent === 'C:\\>'),
                               {polling: 50, timeout: 30000});
    await Settled(page);
    await Command(page, 'tarven');
    const said = await page.evaluate(() => Array.from(document.querySelectorAll('#said p')).map((p) => [p.textContent, p.lang]));
    const Lang = (text) => (said.find(([line]) => line === text) ?? [null, 'missing'])[1];
    assert.equal(Lang('C:\\>'), 'en');
    assert.equal(Lang('Username:'), 'en');
    assert.equal(Lang('Node 7 is now off line.'), 'en');
    assert.equal(Lang('Dovidjenja tfelumar!'), '');
  });

  await t.test('the end: no axe violation, the restart button waits unfocused, and Tab leaves the screen', async () => {
    await page.keyboard.type('Pera');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.tarven.exitCode !== null, {polling: 50, timeout: 30000});
    assert.equal(await page.$eval('#again', (button) => button.hidden), false);
    assert.equal(await Focused(page), 'frame', 'the focus stays where it was');
    assert.deepEqual(await AxeViolations(page), []);
    const order = [];
    for (let i = 0; i < 14; i++) {
      await page.keyboard.press('Tab');
      order.push(await Focused(page));
    }
    assert.ok(order.includes('again'), order.join(', '));
    assert.ok(order.filter((id) => id === 'frame').length <= 1, `a trap: ${order.join(', ')}`);
    assert.deepEqual(errors, []);
  });
});

test('the text view on a phone, its input line and key buttons, and both views agreeing', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  const Transcript = () => page.evaluate(() => Array.from(document.querySelectorAll('#transcript p')).map((p) => p.textContent));
  const Enter = async (text) => {
    await page.type('#command', text);
    await page.keyboard.press('Enter');
    await Settled(page);
  };

  await page.goto(session.url);
  await Settled(page);
  assert.equal(await page.evaluate(() => window.tarven.textShown()), true, 'the text view is chosen on a phone');
  assert.equal(await page.$eval('#frame', (e) => e.getBoundingClientRect().height), 0);
  assert.equal(await Focused(page), 'command');
  const text = await page.$eval('#transcript p', (p) => ({size: parseFloat(getComputedStyle(p).fontSize), height: p.getBoundingClientRect().height}));
  assert.ok(text.size >= 16 && text.height >= 16, JSON.stringify(text));
  assert.equal(await page.$eval('#key-row', (row) => getComputedStyle(row).display), 'flex', 'key buttons where there is no keyboard');

  await Enter('');
  await Enter('pomeri stolicu');
  let lines = await Transcript();
  assert.ok(lines.includes('=> pomeri stolicu'), lines.join('\n'));
  assert.ok(lines.includes('Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.'), lines.join('\n'));
  assert.equal(await page.$eval('#figures', (p) => p.textContent), 'Poeni: 7 od 80, potezi: 1');

  await Enter('uzmi testeru');
  await page.tap('#key-row [data-key="F4"]');
  await Settled(page);
  lines = await Transcript();
  assert.deepEqual(lines.slice(-2), ['Sa sobom nosis:', 'MOTORNU TESTERU']);
  assert.equal(await Focused(page), 'command', 'a key button leaves the focus on the input line');

  // A word typed and then a key button: the key acts on what was typed.
  await page.type('#command', 'uz');
  await page.tap('#key-row [data-key="Tab"]');
  await Enter('stolicu');
  assert.ok((await Transcript()).includes('=> uzmi stolicu'), (await Transcript()).join('\n'));

  // The screen view shows the same game: the last reply, and what was left
  // typed on the input line.
  await page.type('#command', 'in');
  await page.click('#view-switch');
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height > 100);
  await Settled(page);
  let screen = await Screen(page);
  const reply = (await Transcript()).at(-1);
  assert.ok(screen.join('\n').includes(reply), `${reply}\n${screen.join('\n')}`);
  assert.equal(screen[20].trimEnd(), '=>in');
  assert.equal(await page.evaluate(() => window.tarven.textShown()), false);
  // A turn on the screen, then back to the text view.
  await page.click('#frame');
  await page.keyboard.type('v');
  await page.keyboard.press('Enter');
  await Settled(page);
  screen = (await Screen(page)).join('\n');
  await page.click('#view-switch');
  lines = await Transcript();
  assert.deepEqual(lines.slice(-3), ['=> inv', 'Sa sobom nosis:', 'MOTORNU TESTERU']);
  const inView = await page.evaluate(() => {
    const box = document.getElementById('transcript').getBoundingClientRect();
    const last = document.querySelector('#transcript p:last-child').getBoundingClientRect();
    return last.bottom <= box.bottom + 1 && last.top >= box.top;
  });
  assert.ok(inView, 'the newest line is in view after the switch');
  assert.ok(screen.includes('Sa sobom nosis:'));
  assert.equal(await page.$eval('#figures', (p) => p.textContent), 'Poeni: 14 od 80, potezi: 5');
  assert.deepEqual(errors, []);
});

// The game's text height in device pixels, in whichever view is shown.
const TextHeight = (page) => page.evaluate(() => {
  const ratio = window.devicePixelRatio;
  if (window.tarven.textShown())
    return parseFloat(getComputedStyle(document.querySelector('#transcript p')).fontSize) * ratio;
  return document.getElementById('screen').height / 25;
});

test('zoom makes the text larger and cuts nothing off', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1280, height: 800});
  await page.goto(session.url);
  await Settled(page);
  const heights = [];
  // Zooming a 1280 x 800 window: fewer CSS pixels, more device pixels each.
  for (const zoom of [1, 2, 4]) {
    await page.setViewport({width: 1280 / zoom, height: 800 / zoom, deviceScaleFactor: zoom});
    await new Promise((r) => setTimeout(r, 200));
    heights.push(await TextHeight(page));
    const cut = await page.evaluate(() => {
      const wide = document.documentElement.scrollWidth > window.innerWidth + 1;
      const input = document.getElementById('command').getBoundingClientRect();
      return {wide, input: window.tarven.textShown() && input.width < 40};
    });
    assert.deepEqual(cut, {wide: false, input: false}, `at ${zoom * 100} %`);
  }
  assert.ok(heights[1] > heights[0] && heights[2] > heights[1], heights.join(', '));
});

test('under reduced motion nothing blinks; the cursor stays', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1024, height: 700});
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  await page.goto(session.url);
  await Settled(page);
  assert.equal(await page.$eval('#cursor', (c) => getComputedStyle(c).animationName), 'none');
  await page.click('#frame');
  await Press(page, 'Enter');
  await page.keyboard.press('F10');
  await page.waitForFunction(() => window.tarven.exitCode !== null, {polling: 20, timeout: 20000});
  // The quit banner has blinking cells; they are drawn steady, in their colour.
  const Blinking = () => page.evaluate(() => {
    const canvas = document.getElementById('screen'), ctx = canvas.getContext('2d');
    const w = canvas.width / 80, h = canvas.height / 25, found = [];
    for (let row = 1; row <= 25; row++)
      for (let column = 1; column <= 80; column++) {
        const cell = window.tarven.cell(column, row);
        if (!cell.blink || cell.ch === ' ') continue;
        const data = ctx.getImageData((column - 1) * w, (row - 1) * h, w, h).data;
        let lit = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 0) lit++;
        found.push(lit);
      }
    return found;
  });
  const first = await Blinking();
  assert.ok(first.length > 0, 'blinking cells on screen');
  assert.equal(await page.evaluate(() => window.tarven.blinking()), false);
  await new Promise((r) => setTimeout(r, 700));
  assert.deepEqual(await Blinking(), first);
  assert.ok(first.every((lit) => lit > 0), 'every blinking cell drawn');
  // Without the preference the same cells blink again.
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'no-preference'}]);
  await page.waitForFunction(() => window.tarven.blinking(), {polling: 20, timeout: 2000});
});

// Every letter and digit cell on the canvas: its background (the cell's
// corner) against its ink (the pixel of the cell furthest from it).
const DrawnContrasts = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen'), ctx = canvas.getContext('2d');
  const w = canvas.width / 80, h = canvas.height / 25;
  const Linear = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
  const L = (d, i) => 0.2126 * Linear(d[i]) + 0.7152 * Linear(d[i + 1]) + 0.0722 * Linear(d[i + 2]);
  const pairs = {};
  for (let row = 1; row <= 25; row++)
    for (let column = 1; column <= 80; column++) {
      const cell = window.tarven.cell(column, row);
      if (!/[A-Za-z0-9]/.test(cell.ch) || cell.fg === cell.bg) continue;
      const data = ctx.getImageData((column - 1) * w, (row - 1) * h, w, h).data;
      const paper = L(data, 0);
      let ink = paper;
      for (let i = 0; i < data.length; i += 4) if (Math.abs(L(data, i) - paper) > Math.abs(ink - paper)) ink = L(data, i);
      const ratio = (Math.max(ink, paper) + 0.05) / (Math.min(ink, paper) + 0.05);
      const key = `${cell.fg} on ${cell.bg}`;
      pairs[key] = Math.min(pairs[key] ?? Infinity, ratio);
    }
  return pairs;
});

test('the high-contrast choice: every pair drawn reads at 4.5:1 or better, and it is remembered', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1280, height: 800});
  await page.goto(session.url);
  await Settled(page);
  // The DOS palette by default: the header's red rules are below 4.5:1.
  await page.click('#frame');
  await Press(page, 'Enter');
  await Command(page, 'pomeri stolicu');
  const dos = await DrawnContrasts(page);
  assert.ok(Object.values(dos).some((ratio) => ratio < 4.5), JSON.stringify(dos));

  await page.click('#contrast-switch');
  assert.equal(await page.$eval('#contrast-switch', (b) => b.getAttribute('aria-pressed')), 'true');
  await page.reload();
  await Settled(page);
  assert.equal(await page.$eval('#contrast-switch', (b) => b.getAttribute('aria-pressed')), 'true', 'remembered');
  const seen = {};
  const Check = async (label) => {
    const pairs = await DrawnContrasts(page);
    for (const [pair, ratio] of Object.entries(pairs)) {
      assert.ok(ratio >= 4.5, `${label}: ${pair} at ${ratio.toFixed(2)}:1`);
      seen[pair] = ratio;
    }
  };
  await Check('title');
  await page.click('#frame');
  await Press(page, 'Enter');
  await Command(page, 'pomeri stolicu');
  await Check('play');
  await Command(page, 'snimi');
  await page.keyboard.type('IME');
  await Settled(page);
  await Check('save dialogue');
  assert.ok(Object.keys(seen).length >= 4, JSON.stringify(seen));
});

test('no lit pixel is left below a row when gjpqy scrolls up', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1280, height: 800});
  await page.goto(session.url);
  await Settled(page);
  await page.click('#frame');
  await Press(page, 'Enter');
  for (const line of ['gjpqy gjpqy', 'xyz', 'xyz', 'xyz']) await Command(page, line);
  const lit = await page.evaluate(() => {
    const canvas = document.getElementById('screen'), ctx = canvas.getContext('2d');
    const w = canvas.width / 80, h = canvas.height / 25, found = [];
    for (let row = 1; row <= 25; row++)
      for (let column = 1; column <= 80; column++) {
        const cell = window.tarven.cell(column, row);
        if (cell.ch !== ' ' || cell.bg !== 0) continue;
        const data = ctx.getImageData((column - 1) * w, (row - 1) * h, w, h).data;
        for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 0) found.push([column, row]);
      }
    return found;
  });
  assert.deepEqual(lit.slice(0, 10), [], `${lit.length} lit pixels in blank cells`);
});

test('after one visit the game loads and plays from the service worker with the server gone; a new build replaces it', async (t) => {
  // A copy of the site, so that a new build can be made of it.
  const copy = mkdtempSync(join(tmpdir(), 'tarven-site-'));
  t.after(() => rmSync(copy, {recursive: true, force: true}));
  cpSync(site, copy, {recursive: true});
  const session = await Open(copy);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, {width: 1024, height: 700});
  const Caches = () => page.evaluate(async () => {
    const names = await caches.keys();
    return Promise.all(names.map(async (name) => [name, (await (await caches.open(name)).keys()).length]));
  });
  await page.goto(session.url);
  await Settled(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [[firstCache, files]] = await Caches();
  assert.match(firstCache, /^tarven-[0-9a-f]{16}$/);
  // Every file the site serves but the worker itself, and the page's own address.
  assert.equal(files, readdirSync(site).filter((name) => name !== 'service_worker.js').length + 1);
  // Chromium's own judgement: the manifest, its icon and the worker make an installable app.
  const cdp = await page.createCDPSession();
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);

  // A new build: its worker takes the new files and drops the old cache.
  const worker = join(copy, 'service_worker.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(firstCache, 'tarven-0123456789abcdef'));
  writeFileSync(join(copy, 'index.html'), readFileSync(join(copy, 'index.html'), 'utf8').replace('</body>', '<!-- next --></body>'));
  await page.reload();
  await Settled(page);
  await page.waitForFunction(async () => (await caches.keys()).join() === 'tarven-0123456789abcdef', {polling: 100, timeout: 10000});
  const kept = await page.evaluate(async () => (await (await caches.open('tarven-0123456789abcdef')).match('index.html')).text());
  assert.ok(kept.includes('<!-- next -->'));

  session.server.closeAllConnections();
  await new Promise((resolve) => session.server.close(resolve));
  await page.reload();
  await Settled(page);
  await page.click('#frame');
  await Press(page, 'Enter');
  await Command(page, 'pomeri stolicu');
  assert.ok((await Screen(page)).some((line) => line.startsWith('Pomeras stolicu.')));
  assert.deepEqual(errors, []);
});
