// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/changed_span.h"

#include <QRandomGenerator>
#include <QTest>

// Whether an edit of several insertions and removals left the characters
// the text had, told from the span it touched, against a copy of the whole
// text. Short texts of two letters come back to themselves often.
class ChangedSpanTest : public QObject {
    Q_OBJECT

private slots:
    void tellsWhatAWholeCopyTells_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u}) QTest::addRow("seed %u", seed) << seed;
    }

    void tellsWhatAWholeCopyTells()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const auto letters = [&random](qsizetype count) {
            QString text;
            for (qsizetype i = 0; i < count; ++i) text += random.bounded(2) ? u'a' : u'b';
            return text;
        };
        int same = 0;
        for (int edit = 0; edit < 20000; ++edit) {
            QString text = letters(random.bounded(7));
            const QString original = text;
            ChangedSpan span;
            QStringList steps;
            for (int step = random.bounded(1, 5); step > 0; --step) {
                const auto position = static_cast<qsizetype>(random.bounded(static_cast<int>(text.size()) + 1));
                if (random.bounded(2) == 0 && position < text.size()) {
                    const QString removed = text.sliced(position, random.bounded(1, static_cast<int>(text.size() - position) + 1));
                    steps << QStringLiteral("remove \"%1\" at %2").arg(removed).arg(position);
                    span.removing(text, position, removed);
                    text.remove(position, removed.size());
                } else {
                    const QString inserted = letters(random.bounded(1, 4));
                    steps << QStringLiteral("insert \"%1\" at %2").arg(inserted).arg(position);
                    span.inserting(text, position, inserted.size());
                    text.insert(position, inserted);
                }
            }
            same += text == original;
            if (span.unchanged(text) != (text == original))
                QFAIL(qPrintable(QStringLiteral("\"%1\", then %2: told %3").arg(original, steps.join(", "))
                                     .arg(span.unchanged(text) ? "the same" : "changed")));
        }
        // The sequences came back to their text often enough to matter.
        QVERIFY2(same > 400, qPrintable(QString::number(same)));
    }
};

QTEST_APPLESS_MAIN(ChangedSpanTest)
#include "changed_span_test.moc"
