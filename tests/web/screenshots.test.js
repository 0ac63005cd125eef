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
// A pixel differs when a channel differs by more than this; a picture
// matches when at most this share of its pixels differ.
const channelTolerance = 48;
const pixelShare = 0.01;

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
  return page.evaluate(async (a, b, tolerance) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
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
    return { share: differing / (x.width * x.height) };
  }, taken.toString('base64'), stored.toString('base64'), channelTolerance);
}

for (const layout of layouts) {
  test(`the ${layout.name} layout matches its stored picture`, async () => {
    const { page, picture } = await shot(layout.viewport);
    const stored = path.join(__dirname, 'pictures', `${layout.name}.png`);
    if (process.env.VELIRAD_UPDATE_PICTURES) {
      fs.mkdirSync(path.dirname(stored), { recursive: true });
      fs.writeFileSync(stored, picture);
    }
    const result = await difference(page, picture, fs.readFileSync(stored));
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
