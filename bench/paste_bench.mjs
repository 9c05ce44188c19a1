// The web edition's answer to a long paste: 1000 characters and Enter given
// to the on-screen keyboard's field in one input event, as a phone's paste
// gives them, timed from the event to the game's next key wait with the
// answer on the screen, and the beeps it cost. Usage:
// node bench/paste_bench.mjs [SITE_FOLDER] (after scripts/build-web.sh).
import {Open, defaultSite} from '../tests/web/browser.mjs';

const site = process.argv[2] ?? defaultSite;
const kRuns = 5;
const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const WaitingForKey = (page) =>
  page.waitForFunction(() => window.tarven.waitingForKey(), {polling: 5, timeout: 120000});

const session = await Open(site);
try {
  const times = [], beeps = [];
  for (let run = 0; run < kRuns; run++) {
    const page = await session.browser.newPage();
    await page.goto(session.url);
    await WaitingForKey(page);
    await page.click('#frame');
    await page.keyboard.press('Enter');
    await WaitingForKey(page);
    const tones = await page.evaluate(() => window.tarven.tones().length);
    await page.evaluate(() => {
      window.pasteAt = performance.now();
      const field = document.getElementById('keys');
      field.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', data: 'x'.repeat(999) + '\n'}));
    });
    await page.waitForFunction(() => window.tarven.waitingForKey() &&
                               window.tarven.lines().some((line) => line.text.startsWith('Zao mi je. Ne razumem')),
                               {polling: 'raf', timeout: 120000});
    times.push(await page.evaluate(() => performance.now() - window.pasteAt));
    beeps.push(await page.evaluate((n) => window.tarven.tones().length - n, tones));
    await page.close();
  }
  console.log(`a paste of 1000 characters and Enter, answered (${kRuns} runs)`);
  console.log(`  median ${Median(times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms   (goal: under 1000 ms)`);
  console.log(`  beeps per paste: ${beeps.join(', ')}   (goal: 1)`);
} finally {
  await session.Close();
}
