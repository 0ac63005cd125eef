// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_field_set.h"

#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

void WindowFieldSet::attach(const QWidget& form)
{
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const auto name = velirad::fieldStartupTexts[i].name;
        edits_[i] = form.findChild<QLineEdit*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (!edits_[i]) throw std::logic_error("the layout has no field named " + std::string(name));
    }
}

QLineEdit& WindowFieldSet::edit(std::string_view name) const
{
    return *edits_[velirad::fieldIndex(name)];
}

std::string WindowFieldSet::text(std::string_view name) const
{
    return edit(name).text().toStdString();
}

void WindowFieldSet::setText(std::string_view name, std::string_view text)
{
    QLineEdit& target = edit(name);
    const QString newText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (target.text() != newText) target.setText(newText);
}
