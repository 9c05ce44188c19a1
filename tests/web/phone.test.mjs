// The page as a phone player meets it (touch, 360 x 640, 390 x 844 and
// 844 x 390): a whole won game typed on the text view's input line with the
// newest reply in view after every command, the room the game's text gets,
// the title and the first command, the input line's keys (history, TAB,
// Esc, Shift+F10, Alt+P), scrolling back by hand, and axe on a long
// transcript. Then the keys that stay the browser's on both views, a bar
// button and typing, Shift+arrows, what a screen reader hears on the
// screen, the system's wishes (contrast, forced colours, light), the text
// size, a cold load without a layout shift, and the icons.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {Open, defaultSite, Settled, Screen, Focused, Command, Press, Chord, AxeViolations, FastClock, NewPage}
  from './browser.mjs';
import {WonGame} from '../fixtures/fixtures.mjs';

const site = process.argv[2] ?? defaultSite;
// A won game (tests/fixtures).
const winning = WonGame('sr');

const kPhones = [
  {name: '360 x 640', viewport: {width: 360, height: 640}, share: 0.6},
  {name: '390 x 844', viewport: {width: 390, height: 844}, share: 0.6},
  {name: '844 x 390 landscape', viewport: {width: 844, height: 390}, share: 0.45},
];
const Phone = (viewport) => ({...viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true});

// A tab in a browser context of its own: a fresh game, with no game in
// progress kept by an earlier tab.
async function FreshPage(session, viewport) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return {page, errors, context};
}

const Transcript = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#transcript p')).map((p) => p.textContent));
const Input = (page) => page.$eval('#command', (input) => input.value);
const SaidRegion = (page) => page.evaluate(() => Array.from(document.querySelectorAll('#said p')).map((p) => p.textContent));

// Whether the newest line of the transcript lies inside its visible box.
const NewestInView = (page) => page.evaluate(() => {
  const box = document.getElementById('transcript').getBoundingClientRect();
  const lines = document.querySelectorAll('#transcript p');
  const last = lines[lines.length - 1].getClientRects();
  const bottom = last[last.length - 1];
  return box.height > 0 && bottom.bottom <= box.bottom + 1 && bottom.top >= box.top - 1;
});

// A line typed on the text view's input line and sent with Enter.
async function Enter(page, text) {
  await page.focus('#command');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await Settled(page);
}

test('a whole game won on the text view of each phone, the newest reply always in view', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  for (const phone of kPhones) {
    await t.test(phone.name, async () => {
      const {page, errors, context} = await FreshPage(session, Phone(phone.viewport));
      await page.evaluateOnNewDocument(FastClock, 20);
      await page.goto(session.url);
      await Settled(page);
      assert.equal(await page.evaluate(() => window.tarven.textShown()), true);
      const room = await page.evaluate(() => document.getElementById('transcript').getBoundingClientRect().height / innerHeight);
      assert.ok(room >= phone.share, `the game's text has ${(room * 100).toFixed(0)} % of the height`);
      const targets = await page.evaluate(() => Array.from(document.querySelectorAll('button, input, select'))
        .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden')
        .map((e) => [e.id || e.textContent, e.getBoundingClientRect().height]).filter(([, h]) => h < 44));
      assert.deepEqual(targets, [], 'every target at least 44 px high');

      // The first command typed at the title goes to the game whole.
      await Enter(page, winning[0]);
      let lines = await Transcript(page);
      assert.ok(lines.includes('Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.'), lines.join('\n'));
      assert.equal(await page.$eval('#figures', (p) => p.textContent), 'Poeni: 7 od 80, potezi: 1');

      for (const command of winning.slice(1)) {
        await Enter(page, command);
        assert.ok(await NewestInView(page), `the reply to "${command}" is out of view`);
      }
      await page.waitForFunction(() => window.tarven.transcript().some((l) => l.startsWith('Press any key')),
                                 {polling: 50, timeout: 60000});
      await Settled(page);
      assert.ok(await NewestInView(page), 'the node\'s chat in view');
      await Enter(page, '');
      await page.waitForFunction(() => window.tarven.transcript().at(-1) === 'C:\\>' ||
                                       document.getElementById('prompt').textContent === 'C:\\>', {polling: 50, timeout: 30000});
      await Settled(page);
      for (const command of ['dir', 'tarven']) {
        await Enter(page, command);
        assert.ok(await NewestInView(page), `the reply to "${command}" is out of view`);
      }
      await page.focus('#command');
      await page.keyboard.type('Pera');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.tarven.exitCode !== null, {polling: 50, timeout: 30000});
      await page.waitForFunction(() => window.tarven.transcript().some((l) => l.includes('HAPPY END')), {polling: 50, timeout: 30000});
      lines = await Transcript(page);
      assert.ok(lines.some((l) => l.includes('Na kraju partije imao si 80 od mogucih 80.')), lines.slice(-12).join('\n'));
      assert.ok(await NewestInView(page), 'the end in view');
      // The long transcript: still no axe violation, and its box is
      // reachable by keyboard.
      assert.deepEqual(await AxeViolations(page), []);
      assert.equal(await page.$eval('#transcript', (box) => box.tabIndex), 0);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('a reply joins into one paragraph; lists, tables and the finale keep their lines', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, Phone({width: 360, height: 640}));
  await page.goto(session.url);
  await Settled(page);
  await Enter(page, '');
  await Enter(page, 'pomoc');
  await Enter(page, 'uzmi testeru');
  await Enter(page, 'pomeri stolicu');
  await Enter(page, 'uzmi testeru');
  await Enter(page, 'inventar');
  // Each game line keeps its own element; a paragraph's lines flow inline.
  const shown = await page.evaluate(() => Array.from(document.querySelectorAll('#transcript p'))
    .map((p) => [p.textContent, getComputedStyle(p).display]));
  const Display = (text) => (shown.find(([line]) => line === text) ?? [null, 'missing'])[1];
  assert.equal(Display('Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo'), 'inline');
  assert.equal(Display('radni sto sa dve fioke, PC AT, modem, stolicu i veliku rupu u podu.'), 'inline');
  assert.equal(Display('F1  - pomoc               F8  - ISPITAJ'), 'block', 'a table row keeps its line');
  assert.equal(Display('Sa sobom nosis:'), 'block', 'a list keeps its lines');
  assert.equal(Display('MOTORNU TESTERU'), 'block');
  // The orphan of the game's break is gone: "imate samo" and "radni sto"
  // share a row of the box.
  const sameRow = await page.evaluate(() => {
    const ps = Array.from(document.querySelectorAll('#transcript p'));
    const a = ps.find((p) => p.textContent.endsWith('imate samo')).getClientRects();
    const b = ps.find((p) => p.textContent.startsWith('radni sto')).getClientRects();
    return Math.abs(a[a.length - 1].top - b[0].top) < 2;
  });
  assert.ok(sameRow, 'the next line carries on the same row');
});

test('the text view\'s input line is the game\'s command line', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, Phone({width: 390, height: 844}));
  await page.goto(session.url);
  await Settled(page);
  await Enter(page, '');

  await t.test('Shift+F10 (the context-menu key) does not end the game; F10 asks as on the screen', async () => {
    await page.focus('#command');
    await Chord(page, 'Shift', 'F10');
    assert.equal(await page.evaluate(() => window.tarven.exitCode), null);
    assert.deepEqual(await page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'typed')), []);
  });

  await t.test('ArrowUp and ArrowDown walk the commands typed in this game, back to the line being typed', async () => {
    await Enter(page, 'pomeri stolicu');
    await Enter(page, 'xyz');
    await page.keyboard.type('uz');
    const walk = [];
    for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
      await page.keyboard.press(key);
      walk.push(await Input(page));
    }
    assert.deepEqual(walk, ['xyz', 'pomeri stolicu', 'pomeri stolicu', 'xyz', 'uz']);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await Settled(page);
    assert.equal((await Transcript(page)).filter((l) => l === '=> xyz').length, 2, 'a recalled command is sent as typed');
  });

  await t.test('TAB completes as the screen\'s editor does, beeping where it does', async () => {
    // [typed, the line after TAB, beeps]
    const cases = [['uz', 'uzmi ', false], ['UZ', 'uzmi ', false], ['uzmi tes', 'uzmi testeru', false],
                   ['u', 'u', true], ['qq', 'qq', true], ['uzmi QQ', 'uzmi qq', true]];
    for (const [typed, completed, beeps] of cases) {
      await page.$eval('#command', (input) => { input.value = ''; });
      await page.focus('#command');
      await page.keyboard.type(typed);
      const tones = await page.evaluate(() => window.tarven.tones().length);
      await page.keyboard.press('Tab');
      assert.equal(await Input(page), completed, typed);
      assert.equal(await Focused(page), 'command', 'TAB stays on the line');
      const newTones = await page.evaluate((n) => window.tarven.tones().slice(n), tones);
      assert.equal(newTones.some((tone) => tone.hz === 1000), beeps, `${typed}: ${JSON.stringify(newTones)}`);
      if (!beeps) assert.equal((await SaidRegion(page)).at(-1), `=> ${completed}`, 'the completed line is said');
    }
    // The same keys on the screen give the same line.
    await page.$eval('#command', (input) => { input.value = 'uzmi tes'; });
    await page.click('#view-switch');
    await Settled(page);
    await page.focus('#frame');
    await Press(page, 'Tab');
    assert.equal((await Screen(page))[20].trimEnd(), '=>uzmi testeru');
    await Press(page, 'Escape');
    await page.click('#view-switch');
  });

  await t.test('Esc clears the line; then TAB leaves it', async () => {
    await page.focus('#command');
    await page.keyboard.type('uzmi');
    await page.keyboard.press('Escape');
    assert.equal(await Input(page), '');
    await page.keyboard.press('Tab');
    assert.notEqual(await Focused(page), 'command');
  });

  await t.test('Alt+P says the points and moves', async () => {
    await page.focus('#command');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyP');
    await page.keyboard.up('Alt');
    assert.match((await SaidRegion(page)).at(-1), /^Poeni: 7 od 80, potezi: 3$/);
    assert.equal(await Input(page), '', 'nothing typed');
  });

  await t.test('scrolled back by hand, the view stays; "new lines below" brings it back', async () => {
    for (let i = 0; i < 4; i++) await Enter(page, 'pomoc');
    const box = await (await page.$('#transcript')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({deltaY: -2000});
    await page.waitForFunction(() => document.getElementById('transcript').scrollTop < 100, {polling: 20, timeout: 5000});
    await Enter(page, 'xyz');
    assert.equal(await NewestInView(page), false, 'the view stayed where the player scrolled');
    assert.equal(await page.$eval('#new-lines', (b) => b.hidden), false);
    assert.deepEqual(await AxeViolations(page), []);
    await page.click('#new-lines');
    assert.ok(await NewestInView(page));
    assert.equal(await page.$eval('#new-lines', (b) => b.hidden), true);
    assert.equal(await Focused(page), 'command', 'the keys go back to the line');
    await Enter(page, 'xyz');
    assert.ok(await NewestInView(page), 'following again');
  });
  assert.deepEqual(errors, []);
});

// The browser's own chords, on both views: not prevented, nothing typed,
// no move. And beside them keys the game keeps.
const kBrowserChords = [
  ['Control', '='], ['Control', 'Minus'], ['Control', 'Digit0'], ['Control', 'NumpadAdd'], ['Meta', 'Equal'],
  ['Control', 'KeyF'], ['Control', 'KeyP'], ['Control', 'KeyL'], ['Control', 'KeyD'], ['Control', 'KeyR'],
  ['Control', 'KeyT'], ['Control', 'KeyN'], ['Control', 'KeyW'], ['Alt', 'KeyD'], ['Alt', 'KeyF'], ['Alt', 'KeyE']];
const kGameKeys = [['Control', 'KeyA'], ['Alt', 'KeyX'], ['Shift', 'F10'], ['', 'F1']];

// Presses each chord and gives whether the page prevented the browser's
// action for it.
async function Prevented(page, chords) {
  await page.evaluate(() => {
    if (!window.preventedKeys) window.addEventListener('keydown', (event) => window.preventedKeys.push(event.defaultPrevented));
    window.preventedKeys = [];
  });
  for (const [modifier, key] of chords) {
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
  }
  await Settled(page);
  return page.evaluate(() => window.preventedKeys);
}

test('the browser keeps its chords on both views; the game keeps the PC\'s keys', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, {width: 1024, height: 700});
  await page.goto(session.url);
  await Settled(page);
  await page.click('#frame');
  await Press(page, 'Enter');

  await t.test('the screen view', async () => {
    const row = (await Screen(page))[20];
    const prevented = await Prevented(page, kBrowserChords);
    // One keydown for each modifier, one for the key.
    const keys = prevented.filter((_, i) => i % 2 === 1);
    assert.deepEqual(keys, kBrowserChords.map(() => false));
    assert.equal((await Screen(page))[20], row, 'no glyph typed');
    assert.equal(await page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'typed').length), 0);
    const game = (await Prevented(page, kGameKeys.slice(0, 2))).filter((_, i) => i % 2 === 1);
    assert.deepEqual(game, [true, true], 'Ctrl+A and Alt+X are the game\'s');
    await Press(page, 'Escape');
  });

  await t.test('the text view', async () => {
    await page.click('#view-switch');
    await page.focus('#command');
    await page.keyboard.type('uz');
    const prevented = await Prevented(page, kBrowserChords);
    assert.deepEqual(prevented.filter((_, i) => i % 2 === 1), kBrowserChords.map(() => false));
    assert.equal(await Input(page), 'uz', 'no glyph typed');
    assert.equal(await page.evaluate(() => window.tarven.exitCode), null);
  });
  assert.deepEqual(errors, []);
});

test('after a bar button the keys go where the player was typing', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, {width: 1024, height: 700});
  await page.goto(session.url);
  await Settled(page);
  await page.click('#frame');
  await Press(page, 'Enter');
  const Pressed = () => page.$eval('#contrast-switch', (b) => b.getAttribute('aria-pressed'));
  for (const button of ['#contrast-switch', '#say-status', '#key-switch', '#save-transcript']) {
    await page.click(button);
    assert.equal(await Focused(page), 'frame', `after ${button}`);
    const typed = await Command(page, 'xyz');
    assert.deepEqual(typed, ['Zao mi je. Ne razumem "XYZ".'], `typing after ${button}`);
  }
  // On the text view, back to its input line, and Enter is the line's, not
  // the button's again.
  await page.click('#view-switch');
  assert.equal(await Focused(page), 'command');
  await page.type('#command', 'xyz');
  await page.click('#command-line button');
  await Settled(page);
  assert.equal(await Focused(page), 'command', 'after the Enter button');
  const pressed = await Pressed();
  await page.click('#contrast-switch');
  assert.equal(await Focused(page), 'command');
  await page.keyboard.type('pomoc');
  await page.keyboard.press('Enter');
  await Settled(page);
  assert.notEqual(await Pressed(), pressed, 'one click, one change');
  assert.equal((await Transcript(page)).filter((l) => l === '=> pomoc').length, 1, 'typing reached the game');
  assert.deepEqual(errors, []);
});

test('Shift with the arrow keys moves as the arrow alone, as in the terminal', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const Walk = async (modifier) => {
    const {page, context} = await FreshPage(session, {width: 1024, height: 700});
    await page.goto(session.url + '?bz');
    await Settled(page);
    await page.click('#frame');
    await Press(page, 'Enter');
    for (const command of ['pomeri stolicu', 'uzmi testeru', 'otvori gornju fioku', 'izvuci donju fioku', 'uzmi lampu',
                           'upali lampu', 'd']) await Command(page, command);
    const said = [];
    for (const key of ['ArrowDown', 'ArrowUp', 'PageUp', 'ArrowLeft', 'ArrowRight']) {
      const before = (await page.evaluate(() => window.tarven.lines().length));
      if (modifier) await Chord(page, modifier, key);
      else await Press(page, key);
      said.push(await page.evaluate((n) => window.tarven.lines().slice(n).map((l) => l.text).join('|'), before));
    }
    await context.close();
    return said;
  };
  const plain = await Walk('');
  assert.ok(plain.every((reply) => reply !== ''), plain.join('\n'));
  assert.deepEqual(await Walk('Shift'), plain);
});

test('the screen tells a screen reader the command line after TAB, Backspace and Esc, not each letter', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1024, height: 700});
  await page.goto(session.url);
  await Settled(page);
  await page.click('#frame');
  await Press(page, 'Enter');
  const start = (await SaidRegion(page)).length;
  await page.keyboard.type('uz');
  await Settled(page);
  await Press(page, 'Tab');
  await Press(page, 'Backspace');
  await Press(page, 'Backspace');
  await Press(page, 'Escape');
  // After TAB the line is "uzmi " (the completion's blank), then "uzmi",
  // "uzm", and empty.
  assert.deepEqual((await SaidRegion(page)).slice(start), ['=> uzmi', '=> uzmi', '=> uzm', '=> ']);
});

test('the system\'s wishes: more contrast, forced colours, a light theme; the text size is remembered', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page} = await NewPage(session, {width: 1024, height: 700});
  // The media features puppeteer's own call does not know, straight through CDP.
  const cdp = await page.createCDPSession();
  const Media = (name, value) => cdp.send('Emulation.setEmulatedMedia', {features: [{name, value}]});
  const Luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
    return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
  };
  const Colours = () => page.evaluate(() => {
    const style = getComputedStyle(document.getElementById('transcript')), body = getComputedStyle(document.body);
    return {text: style.color, paper: body.backgroundColor, textShown: window.tarven.textShown(),
            contrast: document.getElementById('contrast-switch').getAttribute('aria-pressed')};
  });

  await Media('prefers-contrast', 'more');
  await page.goto(session.url);
  await Settled(page);
  assert.equal((await Colours()).contrast, 'true', 'more contrast asked: high contrast on');
  await Media('prefers-contrast', 'no-preference');
  await page.waitForFunction(() => document.getElementById('contrast-switch').getAttribute('aria-pressed') === 'false',
                             {polling: 20, timeout: 5000});

  await Media('forced-colors', 'active');
  await page.reload();
  await Settled(page);
  assert.equal((await Colours()).textShown, true, 'forced colours: the text view, which takes the system\'s colours');
  await Media('forced-colors', 'none');

  await page.evaluate(() => window.tarven.choose('view', 'text'));
  for (const [scheme, light] of [['light', true], ['dark', false]]) {
    await Media('prefers-color-scheme', scheme);
    const colours = await Colours();
    assert.equal(Luminance(colours.paper) > 0.8, light, `${scheme}: ${JSON.stringify(colours)}`);
    assert.equal(Luminance(colours.text) < 0.3, light, `${scheme}: ${JSON.stringify(colours)}`);
  }
  // The screen view stays the PC's black screen in the light theme.
  await Media('prefers-color-scheme', 'light');
  await page.evaluate(() => window.tarven.choose('view', 'screen'));
  assert.equal((await Colours()).paper, 'rgb(0, 0, 0)');
  await page.evaluate(() => window.tarven.choose('view', 'text'));

  const Size = () => page.$eval('#transcript', (box) => parseFloat(getComputedStyle(box).fontSize));
  const normal = await Size();
  await page.select('#text-size', '150');
  assert.equal(await Size(), normal * 1.5);
  await page.reload();
  await Settled(page);
  assert.equal(await Size(), normal * 1.5, 'remembered');
  assert.equal(await page.$eval('#text-size', (s) => s.value), '150');
});

test('a cold load does not shift the layout; a description in each language; icons for home screens', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  for (const viewport of [{width: 1024, height: 700}, Phone({width: 360, height: 640})]) {
    const {page} = await NewPage(session, viewport);
    await page.evaluateOnNewDocument(() => {
      window.shifted = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.shifted += entry.value;
      }).observe({type: 'layout-shift', buffered: true});
    });
    await page.goto(session.url);
    await Settled(page);
    await new Promise((r) => setTimeout(r, 300));
    const shifted = await page.evaluate(() => window.shifted);
    assert.ok(shifted <= 0.05, `layout shift ${shifted} at ${viewport.width} x ${viewport.height}`);
    await page.close();
  }
  const {page} = await NewPage(session);
  // The description, and the words this page added, in each edition.
  for (const [lang, words, page_words] of [
    ['sr', /tekstualna avantura/, ['Meni', 'Slova:', 'Pomoc za tastaturu', 'Novi redovi ispod', 'Tok igre']],
    ['en', /a text adventure/, ['Menu', 'Text size:', 'Keyboard help', 'New lines below', 'The game so far']]]) {
    await page.goto(`${session.url}?lang=${lang}`);
    await Settled(page);
    assert.match(await page.$eval('meta[name="description"]', (m) => m.content), words);
    const shown = await page.evaluate(() => ['menu-switch', 'text-size-label', 'help-switch', 'new-lines']
      .map((id) => document.getElementById(id).textContent.replace(/\s+/g, ' ').trim().replace(/ \d.*$/, ''))
      .concat([document.getElementById('transcript').getAttribute('aria-label')]));
    assert.deepEqual(shown, page_words, lang);
  }
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  const Size = (file) => {
    const png = readFileSync(join(site, file));
    return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
  };
  for (const [size, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
    const icon = manifest.icons.find((i) => i.sizes === size && i.purpose === purpose && i.type === 'image/png');
    assert.ok(icon, `a ${purpose} PNG icon of ${size}`);
    assert.equal(Size(icon.src), size, icon.src);
  }
});

test('on a phone the bar folds into a menu, and the keyboard help waits to be asked for', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const {page, errors} = await NewPage(session, Phone({width: 360, height: 640}));
  await page.goto(session.url);
  await Settled(page);
  const Shown = (id) => page.$eval(`#${id}`, (e) => e.getClientRects().length > 0);
  assert.equal(await Shown('help'), false, 'no keyboard help without a keyboard');
  assert.deepEqual([await Shown('view-switch'), await Shown('menu-switch'), await Shown('key-switch')], [true, true, false]);
  assert.equal(await page.$eval('#bar', (bar) => bar.getBoundingClientRect().height < 70), true, 'the bar is one row');
  await page.tap('#menu-switch');
  assert.equal(await page.$eval('#menu-switch', (b) => b.getAttribute('aria-expanded')), 'true');
  assert.deepEqual([await Shown('key-switch'), await Shown('help-switch')], [true, true]);
  assert.deepEqual(await AxeViolations(page), []);
  await page.tap('#help-switch');
  assert.equal(await Shown('help'), true, 'the help on request');
  assert.equal(await Shown('key-switch'), false, 'the menu folds again');
  assert.equal(await Focused(page), 'command');
  // The key row folds with its switch, and the game's text takes the room.
  const before = await page.$eval('#transcript', (box) => box.getBoundingClientRect().height);
  await page.tap('#menu-switch');
  await page.tap('#key-switch');
  assert.equal(await Shown('key-row'), false);
  assert.ok(await page.$eval('#transcript', (box) => box.getBoundingClientRect().height) > before);
  assert.deepEqual(errors, []);
});
