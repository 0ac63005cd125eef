// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/line_editor/line_editor.h"

#include "text/utf16.h"

#include <algorithm>
#include <utility>

namespace velirad {

namespace {

// Edits one line of UTF-16 text around a caret and an anchor, with a single undo slot. Each edit
// works out a span and hands it to replace, which first decides whether the edit grows the last
// undo step or starts a new one, then changes the text and collapses the selection. Undo puts the
// removed text back and leaves its own inverse in the same slot, so repeated calls alternate
// between undo and redo.
bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

} // namespace

std::u16string_view LineEditor::selectedText() const
{
    return std::u16string_view(text_).substr(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::setText(std::u16string_view text)
{
    // Compared before the assignment, while the old text is still there.
    keptCharacters_ = text == text_;
    text_.assign(text);
    caret_ = anchor_ = 0;
    // The old step's position and length refer to the text just replaced, so it must not outlive
    // it.
    undo_ = {};
}

void LineEditor::select(long long anchor, long long caret)
{
    const auto inside = [this](long long position) {
        auto at = static_cast<std::size_t>(std::clamp<long long>(position, 0, static_cast<long long>(text_.size())));
        // Never between the halves of a pair.
        if (utf16::splitsAPair(text_, at)) --at;
        return at;
    };
    if (anchor < 0) {
        anchor_ = caret_;
        return;
    }
    anchor_ = inside(anchor);
    // A negative caret means the end of the text: select(0, -1) selects everything.
    caret_ = caret < 0 ? text_.size() : inside(caret);
}

void LineEditor::selectWordAt(std::size_t position)
{
    position = std::min(position, text_.size());
    if (text_.empty()) return;
    // At the end there is no character to look at, so the last one counts. The return on empty
    // text above keeps position - 1 from wrapping.
    const std::size_t probe = position == text_.size() ? position - 1 : position;
    const bool spaces = isSpace(text_[probe]);
    std::size_t start = probe, end = probe + 1;
    while (start > 0 && isSpace(text_[start - 1]) == spaces) --start;
    while (end < text_.size() && isSpace(text_[end]) == spaces) ++end;
    anchor_ = start;
    caret_ = end;
}

void LineEditor::move(Motion motion, bool extend)
{
    std::size_t to = caret_;
    switch (motion) {
    case Motion::Left: to = stepBack(caret_); break;
    case Motion::Right: to = stepForward(caret_); break;
    case Motion::WordLeft: to = wordLeft(caret_); break;
    case Motion::WordRight: to = wordRight(caret_); break;
    case Motion::Home: to = 0; break;
    case Motion::End: to = text_.size(); break;
    }
    caret_ = to;
    if (!extend) anchor_ = to;
}

bool LineEditor::insert(std::u16string_view typed)
{
    // Without a line break find_first_of gives npos and the whole text stays. Text that starts
    // with a break becomes empty, which still deletes a selection.
    typed = typed.substr(0, typed.find_first_of(u"\r\n"));
    // Typing over a selection is a closed step: the next typed character starts a new one.
    return replace(selectionStart(), selectionEnd(), typed, hasSelection() ? Run::None : Run::Typing);
}

bool LineEditor::backspace()
{
    if (hasSelection()) return deleteSelection();
    // At the start of the text the span is empty, and replace returns false.
    return replace(stepBack(caret_), caret_, {}, Run::Backspacing);
}

bool LineEditor::deleteForward()
{
    if (hasSelection()) return deleteSelection();
    return replace(caret_, stepForward(caret_), {}, Run::Deleting);
}

bool LineEditor::deleteWordBackward()
{
    if (hasSelection()) return deleteSelection();
    return replace(wordLeft(caret_), caret_, {}, Run::None);
}

bool LineEditor::deleteWordForward()
{
    if (hasSelection()) return deleteSelection();
    return replace(caret_, wordRight(caret_), {}, Run::None);
}

bool LineEditor::undo()
{
    if (!undo_.valid) return false;
    // Moved out first, because undo_ is overwritten with the inverse while the step is still
    // needed.
    UndoStep step = std::move(undo_);
    const std::size_t from = step.position, to = step.position + step.inserted;
    // Has to copy the inserted characters before the text changes. After typing "abc" at 2 the
    // step is position 2, inserted 3; its inverse holds "abc" with inserted 0, so the next undo
    // puts it back.
    undo_ = {true, from, text_.substr(from, to - from), step.removed.size(), Run::None, false};
    keptCharacters_ = std::u16string_view(text_).substr(from, to - from) == step.removed;
    text_.replace(from, to - from, step.removed);
    anchor_ = from;
    caret_ = from + step.removed.size();
    if (step.backward) std::swap(anchor_, caret_);
    return true;
}

bool LineEditor::replace(std::size_t from, std::size_t to, std::u16string_view with, Run run)
{
    if (from == to && with.empty()) return false;
    // A run continues only where the last edit left off. Backspacing from 5 removes 4 to 5 and
    // sets position 4, so the next one must end at 4; after a caret move elsewhere a new step
    // starts.
    const bool continues = undo_.valid && undo_.run == run
        && ((run == Run::Typing && from == undo_.position + undo_.inserted)
            || (run == Run::Backspacing && to == undo_.position && undo_.inserted == 0)
            || (run == Run::Deleting && from == undo_.position && undo_.inserted == 0));
    // A view into text_, so each use of it must come before text_.replace below.
    const std::u16string_view removed = std::u16string_view(text_).substr(from, to - from);
    if (!continues) {
        undo_ = {true, from, std::u16string(removed), with.size(), run, hasSelection() && caret_ < anchor_};
    } else if (run == Run::Typing) {
        undo_.inserted += with.size();
    } else if (run == Run::Backspacing) {
        // Backspacing walks left, so each character goes in front: removing "c", then "b", gives
        // "bc".
        undo_.removed.insert(0, removed);
        undo_.position = from;
    } else {
        undo_.removed.append(removed);
    }
    keptCharacters_ = removed == with;
    text_.replace(from, to - from, with);
    caret_ = anchor_ = from + with.size();
    return true;
}

std::size_t LineEditor::stepBack(std::size_t position) const { return utf16::previousCharacter(text_, position); }

std::size_t LineEditor::stepForward(std::size_t position) const { return utf16::nextCharacter(text_, position); }

// Words are what lies between spaces: Ctrl+Left goes to the start of the
// word before the caret, Ctrl+Right to the start of the next one.
std::size_t LineEditor::wordLeftOf(std::u16string_view text, std::size_t position)
{
    position = std::min(position, text.size());
    while (position > 0 && isSpace(text[position - 1])) --position;
    while (position > 0 && !isSpace(text[position - 1])) --position;
    return position;
}

std::size_t LineEditor::wordRightOf(std::u16string_view text, std::size_t position)
{
    while (position < text.size() && !isSpace(text[position])) ++position;
    while (position < text.size() && isSpace(text[position])) ++position;
    return position;
}

std::size_t LineEditor::wordLeft(std::size_t position) const { return wordLeftOf(text_, position); }

std::size_t LineEditor::wordRight(std::size_t position) const { return wordRightOf(text_, position); }

} // namespace velirad
