// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both layouts as pictures, after a click of the button: the wide window
// at 1280 × 800 and a phone at 360 × 740, each compared with its stored
// picture within a tolerance (font rendering differs by a few pixels
// between machines); and on the phone nothing wider than the screen,
// every field a finger high, every text at a readable size.
// VELIRAD_UPDATE_PICTURES=1 stores the pictures taken instead.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { open, openPage } = require('./browser.js');

const layouts = [
  { name: 'wide', viewport: { width: 1280, height: 800 } },
  { name: 'phone', viewport: { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 1 } },
];
// The pictures are compared at a quarter of their size, each pixel the
// mean of a 4 × 4 block, so that the edges of glyphs another build of the
// fonts or of Chromium draws a little otherwise count for little, while a
// control out of place still counts. A pixel differs when a channel differs
// by more than channelTolerance; a picture matches when at most pixelShare
// of its pixels differ (the button moved by 30 pixels is 0.35 %).
const scale = 4;
const channelTolerance = 10;
const pixelShare = 0.001;

let session;
before(async () => { session = await open(); });
after(async () => { await session.close(); });

async function shot(viewport) {
  const page = await openPage(session, viewport);
  await page.click('#Button1');
  // The click scrolls the phone's page to the button: the picture is of its top.
  await page.evaluate(() => window.scrollTo(0, 0));
  const picture = await page.screenshot({ type: 'png' });
  return { page, picture };
}

// The share of differing pixels, compared in the browser's own decoder.
async function difference(page, taken, stored) {
  return page.evaluate(async (a, b, tolerance, by) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const full = document.createElement('canvas');
      full.width = image.width;
      full.height = image.height;
      full.getContext('2d').drawImage(image, 0, 0);
      const source = full.getContext('2d').getImageData(0, 0, image.width, image.height).data;
      const width = Math.floor(image.width / by);
      const height = Math.floor(image.height / by);
      const data = new Float64Array(width * height * 4);
      for (let y = 0; y < height * by; ++y) {
        for (let x = 0; x < width * by; ++x) {
          const from = (y * image.width + x) * 4;
          const to = (Math.floor(y / by) * width + Math.floor(x / by)) * 4;
          for (let c = 0; c < 3; ++c) data[to + c] += source[from + c] / (by * by);
        }
      }
      return { width: image.width, height: image.height, data };
    }
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 3; ++c) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > tolerance) {
          ++differing;
          break;
        }
      }
    }
    return { share: differing / (x.data.length / 4) };
  }, taken.toString('base64'), stored.toString('base64'), channelTolerance, scale);
}

for (const layout of layouts) {
  test(`the ${layout.name} layout matches its stored picture`, async (t) => {
    const { page, picture } = await shot(layout.viewport);
    const stored = path.join(__dirname, 'pictures', `${layout.name}.png`);
    if (process.env.VELIRAD_UPDATE_PICTURES) {
      fs.mkdirSync(path.dirname(stored), { recursive: true });
      fs.writeFileSync(stored, picture);
    }
    const result = await difference(page, picture, fs.readFileSync(stored));
    t.diagnostic(`${layout.name}: ${JSON.stringify(result)}`);
    if (!(result.share <= pixelShare)) {
      const kept = path.join(process.env.TMPDIR || '/tmp', `velirad-${layout.name}-taken.png`);
      fs.writeFileSync(kept, picture);
      assert.fail(`${layout.name}: ${JSON.stringify(result)}; the picture taken is ${kept}`);
    }
    await page.close();
  });
}

test('the phone: nothing outside the screen\'s width, fields a finger high, texts readable', async () => {
  const page = await openPage(session, layouts[1].viewport);
  const measured = await page.evaluate(() => {
    const outside = [...document.querySelectorAll('body *')].filter((element) => {
      const box = element.getBoundingClientRect();
      return box.width > 0 && (box.left < 0 || box.right > window.innerWidth);
    }).map((element) => element.id || element.tagName);
    const controls = [...document.querySelectorAll('#Form1 input, #Form1 button:not([tabindex="-1"]), #N1')];
    const low = controls.filter((c) => c.getBoundingClientRect().height < 44).map((c) => c.id);
    const texts = [...document.querySelectorAll('#Form1 .caption, #Form1 input, #Form1 button')];
    const small = texts.filter((t) => parseFloat(getComputedStyle(t).fontSize) < 16).map((t) => t.id);
    return { outside, low, small, scrollWidth: document.documentElement.scrollWidth, width: window.innerWidth };
  });
  assert.deepEqual(measured, { outside: [], low: [], small: [], scrollWidth: 360, width: 360 });
  await page.close();
});
