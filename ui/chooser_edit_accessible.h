// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/text_accessible.h"

class QLineEdit;

// What a screen reader is told of the gearbox chooser's box, the line edit
// inside it: an editable text read by the same pieces as a field, named
// and labelled by the chooser's caption.
class ChooserEditAccessible final : public TextAccessible {
public:
    explicit ChooserEditAccessible(QLineEdit* edit);

    using TextAccessible::text;
    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLineEdit* edit() const;
    // The chooser's caption, as the chooser is labelled, if it is.
    QAccessibleInterface* caption() const;
    QString currentText() const override;
    bool isReadOnly() const override;
    int caret() const override;
    void putCaret(int position) override;
    bool selected(int* start, int* end) const override;
    void select(int start, int end) override;
    void unselect() override;
    void write(const QString& text) override;
    QRect localCharacterRect(int offset) const override;
    int positionAt(QPoint point) const override;
};

// Makes Qt's accessibility ask ChooserEditAccessible about the box of
// every gearbox chooser.
void installChooserAccessibility();
