// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_pick.h"
#include "ui/field/field.h"
#include "ui/message_box_reporter.h"
#include "ui/program_windows.h"
#include "ui/qt_application_title.h"

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// A whole session with the program's own objects, as main() builds them:
// edits, a fault with its message box, a gearbox pick and the About window,
// then the main window is closed and the event loop ends. Under the
// sanitizer build the leak checker looks at everything at exit.
class ProgramSessionTest : public QObject {
    Q_OBJECT

private slots:
    void session()
    {
        MessageBoxReporter reporter(applicationTitle(QStringLiteral("/usr/bin/velirad")));
        ProgramWindows windows(reporter);
        TForm1& Form1 = windows.Form1;
        TForm2& Form2 = windows.Form2;
        Form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form1));

        int boxes = 0;
        int aboutShown = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++boxes;
                box->button(QMessageBox::Ok)->click();
            } else if (modal == &Form2) {
                ++aboutShown;
                Form2.close();
            }
        });
        closer.start(5);

        auto* engine = Form1.findChild<Field*>("dvig");
        engine->selectAll();
        QTest::keyClicks(engine, "3000");
        QCOMPARE(Form1.findChild<Field*>("Edit1")->text(), QString("3.79"));

        auto* teeth = Form1.findChild<Field*>("z2");
        teeth->setFocus(Qt::OtherFocusReason);
        teeth->selectAll();
        QTest::keyClicks(teeth, "0");
        QCOMPARE(boxes, 1);
        QTest::keyClick(teeth, Qt::Key_Backspace);
        QTest::keyClicks(teeth, "13");

        QVERIFY(pickFromList(*Form1.findChild<QComboBox*>("ComboBox1"), 1));
        QCOMPARE(Form1.findChild<Field*>("kpp1")->text(), QString("3.115"));

        Form1.menuBar()->actions().value(0)->trigger();
        QCOMPARE(aboutShown, 1);

        QTimer::singleShot(20, &Form1, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(ProgramSessionTest)
#include "program_session_test.moc"
