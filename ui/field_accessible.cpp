// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_accessible.h"

#include "ui/field.h"

#include <mutex>

namespace {

QAccessibleInterface* fieldInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("Field") && object && object->isWidgetType())
        return new FieldAccessible(static_cast<Field*>(object));
    return nullptr;
}

} // namespace

void installFieldAccessibility()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(fieldInterface); });
}

FieldAccessible::FieldAccessible(Field* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

Field* FieldAccessible::field() const { return static_cast<Field*>(widget()); }

QString FieldAccessible::text(QAccessible::Text kind) const
{
    const QString shown = kind == QAccessible::Value ? field()->text() : QString();
    return shown.isEmpty() ? QAccessibleWidget::text(kind) : shown;
}

void FieldAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    field()->setText(text);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly()) state.readOnly = true;
    else state.editable = true;
    state.selectableText = true;
    return state;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void FieldAccessible::selection(int index, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (index != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int FieldAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void FieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void FieldAccessible::removeSelection(int index)
{
    if (index == 0) field()->deselect();
}

void FieldAccessible::setSelection(int index, int startOffset, int endOffset)
{
    if (index == 0) field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const { return field()->cursorPosition(); }

void FieldAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset) return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                          int* endOffset) const
{
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const
{
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                      int* endOffset) const
{
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}

int FieldAccessible::characterCount() const { return static_cast<int>(field()->text().size()); }

QRect FieldAccessible::characterRect(int offset) const
{
    const QRect local = field()->characterRect(offset);
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->positionAt(field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int, int endIndex) { field()->setCursorPosition(endIndex); }

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    QString edited = field()->text();
    field()->setText(edited.remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    QString edited = field()->text();
    field()->setText(edited.insert(offset, text));
    field()->setCursorPosition(offset + static_cast<int>(text.size()));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    QString edited = field()->text();
    field()->setText(edited.replace(startOffset, endOffset - startOffset, text));
}
