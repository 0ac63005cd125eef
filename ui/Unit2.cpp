// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "ui/build_config.h"
#include "ui/qt_placement.h"
#include "window_rules/window_layout.h"
#include "ui_Unit2.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <mutex>

namespace {

// The About text, for a screen reader: text shown, as a label is, which a
// reader says of a window as it opens (a text that labels nothing). The box
// is disabled and never has the focus, so a reader would not read it as a
// text box; told as the window's description instead, Orca 48 says it
// twice (as the window's text and again as its description).
QAccessibleInterface* aboutTextInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QPlainTextEdit") || object->objectName() != QLatin1String("Memo1")
        || !qobject_cast<TForm2*>(object->parent()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TForm2>())
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(aboutTextInterface); });
    ui_->setupUi(this);
    ui_->Memo1->setPlainText(ui_->Memo1->toPlainText() + QStringLiteral(VELIRAD_SITE_URL));
    ui_->Memo1->setAccessibleName(ui_->Memo1->toPlainText());
    move(velirad::layout::aboutWindow.x, velirad::layout::aboutWindow.y);
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent* event)
{
    // Each showing keeps the last position, unless the window would not be
    // wholly on the screen there.
    if (!event->spontaneous()) keepOnScreen(*this);
    QDialog::showEvent(event);
}
