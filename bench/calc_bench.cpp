// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the calculation core: one whole change cascade, and the number
// readers and writer against the C library calls they stand in for.
#include "calc/fields/field_set.h"
#include "calc/numbers/decimal_reader.h"
#include "calc/numbers/number_writer.h"
#include "tests/support/memory_form.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace velirad;

// A form with the start-up texts, into whose engine speed one digit is
// typed: the reducer ratio and five speeds change, seven passes nest.
void BM_TypedDigitCascade(benchmark::State& state)
{
    for (auto _ : state) {
        MemoryForm form;
        form.edit(field::dvig, "20001");
        benchmark::DoNotOptimize(form.text(field::Edit5));
        if (form.deepestNesting() != 7) state.SkipWithError("the cascade did not nest seven deep");
    }
}
BENCHMARK(BM_TypedDigitCascade);

// The form's construction alone, which the cascade above includes.
void BM_FormConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        MemoryForm form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_FormConstruction);

const std::array<const char*, 8> decimalTexts = {
    "0.94", "15.5", "6.55", "3.115", "1", "177.1", "1.38", "0.000123"};

void BM_ReadDecimal(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : decimalTexts) benchmark::DoNotOptimize(readDecimal(text, '.'));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(decimalTexts.size()));
}
BENCHMARK(BM_ReadDecimal);

void BM_Strtold(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : decimalTexts) benchmark::DoNotOptimize(std::strtold(text, nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(decimalTexts.size()));
}
BENCHMARK(BM_Strtold);

void BM_ReadMillionDigits(benchmark::State& state)
{
    const std::string text = "15." + std::string(static_cast<std::size_t>(state.range(0)), '5');
    for (auto _ : state) benchmark::DoNotOptimize(readDecimal(text, '.'));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_ReadMillionDigits)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);

const std::array<double, 8> writtenValues = {2.53, 5.36, 9.68, 16.56, 2.13, 1.38, 177.1, 1e-5};

void BM_WriteNumber(benchmark::State& state)
{
    char text[format::numberTextCapacity];
    for (auto _ : state)
        for (double value : writtenValues) {
            benchmark::DoNotOptimize(writeNumberTo(text, value, '.'));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(writtenValues.size()));
}
BENCHMARK(BM_WriteNumber);

void BM_Snprintf(benchmark::State& state)
{
    char text[format::numberTextCapacity];
    for (auto _ : state)
        for (double value : writtenValues) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15g", value));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(writtenValues.size()));
}
BENCHMARK(BM_Snprintf);

} // namespace

BENCHMARK_MAIN();
