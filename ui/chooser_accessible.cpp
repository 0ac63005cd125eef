// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chooser_accessible.h"

#include "ui/field/field.h"
#include "ui/gearbox_chooser.h"

#include <QAbstractItemView>
#include <QKeySequence>

#include <mutex>

namespace {

// Answers Qt's accessibility queries about the gearbox chooser and the box inside it. Qt hands the
// factory a class name and an object; the factory builds an interface for a chooser or for a field
// directly inside one, and returns null otherwise, so that Qt goes on looking. The chooser's
// interface gives the open list and the box as children and opens or closes the list, while the
// box's interface borrows its caption from the chooser's label relations. Both read the live
// widgets at the time of the call. Qt keeps an interface once made, so the factory has to be
// installed before the first query.
QAccessibleInterface* chooserInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("GearboxChooser")) return new ChooserAccessible(static_cast<GearboxChooser*>(object));
    // Only a direct child of a chooser passes, and the box's interface relies on that when it
    // casts its parent to GearboxChooser.
    if (className == QLatin1String("Field") && qobject_cast<GearboxChooser*>(object->parent()))
        return new ChooserBoxAccessible(static_cast<Field*>(object));
    return nullptr;
}

} // namespace

void installChooserAccessibility()
{
    // However often this runs, and from whichever thread, the factory is installed once.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(chooserInterface); });
}

ChooserAccessible::ChooserAccessible(GearboxChooser* chooser)
    : QAccessibleWidget(chooser, QAccessible::ComboBox)
{
}

GearboxChooser* ChooserAccessible::chooser() const { return static_cast<GearboxChooser*>(widget()); }

QAccessibleInterface* ChooserAccessible::child(int index) const
{
    // These indexes are shared with indexOfChild and childCount: the list is 0, the box is 1, and
    // another index gives null.
    if (index == 0) return QAccessible::queryAccessibleInterface(chooser()->view());
    if (index == 1) return QAccessible::queryAccessibleInterface(chooser()->box());
    return nullptr;
}

int ChooserAccessible::childCount() const { return 2; }

int ChooserAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child is known by its widget, not by the address of its interface.
    if (!child) return -1;
    if (child->object() == chooser()->view()) return 0;
    if (child->object() == chooser()->box()) return 1;
    return -1;
}

QAccessibleInterface* ChooserAccessible::childAt(int x, int y) const
{
    // The point is in screen coordinates. A box of 80 by 20 at (100, 50) takes x from 100 to 179
    // and y from 50 to 69; the list is not looked up here.
    const Field* box = chooser()->box();
    return QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(x, y) ? child(1) : nullptr;
}

// The chooser has the focus for its box, which is what a reader edits.
QAccessibleInterface* ChooserAccessible::focusChild() const { return child(1); }

QString ChooserAccessible::text(QAccessible::Text kind) const
{
    QString said;
    switch (kind) {
#ifndef Q_OS_UNIX
    case QAccessible::Name:
        said = QAccessibleWidget::text(kind);
        break;
#else
    case QAccessible::Name: // named by its text, labelled by its caption
#endif
    case QAccessible::Value:
        said = chooser()->text();
        break;
    case QAccessible::Accelerator:
        said = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        break;
    default:
        break;
    }
    // An empty box, or a kind without a case above, gets the base class's answer.
    return said.isEmpty() ? QAccessibleWidget::text(kind) : said;
}

QAccessible::State ChooserAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = chooser()->view()->isVisible();
    return state;
}

QStringList ChooserAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

QString ChooserAccessible::localizedActionDescription(const QString& action) const
{
    // The sentence is looked up in QComboBox's translation context, where Qt's own translations
    // have it.
    if (action == showMenuAction() || action == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void ChooserAccessible::doAction(const QString& action)
{
    // Both actions do the same: they close a list that is open and open one that is closed.
    if (action != showMenuAction() && action != pressAction()) return;
    if (chooser()->view()->isVisible()) chooser()->hidePopup();
    else chooser()->showPopup();
}

QStringList ChooserAccessible::keyBindingsForAction(const QString&) const { return {}; }

ChooserBoxAccessible::ChooserBoxAccessible(Field* box)
    : LineTextAccessible(box)
{
}

QAccessibleInterface* ChooserBoxAccessible::caption() const
{
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(control()->parentWidget());
    if (!chooser) return nullptr;
    // The first label related to the chooser is taken; without one the caption is null, which both
    // callers test for.
    const auto labels = chooser->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

QString ChooserBoxAccessible::text(QAccessible::Text kind) const
{
    // A name set on the box itself goes before the caption's.
    if (kind == QAccessible::Name && control()->accessibleName().isEmpty()) {
        if (const QAccessibleInterface* label = caption()) return label->text(QAccessible::Name);
    }
    return TextAccessible::text(kind);
}

// The chooser holds the focus for its box, which gets the keys: a reader
// that takes a text change only from the focused object (Orca 48 does)
// must hear of the box as focused while the chooser is.
QAccessible::State ChooserBoxAccessible::state() const
{
    QAccessible::State state = LineTextAccessible::state();
    const auto* chooser = static_cast<const GearboxChooser*>(control()->parentWidget());
    state.focusable = true;
    if (chooser->hasFocus()) state.focused = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ChooserBoxAccessible::relations(QAccessible::Relation match) const
{
    auto related = TextAccessible::relations(match);
    // The match is a set of flags, so the caption is looked up only when labels are among what is
    // asked for.
    if (match & QAccessible::Label) {
        if (QAccessibleInterface* label = caption()) related.append({label, QAccessible::Label});
    }
    return related;
}

QRect ChooserBoxAccessible::localCharacterRect(int offset) const { return control()->characterRect(offset); }
int ChooserBoxAccessible::positionAt(QPoint point) const { return control()->positionAt(point); }
