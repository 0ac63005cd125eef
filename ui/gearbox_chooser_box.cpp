// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the gearbox chooser holds its box: drawn as an editable combo box
// whose edit part is the box, which gets the keys the chooser's rules
// leave, the focus, the input method and the context menu, as Qt's own
// editable combo box hands them to its line edit.
#include "ui/field/field.h"
#include "ui/gearbox_chooser.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

void GearboxChooser::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // The box shows the text; the rest is drawn, measured and hit as the
    // frame and button of an editable combo box.
    option->editable = true;
    option->currentText.clear();
    option->state &= ~QStyle::State_Selected;
}

void GearboxChooser::placeBox()
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    box_->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void GearboxChooser::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    placeBox();
}

void GearboxChooser::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        placeBox();
        break;
    default:
        break;
    }
}

// Straight to the box's handler: an event sent to it the usual way would
// come back here, as what a child leaves goes to its parent.
bool GearboxChooser::toBox(QEvent* event)
{
    event->ignore();
    static_cast<QObject*>(box_)->event(event);
    return event->isAccepted();
}

bool GearboxChooser::event(QEvent* event)
{
    // The box claims its editing shortcuts (Ctrl+A, Ctrl+Z, ...) before the window's.
    if (event->type() == QEvent::ShortcutOverride && toBox(event)) return true;
    return QComboBox::event(event);
}

// The box is focused for screen readers while the chooser is: a reader that
// keeps an object's states hears of the change.
void GearboxChooser::tellBoxFocus()
{
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(box_, changed);
    QAccessible::updateAccessibility(&event);
}

void GearboxChooser::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    toBox(event);
    tellBoxFocus();
}

void GearboxChooser::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    toBox(event);
    tellBoxFocus();
}

void GearboxChooser::inputMethodEvent(QInputMethodEvent* event) { toBox(event); }

QVariant GearboxChooser::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QVariant answer = box_->inputMethodQuery(query);
    switch (answer.typeId()) {
    case QMetaType::QRect: return answer.toRect().translated(box_->pos());
    case QMetaType::QRectF: return answer.toRectF().translated(box_->pos());
    case QMetaType::QPointF: return answer.toPointF() + box_->pos();
    default: return answer;
    }
}

void GearboxChooser::mousePressEvent(QMouseEvent* event)
{
    // Only the button opens the list; a press on the frame around the box
    // only gives the chooser the focus.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (hit == QStyle::SC_ComboBoxArrow) QComboBox::mousePressEvent(event);
    else event->accept();
}

void GearboxChooser::contextMenuEvent(QContextMenuEvent* event)
{
    // Over the button too, the box's own menu.
    toBox(event);
}
