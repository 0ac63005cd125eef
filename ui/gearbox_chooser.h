// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_rules/chooser_rules.h"

#include <QComboBox>

#include <optional>
#include <utility>

class Field;

// The gearbox chooser: a drop-down with an editable box whose typing
// completes to the first item that begins with what was typed, in the box
// or with the list open. selected() is raised when the user picks another
// item from the list (a click on it, or the arrow keys), and when typing
// makes another item the selected one. Nothing else selects an item: not
// leaving the box or the open list, not Return, not a wheel turned over it
// without focus.
//
// The box is a Field, the control the window's fields are, so that a text
// of any length costs what it costs there; QComboBox keeps the list and
// the drop-down button and knows nothing of the box's text. As in Qt's own
// editable combo box the chooser takes the focus and hands the box its
// keys, focus, input method and context menu (gearbox_chooser_box.cpp).
class GearboxChooser : public QComboBox {
    Q_OBJECT
    // The selected item, -1 for none. Leaving no item selected keeps the
    // box's text, as the layout's start-up state needs.
    Q_PROPERTY(int selectedItem READ currentIndex WRITE setSelectedItem)
    // The box's text.
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit GearboxChooser(QWidget* parent = nullptr);
    Field* box() const { return box_; }
    QString text() const;
    void setText(const QString& text);
    void setSelectedItem(int item);
    void showPopup() override;
    // What the open list is described by to screen readers while no item
    // is selected.
    static constexpr const char* noItemSelected = "Ничего не выбрано";
    void hidePopup() override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void selected();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The box's part of the chooser (gearbox_chooser_box.cpp).
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    // The open list's choice of an item, which only a click makes here.
    void listItemClicked(const QModelIndex& index);

private:
    void tellBoxFocus();
    void placeBox();
    // Hands an event to the box; whether it took it.
    bool toBox(QEvent* event);
    void pick(int item);
    // The item's name in the box, wholly selected.
    void showItem(int item);
    void step(int delta);
    bool listKeyPressed(QKeyEvent* event);
    void markSelectedInList();
    void tellOpenListsItem();
    void restoreBoxSelection();
    bool completeTyped(const QString& typed);
    void deleteBackwards();

    Field* box_;
    velirad::chooser::WheelSteps wheel_;
    // The box's selection (anchor, caret) as the list opened, until its first key.
    std::optional<std::pair<int, int>> boxAtOpening_;
};
