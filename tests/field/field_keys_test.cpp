// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_keys.h"

#include <QKeyEvent>
#include <QTest>

// Feeds key events to editingCommand and claimsShortcut and compares their answers with tables of
// rows. Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
// each row, which fetches its columns by name. Keys for standard commands come from the running
// platform, so the rows adapt to it, and the decoding test skips a row whose key is 0. The
// declaration here lets a command kind be held in a QVariant, as the kind column needs.
Q_DECLARE_METATYPE(EditingCommand::Kind)

// Which editing command a key means, from the key, whether the text may
// change and which way it runs. Standard commands are pressed with the
// platform's own first key for them.
class FieldKeysTest : public QObject {
    Q_OBJECT

    using Kind = EditingCommand::Kind;

    // A Key left at its defaults has key 0, the mark by which decodesTheKey skips a row.
    struct Key {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    // The values are streamed in the order in which decodesTheKey_data adds its columns, so a new
    // column has to go in at the same place in both. mark, forward and collapseToEnd are compared
    // just for the kinds that use them, but typed is compared for each decoded key: leaving it out
    // demands an empty command text.
    static void row(const char* name, Key key, bool writable, Qt::LayoutDirection direction, Kind kind,
                    bool mark = false, bool forward = true, bool collapseToEnd = false, const QString& typed = {})
    {
        QTest::newRow(name) << key.key << int(key.modifiers) << key.text << writable << direction << kind << mark
                            << forward << collapseToEnd << typed;
    }
    // The platform's first key for a standard command; none on a platform without one.
    static Key standard(QKeySequence::StandardKey command)
    {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(command);
        if (bindings.isEmpty()) return {};
        // Just the first stroke of the sequence is taken and the text stays empty, so a standard
        // command has to be recognised by key and modifiers alone.
        return {bindings.first()[0].key(), bindings.first()[0].keyboardModifiers(), {}};
    }

private slots:
    void decodesTheKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("collapseToEnd");
        QTest::addColumn<QString>("typed");
        constexpr auto ltr = Qt::LeftToRight;
        constexpr auto rtl = Qt::RightToLeft;
        using S = QKeySequence;
        row("undo", standard(S::Undo), true, ltr, Kind::Undo);
        row("redo", standard(S::Redo), true, ltr, Kind::Redo);
        row("select all", standard(S::SelectAll), true, ltr, Kind::SelectAll);
        row("copy", standard(S::Copy), false, ltr, Kind::Copy);
        row("paste", standard(S::Paste), true, ltr, Kind::Paste);
        row("cut", standard(S::Cut), true, ltr, Kind::Cut);
        // Matches a binding only when it is exactly this one combination; the rows below use it to
        // choose what to expect on this platform.
        const auto bound = [](QKeySequence::StandardKey command, QKeyCombination key) {
            return QKeySequence::keyBindings(command).contains(QKeySequence(key));
        };
        // Where the platform pastes with it (X11 desktops).
        const QKeyCombination ctrlShiftInsert(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Insert);
        // Where the platform binds this key, it is in the list for Paste too, so the decoder has
        // to tell it apart from an ordinary paste. Elsewhere the empty Key makes the row skip.
        row("Ctrl+Shift+Insert pastes the desktop's selection",
            bound(S::Paste, ctrlShiftInsert) ? Key{Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, {}} : Key{},
            true, ltr, Kind::PasteSelection);
        row("home", standard(S::MoveToStartOfLine), true, ltr, Kind::Home);
        row("end with selection", standard(S::SelectEndOfLine), true, ltr, Kind::End, true);
        // forward turns round with the text's direction while collapseToEnd follows the key: Right
        // expects forward true here and false in the next row, yet collapseToEnd true in both.
        row("Right, left to right: forward, collapsing to the end", {Qt::Key_Right, {}, {}}, true, ltr,
            Kind::Character, false, true, true);
        row("Right, right to left: backward, collapsing to the end", {Qt::Key_Right, {}, {}}, true, rtl,
            Kind::Character, false, false, true);
        row("Left, left to right: backward, collapsing to the start", {Qt::Key_Left, {}, {}}, true, ltr,
            Kind::Character, false, false, false);
        row("Shift+Left, right to left: forward, selecting", {Qt::Key_Left, Qt::ShiftModifier, {}}, true, rtl,
            Kind::Character, true, true, false);
        row("next word, left to right", standard(S::MoveToNextWord), true, ltr, Kind::Word, false, true);
        row("next word, right to left: backward", standard(S::MoveToNextWord), true, rtl, Kind::Word, false, false);
        row("select previous word", standard(S::SelectPreviousWord), true, ltr, Kind::Word, true, false);
        row("Delete", {Qt::Key_Delete, {}, {}}, true, ltr, Kind::Delete);
        // Nothing is a different answer from NotEditing, which a digit in a read-only text gets
        // below.
        row("Delete in a read-only text does nothing", {Qt::Key_Delete, {}, {}}, false, ltr, Kind::Nothing);
        row("delete to the end of the word", standard(S::DeleteEndOfWord), true, ltr, Kind::DeleteWordForward);
        row("delete to the start of the word", standard(S::DeleteStartOfWord), true, ltr, Kind::DeleteWordBackward);
        row("Backspace", {Qt::Key_Backspace, {}, {}}, true, ltr, Kind::Backspace);
        // Ctrl+Backspace is the platform's "delete to the start of the word",
        // or else a Backspace by a word.
        row("Ctrl+Backspace deletes the word before", {Qt::Key_Backspace, Qt::ControlModifier, {}}, true, ltr,
            bound(S::DeleteStartOfWord, QKeyCombination(Qt::ControlModifier, Qt::Key_Backspace))
                ? Kind::DeleteWordBackward
                : Kind::BackspaceWord);
        row("Backspace in a read-only text does nothing", {Qt::Key_Backspace, {}, {}}, false, ltr, Kind::Nothing);
        row("direction key left to right", {Qt::Key_Direction_L, {}, {}}, false, rtl, Kind::LeftToRight);
        row("direction key right to left", {Qt::Key_Direction_R, {}, {}}, true, ltr, Kind::RightToLeft);
        row("a digit is typed", {Qt::Key_7, {}, QStringLiteral("7")}, true, ltr, Kind::Type, false, true, false,
            QStringLiteral("7"));
        // Qt gives a letter like this its Unicode value as the key, here that of Ж. Shift must not
        // stop it from being typed.
        row("a Cyrillic letter is typed", {0x0416, Qt::ShiftModifier, QStringLiteral("Ж")}, true, ltr, Kind::Type,
            false, true, false, QStringLiteral("Ж"));
        // Windows reports AltGr as Ctrl and Alt together, so Ctrl rules out typing only without
        // Alt; compare Ctrl+Q below.
        row("AltGr (Ctrl+Alt) still types", {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€")},
            true, ltr, Kind::Type, false, true, false, QStringLiteral("€"));
        // The text is one character but two UTF-16 units, so a decoder that accepts just a single
        // unit fails here.
        row("a character beyond 16 bits is typed", {Qt::Key_unknown, {}, QString::fromUcs4(U"\U0001F600")}, true,
            ltr, Kind::Type, false, true, false, QString::fromUcs4(U"\U0001F600"));
        row("a digit in a read-only text goes on to the window", {Qt::Key_7, {}, QStringLiteral("7")}, false, ltr,
            Kind::NotEditing);
        // The event does carry text, the control character that Ctrl+Q produces, so text that is
        // not empty is no proof of typing.
        row("Ctrl with a letter is a shortcut, not typing", {Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11")},
            true, ltr, Kind::NotEditing);
        row("a control character is not typed", {Qt::Key_Tab, {}, QStringLiteral("\t")}, true, ltr, Kind::NotEditing);
        row("Escape goes on to the window", {Qt::Key_Escape, {}, QStringLiteral("\x1b")}, true, ltr, Kind::NotEditing);
    }

    void decodesTheKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, writable);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Kind, kind);
        if (key == 0) QSKIP("the platform has no key for this command");
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        const EditingCommand command = editingCommand(event, writable, direction);
        // A mismatch returns at once, so the fields below are read only from a command of the
        // expected kind.
        QCOMPARE(command.kind, kind);
        QTEST(command.text, "typed");
        if (kind == Kind::Home || kind == Kind::End || kind == Kind::Character || kind == Kind::Word)
            QTEST(command.mark, "mark");
        if (kind == Kind::Character || kind == Kind::Word) QTEST(command.forward, "forward");
        if (kind == Kind::Character && !command.mark) QTEST(command.collapseToEnd, "collapseToEnd");
    }

    // The keys the field takes before the window's shortcuts.
    void claimsItsKeysBeforeShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("claimed");
        const Key copy = standard(QKeySequence::Copy), paste = standard(QKeySequence::Paste);
        QTest::newRow("copy, read-only") << copy.key << int(copy.modifiers) << false << true;
        QTest::newRow("paste, writable") << paste.key << int(paste.modifiers) << true << true;
        QTest::newRow("paste, read-only") << paste.key << int(paste.modifiers) << false << false;
        QTest::newRow("a digit, writable") << int(Qt::Key_5) << 0 << true << true;
        QTest::newRow("a digit, read-only") << int(Qt::Key_5) << 0 << false << false;
        // Moving the caret needs no writable text, unlike Backspace in the next row.
        QTest::newRow("Left, read-only") << int(Qt::Key_Left) << 0 << false << true;
        QTest::newRow("Backspace, read-only") << int(Qt::Key_Backspace) << 0 << false << false;
        QTest::newRow("Alt with a letter: a menu's") << int(Qt::Key_F) << int(Qt::AltModifier) << true << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true << false;
    }

    void claimsItsKeysBeforeShortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, writable);
        // Qt sends ShortcutOverride before it tries the shortcuts, and a widget that accepts it
        // gets the key as an ordinary press. No text is passed here, so claimsShortcut has to know
        // a digit by its key.
        const QKeyEvent event(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers));
        QTEST(claimsShortcut(event, writable), "claimed");
    }
};

// The macro creates the application object before the slots run; the platform's key bindings are
// looked up through it.
QTEST_MAIN(FieldKeysTest)
#include "field_keys_test.moc"
