#include "ui/Unit2.h"

#include "ui/build_config.h"
#include "ui/screen_placement.h"

#include <QShowEvent>

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    ui_.setupUi(this);
    ui_.Memo1->setPlainText(ui_.Memo1->toPlainText() + QStringLiteral(VELIRAD_SITE_URL));
    move(943, 203);
}

void TForm2::showEvent(QShowEvent* event)
{
    // Each showing keeps the last position, unless the window would not be
    // wholly on the screen there.
    if (!event->spontaneous()) keepOnScreen(*this);
    QDialog::showEvent(event);
}
