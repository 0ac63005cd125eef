// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/field/field_editor.h"
#include "ui/field/field_view.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QWidget>

class QMenu;
class QStyleOptionFrame;
struct EditingCommand;

// The field component. This header is its face; its inner parts:
//   field_editor   the text, caret, selection and undo history, with a line
//                  edit's editing rules, and what changed for the observer
//                  (changed_span: whether an edit left the same characters;
//                  text_direction: the text's direction kept across edits)
//   field_view     the layout of only the part of the text that shows, and
//                  its scroll
//   field_keys     which editing command a key means, from the key, whether
//                  the text may change and its direction, without the widget
//   field_menu     the context menu, from a plain state
//   field_accessible  what screen readers are told, made by a factory that
//                  registers as the application starts (over accessible_text)
//   field          this widget: it carries out the commands, and handles the
//                  mouse, clipboard, input methods, focus and painting
//
// A single-line field of the main window. It edits as a line edit does:
// the same keys, mouse gestures, clipboard, undo, context menu, input
// methods and screen reader support, and its text has no length limit.
// It lays out and paints only the part of the text it shows, so a text of
// millions of characters costs no more to show, blink or edit near the
// caret than a short one.
// changed() is raised once for each edit or write that leaves another text
// than the field held before; textChanged also comes for edits that put
// back the same text (typing "1" over a selected "1", a paste of the text
// already there), which must run no calculation.
class Field : public QWidget, private FieldEditor::Observer {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)

public:
    explicit Field(QWidget* parent = nullptr);
    ~Field() override;

    const QString& text() const { return editor_.text(); }
    // Changes whenever the text does (and maybe when an edit puts back
    // the same text), so that a reader can keep what it made of the text.
    quint64 revision() const { return editor_.revision(); }
    bool isReadOnly() const { return readOnly_; }
    // The direction the text is laid out and the arrows move in: the one
    // set for the field (a change of its layout direction, or the keys
    // that set a direction), else that of the text's first strong
    // character, as in a line edit.
    Qt::LayoutDirection textDirection() const;
    void setTextDirection(Qt::LayoutDirection direction);
    void setReadOnly(bool readOnly);
    // Whether screen readers are told of the text and selection changes of
    // the field while another control has the focus, as a line edit tells
    // them (the default). A reader reads an unfocused field's text when it
    // is asked for it and again as the field takes the focus; what it is
    // told before only costs it questions, so a window whose program writes
    // many fields at a keystroke turns it off.
    void setTellsChangesWithoutFocus(bool tells) { tellsWithoutFocus_ = tells; }
    // A field inside another control (the chooser's box) draws no frame
    // of its own.
    void setFrame(bool frame);
    bool hasFrame() const { return frame_; }

    int cursorPosition() const { return static_cast<int>(editor_.cursor()); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return editor_.hasSelection(); }
    QString selectedText() const { return editor_.selectedText(); }
    // -1 without a selection, as a line edit gives.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const;
    void setSelection(int start, int length);
    bool isUndoAvailable() const { return !readOnly_ && editor_.isUndoAvailable(); }
    bool isRedoAvailable() const { return !readOnly_ && editor_.isRedoAvailable(); }

    void home(bool mark);
    void end(bool mark);
    void cursorForward(bool mark, int steps = 1);
    void cursorWordForward(bool mark);
    void cursorWordBackward(bool mark);
    void backspace();
    void del();
    void insert(const QString& text);

    void copyTo(QClipboard::Mode mode) const;
    void pasteFrom(QClipboard::Mode mode);

    // Where the caret is drawn, in the field's coordinates.
    QRect cursorRect() const;
    // Where a character is shown, in the field's coordinates.
    QRect characterRect(int position) const;
    // The text position under a point of the field.
    int positionAt(QPoint point) const;
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

    // The program's own write of a text with a part of it selected (an empty
    // part: the caret there), told to screen readers as one change: the old
    // text removed and the new one inserted, even when they are the same,
    // before the selection, so that a reader says the new text rather than
    // what the selection's move left unselected. A completion (the selection
    // from within the text to its end) is inserted as the part before it and
    // the part selected, and its selection is not told apart.
    void showText(const QString& text, int selectionStart, int selectionLength);

public slots:
    void setText(const QString& text);
    void clear();
    void selectAll();
    void deselect();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void deleteSelected();

signals:
    void changed();
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int from, int to);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextInserted(qsizetype position, QStringView text) override;
    void onTextRemoved(qsizetype position, QStringView text) override;
    void onTextReplaced(const QString& before, const QString& after) override;
    void onTextChanged(bool byUser, bool sameCharacters) override;
    void onSelectionChanged() override;
    void onCursorMoved(qsizetype from, qsizetype to) override;

    void carryOut(const EditingCommand& command);
    void initStyleOption(QStyleOptionFrame* option) const;
    // The rectangle of the line of text, inside the frame's contents, and
    // the view laid out for it. Painting scrolls the line to the caret;
    // everything else takes the scroll as last painted, as a line edit does.
    QRect lineRect() const;
    QRect lineRectIn(const QRect& contents) const;
    const FieldView& view(const QRect& line, bool scrollToCaret = false) const;
    int positionAtX(int x) const;
    bool isComposing() const { return !preedit_.isEmpty(); }
    bool sendMouseToInputMethod(QMouseEvent* event);
    void commitPreedit();
    void setCaretVisible(bool visible);
    void restartBlinking();
    bool caretWanted() const;
    // The style's choice to show the caret over a selection too.
    bool caretBlinksOverSelection() const;
    // Whether the caret shows as the field takes the focus or is shown with it.
    bool caretShowsOnFocus() const;
    // Whether screen readers are to hear of a change of the text or the
    // selection now.
    bool tellsChange() const;

    FieldEditor editor_;
    mutable FieldView view_;
    bool readOnly_ = false;
    bool tellsWithoutFocus_ = true;
    bool frame_ = true;
    // While set, nothing is told to screen readers: a change told as one.
    bool quiet_ = false;
    // The selection the focus puts or takes away is not told: the focus
    // event tells the field with its selection, and the field left is no
    // longer what the user is in.
    bool selectionByFocus_ = false;
    // Where an insertion or removal just told to screen readers leaves the
    // caret, -1 for nowhere: the caret's move there is not told again.
    qsizetype caretToldByEdit_ = -1;
    Qt::LayoutDirection direction_ = Qt::LayoutDirectionAuto;
    QString preedit_;
    qsizetype preeditAt_ = -1;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
    bool caretVisible_ = false;
    bool blinkOn_ = true;
    QBasicTimer blinkTimer_;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClickAt_;
    QPoint pressedAt_;
};
