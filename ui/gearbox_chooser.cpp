// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gearbox_chooser.h"

#include "ui/chooser_accessible.h"
#include "ui/field/field.h"
#include "window_rules/chooser_rules.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Items of the drop-down list are all 13 pixels high.
class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// A key that types a character, with no Control, Alt or Meta held.
bool isTypedCharacter(const QKeyEvent& event)
{
    const QString typed = event.text();
    const bool character = typed.size() == 1 ? typed[0].isPrint() : !typed.isEmpty() && typed[0].isSurrogate();
    return character && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

GearboxChooser::GearboxChooser(QWidget* parent)
    : QComboBox(parent), box_(new Field(this))
{
    installChooserAccessibility();
    setItemDelegate(new FixedHeightDelegate(this));
    setAttribute(Qt::WA_InputMethodEnabled);
    box_->setFrame(false);
    box_->setFocusProxy(this);
    // The box's caret rectangle moves with its caret.
    connect(box_, &Field::cursorPositionChanged, this, [this] { updateMicroFocus(); });
    placeBox();
    // The open list: QComboBox makes whatever the list marks the current
    // item on Return and on a click, the item already selected included,
    // and the list marks the first item of its own accord when none is
    // selected. Its keys are taken here first, and its choice of an item
    // (which only a click is left to make) goes through the open list's rule.
    QAbstractItemView* list = view();
    list->installEventFilter(this);
    QObject* container = list->parentWidget();
    disconnect(container, SIGNAL(itemSelected(QModelIndex)), this, nullptr);
    connect(container, SIGNAL(itemSelected(QModelIndex)), this, SLOT(listItemClicked(QModelIndex)));
}

QString GearboxChooser::text() const { return box_->text(); }
void GearboxChooser::setText(const QString& text) { box_->setText(text); }

bool GearboxChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::FocusIn) {
        // The list marks its item before it has the focus, so a screen
        // reader hears only the list as it opens; it hears the item once
        // the list has taken the focus.
        QTimer::singleShot(0, this, &GearboxChooser::tellOpenListsItem);
        return QComboBox::eventFilter(watched, event);
    }
    if (watched != view() || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QComboBox::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The list acts on Return already when asked whether the key is a shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return QComboBox::eventFilter(watched, event);
        event->accept();
        return true;
    }
    if (listKeyPressed(key)) return true;
    return QComboBox::eventFilter(watched, event);
}

// A key in the open list. The list keeps the keyboard while it is open;
// the keys that edit or pick act as in the closed box, and the list stays
// open, marking the selected item. Return, Tab, Escape, F4 and Alt+Up
// close it, which picks nothing.
bool GearboxChooser::listKeyPressed(QKeyEvent* event)
{
    using velirad::chooser::ListAction;
    const bool alt = event->modifiers() & Qt::AltModifier;
    restoreBoxSelection();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int item = velirad::chooser::pickInOpenList(ListAction::Close, 0, currentIndex(), count());
        hidePopup();
        if (item >= 0) pick(item);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (alt) return false;
        const int item = velirad::chooser::pickInOpenList(ListAction::Arrow, event->key() == Qt::Key_Up ? -1 : 1,
                                                          currentIndex(), count());
        if (item >= 0) pick(item);
        markSelectedInList();
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // As in the platforms' drop-down boxes: the list closes and the focus moves on.
        hidePopup();
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true; // the list, like the closed box, moves by one item only
    case Qt::Key_Backspace:
        deleteBackwards();
        markSelectedInList();
        return true;
    default:
        break;
    }
    if (!isTypedCharacter(*event)) return false;
    const QString typed = event->text();
    if (!completeTyped(typed)) box_->insert(typed);
    markSelectedInList();
    return true;
}

void GearboxChooser::showPopup()
{
    // While the list is open the box has not the focus, and it drops its
    // selection as any field without the focus does when the window is
    // activated (the list's window, on some platforms); typing in the list
    // edits the box as it was, so it is kept here and put back at the
    // list's first key.
    const int cursor = box_->cursorPosition();
    const int start = box_->hasSelectedText() ? box_->selectionStart() : cursor;
    boxAtOpening_ = {start == cursor ? start + static_cast<int>(box_->selectedText().size()) : start, cursor};
    // Said with the list as it opens when no item is selected.
    view()->setAccessibleDescription(currentIndex() < 0 ? QString::fromUtf8(noItemSelected) : QString());
    QComboBox::showPopup();
    markSelectedInList();
}

void GearboxChooser::tellOpenListsItem()
{
    QAbstractItemView* list = view();
    if (!QAccessible::isActive() || !list->hasFocus() || currentIndex() < 0) return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(currentIndex());
    QAccessible::updateAccessibility(&event);
}

void GearboxChooser::hidePopup()
{
    QComboBox::hidePopup();
    restoreBoxSelection();
}

void GearboxChooser::restoreBoxSelection()
{
    if (!boxAtOpening_) return;
    const auto [anchor, cursor] = *boxAtOpening_;
    boxAtOpening_.reset();
    if (anchor != cursor && std::max(anchor, cursor) <= box_->text().size()) box_->setSelection(anchor, cursor - anchor);
}

void GearboxChooser::listItemClicked(const QModelIndex& index)
{
    const int item = velirad::chooser::pickInOpenList(velirad::chooser::ListAction::ClickOnItem, index.row(),
                                                      currentIndex(), count());
    hidePopup();
    if (item >= 0) pick(item);
    else if (index.isValid()) showItem(index.row()); // the item clicked, though not another one
}

void GearboxChooser::markSelectedInList()
{
    view()->selectionModel()->setCurrentIndex(model()->index(currentIndex(), modelColumn()),
                                              QItemSelectionModel::ClearAndSelect);
}

void GearboxChooser::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Backspace:
        deleteBackwards();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:   // no item text holds a line break: nothing completes, nothing is typed
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: // the closed box moves by one item only, with the arrows
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt) {
            showPopup();
        } else {
            step(event->key() == Qt::Key_Up ? -1 : 1);
        }
        event->accept();
        return;
    default:
        break;
    }
    if (isTypedCharacter(*event) && completeTyped(event->text())) {
        event->accept();
        return;
    }
    if (toBox(event)) return;
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        showPopup();
        return;
    }
    // Not QComboBox's keys: they move through the items (Home, End), open
    // the list (Space) or search the items as a list without a box does.
    event->ignore();
}

void GearboxChooser::wheelEvent(QWheelEvent* event)
{
    // Scrolling past the box must never swap the user's gearbox: the wheel
    // acts as the arrow keys do, and only while the box has the focus.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const int steps = wheel_.turned(event->angleDelta().y(), QWheelEvent::DefaultDeltasPerStep);
    for (int left = std::abs(steps); left > 0; --left) step(steps < 0 ? -1 : 1);
    event->accept();
}

void GearboxChooser::step(int delta)
{
    const int item = velirad::chooser::stepTarget(currentIndex(), delta, count());
    if (item >= 0) pick(item);
}

void GearboxChooser::pick(int item)
{
    setCurrentIndex(item);
    showItem(item);
    emit selected();
}

void GearboxChooser::showItem(int item)
{
    const QString name = itemText(item);
    box_->showText(name, 0, static_cast<int>(name.size()));
}

bool GearboxChooser::completeTyped(const QString& typed)
{
    std::vector<std::u16string> names;
    for (int item = 0; item < count(); ++item) names.push_back(itemText(item).toStdU16String());
    const std::vector<std::u16string_view> items(names.begin(), names.end());
    const QString& text = box_->text();
    const auto completion = velirad::chooser::complete(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())}, box_->hasSelectedText(),
        static_cast<std::size_t>(std::max(box_->selectionStart(), 0)), typed.toStdU16String(), items);
    if (!completion) return false;
    const bool changed = completion->item != currentIndex();
    box_->showText(QString::fromStdU16String(completion->text), static_cast<int>(completion->selectionStart),
                   static_cast<int>(completion->selectionLength));
    setCurrentIndex(completion->item);
    if (changed) emit selected();
    return true;
}

void GearboxChooser::setSelectedItem(int item)
{
    setCurrentIndex(item);
}

void GearboxChooser::deleteBackwards()
{
    setSelectedItem(velirad::chooser::selectedAfterBackspace);
    box_->backspace();
}
