// The keys of the web edition against the terminal's: Ctrl and a letter
// types its control character (Ctrl-A a smiley on the command line, Ctrl-H
// Backspace, Ctrl-M Enter), Shift+TAB is its own key, which the game
// ignores, and a long paste is refused with one beep at its end, not one per
// character. Usage: node keys.test.mjs [SITE_FOLDER]
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {Open, defaultSite, Settled, ToneCount, TonesSince, Chord} from './browser.mjs';

const site = process.argv[2] ?? defaultSite;
const kCommandRow = 21;

const CommandRow = async (page) => (await page.evaluate(() => window.tarven.text()))[kCommandRow - 1].trimEnd();
const Typed = (page) => page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'typed').map((l) => l.text));

test('Ctrl and Shift keys in the browser type as in the terminal', async (t) => {
  const session = await Open(site);
  t.after(() => session.Close());
  const page = await session.browser.newPage();
  await page.setViewport({width: 1024, height: 700, hasTouch: true});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.url);
  await Settled(page);
  await page.click('#frame');
  await page.keyboard.press('Space');
  await Settled(page);
  const before = await ToneCount(page);

  await t.test('Ctrl-A types character 1, shown as its smiley', async () => {
    await page.keyboard.type('uz');
    await Chord(page, 'Control', 'a');
    assert.equal(await CommandRow(page), '=>uz\u263a');
    assert.equal((await page.evaluate((r) => window.tarven.cell(5, r), kCommandRow)).code, 1);
  });

  await t.test('Ctrl-H is Backspace', async () => {
    await Chord(page, 'Control', 'h');
    assert.equal(await CommandRow(page), '=>uz');
  });

  await t.test('Shift+TAB leaves the line alone, where TAB completes it', async () => {
    await Chord(page, 'Shift', 'Tab');
    assert.equal(await CommandRow(page), '=>uz');
    await page.keyboard.press('Tab');
    await Settled(page);
    assert.equal(await CommandRow(page), '=>uzmi');
  });

  await t.test('Ctrl-M is Enter', async () => {
    await page.keyboard.type('lampu');  // the completion ends with a blank
    await Chord(page, 'Control', 'm');
    assert.deepEqual((await Typed(page)).slice(-1), ['uzmi lampu']);
    assert.equal(await CommandRow(page), '=>');
    assert.deepEqual(await TonesSince(page, before), [], 'none of these keys beeps');
  });

  await t.test('a paste of 1000 characters on a touch screen is refused with one beep', async () => {
    const box = await (await page.$('#frame')).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    const start = await ToneCount(page);
    const typed = (await Typed(page)).length;
    await page.keyboard.sendCharacter('x'.repeat(1000));  // one input event, as a paste gives
    await Settled(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction((n) => window.tarven.lines().filter((l) => l.kind === 'typed').length > n,
                               {polling: 20, timeout: 20000}, typed);
    await Settled(page);
    assert.deepEqual((await Typed(page)).slice(-1), ['x'.repeat(69)], 'the line holds what fits');
    const beeps = (await TonesSince(page, start)).map((tone) => [tone.hz, Math.round(tone.endMs - tone.startMs)]);
    assert.deepEqual(beeps, [[1000, 50]]);
  });

  assert.deepEqual(errors, []);
});
