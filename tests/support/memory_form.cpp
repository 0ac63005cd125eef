// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory_form.h"

#include "calc/handlers/gearbox_presets.h"
#include "calc/handlers/speed_calculation.h"

#include <algorithm>

namespace velirad {

// Runs a calculation pass on each field change or button click, through dispatchEvent with the
// recording reporter.
MemoryForm::MemoryForm()
    : MemoryForm(MemoryFieldSet::startupTexts())
{
}

MemoryForm::MemoryForm(MemoryFieldSet::Texts startTexts)
    : fields_(std::move(startTexts))
{
    // The handler holds this object's address, so the form must stay where it was built.
    fields_.onChange([this](std::string_view) { runPass(); });
}

void MemoryForm::edit(std::string_view name, std::string_view text)
{
    fields_.setText(name, text);
}

void MemoryForm::clickButton1()
{
    runPass();
}

void MemoryForm::selectGearbox(int index)
{
    dispatchEvent(reporter_, [&] { ComboBox1Select(fields_, index); });
}

void MemoryForm::runPass()
{
    ++passesRun_;
    // A pass that changes a field starts another before it returns, so the active count can exceed
    // 1.
    deepestNesting_ = std::max(deepestNesting_, ++activePasses_);
    dispatchEvent(reporter_, [&] { Button1Click(fields_); });
    --activePasses_;
}

} // namespace velirad
