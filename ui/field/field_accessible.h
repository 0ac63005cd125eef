// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessible_text/text_accessible.h"

class Field;

// What a screen reader is told of a field: an editable text with its
// caret and selection, read and edited through the text interfaces.
class FieldAccessible final : public LineTextAccessible<Field> {
public:
    explicit FieldAccessible(Field* field);

    // A field named on its own is not labelled by the caption beside it:
    // screen readers say a label in place of the name, and "I" alone does
    // not say what "Перед. число КПП, I" does.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QRect localCharacterRect(int offset) const override;
    int positionAt(QPoint point) const override;
};

// Makes Qt's accessibility ask FieldAccessible about every field; done as
// the application starts.
void installFieldAccessibility();
