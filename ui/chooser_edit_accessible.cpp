// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chooser_edit_accessible.h"

#include "ui/gearbox_chooser.h"

#include <QLineEdit>
#include <QTextLayout>

#include <mutex>

namespace {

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
    std::call_once(installed, [] { QAccessible::installFactory(chooserEditInterface); });
}

ChooserEditAccessible::ChooserEditAccessible(QLineEdit* edit)
    : TextAccessible(edit)
{
}

QLineEdit* ChooserEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

QAccessibleInterface* ChooserEditAccessible::caption() const
{
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(edit()->parentWidget());
    if (!chooser) return nullptr;
    const auto labels = chooser->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

QString ChooserEditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && edit()->accessibleName().isEmpty()) {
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

QString ChooserEditAccessible::currentText() const { return edit()->text(); }
bool ChooserEditAccessible::isReadOnly() const { return edit()->isReadOnly(); }
int ChooserEditAccessible::caret() const { return edit()->cursorPosition(); }
void ChooserEditAccessible::putCaret(int position) { edit()->setCursorPosition(position); }

bool ChooserEditAccessible::selected(int* start, int* end) const
{
    if (!edit()->hasSelectedText()) return false;
    *start = edit()->selectionStart();
    *end = edit()->selectionEnd();
    return true;
}

void ChooserEditAccessible::select(int start, int end) { edit()->setSelection(start, end - start); }
void ChooserEditAccessible::unselect() { edit()->deselect(); }
void ChooserEditAccessible::write(const QString& text) { edit()->setText(text); }

// A line edit tells only where its caret is; a character is placed from
// there by the distance the text's layout puts between the two.
QRect ChooserEditAccessible::localCharacterRect(int offset) const
{
    QTextLayout layout(edit()->text(), edit()->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The caret rectangle reaches 5 pixels left of the caret, as Qt draws it.
    const QRect caretRect = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal originX = caretRect.x() + 5 - line.cursorToX(edit()->cursorPosition());
    const int left = qRound(originX + line.cursorToX(offset));
    const int right = qRound(originX + line.cursorToX(offset + 1));
    return {std::min(left, right), caretRect.y(), std::abs(right - left), caretRect.height() - 1};
}

int ChooserEditAccessible::positionAt(QPoint point) const { return edit()->cursorPositionAt(point); }
