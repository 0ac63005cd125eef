// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worst keystrokes: every decimal field holds a number of thousands to a
// million significant digits, and a character typed into a field changes all
// five speeds, so that every pass reads every long text. Also the reader
// alone on such texts, including texts next to a half-way point.
#include "calc/fields/field_set.h"
#include "calc/numbers/decimal_reader.h"
#include "long_number.h"
#include "tests/support/halfway_text.h"
#include "tests/support/memory_form.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

using namespace velirad;

// The half-way point just above 1, with a 1 after it at the given length.
std::string nearHalfway(std::size_t digits)
{
    std::string text = halfwayText(0x8000'0000'0000'0000u, -63);
    text.erase(text.find('e'));
    text.resize(digits, '0');
    return text + "1";
}

enum class Shape { Extreme, NearHalfway };

MemoryFieldSet::Texts longTexts(std::size_t digits, Shape shape)
{
    std::mt19937 random(12);
    MemoryFieldSet::Texts texts = MemoryFieldSet::startupTexts();
    const auto set = [&texts](std::string_view name, std::string text) { texts[fieldIndex(name)] = std::move(text); };
    const auto number = [&](int exponent) {
        return shape == Shape::Extreme ? longNumber(random, digits, exponent) : nearHalfway(digits);
    };
    set(field::most, number(-4938));
    for (std::string_view ratio : {field::kpp1, field::kpp2, field::kpp3, field::kpp4, field::kppr})
        set(ratio, number(4640));
    const std::string teeth = number(-4945);
    set(field::z1, teeth);
    set(field::z2, teeth);
    set(field::koleso, number(-300));
    set(field::dvig, std::string(digits - 4, '0') + "2000");
    return texts;
}

// One character typed into a field (at the end, or after the given number of
// characters) and taken away again, in turns: each keystroke runs the pass
// it starts and the five nested ones.
void typeInto(benchmark::State& state, std::string_view name, Shape shape, char typedCharacter,
              std::size_t at = std::string::npos)
{
    MemoryForm form(longTexts(static_cast<std::size_t>(state.range(0)), shape));
    form.clickButton1();
    const std::string plain = form.text(name);
    std::string typed = plain;
    typed.insert(std::min(at, typed.size()), 1, typedCharacter);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        form.resetCounters();
        form.edit(name, longer ? typed : plain);
        if (form.passesRun() < 6) state.SkipWithError("the keystroke did not change every speed");
        if (!form.reports().empty()) state.SkipWithError("the keystroke faulted");
    }
}

void BM_KeystrokeInDvig(benchmark::State& state) { typeInto(state, field::dvig, Shape::Extreme, '0'); }
BENCHMARK(BM_KeystrokeInDvig)->Arg(12'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A digit after "5." in Z1 changes the reducer ratio, and with it every speed.
void BM_KeystrokeInZ1(benchmark::State& state) { typeInto(state, field::z1, Shape::Extreme, '7', 2); }
BENCHMARK(BM_KeystrokeInZ1)->Arg(12'000)->Unit(benchmark::kMillisecond);

void BM_KeystrokeNearHalfway(benchmark::State& state) { typeInto(state, field::dvig, Shape::NearHalfway, '0'); }
BENCHMARK(BM_KeystrokeNearHalfway)->Arg(12'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A digit typed into the engine speed while the axle ratio holds a text of
// ten million characters, which every pass reads.
void BM_KeystrokeBesideAHugeField(benchmark::State& state)
{
    MemoryFieldSet::Texts texts = MemoryFieldSet::startupTexts();
    texts[fieldIndex(field::most)] = "15.5" + std::string(static_cast<std::size_t>(state.range(0)), '0') + "1";
    MemoryForm form(texts);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        form.resetCounters();
        form.edit(field::dvig, longer ? "20000" : "2000");
        if (form.passesRun() < 6 || !form.reports().empty()) state.SkipWithError("the keystroke did not compute");
    }
}
BENCHMARK(BM_KeystrokeBesideAHugeField)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadLongNumber(benchmark::State& state)
{
    std::mt19937 random(3);
    const std::string text = longNumber(random, static_cast<std::size_t>(state.range(0)), -4938);
    for (auto _ : state) benchmark::DoNotOptimize(readDecimal(text, '.'));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ReadLongNumber)->Arg(12'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_ReadNearHalfway(benchmark::State& state)
{
    const std::string text = nearHalfway(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(readDecimal(text, '.'));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ReadNearHalfway)->Arg(100)->Arg(12'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The least subnormal's half-way point, whose exact text is the longest.
void BM_ReadSubnormalHalfway(benchmark::State& state)
{
    const std::string text = halfwayText(1, -16445);
    for (auto _ : state) benchmark::DoNotOptimize(readDecimal(text, '.'));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ReadSubnormalHalfway)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
