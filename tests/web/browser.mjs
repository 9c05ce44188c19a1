// Headless chromium for the browser test and the benchmark: Debian's
// chromium driven by puppeteer-core, with a fresh profile each time and the
// web edition served from its built folder on a free localhost port.
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';
import {Serve} from '../../src/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const defaultSite = join(here, '..', '..', 'build', 'web');

export async function Open(site = defaultSite) {
  const server = await Serve(site, 0);
  const profile = mkdtempSync(join(tmpdir(), 'tarven-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`];
  // Chromium's sandbox cannot start as root (CI runs as root).
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
    defaultViewport: {width: 1024, height: 700},
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, url, server,
    async Close() {
      await browser.close();
      server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// The helpers every browser test shares: waiting for the game, reading its
// screen and line stream, typing as a keyboard, a layout or an on-screen
// keyboard does, axe-core's findings, and a faster game clock.

// Waits until the game waits for a key again: the turn is over.
export const Settled = (page, timeout = 30000) =>
  page.waitForFunction(() => window.tarven.waitingForKey(), {polling: 20, timeout});
// The 25 rows of the screen as text.
export const Screen = (page) => page.evaluate(() => window.tarven.text());
// The lines the game said (the line stream's 'said' kind), in order.
export const SaidLines = (page) =>
  page.evaluate(() => window.tarven.lines().filter((l) => l.kind === 'said').map((l) => l.text));
export const Focused = (page) => page.evaluate(() => document.activeElement.id);
export const ToneCount = (page) => page.evaluate(() => window.tarven.tones().length);
export const TonesSince = (page, count) => page.evaluate((n) => window.tarven.tones().slice(n), count);

// Types a command and Enter where the focus is; gives the lines the game
// said after it.
export async function Command(page, text) {
  const before = (await SaidLines(page)).length;
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await Settled(page);
  return (await SaidLines(page)).slice(before);
}

export async function Press(page, key) {
  await page.keyboard.press(key);
  await Settled(page);
}

export async function Chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
  await Settled(page);
}

// Keys as a Serbian keyboard layout sends them: a key event whose key is
// the letter itself.
export async function TypeOnLayout(page, text) {
  const cdp = await page.createCDPSession();
  for (const ch of text) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: ch, text: ch, unmodifiedText: ch});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: ch});
  }
  await cdp.detach();
}

// An on-screen keyboard: a tap on the screen, then text inserted into the
// focused field with no key events.
export async function TypeOnScreenKeyboard(page, text) {
  const box = await (await page.$('#frame')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  for (const ch of text) await page.keyboard.sendCharacter(ch);
}

const axeSource = readFileSync(join(here, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');

// Every violation axe-core finds, best practices included, as "rule: elements".
export async function AxeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({content: axeSource});
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']}}));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// The game's clock and delays `speed` times as fast (for evaluateOnNewDocument),
// so that the finale's chat takes seconds; the game itself is unchanged.
export function FastClock(speed) {
  const real = performance.now.bind(performance), start = real();
  performance.now = () => start + (real() - start) * speed;
  const setTimer = window.setTimeout;
  window.setTimeout = (callback, ms, ...rest) => setTimer(callback, (ms || 0) / speed, ...rest);
}

// A new tab of the session's browser with its page errors collected.
export async function NewPage(session, viewport) {
  const page = await session.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return {page, errors};
}
