// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory over a long session through the real windows: random
// edits of the fields, some of them faulting into real message boxes, and
// gearbox picks. Prints the resident size every 1000 edits. Run it on a
// display with the accessibility bridge on to see what the bridge keeps:
//   QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- xvfb-run -a velirad_session_memory 20000 [pastes]
// With "pastes", one edit in twenty pastes 20,000 to 40,000 characters.
#include "bench/process_memory.h"
#include "ui/Unit1.h"
#include "ui/field/field.h"
#include "ui/message_box_reporter.h"
#include "ui/qt_application_title.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int edits = argc > 1 ? std::atoi(argv[1]) : 20000;
    const bool pastes = argc > 2 && std::string(argv[2]) == "pastes";
    MessageBoxReporter reporter(applicationTitle(QStringLiteral("/usr/bin/velirad")));
    TForm1 form(reporter);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    // The bridge to the accessibility bus comes up once the event loop runs.
    QTest::qWait(500);

    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
            // No window manager gives the activation back on a bare X server.
            form.activateWindow();
        }
    });
    closer.start(0);

    const QList<Field*> fields = form.findChildren<Field*>(Qt::FindDirectChildrenOnly) +
                                     form.centralWidget()->findChildren<Field*>(Qt::FindDirectChildrenOnly);
    auto* chooser = form.findChild<QComboBox*>("ComboBox1");
    QRandomGenerator random(7);
    const QStringList texts = {"0", "1", "2000", "0.94", "15.5", "3.09", "13", "18", "abc", "1e5000", "-2", "0.5"};
    std::printf("edits\tresident kB\tmessage boxes\n%d\t%ld\t%d\n", 0, statusKilobytes("VmRSS:"), boxes);
    for (int edit = 1; edit <= edits; ++edit) {
        if (!form.isActiveWindow() && !QTest::qWaitFor([&] { return form.isActiveWindow(); }, 1000)) {
            std::fprintf(stderr, "the main window did not become active again\n");
            return 1;
        }
        if (random.bounded(4) == 0) {
            // A zero tooth count divides by zero in every pass until it is mended.
            Field* teeth = form.findChild<Field*>("z2");
            teeth->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(teeth, teeth->text() == "0" ? "13" : "0");
        } else if (pastes && random.bounded(20) == 0) {
            // A long paste: the field's text and its undo history hold it.
            Field* field = fields[random.bounded(fields.size())];
            field->setFocus(Qt::TabFocusReason);
            QApplication::clipboard()->setText(QString(20'000 + random.bounded(20'000), QChar(u'0' + random.bounded(10))));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (random.bounded(20) == 0) {
            chooser->setFocus(Qt::TabFocusReason);
            QTest::keyClick(chooser, random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            Field* field = fields[random.bounded(fields.size())];
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, texts[random.bounded(texts.size())]);
        }
        if (edit % 1000 == 0) {
            QApplication::processEvents();
            std::printf("%d\t%ld\t%d\n", edit, statusKilobytes("VmRSS:"), boxes);
            std::fflush(stdout);
        }
    }
    return 0;
}
