// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_title.h"

#include <QTest>

// The title of the program's message boxes, from its executable's name.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pins one rule: the folders go, the name ends at its first full stop, the first
    // letter keeps its case and the rest become lower case. So "/opt/VELIRAD" gives "V" and
    // "elirad", and "/tmp/vELIRAD" gives "velirad".
    void titleFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed program") << "/usr/bin/velirad" << "velirad";
        QTest::newRow("windows executable") << "C:/Program Files/Velirad/Velirad.exe" << "Velirad";
        QTest::newRow("upper case after the first letter") << "/opt/VELIRAD" << "Velirad";
        QTest::newRow("up to the first full stop") << "/tmp/velirad.test.bin" << "velirad";
        QTest::newRow("first letter kept lower") << "/tmp/vELIRAD" << "velirad";
        QTest::newRow("cyrillic letters") << "/tmp/ВЕЛИРАД.EXE" << "Велирад";
    }
    void titleFromTheExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }
};

// No application object is created, since the function under test gets its path as an argument.
QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
