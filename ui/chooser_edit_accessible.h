// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessible_text/text_accessible.h"

#include <QLineEdit>


// What a screen reader is told of the gearbox chooser's box, the line edit
// inside it: an editable text read by the same pieces as a field, named
// and labelled by the chooser's caption.
class ChooserEditAccessible final : public LineTextAccessible<QLineEdit> {
public:
    explicit ChooserEditAccessible(QLineEdit* edit);

    using LineTextAccessible::text;
    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    // The chooser's caption, as the chooser is labelled, if it is.
    QAccessibleInterface* caption() const;
    QRect localCharacterRect(int offset) const override;
    int positionAt(QPoint point) const override;
};

// Makes Qt's accessibility ask ChooserEditAccessible about the box of
// every gearbox chooser.
void installChooserAccessibility();
