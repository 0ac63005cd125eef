// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tells assistive technology, from Chromium's accessibility
// tree: each control's role and name (a field's is its caption), the
// chooser's list, the dialogs, and the new speeds told once through the
// polite live region.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { open, openPage } = require('./browser.js');
const { focus, typeKeys, closeFaults } = require('./page_driver.js');

let session;
before(async () => { session = await open(); });
after(async () => { await session.close(); });

function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) flatten(child, out);
  return out;
}
async function nodes(page, interestingOnly = true) { return flatten(await page.accessibility.snapshot({ interestingOnly })); }
function find(all, role, name) { return all.filter((n) => n.role === role && (name === undefined || n.name === name)); }

// Each focusable control: its role and the name a screen reader says.
const controls = [
  ['textbox', 'Обороты двигателя'], ['textbox', 'Перед. число КПП, I'], ['textbox', 'Перед. число КПП, II'],
  ['textbox', 'Перед. число КПП, III'], ['textbox', 'Перед. число КПП, IV'], ['textbox', 'Перед. число КПП, R'],
  ['textbox', 'Z1'], ['textbox', 'Z2'], ['textbox', 'Z1/Z2'], ['textbox', 'Диаметр колеса, м'],
  ['textbox', 'Перед. число моста'], ['textbox', 'Скорость км/ч, I'], ['textbox', 'Скорость км/ч, II'],
  ['textbox', 'Скорость км/ч, III'], ['textbox', 'Скорость км/ч, IV'], ['textbox', 'Скорость км/ч, R'],
  ['button', 'Рассчет'], ['combobox', 'Выбор КПП'],
];

test('every control is in the tree once, with its role and its caption as its name, in tab order', async () => {
  const page = await openPage(session);
  const all = await nodes(page);
  const focusable = all.filter((n) => ['textbox', 'button', 'combobox'].includes(n.role)).map((n) => [n.role, n.name]);
  assert.deepEqual(focusable, controls);
  const dvig = find(all, 'textbox', 'Обороты двигателя')[0];
  assert.equal(dvig.value, '2000');
  assert.equal(dvig.focused, true);
  assert.equal(find(all, 'combobox', 'Выбор КПП')[0].value, 'ГАЗ-53');
  assert.equal(find(all, 'menubar').length, 1);
  assert.equal(find(all, 'menuitem', 'О программе').length, 1);
  await page.close();
});

test('the chooser: collapsed, then its list of four options with the selected one', async () => {
  const page = await openPage(session);
  assert.equal(find(await nodes(page), 'combobox', 'Выбор КПП')[0].expanded, false);
  await focus(page, 'ComboBox1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('F4');
  // puppeteer's filter of interesting nodes leaves a listbox's options out.
  const all = await nodes(page, false);
  const box = find(all, 'combobox', 'Выбор КПП')[0];
  assert.equal(box.expanded, true);
  const options = find(all, 'option');
  assert.deepEqual(options.map((o) => o.name), ['ГАЗ-53', 'ГАЗ-69 ГАЗ-21', 'ГАЗ-52', 'ВАЗ 2101']);
  assert.deepEqual(options.map((o) => Boolean(o.selected)), [true, false, false, false]);
  assert.equal(find(all, 'listbox', 'Выбор КПП').length, 1);
  await page.close();
});

test('the dialogs: the About window and a fault box, named and modal', async () => {
  const page = await openPage(session);
  await page.keyboard.press('F10');
  await page.keyboard.press('Enter');
  let all = await nodes(page);
  const about = find(all, 'dialog', 'О программе');
  assert.equal(about.length, 1);
  assert.equal(about[0].modal, true);
  // The modal dialog leaves the window out of the tree.
  assert.equal(find(all, 'textbox').length, 0);
  await page.keyboard.press('Escape');

  await focus(page, 'z2');
  await typeKeys(page, '0');
  await page.waitForFunction(() => document.getElementById('faultBox').open);
  all = await nodes(page);
  const box = find(all, 'alertdialog', 'velirad');
  assert.equal(box.length, 1);
  assert.equal(box[0].description, 'Floating point division by zero.');
  assert.equal(find(all, 'button', 'OK')[0].focused, true);
  await closeFaults(page);
  await page.close();
});

test('the live region tells the changed speeds once, after the user pauses', async () => {
  const page = await openPage(session);
  await page.evaluate(() => {
    window.toldTimes = 0;
    new MutationObserver(() => { ++window.toldTimes; })
      .observe(document.getElementById('speedNotice'), { childList: true, characterData: true, subtree: true });
  });
  await typeKeys(page, '300');
  await page.waitForFunction(() => window.toldTimes > 0, { timeout: 3000 });
  await new Promise((done) => setTimeout(done, 1000));
  const speeds = await page.evaluate(() => ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5']
    .map((id) => document.getElementById(id).value));
  const all = await nodes(page);
  const region = find(all, 'status');
  assert.equal(region.length, 1);
  const told = flatten(region[0]).filter((n) => n.role === 'StaticText').map((n) => n.name).join('');
  assert.equal(told, ['I', 'II', 'III', 'IV', 'R'].map((gear, i) => `Скорость км/ч, ${gear} ${speeds[i]}`).join(', '));
  assert.equal(await page.evaluate(() => window.toldTimes), 1);
  assert.equal(await page.$eval('#speedNotice', (n) => n.getAttribute('aria-live')), 'polite');
  await page.close();
});
