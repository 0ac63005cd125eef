// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gearbox_chooser.h"

#include "ui/chooser_edit_accessible.h"
#include "window_rules/chooser_rules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <limits>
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

} // namespace

GearboxChooser::GearboxChooser(QWidget* parent)
    : QComboBox(parent)
{
    installChooserAccessibility();
    setItemDelegate(new FixedHeightDelegate(this));
    setEditable(true);
    QLineEdit* edit = lineEdit();
    // QComboBox looks the box's text up among the items when its editing
    // finishes (focus out, Return) and makes a match the current item; its
    // completer completes pastes too. Only the rules below select an item.
    edit->setCompleter(nullptr);
    // Like the fields, the box takes a text of any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    // After setupUi, activated comes only from a pick in the open list.
    connect(this, &QComboBox::activated, this, &GearboxChooser::pick);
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
        if (alt) break; // opens or closes the list
        step(event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool isCharacter = typed.size() == 1 ? typed[0].isPrint() : !typed.isEmpty() && typed[0].isSurrogate();
    if (isCharacter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && completeTyped(typed)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void GearboxChooser::wheelEvent(QWheelEvent* event)
{
    // Scrolling past the box must never swap the user's gearbox: the wheel
    // acts as the arrow keys do, and only while the box has the focus.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= QWheelEvent::DefaultDeltasPerStep) {
        wheelRemainder_ -= QWheelEvent::DefaultDeltasPerStep;
        step(-1);
    }
    while (wheelRemainder_ <= -QWheelEvent::DefaultDeltasPerStep) {
        wheelRemainder_ += QWheelEvent::DefaultDeltasPerStep;
        step(1);
    }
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
    lineEdit()->setText(itemText(item));
    lineEdit()->selectAll();
    emit selected();
}

bool GearboxChooser::completeTyped(const QString& typed)
{
    QLineEdit* edit = lineEdit();
    std::vector<std::u16string> names;
    for (int item = 0; item < count(); ++item) names.push_back(itemText(item).toStdU16String());
    const std::vector<std::u16string_view> items(names.begin(), names.end());
    const auto completion = velirad::chooser::complete(edit->text().toStdU16String(), edit->hasSelectedText(),
                                                       static_cast<std::size_t>(std::max(edit->selectionStart(), 0)),
                                                       typed.toStdU16String(), items);
    if (!completion) return false;
    const bool changed = completion->item != currentIndex();
    setCurrentIndex(completion->item);
    edit->setText(QString::fromStdU16String(completion->text));
    edit->setSelection(static_cast<int>(completion->selectionStart), static_cast<int>(completion->selectionLength));
    if (changed) emit selected();
    return true;
}

void GearboxChooser::setSelectedItem(int item)
{
    QLineEdit* edit = lineEdit();
    if (item >= 0) {
        setCurrentIndex(item);
        return;
    }
    // QComboBox clears the box when no item is selected: keep its text,
    // caret and selection across the change.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const auto selectionLength = static_cast<int>(edit->selectedText().size());
    setCurrentIndex(-1);
    edit->setText(text);
    if (selectionLength > 0) edit->setSelection(selectionStart, selectionLength);
    else edit->setCursorPosition(cursor);
}

void GearboxChooser::deleteBackwards()
{
    setSelectedItem(velirad::chooser::selectedAfterBackspace);
    lineEdit()->backspace();
}
