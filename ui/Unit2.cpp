#include "ui/Unit2.h"

#include "ui/build_config.h"

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    ui_.setupUi(this);
    ui_.Memo1->setPlainText(ui_.Memo1->toPlainText() + QStringLiteral(VELIRAD_SITE_URL));
    move(943, 203);
}
