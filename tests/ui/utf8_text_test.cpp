// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/utf8_text.h"

#include <QTest>

// A field's text as the calculation reads it: the bytes Qt's own
// conversion gives, written over the last text in its storage.
class Utf8TextTest : public QObject {
    Q_OBJECT

private slots:
    void givesQtsBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("digits and a point") << QStringLiteral("6.55");
        QTest::newRow("Cyrillic, two bytes each") << QStringLiteral("Дополнительный редуктор");
        QTest::newRow("a character of three bytes") << QStringLiteral("1\u20AC");
        QTest::newRow("a surrogate pair, four bytes") << QString::fromUcs4(U"a\U0001F600b");
        // Both sides of each change of length: the seven characters take 1, 2, 2, 3, 3, 4 and 4
        // bytes.
        QTest::newRow("the last of each length")
            << QString::fromUcs4(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
        // Built from QChar values, since a string literal may not name a lone surrogate.
        QTest::newRow("a high surrogate alone") << QString(QChar(0xD83D)) + u'1';
        QTest::newRow("a low surrogate alone") << u'1' + QString(QChar(0xDE00));
        QTest::newRow("a high surrogate at the end") << u'1' + QString(QChar(0xD83D));
        // The first stands alone and the second pairs with the low one, so a converter must not
        // skip two units after a bad one.
        QTest::newRow("two high surrogates, then a low one") << QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00);
    }

    void givesQtsBytes()
    {
        QFETCH(QString, text);
        // Most rows give fewer bytes than this, so a tail left uncut would show in the comparison.
        std::string out = "left over from a longer text before";
        assignUtf8(out, text);
        QCOMPARE(out, text.toStdString());
    }

    void reusesItsStorage()
    {
        std::string out;
        assignUtf8(out, QString(1000, u'7'));
        const char* storage = out.data();
        // One byte more than before: the first call must have left room to spare, not just the
        // 1000 bytes it needed.
        assignUtf8(out, QString(1001, u'7'));
        // Cast to void pointers because QCOMPARE compares the characters of two char pointers, and
        // the addresses are what matters here.
        QCOMPARE(static_cast<const void*>(out.data()), static_cast<const void*>(storage));
        // A much shorter text must keep the storage as well.
        assignUtf8(out, QStringLiteral("6.55"));
        QCOMPARE(static_cast<const void*>(out.data()), static_cast<const void*>(storage));
        QCOMPARE(out, std::string("6.55"));
    }
};

QTEST_APPLESS_MAIN(Utf8TextTest)
#include "utf8_text_test.moc"
