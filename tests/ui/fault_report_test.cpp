// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"
#include "ui/field/field.h"
#include "ui/message_box_reporter.h"
#include "ui/qt_application_title.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class FaultReportTest : public QObject {
    Q_OBJECT

private slots:
    // A real box: nested passes each show theirs, the outer pass goes on only
    // once it is closed, and the program goes on after the last one.
    void messageBoxesOfANestedFault()
    {
        MessageBoxReporter reporter(applicationTitle("/usr/bin/velirad"));
        TForm1 form(reporter);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        struct Seen {
            QString title, text;
            QMessageBox::Icon icon;
            bool formBlocked;
        };
        QList<Seen> seen;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.append({box->windowTitle(), box->text(), box->icon(), !form.isEnabled() || box->isModal()});
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        closer.start(10);

        // With the start-up texts, Z2 of 0 faults in the outer pass only.
        auto* z2 = form.findChild<Field*>("z2");
        z2->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(z2, "0");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString("velirad"));
        QCOMPARE(seen[0].text, QString("Floating point division by zero."));
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QVERIFY(seen[0].formBlocked);
        QCOMPARE(form.findChild<Field*>("z1_z2")->text(), QString("1"));

        // The program goes on: the next edit computes again.
        QTest::keyClick(z2, Qt::Key_Backspace);
        QTest::keyClicks(z2, "13");
        QCOMPARE(form.findChild<Field*>("Edit1")->text(), QString("2.53"));
        QCOMPARE(seen.size(), 1);
    }
};

QTEST_MAIN(FaultReportTest)
#include "fault_report_test.moc"
