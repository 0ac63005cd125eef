// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's C++ does to the document: it builds the main window's
// controls from the layout table, writes the fields' and the chooser's
// texts, opens the dialogs and tells the live region. No rule is kept here.
mergeInto(LibraryManager.library, {
  $velirad_page: {
    form: function () { return document.getElementById('Form1'); },
    // A control at its place in the window, which the wide layout uses.
    add: function (tag, name, x, y, w, h) {
      var element = document.createElement(tag);
      element.id = UTF8ToString(name);
      element.style.cssText = '--x:' + x + ';--y:' + y + ';--w:' + w + ';--h:' + h + ';grid-area:' + element.id;
      velirad_page.form().appendChild(element);
      return element;
    },
  },

  velirad_page_set_window__deps: ['$velirad_page'],
  velirad_page_set_window: function (title, menuItem, width, height) {
    document.title = UTF8ToString(title);
    document.getElementById('Form1_title').textContent = document.title;
    document.getElementById('N1').textContent = UTF8ToString(menuItem);
    var window = velirad_page.form().parentNode;
    window.style.setProperty('--w', width);
    window.style.setProperty('--h', height);
  },

  velirad_page_add_caption__deps: ['$velirad_page'],
  velirad_page_add_caption: function (name, text, x, y, w, h) {
    var caption = velirad_page.add('span', name, x, y, w, h);
    caption.className = 'caption';
    caption.textContent = UTF8ToString(text);
  },

  velirad_page_add_field__deps: ['$velirad_page'],
  velirad_page_add_field: function (name, index, text, spoken, x, y, w, h) {
    var field = velirad_page.add('input', name, x, y, w, h);
    field.className = 'field';
    field.dataset.index = index;
    field.type = 'text';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('aria-label', UTF8ToString(spoken));
    field.value = UTF8ToString(text);
  },

  velirad_page_add_button__deps: ['$velirad_page'],
  velirad_page_add_button: function (name, text, x, y, w, h) {
    var button = velirad_page.add('button', name, x, y, w, h);
    button.type = 'button';
    button.textContent = UTF8ToString(text);
  },

  // The chooser as the combobox pattern has it: an editable box that owns
  // a list, and a button beside it that opens the list without the focus.
  velirad_page_add_chooser__deps: ['$velirad_page'],
  velirad_page_add_chooser: function (name, text, spoken, x, y, w, h) {
    var box = velirad_page.add('input', name, x, y, w, h);
    box.type = 'text';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('role', 'combobox');
    box.setAttribute('aria-autocomplete', 'inline');
    box.setAttribute('aria-expanded', 'false');
    box.setAttribute('aria-controls', box.id + '_list');
    box.setAttribute('aria-label', UTF8ToString(spoken));
    box.value = UTF8ToString(text);
    var opener = velirad_page.add('button', 0, x + w - h, y, h, h);
    opener.id = box.id + '_open';
    opener.style.gridArea = box.id + '_open';
    opener.type = 'button';
    opener.tabIndex = -1;
    opener.setAttribute('aria-hidden', 'true');
    var list = velirad_page.add('ul', 0, x, y + h, w, 0);
    list.id = box.id + '_list';
    list.style.gridArea = box.id + '_list';
    list.setAttribute('role', 'listbox');
    list.setAttribute('aria-label', box.getAttribute('aria-label'));
    list.hidden = true;
  },

  velirad_page_add_chooser_item: function (index, text) {
    var item = document.createElement('li');
    item.id = 'ComboBox1_item' + index;
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', 'false');
    item.textContent = UTF8ToString(text);
    document.getElementById('ComboBox1_list').appendChild(item);
  },

  velirad_page_set_about: function (title, text) {
    document.getElementById('Form2_title').textContent = UTF8ToString(title);
    document.getElementById('Memo1').textContent = UTF8ToString(text);
  },

  velirad_page_focus_first: function () {
    var first = document.getElementById('dvig');
    first.focus();
    first.select();
  },

  velirad_page_set_field: function (name, text, length) {
    document.getElementById(UTF8ToString(name)).value = UTF8ToString(text, length);
  },

  velirad_page_show_box: function (text, length, selectionStart, selectionEnd) {
    var box = document.getElementById('ComboBox1');
    box.value = UTF16ToString(text, 2 * length);
    box.setSelectionRange(selectionStart, selectionEnd);
  },

  velirad_page_show_list: function (open, marked) {
    var box = document.getElementById('ComboBox1');
    document.getElementById('ComboBox1_list').hidden = !open;
    box.setAttribute('aria-expanded', open ? 'true' : 'false');
    var items = document.querySelectorAll('#ComboBox1_list li');
    for (var i = 0; i < items.length; ++i) items[i].setAttribute('aria-selected', i === marked ? 'true' : 'false');
    if (open && marked >= 0) box.setAttribute('aria-activedescendant', items[marked].id);
    else box.removeAttribute('aria-activedescendant');
  },

  velirad_page_show_about: function () {
    veliradShowModal(document.getElementById('Form2'));
  },

  velirad_page_report_fault: function (title, text) {
    veliradReportFault(UTF8ToString(title), UTF8ToString(text));
  },

  velirad_page_tell_after: function (milliseconds) {
    veliradTellAfter(milliseconds);
  },

  velirad_page_tell: function (text) {
    document.getElementById('speedNotice').textContent = UTF8ToString(text);
  },
});
