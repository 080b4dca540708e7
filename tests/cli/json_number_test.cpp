// The JSON numbers against an exact reference of the shortest digits, and against the JSON
// library's own writer for their layout: the same text wherever the library's digits are the
// shortest and nearest, and digits that are so where the library's (Grisu2) are not; at the
// edges of the layout and of the double range, and for millions of random bit patterns.
#include "calc/result_map.h"
#include "cli/json_number.h"
#include "cli/json_writer.h"
#include "numbers/numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Ours(double value) {
    return JsonNumber(value);
}

// Without the ".0" of a whole number, which JsonNumber leaves out.
std::string Library(double value) {
    std::string text = nlohmann::json(value).dump();
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

double ReadBack(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// A positive decimal as its significant digits, without leading or trailing zeros, and the
// power of ten of the last of them: 0.00120 is {"12", -4}.
struct TDecimal {
    std::string digits;
    int exponent;
    friend bool operator==(const TDecimal&, const TDecimal&) = default;
    std::string Text() const { return digits + "e" + std::to_string(exponent); }
};

TDecimal Trimmed(std::string digits, int exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    for (; digits.size() > 1 && digits.back() == '0'; ++exponent)
        digits.pop_back();
    return {digits, exponent};
}

// Of a JSON number or an %e text, its sign left out.
TDecimal Decimal(std::string_view text) {
    if (text.front() == '-')
        text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    int exponent = e == std::string_view::npos ? 0 : std::atoi(text.data() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < mantissa.size(); ++i)
        if (mantissa[i] == '.')
            exponent -= static_cast<int>(mantissa.size() - i - 1);
        else
            digits += mantissa[i];
    return Trimmed(digits, exponent);
}

// A double's exact decimal value (its at most 767 significant digits), and the numbers of
// count digits just below or equal to it and just above or equal to it.
TDecimal Exact(double magnitude) {
    char text[800];
    std::snprintf(text, sizeof text, "%.770e", magnitude);
    return Decimal(text);
}

struct TNeighbours {
    TDecimal below, above;
    int nearer;     // -1 below, 1 above, 0 a tie
    bool belowEven; // its last digit, of the count
};

TNeighbours NeighboursOfDigits(const TDecimal& exact, std::size_t count) {
    if (exact.digits.size() <= count)
        return {exact, exact, -1, true};
    const int exponent = exact.exponent + static_cast<int>(exact.digits.size() - count);
    const std::string down = exact.digits.substr(0, count);
    std::string up = down;
    std::size_t i = count;
    for (; i > 0 && up[i - 1] == '9'; --i)
        up[i - 1] = '0';
    if (i == 0)
        up.insert(0, "1");
    else
        ++up[i - 1];
    // The digits beyond count, against half a unit of the last of the count.
    const std::string rest = exact.digits.substr(count);
    const std::string half = "5" + std::string(rest.size() - 1, '0');
    return {Trimmed(down, exponent), Trimmed(up, exponent),
            rest < half   ? -1
            : rest > half ? 1
                          : 0,
            (down.back() - '0') % 2 == 0};
}

// The digits are the shortest that read back to the value, and of those as short the nearest
// to it, a tie going to the even last digit.
void ExpectShortestAndNearest(double value, const std::string& text) {
    ASSERT_EQ(ReadBack(text), value) << text;
    const double magnitude = std::fabs(value);
    const TDecimal ours = Decimal(text);
    const TDecimal exact = Exact(magnitude);
    const std::size_t length = ours.digits.size();
    if (length > 1) {
        const TNeighbours shorter = NeighboursOfDigits(exact, length - 1);
        ASSERT_NE(ReadBack(shorter.below.Text()), magnitude) << text << " not the shortest";
        ASSERT_NE(ReadBack(shorter.above.Text()), magnitude) << text << " not the shortest";
    }
    const TNeighbours as = NeighboursOfDigits(exact, length);
    const bool belowReadsBack = ReadBack(as.below.Text()) == magnitude;
    const bool aboveReadsBack = ReadBack(as.above.Text()) == magnitude;
    const TDecimal& nearest = !aboveReadsBack                                     ? as.below
                              : !belowReadsBack                                   ? as.above
                              : as.nearer < 0 || (as.nearer == 0 && as.belowEven) ? as.below
                                                                                  : as.above;
    ASSERT_EQ(ours, nearest) << text << " not the nearest";
}

// The library's text where its digits are ours; where they are not, ours are the shortest and
// nearest, never longer than the library's, in the same form (with an exponent or without).
struct TTally {
    std::size_t values = 0;
    std::size_t otherDigits = 0;
};

void ExpectTheLibrarysLayout(double value, TTally& tally) {
    const std::string ours = Ours(value);
    const std::string library = Library(value);
    ++tally.values;
    if (ours == library)
        return;
    ASSERT_NE(Decimal(ours), Decimal(library))
        << "the same digits laid out otherwise: " << ours << ", the library's " << library;
    ++tally.otherDigits;
    ExpectShortestAndNearest(value, ours);
    ASSERT_EQ(ReadBack(library), value) << library;
    ASSERT_LE(Decimal(ours).digits.size(), Decimal(library).digits.size()) << library;
    ASSERT_EQ(ours.find('e') == std::string::npos, library.find('e') == std::string::npos)
        << ours << ", the library's " << library;
}

// The value and its neighbours, of either sign.
void ExpectTheLibrarysLayoutAround(double value, TTally& tally) {
    for (double near : {std::nextafter(value, 0.0), value, std::nextafter(value, HUGE_VAL)}) {
        if (!std::isfinite(near))
            continue;
        for (double signedValue : {near, -near})
            ExpectTheLibrarysLayout(signedValue, tally);
    }
}

TEST(JsonNumber, LaysOutAsTheLibraryAtTheEdges) {
    EXPECT_EQ(Ours(1e20), "1e+20");
    EXPECT_EQ(Ours(1.92e-5), "1.92e-05");
    EXPECT_EQ(Ours(0.0001), "0.0001");
    EXPECT_EQ(Ours(1.2345678901234568e+20), "1.2345678901234568e+20");
    EXPECT_EQ(Ours(40), "40");
    EXPECT_EQ(Ours(1e15), "1e+15");
    EXPECT_EQ(Ours(-0.0), "-0");
    EXPECT_EQ(Ours(std::numeric_limits<double>::denorm_min()), "5e-324");
    EXPECT_EQ(Ours(-std::numeric_limits<double>::max()), "-1.7976931348623157e+308");
    TTally tally;
    for (double value :
         {0.0, 1.0, 0.1, 0.5, 1e15 - 1, 1e15, 1e16, 1e17, 123456789012345680.0, 0.0001, 0.00001,
          0.000123, 4294967295.0, 4294967296.0, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()})
        ExpectTheLibrarysLayoutAround(value, tally);
    // Every power of ten and of two, and the subnormals' powers of two.
    for (int p = -323; p <= 308; ++p)
        ExpectTheLibrarysLayoutAround(ReadBack("1e" + std::to_string(p)), tally);
    for (int n = -1074; n <= 1023; ++n)
        ExpectTheLibrarysLayoutAround(std::ldexp(1.0, n), tally);
    for (int i = 1; i <= 100'000; ++i)
        ExpectTheLibrarysLayoutAround(i, tally);
}

// Where the library's digits are longer than the shortest, or as long but not the nearest:
// in each form of the layout, a tie among them.
TEST(JsonNumber, WritesTheShortestDigitsWhereTheLibrarysAreNot) {
    const struct {
        double value;
        const char* library;
        const char* ours;
    } cases[] = {
        {0x1.acd0753f4dedap+5, "53.601786131444626", "53.60178613144463"},
        {0x1.d3df0ea8a4407p+11, "3742.9705393989602", "3742.97053939896"},
        {0x1.cba248b3a1307p+19, "941330.2719274469", "941330.271927447"},
        {0x1.1dbadfdd54ebep-6, "0.017439573877097152", "0.01743957387709715"},
        {0x1.bd1debb3e7b84p+54, "3.1322315702267408e+16", "3.132231570226741e+16"},
        {0x1.d6d3145a072e4p+62, "8.481620698703041e+18", "8.48162069870304e+18"},
        {0x1.e99c501e62893p-757, "2.5229237582082789e-228", "2.522923758208279e-228"},
        {0x1.2076528db1653p+261, "4.1752050594835004e+78", "4.1752050594835e+78"},
        // As long, nearer.
        {0x1.44946217ded42p+49, "713758136581544.3", "713758136581544.2"},
        {0x1.31737970f8e21p+28, "320288663.06076246", "320288663.06076247"},
        {0x1.2b52b496b40e9p+50, "1.3164367751946823e+15", "1.3164367751946822e+15"},
        {0x1.70052f3885543p+802, "3.8343192976162205e+241", "3.8343192976162206e+241"},
        // Exactly halfway between two 17-digit numbers: the even one.
        {0x1.b9f3718bff38p+40, "1898164882431.2187", "1898164882431.2188"},
    };
    for (const auto& c : cases) {
        for (const double value : {c.value, -c.value}) {
            const std::string sign = value < 0 ? "-" : "";
            EXPECT_EQ(Library(value), sign + c.library);
            EXPECT_EQ(Ours(value), sign + c.ours);
            ExpectShortestAndNearest(value, Ours(value));
            EXPECT_EQ(ReadBack(c.library), c.value);
        }
    }
}

// Random doubles of every exponent, subnormals, and short decimals as typed inputs and
// rounded results are; against the exact reference for a part of them. The library's digits
// are ours for nearly all.
TEST(JsonNumber, LaysOutAsTheLibraryForMillionsOfRandomValues) {
    std::mt19937_64 random(24);
    TTally tally;
    for (int i = 0; i < 3'000'000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        ExpectTheLibrarysLayout(value, tally);
        if (i % 50 == 0)
            ExpectShortestAndNearest(value, Ours(value));
    }
    for (int i = 0; i < 300'000; ++i) { // subnormals
        const double value = std::bit_cast<double>(random() >> 12);
        ExpectTheLibrarysLayout(value, tally);
        if (i % 50 == 0 && value != 0)
            ExpectShortestAndNearest(value, Ours(value));
    }
    std::uniform_int_distribution<int> digits(1, 99'999), exponent(-30, 30);
    for (int i = 0; i < 300'000; ++i) {
        const double value = digits(random) * std::pow(10.0, exponent(random));
        ExpectTheLibrarysLayout(value, tally);
        if (i % 50 == 0)
            ExpectShortestAndNearest(value, Ours(value));
    }
    EXPECT_GT(tally.otherDigits, 0u);
    EXPECT_LT(tally.otherDigits, tally.values / 200);
}

// A record's values and inputs as the writer writes them, each value's text and number at
// once from the same digits: as NumberToText and JsonNumber give them one by one, for random
// doubles and short decimals, 39 values and 9 inputs to a record.
TEST(JsonWriter, WritesEachValuesTextAndNumberAsAlone) {
    std::mt19937_64 random(26);
    std::uniform_int_distribution<int> digits(1, 99'999), exponent(-30, 30);
    const auto draw = [&](std::size_t i) {
        return i % 2 == 0 ? std::bit_cast<double>(random())
                          : digits(random) * std::pow(10.0, exponent(random));
    };
    for (int r = 0; r < 20'000; ++r) {
        TCalculationRecord record;
        for (std::size_t i = 0; i < record.inputs.size(); ++i)
            record.inputs[i] = draw(i + static_cast<std::size_t>(r));
        for (std::size_t i = 0; i < PublicationOrder.size(); ++i)
            record.values.push_back({PublicationOrder[i], draw(i + static_cast<std::size_t>(r))});
        std::ostringstream output;
        TJsonWriter(output, '.').Write(record);
        const std::string line = output.str();
        std::size_t at = 0;
        for (std::size_t i = 0; i < record.inputs.size(); ++i) {
            const std::string piece =
                "\"" + std::string(InputFields[i].name) + "\": " + Ours(*record.inputs[i]);
            at = line.find(piece, at);
            ASSERT_NE(at, std::string::npos) << piece << " in " << line;
        }
        for (const TPublishedValue& published : record.values) {
            const std::string piece =
                "\"text\": " + JsonString(NumberToText(published.value, '.')) +
                ", \"value\": " + Ours(published.value) + "}";
            at = line.find(piece, at);
            ASSERT_NE(at, std::string::npos) << piece << " in " << line;
        }
    }
}

// The C library's digits, which the WebAssembly build takes, are std::to_chars's: around every
// power of two (where the values that read back reach half as far below) and of ten, for the
// subnormals, values halfway between two numbers of 16 or 17 digits, and random values.
void ExpectTheCLibrarysDigits(double magnitude) {
    if (!std::isfinite(magnitude) || magnitude == 0)
        return;
    const TJsonDigits ours = JsonDigits(magnitude);
    const TJsonDigits theirs = ShortestDigitsByTheCLibrary(magnitude);
    ASSERT_EQ(std::string(theirs.Digits(), static_cast<std::size_t>(theirs.length)),
              std::string(ours.Digits(), static_cast<std::size_t>(ours.length)))
        << std::hexfloat << magnitude;
    ASSERT_EQ(theirs.decimalExponent, ours.decimalExponent) << std::hexfloat << magnitude;
}

void ExpectTheCLibrarysDigitsAround(double magnitude) {
    ExpectTheCLibrarysDigits(std::nextafter(magnitude, 0.0));
    ExpectTheCLibrarysDigits(magnitude);
    ExpectTheCLibrarysDigits(std::nextafter(magnitude, HUGE_VAL));
}

TEST(JsonDigits, ByTheCLibraryAreThoseOfToChars) {
    for (int n = -1074; n <= 1023; ++n)
        ExpectTheCLibrarysDigitsAround(std::ldexp(1.0, n));
    for (int p = -323; p <= 308; ++p)
        ExpectTheCLibrarysDigitsAround(ReadBack("1e" + std::to_string(p)));
    for (const double value : {0x1.b9f3718bff38p+40, 0x1.44946217ded42p+49, 0.1, 0.3, 4.9,
                               std::numeric_limits<double>::max()})
        ExpectTheCLibrarysDigitsAround(value);
    std::mt19937_64 random(27);
    for (int i = 0; i < 30'000; ++i) {
        ExpectTheCLibrarysDigits(std::fabs(std::bit_cast<double>(random())));
        ExpectTheCLibrarysDigits(std::bit_cast<double>(random() >> 12)); // a subnormal
    }
    // Doubles with a last place of 1/8 and 1/16 beside 2^49 and 2^48: halfway between two
    // numbers of 16 and 17 digits.
    for (int i = 0; i < 10'000; ++i) {
        ExpectTheCLibrarysDigits(std::ldexp(static_cast<double>(random() >> 11), -3));
        ExpectTheCLibrarysDigits(std::ldexp(static_cast<double>(random() >> 12), -4));
    }
}

} // namespace
