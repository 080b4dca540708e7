// The two-word integer is compiled into a namespace of its own here, so that it stands beside
// the compiler's 128-bit integer that the rest of the program uses.
#include "fuzz/two_word_integer_check.h"

#include <bit>
#include <cstdint>

namespace two_words {
// The standard headers come before the namespace opens, so including them again from within it
// adds nothing to two_words.
#define STRELA_WIDE_INTEGER_TWO_WORDS 1
#include "platform/wide_integer.h"
#undef STRELA_WIDE_INTEGER_TWO_WORDS
} // namespace two_words

namespace {

using Wide = two_words::wide_integer::Uint128;
__extension__ typedef unsigned __int128 Native;

Native NativeOf(Wide x) {
    // The cast comes before the shift, since shifting a 64-bit word by 64 places is undefined.
    return static_cast<Native>(two_words::wide_integer::High(x)) << 64 |
           two_words::wide_integer::Low(x);
}

Native NativeOf(std::uint64_t high, std::uint64_t low) {
    return static_cast<Native>(high) << 64 | low;
}

} // namespace

// Stops at the first operation that differs and returns its name; an empty string means that all
// agreed.
std::string CheckTwoWordIntegers(std::uint64_t xHigh, std::uint64_t xLow, std::uint64_t yHigh,
                                 std::uint64_t yLow, int shift) {
    namespace wide = two_words::wide_integer;
    const Wide x = wide::MakeWide(xHigh, xLow), y = wide::MakeWide(yHigh, yLow);
    const Native a = NativeOf(xHigh, xLow), b = NativeOf(yHigh, yLow);
    // Both sides wrap modulo 2^128. A low word of all ones plus 1 must carry: high 0 becomes 1,
    // low becomes 0.
    if (NativeOf(x + y) != a + b)
        return "x + y";
    if (NativeOf(x - y) != a - b)
        return "x - y";
    if (NativeOf(x | y) != (a | b))
        return "x | y";
    if (NativeOf(x & y) != (a & b))
        return "x & y";
    if (NativeOf(x << shift) != a << shift)
        return "x << " + std::to_string(shift);
    if (NativeOf(x >> shift) != a >> shift)
        return "x >> " + std::to_string(shift);
    if ((x == y) != (a == b) || (x < y) != (a < b) || (x > y) != (a > b) || (x <= y) != (a <= b) ||
        (x >= y) != (a >= b))
        return "comparison";
    // The truth value depends on both words: 2^64 is true although its low word is 0.
    if (static_cast<bool>(x) != (a != 0) || static_cast<std::uint64_t>(x) != xLow)
        return "conversion";
    if (NativeOf(wide::Product(xLow, yLow)) != static_cast<Native>(xLow) * yLow)
        return "product of the low words";
    // Zero is left out, having no leading one. For x = 1 the count is 64 + 63 = 127.
    if (a != 0 && wide::LeadingZeros(x) !=
                      (xHigh != 0 ? std::countl_zero(xHigh) : 64 + std::countl_zero(xLow)))
        return "leading zeros";
    // A quotient that fits in 64 bits: the divisor above the high word.
    if (yLow > xHigh) {
        // The condition also excludes a zero divisor, on which the native division would be
        // undefined. With x = 2^64, a divisor of 2 gives 2^63, while 1 would give 2^64, one bit
        // too long.
        const wide::Quotient quotient = wide::Divide(x, yLow);
        if (quotient.quotient != static_cast<std::uint64_t>(a / yLow) ||
            quotient.remainder != static_cast<std::uint64_t>(a % yLow))
            return "x / low word of y";
    }
    return {};
}
