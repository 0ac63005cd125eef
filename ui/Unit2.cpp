// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "ui/build_config.h"
#include "ui/qt_placement.h"
#include "window_rules/window_layout.h"
#include "ui_Unit2.h"

#include <QShowEvent>

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    ui_->Memo1->setPlainText(ui_->Memo1->toPlainText() + QStringLiteral(VELIRAD_SITE_URL));
    // The box is disabled and never has the focus, so a screen reader would
    // not read it: the window's description is the whole text, which is
    // spoken as the window opens, and the box is named by it too.
    ui_->Memo1->setAccessibleName(ui_->Memo1->toPlainText());
    setAccessibleDescription(ui_->Memo1->toPlainText());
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
