// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sixteen field texts and its fault boxes against the in-memory
// form (the core's own, run under node by web_form_oracle) after the same
// edit scripts: random ones and the edge cases of the number rules, typed
// key by key, with clicks of the button and gearboxes picked in the list.
// Every keystroke is compared, in all sixteen fields.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { open, openPage } = require('./browser.js');
const { fieldNames, selectAll, closeFaults } = require('./page_driver.js');

const sessions = 30;
const scriptsPerSession = 10;
const seed = Number(process.env.VELIRAD_SEED || 20270102);

// The readers' and the rounding's edge cases.
const edgeTexts = [
  '0', '0.00', '.', '-0', '+.0', '5.', '.5', '0,94', '  2000', '2000 ', '2000.5', '-2000', '+7', '$7FFFFFFF',
  'x80000000', '0X7fffffff', '-$10', '2147483647', '2147483648', '-2147483648', '1e4932', '1.2e4932', '1e-4951',
  '1e-5000', 'E5', '1e', '1e+', '1e0000000000499', '1e500', '27.265', '54.655', '109.185', '218.495', '0.005',
  '1.005', '2.675', '9.2e16', '1e308', '1.7976931348623157e308', '4.9e-324', '-1e-5', '1e15', '999999999999999.9',
  'abc', 'б', '',
];
const typedCharacters = '0123456789..--+eE ,x$б';

function random(state) {
  // mulberry32
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A script: steps of typing into a field (its text selected or the caret
// at its end; '\b' is Backspace), clicks of the button, gearbox picks.
function makeScripts(next) {
  const pick = (list) => list[Math.floor(next() * list.length)];
  const all = [];
  for (let s = 0; s < sessions; ++s) {
    const session = [];
    let selected = -1;
    for (let n = 0; n < scriptsPerSession; ++n) {
      const steps = [];
      const count = 1 + Math.floor(next() * 4);
      for (let k = 0; k < count; ++k) {
        const roll = next();
        if (roll < 0.1) {
          steps.push({ kind: 'button' });
        } else if (roll < 0.2) {
          let item = Math.floor(next() * 4);
          if (item === selected) item = (item + 1) % 4;
          selected = item;
          steps.push({ kind: 'gearbox', item });
        } else {
          let text = next() < 0.5 ? pick(edgeTexts)
            : Array.from({ length: 1 + Math.floor(next() * 6) }, () => pick(typedCharacters)).join('');
          if (next() < 0.15) text = text.slice(0, 1 + Math.floor(next() * text.length)) + '\b' + text.slice(1);
          if (text === '') text = '\b';
          steps.push({ kind: 'type', field: pick(fieldNames), mode: next() < 0.6 ? 'all' : 'end', text });
        }
      }
      session.push(steps);
    }
    all.push(session);
  }
  return all;
}

// The oracle's commands for the scripts, and what it expects after each.
function expectations(all) {
  const lines = [];
  for (const session of all) {
    lines.push('R');
    for (const steps of session) {
      for (const step of steps) {
        if (step.kind === 'button') lines.push('B');
        else if (step.kind === 'gearbox') lines.push(`S\t${step.item}`);
        else [...step.text].forEach((key, i) => lines.push(
          ['T', step.field, i === 0 ? step.mode : 'end', key === '\b' ? '' : key].join('\t')));
      }
    }
  }
  const oracle = process.env.VELIRAD_FORM_ORACLE;
  assert.ok(oracle, 'VELIRAD_FORM_ORACLE names the in-memory form\'s program');
  const run = spawnSync(process.execPath, [oracle], { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, String(run.stderr));
  const out = String(run.stdout).trim().split('\n').map((line) => JSON.parse(line));
  assert.equal(out.length, lines.length);
  return out;
}

function describe(steps) {
  return steps.map((step) => step.kind === 'type'
    ? `${step.field}${step.mode === 'all' ? '=' : '+='}${JSON.stringify(step.text.replace(/\x08/g, '⌫'))}`
    : step.kind === 'button' ? 'Button1' : `gearbox ${step.item}`).join(', ');
}

// The page after an action: its fault boxes, closed one after another,
// then the sixteen texts.
async function pageAfter(page) {
  const boxes = (await closeFaults(page)).map((box) => box.text);
  const texts = await page.evaluate((names) => names.map((name) => document.getElementById(name).value), fieldNames);
  return { texts, reports: boxes };
}

let session;
let all;
let expected;
before(async () => {
  all = makeScripts(random(seed));
  expected = expectations(all);
  session = await open();
});
after(async () => { await session.close(); });

test(`the field texts after ${sessions * scriptsPerSession} edit scripts (seed ${seed})`, async (t) => {
  let at = 0;
  for (let s = 0; s < sessions; ++s) {
    const page = await openPage(session);
    ++at; // the oracle's R
    for (const [n, steps] of all[s].entries()) {
      await t.test(`session ${s + 1}, script ${n + 1}: ${describe(steps)}`, async () => {
        for (const step of steps) {
          if (step.kind === 'button') {
            await page.click('#Button1');
            assert.deepEqual(await pageAfter(page), expected[at++], 'after Button1');
          } else if (step.kind === 'gearbox') {
            await page.click('#ComboBox1_open');
            await page.click(`#ComboBox1_item${step.item}`);
            assert.deepEqual(await pageAfter(page), expected[at++], `after gearbox ${step.item}`);
          } else {
            await page.focus(`#${step.field}`);
            if (step.mode === 'all') await selectAll(page);
            else await page.keyboard.press('End');
            for (const key of step.text) {
              if (key === '\b') await page.keyboard.press('Backspace');
              else await page.keyboard.type(key);
              const now = await pageAfter(page);
              // A box closed gives the focus back: the caret goes to the end again.
              if (now.reports.length) await page.keyboard.press('End');
              assert.deepEqual(now, expected[at++], `after ${JSON.stringify(key)} in ${step.field}`);
            }
          }
        }
      });
    }
    await page.close();
  }
});
