// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessible_text/text_accessible.h"

#include <QAccessibleWidget>

class Field;
class GearboxChooser;

// What a screen reader is told of the gearbox chooser: a combo box, as Qt
// tells of its own editable one, with the open list and the box as its
// children, its box's text as its value (and, on Unix, its name; the
// caption labels it).
class ChooserAccessible final : public QAccessibleWidget {
public:
    explicit ChooserAccessible(GearboxChooser* chooser);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& action) const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    GearboxChooser* chooser() const;
};

// The chooser's box: an editable text read by the same pieces as a field,
// named and labelled by the chooser's caption.
class ChooserBoxAccessible final : public LineTextAccessible<Field> {
public:
    explicit ChooserBoxAccessible(Field* box);

    using LineTextAccessible::text;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    // The chooser's caption, as the chooser is labelled, if it is.
    QAccessibleInterface* caption() const;
    QRect localCharacterRect(int offset) const override;
    int positionAt(QPoint point) const override;
};

// Makes Qt's accessibility ask these about every gearbox chooser and its box.
void installChooserAccessibility();
