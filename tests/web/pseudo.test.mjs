// The pseudo-edition in headless chromium (?lang=qps; the test site is built
// with it): the page's words, the whole game of commands_en.txt on the
// screen and in the text view, the help, both questions of a save, the end,
// the answers to files from the disk and a store that fails. Every text a
// reader sees or hears carries the marks ({...}: it came through the
// catalogue) and none is cut short. Usage: node pseudo.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {Open, Settled, Screen, defaultSite} from './browser.mjs';

const site = process.argv[2] ?? defaultSite;
const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const commands = readFileSync(join(top, 'tests', 'plain', 'commands_en.txt'), 'utf8').replace(/\n$/, '').split('\n');
// The nouns as the inventory lists them: the words a player types.
const nouns = new Set(readFileSync(join(top, 'po', 'en.po'), 'utf8').split('\n\n')
  .filter((entry) => /^msgctxt "noun"$/m.test(entry))
  .flatMap((entry) => /^msgstr "(.*)"$/m.exec(entry)[1].split('|')));
// What is the same in every edition (as tests/plain/pseudo_marks.sh has
// it): the typed lines, the chat's handles and its people's lines, the who
// list and the old computer's English at the end; and on the page the keys'
// own names and figures.
const same = [
  /^$/, /^=>( .*)?$/, /^[a-z]+ *(--|\*\*)( hi| ;>+)?$/, /^(hi|;>+|\.\.who|\.\.page zela|\.ex|< 2 MIN|R:\\>log\(d;\)|Zelazela Zela,)$/,
  /^[a-z]+ +\d\d:\d\d -- (Chat|File Transfer|Velor|Page Off)$/,
  /^(\+\+\+ATH0|Waiting for call\.|Press any key to shut down node 7\.|Node 7 is now off line\.)$/,
  /^(Volume in drive C is TARVEN|Directory of +C:\\|TARVEN +EXE +12675 16\.05\.92\. 23:11)$/,
  /^(\d+ bytes in 1 file\(s\)|\d+ bytes free|Bad command or file name\.|C:\\>.*|Username:.*)$/,
  /^(Users who tarven .*:|NONE\.|HAPPY END)$/,
  /^(F\d+|Tab|Esc|PgUp|PgDn|[\u2190-\u2193]|Esc|Alt\+P|,| )+$/,
  /^[\d\s%.,]+$/,  // a figure alone, as a text size of "125 %"
];

function Unmarked(texts) {
  const found = [];
  for (const text of texts) {
    for (const line of text.split('\n')) {
      // The figures beside the header's MAX and MIN are no text; a text
      // may hold another (the help's line holds a button's name).
      let left = line.replace(/\{AX\}\d+|\{IN\}\d+/g, '');
      for (let before = ''; before !== left;) [before, left] = [left, left.replace(/\{[^{}]*\}/g, '')];
      left = left.trim();
      if (/[{}]/.test(left)) found.push(`cut short: ${line}`);
      else if (!nouns.has(left) && !same.some((pattern) => pattern.test(left))) found.push(line);
    }
  }
  return found;
}

// The page's own texts: its visible words, its title, and the labels a
// screen reader says; the switch to another edition is in that edition.
const PageTexts = (page) => page.evaluate(() => {
  const texts = [document.title, document.getElementById('help').textContent.replace(/\s+/g, ' ')];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const inside = node.parentElement;
    // The positions' names are the player's, the rest the game's lines.
    if (inside.closest('#language, script, style, #help, #positions, #transcript, #figures, #prompt, #said, #keys')) continue;
    if (node.nodeValue.trim()) texts.push(node.nodeValue.trim());
  }
  for (const element of document.querySelectorAll('[aria-label],[aria-roledescription],[title],[placeholder]')) {
    if (element.closest('#language')) continue;
    for (const name of ['aria-label', 'aria-roledescription', 'title', 'placeholder'])
      if (element.getAttribute(name)) texts.push(element.getAttribute(name));
  }
  return texts;
});

test('the pseudo-edition in the browser', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.url + '?lang=qps&bz');
  await Settled(page);

  await t.test('the page\'s words', async () => {
    const texts = await PageTexts(page);
    assert.ok(texts.includes('{Positions:}'), texts.join(' | '));
    assert.deepEqual(Unmarked(texts), []);
  });

  await t.test('the whole game on the screen and in the text view, the end included', async () => {
    const screens = [await Screen(page)];
    await page.click('#frame');
    await page.keyboard.press('Space');
    await Settled(page);
    for (const command of commands) {
      if (command) await page.keyboard.type(command);
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.tarven.waitingForKey() || window.tarven.exitCode !== null,
                                 {polling: 20, timeout: 120000});
      screens.push(await Screen(page));
      if (await page.evaluate(() => window.tarven.exitCode !== null)) break;
    }
    assert.equal(await page.evaluate(() => window.tarven.exitCode), 0);
    const rows = screens.map((screen) => screen.map((row) => row.replace(/[^ -~]/g, ' ')).join('\n'));
    for (const shown of ['{F1  - help', 'Yes/No)?}', 'HAPPY END'])
      assert.ok(rows.some((screen) => screen.includes(shown)), `never shown: ${shown}`);
    assert.deepEqual(Unmarked(rows.map((screen) => screen.split('\n').filter((row) => !/^ *=>/.test(row)).join('\n'))), []);
    // The text view's lines, but what the player typed.
    const said = await page.evaluate(() => window.tarven.lines().filter((l) => l.kind !== 'typed').map((l) => l.text));
    assert.ok(said.length > 100, said.join('\n'));
    assert.deepEqual(Unmarked(said), []);
    // The end: what the page and the screen reader say.
    const end = await page.evaluate(() => [document.getElementById('said').textContent,
                                          document.getElementById('command').placeholder]);
    assert.match(end[0], /\{Game over\. The "Play again" button starts a new one\.\}/);
    assert.deepEqual(Unmarked([end[1]]), []);
    assert.deepEqual(Unmarked(await PageTexts(page)), []);
  });

  await t.test('the answers to files from the disk and the notice of a blocked store', async (st) => {
    const folder = mkdtempSync(join(tmpdir(), 'tarven-pseudo-'));
    st.after(() => rmSync(folder, {recursive: true, force: true}));
    const fresh = await session.browser.newPage();
    st.after(() => fresh.close());
    await fresh.goto(session.url + '?lang=qps');
    await Settled(fresh);
    const start = new Uint8Array(420);
    start[6] = 1;
    const answers = [];
    for (const [name, bytes] of [['ROOM', start], ['SHORT', new Uint8Array(10)], ['O', start]]) {
      writeFileSync(join(folder, name), bytes);
      await fresh.$eval('#notice', (n) => { n.textContent = ''; });
      await (await fresh.$('#upload')).uploadFile(join(folder, name));
      await fresh.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 20000});
      answers.push(await fresh.$eval('#notice', (n) => n.textContent));
    }
    assert.match(answers[0], /^\{Position ROOM is kept; load it with "load ROOM"\.\}$/);
    assert.deepEqual(Unmarked(answers), []);
    const blocked = await session.browser.newPage();
    st.after(() => blocked.close());
    await blocked.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('blocked', 'SecurityError'); };
    });
    await blocked.goto(session.url + '?lang=qps');
    await Settled(blocked);
    await blocked.waitForFunction(() => document.getElementById('notice').textContent !== '', {timeout: 20000});
    const notice = await blocked.$eval('#notice', (n) => n.textContent);
    assert.deepEqual(Unmarked([notice]), []);
  });

  assert.deepEqual(errors, []);
});
