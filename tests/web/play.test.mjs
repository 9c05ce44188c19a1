// The web edition played in headless chromium through real key events, as a
// player would: the title, a few turns, TAB, F1, the melodies and their
// switch, positions saved, kept over a reload, downloaded and uploaded byte
// for byte, loaded, and the quit; and the screen's grid sized as the game's
// tables say. The screen is read back through window.tarven.
// Usage: node play.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, writeFileSync, existsSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {Open, defaultSite, Settled, Screen, ToneCount, TonesSince, Command, Press, TypeOnLayout,
  TypeOnScreenKeyboard} from './browser.mjs';

const site = process.argv[2] ?? defaultSite;
const gainMelody = [[262, 400], [392, 160], [349, 160], [330, 160], [349, 160], [330, 400], [349, 500]];

const Files = (page) => page.evaluate(() =>
  Object.fromEntries(Object.entries(window.tarven.files()).map(([name, bytes]) => [name, Array.from(bytes)])));
const Header = async (page) => (await Screen(page)).slice(0, 8).join('\n');

// A tone's length in ms; the clock is a double, so to a microsecond.
const Length = (tone) => Math.round((tone.endMs - tone.startMs) * 1000) / 1000;

function RowsWith(screen, words) {
  return screen.map((line, i) => [line, i + 1]).filter(([line]) => line.includes(words)).map(([, row]) => row);
}

test('a game in the browser, from the title to the quit', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  await page.setViewport({width: 1024, height: 700, hasTouch: true});
  // Every oscillator the page schedules, with its wave, frequency and
  // start and stop on the audio clock.
  await page.evaluateOnNewDocument(() => {
    window.scheduled = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      const oscillator = create.call(this);
      const record = {oscillator, hz: null, start: null, stop: null};
      window.scheduled.push(record);
      const set = oscillator.frequency.setValueAtTime.bind(oscillator.frequency);
      oscillator.frequency.setValueAtTime = (hz, at) => { record.hz = hz; return set(hz, at); };
      const start = oscillator.start.bind(oscillator), stop = oscillator.stop.bind(oscillator);
      oscillator.start = (at) => { record.start = at; return start(at); };
      oscillator.stop = (at) => { record.stop = at; return stop(at); };
      return oscillator;
    };
  });
  const Scheduled = () => page.evaluate(() => window.scheduled.map(({oscillator, hz, start, stop}) =>
    ({type: oscillator.type, hz, ms: Math.round((stop - start) * 1000), state: oscillator.context.state})));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const downloads = mkdtempSync(join(tmpdir(), 'tarven-downloads-'));
  t.after(() => rmSync(downloads, {recursive: true, force: true}));
  let saved = null;
  let savedHeader = null;

  await t.test('the title screen waits for a key', async () => {
    await page.goto(session.url);
    await Settled(page);
    const screen = await Screen(page);
    assert.equal(screen.length, 25);
    for (const line of screen) assert.equal(line.length, 80);
    assert.equal(RowsWith(screen, 'pritisni taster').length, 1, screen.join('\n'));
    // The shaded title letters are CP437 0xB1 in blue on black.
    const shade = await page.evaluate(() => {
      for (let row = 1; row <= 25; row++)
        for (let column = 1; column <= 80; column++) {
          const cell = window.tarven.cell(column, row);
          if (cell.ch === '\u2592') return cell;
        }
      return null;
    });
    assert.deepEqual(shade && {fg: shade.fg, bg: shade.bg, blink: shade.blink}, {fg: 1, bg: 0, blink: false});
  });

  await t.test('the screen fills the window in whole device pixels per cell, the cells kept at 9:16', async () => {
    // Chosen, since narrow windows would show the text view by themselves.
    await page.evaluate(() => window.tarven.choose('view', 'screen'));
    for (const [width, height, deviceScaleFactor] of [[1024, 700, 1], [640, 300, 1], [500, 800, 2], [1920, 1080, 1.5]]) {
      await page.setViewport({width, height, deviceScaleFactor, hasTouch: true});
      const shown = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
        const canvas = document.getElementById('screen');
        const box = canvas.getBoundingClientRect();
        resolve({width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height,
                 frame: document.getElementById('frame').getBoundingClientRect().height});
      })));
      const label = `${width}x${height}@${deviceScaleFactor}`;
      assert.equal(shown.width % 80, 0, label);
      assert.equal(shown.height % 25, 0, label);
      const cellW = shown.width / 80, cellH = shown.height / 25;
      const Height = (w) => Math.round(w * 16 / 9);
      assert.equal(cellH, Height(cellW), `${label}: ${cellW}x${cellH}`);
      // One canvas pixel per device pixel, and no wider cell fits.
      assert.ok(Math.abs(shown.cssWidth * deviceScaleFactor - shown.width) < 0.5, label);
      const roomW = width * deviceScaleFactor, roomH = shown.frame * deviceScaleFactor;
      assert.ok(shown.width <= roomW && shown.height <= roomH, label);
      assert.ok((cellW + 1) * 80 > roomW || Height(cellW + 1) * 25 > roomH, `${label}: room for more`);
    }
    await page.setViewport({width: 1024, height: 700, hasTouch: true});
    await page.evaluate(() => window.tarven.choose('view', 'auto'));
  });

  await t.test('a key starts the game in room 1; a command earns points with the gain melody', async () => {
    await page.click('#frame');  // the screen takes the focus when clicked
    await Press(page, 'Space');
    let screen = await Screen(page);
    const [room] = RowsWith(screen, 'Nalazite se u svojoj sobi');
    assert.ok(room, screen.join('\n'));
    assert.deepEqual(await page.evaluate((r) => window.tarven.cell(1, r), room),
                     {ch: 'N', code: 0x4e, fg: 14, bg: 0, blink: false});

    const before = await ToneCount(page);
    const header = await Header(page);
    await Command(page, 'pomeri stolicu');
    screen = await Screen(page);
    const [reply] = RowsWith(screen, 'Pomeras stolicu.');
    assert.ok(reply, screen.join('\n'));
    assert.equal((await page.evaluate((r) => window.tarven.cell(1, r), reply)).fg, 6);
    assert.notEqual(await Header(page), header, 'the score and move digits change');
    assert.equal(await page.evaluate(() => window.tarven.blinking()), false, 'no timer at the prompt');

    const tones = await TonesSince(page, before);
    assert.deepEqual(tones.map((tone) => [tone.hz, Length(tone)]), gainMelody);
    for (let i = 1; i < tones.length; i++) assert.equal(tones[i].startMs, tones[i - 1].endMs, 'notes back to back');

    // The speaker started with the first key; each note is a square wave
    // scheduled for its length (plus the 2 ms fade at its end).
    const played = await Scheduled();
    assert.deepEqual(played.map(({type, hz, ms, state}) => [type, hz, ms - 2, state]),
                     gainMelody.map(([hz, ms]) => ['square', hz, ms, 'running']));
  });

  await t.test('the live region says the lines of the turn, once each, and the new status', async () => {
    const said = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#said p')).map((p) => p.textContent));
    assert.equal(await page.evaluate(() => document.getElementById('said').getAttribute('aria-live')), 'polite');
    const Count = (words) => said.filter((line) => line.includes(words)).length;
    assert.equal(Count('Nalazite se u svojoj sobi'), 1, said.join('\n'));
    assert.equal(Count('Pomeras stolicu.'), 1, said.join('\n'));
    assert.ok(said.indexOf(said.find((line) => line.includes('Nalazite'))) <
              said.indexOf(said.find((line) => line.includes('Pomeras'))), 'in the order said');
    assert.ok(said.some((line) => /^Poeni: \d+ od 80, potezi: \d+$/.test(line)), said.join('\n'));
  });

  await t.test('TAB completes the verb and keeps the focus', async () => {
    await page.keyboard.type('uz');
    await Press(page, 'Tab');
    const screen = await Screen(page);
    assert.ok(screen[20].startsWith('=>uzmi '), screen[20]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'frame');
    await Press(page, 'Escape');
    assert.equal((await Screen(page))[20].trimEnd(), '=>');
  });

  await t.test('F1 shows the help in the page', async () => {
    await Press(page, 'F1');
    const screen = await Screen(page);
    assert.ok(RowsWith(screen, 'F1  - pomoc               F8  - ISPITAJ').length === 1, screen.join('\n'));
  });

  await t.test('F5 silences the melody of a turn that earns points; F6 brings it back', async () => {
    await Press(page, 'F5');
    const before = await ToneCount(page);
    const header = await Header(page);
    await Command(page, 'uzmi testeru');
    assert.notEqual(await Header(page), header, 'points were earned');
    assert.deepEqual(await TonesSince(page, before), []);
    await Press(page, 'F6');
  });

  await t.test('a position saved under a name typed with Serbian letters', async () => {
    const before = await ToneCount(page);
    await TypeOnLayout(page, 'snimi đače');
    await Press(page, 'Enter');
    const files = await Files(page);
    assert.deepEqual(Object.keys(files), ['DJACE']);
    assert.equal(files.DJACE.length, 420);
    assert.deepEqual((await TonesSince(page, before)).map((tone) => [tone.hz, Length(tone)]), [[300, 60]]);
    saved = files.DJACE;
    savedHeader = await Header(page);
    await Command(page, 'inv');  // one more move, so the header differs from the position's
    assert.notEqual(await Header(page), savedHeader);
  });

  await t.test('the page downloads and uploads positions byte for byte', async () => {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.select('#positions', 'DJACE');
    await page.click('#download');
    const file = join(downloads, 'DJACE');
    for (let i = 0; i < 100 && !existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
    assert.deepEqual(Array.from(readFileSync(file)), saved);

    const copy = join(downloads, 'kopija');
    writeFileSync(copy, Buffer.from(saved));
    const input = await page.$('#upload');
    await input.uploadFile(copy);
    await page.waitForFunction(() => 'KOPIJA' in window.tarven.files(), {polling: 20});
    assert.deepEqual((await Files(page)).KOPIJA, saved);
    await page.click('#frame');
  });

  await t.test('after a reload with ?bz the positions are still there and load silently, typed on a touch screen', async () => {
    await page.goto(session.url + '?bz');
    await Settled(page);
    assert.deepEqual(Object.keys(await Files(page)).sort(), ['DJACE', 'KOPIJA']);
    await page.click('#frame');
    await Press(page, 'Enter');
    const before = await ToneCount(page);
    await TypeOnScreenKeyboard(page, 'učitaj kopija');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keys', 'a tap focuses the text field');
    await Press(page, 'Enter');
    const screen = await Screen(page);
    assert.ok(RowsWith(screen, 'Pozicija uspesno ucitana.').length === 1, screen.join('\n'));
    assert.equal(await Header(page), savedHeader);
    assert.deepEqual(await TonesSince(page, before), [], '/bz: no load tone');
  });

  await t.test('F10 quits at once after a load; the last screen stays and a new game is offered', async () => {
    assert.equal(await page.evaluate(() => window.tarven.exitCode), null);
    await page.keyboard.press('F10');
    await page.waitForFunction(() => window.tarven.exitCode !== null, {polling: 20, timeout: 20000});
    assert.equal(await page.evaluate(() => window.tarven.exitCode), 0);
    const screen = await Screen(page);
    assert.ok(screen.some((line) => line.trim() !== ''), 'the last screen stays');
    assert.equal(await page.$eval('#again', (button) => button.hidden), false);
    // The banner's edges blink: the blink timer runs now, and only now.
    assert.equal(await page.evaluate(() => window.tarven.blinking()), true);
    assert.deepEqual(errors, []);
  });
});

// The screen's grid is the game's: its columns and rows come with the
// game's tables. Handed a 40 x 10 screen, the view sizes its canvas in
// whole cells of the VGA's shape, reads back 10 rows of 40, and draws them.
test('the screen view takes its columns and rows from the game', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  await page.setViewport({width: 1024, height: 700});
  await page.goto(session.url);
  await Settled(page);
  const Grid = () => page.evaluate(() => {
    const canvas = document.getElementById('screen'), rows = window.tarven.text();
    return {rows: rows.length, columns: rows[0].length, width: canvas.width, height: canvas.height};
  });
  const game = await Grid();
  assert.deepEqual([game.columns, game.rows], [80, 25]);
  assert.equal(game.width % 80, 0);
  assert.equal(game.height % 25, 0);

  const small = await page.evaluate(() => {
    const codePoints = tarvenGlyphs.unicode.map((glyph) => glyph.codePointAt(0));
    const colours = tarvenGlyphs.palette.map((colour) => parseInt(colour.slice(1), 16));
    tarvenGlyphs.SetTables(codePoints, colours, 40, 10);
    const cells = new Uint8Array(2 * 40 * 10);
    for (let i = 0; i < 40 * 10; i++) { cells[2 * i] = 0x41; cells[2 * i + 1] = 0x1f; }  // 'A', white on blue
    tarvenScreen.Present(cells, 1, 1);
    const canvas = document.getElementById('screen');
    const corner = canvas.getContext('2d').getImageData(canvas.width - 1, canvas.height - 1, 1, 1).data;
    const rows = window.tarven.text();
    return {rows: rows.length, columns: rows[0].length, line: rows[9], width: canvas.width, height: canvas.height,
            corner: Array.from(corner.slice(0, 3))};
  });
  assert.deepEqual([small.columns, small.rows], [40, 10]);
  assert.equal(small.line, 'A'.repeat(40));
  const cellWidth = small.width / 40, cellHeight = small.height / 10;
  assert.ok(Number.isInteger(cellWidth) && Number.isInteger(cellHeight), `cells of ${cellWidth} x ${cellHeight}`);
  assert.equal(cellHeight, Math.round(cellWidth * 16 / 9));
  assert.ok(cellWidth > game.width / 80, 'fewer columns, wider cells in the same room');
  assert.deepEqual(small.corner, [0x00, 0x00, 0xaa], 'the last cell drawn, in its blue');
});
