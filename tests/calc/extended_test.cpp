// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type against results written down from the x87, on every
// processor; where the hardware has the format, against the hardware too:
// the table's rows, ties at every exponent, and a large random set whose
// digest is written down as well.
#include "calc/extended/double_bits.h"
#include "calc/extended/extended.h"
#include "tests/support/x87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <string>

namespace velirad {
namespace {

// Checks Extended by sending operations through one dispatcher, apply, which turns whatever an
// operation gives into an Outcome that can be compared bit for bit. Where VELIRAD_HAS_X87 is set,
// applyX87 takes the same arguments and does the same work in long double, so a new enumerator
// needs a case in both switches. The table test compares both dispatchers with written rows, while
// the tie tests call Extended directly and compute what they expect. The random test draws
// operands from SplitMix64 through randomOperand and hashes each Outcome into a Digest, so its
// final value depends on the order of the draws and of the checks.
enum class Op { Mul, Div, Rint, Ldexp, Neg, FromUint64, FromInt64, FromInt32, FromDouble, ToDouble, ToInt64, Compare };

// A value in the x87 layout: the sign with the biased exponent, and the significand.
struct Bits {
    // Bit 15 is the sign and the low 15 bits are the exponent with a bias of 16383, so 0x3FFF
    // stands for 2^0 and 0xC000 for a negative value scaled by 2^1.
    std::uint16_t signAndExponent = 0;
    // The leading one is stored, not implied: bit 63 is set in a normal value and clear in a
    // subnormal one. {0x4000, 0xC000000000000000} is therefore 1.5 x 2 = 3.
    std::uint64_t significand = 0;
    Extended value() const { return Extended::fromBits(signAndExponent, significand); }
    // Compares the representation, not the number, so plus zero and minus zero differ here
    // although Extended's own comparison treats them as equal. The rows that expect {0x8000, 0}
    // rely on this.
    friend bool operator==(const Bits&, const Bits&) = default;
};

// Results are taken apart before they are compared, so that a wrong sign on a zero is not hidden
// by a numeric comparison.
Bits bitsOf(Extended value) { return {value.signAndExponent(), value.significand()}; }

// What an operation gives: an extended value, or a whole number (a double's
// bits, an int64, or the sign of a comparison).
struct Outcome {
    // An operation fills either this or the integer and leaves the other at zero. That lets one
    // equality, one printer and one digest serve every kind of result.
    Bits value;
    std::int64_t integer = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// GoogleTest finds this by argument-dependent lookup when an expectation fails. A negative integer
// shows as its two's complement, -1 as 0xffffffffffffffff, and the closing std::dec keeps the
// hexadecimal base from leaking into whatever is written to the stream next.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << std::hex << "{0x" << outcome.value.signAndExponent << ", 0x" << outcome.value.significand << "}, 0x"
         << outcome.integer << std::dec;
}

// One row: the operands a and b, a whole-number operand (the value converted
// from, a double's bits, or ldexp's exponent), and what the x87 gave.
struct Row {
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters, digits and underscores.
    const char* name;
    Op op;
    Bits a;
    Bits b;
    // Unsigned operands are stored by their bit pattern: -1 in a FromUint64 row means 2^64 - 1,
    // and INT64_MIN means 2^63. Operations without a whole-number operand ignore it.
    std::int64_t integer;
    Bits expected;
    // Stays 0 in rows whose result is an extended value, just as expected stays {} in rows whose
    // result is a whole number, because the test compares both halves.
    std::int64_t expectedInteger;
};

// A double's bits as the rows hold them.
constexpr std::int64_t doubleWord(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }

// Makes GoogleTest show the row's name as the parameter instead of a dump of the bytes of the
// structure.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// An ordering can only be compared with a literal zero, not stored as an integer, so it is mapped
// to -1, 0 or 1 to fit Outcome::integer and the digest.
int comparison(std::weak_ordering order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

// Operands that an operation does not use are ignored: b for the one-operand operations, and both
// a and b for the conversions into Extended, which read only the integer.
Outcome apply(Op op, Extended a, Extended b, std::int64_t integer)
{
    switch (op) {
    case Op::Mul: return {bitsOf(a * b)};
    case Op::Div: return {bitsOf(a / b)};
    case Op::Rint: return {bitsOf(rint(a))};
    // The narrowing to int loses nothing for the callers here: the table's exponents lie between
    // -16445 and 16384, and the random ones between -128 and 127.
    case Op::Ldexp: return {bitsOf(ldexp(a, static_cast<int>(integer)))};
    case Op::Neg: return {bitsOf(-a)};
    // The cast is modulo 2^64, which restores the unsigned operand from its signed storage: -1
    // becomes 2^64 - 1, whose expected form is {0x403E, 0xFFFFFFFFFFFFFFFF}.
    case Op::FromUint64: return {bitsOf(Extended::fromUint64(static_cast<std::uint64_t>(integer)))};
    case Op::FromInt64: return {bitsOf(Extended::fromInt64(integer))};
    case Op::FromInt32: return {bitsOf(Extended::fromInt32(static_cast<std::int32_t>(integer)))};
    case Op::FromDouble: return {bitsOf(Extended::fromDouble(doubleFromBits(static_cast<std::uint64_t>(integer))))};
    // The double is kept as its bits, so that minus zero, infinities and the last bit of the
    // fraction are all compared exactly.
    case Op::ToDouble: return {{}, static_cast<std::int64_t>(doubleBits(a.toDouble()))};
    case Op::ToInt64: return {{}, a.toInt64()};
    case Op::Compare: return {{}, comparison(a <=> b)};
    }
    // Reached only if op holds no enumerator. The switch has no default, so compilers that check
    // enum switches can point out a missing case.
    return {};
}

#if VELIRAD_HAS_X87
// The counterpart of apply in the processor's own arithmetic. Both must read the operands in the
// same way, or a difference would say nothing about Extended.
Outcome applyX87(Op op, Extended extendedA, Extended extendedB, std::int64_t integer)
{
    const long double a = x87::toLongDouble(extendedA), b = x87::toLongDouble(extendedB);
    const auto bitsOfHardware = [](long double value) { return bitsOf(x87::fromLongDouble(value)); };
    switch (op) {
    case Op::Mul: return {bitsOfHardware(a * b)};
    case Op::Div: return {bitsOfHardware(a / b)};
    // std::rint follows the current rounding mode. The rows expect halves to go to even, so this
    // relies on the default mode, to nearest, being in force.
    case Op::Rint: return {bitsOfHardware(std::rint(a))};
    case Op::Ldexp: return {bitsOfHardware(std::ldexp(a, static_cast<int>(integer)))};
    case Op::Neg: return {bitsOfHardware(-a)};
    case Op::FromUint64: return {bitsOfHardware(static_cast<long double>(static_cast<std::uint64_t>(integer)))};
    case Op::FromInt64: return {bitsOfHardware(static_cast<long double>(integer))};
    case Op::FromInt32: return {bitsOfHardware(static_cast<long double>(static_cast<std::int32_t>(integer)))};
    case Op::FromDouble: return {bitsOfHardware(static_cast<long double>(doubleFromBits(static_cast<std::uint64_t>(integer))))};
    // Rounds once, from the 64-bit significand straight to the precision of a double, which is
    // what the to_double rows describe.
    case Op::ToDouble: return {{}, static_cast<std::int64_t>(doubleBits(static_cast<double>(a)))};
    // The cast cuts toward zero, so -2.75 gives -2. A value outside the range of int64 is
    // undefined behaviour in C++, so callers must keep a from -2^63 up to but not including 2^63.
    case Op::ToInt64: return {{}, static_cast<std::int64_t>(a)};
    // Plus and minus zero are neither less nor greater and give 0. A NaN would give 0 as well, but
    // no row holds one and randomOperand makes none.
    case Op::Compare: return {{}, a < b ? -1 : a > b ? 1 : 0};
    }
    return {};
}
#endif

class ExtendedCases : public testing::TestWithParam<Row> {};

TEST_P(ExtendedCases, GivesWhatTheX87Gives)
{
    const Row& row = GetParam();
    const Outcome expected{row.expected, row.expectedInteger};
    // Compares both halves of the Outcome, so a row also states that the half its operation does
    // not use is zero.
    EXPECT_EQ(apply(row.op, row.a.value(), row.b.value(), row.integer), expected);
#if VELIRAD_HAS_X87
    // Checks the row itself against the processor. If only this fails, the written constant is in
    // doubt; if only the check above fails, Extended is.
    EXPECT_EQ(applyX87(row.op, row.a.value(), row.b.value(), row.integer), expected) << "the row is not what the x87 gives";
#endif
}

// Each row reads name, operation, a, b, integer, expected value, expected integer. For example,
// quotient_one_third divides 1 by 3: 0x3FFD scales by 2^-2, the significand is 1.333..., and its
// endless AAAA pattern rounds up to end in AB. Exponent field 0 has the same scale as field 1, so
// {0x0000, 1} is 2^-16445, the least subnormal, and {0x7FFF, 0x8000000000000000} is infinity, the
// expected result of products and quotients beyond the range.
const Row rows[] = {
    {"product_exact", Op::Mul, {0x4000, 0xC000000000000000}, {0x4001, 0xA000000000000000}, 0, {0x4002, 0xF000000000000000}, 0},
    {"product_negative_zero", Op::Mul, {0x8000, 0x0000000000000000}, {0x4001, 0xA000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"product_zero_times_negative", Op::Mul, {0x0000, 0x0000000000000000}, {0xC000, 0xC000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"product_tie_to_even_up", Op::Mul, {0x3FFF, 0x8000000000000001}, {0x3FFF, 0xC000000000000000}, 0, {0x3FFF, 0xC000000000000002}, 0},
    {"product_tie_to_even_down", Op::Mul, {0x3FFF, 0x8000000000000003}, {0x3FFF, 0xC000000000000000}, 0, {0x3FFF, 0xC000000000000004}, 0},
    {"product_above_half_rounds_up", Op::Mul, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, 0, {0x4000, 0xFFFFFFFFFFFFFFFE}, 0},
    {"product_rounds_up_into_the_next_binade", Op::Mul, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, 0, {0x4000, 0x8000000000000000}, 0},
    {"product_of_the_largest_by_one", Op::Mul, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000000}, 0, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, 0},
    {"product_beyond_the_range", Op::Mul, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x4000, 0x8000000000000000}, 0, {0x7FFF, 0x8000000000000000}, 0},
    {"product_rounds_up_beyond_the_range", Op::Mul, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, 0, {0x7FFF, 0x8000000000000000}, 0},
    {"negative_product_beyond_the_range", Op::Mul, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xC000000000000000}, 0, {0xFFFF, 0x8000000000000000}, 0},
    {"product_of_the_least_normal_and_a_half", Op::Mul, {0x0001, 0x8000000000000000}, {0x3FFE, 0x8000000000000000}, 0, {0x0000, 0x4000000000000000}, 0},
    {"product_half_the_least_subnormal_to_zero", Op::Mul, {0x0000, 0x0000000000000001}, {0x3FFE, 0x8000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"product_above_half_the_least_subnormal", Op::Mul, {0x0000, 0x0000000000000001}, {0x3FFE, 0xC000000000000000}, 0, {0x0000, 0x0000000000000001}, 0},
    {"product_subnormal_tie_to_even", Op::Mul, {0x0000, 0x0000000000000003}, {0x3FFE, 0x8000000000000000}, 0, {0x0000, 0x0000000000000002}, 0},
    {"product_largest_subnormal_into_normal", Op::Mul, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, 0, {0x0001, 0x8000000000000000}, 0},
    {"product_negative_underflow_to_minus_zero", Op::Mul, {0x8000, 0x0000000000000001}, {0x3FFD, 0x8000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"product_of_two_subnormals", Op::Mul, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0000, 0x7FFFFFFFFFFFFFFF}, 0, {0x0000, 0x0000000000000000}, 0},
    {"product_of_a_subnormal_and_a_large_value", Op::Mul, {0x0000, 0x0000000000001234}, {0x7E7F, 0x8000000000000000}, 0, {0x3E4E, 0x91A0000000000000}, 0},
    {"product_of_large_values", Op::Mul, {0x5F3F, 0x8000000000000000}, {0x5F3F, 0xC000000000000000}, 0, {0x7E7F, 0xC000000000000000}, 0},
    {"quotient_exact", Op::Div, {0x4002, 0xF000000000000000}, {0x4000, 0xC000000000000000}, 0, {0x4001, 0xA000000000000000}, 0},
    {"quotient_one_third", Op::Div, {0x3FFF, 0x8000000000000000}, {0x4000, 0xC000000000000000}, 0, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 0},
    {"quotient_two_thirds", Op::Div, {0x4000, 0x8000000000000000}, {0x4000, 0xC000000000000000}, 0, {0x3FFE, 0xAAAAAAAAAAAAAAAB}, 0},
    {"quotient_one_tenth", Op::Div, {0x3FFF, 0x8000000000000000}, {0x4002, 0xA000000000000000}, 0, {0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0},
    {"quotient_by_a_larger_significand", Op::Div, {0x3FFF, 0x8000000000000000}, {0x3FFF, 0xC000000000000000}, 0, {0x3FFE, 0xAAAAAAAAAAAAAAAB}, 0},
    {"quotient_of_negatives", Op::Div, {0xC001, 0xE000000000000000}, {0xBFF8, 0xA3D70A3D70A3D70A}, 0, {0x4008, 0xAF00000000000000}, 0},
    {"quotient_zero_by_negative", Op::Div, {0x0000, 0x0000000000000000}, {0xC001, 0xA000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"quotient_rounds_up_from_the_largest_subnormal_to_the_least_normal", Op::Div, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFE, 0xFFFFFFFFFFFFFFFE}, 0, {0x0001, 0x8000000000000000}, 0},
    {"quotient_beyond_the_range", Op::Div, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0x8000000000000000}, 0, {0x7FFF, 0x8000000000000000}, 0},
    {"quotient_by_the_least_subnormal_beyond_the_range", Op::Div, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000001}, 0, {0x7FFF, 0x8000000000000000}, 0},
    {"quotient_to_subnormal", Op::Div, {0x0001, 0x8000000000000000}, {0x4013, 0x8000000000000000}, 0, {0x0000, 0x0000080000000000}, 0},
    {"quotient_subnormal_tie_to_even_up", Op::Div, {0x0000, 0x0000000000000003}, {0x4000, 0x8000000000000000}, 0, {0x0000, 0x0000000000000002}, 0},
    {"quotient_subnormal_tie_to_even_down", Op::Div, {0x0000, 0x0000000000000005}, {0x4000, 0x8000000000000000}, 0, {0x0000, 0x0000000000000002}, 0},
    {"quotient_half_the_least_subnormal_to_zero", Op::Div, {0x0000, 0x0000000000000001}, {0x4000, 0x8000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"quotient_of_subnormals", Op::Div, {0x0000, 0x0000000000001234}, {0x0000, 0x0000000000000010}, 0, {0x4007, 0x91A0000000000000}, 0},
    {"quotient_of_the_largest_by_the_least_normal", Op::Div, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7E7F, 0x8000000000000000}, 0, {0x417E, 0xFFFFFFFFFFFFFFFF}, 0},
    {"rint_half_to_even_down", Op::Rint, {0x4000, 0xA000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x4000, 0x8000000000000000}, 0},
    {"rint_half_to_even_up", Op::Rint, {0x4000, 0xE000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x4001, 0x8000000000000000}, 0},
    {"rint_one_half_to_zero", Op::Rint, {0x3FFE, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"rint_minus_one_half_to_minus_zero", Op::Rint, {0xBFFE, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"rint_just_below_one_half", Op::Rint, {0x3FFD, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"rint_just_above_one_half", Op::Rint, {0x3FFE, 0x8000000000000001}, {0x0000, 0x0000000000000000}, 0, {0x3FFF, 0x8000000000000000}, 0},
    {"rint_below_one_half_of_a_unit_in_the_last_place", Op::Rint, {0x3FB9, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"rint_negative_fraction_to_minus_zero", Op::Rint, {0xBFFD, 0x999999999999999A}, {0x0000, 0x0000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"rint_half_above_two_to_the_62", Op::Rint, {0x403D, 0x8000000000000001}, {0x0000, 0x0000000000000000}, 0, {0x403D, 0x8000000000000000}, 0},
    {"rint_tie_carries_to_two_to_the_63", Op::Rint, {0x403D, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, 0, {0x403E, 0x8000000000000000}, 0},
    {"rint_of_a_whole_number", Op::Rint, {0x4062, 0xC9F2C9CD04674EDF}, {0x0000, 0x0000000000000000}, 0, {0x4062, 0xC9F2C9CD04674EDF}, 0},
    {"rint_of_minus_zero", Op::Rint, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"rint_of_a_subnormal", Op::Rint, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"rint_negative_half_to_even", Op::Rint, {0xC012, 0xD5BF680000000000}, {0x0000, 0x0000000000000000}, 0, {0xC012, 0xD5BF600000000000}, 0},
    {"ldexp_exact_large", Op::Ldexp, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 16383, {0x7FFE, 0x8000000000000000}, 0},
    {"ldexp_exact_least_subnormal", Op::Ldexp, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, -16445, {0x0000, 0x0000000000000001}, 0},
    {"ldexp_exact_subnormal", Op::Ldexp, {0x403D, 0xFFFFFFFFFFFFFFFE}, {0x0000, 0x0000000000000000}, -16445, {0x0000, 0x7FFFFFFFFFFFFFFF}, 0},
    {"ldexp_beyond_the_range", Op::Ldexp, {0x3FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 16384, {0x7FFF, 0x8000000000000000}, 0},
    {"ldexp_negative", Op::Ldexp, {0xC000, 0xC000000000000000}, {0x0000, 0x0000000000000000}, -2, {0xBFFE, 0xC000000000000000}, 0},
    {"negation_of_zero", Op::Neg, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x8000, 0x0000000000000000}, 0},
    {"negation_of_a_subnormal", Op::Neg, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, 0, {0x8000, 0x0000000000000001}, 0},
    {"from_uint64_zero", Op::FromUint64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {0x0000, 0x0000000000000000}, 0},
    {"from_uint64_largest", Op::FromUint64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, -1, {0x403E, 0xFFFFFFFFFFFFFFFF}, 0},
    {"from_uint64_two_to_the_63", Op::FromUint64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, INT64_MIN, {0x403E, 0x8000000000000000}, 0},
    {"from_int64_least", Op::FromInt64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, INT64_MIN, {0xC03E, 0x8000000000000000}, 0},
    {"from_int64_largest", Op::FromInt64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 9223372036854775807, {0x403D, 0xFFFFFFFFFFFFFFFE}, 0},
    {"from_int64_minus_one", Op::FromInt64, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, -1, {0xBFFF, 0x8000000000000000}, 0},
    {"from_int32_least", Op::FromInt32, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, -2147483648, {0xC01E, 0x8000000000000000}, 0},
    {"from_int32_negative", Op::FromInt32, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, -2000, {0xC009, 0xFA00000000000000}, 0},
    {"from_double_one_hundredth", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0x3F847AE147AE147B), {0x3FF8, 0xA3D70A3D70A3D800}, 0},
    {"from_double_minus_zero", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0x8000000000000000), {0x8000, 0x0000000000000000}, 0},
    {"from_double_least_subnormal", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0x0000000000000001), {0x3BCD, 0x8000000000000000}, 0},
    {"from_double_subnormal", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0x000012688B70E62B), {0x3BF9, 0x93445B8731580000}, 0},
    {"from_double_largest", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0x7FEFFFFFFFFFFFFF), {0x43FE, 0xFFFFFFFFFFFFF800}, 0},
    {"from_double_negative", Op::FromDouble, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, doubleWord(0xC066233333333333), {0xC006, 0xB119999999999800}, 0},
    {"to_double_tie_to_even_down", Op::ToDouble, {0x3FFF, 0x8000000000000400}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x3FF0000000000000)},
    {"to_double_tie_to_even_up", Op::ToDouble, {0x3FFF, 0x8000000000000C00}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x3FF0000000000002)},
    {"to_double_above_half", Op::ToDouble, {0x3FFF, 0x8000000000000401}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x3FF0000000000001)},
    {"to_double_below_half", Op::ToDouble, {0x3FFF, 0x80000000000003FF}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x3FF0000000000000)},
    {"to_double_rounds_up_into_the_next_binade", Op::ToDouble, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x4000000000000000)},
    {"to_double_largest", Op::ToDouble, {0x43FE, 0xFFFFFFFFFFFFF800}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x7FEFFFFFFFFFFFFF)},
    {"to_double_just_below_the_tie_above_the_largest", Op::ToDouble, {0x43FE, 0xFFFFFFFFFFFFFBFF}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x7FEFFFFFFFFFFFFF)},
    {"to_double_tie_above_the_largest_overflows", Op::ToDouble, {0x43FE, 0xFFFFFFFFFFFFFC00}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x7FF0000000000000)},
    {"to_double_beyond_the_range", Op::ToDouble, {0x73E6, 0xD1BA8323FE558C61}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x7FF0000000000000)},
    {"to_double_negative_beyond_the_range", Op::ToDouble, {0xF3E6, 0xD1BA8323FE558C61}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0xFFF0000000000000)},
    {"to_double_half_the_least_subnormal_to_zero", Op::ToDouble, {0x3BCC, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x0000000000000000)},
    {"to_double_above_half_the_least_subnormal", Op::ToDouble, {0x3BCC, 0x8000004000000000}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x0000000000000001)},
    {"to_double_subnormal_tie_to_even", Op::ToDouble, {0x3BCD, 0xC000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x0000000000000002)},
    {"to_double_subnormal_into_normal", Op::ToDouble, {0x3C00, 0xFFFFFFFFFFFFFC00}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x0010000000000000)},
    {"to_double_negative_underflow_to_minus_zero", Op::ToDouble, {0xBBC7, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x8000000000000000)},
    {"to_double_extended_subnormal", Op::ToDouble, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x0000000000000000)},
    {"to_double_minus_zero", Op::ToDouble, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x8000000000000000)},
    {"to_double_one_hundredth_of_the_extended", Op::ToDouble, {0x3FF8, 0xA3D70A3D70A3D70A}, {0x0000, 0x0000000000000000}, 0, {}, doubleWord(0x3F847AE147AE147B)},
    {"to_int64_largest", Op::ToInt64, {0x403D, 0xFFFFFFFFFFFFFFFE}, {0x0000, 0x0000000000000000}, 0, {}, 9223372036854775807},
    {"to_int64_least", Op::ToInt64, {0xC03E, 0x8000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, INT64_MIN},
    {"to_int64_negative", Op::ToInt64, {0xC001, 0xA000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, -5},
    {"to_int64_minus_zero", Op::ToInt64, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, 0},
    {"to_int64_toward_zero", Op::ToInt64, {0xC000, 0xB000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, -2},
    {"compare_zeros_of_both_signs", Op::Compare, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, 0, {}, 0},
    {"compare_least_subnormal_with_zero", Op::Compare, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000000}, 0, {}, 1},
    {"compare_negative_subnormal_with_zero", Op::Compare, {0x8000, 0x0000000000000001}, {0x8000, 0x0000000000000000}, 0, {}, -1},
    {"compare_largest_subnormal_with_least_normal", Op::Compare, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0001, 0x8000000000000000}, 0, {}, -1},
    {"compare_below_minus_two_to_the_63", Op::Compare, {0xC03E, 0x8000000000000001}, {0xC03E, 0x8000000000000000}, 0, {}, -1},
    {"compare_minus_two_to_the_63", Op::Compare, {0xC03E, 0x8000000000000000}, {0xC03E, 0x8000000000000000}, 0, {}, 0},
    {"compare_below_two_to_the_63", Op::Compare, {0x403D, 0xFFFFFFFFFFFFFFFE}, {0x403E, 0x8000000000000000}, 0, {}, -1},
    {"compare_negatives", Op::Compare, {0xC000, 0xC000000000000000}, {0xC000, 0x8000000000000000}, 0, {}, -1},
    {"compare_infinity_with_the_largest", Op::Compare, {0x7FFF, 0x8000000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, 0, {}, 1}
};

// The generator replaces GoogleTest's numbered suffixes with the rows' names, so a failing case
// can be found in the table and run by itself through a filter.
INSTANTIATE_TEST_SUITE_P(Table, ExtendedCases, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

// A product that lies half-way between two values goes to the even one, in
// every binade of the normal range: (1 + 2^-63) x 1.5 ties up to an even last
// bit, (1 + 3 x 2^-63) x 1.5 down to one.
TEST(ExtendedTies, ProductsGoToEvenAtEveryExponent)
{
    const Extended threeHalves = Extended::fromBits(0x3FFF, 0xC000000000000000);
    // Field 0 belongs to the subnormals and 0x7FFF to infinity, so the loop covers 1 to 0x7FFE.
    // The product of two significands stays below 2 here, which is why the result keeps the same
    // exponent, even at the top of the range.
    for (std::uint16_t exponent = 1; exponent < 0x7FFF; ++exponent) {
        // In units of the last place, 1 x 1.5 is 1.5, half-way between 1 and 2, and 2 is even. The
        // parentheses around Bits{...} keep the macro from splitting it at its comma, and ASSERT
        // stops at the first bad exponent instead of reporting thousands.
        ASSERT_EQ(bitsOf(Extended::fromBits(exponent, 0x8000000000000001) * threeHalves),
                  (Bits{exponent, 0xC000000000000002}))
            << "exponent " << exponent;
        // Here 3 x 1.5 is 4.5 units, half-way between 4 and 5, so the even neighbour lies below.
        // Together the two cases catch rounding that always takes ties up or always down.
        ASSERT_EQ(bitsOf(Extended::fromBits(exponent, 0x8000000000000003) * threeHalves),
                  (Bits{exponent, 0xC000000000000004}))
            << "exponent " << exponent;
    }
}

// The same for the rounding to a double, at every exponent of a normal double.
TEST(ExtendedTies, DoublesGoToEvenAtEveryExponent)
{
    for (int biased = 1; biased < 0x7FF; ++biased) {
        // Moves the exponent from the bias of a double to that of the extended format: 1 becomes
        // 0x3C01 and 0x7FE becomes 0x43FE.
        const auto exponent = static_cast<std::uint16_t>(biased - 1023 + 16383);
        // The bits of the power of two itself, with an empty fraction, so that adding n below
        // means n units in the double's last place.
        const auto wanted = static_cast<std::uint64_t>(biased) << 52;
        // A double keeps 53 of the 64 significant bits, so one unit of its last place is 0x800
        // here. 0x400 is exactly half a unit, and the tie goes down to the even fraction 0.
        ASSERT_EQ(doubleBits(Extended::fromBits(exponent, 0x8000000000000400).toDouble()), wanted)
            << "exponent " << biased;
        // 0xC00 is one and a half units, a tie between 1 and 2, so the result is the even fraction
        // 2.
        ASSERT_EQ(doubleBits(Extended::fromBits(exponent, 0x8000000000000C00).toDouble()), wanted + 2)
            << "exponent " << biased;
    }
}

// rint: 2^k + 1/2 goes to 2^k, 2^k + 3/2 to 2^k + 2, for every k whose
// halves the format holds; and 1/2 to 0, 3/2 to 2.
TEST(ExtendedTies, WholeNumbersGoToEvenAtEveryExponent)
{
    const Extended half = Extended::fromBits(0x3FFE, 0x8000000000000000);
    const Extended threeHalves = Extended::fromBits(0x3FFF, 0xC000000000000000);
    // One half and three halves stand outside the loop because its pattern needs 2^k to be even:
    // for k = 0, 1 + 1/2 goes up to 2, not down to 1.
    EXPECT_TRUE(rint(half).isZero());
    EXPECT_EQ(rint(threeHalves), Extended::fromInt32(2));
    // 2^62 + 1/2 needs bits from 2^62 down to 2^-1, which is all 64 of the significand. At k = 63
    // there is no room left for the half.
    for (int k = 1; k <= 62; ++k) {
        const std::uint64_t power = std::uint64_t{1} << k;
        // 2^k + 1/2 is (2^(k+1) + 1) x 2^-1.
        const Extended aboveByHalf = ldexp(Extended::fromUint64(2 * power + 1), -1);
        // Built like the value above: for k = 1 it is 7 x 2^-1 = 3.5. The largest integer needed,
        // 2^63 + 3 at k = 62, still fits in 64 bits, and halving changes only the exponent.
        const Extended aboveByThreeHalves = ldexp(Extended::fromUint64(2 * power + 3), -1);
        ASSERT_EQ(rint(aboveByHalf), Extended::fromUint64(power)) << "2^" << k;
        // Uses the negated value so that ties below zero are covered too: for k = 1, -3.5 goes to
        // -4.
        ASSERT_EQ(rint(-aboveByThreeHalves), -Extended::fromUint64(power + 2)) << "2^" << k;
    }
}

// Random operands from a generator of the test's own, so that the same
// operands come on every processor and with every standard library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t operator()()
    {
        // The state moves by a fixed odd step modulo 2^64, so it passes through every 64-bit value
        // before it repeats. The lines below only scramble a copy and never feed back into the
        // state.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// A finite operand, most often where the rounding has edges: subnormal,
// near the least normal, near the largest, near 1 (where rint and the
// conversions to whole numbers act), or anywhere.
Extended randomOperand(SplitMix64& random)
{
    // Two draws are made whichever case follows, so the number of draws per operand is fixed. This
    // word decides the sign, the case, the exponent and the mask; the next one gives the
    // significand.
    const std::uint64_t word = random();
    std::uint64_t significand = random();
    const int sign = (word >> 63) ? 0x8000 : 0;
    int exponent = 0;
    switch (word % 6) {
    // The first shift clears bit 63, as exponent 0 requires, and the second spreads the values
    // over all subnormal magnitudes. The result may be zero, with either sign.
    case 0: significand = (significand >> 1) >> ((word >> 8) % 64); break; // subnormal
    case 1: exponent = 1 + static_cast<int>((word >> 8) % 80); break;
    case 2: exponent = 0x7FFE - static_cast<int>((word >> 8) % 80); break;
    // Gives exponents from 70 below that of 1 to 69 above it, which takes in pure fractions,
    // numbers with a fraction and numbers too large to have one.
    case 3: exponent = 0x3FFF - 70 + static_cast<int>((word >> 8) % 140); break;
    // Cases 4 and 5 both land here, so about a third of the operands are spread over the exponents
    // 1 to 0x7FFE. Infinity's 0x7FFF is left out.
    default: exponent = 1 + static_cast<int>((word >> 8) % 0x7FFE); break;
    }
    // A normal value must have its leading bit set; without it the bits would not be a proper
    // value in this format.
    if (exponent != 0) significand |= std::uint64_t{1} << 63;
    // Clears up to 63 low bits in about one operand of sixteen. The shift never reaches 64, which
    // would be undefined, and bit 63 is always kept, so a normal value stays normal; a subnormal
    // one may become zero.
    if ((word >> 32) % 16 == 0) significand &= ~std::uint64_t{0} << ((word >> 40) % 64); // short significands tie more often
    return Extended::fromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

// FNV-1a over every outcome, in order.
class Digest {
public:
    void add(std::uint64_t word)
    {
        // Takes the bytes from the lowest up by shifting rather than from memory, so the hash is
        // the same whatever the byte order of the processor.
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (word >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3;
        }
    }
    // Feeds three full words for each outcome, including the unused half, so every outcome adds
    // the same 24 bytes.
    void add(const Outcome& outcome)
    {
        add(outcome.value.signAndExponent);
        add(outcome.value.significand);
        add(static_cast<std::uint64_t>(outcome.integer));
    }
    std::uint64_t value() const { return hash_; }

private:
    // The usual starting value of 64-bit FNV. The multiplications wrap modulo 2^64, which unsigned
    // arithmetic defines.
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

TEST(ExtendedRandom, EveryOperationGivesWhatTheX87Gives)
{
    constexpr int pairs = 1000000;
    // The written digest belongs to this seed, this number of pairs and this order of draws and
    // checks. Changing any of them, or the ranges in randomOperand, calls for a new digest.
    SplitMix64 random(37);
    Digest digest;
    // Counted only where there is hardware to compare with, hence the attribute for other builds.
    [[maybe_unused]] int compared = 0;
    // Runs one operation, adds it to the digest and returns whether the hardware agrees. Without
    // the x87 it always returns true, and the digest at the end is then the whole test.
    const auto check = [&](Op op, Extended a, Extended b, std::int64_t integer) {
        const Outcome outcome = apply(op, a, b, integer);
        digest.add(outcome);
#if VELIRAD_HAS_X87
        const Outcome hardware = applyX87(op, a, b, integer);
        ++compared;
        if (outcome != hardware) {
            // The operation is printed as its position in Op, from Mul as 0. The integer is
            // printed after std::dec, since the operands before it are in hexadecimal.
            ADD_FAILURE() << "operation " << static_cast<int>(op) << " of {0x" << std::hex << a.signAndExponent()
                          << ", 0x" << a.significand() << "} and {0x" << b.signAndExponent() << ", 0x"
                          << b.significand() << "}, " << std::dec << integer << ": "
                          << testing::PrintToString(outcome) << ", the x87 " << testing::PrintToString(hardware);
            return false;
        }
#endif
        return true;
    };
    for (int i = 0; i < pairs; ++i) {
        // The declarators are evaluated from left to right, so a is always drawn before b. As
        // arguments of a single call their order would be unspecified, and the digest could change
        // with the compiler.
        const Extended a = randomOperand(random), b = randomOperand(random);
        const std::uint64_t word = random();
        // Ranges from -128 to 127, enough to carry the operands that randomOperand puts within 80
        // exponents of either end of the range across that end.
        const auto scale = static_cast<std::int64_t>(word % 256) - 128;
        double anyDouble = doubleFromBits(random());
        // Any bit pattern can come up, so NaNs are replaced by zero; infinities and subnormals
        // stay and go through FromDouble.
        if (std::isnan(anyDouble)) anyDouble = 0.0;
        // The && chain stops at the first difference, so a failing pair is reported once. The
        // right shift by 0 to 63 in the last check gives FromUint64 operands of every length,
        // where plain random words would nearly all be close to 2^64.
        bool agree = check(Op::Mul, a, b, 0) && check(Op::Rint, a, b, 0) && check(Op::ToDouble, a, b, 0)
                     && check(Op::Ldexp, a, b, scale) && check(Op::Compare, a, b, 0)
                     && check(Op::FromDouble, a, b, static_cast<std::int64_t>(doubleBits(anyDouble)))
                     && check(Op::FromInt64, a, b, static_cast<std::int64_t>(word))
                     && check(Op::FromUint64, a, b, static_cast<std::int64_t>(word >> (word % 64)));
        // Division by zero is left out of the run. Testing agree first keeps the rule that nothing
        // more is checked after a difference.
        if (!b.isZero()) agree = agree && check(Op::Div, a, b, 0);
        const Extended whole = rint(a);
        // Negating -2^63 gives 2^63, the first value too large for an int64, so the upper bound is
        // exclusive. The limits keep the hardware's cast defined; a fraction cut toward zero is
        // left to the table, as whole has none.
        if (whole >= Extended::fromInt64(INT64_MIN) && whole < -Extended::fromInt64(INT64_MIN))
            agree = agree && check(Op::ToInt64, whole, b, 0);
        // Leaving early means the digest covers only part of the run, so its check below can be
        // expected to fail as well; the operation reported above is the one to look at.
        if (!agree) break;
    }
    // The digest of the same run on x86-64 with the x87 as oracle.
    EXPECT_EQ(digest.value(), 0xBE8FC61B5C2F7C88u) << std::hex << digest.value();
#if VELIRAD_HAS_X87
    // Puts the count into GoogleTest's XML or JSON report, so a run that really used the hardware
    // can be told from one that had only the digest.
    RecordProperty("compared_with_the_x87", compared);
    std::cout << compared << " operations compared with the x87\n";
#endif
}

} // namespace
} // namespace velirad
