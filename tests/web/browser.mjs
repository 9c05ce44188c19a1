// Headless chromium for the browser test and the benchmark: Debian's
// chromium driven by puppeteer-core, with a fresh profile each time and the
// web edition served from its built folder on a free localhost port.
import {mkdtempSync, rmSync} from 'node:fs';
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
