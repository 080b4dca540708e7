#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>

namespace {

// The parsed command line of strela-cli with the one option, or the exit status it gives.
struct Parsed {
    std::variant<TCommandLine, int> result;
    std::string errors;
};

Parsed ParseDecimalMark(const std::string& mark) {
    const std::string option = "--decimal-mark=" + mark;
    const char* const argv[] = {"strela-cli", option.c_str()};
    std::ostringstream output, errors;
    return {ParseCommandLine(2, argv, output, errors), errors.str()};
}

// A mark that could be read as part of a number or of the separators between texts.
TEST(DecimalMarkOption, RefusesADigitASignAnExponentLetterASpaceAndAControlCharacter) {
    const std::string refused[] = {"0",  "9",    "+",    "-",    "E",  "e",       " ",
                                   "\t", "\x01", "\x1F", "\x7F", ",,", "\xD9\xAB"};
    for (const std::string& mark : refused) {
        const Parsed parsed = ParseDecimalMark(mark);
        const int* status = std::get_if<int>(&parsed.result);
        ASSERT_NE(status, nullptr) << "accepted \"" << mark << '"';
        EXPECT_EQ(*status, ExitUsageError) << '"' << mark << '"';
        EXPECT_NE(parsed.errors.find("the decimal mark must be one character"), std::string::npos)
            << parsed.errors;
    }
}

TEST(DecimalMarkOption, TakesAnyOtherSingleCharacter) {
    for (const char mark : {',', '.', '\'', '#', '/', 'x'}) {
        const Parsed parsed = ParseDecimalMark(std::string(1, mark));
        const TCommandLine* commandLine = std::get_if<TCommandLine>(&parsed.result);
        ASSERT_NE(commandLine, nullptr) << "refused '" << mark << "': " << parsed.errors;
        EXPECT_EQ(commandLine->decimalMark, mark);
    }
}

} // namespace
