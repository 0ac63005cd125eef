// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's size, load and keystroke, in headless Chromium from the tests'
// static server on 127.0.0.1:
//   size: each file of the page, as served and compressed (gzip -9);
//   load: from the navigation's start to a usable window (the page built,
//         the focus in dvig), the median of fresh loads;
//   keystroke: a digit typed into dvig, from its keydown to the end of its
//         input event (the pass, every write) and the layout of the page
//         the repaint needs, the median over many keys.
// node bench/web/page_bench.js [loads] [keys]; NODE_PATH must hold
// puppeteer-core (the web preset's tests/web/node_modules).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { open, pageFolder } = require('../../tests/web/browser.js');

const loads = Number(process.argv[2] || 30);
const keys = Number(process.argv[3] || 400);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
  let raw = 0;
  let compressed = 0;
  for (const name of fs.readdirSync(pageFolder).sort()) {
    const body = fs.readFileSync(path.join(pageFolder, name));
    const gzip = zlib.gzipSync(body, { level: 9 }).length;
    raw += body.length;
    compressed += gzip;
    console.log(`size      ${name.padEnd(22)} ${String(body.length).padStart(7)} B  ${String(gzip).padStart(6)} B gzip`);
  }
  console.log(`size      ${'all files'.padEnd(22)} ${String(raw).padStart(7)} B  ${String(compressed).padStart(6)} B gzip`);
}

// Marks the moment the focus reaches dvig, and each key's work.
function instrument() {
  document.addEventListener('focusin', (event) => {
    if (event.target.id === 'dvig' && !window.veliradUsable) window.veliradUsable = performance.now();
  });
  window.veliradKeys = [];
  let start = 0;
  document.addEventListener('keydown', () => { start = performance.now(); }, true);
  // After the page's own listener (on the form, below the document).
  document.addEventListener('input', () => {
    document.body.getBoundingClientRect();
    window.veliradKeys.push(performance.now() - start);
  });
}

async function main() {
  sizes();
  const session = await open();
  try {
    const times = [];
    for (let i = 0; i < loads; ++i) {
      const page = await session.newPage();
      await page.evaluateOnNewDocument(instrument);
      await page.setCacheEnabled(false);
      await page.goto(session.server.url);
      await page.waitForFunction(() => window.veliradUsable);
      times.push(await page.evaluate(() => window.veliradUsable));
      await page.close();
    }
    console.log(`load      median ${median(times).toFixed(1)} ms, min ${Math.min(...times).toFixed(1)}, max ${Math.max(...times).toFixed(1)} (${loads} loads, no cache)`);

    const page = await session.newPage();
    await page.evaluateOnNewDocument(instrument);
    await page.goto(session.server.url);
    await page.waitForFunction(() => window.veliradUsable);
    await page.keyboard.press('End');
    for (let i = 0; i < keys; ++i) {
      // Digits and deletions in turn keep dvig a short number that changes every speed.
      if (i % 2) await page.keyboard.press('Backspace');
      else await page.keyboard.type(String(1 + (i % 9)));
    }
    const spent = await page.evaluate(() => window.veliradKeys);
    console.log(`keystroke median ${median(spent).toFixed(3)} ms, max ${Math.max(...spent).toFixed(3)} (${spent.length} keys in dvig)`);
  } finally {
    await session.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
