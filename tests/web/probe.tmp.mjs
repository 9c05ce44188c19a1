import {Open} from './browser.mjs';
for (let k = 0; k < 3; k++) {
const s = await Open();
for (let i = 0; i < 3; i++) {
const page = await s.browser.newPage();
await page.goto(s.url);
await page.waitForFunction(() => window.tarven && window.tarven.waitingForKey(), {polling: 10});
console.log(k, i, await page.evaluate(() => JSON.stringify({ready: window.tarven.readyMs,
  res: performance.getEntriesByType('resource').map(e => [e.name.split('/').pop(), Math.round(e.startTime), Math.round(e.responseEnd)]),
  nav: Math.round(performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd)})));
await page.close();
}
await s.Close();
}
