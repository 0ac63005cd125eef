// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// What a screen reader is told of a single-line editable text: its value,
// caret and selection, its characters' places, one run of attributes over
// the whole text, and its characters, words, sentences and line, each found
// from the piece asked for alone. A control gives the text and its editing
// through the hooks below.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TextAccessible(QWidget* widget);

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;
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
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    // The control's text (shared, not copied), caret and selection.
    virtual QString currentText() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual int caret() const = 0;
    virtual void putCaret(int position) = 0;
    // False without a selection.
    virtual bool selected(int* start, int* end) const = 0;
    virtual void select(int start, int end) = 0;
    virtual void unselect() = 0;
    // Replaces the whole text, as the program's own write does.
    virtual void write(const QString& text) = 0;
    // Where a character is shown, and the position under a point, in the
    // control's own coordinates.
    virtual QRect localCharacterRect(int offset) const = 0;
    virtual int positionAt(QPoint point) const = 0;

private:
    enum class Side { Before, At, After };
    QString piece(Side side, int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const;
};

// The hooks for a control with a line edit's own API (text, caret,
// selection, read-only, setText): the field and Qt's line edit alike. The
// control still tells where its characters are shown.
template <typename Control>
class LineTextAccessible : public TextAccessible {
public:
    explicit LineTextAccessible(Control* control) : TextAccessible(control) {}

protected:
    Control* control() const { return static_cast<Control*>(widget()); }

private:
    QString currentText() const override { return control()->text(); }
    bool isReadOnly() const override { return control()->isReadOnly(); }
    int caret() const override { return control()->cursorPosition(); }
    void putCaret(int position) override { control()->setCursorPosition(position); }
    bool selected(int* start, int* end) const override
    {
        if (!control()->hasSelectedText()) return false;
        *start = control()->selectionStart();
        *end = control()->selectionEnd();
        return true;
    }
    void select(int start, int end) override { control()->setSelection(start, end - start); }
    void unselect() override { control()->deselect(); }
    void write(const QString& text) override { control()->setText(text); }
};
