// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velirad {

// The main window's sixteen single-line fields, addressed by name.
//
// Contract of every implementation: text() gives the current text, valid
// until the next write to any field or the next text() of the same field;
// it costs no copy of a text that has not changed. setText() with the
// current text does nothing; with any other text it stores it and runs the
// handler bound to that field's change before it returns, so a calculation
// pass started by a write runs to its end inside that write.
class FieldSet {
public:
    virtual ~FieldSet() = default;
    virtual const std::string& text(std::string_view name) const = 0;
    // A number that two calls give alike only if the field's text has not
    // changed between them: a reader can tell a long text is unchanged
    // without comparing it.
    virtual std::uint64_t revision(std::string_view name) const = 0;
    virtual void setText(std::string_view name, std::string_view text) = 0;

protected:
    FieldSet() = default;
    FieldSet(const FieldSet&) = default;
    FieldSet& operator=(const FieldSet&) = default;
};

// The fields' names, kept from the window's first layout: short Russian
// words in Latin letters for the inputs, the form designer's defaults for
// the speeds (docs/glossary.md has them all).
namespace field {
inline constexpr std::string_view dvig = "dvig";     // engine speed, rev/min, a whole number
inline constexpr std::string_view koleso = "koleso"; // wheel diameter, m
inline constexpr std::string_view most = "most";     // axle (final drive) ratio
inline constexpr std::string_view kpp1 = "kpp1";     // gearbox ratio, gear I
inline constexpr std::string_view kpp2 = "kpp2";     // gearbox ratio, gear II
inline constexpr std::string_view kpp3 = "kpp3";     // gearbox ratio, gear III
inline constexpr std::string_view kpp4 = "kpp4";     // gearbox ratio, gear IV
inline constexpr std::string_view kppr = "kppr";     // gearbox ratio, reverse
inline constexpr std::string_view z1 = "z1";         // teeth Z1 of the additional reducer
inline constexpr std::string_view z2 = "z2";         // teeth Z2 of the additional reducer
inline constexpr std::string_view z1_z2 = "z1_z2";   // reducer ratio Z1/Z2 in hundredths, written by each pass
inline constexpr std::string_view Edit1 = "Edit1";   // road speed in gear I, km/h, written by each pass
inline constexpr std::string_view Edit2 = "Edit2";   // road speed in gear II
inline constexpr std::string_view Edit3 = "Edit3";   // road speed in gear III
inline constexpr std::string_view Edit4 = "Edit4";   // road speed in gear IV
inline constexpr std::string_view Edit5 = "Edit5";   // road speed in reverse
} // namespace field

struct FieldStartup {
    std::string_view name;
    std::string_view text;
};

// Every field with the text it shows when the window has been built.
inline constexpr std::array<FieldStartup, 16> fieldStartupTexts = {{
    {field::dvig, "2000"},  {field::koleso, "0.94"}, {field::most, "15.5"},
    {field::kpp1, "6.55"},  {field::kpp2, "3.09"},   {field::kpp3, "1.71"},
    {field::kpp4, "1"},     {field::kppr, "7.77"},   {field::z1, "18"},
    {field::z2, "13"},      {field::z1_z2, "1"},     {field::Edit1, "1"},
    {field::Edit2, "1"},    {field::Edit3, "1"},     {field::Edit4, "1"},
    {field::Edit5, "1"},
}};

// Position of a name in fieldStartupTexts; throws std::out_of_range for an unknown name.
std::size_t fieldIndex(std::string_view name);

} // namespace velirad
