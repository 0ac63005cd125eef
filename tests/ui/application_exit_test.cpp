// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_reporter.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class ApplicationExitTest : public QObject {
    Q_OBJECT

private slots:
    // Closing the main window ends the event loop with code 0, though the
    // hidden About window still exists.
    void closingTheMainWindowEndsTheEventLoop()
    {
        velirad::RecordingReporter reporter;
        TForm1 form(reporter);
        TForm2 about(&form);
        form.setAboutWindow(&about);
        form.show();
        QTimer::singleShot(50, &form, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(ApplicationExitTest)
#include "application_exit_test.moc"
