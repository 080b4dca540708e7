#include "cli/json_number_digits.h"

#include "numbers/digit_values.h"
#include "platform/bit_cast.h"
#include "platform/wide_integer.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

namespace dtoa = nlohmann::detail::dtoa_impl;

// x shifted left until its top bit is set, as the library's diyfp::normalize does a bit at a
// time: by the count of its leading zeros at once.
dtoa::diyfp Normalized(dtoa::diyfp x) {
    const int shift = std::countl_zero(x.f);
    return dtoa::diyfp(x.f << shift, x.e - shift);
}

// The library's diyfp::mul: the upper half of the 128-bit product rounded, ties up. Its four
// products of 32-bit halves with their carries come to the same number as one product here.
dtoa::diyfp Product(dtoa::diyfp x, dtoa::diyfp y) {
    const wide_integer::Uint128 half = wide_integer::MakeWide(0, std::uint64_t{1} << 63);
    return dtoa::diyfp(wide_integer::High(wide_integer::Product(x.f, y.f) + half), x.e + y.e + 64);
}

// The library's compute_boundaries for a positive finite double, with its normalizations
// made by Normalized: the value and its boundaries m- and m+ halfway to its neighbours (the
// lower one a quarter of a unit away at a power of two), m- at m+'s exponent.
dtoa::boundaries Boundaries(double value) {
    constexpr int FractionBits = 52;
    constexpr int Bias = 1023 + FractionBits;
    constexpr std::uint64_t HiddenBit = std::uint64_t{1} << FractionBits;
    const auto bits = BitCast<std::uint64_t>(value);
    const std::uint64_t biased = bits >> FractionBits;
    const std::uint64_t fraction = bits & (HiddenBit - 1);
    const dtoa::diyfp v = biased == 0
                              ? dtoa::diyfp(fraction, 1 - Bias)
                              : dtoa::diyfp(fraction + HiddenBit, static_cast<int>(biased) - Bias);
    const bool lowerBoundaryIsCloser = fraction == 0 && biased > 1;
    const dtoa::diyfp plus = Normalized(dtoa::diyfp(2 * v.f + 1, v.e - 1));
    const dtoa::diyfp minus = lowerBoundaryIsCloser ? dtoa::diyfp(4 * v.f - 1, v.e - 2)
                                                    : dtoa::diyfp(2 * v.f - 1, v.e - 1);
    return {Normalized(v), dtoa::diyfp::normalize_to(minus, plus.e), plus};
}

// The digits of a number from 1 to 2^32 - 1 from out on, with room for 8 bytes beyond them;
// returns their count. The last eight at once as a word (numbers/digit_values.h), the
// leading zeros of a shorter number shifted out of it; the count is found apart from the
// characters, so that what is written after them need not wait for them.
int WriteWholeDigits(char* out, std::uint32_t number) {
    constexpr std::uint32_t LastEight = 100'000'000;
    const int count = DigitCount(number);
    if (count > 8) {
        const std::uint32_t leading = number / LastEight; // 1 to 42
        out[0] = static_cast<char>('0' + leading / 10);
        out[count - 9] = static_cast<char>('0' + leading % 10);
        const std::uint64_t characters = EightDigitValues(number % LastEight) | DigitZeros;
        std::memcpy(out + count - 8, &characters, 8);
        return count;
    }
    const std::uint64_t characters = (EightDigitValues(number) | DigitZeros) >> (8 * (8 - count));
    std::memcpy(out, &characters, 8);
    return count;
}

// The library's grisu2_round: the last digit lowered while that brings the digits nearer
// to w (it is never '0' there), rest and dist being M+ less the digits and less w. Written
// out for where w then lies from the digits, in units of their last digit (tenK, of which
// unitsPerTenK is the reciprocal).
void Rounded(TJsonDigits& digits, std::uint64_t dist, std::uint64_t delta, std::uint64_t rest,
             std::uint64_t tenK, double unitsPerTenK) {
    while (rest < dist && delta - rest >= tenK &&
           (rest + tenK < dist || dist - rest > rest + tenK - dist)) {
        --digits.characters[static_cast<std::size_t>(digits.length - 1)];
        rest += tenK;
    }
    digits.offset = digits.length > TJsonDigits::ReadOffsetFrom
                        ? (static_cast<double>(rest) - static_cast<double>(dist)) * unitsPerTenK
                        : 0;
}

// The library's grisu2_digit_gen, step for step, with two differences that give the same
// digits: its first loop divides the integer part p1 by 10^(n-1) at each step for the next
// digit and the remainder, while here all of p1's digits are written at once and each
// remainder is p1 less the digits so far times 10^(n-1) (a product rather than a division;
// the same number); and its second loop's dist, only multiplied by 10 at each digit, is
// multiplied once after it.
void GenerateDigits(TJsonDigits& digits, dtoa::diyfp minus, dtoa::diyfp w, dtoa::diyfp plus) {
    char* const buffer = digits.characters.data();
    int& length = digits.length;
    std::uint64_t delta = dtoa::diyfp::sub(plus, minus).f;
    const std::uint64_t dist = dtoa::diyfp::sub(plus, w).f;
    const int shift = -plus.e; // 32 to 60
    const std::uint64_t one = std::uint64_t{1} << shift;
    const auto p1 = static_cast<std::uint32_t>(plus.f >> shift);
    std::uint64_t p2 = plus.f & (one - 1);

    if (p2 > delta) {
        // The loop below stops where (p1 mod 10^n) * 2^shift + p2 <= delta; where p2 alone
        // exceeds delta it never stops and only writes p1's digits, written here at once.
        length += WriteWholeDigits(buffer + length, p1);
    } else {
        char whole[10 + 8];
        const int count = WriteWholeDigits(whole, p1);
        std::uint64_t leading = 0; // p1 div 10^n
        for (int n = count; n > 0;) {
            buffer[length++] = whole[count - n];
            leading = leading * 10 + static_cast<std::uint64_t>(whole[count - n] - '0');
            --n;
            const std::uint64_t remainder = p1 - leading * WholePowersOfTen[n]; // p1 mod 10^n
            const std::uint64_t rest = (remainder << shift) + p2;
            if (rest <= delta) {
                digits.decimalExponent += n;
                // At most 10 digits here: no offset is asked for.
                Rounded(digits, dist, delta, rest, std::uint64_t{WholePowersOfTen[n]} << shift, 0);
                return;
            }
        }
    }

    // dist, which the loop only multiplies by 10 at each digit, is multiplied once after it:
    // it is at most delta, and delta * 10^m does not overflow.
    char* const fraction = buffer + length;
    char* digit = fraction;
    do {
        p2 *= 10;
        *digit++ = static_cast<char>('0' + (p2 >> shift));
        p2 &= one - 1;
        delta *= 10;
    } while (p2 > delta);
    const int m = static_cast<int>(digit - fraction);
    length += m;
    digits.decimalExponent -= m;
    // 1 / 2^shift, a product in place of a division.
    const auto reciprocal = BitCast<double>(static_cast<std::uint64_t>(1023 - shift) << 52);
    Rounded(digits, dist * WholePowersOfTen[static_cast<std::size_t>(m)], delta, p2, one,
            reciprocal);
}

} // namespace

// The library's to_chars and grisu2 with their own pieces: the cached power and the
// products.
TJsonDigits JsonDigits(double magnitude) {
    const dtoa::boundaries bounds = Boundaries(magnitude);
    const dtoa::cached_power cached = dtoa::get_cached_power_for_binary_exponent(bounds.plus.e);
    const dtoa::diyfp power(cached.f, cached.e);
    const dtoa::diyfp w = Product(bounds.w, power);
    const dtoa::diyfp minus = Product(bounds.minus, power);
    const dtoa::diyfp plus = Product(bounds.plus, power);
    TJsonDigits digits;
    digits.length = 0;
    digits.decimalExponent = -cached.k;
    GenerateDigits(digits, dtoa::diyfp(minus.f + 1, minus.e), w, dtoa::diyfp(plus.f - 1, plus.e));
    return digits;
}

// The library's format_buffer for its limits -4 and 15, each move of the digits a copy of a
// fixed size (a few word moves in place of a call of memmove).
char* JsonNumberLayout(char* out, const TJsonDigits& digits) {
    constexpr int MinExponent = -4;
    constexpr int MaxExponent = std::numeric_limits<double>::digits10; // 15
    constexpr std::size_t Move = 24;                                   // 17 digits and more
    const char* const from = digits.characters.data();
    const int length = digits.length;
    const int point = length + digits.decimalExponent; // where the point stands among them
    if (length <= point && point <= MaxExponent) {     // digits[000].0
        std::memcpy(out, from, Move);
        std::memset(out + length, '0', MaxExponent);
        out[point] = '.';
        out[point + 1] = '0';
        return out + point + 2;
    }
    if (0 < point && point <= MaxExponent) { // dig.its
        std::memcpy(out, from, 16);
        out[point] = '.';
        std::memcpy(out + point + 1, from + point, Move);
        return out + length + 1;
    }
    if (MinExponent < point && point <= 0) { // 0.[000]digits
        std::memcpy(out, "0.000", 5);
        std::memcpy(out + 2 - point, from, Move);
        return out + 2 - point + length;
    }
    out[0] = from[0];
    if (length > 1) { // d.igitsE+123, else dE+123
        out[1] = '.';
        std::memcpy(out + 2, from + 1, Move);
        out += 1 + length;
    } else {
        out += 1;
    }
    *out++ = 'e';
    return dtoa::append_exponent(out, point - 1);
}

char* JsonNumberChars(char* first, double value) {
    if (std::signbit(value)) {
        value = -value;
        *first++ = '-';
    }
    if (value == 0) {
        std::memcpy(first, "0.0", 3);
        return first + 3;
    }
    return JsonNumberLayout(first, JsonDigits(value));
}
