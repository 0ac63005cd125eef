// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does in the page, by keystrokes and clicks, and what the
// tests read back from the document.
'use strict';

// The core's fields, in the order of its table (the oracle's order).
const fieldNames = ['dvig', 'koleso', 'most', 'kpp1', 'kpp2', 'kpp3', 'kpp4', 'kppr', 'z1', 'z2', 'z1_z2',
                    'Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'];

async function fieldTexts(page) {
  return page.evaluate((names) => names.map((name) => document.getElementById(name).value), fieldNames);
}

async function texts(page, names) {
  return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), names);
}

// Focuses a control by a click, as a user would, and selects its whole
// text (Ctrl+A) or puts the caret at its end (End).
async function focus(page, id, mode = 'all') {
  await page.click(`#${id}`);
  if (mode === 'all') await selectAll(page);
  else await page.keyboard.press('End');
}

async function selectAll(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
}

// Types a text key by key (a character without a key of its own comes as
// a keyboard layout's would, as text input); '\b' presses Backspace.
async function typeKeys(page, text) {
  for (const key of text) {
    if (key === '\b') await page.keyboard.press('Backspace');
    else await page.keyboard.type(key);
  }
}

// The fault boxes the last action brought, closed one after another with
// Return: their titles and texts.
async function closeFaults(page) {
  const shown = [];
  for (;;) {
    const box = await page.evaluate(() => {
      const dialog = document.getElementById('faultBox');
      return dialog.open ? { title: document.getElementById('faultTitle').textContent,
                             text: document.getElementById('faultText').textContent,
                             focused: document.activeElement && document.activeElement.id } : null;
    });
    if (!box) return shown;
    shown.push(box);
    await page.keyboard.press('Enter');
  }
}

module.exports = { fieldNames, fieldTexts, texts, focus, selectAll, typeKeys, closeFaults };
