#include "ui/field.h"

#include <limits>

Field::Field(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}
