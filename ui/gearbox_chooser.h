// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/chooser_rules.h"

#include <QComboBox>

#include <optional>
#include <utility>

// The gearbox chooser: an editable drop-down whose typing completes to the
// first item that begins with what was typed, in the box or with the list
// open. selected() is raised when the user picks another item from the list
// (a click on it, or the arrow keys), and when typing makes another item
// the selected one. Nothing else selects an item: not leaving the box or
// the open list, not Return, not a wheel turned over it without focus.
class GearboxChooser : public QComboBox {
    Q_OBJECT
    // The selected item, -1 for none. Unlike currentIndex, leaving no item
    // selected keeps the box's text, as the layout's start-up state needs.
    Q_PROPERTY(int selectedItem READ currentIndex WRITE setSelectedItem)
public:
    explicit GearboxChooser(QWidget* parent = nullptr);
    void setSelectedItem(int item);
    void showPopup() override;
    // What the open list is described by to screen readers while no item
    // is selected.
    static constexpr const char* noItemSelected = "Ничего не выбрано";
    void hidePopup() override;

signals:
    void selected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private slots:
    // The open list's choice of an item, which only a click makes here.
    void listItemClicked(const QModelIndex& index);

private:
    void pick(int item);
    // The item's name in the box, wholly selected.
    void showItem(int item);
    void step(int delta);
    bool listKeyPressed(QKeyEvent* event);
    void markSelectedInList();
    void tellOpenListsItem();
    void restoreBoxSelection();
    bool completeTyped(const QString& typed);
    // Selects an item with the box showing text, in one write of the box.
    void selectShowing(int item, const QString& text);
    void deleteBackwards();

    velirad::chooser::WheelSteps wheel_;
    // The box's selection (anchor, caret) as the list opened, until its first key.
    std::optional<std::pair<int, int>> boxAtOpening_;
};
