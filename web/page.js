// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document's events, handed to the page's C++, which keeps every rule:
// a field's edit, the chooser's keys, typing, clicks and pastes, the
// button and the menu item. Here are only the dialogs' modality and the
// queue of fault boxes, the live region's timer and the service worker.
(function () {
  'use strict';
  var form = document.getElementById('Form1');

  function putText(text) {
    var bytes = lengthBytesUTF8(text);
    // The buffer holds the text and its terminating zero.
    stringToUTF8(text, Module._velirad_text_buffer(bytes), bytes + 1);
  }
  function putText16(text) {
    stringToUTF16(text, Module._velirad_text16_buffer(text.length), 2 * text.length + 2);
  }

  // A dialog shown modally takes the focus and gives it back as it closes.
  // It closes at once, not on the document's later close event, so that
  // the next fault box is up before the key that closed one has returned.
  // The control of the window that had the focus last, the menu bar aside.
  var focusBefore = null;
  var lastControl = null;
  form.addEventListener('focusin', function (event) { lastControl = event.target; });
  function showModal(dialog) {
    if (!document.querySelector('dialog[open]'))
      focusBefore = form.contains(document.activeElement) ? document.activeElement : lastControl;
    dialog.showModal();
  }
  function closeModal(dialog) {
    dialog.close();
    if (dialog === faultBox) {
      faults.shift();
      if (faults.length) showFault();
    }
    if (!document.querySelector('dialog[open]') && focusBefore && focusBefore.focus) focusBefore.focus();
  }
  window.veliradShowModal = showModal;
  document.querySelectorAll('dialog').forEach(function (dialog) {
    dialog.addEventListener('cancel', function (event) {
      event.preventDefault();
      closeModal(dialog);
    });
  });

  // The reports of one change, one after another, each until it is closed.
  var faultBox = document.getElementById('faultBox');
  var faults = [];
  function showFault() {
    document.getElementById('faultTitle').textContent = faults[0][0];
    document.getElementById('faultText').textContent = faults[0][1];
    showModal(faultBox);
  }
  document.getElementById('faultOk').addEventListener('click', function () { closeModal(faultBox); });
  window.veliradReportFault = function (title, text) {
    faults.push([title, text]);
    // Shown once the event's handlers have returned.
    if (faults.length === 1) Promise.resolve().then(showFault);
  };

  var tellTimer = 0;
  window.veliradTellAfter = function (milliseconds) {
    clearTimeout(tellTimer);
    tellTimer = setTimeout(function () { Module._velirad_tell(); }, milliseconds);
  };

  form.addEventListener('input', function (event) {
    var field = event.target;
    if (!field.classList.contains('field')) return;
    putText(field.value);
    Module._velirad_field_edited(+field.dataset.index);
  });

  var pasting = false;
  form.addEventListener('paste', function (event) {
    var box = event.target;
    if (box.tagName !== 'INPUT' || !event.clipboardData) return;
    var text = event.clipboardData.getData('text/plain');
    event.preventDefault();
    putText16(text);
    var length = Module._velirad_pasted();
    var kept = UTF16ToString(Module._velirad_text16_data(), 2 * length);
    pasting = true;
    // As typing does: the box's own undo keeps it.
    document.execCommand('insertText', false, kept);
    pasting = false;
  });

  // The chooser's keys, in the order of ChooserKey.
  var chooserKeys = ['ArrowUp', 'ArrowDown', 'AltUp', 'AltDown', 'F4', 'Escape', 'Enter', 'Tab', 'BackTab',
                     'Backspace', 'PageUp', 'PageDown'];
  form.addEventListener('keydown', function (event) {
    if (event.target.id !== 'ComboBox1' || event.ctrlKey || event.metaKey || event.isComposing) return;
    var name = event.key;
    if (event.altKey) name = name === 'ArrowUp' ? 'AltUp' : name === 'ArrowDown' ? 'AltDown' : '';
    else if (name === 'Tab' && event.shiftKey) name = 'BackTab';
    var key = chooserKeys.indexOf(name);
    if (key >= 0 && Module._velirad_chooser_key(key)) event.preventDefault();
  });
  form.addEventListener('beforeinput', function (event) {
    var box = event.target;
    if (box.id !== 'ComboBox1' || pasting || event.inputType !== 'insertText' || !event.data) return;
    var typed = event.data;
    var pair = typed.length === 2 && typed.charCodeAt(0) >= 0xD800 && typed.charCodeAt(0) < 0xDC00;
    if (typed.length !== 1 && !pair) return;
    putText16(box.value);
    if (Module._velirad_chooser_typed(box.selectionStart, box.selectionEnd, typed.charCodeAt(0),
                                      pair ? typed.charCodeAt(1) : 0))
      event.preventDefault();
  });
  form.addEventListener('focusout', function (event) {
    if (event.target.id === 'ComboBox1') Module._velirad_chooser_left();
  });
  // A press on the list or its button leaves the focus in the box.
  form.addEventListener('mousedown', function (event) {
    if (event.target.closest('#ComboBox1_list, #ComboBox1_open')) event.preventDefault();
  });
  form.addEventListener('click', function (event) {
    var target = event.target;
    if (target.id === 'Button1') {
      Module._velirad_Button1_click();
    } else if (target.id === 'ComboBox1_open') {
      document.getElementById('ComboBox1').focus();
      Module._velirad_chooser_opener_clicked();
    } else if (target.closest('#ComboBox1_list li')) {
      var items = Array.prototype.slice.call(document.querySelectorAll('#ComboBox1_list li'));
      Module._velirad_chooser_item_clicked(items.indexOf(target.closest('li')));
    }
  });

  var menuItem = document.getElementById('N1');
  menuItem.addEventListener('click', function () { Module._velirad_N1_click(); });
  // F10 goes to the menu bar, Escape back, as in the desktop programs.
  document.addEventListener('keydown', function (event) {
    if (event.key === 'F10' && !document.querySelector('dialog[open]')) {
      menuItem.focus();
      event.preventDefault();
    } else if (event.key === 'Escape' && document.activeElement === menuItem && lastControl) {
      lastControl.focus();
    }
  });
  document.querySelector('#Form2 .close').addEventListener('click', function () {
    closeModal(document.getElementById('Form2'));
  });

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol))
    navigator.serviceWorker.register('service_worker.js');
})();
