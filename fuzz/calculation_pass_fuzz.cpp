// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole calculation pass over sixteen arbitrary field texts (the input cut
// at line feeds), through the in-memory form:
//  - at most seven passes are active, and one change brings at most seven reports;
//  - no pass alters a field that only the user writes;
//  - a second pass over the same inputs changes no field.
#include "calc/fields/field_set.h"
#include "tests/support/memory_form.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool writtenByPass(std::string_view name)
{
    return name == velirad::field::z1_z2 || name.substr(0, 4) == "Edit";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velirad;
    MemoryFieldSet::Texts texts = MemoryFieldSet::startupTexts();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::string& text : texts) {
        if (rest.empty()) break;
        const std::size_t cut = std::min(rest.find('\n'), rest.size());
        text = rest.substr(0, cut);
        rest.remove_prefix(std::min(cut + 1, rest.size()));
    }

    MemoryForm form(texts);
    form.clickButton1();
    if (form.deepestNesting() > 7 || form.reports().size() > 7) std::abort();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!writtenByPass(fieldStartupTexts[i].name) && form.fields().texts()[i] != texts[i]) std::abort();

    const MemoryFieldSet::Texts afterFirst = form.fields().texts();
    form.resetCounters();
    form.clickButton1();
    if (form.fields().texts() != afterFirst || form.deepestNesting() != 1) std::abort();

    // One more change, of the engine speed, nests and reports within the bound.
    form.clearReports();
    form.resetCounters();
    form.edit(field::dvig, texts[0] + "1");
    if (form.deepestNesting() > 7 || form.reports().size() > 7) std::abort();
    return 0;
}
