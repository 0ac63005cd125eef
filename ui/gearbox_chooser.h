// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// The gearbox chooser: an editable drop-down whose typing completes to the
// first item that begins with what was typed. selected() is raised when the
// user picks an item from the list (mouse or arrow keys), and when typing
// makes another item the selected one. Nothing else selects an item: not
// leaving the box, not Return, not a wheel turned over it without focus.
class GearboxChooser : public QComboBox {
    Q_OBJECT
    // The selected item, -1 for none. Unlike currentIndex, leaving no item
    // selected keeps the box's text, as the layout's start-up state needs.
    Q_PROPERTY(int selectedItem READ currentIndex WRITE setSelectedItem)
public:
    explicit GearboxChooser(QWidget* parent = nullptr);
    void setSelectedItem(int item);

signals:
    void selected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void pick(int item);
    void step(int delta);
    bool completeTyped(const QString& typed);
    void deleteBackwards();

    int wheelRemainder_ = 0;
};
