// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"
#include "tests/ui/try_compare.h"
#include "ui/qt_translations.h"

#include <QFile>
#include <QMenu>
#include <QXmlStreamReader>

namespace {

// Every text a layout file gives a control: which control, which property,
// and the text, as Designer stores them.
struct LayoutText {
    QString control;
    // The property's name, or "item N" for an entry of a list, counted from 0.
    QString property;
    QString text;
};

// Reads the layout in one pass, keeping track of the enclosing control, the current property and
// the list entry. A file that cannot be opened or parsed ends the test program, so a bad path
// cannot look like a layout without texts.
QList<LayoutText> layoutTexts(const QString& path)
{
    // Strings of other properties are skipped.
    static const QStringList textProperties = {"text", "title", "windowTitle", "plainText", "currentText",
                                               "accessibleName", "accessibleDescription", "toolTip"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<LayoutText> texts;
    // A stack of the open widget and action elements. The innermost one, at the end, owns the text
    // being read.
    QStringList controls;
    QString property;
    // Stays at -1 until an item element opens. Entering or leaving a control resets it, so each
    // control's entries are numbered from 0.
    int item = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"widget" || name == u"action") {
                controls << xml.attributes().value("name").toString();
                item = -1;
            } else if (name == u"item") {
                ++item;
            } else if (name == u"property") {
                property = xml.attributes().value("name").toString();
            } else if (name == u"string" && textProperties.contains(property)) {
                // `readElementText` moves the reader to the string's end tag, so the loop goes on
                // with the closing property tag.
                texts.push_back({controls.last(), property, xml.readElementText()});
                // An entry's string is also stored under "text", so the number tells entries
                // apart: the second one becomes "item 1".
                if (item >= 0 && texts.last().property == "text") texts.last().property = QString("item %1").arg(item);
            }
        } else if (xml.isEndElement()) {
            if (name == u"widget" || name == u"action") {
                controls.removeLast();
                item = -1;
            } else if (name == u"property") {
                property.clear();
            }
        }
    }
    // The loop also stops at a parse error, and only this check tells that from a proper end of
    // the file.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return texts;
}

QString shownText(const QObject& window, const LayoutText& layout)
{
    // `findChild` looks at descendants only, so a text belonging to the window itself needs the
    // comparison with its own name.
    const QObject* control =
        window.objectName() == layout.control ? &window : window.findChild<QObject*>(layout.control);
    // The marker matches no laid-out text and names the missing control in the failure message.
    if (!control) return QStringLiteral("<no control %1>").arg(layout.control);
    // The number starts after the five characters of "item ", so "item 12" gives entry 12.
    if (layout.property.startsWith("item "))
        return qobject_cast<const QComboBox*>(control)->itemText(layout.property.mid(5).toInt());
    return control->property(layout.property.toLatin1()).toString();
}

bool russian()
{
    return QLocale().language() == QLocale::Russian;
}

} // namespace

// Qt's own texts follow the user's locale once its translations are loaded;
// the windows' texts are the layouts' in every locale. The test runs under
// LANG=C and under LANG=ru_RU.UTF-8.
class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before a test builds a window, so the translations are already loaded when Qt
        // creates its menus.
        installQtTranslations(*QCoreApplication::instance());
        qInfo("locale %s", qPrintable(QLocale().name()));
    }

    void contextMenuOfAField()
    {
        WindowFixture window;
        QVERIFY(window.show());
        Field* dvig = window.control("dvig");
        // Through the window, as the platform delivers a right click, so that
        // Qt turns it into a context menu request.
        QTest::mouseClick(window.form->windowHandle(), Qt::RightButton, {},
                          dvig->mapTo(window.form.get(), dvig->rect().center()));
        QMenu* menu = nullptr;
        // The menu may open only after further events are handled, so the popup is asked for
        // repeatedly until it is there.
        TRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QStringList actions;
        // Reduces an entry to its bare name: "&Copy\tCtrl+C" becomes "Copy". Separators have no
        // name to compare.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) actions << action->text().remove('&').section('\t', 0, 0);
        // Closed before the check, because a failing QVERIFY2 returns at once and would leave the
        // popup open.
        menu->close();
        const QString copy = russian() ? QString::fromUtf8("Копировать") : QStringLiteral("Copy");
        QVERIFY2(actions.contains(copy), qPrintable(actions.join(", ")));
    }

    void layoutTextsAreUnchanged_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("main window") << QStringLiteral(VELIRAD_UI_DIR "/Unit1.ui");
        QTest::newRow("About window") << QStringLiteral(VELIRAD_UI_DIR "/Unit2.ui");
    }

    void layoutTextsAreUnchanged()
    {
        QFETCH(QString, layout);
        WindowFixture window;
        const QObject* shown = layout.endsWith("Unit1.ui") ? static_cast<QObject*>(window.form.get()) : window.about;
        const QList<LayoutText> texts = layoutTexts(layout);
        // With an empty list the loop below would check nothing and the test would pass.
        QVERIFY(!texts.isEmpty());
        for (const LayoutText& text : texts) {
            const QString actual = shownText(*shown, text);
            // The About text ends with the site's address, added when the window is built.
            const bool same = text.property == "plainText" ? actual.startsWith(text.text) : actual == text.text;
            // One `arg` call with all four texts fills the places in a single pass, so a "%1"
            // inside a shown text is not taken for a placeholder.
            QVERIFY2(same, qPrintable(QString("%1.%2 shows \"%3\", laid out as \"%4\"")
                                          .arg(text.control, text.property, actual, text.text)));
        }
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
