/*
 * Converts number texts to extended bit patterns and back with GMP integers, cutting intermediate
 * values to 64-bit significands on the way. Reading gathers the digits in a TValue, scales it by a
 * power of ten and packs it with the sign; showing unpacks the magnitude, scales it to about 18
 * whole digits, rounds these to 15 and lays them out. Both directions go through Scale, whose
 * factors come from a cache, the one state kept between calls. The order of the roundings is part
 * of the result: merging two of them can change the last bit.
 */
#include "fuzz/number_text_steps.h"

#include <algorithm>
#include <cstdint>
#include <gmpxx.h>
#include <map>

namespace {

constexpr long Bias = 16383;
// The biased exponent above this one, 0x7FFF, belongs to infinities and NaNs.
constexpr long LargestBiased = 0x7FFE;
// The place of the last bit of the smallest subnormal, 2^-16445.
constexpr long FinestUnit = 1 - Bias - 63;

// A magnitude significand * 2^exponent, the significand below 2^64; or an infinity.
struct TValue {
    // After Round it has exactly 64 bits, or fewer on FinestUnit, or is 0; BitsOf tells normal
    // from subnormal by that bit count alone.
    mpz_class significand;
    long exponent = 0;
    bool infinite = false;
};

mpz_class PowerOfTwo(unsigned long n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, n);
    return power;
}

mpz_class PowerOfTen(unsigned long n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, n);
    return power;
}

// numerator * 2^leftShift against denominator * 2^rightShift, for shifts of either sign.
int CompareScaled(const mpz_class& numerator, long numeratorShift, const mpz_class& denominator,
                  long denominatorShift) {
    // Subtracting the smaller shift leaves both shifts at 0 or more without changing the
    // comparison, so no bits are lost.
    const long common = std::min(numeratorShift, denominatorShift);
    const mpz_class left = numerator << (numeratorShift - common);
    const mpz_class right = denominator << (denominatorShift - common);
    return cmp(left, right);
}

// GMP gives 1 for zero, so callers that derive an exponent from the count must rule zero out
// first.
std::size_t Bits(const mpz_class& x) {
    return mpz_sizeinbase(x.get_mpz_t(), 2);
}

// The rounded whole part of value / 2^unit, at most 2^64, as the last step of Round below.
TValue Pack(mpz_class whole, long unit) {
    if (Bits(whole) == 65) { // 2^64: carried out of the 64 bits
        whole >>= 1;
        ++unit;
    }
    // A subnormal rounded up to 2^63 needs no case of its own: with 64 bits on FinestUnit its
    // biased exponent comes out as 1, the smallest normal.
    if (Bits(whole) == 64 && unit + 63 + Bias > LargestBiased)
        return {0, 0, true};
    return {whole, unit};
}

// whole * 2^exponent rounded to extended, by shifts alone.
TValue RoundWhole(const mpz_class& whole, long exponent) {
    const long n = static_cast<long>(Bits(whole)) - 1 + exponent;
    // 64 bits are kept below the leading one's place n, fewer where the subnormal grid ends first.
    const long unit = std::max(n - 63, FinestUnit);
    if (unit <= exponent)
        return {whole << static_cast<mp_bitcnt_t>(exponent - unit), unit};
    const auto dropped = static_cast<mp_bitcnt_t>(unit - exponent);
    mpz_class kept;
    mpz_fdiv_q_2exp(kept.get_mpz_t(), whole.get_mpz_t(), dropped);
    // The highest dropped bit is the half; a set bit anywhere under it makes the rest more than
    // half. For 2^64 + 3 one bit is dropped, kept is 2^63 + 1 and the rest exactly half, so the
    // odd kept goes up to 2^63 + 2; 2^64 + 1 would stay at 2^63.
    const bool half = mpz_tstbit(whole.get_mpz_t(), dropped - 1) != 0;
    const bool below = mpz_scan1(whole.get_mpz_t(), 0) < dropped - 1;
    if (half && (below || mpz_odd_p(kept.get_mpz_t())))
        ++kept;
    return Pack(kept, unit);
}

// numerator / denominator * 2^exponent rounded to extended; numerator >= 0, denominator > 0.
TValue Round(const mpz_class& numerator, const mpz_class& denominator, long exponent) {
    if (numerator == 0)
        return {};
    if (denominator == 1)
        return RoundWhole(numerator, exponent);
    // n with 2^n <= value < 2^(n+1)
    long n = static_cast<long>(Bits(numerator)) - static_cast<long>(Bits(denominator)) + exponent;
    // The difference of the bit counts is n or one too many: 2 / 3 gives 2 - 2 = 0, but the value
    // lies below 2^0, so n becomes -1.
    if (CompareScaled(numerator, exponent, denominator, n) < 0)
        --n;
    const long unit = std::max(n - 63, FinestUnit);
    // value / 2^unit = scaledNumerator / scaledDenominator
    mpz_class scaledNumerator = numerator, scaledDenominator = denominator;
    // Only one side is shifted, and to the left, so the quotient stays exact until the division.
    if (exponent >= unit)
        scaledNumerator <<= static_cast<mp_bitcnt_t>(exponent - unit);
    else
        scaledDenominator <<= static_cast<mp_bitcnt_t>(unit - exponent);
    mpz_class whole, remainder;
    mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                scaledDenominator.get_mpz_t());
    const int half = cmp(mpz_class(remainder * 2), scaledDenominator);
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    return Pack(whole, unit);
}

TValue Multiply(const TValue& a, const TValue& b) {
    if (a.infinite || b.infinite)
        return {0, 0, true};
    return Round(a.significand * b.significand, 1, a.exponent + b.exponent);
}

TValue Divide(const TValue& a, const TValue& b) {
    // The divisor is a TablePower of at most 10^4608, finite and not zero, so only the dividend
    // can be infinite.
    if (a.infinite)
        return a;
    return Round(a.significand, b.significand, a.exponent - b.exponent);
}

// 10^n rounded once to extended.
const TValue& TablePower(unsigned long n) {
    // References into a std::map survive later insertions, so a returned power stays valid while
    // the cache grows.
    static std::map<unsigned long, TValue> powers;
    auto found = powers.find(n);
    if (found == powers.end())
        found = powers.emplace(n, Round(PowerOfTen(n), 1, 0)).first;
    return found->second;
}

// x * 10^p: the factors 10^(p mod 32), 10^(32 * ((p div 32) mod 16)) and 10^(512 * (p div
// 512)) of |p| in turn, each skipped when its exponent is 0, each product or quotient
// rounded; from p = 5120 on an infinity, from p = -5120 down zero.
TValue Scale(const TValue& x, long p) {
    if (p >= 5120)
        return x.significand == 0 && !x.infinite ? x : TValue{0, 0, true};
    if (p <= -5120)
        return {};
    const unsigned long magnitude = static_cast<unsigned long>(p < 0 ? -p : p);
    TValue value = x;
    // For p = -1234 the factors are 10^18, 10^192 and 10^1024, divided out in this order with a
    // rounding after each.
    for (const unsigned long power :
         {magnitude % 32, 32 * ((magnitude / 32) % 16), 512 * (magnitude / 512)}) {
        if (power == 0)
            continue;
        value = p > 0 ? Multiply(value, TablePower(power)) : Divide(value, TablePower(power));
    }
    return value;
}

ExtendedBits BitsOf(const TValue& value, bool negative) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (value.infinite)
        return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(sign | 0x7FFF)};
    // Relies on unsigned long holding 64 bits, as MagnitudeOf does.
    const std::uint64_t significand = mpz_get_ui(value.significand.get_mpz_t());
    const long biased = Bits(value.significand) == 64 ? value.exponent + 63 + Bias : 0;
    return {significand, static_cast<std::uint16_t>(sign | biased)};
}

TValue MagnitudeOf(ExtendedBits bits) {
    // Subnormals are stored with biased exponent 0 but share the unit of biased exponent 1, hence
    // the maximum.
    const long biased = bits.signExponent & 0x7FFF;
    return {mpz_class(static_cast<unsigned long>(bits.significand)),
            std::max(biased, 1L) - Bias - 63};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole number nearest to the value, ties to even.
mpz_class WholeNumber(const TValue& value) {
    if (value.exponent >= 0)
        return value.significand << static_cast<mp_bitcnt_t>(value.exponent);
    const mpz_class unit = PowerOfTwo(static_cast<unsigned long>(-value.exponent));
    mpz_class whole, remainder;
    mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), value.significand.get_mpz_t(),
                unit.get_mpz_t());
    const int half = cmp(mpz_class(remainder * 2), unit);
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    return whole;
}

// The whole number e with 10^(e-1) <= value < 10^e, starting from a guess.
long DecimalExponent(const TValue& value, long guess) {
    // value >= 10^m
    const auto atLeast = [&](long m) {
        // For negative m both sides are multiplied by 10^-m, which keeps the comparison in whole
        // numbers.
        return m >= 0
                   ? CompareScaled(value.significand, value.exponent, PowerOfTen(m), 0) >= 0
                   : CompareScaled(value.significand * PowerOfTen(-m), value.exponent, 1, 0) >= 0;
    };
    // The value must be above zero, or the second loop would never end. From guess 3 the value
    // 1000 moves e to 4, where both loops stop.
    long e = guess;
    while (atLeast(e))
        ++e;
    while (!atLeast(e - 1))
        --e;
    return e;
}

// Division in C++ truncates towards zero, so negative a is rounded away from it by hand, for b >
// 0: -19728 / 65536 gives -1, not 0.
long FloorDivide(long a, long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Lays out the value 0.digits * 10^k, digits without trailing zeros. With "125" and the mark '.',
// k = 1 gives 1.25, k = 5 gives 12500, k = -1 gives 0.0125, k = 16 gives 1.25E15 and k = -4 gives
// 1.25E-5.
std::string Layout(const std::string& digits, long k, char mark) {
    const long count = static_cast<long>(digits.size());
    std::string text;
    if (k > 15 || k < -3) {
        text = digits.substr(0, 1);
        if (count > 1)
            text += mark + digits.substr(1);
        text += 'E';
        if (k - 1 < 0)
            text += '-';
        text += std::to_string(std::abs(k - 1));
    } else if (k >= 1) {
        text = digits.substr(0, static_cast<std::size_t>(std::min(k, count)));
        text.append(static_cast<std::size_t>(std::max(0L, k - count)), '0');
        if (count > k)
            text += mark + digits.substr(static_cast<std::size_t>(k));
    } else {
        text = "0";
        text += mark;
        text.append(static_cast<std::size_t>(-k), '0');
        text += digits;
    }
    return text;
}

} // namespace

std::optional<ExtendedBits> ReferenceTextToNumber(const std::string& text, char mark) {
    std::size_t i = 0;
    const auto next = [&](char c) { return i < text.size() && text[i] == c; };
    const auto nextIsDigit = [&] { return i < text.size() && IsDigit(text[i]); };
    while (next(' '))
        ++i;
    bool negative = false;
    if (next('+') || next('-'))
        negative = text[i++] == '-';

    // Each digit: times 10 and rounded, plus the digit and rounded.
    TValue accumulator;
    bool mantissa = false;
    long fractionDigits = 0;
    const auto take = [&] {
        const unsigned long digit = static_cast<unsigned long>(text[i++] - '0');
        mantissa = true;
        // The digits are still consumed after an overflow; the text is refused at the end.
        if (accumulator.infinite)
            return;
        accumulator = Round(accumulator.significand * 10, 1, accumulator.exponent);
        if (accumulator.infinite)
            return;
        // A common exponent of at most 0 makes both summands whole. For "12" the accumulator is 10
        // * 2^60 with exponent -60, the digit becomes 2 * 2^60, and the sum is exact before its
        // rounding.
        const long exponent = std::min(accumulator.exponent, 0L);
        const mpz_class sum =
            (accumulator.significand << static_cast<mp_bitcnt_t>(accumulator.exponent - exponent)) +
            (mpz_class(digit) << static_cast<mp_bitcnt_t>(-exponent));
        accumulator = Round(sum, 1, exponent);
    };
    while (nextIsDigit())
        take();
    if (next(mark)) {
        ++i;
        // The mark alone is enough for a mantissa, so a text of just the mark reads as zero.
        mantissa = true;
        for (; nextIsDigit(); ++fractionDigits)
            take();
    }
    if (!mantissa)
        return std::nullopt;

    long exponent = 0;
    // An E without digits after it leaves the exponent at 0 and is accepted.
    if (next('E') || next('e')) {
        ++i;
        bool negativeExponent = false;
        if (next('+') || next('-'))
            negativeExponent = text[i++] == '-';
        // Reading stops after the digit that brings the exponent to 500 or more.
        while (nextIsDigit() && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (next(' '))
        ++i;
    // Exponent digits left unread count as leftovers: in 1E5000 reading stops at 500 and the last
    // 0 makes the text no number.
    if (i != text.size() || accumulator.infinite)
        return std::nullopt;
    // The fraction digits were gathered as whole ones, so 1.25 is 125 scaled once by 10^-2.
    const TValue value = Scale(accumulator, exponent - fractionDigits);
    if (value.infinite)
        return std::nullopt;
    return BitsOf(value, negative);
}

std::string ReferenceNumberToText(ExtendedBits value, char mark) {
    const bool negative = (value.signExponent & 0x8000) != 0;
    // The shift drops the integer bit, so only the fraction bits tell a NaN from an infinity.
    if ((value.signExponent & 0x7FFF) == 0x7FFF)
        return (value.significand << 1) != 0 ? "NAN" : negative ? "-INF" : "INF";
    // Returned before the sign is used, so negative zero shows as 0 too.
    if ((value.signExponent & 0x7FFF) == 0 && value.significand == 0)
        return "0";
    const TValue magnitude = MagnitudeOf(value);
    const long binaryExponent =
        static_cast<long>(Bits(magnitude.significand)) - 1 + magnitude.exponent;
    // 19728 / 65536 is just under log10(2). The estimate can fall one short, which the step after
    // scaling repairs; the minimum below covers one that is too high.
    const long estimate = FloorDivide(binaryExponent * 19728, 65536) + 1;
    long k = std::min(estimate, DecimalExponent(magnitude, estimate));

    mpz_class scaled = WholeNumber(Scale(magnitude, 18 - k));
    // For 1000 the estimate is 3 and scaled is 10^18, 19 digits; one more rounded division by 10
    // gives 10^17 and k = 4.
    if (scaled >= PowerOfTen(18)) {
        scaled = WholeNumber(Round(scaled, 10, 0));
        ++k;
    }
    // The 16th of the 18 digits alone decides the rounding to 15.
    mpz_class shown = scaled / 1000;
    if ((scaled / 100) % 10 >= 5)
        ++shown;
    std::string digits;
    // Fifteen nines rounded up carry into a new digit: 0.9999999999999996 has k = 0, shown reaches
    // 10^15, and "1" with k = 1 is displayed as 1.
    if (shown == PowerOfTen(15)) {
        digits = "1";
        ++k;
    } else {
        digits = shown.get_str();
        // Leading zeros hold the 15 places, so k keeps its meaning if scaled came out below 10^17.
        digits.insert(0, 15 - std::min<std::size_t>(15, digits.size()), '0');
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return (negative ? "-" : "") + Layout(digits, k, mark);
}
