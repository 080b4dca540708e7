// The decimal digits of a whole number as the values of bytes, eight in a word, the first
// digit in the lowest byte: a word or two of characters stored at once, for the writers of
// many numbers.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The eight digits of a number below 10^8, divided in all lanes of one word at once: by 10^4
// into two 32-bit halves, by 100 into four 16-bit quarters, by 10 into eight bytes. Each
// lane's division by a constant is a product and a shift, exact over the lane's range, that
// stays within the lane.
inline std::uint64_t EightDigitValues(std::uint32_t number) {
    const std::uint64_t halves = number / 10'000 | std::uint64_t{number % 10'000} << 32;
    const std::uint64_t hundreds = (halves * 10'486 >> 20) & 0x0000'007F'0000'007F; // x / 100
    const std::uint64_t quarters = hundreds | (halves - hundreds * 100) << 16;
    const std::uint64_t tens = (quarters * 103 >> 10) & 0x000F'000F'000F'000F; // x / 10
    return tens | (quarters - tens * 10) << 8;
}

// The sixteen digits of a number below 10^16, leading zeros included, in two words.
struct TSixteenDigitValues {
    std::uint64_t first; // of the first eight digits
    std::uint64_t last;
};

inline TSixteenDigitValues SixteenDigitValues(std::uint64_t number) {
    constexpr std::uint64_t Half = 100'000'000;
    return {EightDigitValues(static_cast<std::uint32_t>(number / Half)),
            EightDigitValues(static_cast<std::uint32_t>(number % Half))};
}

// A digit's value made its character, in every byte.
inline constexpr std::uint64_t DigitZeros = 0x3030'3030'3030'3030;

// 10^0 to 10^19, every power of ten below 2^64.
inline constexpr auto WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The count of decimal digits of a number other than 0: the bit length times log10 2
// (1233 / 4096) is the count or one more.
constexpr int DigitCount(std::uint64_t number) {
    const int estimate = (std::bit_width(number) * 1233 >> 12) + 1;
    return estimate - (number < WholePowersOfTen[static_cast<std::size_t>(estimate - 1)] ? 1 : 0);
}
