// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field.h"
#include "ui/gearbox_chooser.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// Ends the test program if a case runs longer than it may: a screen
// reader's question that never returns fails the test instead of stalling
// the run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : what_(QTest::currentTestFunction() + QByteArray(" ") + QTest::currentDataTag()),
          thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", what_.constData(),
                               static_cast<long long>(limit.count()));
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    QByteArray what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

using Pieces = QList<std::pair<qsizetype, qsizetype>>;

// Pieces that follow one another from start to end, cut at the given places.
Pieces cutAt(QList<qsizetype> cuts, qsizetype length)
{
    cuts << 0 << length;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    Pieces pieces;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) pieces << std::pair{cuts[i], cuts[i + 1]};
    return pieces;
}

// The rules, written over the whole text at once: grapheme clusters of the
// text with control characters shown as spaces; words (letters, digits and
// underscores, joined by a point, comma or apostrophe between two digits,
// or a point or apostrophe between two letters) and the gaps between them;
// sentences that end after the spaces that follow ".", "!" or "?"; and
// one line.
Pieces referencePieces(const QString& text, QAccessible::TextBoundaryType type)
{
    QList<qsizetype> cuts;
    switch (type) {
    case QAccessible::CharBoundary: {
        QString shown = text;
        for (QChar& c : shown)
            if (c.unicode() < 0x20 && c.unicode() != u'\t') c = u' ';
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) cuts << at;
        break;
    }
    case QAccessible::WordBoundary: {
        static const QRegularExpression word(QStringLiteral(
            "(?:[\\p{L}\\p{M}\\p{N}_]|(?<=\\p{N})[.,;'\\x{2019}](?=\\p{N})|(?<=[\\p{L}\\p{M}])[.'\\x{2019}](?=[\\p{L}\\p{M}]))+"));
        for (const QRegularExpressionMatch& match : word.globalMatch(text))
            cuts << match.capturedStart() << match.capturedEnd();
        break;
    }
    case QAccessible::SentenceBoundary: {
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?\\x{2026}\\x{203C}\\x{2047}-\\x{2049}][\\s\\x00-\\x1f]+(?=[^\\s\\x00-\\x1f])"));
        for (const QRegularExpressionMatch& match : sentenceEnd.globalMatch(text)) cuts << match.capturedEnd();
        break;
    }
    default:
        break;
    }
    return text.isEmpty() ? Pieces{} : cutAt(cuts, text.size());
}

QString describe(qsizetype start, qsizetype end, const QString& piece)
{
    return QStringLiteral("%1..%2 \"%3\"").arg(start).arg(end).arg(piece.left(40));
}

// Checks a text interface's pieces of one kind at, before and after every
// offset from first to last against the pieces of the rule: the piece holding the character
// at the offset (at the end, the last piece, or no character), and its
// neighbours. No piece is -1..-1 and empty.
void checkEveryOffset(QAccessibleTextInterface* accessible, const QString& text, QAccessible::TextBoundaryType type,
                      qsizetype firstOffset, qsizetype lastOffset)
{
    const Pieces pieces = referencePieces(text, type);
    const qsizetype length = text.size();
    QList<qsizetype> pieceOf(length, 0);
    for (qsizetype k = 0; k < pieces.size(); ++k)
        for (qsizetype i = pieces[k].first; i < pieces[k].second; ++i) pieceOf[i] = k;
    const auto wanted = [&](qsizetype k) {
        return k < 0 || k >= pieces.size() ? std::pair<qsizetype, qsizetype>(-1, -1) : pieces[k];
    };
    for (qsizetype offset = firstOffset; offset <= std::min(lastOffset, length); ++offset) {
        // The index of the piece at the offset; at the end, one past the
        // last character, or the last piece.
        qsizetype k = pieces.size();
        if (offset < length) k = pieceOf[offset];
        else if (type != QAccessible::CharBoundary) k = pieces.size() - 1;
        const struct {
            const char* side;
            qsizetype piece;
            QString (QAccessibleTextInterface::*ask)(int, QAccessible::TextBoundaryType, int*, int*) const;
        } sides[] = {{"at", k, &QAccessibleTextInterface::textAtOffset},
                     {"before", k - 1, &QAccessibleTextInterface::textBeforeOffset},
                     {"after", k + 1, &QAccessibleTextInterface::textAfterOffset}};
        for (const auto& side : sides) {
            int start = -2;
            int end = -2;
            const QString piece = (accessible->*side.ask)(static_cast<int>(offset), type, &start, &end);
            const auto [from, to] = wanted(side.piece);
            const bool same = start == from && end == to
                && (from < 0 ? piece.isEmpty() : QStringView(piece) == QStringView(text).mid(from, to - from));
            if (same) continue;
            QFAIL(qPrintable(QStringLiteral("%1 offset %2, boundary %3: %4, expected %5")
                                 .arg(side.side).arg(offset).arg(int(type))
                                 .arg(describe(start, end, piece),
                                      describe(from, to, from < 0 ? QString() : text.mid(from, to - from)))));
        }
    }
}

QString repeatedTo(const QString& part, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length) text += part;
    text.truncate(length);
    return text;
}

const QAccessible::TextBoundaryType everyType[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                                                   QAccessible::ParagraphBoundary};

} // namespace

// What a screen reader asks of a text, a field's and the gearbox chooser's
// box alike: its characters, words, sentences and line at, before and after
// every offset, its attributes and its size.
class TextBoundariesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        // The chooser's box is a line edit, which lays out its whole text
        // on every change: it gets the shorter texts.
        QTest::addColumn<bool>("alsoInTheChooser");
        // The kinds of piece checked at every offset: all of them, or, for
        // the long text, one a row (the characters, the slowest to ask for,
        // in quarters of the offsets), so that the rows run side by side.
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<qsizetype>("firstOffset");
        QTest::addColumn<qsizetype>("lastOffset");
        constexpr qsizetype end = std::numeric_limits<qsizetype>::max();
        QList<int> all;
        for (QAccessible::TextBoundaryType type : everyType) all << int(type);
        QTest::newRow("empty") << QString() << true << all << qsizetype(0) << end;
        QTest::newRow("one character") << QStringLiteral("7") << true << all << qsizetype(0) << end;
        QTest::newRow("digits") << QStringLiteral("2000") << true << all << qsizetype(0) << end;
        QTest::newRow("decimal") << QStringLiteral("6.55") << true << all << qsizetype(0) << end;
        QTest::newRow("exponent and signs") << QStringLiteral("-1.5e+300 +.5 5.") << true << all << qsizetype(0) << end;
        QTest::newRow("words with spaces") << QStringLiteral("  ab  cd_e 1,5 x'y ") << true << all << qsizetype(0) << end;
        QTest::newRow("Cyrillic with a hyphen") << QStringLiteral("ГАЗ-53") << true << all << qsizetype(0) << end;
        QTest::newRow("Cyrillic words") << QStringLiteral("Перед. число КПП") << true << all << qsizetype(0) << end;
        QTest::newRow("sentences") << QStringLiteral("Первое. Второе!  Третье? конец... 6.5 ") << true << all << qsizetype(0) << end;
        QTest::newRow("CR LF") << QStringLiteral("1\r\n2 \r\n") << true << all << qsizetype(0) << end;
        QTest::newRow("combining mark and surrogates") << QStringLiteral("e\u0301 \U0001D7D9\U0001D7DA x") << true << all << qsizetype(0) << end;
        QTest::newRow("right to left") << QStringLiteral("\u05D0\u05D1 12. \u05D2") << true << all << qsizetype(0) << end;
        const QString million = repeatedTo(QStringLiteral("12.5 abc. 7,5 Дд! \r\n"), 1'000'000);
        for (qsizetype quarter = 0; quarter < 4; ++quarter) {
            const qsizetype first = quarter * 250'000, last = quarter == 3 ? end : first + 249'999;
            QTest::addRow("a million characters, characters at offsets from %lld", static_cast<long long>(first))
                << million << false << QList<int>{int(QAccessible::CharBoundary)} << first << last;
        }
        const std::pair<const char*, QAccessible::TextBoundaryType> kinds[] = {
            {"words", QAccessible::WordBoundary}, {"sentences", QAccessible::SentenceBoundary},
            {"line", QAccessible::LineBoundary}, {"paragraph", QAccessible::ParagraphBoundary}};
        for (const auto& [kind, type] : kinds)
            QTest::addRow("a million characters, %s", kind)
                << million << false << QList<int>{int(type)} << qsizetype(0) << end;
    }

    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(bool, alsoInTheChooser);
        QFETCH(QList<int>, types);
        QFETCH(qsizetype, firstOffset);
        QFETCH(qsizetype, lastOffset);
        const Watchdog watchdog(std::chrono::seconds(240));
        Field field;
        field.setText(text);
        GearboxChooser chooser;
        if (alsoInTheChooser) chooser.box()->setText(text);
        QList<QWidget*> boxes{&field};
        if (alsoInTheChooser) boxes << chooser.box();
        for (QWidget* box : boxes) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible);
            QAccessibleTextInterface* textInterface = accessible->textInterface();
            QVERIFY(textInterface);
            QCOMPARE(textInterface->characterCount(), text.size());
            for (int type : types) {
                checkEveryOffset(textInterface, text, QAccessible::TextBoundaryType(type), firstOffset, lastOffset);
                if (QTest::currentTestFailed()) return;
            }
            int start = -2;
            int end = -2;
            QCOMPARE(textInterface->textAtOffset(0, QAccessible::NoBoundary, &start, &end), text);
            // One run without attributes covers the text from any offset.
            for (qsizetype offset : {qsizetype(0), text.size() / 2, text.size()}) {
                QCOMPARE(textInterface->attributes(static_cast<int>(offset), &start, &end), QString());
                QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
            }
        }
    }

    // A single word of a million digits, asked for at its end and inside,
    // answers with the word, not by walking the text once per character.
    void longWordAtItsEnd()
    {
        const Watchdog watchdog(std::chrono::seconds(60));
        Field field;
        field.setText(QString(1'000'000, u'7'));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
        for (int offset : {1'000'000, 999'999, 500'000, 0}) {
            int start = -2;
            int end = -2;
            QCOMPARE(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end).size(), 1'000'000);
            QCOMPARE(std::pair(start, end), std::pair(0, 1'000'000));
            QCOMPARE(text->textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end).size(), 1'000'000);
        }
        int start = -2;
        int end = -2;
        QCOMPARE(text->textBeforeOffset(-1, QAccessible::CharBoundary, &start, &end), QStringLiteral("7"));
        QCOMPARE(std::pair(start, end), std::pair(999'999, 1'000'000));
    }

    // -2 asks at the caret, -1 at the text's end.
    void caretAndEndOffsets()
    {
        Field field;
        field.setText(QStringLiteral("12 34"));
        field.setCursorPosition(1);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
        int start = -2;
        int end = -2;
        QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("12"));
        QCOMPARE(text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), QStringLiteral("34"));
        QCOMPARE(text->cursorPosition(), 1);
    }
};

QTEST_MAIN(TextBoundariesTest)
#include "text_boundaries_test.moc"
