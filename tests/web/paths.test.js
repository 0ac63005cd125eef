// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's and the About window's paths through the page as a
// user goes them: keystroke by keystroke, the button, the chooser's
// completion, arrows and open list, faults and their boxes, the menu by
// keyboard; and the page offline, from disk, keeping nothing.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { open, openPage, pageFolder } = require('./browser.js');
const { fieldTexts, texts, focus, selectAll, typeKeys, closeFaults } = require('./page_driver.js');

const speeds = ['z1_z2', 'Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'];
const ratios = ['kpp1', 'kpp2', 'kpp3', 'kpp4', 'kppr'];
const startupTexts = ['2000', '0.94', '15.5', '6.55', '3.09', '1.71', '1', '7.77', '18', '13', '1',
                      '1', '1', '1', '1', '1'];
const noFault = [];

let session;
before(async () => { session = await open(); });
after(async () => { await session.close(); });

async function fresh(viewport) { return openPage(session, viewport); }
async function retype(page, id, text) {
  await focus(page, id);
  await typeKeys(page, text);
}
async function activeId(page) { return page.evaluate(() => document.activeElement && document.activeElement.id); }

test('start-up: the start-up texts, no pass, the focus in dvig with its text selected', async () => {
  const page = await fresh();
  assert.deepEqual(await fieldTexts(page), startupTexts);
  assert.equal(await page.$eval('#ComboBox1', (box) => box.value), 'ГАЗ-53');
  assert.equal(await page.title(), 'Велирад 1.1');
  assert.equal(await page.$eval('#N1', (item) => item.textContent), 'О программе');
  assert.equal(await page.$eval('#Button1', (button) => button.textContent), 'Рассчет');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]),
                   [0, 4]);
  await page.close();
});

test('one click of Button1 brings the computed values', async () => {
  const page = await fresh();
  await page.click('#Button1');
  assert.deepEqual(await texts(page, speeds), ['1.38', '2.53', '5.36', '9.68', '16.56', '2.13']);
  await page.close();
});

test('Return on the focused button presses it; Tab order is the layout\'s', async () => {
  const page = await fresh();
  const order = ['dvig'];
  for (let i = 0; i < 17; ++i) {
    await page.keyboard.press('Tab');
    order.push(await activeId(page));
  }
  assert.deepEqual(order, ['dvig', 'kpp1', 'kpp2', 'kpp3', 'kpp4', 'kppr', 'z1', 'z2', 'z1_z2', 'koleso', 'most',
                           'Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Button1', 'ComboBox1']);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await activeId(page), 'Button1');
  assert.deepEqual(await texts(page, ['Edit1']), ['1']);
  await page.keyboard.press('Enter');
  assert.deepEqual(await texts(page, speeds), ['1.38', '2.53', '5.36', '9.68', '16.56', '2.13']);
  await page.close();
});

test('the keyboard selects a field\'s whole text as it moves into it', async () => {
  const page = await fresh();
  for (let i = 0; i < 9; ++i) await page.keyboard.press('Tab');
  assert.equal(await activeId(page), 'koleso');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]),
                   [0, 4]);
  await page.close();
});

// Each row: what is typed where (after selecting the field's text), and
// the texts then shown.
const typedCases = [
  { name: 'a digit typed into dvig at start-up runs the pass', keys: [['dvig', '2000']],
    expect: { z1_z2: '1.38', Edit1: '2.53', Edit5: '2.13' } },
  { name: 'Z1 1, Z2 3: the speeds use the shown 0.33', keys: [['z1', '1'], ['z2', '3']],
    expect: { z1_z2: '0.33', Edit1: '10.57', Edit4: '69.25' } },
  { name: 'all ratios 1 at 1000 rev/min: 177.1, its trailing zero not written',
    keys: [['dvig', '1000'], ['most', '1'], ['kpp1', '1'], ['kpp2', '1'], ['kpp3', '1'], ['kppr', '1'], ['z1', '1'],
           ['z2', '1']],
    expect: { z1_z2: '1', Edit1: '177.1', Edit2: '177.1', Edit3: '177.1', Edit4: '177.1', Edit5: '177.1' } },
  { name: 'a comma reads as 1', keys: [['koleso', '0,94']], expect: { Edit1: '2.69' } },
  { name: 'dvig with leading spaces reads as 2000', keys: [['dvig', '  2000']], expect: { Edit1: '2.53' } },
  { name: 'dvig with a trailing space reads as 1', keys: [['dvig', '2000 ']], expect: { Edit1: '0', Edit4: '0.01' } },
  { name: 'a negative engine speed gives negative speeds', keys: [['dvig', '-2000']],
    expect: { Edit1: '-2.53', Edit5: '-2.13' } },
  { name: 'all of most deleted computes with 1', keys: [['most', '\b']], expect: { Edit1: '39.18', Edit5: '33.03' } },
  { name: 'typing into Edit3 is replaced at once by the speed', keys: [['Edit3', '7']],
    expect: { Edit3: '9.68' } },
];
for (const row of typedCases) {
  test(`typing: ${row.name}`, async () => {
    const page = await fresh();
    for (const [id, text] of row.keys) await retype(page, id, text);
    assert.deepEqual(await closeFaults(page), noFault);
    const names = Object.keys(row.expect);
    assert.deepEqual(Object.fromEntries((await texts(page, names)).map((t, i) => [names[i], t])), row.expect);
    await page.close();
  });
}

// The exact halves of the rounding to hundredths, as the x87 computes
// them (written down from x86-64): Z1/Z2 with Z2 1.
const nearTies = [['27.265', '27.26'], ['54.655', '54.66'], ['109.185', '109.18'], ['218.495', '218.5']];
test('near ties: Z1/Z2 is rounded as on x86', async () => {
  const page = await fresh();
  await retype(page, 'z2', '1');
  const shown = [];
  for (const [z1] of nearTies) {
    await retype(page, 'z1', z1);
    shown.push([z1, (await texts(page, ['z1_z2']))[0]]);
  }
  assert.deepEqual(shown, nearTies);
  await page.close();
});

test('a fault: z2 0 shows the box with the title and the text, the fields keep their texts', async () => {
  const page = await fresh();
  await page.click('#Button1');
  const before = await fieldTexts(page);
  await retype(page, 'z2', '0');
  const boxes = await closeFaults(page);
  assert.deepEqual(boxes.map((b) => [b.title, b.text]), [['velirad', 'Floating point division by zero.']]);
  assert.equal(boxes[0].focused, 'faultOk');
  const after = await fieldTexts(page);
  after[9] = before[9];
  assert.deepEqual(after, before);
  assert.equal(await activeId(page), 'z2');
  await page.close();
});

test('a fault in nested passes: kpp3 0, then dvig: three boxes one after another', async () => {
  const page = await fresh();
  await page.click('#Button1');
  await retype(page, 'kpp3', '0');
  assert.equal((await closeFaults(page)).length, 1);
  await focus(page, 'dvig', 'end');
  await typeKeys(page, '\b');
  const boxes = await closeFaults(page);
  assert.deepEqual(boxes.map((b) => b.text), Array(3).fill('Floating point division by zero.'));
  assert.deepEqual(await texts(page, ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5']), ['0.25', '0.54', '9.68', '16.56', '2.13']);
  await page.close();
});

// Each row: what is typed where; the fault boxes the last keystroke brings.
const faultCases = [
  { name: 'Z1 and Z2 both 0: zero by zero', keys: [['z1', '0'], ['z2', '0']],
    boxes: ['Invalid floating point operation.'] },
  { name: 'a speed whose hundredths leave the 64-bit range', keys: [['koleso', '1e17']],
    boxes: ['Invalid floating point operation.'] },
  { name: 'a speed factor beyond a double', keys: [['koleso', '1e400']], boxes: ['Floating point overflow.'] },
];
for (const row of faultCases) {
  test(`a fault: ${row.name}`, async () => {
    const page = await fresh();
    let boxes = [];
    for (const [id, text] of row.keys) {
      await focus(page, id);
      for (const key of text) {
        await typeKeys(page, key);
        boxes = await closeFaults(page);
      }
    }
    assert.deepEqual(boxes.map((b) => b.text), row.boxes);
    await page.close();
  });
}

// The chooser, by its rules.
test('chooser: picking ГАЗ-53 at start-up from the open list changes nothing', async () => {
  const page = await fresh();
  await page.click('#ComboBox1_open');
  assert.equal(await page.$eval('#ComboBox1', (box) => box.getAttribute('aria-expanded')), 'true');
  await page.click('#ComboBox1_item0');
  assert.equal(await page.$eval('#ComboBox1_list', (list) => list.hidden), true);
  assert.deepEqual(await fieldTexts(page), startupTexts);
  await page.close();
});

test('chooser: ГАЗ-69 ГАЗ-21 after ГАЗ-53 loads all five; ГАЗ-52 then changes three', async () => {
  const page = await fresh();
  await page.click('#ComboBox1_open');
  await page.click('#ComboBox1_item1');
  assert.deepEqual(await texts(page, ratios), ['3.115', '1.772', '1', '1', '3.738']);
  const [three, four] = await texts(page, ['Edit3', 'Edit4']);
  assert.equal(three, four);
  await page.click('#ComboBox1_open');
  await page.click('#ComboBox1_item2');
  assert.deepEqual(await texts(page, ratios), ['6.39', '3.09', '1.68', '1', '7.8']);
  assert.equal(await page.$eval('#ComboBox1', (box) => box.value), 'ГАЗ-52');
  await page.close();
});

test('chooser: completion with the text selected, from an empty box, and at the end of ГАЗ-53', async () => {
  const page = await fresh();
  const box = () => page.$eval('#ComboBox1', (b) => [b.value, b.value.slice(b.selectionStart, b.selectionEnd)]);
  await focus(page, 'ComboBox1');
  await typeKeys(page, 'в');
  assert.deepEqual(await box(), ['вАЗ 2101', 'АЗ 2101']);
  assert.deepEqual(await texts(page, ratios), ['3.753', '2.303', '1.493', '1', '3.867']);
  await selectAll(page);
  await typeKeys(page, '\b');
  await typeKeys(page, 'ГАЗ-5');
  assert.deepEqual(await box(), ['ГАЗ-53', '3']);
  assert.deepEqual(await texts(page, ratios), ['6.55', '3.09', '1.71', '1', '7.77']);
  await typeKeys(page, '2');
  assert.deepEqual(await box(), ['ГАЗ-52', '']);
  assert.deepEqual(await texts(page, ratios), ['6.39', '3.09', '1.68', '1', '7.8']);
  await page.close();

  const other = await fresh();
  await focus(other, 'ComboBox1', 'end');
  await typeKeys(other, 'Я');
  assert.equal(await other.$eval('#ComboBox1', (b) => b.value), 'ГАЗ-53Я');
  assert.deepEqual(await fieldTexts(other), startupTexts);
  await other.close();
});

test('chooser: the arrows pick on the closed box and in the open list; leaving the list picks nothing', async () => {
  const page = await fresh();
  await focus(page, 'ComboBox1');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('#ComboBox1', (b) => b.value), 'ГАЗ-53');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await texts(page, ratios), ['3.115', '1.772', '1', '1', '3.738']);
  await page.keyboard.down('Alt');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval('#ComboBox1', (b) => b.getAttribute('aria-activedescendant')), 'ComboBox1_item1');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await texts(page, ratios), ['6.39', '3.09', '1.68', '1', '7.8']);
  assert.equal(await page.$eval('#ComboBox1_list', (list) => list.hidden), false);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#ComboBox1_list', (list) => list.hidden), true);
  // Ratios typed by hand stay when the list is opened and left.
  await retype(page, 'kpp1', '5');
  await focus(page, 'ComboBox1');
  await page.keyboard.press('F4');
  await page.keyboard.press('Enter');
  assert.deepEqual(await texts(page, ['kpp1', 'ComboBox1']), ['5', 'ГАЗ-52']);
  await page.close();
});

test('paste keeps the first line; undo is the browser\'s', async () => {
  const page = await fresh();
  await session.browser.defaultBrowserContext().overridePermissions(session.server.url.replace(/\/$/, ''),
                                                                    ['clipboard-read', 'clipboard-sanitized-write']);
  await page.evaluate(() => navigator.clipboard.writeText('12\r\n34'));
  await focus(page, 'most');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  assert.deepEqual(await texts(page, ['most', 'Edit1']), ['12', '3.27']);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyZ');
  await page.keyboard.up('Control');
  assert.deepEqual(await texts(page, ['most', 'Edit1']), ['15.5', '2.53']);
  await page.close();
});

test('the About window by keyboard: F10, Return; its ten lines; Escape gives the focus back', async () => {
  const page = await fresh();
  await focus(page, 'koleso');
  for (let round = 0; round < 2; ++round) {
    await page.keyboard.press('F10');
    assert.equal(await activeId(page), 'N1');
    await page.keyboard.press('Enter');
    const about = await page.evaluate(() => ({
      open: document.getElementById('Form2').open,
      inside: document.getElementById('Form2').contains(document.activeElement),
      title: document.getElementById('Form2_title').textContent,
      lines: document.getElementById('Memo1').textContent.split('\n'),
    }));
    assert.equal(about.open, true);
    assert.equal(about.inside, true);
    assert.equal(about.title, 'О программе');
    assert.equal(about.lines.length, 10);
    assert.equal(about.lines[6], 'точку, если непроавильно считает вводить через ');
    assert.match(about.lines[9], /^Вопросы и предложения на сайт \S+/);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#Form2', (d) => d.open), false);
    assert.equal(await activeId(page), 'koleso');
  }
  assert.deepEqual(await fieldTexts(page), startupTexts);
  await page.close();
});

test('offline: once opened over http, the page opens and computes without the server', async () => {
  const page = await fresh();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'dvig');
  await page.click('#Button1');
  assert.deepEqual(await texts(page, ['Edit1']), ['2.53']);
  await page.setOfflineMode(false);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'standalone');
  await page.close();
});

test('from disk (file://) the page works without its service worker', async () => {
  const page = await session.newPage();
  await page.goto('file://' + path.resolve(pageFolder, 'index.html'));
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'dvig');
  await page.click('#Button1');
  assert.deepEqual(await texts(page, ['z1_z2', 'Edit1']), ['1.38', '2.53']);
  await page.close();
});

test('the page keeps nothing: no cookies, no storage', async () => {
  const page = await fresh();
  await retype(page, 'dvig', '3000');
  const kept = await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
  }));
  assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: 0 });
  const cookies = await session.browser.defaultBrowserContext().cookies?.() ?? await page.cookies();
  assert.deepEqual(cookies, []);
  await page.close();
});
