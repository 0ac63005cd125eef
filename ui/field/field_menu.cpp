// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_menu.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>

namespace {

// A menu item's text, translated as Qt translates its line edit's menu,
// with the item's shortcut where the desktop shows shortcuts in menus.
QString menuText(const char* text, QKeySequence::StandardKey key)
{
    // Translations are looked up by context and source text together, so these exact English
    // strings under QLineEdit find the entries in Qt's own catalogues; a changed word or context
    // would come out untranslated.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

} // namespace

QMenu* createFieldMenu(QWidget* parent, const FieldMenuState& state, const FieldMenuCommands& commands)
{
    auto* menu = new QMenu(parent);
    // The name Qt gives its own line edit's context menu, so style sheets and lookups by that name
    // find this one too.
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [menu](const char* text, QKeySequence::StandardKey key, const char* icon, bool enabled,
                            const std::function<void()>& run) {
        QAction* action = menu->addAction(menuText(text, key));
        action->setEnabled(enabled);
        action->setObjectName(QString::fromLatin1(icon));
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        if (!themed.isNull()) action->setIcon(themed);
        // The function is copied into the connection, so the menu does not depend on the caller's
        // commands after this returns. Choosing an item whose function is empty would throw
        // std::bad_function_call.
        QObject::connect(action, &QAction::triggered, menu, [run] { run(); });
    };
    using velirad::field_menu::Item;
    const auto on = [&state](Item item) { return velirad::field_menu::enabled(item, state); };
    if (state.writable) {
        add("&Undo", QKeySequence::Undo, "edit-undo", on(Item::Undo), commands.undo);
        add("&Redo", QKeySequence::Redo, "edit-redo", on(Item::Redo), commands.redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", on(Item::Cut), commands.cut);
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", on(Item::Copy), commands.copy);
    if (state.writable) {
        add("&Paste", QKeySequence::Paste, "edit-paste", on(Item::Paste), commands.paste);
        add("Delete", QKeySequence::UnknownKey, "edit-delete", on(Item::Delete), commands.deleteSelected);
    }
    if (!menu->isEmpty()) menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all", on(Item::SelectAll), commands.selectAll);
    return menu;
}
