// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_editor.h"

#include <QTest>

namespace {

class Unobserved final : public FieldEditor::Observer {
public:
    void onTextInserted(qsizetype, QStringView) override {}
    void onTextRemoved(qsizetype, QStringView) override {}
    void onTextReplaced(const QString&, const QString&) override {}
    void onTextChanged(bool, bool) override {}
    void onSelectionChanged() override {}
    void onCursorMoved(qsizetype, qsizetype) override {}
};

// The texts the field shows undo after undo, back to where the history ends.
QStringList undoneTexts(FieldEditor& editor)
{
    QStringList texts;
    while (editor.isUndoAvailable()) {
        editor.undo();
        texts << editor.text();
    }
    return texts;
}

} // namespace

// The undo history keeps at most FieldEditor::historyLimit characters in the
// steps older than the newest undo, dropping the oldest first; the newest
// undo is always whole.
class UndoHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEverythingWithinTheLimit()
    {
        Unobserved observer;
        FieldEditor editor(observer);
        const QString half(FieldEditor::historyLimit / 2 - 10, u'7');
        editor.paste(half);
        editor.selectAll();
        editor.del();
        editor.paste(QStringLiteral("12"));
        QCOMPARE(undoneTexts(editor), (QStringList{QString(), half, QString()}));
    }

    // A long text pasted and cleared again and again: one undo brings back
    // the last clearing, the one before it the last paste; what came
    // before is gone, however many cycles there were.
    void dropsTheOldestStepsFirst()
    {
        Unobserved observer;
        FieldEditor editor(observer);
        const qsizetype length = FieldEditor::historyLimit - 10;
        for (const QChar digit : {u'1', u'2', u'3', u'4'}) {
            editor.paste(QString(length, digit));
            editor.selectAll();
            editor.del();
        }
        QCOMPARE(undoneTexts(editor), (QStringList{QString(length, u'4'), QString()}));
    }

    // A paste over a long selection, both past the limit: its undo still
    // puts the selected text back, not an empty field.
    void theNewestUndoIsWhole()
    {
        Unobserved observer;
        FieldEditor editor(observer);
        const QString before(2 * FieldEditor::historyLimit, u'5');
        editor.setText(before);
        editor.selectAll();
        editor.paste(QString(2 * FieldEditor::historyLimit, u'6'));
        QCOMPARE(undoneTexts(editor), QStringList{before});
    }

    // Steps without characters (caret moves between typed digits) count too.
    void boundsStepsWithoutCharacters()
    {
        Unobserved observer;
        FieldEditor editor(observer);
        for (qsizetype i = 0; i < FieldEditor::historyLimit; ++i) {
            editor.insert(QStringLiteral("1"));
            editor.moveCursor(0, false);
        }
        int undos = 0;
        while (editor.isUndoAvailable()) {
            editor.undo();
            ++undos;
        }
        QVERIFY2(undos < FieldEditor::historyLimit / 2, qPrintable(QString::number(undos)));
        QVERIFY(undos > 0);
    }
};

QTEST_APPLESS_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"
