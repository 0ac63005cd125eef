// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field.h"

#include "ui/field/field_keys.h"
#include "ui/field/field_menu.h"
#include "window_rules/paste_rule.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStringDecoder>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QTimer>

#include <utility>

namespace {

// Space between the frame's inside and the text, as a line edit leaves it.
constexpr int horizontalMargin = 2;

// The clipboard's text with every byte-order mark it has: Qt's own reading
// decodes UTF-8 dropping the first, where the Windows clipboard's UTF-16
// keeps it, and the paste rule is to see the same text on both.
QString clipboardText(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    // A clipboard that offers no data reads as an empty text.
    if (!data) return {};
    static const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");
    if (!data->hasFormat(utf8Text)) return data->text();
    // ConvertInitialBom keeps a leading mark as the character U+FEFF instead of dropping it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(data->data(utf8Text));
}

} // namespace

// The editor holds the text, caret and selection, and reports what it does through the on...
// methods below, where repainting, signals and screen reader events are raised. The field itself
// turns keys, mouse and input method events into calls on the editor. Text still being composed
// stays apart in preedit_, and is not part of text() until it is committed.
Field::Field(QWidget* parent)
    : QWidget(parent), editor_(*this)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setMouseTracking(true);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
}

Field::~Field() = default;

void Field::setText(const QString& text)
{
    // A composition is dropped, not committed, so that its characters cannot land in the text
    // being written.
    if (hasFocus()) QGuiApplication::inputMethod()->reset();
    editor_.setText(text);
}

// Writes a text with its selection as one change for a screen reader. The ordinary events are
// muted during the write, and the old text's removal and the new text's insertion are told by hand
// afterwards. Signals are still emitted as usual.
void Field::showText(const QString& text, int selectionStart, int selectionLength)
{
    const QString before = editor_.text();
    {
        const QScopedValueRollback quiet(quiet_, true);
        setText(text);
        setSelection(selectionStart, selectionLength);
    }
    // Asked after the block, when quiet_ has its former value again.
    if (!tellsChange()) return;
    // Orca takes a removal of exactly the text it last knew selected for
    // "Selection deleted" and says so: a text wholly selected, as the box's
    // is after a pick, goes in two pieces, and what is heard is the new text.
    const auto removed = [this](qsizetype at, const QString& part) {
        QAccessibleTextRemoveEvent event(this, static_cast<int>(at), part);
        QAccessible::updateAccessibility(&event);
    };
    // The tail goes first, so that both offsets are right when told: "abc" loses "bc" at 1, then
    // "a" at 0. A single character goes in one piece.
    if (before.size() > 1) removed(1, before.mid(1));
    if (!before.isEmpty()) removed(0, before.left(1));
    const auto inserted = [this](qsizetype at, const QString& part) {
        QAccessibleTextInsertEvent event(this, static_cast<int>(at), part);
        QAccessible::updateAccessibility(&event);
    };
    // A completion: the part typed, then the part completed, which is the
    // selection, and so is spoken as a completion (Orca 48 speaks an
    // insertion at a key only when it is the selection). Its selection is
    // not told: Orca 48 compares a selection told with the one it knew
    // before the key, which no text change updates, and says the
    // difference unselected («А unselected»).
    const bool completion = hasSelectedText() && this->selectionStart() > 0 && selectionEnd() == text.size();
    // With "ge" typed and "gearbox" shown, characters 2 to 7 are selected: "ge" is told at 0 and
    // "arbox" at 2.
    if (completion) {
        inserted(0, text.left(this->selectionStart()));
        inserted(this->selectionStart(), text.mid(this->selectionStart()));
        return;
    }
    if (!text.isEmpty()) inserted(0, text);
    // Either the selection or the caret is told, not both; the selection's event carries the caret
    // with it.
    if (hasSelectedText()) {
        QAccessibleTextSelectionEvent selection(this, this->selectionStart(), selectionEnd());
        selection.setCursorPosition(cursorPosition());
        QAccessible::updateAccessibility(&selection);
    } else {
        QAccessibleTextCursorEvent caret(this, cursorPosition());
        QAccessible::updateAccessibility(&caret);
    }
}

void Field::setFrame(bool frame)
{
    if (frame_ == frame) return;
    frame_ = frame;
    update();
    // The frame's width is part of the size hints, so the layout has to ask for them again.
    updateGeometry();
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
    // Whether the caret blinks depends on readOnly_, so the timer is started or stopped for the
    // new state.
    restartBlinking();
    update();
}

Qt::LayoutDirection Field::textDirection() const
{
    // A direction that was set wins. With none set the text decides, and an empty text leaves it
    // at LayoutDirectionAuto.
    if (direction_ != Qt::LayoutDirectionAuto || text().isEmpty()) return direction_;
    return editor_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void Field::setTextDirection(Qt::LayoutDirection direction)
{
    if (direction_ == direction) return;
    direction_ = direction;
    update();
}

void Field::setCursorPosition(int position)
{
    // In a text of 5 characters, position 6 is ignored, with the composition left alone, while -1
    // goes to 0.
    if (position > text().size()) return;
    commitPreedit();
    editor_.moveCursor(std::max(position, 0), false);
}

// The three selection getters give -1 without a selection. With characters 2 to 5 selected they
// give 2, 5 and 3.
int Field::selectionStart() const { return hasSelectedText() ? static_cast<int>(editor_.selectionStart()) : -1; }
int Field::selectionEnd() const { return hasSelectedText() ? static_cast<int>(editor_.selectionEnd()) : -1; }
int Field::selectionLength() const
{
    return hasSelectedText() ? static_cast<int>(editor_.selectionEnd() - editor_.selectionStart()) : -1;
}

void Field::setSelection(int start, int length)
{
    // The composition is committed first, so the selection is made in the text that includes it.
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

// The moves commit a composition before they start, so that the caret does not leave it behind.
void Field::home(bool mark) { commitPreedit(); editor_.home(mark); }
void Field::end(bool mark) { commitPreedit(); editor_.end(mark); }
void Field::cursorForward(bool mark, int steps) { commitPreedit(); editor_.cursorForward(mark, steps); }
void Field::cursorWordForward(bool mark) { commitPreedit(); editor_.cursorWordForward(mark); }
void Field::cursorWordBackward(bool mark) { commitPreedit(); editor_.cursorWordBackward(mark); }
// Backspace, del and insert do not look at readOnly_: the callers here do. Keys are sorted with it
// in editingCommand, and the mouse and drop handlers test it before they insert.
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
    // Without a selection the clipboard keeps what it has, and del is not reached, which could
    // take the character at the caret.
    if (readOnly_ || !hasSelectedText()) return;
    copy();
    editor_.del();
}

void Field::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void Field::copyTo(QClipboard::Mode mode) const
{
    const QString selected = selectedText();
    // An empty selection does not overwrite the clipboard.
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected, mode);
}

void Field::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

void Field::pasteFrom(QClipboard::Mode mode)
{
    if (readOnly_) return;
    const QString clip = clipboardText(mode);
    // The result has to be a view into clip, since the next line finds its place by the distance
    // between the two pointers. If the rule skips 2 characters at the front, the distance is 2 and
    // mid starts there. clip must outlive the view.
    const std::u16string_view kept = velirad::pastedText({reinterpret_cast<const char16_t*>(clip.utf16()),
                                                          static_cast<std::size_t>(clip.size())});
    editor_.paste(clip.mid(kept.data() - reinterpret_cast<const char16_t*>(clip.utf16()), static_cast<qsizetype>(kept.size())));
}

void Field::deleteSelected()
{
    editor_.deleteSelection();
}

void Field::commitPreedit()
{
    if (!isComposing()) return;
    // The input method normally answers with an event that arrives in inputMethodEvent and empties
    // preedit_.
    QGuiApplication::inputMethod()->commit();
    if (!isComposing()) return;
    // If it did not answer, the composition is discarded here without entering the text; otherwise
    // the caller would go on with a field that still composes.
    preedit_.clear();
    preeditAt_ = -1;
    preeditCursor_ = 0;
    preeditFormats_.clear();
    update();
}

// Observer of the editor: signals, repaint and screen reader events.

bool Field::tellsChange() const { return !quiet_ && QAccessible::isActive() && (tellsWithoutFocus_ || hasFocus()); }

void Field::onTextInserted(qsizetype position, QStringView text)
{
    if (!tellsChange()) return;
    // The place where the caret is expected after this insertion: 3 characters put in at 4 give 7.
    // onCursorMoved then stays silent about a move to there.
    caretToldByEdit_ = position + text.size();
    QAccessibleTextInsertEvent event(this, static_cast<int>(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextRemoved(qsizetype position, QStringView text)
{
    if (!tellsChange()) return;
    // After a removal the caret is expected where the removed text began.
    caretToldByEdit_ = position;
    QAccessibleTextRemoveEvent event(this, static_cast<int>(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextReplaced(const QString& before, const QString& after)
{
    if (!tellsChange()) return;
    // The whole text is told as replaced, from offset 0, with both versions.
    QAccessibleTextUpdateEvent event(this, 0, before, after);
    event.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&event);
}

void Field::onTextChanged(bool byUser, bool sameCharacters)
{
    update();
    {
        // The signals' receivers see this text even if one of them writes
        // another.
        const QString current = text();
        // The order is textEdited, for the user's edits alone, then textChanged, then changed.
        if (byUser) emit textEdited(current);
        emit textChanged(current);
    }
    // An edit that puts back the same characters, such as "1" typed over a selected "1", stops
    // short of this signal.
    if (!sameCharacters) emit changed();
}

void Field::onSelectionChanged()
{
    update();
    // During a composition the caret's visibility is left as it is. Otherwise a selection hides
    // the caret unless the style blinks it there, and without one it shows while the field has the
    // focus.
    if (preedit_.isEmpty()) setCaretVisible(hasSelectedText() ? caretBlinksOverSelection() : hasFocus());
    emit selectionChanged();
    // A selection made or dropped because the focus moved is not told as a selection change.
    if (!selectionByFocus_ && tellsChange()) {
        QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
        event.setCursorPosition(cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
}

void Field::onCursorMoved(qsizetype from, qsizetype to)
{
    update();
    // The input method is told that the caret moved, so that it can place its window.
    updateMicroFocus();
    emit cursorPositionChanged(static_cast<int>(from), static_cast<int>(to));
    // Only the focused field's caret is news to a screen reader; a write
    // into another field (the speeds of every pass) would only make it ask
    // that field's name, state and text again, a few dozen calls each. A
    // reader places the caret after the text it was just told was typed or
    // deleted there; told of the move too, it asks it all again.
    const bool toldByEdit = std::exchange(caretToldByEdit_, -1) == to;
    // Reading the expected place above also clears it, so it silences one move at most. Typing "7"
    // at 3 sets it to 4, and the move from 3 to 4 is not told; a later arrow key is.
    if (!quiet_ && QAccessible::isActive() && hasFocus() && !hasSelectedText() && !toldByEdit) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(to));
        QAccessible::updateAccessibility(&event);
    }
}

// Geometry and painting.

void Field::initStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    // Without a frame the line width is 0, which the style takes into account in the rectangles
    // and sizes asked of it.
    option->lineWidth = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this) : 0;
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

QRect Field::lineRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Built from the same option and style element as in paintEvent, so that the mouse finds
    // characters where they are painted.
    return lineRectIn(style()->subElementRect(QStyle::SE_LineEditContents, &option, this));
}

QRect Field::lineRectIn(const QRect& contents) const
{
    const int height = fontMetrics().height();
    // The line is centred, with an odd pixel going above it: contents 21 high and a font 16 high
    // give (21 - 16 + 1) / 2 = 3.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin, height};
}

// Brings the layout up to date with the field's present state before handing it out, so callers
// come through here rather than use view_ directly. Only paintEvent passes true for scrollToCaret.
// The reference is to the one shared view, and another call may change what it shows.
const FieldView& Field::view(const QRect& line, bool scrollToCaret) const
{
    FieldView::State state;
    // The text is lent by pointer to avoid a copy, so it has to stay unchanged during the update.
    state.text = &editor_.text();
    state.revision = editor_.revision();
    state.cursor = editor_.cursor();
    state.preedit = preedit_;
    state.preeditAt = preeditAt_;
    state.preeditCursor = preeditCursor_;
    state.preeditFormats = preeditFormats_;
    state.font = font();
    state.direction = textDirection();
    state.lineWidth = line.width();
    view_.update(state, scrollToCaret);
    return view_;
}

int Field::positionAtX(int x) const
{
    const QRect line = lineRect();
    // The view counts x from the start of the line, the widget from its own left edge.
    return static_cast<int>(view(line).positionAt(x - line.x()));
}

// With a single line the height plays no part: a point above or below the text gives the position
// at its x.
int Field::positionAt(QPoint point) const { return positionAtX(point.x()); }

QRect Field::cursorRect() const
{
    const QRect line = lineRect();
    const FieldView& shown = view(line);
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // Lines up the baselines when the laid-out text rises higher than the field's font. With the
    // line at 3, ascents of 15 and 12 give a top of 0, and the baseline is at 15 either way.
    const int top = line.y() - shown.ascent() + fontMetrics().ascent();
    // The rectangle is wider than the caret, by 5 pixels on the left and 4 on the right: a caret 1
    // wide gives a width of 10. Blinking repaints just this rectangle.
    return {line.x() + shown.caretX() - 5, top, caretWidth + 9, shown.height() + 1};
}

QRect Field::characterRect(int position) const
{
    const QRect line = lineRect();
    const FieldView& shown = view(line);
    const int left = shown.xOf(position);
    const int right = shown.xOf(position + 1);
    // Where the next position lies to the left, as in right-to-left text, the width becomes 0
    // rather than negative.
    return {line.x() + left, line.y(), std::max(right - left, 0), line.height()};
}

void Field::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Text scrolled partly out of view must not be painted over the frame.
    painter.setClipRect(contents);

    const QRect line = lineRectIn(contents);
    const FieldView& shown = view(line, true);
    // The same baseline shift as in cursorRect, so that the rectangle repainted for the caret is
    // where it is drawn.
    const QPoint topLeft = line.topLeft() - QPoint(0, shown.ascent() - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    FieldView::Selection selection;
    if (hasSelectedText()) selection = {editor_.selectionStart(), editor_.selectionEnd()};
    // caretVisible_ says whether a caret is to be shown at all, blinkOn_ which half of the blink
    // it is in.
    const bool caret = caretVisible_ && blinkOn_ && !readOnly_;
    shown.draw(painter, topLeft, contents, selection, palette(), caret,
               style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

QSize Field::sizeHint() const
{
    // The style may change the font when it polishes the widget, so that comes before measuring.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // With a font 16 high and icons of 16, this gives max(16, max(14, 14)) + 2 = 18. Below, an "x"
    // 8 wide gives 8 * 17 + 4 = 140.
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
    // Room for one character of the font's widest, with at least 2 pixels added to the height.
    const int height = metrics.height() + std::max(2, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Caret blinking.

bool Field::caretWanted() const { return hasFocus() && !readOnly_ && isVisible(); }

bool Field::caretBlinksOverSelection() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this);
}

bool Field::caretShowsOnFocus() const
{
    // The caret is hidden by a selection or a composition unless the style has it blink over a
    // selection.
    return (!hasSelectedText() && preedit_.isEmpty()) || caretBlinksOverSelection();
}

void Field::restartBlinking()
{
    blinkTimer_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time of 1000 ms switches the caret every 500 ms. A time under 2, such as 0, starts
    // no timer, and the caret stays lit.
    if (caretWanted() && flashTime >= 2) blinkTimer_.start(flashTime / 2, this);
    // Each restart begins with the caret lit, so it does not vanish while keys are being pressed.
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
        // The timer serves once: while it is active, a press near the double click counts as the
        // third click.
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
        // An accepted override makes Qt deliver the key as an ordinary key press instead of
        // triggering a shortcut of the window.
        if (claimsShortcut(*static_cast<QKeyEvent*>(event), !readOnly_)) event->accept();
        break;
    case QEvent::WindowActivate:
        // A field that lost the focus while its window was inactive keeps
        // no selection once the window is active again.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, when the activation has settled who has the focus. With
            // the field as its context, the call is dropped if the field is destroyed first.
            if (!hasFocus() && hasSelectedText()) deselect();
        });
        break;
    case QEvent::Show:
        // A field can get the focus while hidden, when caretWanted is false and no blinking
        // starts, so that is made up for here.
        if (hasFocus()) {
            restartBlinking();
            if (caretShowsOnFocus()) setCaretVisible(true);
        }
        break;
    case QEvent::Hide:
        blinkTimer_.stop();
        break;
    case QEvent::ContextMenu:
        // The event is consumed, so no menu opens in the middle of a composition.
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
        // A repaint is needed only when the active and inactive colours differ.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) update();
        break;
    case QEvent::LayoutDirectionChange:
        // The widget's new layout direction replaces a text direction set earlier.
        direction_ = layoutDirection();
        update();
        updateGeometry();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void Field::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // Enter commits the composition, so the text is complete, and the ignored event goes on to
        // the parent widget.
        QGuiApplication::inputMethod()->commit();
        QGuiApplication::inputMethod()->hide();
        event->ignore();
        return;
    }
    const EditingCommand command = editingCommand(*event, !readOnly_, textDirection());
    // A key that edits nothing is passed on to the parent as well.
    if (command.kind == EditingCommand::Kind::NotEditing) return event->ignore();
    carryOut(command);
    // Whatever a key leaves selected is the desktop's selection to paste.
    if (command.kind != EditingCommand::Kind::Type && QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    event->accept();
    restartBlinking();
}

void Field::carryOut(const EditingCommand& command)
{
    using Kind = EditingCommand::Kind;
    // Cuts from start to the end of the text: with "12345" and the caret at 2, "345" goes to the
    // clipboard and "12" stays. Selecting first lets copy and del work on the same part.
    const auto cutFrom = [this](int start) {
        setSelection(start, static_cast<int>(text().size()) - start);
        copy();
        del();
    };
    switch (command.kind) {
    case Kind::NotEditing:
    case Kind::Nothing: break;
    case Kind::Undo: undo(); break;
    case Kind::Redo: redo(); break;
    case Kind::SelectAll: selectAll(); break;
    case Kind::Copy: copy(); break;
    case Kind::Paste: pasteFrom(QClipboard::Clipboard); break;
    case Kind::PasteSelection:
        // Where the desktop has no selection clipboard, the ordinary one is pasted.
        pasteFrom(QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard);
        break;
    case Kind::Cut: cut(); break;
    case Kind::CutToEndOfLine: cutFrom(cursorPosition()); break;
    case Kind::CutLine: cutFrom(0); break;
    case Kind::Home: home(command.mark); break;
    case Kind::End: end(command.mark); break;
    case Kind::Character:
        // An arrow without the mark leaves the selection by one of its ends instead of moving on:
        // with 2 to 5 selected, collapseToEnd puts the caret at 5, and its absence at 2.
        if (!command.mark && hasSelectedText() && arrowsCollapseSelection())
            setCursorPosition(command.collapseToEnd ? selectionEnd() : selectionStart());
        else cursorForward(command.mark, command.forward ? 1 : -1);
        break;
    case Kind::Word: command.forward ? cursorWordForward(command.mark) : cursorWordBackward(command.mark); break;
    case Kind::Delete: del(); break;
    // A selection goes alone, as in the Windows fields and Qt 6.8's line
    // edit (Qt 6.4's moved a word first); with none, the word move selects
    // what goes.
    case Kind::DeleteWordForward:
        if (!hasSelectedText()) cursorWordForward(true);
        del();
        break;
    case Kind::DeleteWordBackward:
        if (!hasSelectedText()) cursorWordBackward(true);
        // At the start of the text no word gets selected, and del without a selection would act on
        // what follows the caret.
        if (hasSelectedText()) del();
        break;
    case Kind::Backspace: backspace(); break;
    case Kind::BackspaceWord:
        if (!hasSelectedText()) cursorWordBackward(true);
        del();
        break;
    case Kind::LeftToRight: setTextDirection(Qt::LeftToRight); break;
    case Kind::RightToLeft: setTextDirection(Qt::RightToLeft); break;
    case Kind::Type: insert(command.text); break;
    }
}

void Field::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // Focus that comes by keyboard selects the whole text, so that typing replaces it; a selection
    // already there is kept. Focus by mouse leaves the caret to the press.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        if (!hasSelectedText()) {
            // Marks the selection as made by the focus, which onSelectionChanged then does not
            // tell a screen reader.
            const QScopedValueRollback quiet(selectionByFocus_, true);
            selectAll();
        } else {
            updateMicroFocus();
        }
    } else if (reason == Qt::MouseFocusReason) {
        updateMicroFocus();
    }
    restartBlinking();
    if (caretShowsOnFocus()) setCaretVisible(true);
    update();
    QWidget::focusInEvent(event);
}

void Field::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The selection stays when the window is merely deactivated or a popup opens, so the context
    // menu's commands still have it to work on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const QScopedValueRollback quiet(selectionByFocus_, true);
        deselect();
    }
    setCaretVisible(false);
    blinkTimer_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// While an input method composes, a press or release on its text is the
// input method's: it is told of a click there, and the field does nothing.
bool Field::sendMouseToInputMethod(QMouseEvent* event)
{
    if (!isComposing()) return false;
    // The composition is shown at the caret, so its characters follow the caret's position. With
    // the caret at 3 and 4 characters composed, positions 3 to 7 give 0 to 4, and 8 lies outside.
    const qsizetype inComposition = positionAtX(event->position().toPoint().x()) - editor_.cursor();
    if (inComposition < 0 || inComposition > preedit_.size()) return false;
    // A press or move is swallowed without being passed on; the click is told at the release.
    if (event->type() == QEvent::MouseButtonRelease)
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, static_cast<int>(inComposition));
    return true;
}

void Field::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Kept before any return, since a drag during a composition starts its selection from here.
    pressedAt_ = at;
    // A right press leaves the caret and selection alone for the menu that follows.
    if (sendMouseToInputMethod(event) || event->button() == Qt::RightButton) return;
    // A third click has to come in time and near the double click; it selects the whole text and
    // not a word.
    if (tripleClickTimer_.isActive() && (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    commitPreedit();
    // With Shift held the selection is extended to the pointer; without it the caret just moves
    // there.
    editor_.moveCursor(positionAtX(at.x()), event->modifiers() & Qt::ShiftModifier);
}

void Field::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int to = positionAtX(event->position().toPoint().x());
        if (isComposing()) {
            const int from = positionAtX(pressedAt_.x());
            // setSelection commits the composition, so a drag that has not yet reached another
            // character leaves it going.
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
    if (!clipboard->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copyTo(QClipboard::Selection);
    } else if (!readOnly_ && event->button() == Qt::MiddleButton) {
        // The selection is dropped first, so the pasted text is inserted at the caret and replaces
        // nothing.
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
    // While composing, this position counts the composed characters too, and has to be converted
    // once they are committed.
    qsizetype position = positionAtX(at.x());
    if (isComposing()) {
        // The composition is committed first; the word under the pointer
        // is then found in the text as it is after that.
        const qsizetype composedAt = editor_.cursor();
        const qsizetype composedLength = preedit_.size();
        const bool onComposition = position >= composedAt && position <= composedAt + composedLength;
        const qsizetype lengthBefore = text().size();
        commitPreedit();
        // Say 4 characters are composed at 3 and 2 are committed. A click at 8, behind them,
        // becomes 8 + 2 - 4 = 6; one at 6, on them, is held within 3 to 5. If nothing was
        // committed, a click on them gives -1 and no word is selected.
        const qsizetype added = text().size() - lengthBefore;
        if (onComposition) position = added == 0 ? -1 : std::clamp(position, composedAt, composedAt + added);
        else if (position > composedAt) position += added - composedLength;
    }
    if (position >= 0) editor_.selectWordAt(position);
    // Opens the time in which one more press counts as a triple click.
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = at;
}

QMenu* Field::createStandardContextMenu()
{
    // The state is taken when the menu is made and tells it what the field can do at that moment.
    FieldMenuState state;
    state.writable = !readOnly_;
    state.hasSelection = hasSelectedText();
    state.undoAvailable = isUndoAvailable();
    state.redoAvailable = isRedoAvailable();
    state.clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    state.hasText = !text().isEmpty();
    state.allSelected = editor_.allSelected();
    // The actions are passed by position, so their order has to match the members of the structure
    // that createFieldMenu takes.
    return createFieldMenu(this, state,
                           {[this] { undo(); }, [this] { redo(); }, [this] { cut(); }, [this] { copy(); },
                            [this] { paste(); }, [this] { deleteSelected(); }, [this] { selectAll(); }});
}

void Field::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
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
    // Compared before preedit_ is overwritten below.
    composition.preeditChanged = event->preeditString() != preedit_;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection) continue;
        composition.hasSelection = true;
        composition.selectionStart = attribute.start;
        composition.selectionLength = attribute.length;
    }
    // The new composition is stored before the editor is called, since the editor's reports come
    // back to onSelectionChanged, which looks at preedit_.
    preedit_ = event->preeditString();
    // The caret stands at the end of the composition unless a Cursor attribute places it
    // elsewhere.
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
    editor_.compose(composition);
    // Read after compose, since a commit moves the caret: 2 characters committed at 3 put the rest
    // of the composition at 5.
    preeditAt_ = preedit_.isEmpty() ? -1 : editor_.cursor();
    update();
    updateMicroFocus();
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // An empty argument makes a null point, which below means the caret is asked about and not a
    // place on the screen.
    return inputMethodQuery(query, QVariant());
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    // Input methods get the text around the caret, not a text of millions
    // of characters on every move.
    constexpr qsizetype around = 1000;
    const qsizetype cursor = editor_.cursor();
    // The start of the text handed out, counted back from the nearer end of the selection. With
    // caret and anchor at 5000 it is 4000; with both at 300 it is 0.
    const qsizetype from = std::max<qsizetype>(0, std::min(cursor, editor_.anchor()) - around);
    const QPointF point = argument.toPointF();
    switch (query) {
    case Qt::ImEnabled: return isEnabled() && !readOnly_;
    case Qt::ImCursorRectangle: return cursorRect();
    case Qt::ImAnchorRectangle: {
        const FieldView& shown = view(lineRect());
        // The caret's rectangle moved sideways by the distance from the caret to the anchor.
        return cursorRect().translated(shown.xOf(editor_.anchor()) - shown.caretX(), 0);
    }
    case Qt::ImFont: return font();
    case Qt::ImAbsolutePosition:
        return point.isNull() ? QVariant(cursor) : QVariant(positionAtX(point.toPoint().x()));
    case Qt::ImCursorPosition:
        // Positions are relative to the surrounding text, not to the whole: a caret at 5000 in a
        // piece from 4000 is at 1000.
        return point.isNull() ? QVariant(cursor - from) : QVariant(positionAtX(point.toPoint().x()) - from);
    case Qt::ImSurroundingText:
        // With caret and anchor at 5000 the length is 5000 + 1000 - 4000 = 2000. A selection is
        // included whole, so a long one makes the piece longer.
        return text().mid(from, std::max(cursor, editor_.anchor()) + around - from);
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant(std::numeric_limits<int>::max());
    case Qt::ImAnchorPosition: return QVariant(editor_.anchor() - from);
    case Qt::ImReadOnly: return readOnly_;
    // With the caret at 300, the 300 characters before it are given; at 5000, those from 4000 on.
    case Qt::ImTextBeforeCursor: return text().mid(std::max<qsizetype>(0, cursor - around), std::min(cursor, around));
    case Qt::ImTextAfterCursor: return text().mid(cursor, around);
    default: return QWidget::inputMethodQuery(query);
    }
}

// Drag and drop: a dropped text is inserted where it is dropped.

void Field::dragEnterEvent(QDragEnterEvent* event)
{
    // An event left unaccepted refuses the drag.
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
    event->acceptProposedAction();
    update();
}

void Field::dragMoveEvent(QDragMoveEvent* event)
{
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
    event->acceptProposedAction();
    // The caret follows the pointer to show where the text would go, which also drops the
    // selection.
    editor_.moveCursor(positionAtX(event->position().toPoint().x()), false);
    // Set directly, since a field being dragged over need not have the focus that otherwise shows
    // the caret.
    caretVisible_ = true;
    update();
}

void Field::dragLeaveEvent(QDragLeaveEvent*)
{
    // A field with the focus keeps its caret when the drag leaves.
    if (!caretVisible_ || hasFocus()) return;
    caretVisible_ = false;
    update();
}

void Field::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    // A null text means the drag carries none; an empty text that is not null is accepted.
    if (dropped.isNull() || readOnly_) {
        event->ignore();
        update();
        return;
    }
    // Placed again at the drop itself, so the insertion goes where the pointer was released and
    // replaces no selection.
    editor_.moveCursor(positionAtX(event->position().toPoint().x()), false);
    // The caret lit for the drag goes out again unless the field has the focus.
    caretVisible_ = hasFocus();
    event->acceptProposedAction();
    insert(dropped);
}
