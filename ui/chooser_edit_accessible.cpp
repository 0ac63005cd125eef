// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chooser_edit_accessible.h"

#include "ui/gearbox_chooser.h"

#include <QTextLayout>

#include <mutex>

namespace {

// Gives the line edit inside a GearboxChooser an accessible object of its own.
// installChooserAccessibility() registers this factory with Qt; it answers for a QLineEdit whose
// parent is a chooser and returns null otherwise, which leaves the object to other factories. The
// object takes its name and label from the chooser through caption(), and its text handling from
// LineTextAccessible.
QAccessibleInterface* chooserEditInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit") || !object || !qobject_cast<GearboxChooser*>(object->parent()))
        return nullptr;
    return new ChooserEditAccessible(static_cast<QLineEdit*>(object));
}

} // namespace

void installChooserAccessibility()
{
    static std::once_flag installed;
    // Later calls do nothing, so the factory is registered once.
    std::call_once(installed, [] { QAccessible::installFactory(chooserEditInterface); });
}

ChooserEditAccessible::ChooserEditAccessible(QLineEdit* edit)
    : LineTextAccessible(edit)
{
}

QAccessibleInterface* ChooserEditAccessible::caption() const
{
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(control()->parentWidget());
    if (!chooser) return nullptr;
    const auto labels = chooser->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

QString ChooserEditAccessible::text(QAccessible::Text kind) const
{
    // A name set on the box itself goes before the caption.
    if (kind == QAccessible::Name && control()->accessibleName().isEmpty()) {
        if (const QAccessibleInterface* label = caption()) return label->text(QAccessible::Name);
    }
    return TextAccessible::text(kind);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ChooserEditAccessible::relations(QAccessible::Relation match) const
{
    auto related = TextAccessible::relations(match);
    if (match & QAccessible::Label) {
        if (QAccessibleInterface* label = caption()) related.append({label, QAccessible::Label});
    }
    return related;
}

// A line edit tells only where its caret is; a character is placed from
// there by the distance the text's layout puts between the two.
QRect ChooserEditAccessible::localCharacterRect(int offset) const
{
    QTextLayout layout(control()->text(), control()->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The caret rectangle reaches 5 pixels left of the caret, as Qt draws it.
    const QRect caretRect = control()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // This is where the text's offset 0 lies, left of the box when the text is scrolled: a
    // rectangle at 45 with the caret 30 into the text gives 45 + 5 - 30 = 20.
    const qreal originX = caretRect.x() + 5 - line.cursorToX(control()->cursorPosition());
    const int left = qRound(originX + line.cursorToX(offset));
    const int right = qRound(originX + line.cursorToX(offset + 1));
    // In right-to-left text the next offset lies to the left, hence the smaller edge and the
    // absolute width.
    return {std::min(left, right), caretRect.y(), std::abs(right - left), caretRect.height() - 1};
}

int ChooserEditAccessible::positionAt(QPoint point) const { return control()->cursorPositionAt(point); }
