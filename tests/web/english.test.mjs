// The English edition in headless chromium: chosen by ?lang=en and then
// remembered by the page, left again through its switch; a won game played
// with English commands whose message lines are those the plain-text mode
// says for the same commands. Usage: node english.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {Open, defaultSite, Settled, Screen, Command} from './browser.mjs';
import {WonGame} from '../fixtures/fixtures.mjs';

const site = process.argv[2] ?? defaultSite;
const plainDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'plain');
// The Serbian words of the page and of its upload answers: the words of
// their Serbian texts (the catalogue's msgids from src/web/) that no English
// text of theirs uses.
const SerbianWords = () => {
  const entries = readFileSync(join(plainDir, '..', '..', 'po', 'en.po'), 'utf8').split('\n\n')
    .filter((entry) => /^#: src\/web\//m.test(entry));
  const Text = (entry, field) => (new RegExp(`^${field} ((?:".*"\\n?)+)`, 'm').exec(entry) || ['', ''])[1]
    .split('\n').map((part) => part.replace(/^"|"$/g, '')).join('').replace(/%(\d\$)?s/g, ' ');
  const Words = (text) => text.split(/[^A-Za-z]+/).filter((word) => word.length > 1);
  const english = new Set(entries.flatMap((entry) => Words(Text(entry, 'msgstr')).map((w) => w.toLowerCase())));
  const serbian = new Set(entries.flatMap((entry) => Words(Text(entry, 'msgid')))
    .filter((word) => !english.has(word.toLowerCase())));
  assert.ok(serbian.has('Pozicija') && serbian.has('igre'), [...serbian].join(' '));
  return serbian;
};
const NoSerbian = (what, text) => {
  const found = text.split(/[^A-Za-z]+/).filter((word) => serbianWords.has(word));
  assert.deepEqual(found, [], `${what} has Serbian words: ${text}`);
};
const serbianWords = SerbianWords();
const plainLines = new Set(readFileSync(join(plainDir, 'expected_en.txt'), 'utf8').split('\n').map((l) => l.replace(/\s+$/, '')));
// A won game in 23 English commands, every one of them also in the plain game.
const winning = WonGame('en');

// The message window's rows; a command that scrolled up into it reads as
// the plain mode writes it after its prompt.
const Window = async (page) => (await Screen(page)).slice(9, 20).map((l) => l.replace(/\s+$/, ''))
  .filter((l) => l).map((l) => l.replace(/^=>/, '=> '));

test('the English edition in the browser', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));

  await t.test('?lang=en shows the English title, and the page says it is English', async () => {
    await page.goto(session.url + '?lang=en&bz');
    await Settled(page);
    const screen = (await Screen(page)).join('\n');
    assert.match(screen, /\(c\) 1992 VELOR IN PRACTICE +a text adventure +press any key/);
    assert.doesNotMatch(screen, /pritisni|tekstualna|PRAKSI/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.$eval('#language', (a) => a.textContent), 'Srpski');
    // The page's own words are English too, its labels included.
    const words = await page.evaluate(() => document.body.innerText + ' ' +
      Array.from(document.querySelectorAll('[aria-label],[aria-roledescription],[title]'))
        .map((e) => [e.getAttribute('aria-label'), e.getAttribute('aria-roledescription'), e.title].join(' ')).join(' '));
    assert.match(words, /Positions:/);
    assert.doesNotMatch(words, /Pozicije|Preuzmi|Dodaj sa diska|Tasteri|Ekran igre|strelica|kontrast|ispitaj/);
  });

  await t.test('a position file taken from the disk is answered in English', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'tarven-upload-'));
    t.after(() => rmSync(folder, {recursive: true, force: true}));
    const Upload = async (name, bytes) => {
      writeFileSync(join(folder, name), bytes);
      await page.$eval('#notice', (n) => { n.textContent = ''; });
      await (await page.$('#upload')).uploadFile(join(folder, name));
      await page.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 20000});
      return page.$eval('#notice', (n) => n.textContent);
    };
    const start = new Uint8Array(420);
    start[6] = 1;  // the room word of the first record: the player's room
    assert.equal(await Upload('ROOM', start), 'Position ROOM is kept; load it with "load ROOM".');
    assert.equal(await Upload('SHORT', new Uint8Array(10)),
                 'SHORT is not a position: a position has exactly 420 bytes, and this has 10.');
  });

  await t.test('a won game with English commands: the screens say what the plain mode says', async () => {
    await page.click('#frame');
    await page.keyboard.press('Space');
    await Settled(page);
    assert.deepEqual(await Window(page), [
      'You are in your own room. A quick glance tells you that all it holds is',
      'a desk with two drawers, a PC AT, a modem, a chair and a big hole in',
      'the floor. There is, of course, a door too, and a window.']);
    const header = (await Screen(page)).slice(0, 8).join('\n');
    assert.match(header, /SCORE +MOVES/);
    assert.doesNotMatch(header, /POENI|POTEZI|MISTERIJA/);
    for (const command of winning.slice(0, -1)) {
      await Command(page, command);
      const shown = await Window(page);
      for (const line of shown) assert.ok(plainLines.has(line), `after "${command}": "${line}" is not a line of the plain game`);
    }
    await page.keyboard.press('F1');
    await Settled(page);
    assert.deepEqual((await Window(page)).slice(-7, -5), [
      'F1  - help                F8  - EXAMINE', 'F2  - load a position     F9  - TAKE']);
    await page.keyboard.type(winning[winning.length - 1]);
    await page.keyboard.press('Enter');
    // The chat plays; the first key after it shuts the node down.
    await page.waitForFunction(() => window.tarven.text().some((l) => l.startsWith('Press any key to shut down')),
                               {polling: 100, timeout: 120000});
    await Settled(page);
    const chat = (await Screen(page)).map((l) => l.replace(/\s+$/, ''));
    for (const line of ['(zela leaves the conversation)', 'kadrena -- bye :(', 'Goodbye tfelumar!',
                        'You have 15 minutes 8 seconds left for today.'])
      assert.ok(chat.includes(line), `${line}\n${chat.join('\n')}`);
    await page.keyboard.press('Space');
    await Settled(page);
    await Command(page, 'tarven');
    await page.keyboard.type('Pat');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.tarven.exitCode !== null, {polling: 50, timeout: 20000});
    assert.equal(await page.evaluate(() => window.tarven.exitCode), 0);
    const end = (await Screen(page)).map((l) => l.replace(/\s+$/, ''));
    assert.ok(end.includes('          At the end of the game you had 80 points out of 80.'), end.join('\n'));
    assert.ok(end.includes('You finished in 23 moves; every point can be won in 23.'), end.join('\n'));
  });

  await t.test('the end of the game, the notices and the upload answers have no Serbian word', async (st) => {
    const said = await page.$eval('#said', (region) => region.textContent);
    assert.match(said, /Game over\. The "Play again" button starts a new one\./);
    NoSerbian('what the screen reader says at the end', said);
    assert.equal(await page.$eval('#command', (input) => input.placeholder), 'Game over');
    NoSerbian('the page at the end', await page.evaluate(() => document.body.innerText + ' ' + document.title +
      Array.from(document.querySelectorAll('[aria-label],[aria-roledescription],[title],[placeholder]'))
        .map((e) => ['aria-label', 'aria-roledescription', 'title', 'placeholder']
          .map((name) => e.getAttribute(name) || '').join(' ')).join(' ')));
    // Every answer to a file from the disk, the refusals included.
    const folder = mkdtempSync(join(tmpdir(), 'tarven-upload-'));
    st.after(() => rmSync(folder, {recursive: true, force: true}));
    const fresh = await session.browser.newPage();
    st.after(() => fresh.close());
    await fresh.goto(session.url + '?lang=en');
    await Settled(fresh);
    const start = new Uint8Array(420);
    start[6] = 1;
    const flags = start.slice();
    flags[40] = 7;
    const uploads = [['ROOM', start], ['SHORT', new Uint8Array(10)], ['FLAGS', flags],
                     ['A-NAME-FAR-TOO-LONG', start], ['O', start], ['a\u0161b', start]];
    for (const [name, bytes] of uploads) {
      writeFileSync(join(folder, name), bytes);
      await fresh.$eval('#notice', (n) => { n.textContent = ''; });
      await (await fresh.$('#upload')).uploadFile(join(folder, name));
      await fresh.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 20000});
      NoSerbian(`the answer to ${name}`, await fresh.$eval('#notice', (n) => n.textContent));
    }
    // The store's failures: a browser that blocks IndexedDB.
    const blocked = await session.browser.newPage();
    st.after(() => blocked.close());
    await blocked.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('blocked', 'SecurityError'); };
    });
    await blocked.goto(session.url + '?lang=en');
    await Settled(blocked);
    await blocked.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 20000});
    const notice = await blocked.$eval('#notice', (n) => n.textContent);
    assert.equal(notice, 'Positions cannot be kept: the browser allows no storage (IndexedDB is blocked).');
    NoSerbian('the notice of a blocked store', notice);
    await page.bringToFront();
  });

  await t.test('the choice is remembered; the switch goes back to Serbian and that is remembered too', async () => {
    await page.goto(session.url);
    await Settled(page);
    assert.match((await Screen(page)).join('\n'), /press any key/);
    await Promise.all([page.waitForNavigation(), page.click('#language')]);
    await Settled(page);
    assert.match((await Screen(page)).join('\n'), /pritisni taster/);
    assert.equal(await page.$eval('#language', (a) => a.textContent), 'In English');
    await page.goto(session.url);
    await Settled(page);
    assert.match((await Screen(page)).join('\n'), /pritisni taster/);
  });

  assert.deepEqual(errors, []);
});
