// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, with a profile of its own, and the page
// served from its folder: open() gives { browser, server, newPage(), close() }.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { start } = require('./static_server.js');

// The page's folder: the build's, as the test's environment names it.
const pageFolder = process.env.VELIRAD_PAGE_DIR || path.join(__dirname, '../../build/web/web/page');

function chromiumPath() {
  if (process.env.VELIRAD_CHROMIUM) return process.env.VELIRAD_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set VELIRAD_CHROMIUM');
}

async function open() {
  const profile = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'velirad-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`, '--font-render-hinting=none'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           defaultViewport: null, pipe: true });
  const server = await start(pageFolder);
  return {
    browser,
    server,
    async newPage(viewport = { width: 1280, height: 800 }) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      return page;
    },
    async close() {
      await browser.close();
      await server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page opened and built: the focus in dvig.
async function openPage(session, viewport, url = session.server.url) {
  const page = await session.newPage(viewport);
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'dvig');
  return page;
}

module.exports = { open, openPage, pageFolder };
