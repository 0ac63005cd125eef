#include "ui/gearbox_chooser.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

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
    setItemDelegate(new FixedHeightDelegate(this));
    connect(this, &QComboBox::activated, this, &GearboxChooser::selected);
}

void GearboxChooser::keyPressEvent(QKeyEvent* event)
{
    QLineEdit* edit = lineEdit();
    if (!edit) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        deleteBackwards();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // No item text holds a line break: nothing completes, nothing is typed.
        event->accept();
        return;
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

bool GearboxChooser::completeTyped(const QString& typed)
{
    QLineEdit* edit = lineEdit();
    const QString search = (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) + typed;
    for (int item = 0; item < count(); ++item) {
        const QString itemText = this->itemText(item);
        if (!itemText.startsWith(search, Qt::CaseInsensitive)) continue;
        const bool changed = item != currentIndex();
        setCurrentIndex(item);
        edit->setText(search + itemText.mid(search.size()));
        edit->setSelection(static_cast<int>(search.size()), static_cast<int>(itemText.size() - search.size()));
        if (changed) emit selected();
        return true;
    }
    return false;
}

void GearboxChooser::setSelectedItem(int item)
{
    QLineEdit* edit = lineEdit();
    if (item >= 0 || !edit) {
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
    setSelectedItem(-1);
    lineEdit()->backspace();
}
