#include "numbers/numbers.h"
#include "platform/errors.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string NotANumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// The double that the caller stores, compared by its bits so that -0 differs from 0.
std::uint64_t StoredBits(const std::string& text) {
    return std::bit_cast<std::uint64_t>(StoredInputValue(text, ','));
}

struct AcceptedText {
    std::string text;
    double stored;
};

class AcceptedTextTest : public testing::TestWithParam<AcceptedText> {};

TEST_P(AcceptedTextTest, StoresItsDouble) {
    EXPECT_EQ(StoredBits(GetParam().text), std::bit_cast<std::uint64_t>(GetParam().stored))
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    UnderTheComma, AcceptedTextTest,
    testing::Values(AcceptedText{"12,34", 12.34}, AcceptedText{"1,234e1", 12.34},
                    AcceptedText{"1234e-2", 12.34}, AcceptedText{"0,0234", 0.0234},
                    AcceptedText{"2,34e-2", 0.0234}, AcceptedText{" 12 ", 12},
                    AcceptedText{"   -12,5e-1   ", -1.25}, AcceptedText{"+1,5E+3", 1500},
                    AcceptedText{"1,", 1}, AcceptedText{",5", 0.5}, AcceptedText{",", 0},
                    AcceptedText{"-0", -0.0}, AcceptedText{"-,", -0.0}, AcceptedText{"+0", 0},
                    AcceptedText{"1e", 1}, AcceptedText{"1e+", 1}, AcceptedText{"1e-", 1},
                    AcceptedText{"1,e", 1}, AcceptedText{"1e0000000000001", 10},
                    AcceptedText{",e5", 0}, AcceptedText{"1e-400", 0}, AcceptedText{"1e-4999", 0},
                    // 19 digits are exact in the accumulator; the extended quotient then rounds
                    // once more into the double nearest the text.
                    AcceptedText{"74203219462702,88282", 74203219462702.88282},
                    // The twentieth digit rounds the accumulator, and the quotient lies halfway
                    // between two doubles: ties to even goes to the neighbour below.
                    AcceptedText{"74203219462702,882820",
                                 std::nextafter(74203219462702.88282, 0.0)}));

TEST(TextToNumber, KeepsTheExtendedValueForTheCaller) {
    // 2^63 - 1 needs all 64 bits of the significand.
    EXPECT_EQ(TextToNumber("9223372036854775807", ',').Bits(),
              Extended::FromBits(0x403D, 0xFFFFFFFFFFFFFFFE).Bits());
    EXPECT_GT(TextToNumber("1e-400", ','), 0);
}

TEST(TextToNumber, BeyondTheDoubleRangeConvertsAndTheStoreOverflows) {
    for (const char* text : {"1e309", "1e1000", "1e4932"}) {
        Extended value;
        ASSERT_NO_THROW(value = TextToNumber(text, ',')) << text;
        EXPECT_THROW(RoundToDouble(value), EOverflow) << text;
    }
}

class NotANumberTest : public testing::TestWithParam<std::string> {};

TEST_P(NotANumberTest, RaisesTheConversionErrorWithTheWholeText) {
    try {
        (void)TextToNumber(GetParam(), ',');
        FAIL() << "converted: \"" << GetParam() << '"';
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), NotANumberMessage(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(UnderTheComma, NotANumberTest,
                         testing::Values(
                             // No mantissa.
                             "", "   ", "+", "-", "- 1", "e5", "-e5", "+-1",
                             // Characters left over.
                             "1.5", "1,5.", "1,2,3", "1 2", "1 e5", "1e+-5", "1e5 x", "1 000",
                             "1'000", std::string("1\0", 2), "12\n",
                             // Only the space character is skipped.
                             "\t12", "12\t",
                             "\xC2\xA0"
                             "12",
                             // The Cyrillic е and Е are no exponent letters.
                             "1,234\xD0\xB5"
                             "1",
                             "1,234\xD0\x95"
                             "1",
                             // An exponent digit left after the value reached 500.
                             "1e5000", "1e10000", "1e-5000",
                             // Beyond the extended range.
                             "2e4932", "-2e4932"));

// The lowest scale: 10^4679 written with 121 zeros after the mark and the exponent -4999 is
// scaled by 10^-5120, which gives zero however large the mantissa; written with 120 zeros,
// by 10^-5119, which gives 10^-320, a subnormal double.
TEST(TextToNumber, ScalesDownToTenToTheMinus5119AndGivesZeroBelow) {
    const auto text = [](int fractionDigits) {
        return "1" + std::string(4679, '0') + "," + std::string(fractionDigits, '0') + "E-4999";
    };
    const Extended zero = TextToNumber(text(121), ',');
    EXPECT_EQ(zero.Bits(), Extended(0).Bits());
    EXPECT_EQ(StoredInputValue(text(120), ','), 1e-320);
}

// Long texts, built here to keep the test names short.
TEST(TextToNumber, LongTexts) {
    EXPECT_EQ(StoredInputValue("0," + std::string(6000, '0') + "1", ','), 0.0);
    // The accumulator goes beyond the extended range, and no scaling brings it back.
    for (const std::string& text :
         {std::string(5000, '9'), std::string(5000, '9') + "," + std::string(6000, '0'),
          std::string(5000, '9') + "e-4999",
          // Carried whole into the message, however long.
          std::string(300, ' ') + "abc" + std::string(300, ' ')}) {
        try {
            (void)TextToNumber(text, ',');
            ADD_FAILURE() << "converted a text of " << text.size() << " characters";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), NotANumberMessage(text));
        }
    }
}

} // namespace
