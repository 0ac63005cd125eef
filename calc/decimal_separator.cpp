/*
 * Keeps the decimal separator in one variable shared by the whole process, a dot until set.
 */
#include "calc/decimal_separator.h"

namespace velirad {
namespace {
char currentSeparator = '.';
}

char decimalSeparator() noexcept { return currentSeparator; }
void setDecimalSeparator(char separator) noexcept { currentSeparator = separator; }

} // namespace velirad
