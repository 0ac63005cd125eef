// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field.h"

#include "ui/field_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QTimer>

namespace {

// Space between the frame's inside and the text, as a line edit leaves it.
constexpr int horizontalMargin = 2;

// Whether a key's text is something to type into the field.
bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // Format characters, such as the joiners of some scripts, are tested before the modifiers
    // because keyboards may type them with Ctrl held.
    if (c.category() == QChar::Other_Format) return true;
    // Ctrl and Ctrl+Shift make shortcuts; AltGr (Ctrl+Alt) still types.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    // A character beyond the first 65536, such as U+1F600, comes as two surrogates, neither of
    // which is printable alone; only a full pair is typed.
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

// The field's menu items and Qt's own translations of them.
QString menuText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    // The text is looked up in the context of Qt's QLineEdit, so it must match Qt's own source
    // string, ampersand included, to be translated.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

// Whether Left or Right on a selection puts the caret at the selection's
// edge (most desktops) or moves it from where it is (the Windows keyboard
// convention). The platform tells this only to its own line edit, so the
// answer is read from one, once.
bool arrowsCollapseSelection()
{
    static const bool collapse = [] {
        QLineEdit probe(QStringLiteral("abc"));
        probe.setSelection(0, 2);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&probe, &left);
        // The selection covers offsets 0 to 2 with the caret at 2. Left then puts the caret at 0
        // if it goes to the edge, or at 1 if it moves by one.
        return probe.cursorPosition() == 0;
    }();
    return collapse;
}

} // namespace

Field::Field(QWidget* parent)
    : QWidget(parent), editor_(*this)
{
    installFieldAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt may join quickly repeated keys into one event, so a key event's text can hold several
    // characters; processKey() inserts it whole.
    setAttribute(Qt::WA_KeyCompression);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    // With tracking on, moves arrive with no button held too, which is why mouseMoveEvent() tests
    // the buttons.
    setMouseTracking(true);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
}

Field::~Field() = default;

void Field::setText(const QString& text)
{
    // A composition is thrown away rather than committed, as the text it belonged to is being
    // replaced. The input method serves the focused field, so it is left alone otherwise.
    if (hasFocus()) QGuiApplication::inputMethod()->reset();
    editor_.setText(text);
}

void Field::clear()
{
    setText(QString());
}

void Field::setReadOnly(bool readOnly)
{
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    // Whether the caret blinks depends on readOnly_, so this must come after the new value is set:
    // it stops the timer or starts it again.
    restartBlinking();
    update();
}

void Field::setCursorPosition(int position)
{
    if (position < 0 || position > text().size()) return;
    // A composition is ended before the caret moves, because it is shown at the caret and would
    // otherwise move along with it. The other calls that move or select do the same.
    commitPreedit();
    editor_.setSelection(position, 0);
}

// Without a selection the start, the end and the length are each -1, so that an empty selection is
// not mistaken for one at offset 0.
int Field::selectionStart() const { return hasSelectedText() ? static_cast<int>(editor_.selectionStart()) : -1; }
int Field::selectionEnd() const { return hasSelectedText() ? static_cast<int>(editor_.selectionEnd()) : -1; }
int Field::selectionLength() const
{
    return hasSelectedText() ? static_cast<int>(editor_.selectionEnd() - editor_.selectionStart()) : -1;
}

void Field::setSelection(int start, int length)
{
    commitPreedit();
    editor_.setSelection(start, length);
}

void Field::selectAll()
{
    commitPreedit();
    editor_.selectAll();
}

void Field::deselect()
{
    editor_.deselect();
}

void Field::home(bool mark) { commitPreedit(); editor_.home(mark); }
void Field::end(bool mark) { commitPreedit(); editor_.end(mark); }
void Field::cursorForward(bool mark, int steps) { commitPreedit(); editor_.cursorForward(mark, steps); }
// Negative steps go backwards, so one editor call serves both directions.
void Field::cursorBackward(bool mark, int steps) { cursorForward(mark, -steps); }
void Field::cursorWordForward(bool mark) { commitPreedit(); editor_.cursorWordForward(mark); }
void Field::cursorWordBackward(bool mark) { commitPreedit(); editor_.cursorWordBackward(mark); }
// These three pass straight to the editor without looking at readOnly_. The key, mouse and drop
// handlers test it before they call them, and a new caller has to do so too.
void Field::backspace() { editor_.backspace(); }
void Field::del() { editor_.del(); }
void Field::insert(const QString& text) { editor_.insert(text); }

void Field::undo()
{
    if (readOnly_) return;
    editor_.undo();
}

void Field::redo()
{
    if (readOnly_) return;
    editor_.redo();
}

void Field::cut()
{
    if (readOnly_ || !hasSelectedText()) return;
    // The copy comes first, since it reads the selection that the next line removes.
    copy();
    editor_.del();
}

void Field::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void Field::copyTo(int mode) const
{
    const QString selected = selectedText();
    // An empty selection leaves the clipboard as it was, so callers need not test for one.
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected, QClipboard::Mode(mode));
}

void Field::paste()
{
    if (readOnly_) return;
    editor_.paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void Field::commitPreedit()
{
    if (!isComposing()) return;
    QGuiApplication::inputMethod()->commit();
    // The input method normally answers the commit with an event that ends the composition. If it
    // does not, the composition is dropped here, so that callers go on without one in either case.
    if (!isComposing()) return;
    preedit_.clear();
    preeditAt_ = -1;
    preeditCursor_ = 0;
    preeditFormats_.clear();
    update();
}

// Observer of the editor: signals, repaint and screen reader events.

void Field::onTextInserted(qsizetype position, QStringView text)
{
    // The event holds a copy of the text, so it is built only while an assistive program listens.
    if (!QAccessible::isActive()) return;
    QAccessibleTextInsertEvent event(this, static_cast<int>(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextRemoved(qsizetype position, QStringView text)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextRemoveEvent event(this, static_cast<int>(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextReplaced(const QString& before, const QString& after)
{
    if (!QAccessible::isActive()) return;
    // A replaced text is told as one update from offset 0, with both texts, instead of a removal
    // and an insertion.
    QAccessibleTextUpdateEvent event(this, 0, before, after);
    event.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextChanged(bool byUser)
{
    update();
    const QString current = text();
    if (byUser) emit textEdited(current);
    emit textChanged(current);
    // textChanged() goes out for each change, but changed() only when the text differs from the
    // last one announced: typing 5 over a selected 5 gives no changed().
    if (current == shown_) return;
    // This is stored before the signal, so that a handler which changes the text again is compared
    // with the new value.
    shown_ = current;
    emit changed();
}

void Field::onSelectionChanged()
{
    update();
    // While a composition is shown the caret belongs to it and is left alone. Otherwise a
    // selection hides the caret unless the style wants it to blink there.
    if (preedit_.isEmpty()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        setCaretVisible(hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this)
                                          : hasFocus());
    }
    emit selectionChanged();
    if (QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
        event.setCursorPosition(cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
}

void Field::onCursorMoved(qsizetype from, qsizetype to)
{
    update();
    updateMicroFocus();
    emit cursorPositionChanged(static_cast<int>(from), static_cast<int>(to));
    // With a selection, onSelectionChanged() reports the caret along with the selection's ends, so
    // the move is not told a second time.
    if (QAccessible::isActive() && !hasSelectedText()) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(to));
        QAccessible::updateAccessibility(&event);
    }
}

// Geometry and painting.

void Field::initStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

QRect Field::lineRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    // The line is centred, with an odd pixel going above it: contents 20 high at y 3 and a font 15
    // high give 3 + (20 - 15 + 1) / 2 = 6, which leaves 3 pixels above and 2 below.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin, height};
}

const FieldView& Field::view(bool scrollToCaret) const
{
    // The state is gathered at each call, so edits and changes of font, direction or size need no
    // notice to the view. paintEvent() asks for scrolling to the caret; questions about positions
    // do not.
    FieldView::State state;
    state.text = &editor_.text();
    state.revision = editor_.revision();
    state.cursor = editor_.cursor();
    state.preedit = preedit_;
    state.preeditAt = preeditAt_;
    state.preeditCursor = preeditCursor_;
    state.preeditFormats = preeditFormats_;
    state.font = font();
    state.direction = layoutDirection();
    state.lineWidth = lineRect().width();
    view_.update(state, scrollToCaret);
    return view_;
}

int Field::positionAtX(int x) const
{
    // The view counts x from the left of the text line, the caller from the left of the widget.
    return static_cast<int>(view().positionAt(x - lineRect().x()));
}

int Field::positionAt(QPoint point) const { return positionAtX(point.x()); }

QRect Field::cursorRect() const
{
    const QRect line = lineRect();
    const FieldView& shown = view();
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // The baseline is kept where the field's own font has it, even if the shown line has a larger
    // ascent: a line at y 5 with ascents 14 and 11 starts at 5 - 14 + 11 = 2, and its baseline
    // stays at 16.
    const int top = line.y() - shown.ascent() + fontMetrics().ascent();
    // The rectangle is wider than the caret so that a repaint covers what surrounds it: a caret 1
    // pixel wide at x 20 gives 10 pixels from x 15, plus the line's own offset.
    return {line.x() + shown.caretX() - 5, top, caretWidth + 9, shown.height() + 1};
}

QRect Field::characterRect(int position) const
{
    const QRect line = lineRect();
    const FieldView& shown = view();
    const int left = shown.xOf(position);
    const int right = shown.xOf(position + 1);
    // Where the next position lies to the left, the width is 0 and not negative.
    return {line.x() + left, line.y(), std::max(right - left, 0), line.height()};
}

void Field::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // The panel is drawn before this, because the frame lies outside the contents and the clip
    // would cut it off.
    painter.setClipRect(contents);

    const QRect line = lineRect();
    const FieldView& shown = view(true);
    const QPoint topLeft = line.topLeft() - QPoint(0, shown.ascent() - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    FieldView::Selection selection;
    if (hasSelectedText()) selection = {editor_.selectionStart(), editor_.selectionEnd()};
    // caretVisible_ tells whether a caret belongs here at all, blinkOn_ whether it is in the lit
    // half of its blink.
    const bool caret = caretVisible_ && blinkOn_ && !readOnly_;
    shown.draw(painter, topLeft, contents, selection, palette(), caret,
               style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

QSize Field::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // The height is that of the text or of a small icon less 2, whichever is larger, and never
    // under 14, plus 2: a font 15 high and 16 pixel icons give 17. An x 7 wide makes the width 7 *
    // 17 + 4 = 123, before the style adds its frame.
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize Field::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2, metrics.leading());
    // The field may shrink to its widest single character, so it can never become too narrow to
    // show one.
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Caret blinking.

bool Field::caretWanted() const { return hasFocus() && !readOnly_ && isVisible(); }

void Field::restartBlinking()
{
    blinkTimer_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one full cycle, on and off, so 1000 ms switches the caret every 500.
    // Below 2 the half would be 0; no timer runs then and the caret stays lit.
    if (caretWanted() && flashTime >= 2) blinkTimer_.start(flashTime / 2, this);
    // Each restart begins with the caret lit, so it does not vanish while the user types.
    blinkOn_ = true;
    update(cursorRect());
}

void Field::setCaretVisible(bool visible)
{
    if (caretVisible_ == visible) return;
    caretVisible_ = visible;
    update(cursorRect());
}

void Field::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        blinkOn_ = !blinkOn_;
        update(cursorRect());
    } else if (event->timerId() == tripleClickTimer_.timerId()) {
        // A basic timer repeats until stopped; this one only marks how long a third click counts,
        // so its first tick ends it.
        tripleClickTimer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

// Events.

bool Field::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting this event makes the key come back as an ordinary key press, instead of
        // setting off a shortcut of the window.
        acceptShortcutOverride(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::WindowActivate:
        // A field that lost the focus while its window was inactive keeps
        // no selection once the window is active again.
        QTimer::singleShot(0, this, [this] {
            // The test runs from the event loop because the activation may still be handing the
            // focus back when the event arrives.
            if (!hasFocus() && hasSelectedText()) deselect();
        });
        break;
    case QEvent::Show:
        // The focus can be given before the field is shown, when caretWanted() is still false, so
        // the blinking starts here.
        if (hasFocus()) {
            restartBlinking();
            setCaretVisible(true);
        }
        break;
    case QEvent::Hide:
        blinkTimer_.stop();
        break;
    case QEvent::ContextMenu:
        // The event counts as handled, so no menu opens that would disturb the composition.
        if (isComposing()) return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Field::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
        // The focus and the caret have handlers of their own, so a change of the active window
        // needs a repaint only if its colours differ.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) update();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
        update();
        // The size hints are worked out from the font and the style, so the layout has to ask for
        // them again.
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void Field::acceptShortcutOverride(QKeyEvent* event) const
{
    // These only move, select or copy, so a read-only field claims them too.
    static constexpr QKeySequence::StandardKey always[] = {
        QKeySequence::Copy, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument, QKeySequence::SelectAll,
        QKeySequence::SelectEndOfDocument};
    // A read-only field does not accept these but still returns at a match, which leaves the key
    // to the window's shortcuts.
    static constexpr QKeySequence::StandardKey editing[] = {QKeySequence::Paste, QKeySequence::Cut,
                                                            QKeySequence::Redo, QKeySequence::Undo,
                                                            QKeySequence::DeleteCompleteLine};
    for (auto key : always)
        if (event->matches(key)) return event->accept();
    for (auto key : editing)
        if (event->matches(key)) {
            if (!readOnly_) event->accept();
            return;
        }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Digits of the numeric keypad carry the keypad modifier, so it has to pass here along with
    // Shift; other combinations are left to shortcuts.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier) return;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!readOnly_) event->accept();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->accept();
        break;
    default:
        // Qt numbers its special keys from Key_Escape up, so the smaller values are the keys that
        // type characters.
        if (event->key() < Qt::Key_Escape && !readOnly_) event->accept();
        break;
    }
}

void Field::keyPressEvent(QKeyEvent* event)
{
    processKey(event);
    if (event->isAccepted()) restartBlinking();
}

void Field::processKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // The composed text must be in the field before the signals go out, or their handlers
        // would read the text without it.
        QGuiApplication::inputMethod()->commit();
        QGuiApplication::inputMethod()->hide();
        emit returnPressed();
        emit editingFinished();
        // The key goes on to the parent, so that Enter can still press a dialog's default button.
        event->ignore();
        return;
    }
    const bool collapseOnArrow = arrowsCollapseSelection();
    // The editor counts steps in the order of the text, while these keys name a side. In a
    // right-to-left field Right therefore moves by -1, and the word moves are swapped the same
    // way.
    const bool forwardIsRight = layoutDirection() == Qt::LeftToRight;
    bool known = true;
    if (event == QKeySequence::Undo) undo();
    else if (event == QKeySequence::Redo) redo();
    else if (event == QKeySequence::SelectAll) selectAll();
    else if (event == QKeySequence::Copy) copy();
    else if (event == QKeySequence::Paste) {
        if (!readOnly_) {
            // Ctrl+Shift+Insert pastes what was last selected with the mouse, on platforms that
            // keep such a selection.
            const bool fromSelection = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                && event->key() == Qt::Key_Insert && QGuiApplication::clipboard()->supportsSelection();
            editor_.paste(QGuiApplication::clipboard()->text(fromSelection ? QClipboard::Selection : QClipboard::Clipboard));
        }
    } else if (event == QKeySequence::Cut) cut();
    else if (event == QKeySequence::DeleteEndOfLine) {
        if (!readOnly_) {
            // The rest of the line is selected so that it can be copied before it goes: with the
            // caret at 2 in "12345", "345" lands on the clipboard and "12" stays.
            setSelection(cursorPosition(), static_cast<int>(text().size()) - cursorPosition());
            copy();
            del();
        }
    } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::MoveToStartOfBlock) home(false);
    else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock) end(false);
    else if (event == QKeySequence::SelectStartOfLine || event == QKeySequence::SelectStartOfBlock) home(true);
    else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) end(true);
    else if (event == QKeySequence::MoveToNextChar) {
        // With offsets 1 to 3 selected, Right puts the caret at 3 where arrows collapse; elsewhere
        // it moves one step from where the caret is.
        if (hasSelectedText() && collapseOnArrow) { commitPreedit(); editor_.moveCursor(editor_.selectionEnd(), false); }
        else cursorForward(false, forwardIsRight ? 1 : -1);
    } else if (event == QKeySequence::SelectNextChar) cursorForward(true, forwardIsRight ? 1 : -1);
    else if (event == QKeySequence::MoveToPreviousChar) {
        if (hasSelectedText() && collapseOnArrow) { commitPreedit(); editor_.moveCursor(editor_.selectionStart(), false); }
        else cursorForward(false, forwardIsRight ? -1 : 1);
    } else if (event == QKeySequence::SelectPreviousChar) cursorForward(true, forwardIsRight ? -1 : 1);
    else if (event == QKeySequence::MoveToNextWord) forwardIsRight ? cursorWordForward(false) : cursorWordBackward(false);
    else if (event == QKeySequence::MoveToPreviousWord) forwardIsRight ? cursorWordBackward(false) : cursorWordForward(false);
    else if (event == QKeySequence::SelectNextWord) forwardIsRight ? cursorWordForward(true) : cursorWordBackward(true);
    else if (event == QKeySequence::SelectPreviousWord) forwardIsRight ? cursorWordBackward(true) : cursorWordForward(true);
    else if (event == QKeySequence::Delete) { if (!readOnly_) del(); }
    else if (event == QKeySequence::DeleteEndOfWord) {
        // The word move extends or collapses a selection first, and then
        // what is selected, or the character after the caret, goes.
        if (!readOnly_) {
            cursorWordForward(true);
            del();
        }
    } else if (event == QKeySequence::DeleteStartOfWord) {
        // Backwards, a move that collapses the selection deletes nothing.
        if (!readOnly_) {
            cursorWordBackward(true);
            if (hasSelectedText()) del();
        }
    } else if (event == QKeySequence::DeleteCompleteLine) {
        if (!readOnly_) {
            setSelection(0, static_cast<int>(text().size()));
            copy();
            del();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        if (!readOnly_) {
            // Ctrl+Backspace comes this far only where the platform has not made it one of the
            // standard keys tested above.
            if (event->modifiers() & Qt::ControlModifier) {
                cursorWordBackward(true);
                del();
            } else {
                backspace();
            }
        }
    } else {
        known = false;
    }

    if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R) {
        // Only the layout is turned, not the text, so a read-only field allows it as well.
        setLayoutDirection(event->key() == Qt::Key_Direction_L ? Qt::LeftToRight : Qt::RightToLeft);
        known = true;
    }
    // Typing is tried last, so a key that means a command never leaves its character in the text.
    if (!known && !readOnly_ && isTypedText(event)) {
        insert(event->text());
        event->accept();
        return;
    }
    if (!known) return event->ignore();
    // After a handled key the selection is offered for a middle-click paste, as after a mouse
    // selection. copyTo() ignores an empty one, so moving the caret does not wipe what was offered
    // before.
    if (QGuiApplication::clipboard()->supportsSelection()) copyTo(QClipboard::Selection);
    event->accept();
}

void Field::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        // Reaching the field by keyboard selects the whole text, so that the next digit replaces
        // it. A selection that is still there is kept, and a click leaves the caret to
        // mousePressEvent().
        if (!hasSelectedText()) selectAll();
        else updateMicroFocus();
    } else if (reason == Qt::MouseFocusReason) {
        updateMicroFocus();
    }
    restartBlinking();
    QStyleOptionFrame option;
    initStyleOption(&option);
    // focusOutEvent() hid the caret; it comes back unless a selection or a composition is shown,
    // or even then if the style blinks the caret in a selection.
    if ((!hasSelectedText() && preedit_.isEmpty())
        || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        setCaretVisible(true);
    update();
    QWidget::focusInEvent(event);
}

void Field::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The selection is kept while another window or a popup has the focus, so a menu can still
    // copy it and the user finds it again on return.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
    setCaretVisible(false);
    blinkTimer_.stop();
    QWidget* popup = QApplication::activePopupWidget();
    // The field's own context menu has the field as its parent. Opening it does not end the
    // editing, while another popup or a loss of focus does.
    if (reason != Qt::PopupFocusReason || !(popup && popup->parentWidget() == this)) emit editingFinished();
    update();
    QWidget::focusOutEvent(event);
}

// While an input method composes, a press or release on its text is the
// input method's: it is told of a click there, and the field does nothing.
bool Field::sendMouseToInputMethod(QMouseEvent* event)
{
    if (!isComposing()) return false;
    // A composition is shown from the caret on, so the difference is the offset inside it: a click
    // at position 7 with the caret at 5 is 2 characters in. Both of its ends count as part of it.
    const qsizetype inComposition = positionAtX(event->position().toPoint().x()) - editor_.cursor();
    if (inComposition < 0 || inComposition > preedit_.size()) return false;
    if (event->type() == QEvent::MouseButtonRelease)
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, static_cast<int>(inComposition));
    return true;
}

void Field::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The place is stored before any return, because a drag that starts on a composition reads it
    // in mouseMoveEvent().
    pressedAt_ = at;
    // The right button changes nothing here, so the menu that follows it acts on the selection as
    // it is.
    if (sendMouseToInputMethod(event) || event->button() == Qt::RightButton) return;
    // A double click starts the timer, so a press in that time and near the same place is the
    // third click and selects the whole text.
    if (tripleClickTimer_.isActive() && (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    commitPreedit();
    // The position is looked up after the commit, which may have changed the text under the
    // pointer. Shift keeps the anchor and extends the selection.
    editor_.moveCursor(positionAtX(at.x()), event->modifiers() & Qt::ShiftModifier);
}

void Field::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int to = positionAtX(event->position().toPoint().x());
        if (isComposing()) {
            const int from = positionAtX(pressedAt_.x());
            // Starting a selection ends the composition, so this waits until the pointer has
            // reached another character; a small tremble of the hand leaves it alone.
            if (from != to) setSelection(from, to - from);
        } else {
            editor_.moveCursor(to, true);
        }
    }
    sendMouseToInputMethod(event);
}

void Field::mouseReleaseEvent(QMouseEvent* event)
{
    if (sendMouseToInputMethod(event)) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the platform keeps no mouse selection there is nothing to offer or to paste, so the
    // middle button does nothing on release.
    if (!clipboard->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copyTo(QClipboard::Selection);
    } else if (!readOnly_ && event->button() == Qt::MiddleButton) {
        // The press has moved the caret to the pointer, so the text goes in there; dropping the
        // selection first keeps the insertion from replacing it.
        deselect();
        insert(clipboard->text(QClipboard::Selection));
    }
}

void Field::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        sendMouseToInputMethod(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    qsizetype position = positionAtX(at.x());
    if (isComposing()) {
        // The composition is committed first; the word under the pointer
        // is then found in the text as it is after that.
        const qsizetype composedAt = editor_.cursor();
        const qsizetype composedLength = preedit_.size();
        const bool onComposition = position >= composedAt && position <= composedAt + composedLength;
        const qsizetype lengthBefore = text().size();
        commitPreedit();
        const qsizetype added = text().size() - lengthBefore;
        // If the commit added nothing, there is no word to select and -1 says so. Otherwise the
        // position is kept within the text that was added.
        if (onComposition) position = added == 0 ? -1 : std::clamp(position, composedAt, composedAt + added);
        else if (position > composedAt) position += added - composedLength;
    }
    if (position >= 0) editor_.selectWordAt(position);
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = at;
}

QMenu* Field::createStandardContextMenu()
{
    // The menu is a child of the field, so it goes with the field at the latest; a caller that
    // wants it gone sooner has to see to that, as contextMenuEvent() does.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [menu](const char* text, QKeySequence::StandardKey key, const char* icon, bool enabled) {
        QAction* action = menu->addAction(menuText(text, key));
        // Items are enabled by the state at this moment; the menu does not follow later changes,
        // so a new one is built for each opening.
        action->setEnabled(enabled);
        action->setObjectName(QString::fromLatin1(icon));
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        if (!themed.isNull()) action->setIcon(themed);
        return action;
    };
    if (!readOnly_) {
        connect(add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable()), &QAction::triggered, this, &Field::undo);
        connect(add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable()), &QAction::triggered, this, &Field::redo);
        menu->addSeparator();
        connect(add("Cu&t", QKeySequence::Cut, "edit-cut", hasSelectedText()), &QAction::triggered, this, &Field::cut);
    }
    connect(add("&Copy", QKeySequence::Copy, "edit-copy", hasSelectedText()), &QAction::triggered, this, &Field::copy);
    if (!readOnly_) {
        connect(add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty()),
                &QAction::triggered, this, &Field::paste);
        // This asks for the selection alone to be deleted, since del() without a selection would
        // take the character after the caret.
        connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText()), &QAction::triggered, this,
                [this] { editor_.deleteSelection(); });
    }
    if (!menu->isEmpty()) menu->addSeparator();
    connect(add("Select All", QKeySequence::SelectAll, "select-all", !text().isEmpty() && !editor_.allSelected()),
            &QAction::triggered, this, &Field::selectAll);
    return menu;
}

void Field::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, while the menu is still open, so the menu deletes itself when it
    // closes.
    menu->popup(event->globalPos());
}

// Input methods.

void Field::inputMethodEvent(QInputMethodEvent* event)
{
    if (readOnly_) return event->ignore();
    FieldEditor::Composition composition;
    composition.commit = event->commitString();
    composition.replacementStart = event->replacementStart();
    composition.replacementLength = event->replacementLength();
    // The comparison needs the former composition, so it has to come before preedit_ is
    // overwritten below.
    composition.preeditChanged = event->preeditString() != preedit_;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection) continue;
        composition.hasSelection = true;
        composition.selectionStart = attribute.start;
        composition.selectionLength = attribute.length;
    }
    preedit_ = event->preeditString();
    // The caret stands at the composition's end unless a Cursor attribute says otherwise.
    preeditCursor_ = static_cast<int>(preedit_.size());
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) preeditFormats_.append({attribute.start, attribute.length, format});
        }
    }
    // The composed text itself stays in preedit_; the editor gets only what is committed, replaced
    // or selected, and is told whether the composition changed.
    editor_.compose(composition);
    // This is read after compose(), since a commit moves the caret and the new composition begins
    // where it ends up. -1 means there is none.
    preeditAt_ = preedit_.isEmpty() ? -1 : editor_.cursor();
    update();
    updateMicroFocus();
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    // Input methods get the text around the caret, not a text of millions
    // of characters on every move.
    constexpr qsizetype around = 1000;
    const qsizetype cursor = editor_.cursor();
    // This is where the reported text starts, and relative positions count from it. With the caret
    // at 5000 and the anchor at 4990 it is 3990: the text sent runs to 6000, the caret is told as
    // 1010 and the anchor as 1000.
    const qsizetype from = std::max<qsizetype>(0, std::min(cursor, editor_.anchor()) - around);
    const QPointF point = argument.toPointF();
    switch (query) {
    case Qt::ImEnabled: return isEnabled() && !readOnly_;
    case Qt::ImCursorRectangle: return cursorRect();
    case Qt::ImAnchorRectangle: {
        QRect rect = cursorRect();
        // The anchor's rectangle is the caret's, moved by the distance between the two in the
        // shown line.
        rect.translate(view().xOf(editor_.anchor()) - view().caretX(), 0);
        return rect;
    }
    case Qt::ImFont: return font();
    case Qt::ImAbsolutePosition:
        // No point, or the point 0, 0, asks for the caret itself; another point asks which
        // position lies under it.
        return point.isNull() ? QVariant(cursor) : QVariant(positionAtX(point.toPoint().x()));
    case Qt::ImCursorPosition:
        return point.isNull() ? QVariant(cursor - from) : QVariant(positionAtX(point.toPoint().x()) - from);
    case Qt::ImSurroundingText:
        return text().mid(from, std::max(cursor, editor_.anchor()) + around - from);
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant(std::numeric_limits<int>::max());
    case Qt::ImAnchorPosition: return QVariant(editor_.anchor() - from);
    case Qt::ImReadOnly: return readOnly_;
    // Near the start fewer characters are given: a caret at 30 gives the first 30, a caret at 5000
    // those from 4000 to 5000.
    case Qt::ImTextBeforeCursor: return text().mid(std::max<qsizetype>(0, cursor - around), std::min(cursor, around));
    case Qt::ImTextAfterCursor: return text().mid(cursor, around);
    default: return QWidget::inputMethodQuery(query);
    }
}

// Drag and drop: a dropped text is inserted where it is dropped.

void Field::dragEnterEvent(QDragEnterEvent* event)
{
    // Returning without accepting is what refuses the drag, so the pointer shows that nothing can
    // be dropped here.
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
    event->acceptProposedAction();
    update();
}

void Field::dragMoveEvent(QDragMoveEvent* event)
{
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
    event->acceptProposedAction();
    // The caret follows the pointer to show where the text would go, which also gives up the
    // selection.
    editor_.moveCursor(positionAtX(event->position().toPoint().x()), false);
    // The caret is shown even in a field without the focus, for as long as the drag is over it.
    caretVisible_ = true;
    update();
}

void Field::dragLeaveEvent(QDragLeaveEvent*)
{
    // A field with the focus keeps its caret; elsewhere the caret was there for the drag alone.
    if (!caretVisible_ || hasFocus()) return;
    caretVisible_ = false;
    update();
}

void Field::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull() || readOnly_) {
        event->ignore();
        update();
        return;
    }
    // The caret is placed without a selection, so the dropped text is added and replaces nothing.
    editor_.moveCursor(positionAtX(event->position().toPoint().x()), false);
    caretVisible_ = hasFocus();
    event->acceptProposedAction();
    insert(dropped);
}
