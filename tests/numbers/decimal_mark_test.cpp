/*
 * Checks the path from the user's locale to number text: environment variables select a locale,
 * its decimal symbol is reduced to a one-character mark, and the conversions read and write with
 * that mark. The symbol and conversion tests pass their inputs directly, so they do not depend on
 * the environment. The locale tests share a fixture that starts each one with the three variables
 * unset.
 */
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "tests/environment_scope.h"

#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct SymbolCase {
    std::optional<std::string> symbol;
    char mark;
};

class DecimalMarkFromSymbolTest : public testing::TestWithParam<SymbolCase> {};

TEST_P(DecimalMarkFromSymbolTest, TakesASingleByteAndElseThePoint) {
    EXPECT_EQ(DecimalMarkFromSymbol(GetParam().symbol), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, DecimalMarkFromSymbolTest,
    testing::Values(SymbolCase{",", ','}, SymbolCase{".", '.'}, SymbolCase{"'", '\''},
                    SymbolCase{std::nullopt, '.'}, SymbolCase{"", '.'}, SymbolCase{",.", '.'},
                    // U+066B, the Arabic decimal separator, is two bytes in UTF-8.
                    SymbolCase{"\xD9\xAB", '.'}));

TEST(DecimalMark, AUsableMarkIsOneCharacterThatNoNumberTextHolds) {
    for (const char* mark : {",", ".", ";", "/"})
        EXPECT_TRUE(IsUsableDecimalMark(mark)) << mark;
    // Besides the wrong lengths, these are characters a number can contain (digits, signs, the
    // exponent letter) or blanks and control characters.
    for (const char* mark : {"", "..", "0", "9", "+", "-", "e", "E", " ", "\t", "\x7F"})
        EXPECT_FALSE(IsUsableDecimalMark(mark)) << mark;
}

// Both conversions follow the mark that a symbol gives, and never the other.
TEST(DecimalMarkFromSymbol, BothConversionsFollowTheMarkAndRefuseTheOther) {
    const char comma = DecimalMarkFromSymbol(",");
    // 2.25 is exact in binary, so comparing with plain equality is sound here.
    EXPECT_EQ(StoredInputValue("2,25", comma), 2.25);
    EXPECT_THROW(TextToNumber("2.25", comma), EConvertError);
    EXPECT_EQ(NumberToText(2.25, comma), "2,25");
    const char point = DecimalMarkFromSymbol(std::nullopt);
    EXPECT_EQ(StoredInputValue("2.25", point), 2.25);
    EXPECT_THROW(TextToNumber("2,25", point), EConvertError);
    EXPECT_EQ(NumberToText(2.25, point), "2.25");
}

// The locale variables, unset for one test and restored afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    static void Set(const char* name, const char* value) { EnvironmentScope::Set(name, value); }

private:
    // GoogleTest builds a new fixture for each test, so this member's destructor undoes every Set,
    // even after a failed expectation. A variable not named here would keep its changed value in
    // later tests.
    EnvironmentScope environment_{"LC_ALL", "LC_NUMERIC", "LANG"};
};

// Only the C locales are installed here; a name of no installed locale gives no symbol,
// which shows which variable was taken.
constexpr const char* Missing = "xx_NOWHERE.UTF-8";

TEST_F(LocaleEnvironment, WithoutVariablesTheCLocaleGivesThePoint) {
    EXPECT_EQ(UserDecimalSymbol(), ".");
}

TEST_F(LocaleEnvironment, LcAllComesBeforeLcNumeric) {
    Set("LC_ALL", Missing);
    Set("LC_NUMERIC", "C");
    EXPECT_EQ(UserDecimalSymbol(), std::nullopt);
    Set("LC_ALL", "C");
    Set("LC_NUMERIC", Missing);
    EXPECT_EQ(UserDecimalSymbol(), ".");
}

TEST_F(LocaleEnvironment, LcNumericComesBeforeLangAndEmptyCountsAsUnset) {
    Set("LC_ALL", "");
    Set("LC_NUMERIC", Missing);
    Set("LANG", "C");
    EXPECT_EQ(UserDecimalSymbol(), std::nullopt);
    // With both LC variables empty the choice falls to LANG, first "C" and then the missing name.
    Set("LC_NUMERIC", "");
    EXPECT_EQ(UserDecimalSymbol(), ".");
    Set("LANG", Missing);
    EXPECT_EQ(UserDecimalSymbol(), std::nullopt);
}

TEST_F(LocaleEnvironment, LoadingLeavesTheProcessLocaleAlone) {
    Set("LC_ALL", Missing);
    // Passing nullptr only queries the locale. The result is copied because a later setlocale call
    // may overwrite the returned string.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(LoadDecimalMark(), '.');
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

} // namespace
