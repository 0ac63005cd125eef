// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field.h"

#include <limits>

Field::Field(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &Field::compareWithShown);
}

void Field::compareWithShown(const QString& text)
{
    if (text == shown_) return;
    shown_ = text;
    emit changed();
}
