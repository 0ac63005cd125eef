// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_accessible.h"

#include "ui/field.h"

#include <mutex>

namespace {

// Answers a screen reader's questions from the live Field widget. Once the factory is installed,
// Qt calls fieldInterface with a class name and an object, and a null result lets it try its other
// factories. The requests for text, caret, selection and geometry go straight to the widget, so no
// copy of its state can grow stale.
QAccessibleInterface* fieldInterface(const QString& className, QObject* object)
{
    // Qt tries the names of an object's base classes too, so a class derived from Field also gets
    // this interface.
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
    : TextAccessible(field)
{
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> FieldAccessible::relations(QAccessible::Relation match) const
{
    auto related = TextAccessible::relations(match);
    // A name set on the field itself replaces its label: the label relations go and the others
    // stay.
    if (!field()->accessibleName().isEmpty())
        related.removeIf([](const auto& relation) { return relation.second == QAccessible::Label; });
    return related;
}

// The cast holds because the constructor takes nothing but a Field.
Field* FieldAccessible::field() const { return static_cast<Field*>(widget()); }

QString FieldAccessible::currentText() const { return field()->text(); }
bool FieldAccessible::isReadOnly() const { return field()->isReadOnly(); }
int FieldAccessible::caret() const { return field()->cursorPosition(); }
void FieldAccessible::putCaret(int position) { field()->setCursorPosition(position); }

bool FieldAccessible::selected(int* start, int* end) const
{
    // The offsets are left unwritten here, so a caller must check the result before reading them.
    if (!field()->hasSelectedText()) return false;
    *start = field()->selectionStart();
    *end = field()->selectionEnd();
    return true;
}

// Offsets 2 and 5 become start 2 and length 3; an end before the start gives a negative length.
void FieldAccessible::select(int start, int end) { field()->setSelection(start, end - start); }
void FieldAccessible::unselect() { field()->deselect(); }
void FieldAccessible::write(const QString& text) { field()->setText(text); }
QRect FieldAccessible::localCharacterRect(int offset) const { return field()->characterRect(offset); }
int FieldAccessible::positionAt(QPoint point) const { return field()->positionAt(point); }
