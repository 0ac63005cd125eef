// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using Inputs = QList<QPair<QString, QString>>;
// Lets QTest carry the list in a data column. The alias is needed because the comma inside QPair's
// brackets would split the macro's argument.
Q_DECLARE_METATYPE(Inputs)

// Each fault, raised from each way a pass starts, is caught where Qt called
// the handler: it is reported, and the window goes on computing.
class FaultEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void faultIsReportedAndTheWindowGoesOn_data()
    {
        // The test body compares these names as strings, so a row with a name it does not know
        // would start no pass as its entry.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("leastReports");

        const QString divisionByZero = "Floating point division by zero.";
        const QString invalid = "Invalid floating point operation.";
        const QString overflow = "Floating point overflow.";
        const Inputs zeroZ2 = {{"z2", "0"}};
        // Zero over zero is an invalid operation, while a nonzero number over zero is a division
        // by zero, hence z1 is cleared here as well.
        const Inputs zeroReducer = {{"z1", "0"}, {"z2", "0"}};
        // Above the largest double, which is about 1.8e308.
        const Inputs hugeWheel = {{"koleso", "1e309"}};
        for (const QString entry : {"field change", "button", "preset write"}) {
            QTest::addRow("%s, division by zero", qPrintable(entry)) << entry << zeroZ2 << divisionByZero << 1;
            QTest::addRow("%s, invalid operation", qPrintable(entry)) << entry << zeroReducer << invalid << 1;
            QTest::addRow("%s, overflow", qPrintable(entry)) << entry << hugeWheel << overflow << 1;
        }
        // Faults at gear III, met first by the pass nested in the write of gear I's speed.
        QTest::newRow("nested pass, division by zero") << "button" << Inputs{{"kpp3", "0"}} << divisionByZero << 3;
        QTest::newRow("nested pass, invalid operation")
            << "button" << Inputs{{"kpp3", "0"}, {"dvig", "0"}} << invalid << 3;
        // Far below the smallest double but still nonzero in 80-bit extended precision. Rounded to
        // 0 it would raise a division by zero instead of the overflow expected here.
        QTest::newRow("nested pass, overflow") << "button" << Inputs{{"kpp3", "1e-4930"}} << overflow << 3;
    }

    void faultIsReportedAndTheWindowGoesOn()
    {
        QFETCH(QString, entry);
        QFETCH(Inputs, inputs);
        QFETCH(QString, report);
        QFETCH(int, leastReports);

        WindowFixture window;
        QVERIFY(window.show());
        const auto field = [&](const QString& name) { return window.control(name); };
        auto& reporter = window.reporter;

        // Every input but the last is written silently, so no pass starts from a half-filled set.
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            Field* edit = field(inputs[i].first);
            const bool last = i + 1 == inputs.size();
            QString text = inputs[i].second;
            // For a field change, the last input is split: "1e309" is set as "1e30" and the 9 is
            // typed. The other entries write the whole text here and start their pass after the
            // loop.
            const bool typed = entry == "field change" && last;
            const QString keystroke = typed ? QString(text.back()) : QString();
            if (typed) text.chop(1);
            {
                // The blocker ends with this block, before the keystroke, whose change signal has
                // to get through.
                const QSignalBlocker quiet(edit);
                edit->setText(text);
            }
            if (typed) { // the last character is typed, and that keystroke faults
                edit->setFocus(Qt::OtherFocusReason);
                // Puts the caret after the text and drops any selection, so that the typed
                // character is appended and replaces nothing.
                edit->end(false);
                QTest::keyClicks(edit, keystroke);
            }
        }
        if (entry == "button") {
            QTest::mouseClick(window.control<QPushButton>("Button1"), Qt::LeftButton);
        } else if (entry == "preset write") {
            QVERIFY(pickFromList(*window.chooser(), 3));
        }

        // A lower bound, since one entry can run several passes that each report. The loop below
        // still requires every report to be the expected fault.
        QVERIFY(static_cast<int>(reporter.reports.size()) >= leastReports);
        for (const std::string& text : reporter.reports) QCOMPARE(QString::fromStdString(text), report);

        // The window goes on: with sound inputs the next edit computes.
        reporter.reports.clear();
        // Written silently too, so the keystroke further down starts the pass being checked. It
        // turns the 2000 in "dvig" into 20000.
        for (const auto& [name, text] : Inputs{{"z1", "18"}, {"z2", "13"}, {"koleso", "0.94"},
                                               {"kpp3", "1.71"}, {"dvig", "2000"}}) {
            const QSignalBlocker quiet(field(name));
            field(name)->setText(text);
        }
        Field* engine = field("dvig");
        engine->setFocus(Qt::OtherFocusReason);
        engine->end(false);
        QTest::keyClick(engine, Qt::Key_0);
        QVERIFY(reporter.reports.empty());
        // 18 / 13 is 1.3846, shown with two decimals. A fresh value here shows that the pass ran,
        // which an empty report list alone would not.
        QCOMPARE(field("z1_z2")->text(), QString("1.38"));
        QCOMPARE(field("Edit4")->text(), QString("165.59"));
    }
};

QTEST_MAIN(FaultEntriesTest)
#include "fault_entries_test.moc"
