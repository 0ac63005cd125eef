// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window rules' layout table against the Designer layouts the Qt
// program is built from, and their letter case against Qt's.
#include "calc/fields/field_set.h"
#include "ui/utf8_text.h"
#include "window_rules/letter_case.h"
#include "window_rules/window_layout.h"

#include <QFile>
#include <QHash>
#include <QRect>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// What a Designer layout says of each widget: its class, geometry and
// texts by property name; and its tab stops, in order.
struct DesignerLayout {
    struct Widget {
        QString className;
        QRect geometry;
        QHash<QString, QString> strings;
    };
    // Keyed by the widget's object name, the same name the layout table uses for its controls.
    QHash<QString, Widget> widgets;
    QStringList tabStops;
};

// Reads the file in one forward pass: start tags open widgets and properties, end tags close them,
// and each value goes to the innermost open widget. An unreadable or malformed file ends the whole
// run through qFatal, so a caller never compares a half-read layout.
DesignerLayout readLayout(const QString& file)
{
    QFile source(QStringLiteral(VELIRAD_UI_DIR "/") + file);
    if (!source.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
    DesignerLayout layout;
    QXmlStreamReader xml(&source);
    // Used as a stack: a child widget is pushed on top of its parent, and the parent is last again
    // once the child ends.
    QStringList open; // the widgets the reader is inside
    bool inItem = false; // a chooser's item has a text of its own
    QString property;
    QHash<QString, int> rect;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString tag = xml.name().toString();
        if (xml.isStartElement()) {
            if (tag == u"widget") {
                open << xml.attributes().value(QLatin1String("name")).toString();
                layout.widgets[open.last()].className = xml.attributes().value(QLatin1String("class")).toString();
            } else if (tag == u"item") {
                inItem = true;
            } else if (tag == u"property") {
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (tag == u"string" && !open.isEmpty() && !property.isEmpty() && !inItem) {
                // readElementText also consumes the closing tag, so the end branch below never
                // sees the elements read this way. The property name must still be set here, since
                // it is the key the text is stored under.
                layout.widgets[open.last()].strings[property] = xml.readElementText();
            } else if (tag == u"tabstop") {
                layout.tabStops << xml.readElementText();
            } else if (property == u"geometry" && (tag == u"x" || tag == u"y" || tag == u"width" || tag == u"height")) {
                rect[tag] = xml.readElementText().toInt();
            }
        } else if (xml.isEndElement()) {
            if (tag == u"widget") open.removeLast();
            if (tag == u"item") inItem = false;
            if (tag == u"property") {
                // The four numbers arrive as separate elements, so the rectangle can be built only
                // when the property closes.
                if (property == u"geometry" && !open.isEmpty())
                    layout.widgets[open.last()].geometry = QRect(rect[QStringLiteral("x")], rect[QStringLiteral("y")], rect[QStringLiteral("width")], rect[QStringLiteral("height")]);
                // Cleared so that a later string or number outside a property is not filed under
                // this one.
                property.clear();
            }
        }
    }
    // atEnd() is also true after a parse error, so leaving the loop does not by itself mean the
    // file was read to its end.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(file), qPrintable(xml.errorString()));
    return layout;
}

QRect toQRect(velirad::layout::Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowTableIsTheDesignerLayout()
    {
        using velirad::layout::Kind;
        const DesignerLayout designer = readLayout(QStringLiteral("Unit1.ui"));
        // The layout is const, so looking up a missing name gives a default widget and inserts
        // nothing; the geometry comparison then fails unless the table's rectangle is empty too.
        const auto& window = designer.widgets[QStringLiteral("TForm1")];
        QCOMPARE(window.geometry, toQRect(velirad::layout::mainWindow));
        QCOMPARE(window.strings[QStringLiteral("windowTitle")], fromUtf8(velirad::layout::mainWindowTitle));
        // Also decides which widgets count as controls in the reverse check below; a new Kind
        // needs its class here.
        const QHash<Kind, QString> classes = {{Kind::Caption, QStringLiteral("QLabel")},
                                              {Kind::Field, QStringLiteral("Field")},
                                              {Kind::Button, QStringLiteral("QPushButton")},
                                              {Kind::Chooser, QStringLiteral("GearboxChooser")}};
        QStringList tabled;
        for (const auto& control : velirad::layout::mainWindowControls) {
            const QString name = fromUtf8(control.name);
            tabled << name;
            QVERIFY2(designer.widgets.contains(name), qPrintable(name));
            const auto& widget = designer.widgets[name];
            QCOMPARE(widget.className, classes[control.kind]);
            QCOMPARE(widget.geometry, toQRect(control.rect));
            const QString text = widget.strings[QStringLiteral("text")];
            // A field's expected text comes from the startup texts, not from the table's own text.
            const QString expected = control.kind == Kind::Field
                ? fromUtf8(velirad::fieldStartupTexts[velirad::fieldIndex(control.name)].text)
                : fromUtf8(control.text);
            QCOMPARE(text, expected);
        }
        // Every control of the layout is in the table.
        QStringList laidOut;
        // Widgets of other classes, such as the window itself, are passed over.
        for (auto widget = designer.widgets.cbegin(); widget != designer.widgets.cend(); ++widget)
            if (classes.values().contains(widget->className)) laidOut << widget.key();
        // QHash iterates in no fixed order, so both lists are sorted first. A name listed twice in
        // the table still fails, as the lists keep duplicates.
        laidOut.sort();
        tabled.sort();
        QCOMPARE(laidOut, tabled);

        QStringList order;
        for (auto name : velirad::layout::mainWindowTabOrder) order << fromUtf8(name);
        // Compared unsorted, because here the sequence itself is what is tested.
        QCOMPARE(designer.tabStops, order);
    }

    void aboutWindowTableIsTheDesignerLayout()
    {
        const DesignerLayout designer = readLayout(QStringLiteral("Unit2.ui"));
        const auto& window = designer.widgets[QStringLiteral("TForm2")];
        QCOMPARE(window.geometry, toQRect(velirad::layout::aboutWindow));
        QCOMPARE(window.strings[QStringLiteral("windowTitle")], fromUtf8(velirad::layout::aboutWindowTitle));
        const auto& memo = designer.widgets[fromUtf8(velirad::layout::aboutMemo.name)];
        QCOMPARE(memo.className, QStringLiteral("QPlainTextEdit"));
        QCOMPARE(memo.geometry, toQRect(velirad::layout::aboutMemo.rect));
        QCOMPARE(memo.strings[QStringLiteral("plainText")], fromUtf8(velirad::layout::aboutMemo.text));
    }

    // Where the rules give a small form, it is Qt's; and every capital of
    // the scripts the chooser's items and the titles use has Qt's small form.
    void letterCaseIsQts()
    {
        // The counter is wider than the 16-bit unit: a char16_t would wrap from 0xFFFF to 0 and
        // the loop would never end.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            const auto unit = static_cast<char16_t>(c);
            const char16_t lower = velirad::toLowerCase(unit);
            // The Latin capitals and two Cyrillic blocks: U+0410 has its small form at U+0430,
            // 0x20 higher, while U+0401 has it at U+0451, 0x50 higher.
            const bool covered = (c >= u'A' && c <= u'Z') || (c >= 0x410 && c <= 0x42F) || (c >= 0x400 && c <= 0x40F);
            // A unit outside these ranges that the rules leave unchanged is not compared, even
            // where Qt would change it.
            if (lower != unit || covered)
                QVERIFY2(lower == QChar(unit).toLower().unicode(), qPrintable(QString::number(c, 16)));
        }
    }
};

// No application object is created; the tests only read files and compare values.
QTEST_APPLESS_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
