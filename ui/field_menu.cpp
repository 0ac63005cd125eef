// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_menu.h"

#include "ui/field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>

namespace {

// A menu item's text, translated as Qt translates its line edit's menu,
// with the item's shortcut where the desktop shows shortcuts in menus.
QString menuText(const char* text, QKeySequence::StandardKey key)
{
    // The texts passed in must be Qt's own source strings to the letter, ampersands included, or
    // no translation is found and the English shows.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    // The shortcut is only shown, after a tab that puts it in the menu's shortcut column. The
    // action itself gets none, so it does not compete with the field's own handling of the key.
    if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

} // namespace

// What can act is read once, while the menu is built, so a menu kept for later would show old
// states: make a new one for each opening.
QMenu* createFieldMenu(Field& field)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [menu](const char* text, QKeySequence::StandardKey key, const char* icon, bool enabled) {
        QAction* action = menu->addAction(menuText(text, key));
        action->setEnabled(enabled);
        action->setObjectName(QString::fromLatin1(icon));
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        if (!themed.isNull()) action->setIcon(themed);
        return action;
    };
    const bool writable = !field.isReadOnly();
    const bool selected = field.hasSelectedText();
    // A read-only field gets Copy and Select All alone.
    if (writable) {
        QObject::connect(add("&Undo", QKeySequence::Undo, "edit-undo", field.isUndoAvailable()), &QAction::triggered,
                         &field, &Field::undo);
        QObject::connect(add("&Redo", QKeySequence::Redo, "edit-redo", field.isRedoAvailable()), &QAction::triggered,
                         &field, &Field::redo);
        menu->addSeparator();
        QObject::connect(add("Cu&t", QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, &field, &Field::cut);
    }
    QObject::connect(add("&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered, &field, &Field::copy);
    if (writable) {
        // Only text counts: with just a picture on the clipboard the item is off.
        QObject::connect(add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty()),
                         &QAction::triggered, &field, &Field::paste);
        QObject::connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", selected), &QAction::triggered, &field,
                         &Field::deleteSelected);
    }
    if (!menu->isEmpty()) menu->addSeparator();
    // Five of five characters selected turn Select All off, three of five leave it on; an empty
    // field has 0 of 0 and so counts as all selected.
    const bool allSelected = field.selectionLength() == field.text().size();
    QObject::connect(add("Select All", QKeySequence::SelectAll, "select-all", !field.text().isEmpty() && !allSelected),
                     &QAction::triggered, &field, &Field::selectAll);
    return menu;
}
