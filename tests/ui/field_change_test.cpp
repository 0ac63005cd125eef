// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/clipboard_pastes.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

// A user's edit raises a field's change, and so runs a pass, only when the
// text after it differs from the text before it: an edit that puts back
// the same text runs nothing. Every row starts at start-up in kpp4 ("1"),
// where any pass would replace the five speeds' start-up texts.
class FieldChangeTest : public QObject {
    Q_OBJECT

private:
    enum class Edit { TypeOverSelection, Paste, Cut, Undo, Redo, Drop, InputMethodCommit };

    static void drop(Field* field, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        const QPointF at(field->width() - 2, field->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &dropped);
    }
    static void commit(Field* field, const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
    }

    // Makes the edit; same says whether it leaves the text as it was.
    // Any steps before the edit itself are done before counting starts.
    static void prepare(Field* field, Edit edit, bool same)
    {
        field->selectAll();
        if (edit == Edit::Undo || edit == Edit::Redo) {
            WindowFixture::type(same ? "1" : "5");
            if (edit == Edit::Redo) WindowFixture::key(Qt::Key_Z, Qt::ControlModifier);
        }
        if (edit == Edit::Cut && same) field->deselect();
        if (edit == Edit::Drop) field->deselect();
    }
    static void make(Field* field, Edit edit, bool same)
    {
        switch (edit) {
        case Edit::TypeOverSelection: WindowFixture::type(same ? "1" : "2"); break;
        case Edit::Paste:
            QApplication::clipboard()->setText(same ? "1" : "2.5");
            WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
            break;
        case Edit::Cut: WindowFixture::key(Qt::Key_X, Qt::ControlModifier); break;
        case Edit::Undo: WindowFixture::key(Qt::Key_Z, Qt::ControlModifier); break;
        case Edit::Redo: WindowFixture::key(Qt::Key_Y, Qt::ControlModifier); break;
        case Edit::Drop: drop(field, same ? "" : "5"); break;
        case Edit::InputMethodCommit: commit(field, same ? "1" : "3"); break;
        }
    }

private slots:
    void passRunsOnlyWhenTheTextChanges_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("after");
        const auto rows = [](const char* name, Edit edit, const char* sameText, const char* otherText) {
            QTest::addRow("%s, same text", name) << int(edit) << true << QString(sameText);
            QTest::addRow("%s, other text", name) << int(edit) << false << QString(otherText);
        };
        rows("typing over the selection", Edit::TypeOverSelection, "1", "2");
        rows("paste over the selection", Edit::Paste, "1", "2.5");
        rows("cut", Edit::Cut, "1", "");
        rows("undo", Edit::Undo, "1", "1");
        rows("redo", Edit::Redo, "1", "5");
        rows("drop", Edit::Drop, "1", "15");
        rows("input method commit over the selection", Edit::InputMethodCommit, "1", "3");
    }

    void passRunsOnlyWhenTheTextChanges()
    {
        QFETCH(int, edit);
        QFETCH(bool, same);
        QFETCH(QString, after);
        WindowFixture window;
        QVERIFY(window.show());
        Field* field = window.control(QStringLiteral("kpp4"));
        field->setFocus(Qt::TabFocusReason);
        prepare(field, Edit(edit), same);
        const QStringList before = window.fieldTexts();

        int changes = 0;
        for (Field* each : window.form->findChildren<Field*>())
            connect(each, &Field::changed, this, [&changes] { ++changes; });
        make(field, Edit(edit), same);

        QCOMPARE(field->text(), after);
        if (same) {
            QCOMPARE(changes, 0);
            QCOMPARE(window.fieldTexts(), before);
        } else {
            // The edit's own change, then the passes' writes of the speeds.
            QVERIFY2(changes > 1, qPrintable(QString::number(changes)));
            // kpp4 drives the fourth speed.
            const auto edit4 = static_cast<qsizetype>(velirad::fieldIndex(velirad::field::Edit4));
            QVERIFY(window.text(QStringLiteral("Edit4")) != before[edit4]);
        }
    }

    // A cell copied from a spreadsheet reads as its number: a paste keeps
    // the first line, without a leading byte-order mark. When that is the
    // text the field held, nothing changes.
    void pasteKeepsTheFirstLineOfACopiedCell_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::addRow("a cell with its line break") << QStringLiteral("12\n") << QStringLiteral("12");
        QTest::addRow("lines, CR LF") << QStringLiteral("12\r\n34\r\n") << QStringLiteral("12");
        QTest::addRow("a byte-order mark") << QStringLiteral("\uFEFF12") << QStringLiteral("12");
        QTest::addRow("the same text, in a cell") << QStringLiteral("\uFEFF1\r\n") << QStringLiteral("1");
    }

    void pasteKeepsTheFirstLineOfACopiedCell()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        WindowFixture window;
        QVERIFY(window.show());
        Field* field = window.control(QStringLiteral("kpp4"));
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        int changes = 0;
        connect(field, &Field::changed, this, [&changes] { ++changes; });
        QApplication::clipboard()->setText(clipboard);
        WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), after);
        QCOMPARE(changes, after == u"1" ? 0 : 1);
        if (after != u"1") window.expected.edit("kpp4", after.toStdString());
        QCOMPARE(window.fieldTexts(), window.expectedTexts());
    }

    // The clipboard as the X clipboard holds it, UTF-8 bytes: the field
    // keeps the text the Windows program keeps for the same clipboard,
    // whatever marks Qt's reading of UTF-8 would drop.
    void pasteOfClipboardBytesGivesWhatTheWindowsProgramGives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("after");
        for (const velirad::ClipboardPaste& paste : velirad::clipboardPastes)
            QTest::addRow("%s", paste.name) << QStringView(paste.clipboard).toUtf8() << QStringView(paste.field).toString();
    }

    void pasteOfClipboardBytesGivesWhatTheWindowsProgramGives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, after);
        WindowFixture window;
        QVERIFY(window.show());
        Field* field = window.control(QStringLiteral("most"));
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
        QApplication::clipboard()->setMimeData(data);
        WindowFixture::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), after);
        window.expected.edit("most", after.toStdString());
        QCOMPARE(window.fieldTexts(), window.expectedTexts());
    }
};

QTEST_MAIN(FieldChangeTest)
#include "field_change_test.moc"
