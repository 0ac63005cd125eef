// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/speed_calculation.h"

#include "calc/arithmetic/checked_arithmetic.h"
#include "calc/handlers/gears.h"
#include "calc/handlers/read_memo.h"
#include "calc/numbers/decimal_separator.h"
#include "calc/numbers/number_writer.h"
#include "calc/arithmetic/hundredths.h"


namespace velirad {
namespace {

// The wheel's circumference is taken with 3.14, not the full value of pi.
constexpr long double pi = 3.14L;
constexpr long double minutesPerHour = 60;
constexpr long double metresPerKilometre = 1000;

long double decimalField(const FieldSet& fields, ReadMemo& memo, std::string_view name)
{
    return memo.decimal(fields, name, decimalSeparator());
}

void writeRounded(FieldSet& fields, std::string_view name, long double value)
{
    char text[format::numberTextCapacity];
    fields.setText(name, {text, writeNumberTo(text, roundToHundredths(value), decimalSeparator())});
}

} // namespace

void Button1Click(FieldSet& fields)
{
    setDecimalSeparator('.');
    ReadMemoScope reads;
    ReadMemo& memo = reads.memo();

    // Road speed in km/h per engine rev/min at an overall ratio of 1.
    const long double wheel = decimalField(fields, memo, field::koleso);
    const double speedFactor = checkedToDouble(
        checkedDiv(checkedMul(checkedMul(wheel, pi), minutesPerHour), metresPerKilometre));

    const long double teeth1 = decimalField(fields, memo, field::z1);
    const long double teeth2 = decimalField(fields, memo, field::z2);
    writeRounded(fields, field::z1_z2, checkedDiv(teeth1, teeth2));

    // Every field is read again for every gear: a write above may have run a
    // nested pass, and the reducer ratio is used as shown, rounded.
    for (const auto& [ratioField, speedField] : gears) {
        const long double gearRatio = decimalField(fields, memo, ratioField);
        const long double engine = memo.whole(fields, field::dvig);
        const long double reducer = decimalField(fields, memo, field::z1_z2);
        const long double axle = decimalField(fields, memo, field::most);
        const long double speed = checkedDiv(
            checkedDiv(checkedDiv(checkedMul(engine, speedFactor), gearRatio), reducer), axle);
        writeRounded(fields, speedField, speed);
    }
}

} // namespace velirad
