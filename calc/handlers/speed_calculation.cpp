// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/handlers/speed_calculation.h"

#include "calc/arithmetic/checked_arithmetic.h"
#include "calc/arithmetic/hundredths.h"
#include "calc/handlers/gears.h"
#include "calc/handlers/read_memo.h"
#include "calc/handlers/speed_constants.h"
#include "calc/numbers/decimal_separator.h"
#include "calc/numbers/number_writer.h"

namespace velirad {
namespace {

Extended decimalField(const FieldSet& fields, ReadMemo& memo, std::string_view name)
{
    return memo.decimal(fields, name, decimalSeparator());
}

void writeRounded(FieldSet& fields, std::string_view name, Extended value)
{
    char text[format::numberTextCapacity];
    const char* const end = writeNumberTo(text, roundToHundredths(value), decimalSeparator());
    fields.setText(name, {text, static_cast<std::size_t>(end - text)});
}

} // namespace

void Button1Click(FieldSet& fields)
{
    setDecimalSeparator('.');
    ReadMemoScope reads;
    ReadMemo& memo = reads.memo();

    // Road speed in km/h per engine rev/min at an overall ratio of 1.
    static const Extended minutesPerHour = Extended::fromInt32(60);
    static const Extended metresPerKilometre = Extended::fromInt32(1000);
    const Extended wheel = decimalField(fields, memo, field::koleso);
    const double speedFactor = checkedToDouble(
        checkedDiv(checkedMul(checkedMul(wheel, pi), minutesPerHour), metresPerKilometre));

    const Extended teeth1 = decimalField(fields, memo, field::z1);
    const Extended teeth2 = decimalField(fields, memo, field::z2);
    writeRounded(fields, field::z1_z2, checkedDiv(teeth1, teeth2));

    // Every field is read again for every gear: a write above may have run a
    // nested pass, and the reducer ratio is used as shown, rounded.
    for (const auto& [ratioField, speedField] : gears) {
        const Extended gearRatio = decimalField(fields, memo, ratioField);
        const Extended engine = Extended::fromInt32(memo.whole(fields, field::dvig));
        const Extended reducer = decimalField(fields, memo, field::z1_z2);
        const Extended axle = decimalField(fields, memo, field::most);
        const Extended speed = checkedDiv(
            checkedDiv(checkedDiv(checkedMul(engine, Extended::fromDouble(speedFactor)), gearRatio), reducer), axle);
        writeRounded(fields, speedField, speed);
    }
}

} // namespace velirad
