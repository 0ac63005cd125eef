// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// Presents a Field to Qt's accessibility as a widget whose content can be read, selected and
// edited by offset. One object implements the widget interface and both text interfaces, and Qt
// reaches the text ones through interface_cast. Installing has to come before a field is first
// queried, because Qt keeps the interface it has once made for an object.
class Field;

// What a screen reader is told of a field: an editable text with its
// caret and selection, read and edited through the text interfaces.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(Field* field);

    // Two overloads share this name: this one gives a property of the widget, such as its name or
    // value, and the one with offsets gives a piece of the content.
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;
    // The result is an untyped pointer, so it must already be converted to the base asked for: the
    // bases of this class lie at different addresses within the object.
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int index) override;
    void setSelection(int index, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    // Qt's text interface uses screen coordinates for this rectangle and for the point given to
    // offsetAtPoint, so positions within the widget have to be converted.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // Derived from widget() at each call, so there is no second pointer to keep in step.
    Field* field() const;
};

// Makes Qt's accessibility ask FieldAccessible about every field.
void installFieldAccessibility();
