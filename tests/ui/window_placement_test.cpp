// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "ui/qt_placement.h"

#include <QScreen>

// Both windows open wholly inside the screen's available area, at whatever
// size the screen and scale factor give it; where the laid-out position
// keeps them inside, they are exactly there. CTest runs this on virtual
// screens of several sizes and with several scale factors.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private:
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Where the window must be: as laid out if the whole of it fits there,
    // else moved by the least distance along each axis.
    static QPoint expected(QPoint laidOut, QSize size)
    {
        const QRect available = area();
        QPoint at = laidOut;
        if (at.x() + size.width() > available.right() + 1) at.setX(available.right() + 1 - size.width());
        if (at.y() + size.height() > available.bottom() + 1) at.setY(available.bottom() + 1 - size.height());
        return at;
    }

private slots:
    void mainWindowIsOnTheScreen()
    {
        WindowFixture window;
        QVERIFY(window.show());
        const QRect frame = window.form->frameGeometry();
        QVERIFY2(area().contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(frame.topLeft(), expected({882, 165}, frame.size()));
        QCOMPARE(window.form->size(), QSize(370, 359));
    }

    void aboutWindowIsOnTheScreen()
    {
        WindowFixture window;
        QVERIFY(window.show());
        QRect frame;
        QTimer::singleShot(0, window.about, [&] {
            frame = window.about->frameGeometry();
            window.about->close();
        });
        window.form->N1Click();
        QVERIFY2(area().contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(frame.topLeft(), expected({943, 203}, frame.size()));
    }

    void positionInsideMovesTheLeastDistance_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("inside");
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        QTest::newRow("touching the corner stays") << QRect(500, 400, 300, 200) << QPoint(500, 400);
        QTest::newRow("past the right edge") << QRect(700, 100, 300, 200) << QPoint(500, 100);
        QTest::newRow("past the bottom right corner") << QRect(882, 565, 378, 382) << QPoint(422, 218);
        QTest::newRow("above and left") << QRect(-50, -20, 300, 200) << QPoint(0, 0);
        QTest::newRow("taller than the area keeps its top inside") << QRect(100, 300, 300, 900) << QPoint(100, 0);
    }

    void positionInsideMovesTheLeastDistance()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, inside);
        QCOMPARE(positionInside(frame, QRect(0, 0, 800, 600)), inside);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
