// Figures of the web edition, each with its goal: the page's weight (raw and
// gzip, every file it loads), the bytes ./play-web's server sends for each
// file to a browser that accepts brotli and gzip, the time from navigation to the title screen
// waiting for its key on localhost, and the main thread's task time while
// the game waits at the command prompt. Usage: node bench/web_bench.mjs
// [SITE_FOLDER]; bench/web.sh builds the site first.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {request} from 'node:http';
import {gzipSync} from 'node:zlib';
import {Open, defaultSite} from '../tests/web/browser.mjs';
import {Serve} from '../src/web/serve.mjs';

const site = process.argv[2] ?? defaultSite;
const kLoads = 15;
const kIdleSeconds = 5;

const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const kFiles = ['index.html', 'tarven.js', 'tarven.wasm', 'manifest.webmanifest', 'icon.svg', 'service_worker.js'];
// What the browser of the load figures asks with.
const kAcceptEncoding = 'gzip, deflate, br, zstd';
const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function Weight() {
  let raw = 0, gzip = 0;
  console.log('page weight');
  for (const name of kFiles) {
    const bytes = readFileSync(join(site, name));
    const packed = gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    gzip += packed;
    console.log(`  ${name.padEnd(20)} ${kb(bytes.length).padStart(10)} raw ${kb(packed).padStart(10)} gzip`);
  }
  console.log(`  ${'total'.padEnd(20)} ${kb(raw).padStart(10)} raw ${kb(gzip).padStart(10)} gzip   (goal: under 250 KB gzip)`);
}

// Each file as the server sends it: its body's bytes on the connection (as
// sent, not decoded) and the encoding, and the response's header bytes.
async function Wire() {
  const server = await Serve(site, 0);
  const port = server.address().port;
  let body = 0, headers = 0;
  console.log(`on the wire from ./play-web's server (Accept-Encoding: ${kAcceptEncoding})`);
  try {
    for (const name of kFiles) {
      const sent = await new Promise((resolve, reject) => {
        const asked = request({host: '127.0.0.1', port, path: '/' + name, headers: {'Accept-Encoding': kAcceptEncoding}}, (answer) => {
          let bytes = 0;
          answer.on('data', (chunk) => { bytes += chunk.length; });
          answer.on('end', () => resolve({bytes, encoding: answer.headers['content-encoding'] ?? 'none',
                                          head: answer.rawHeaders.reduce((n, h) => n + h.length + 2, 0) + 17}));
        });
        asked.on('error', reject);
        asked.end();
      });
      body += sent.bytes;
      headers += sent.head;
      console.log(`  ${name.padEnd(20)} ${kb(sent.bytes).padStart(10)} ${sent.encoding.padEnd(5)} + ${sent.head} B of headers`);
    }
  } finally {
    server.close();
  }
  console.log(`  ${'total'.padEnd(20)} ${kb(body).padStart(10)}       + ${kb(headers)} of headers   (goal: under 250 KB)`);
}

const WaitingForKey = (page) =>
  page.waitForFunction(() => window.tarven && window.tarven.waitingForKey(), {polling: 10, timeout: 20000});

async function LoadToTitle(browser, url) {
  const times = [];
  for (let i = 0; i < kLoads; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await WaitingForKey(page);
    times.push(await page.evaluate(() => window.tarven.readyMs));
    await page.close();
  }
  console.log(`load to title screen (navigation start to the title's key wait, ${kLoads} loads in a fresh profile)`);
  console.log(`  first load ${times[0].toFixed(1)} ms; median ${Median(times).toFixed(1)} ms, ` +
              `fastest ${Math.min(...times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms   (goal: under 300 ms)`);
}

async function Idle(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await WaitingForKey(page);
  await page.click('#frame');
  await page.keyboard.press('Enter');
  await WaitingForKey(page);
  await new Promise((r) => setTimeout(r, 500));
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const Metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await Metrics();
  await new Promise((r) => setTimeout(r, kIdleSeconds * 1000));
  const after = await Metrics();
  const ms = (name) => ((after[name] - before[name]) * 1000).toFixed(2);
  const count = (name) => after[name] - before[name];
  console.log(`idle at the command prompt for ${kIdleSeconds} s (main thread)`);
  console.log(`  task time ${ms('TaskDuration')} ms   (goal: under 10 ms)`);
  console.log(`  script ${ms('ScriptDuration')} ms, style ${ms('RecalcStyleDuration')} ms, layout ${ms('LayoutDuration')} ms; ` +
              `${count('RecalcStyleCount')} style recalculations, ${count('LayoutCount')} layouts`);
  console.log(`  still waiting for a key: ${await page.evaluate(() => window.tarven.waitingForKey())}, ` +
              `blink timer running: ${await page.evaluate(() => window.tarven.blinking())}`);
  await page.close();
}

Weight();
await Wire();
const session = await Open(site);
try {
  await LoadToTitle(session.browser, session.url);
  await Idle(session.browser, session.url);
} finally {
  await session.Close();
}
