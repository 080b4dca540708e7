/*
 * Checks how ParseCommandLine reads option values: which texts it takes as the decimal mark, what
 * an empty value after the equals sign means, and where options end. Two helpers put a program
 * name before the arguments, run the parser over string streams and return its result with the
 * error text. The tests then look at which alternative the variant holds, a command line or an
 * exit status.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// The parsed command line of strela-cli with the one option, or the exit status it gives.
struct Parsed {
    std::variant<TCommandLine, int> result;
    std::string errors;
};

Parsed ParseDecimalMark(const std::string& mark) {
    // A named string, because argv keeps only the pointer from c_str() and the text must live
    // through the call.
    const std::string option = "--decimal-mark=" + mark;
    const char* const argv[] = {"strela-cli", option.c_str()};
    std::ostringstream output, errors;
    // Braces evaluate left to right, so errors.str() is read after the parser has written to the
    // stream.
    return {ParseCommandLine(2, argv, output, errors), errors.str()};
}

// A mark that could be read as part of a number or of the separators between texts.
TEST(DecimalMarkOption, RefusesADigitASignAnExponentLetterASpaceAndAControlCharacter) {
    // The last two entries are longer than one byte: a doubled comma, and one character that UTF-8
    // writes in two bytes.
    const std::string refused[] = {"0",  "9",    "+",    "-",    "E",  "e",       " ",
                                   "\t", "\x01", "\x1F", "\x7F", ",,", "\xD9\xAB"};
    for (const std::string& mark : refused) {
        const Parsed parsed = ParseDecimalMark(mark);
        const int* status = std::get_if<int>(&parsed.result);
        // Fatal, because the next line dereferences the pointer, which is null when the mark was
        // accepted.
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

Parsed Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "strela-cli");
    std::ostringstream output, errors;
    return {ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), output, errors),
            errors.str()};
}

// "--NAME=" gives the option the empty text, never the argument after it.
TEST(OptionValues, AnEqualsSignWithNothingAfterItIsTheEmptyText) {
    const Parsed mark = Parse({"--decimal-mark=", ","});
    ASSERT_TRUE(std::holds_alternative<int>(mark.result)) << "took \",\" for the mark";
    EXPECT_NE(mark.errors.find("the decimal mark must be one character"), std::string::npos)
        << mark.errors;

    // An empty base URL is valid, unlike an empty mark, so this parse succeeds; A=1 must stay an
    // input and not become the URL.
    const Parsed base = Parse({"--format=links", "--base-url=", "A=1"});
    ASSERT_TRUE(std::holds_alternative<TCommandLine>(base.result)) << base.errors;
    const TCommandLine& commandLine = std::get<TCommandLine>(base.result);
    EXPECT_EQ(commandLine.baseUrl, "");
    ASSERT_EQ(commandLine.namedInputs.size(), 1u);
    EXPECT_EQ(commandLine.namedInputs[0], "A=1");

    // After "--" every argument is an input as it stands.
    const Parsed inputs = Parse({"--", "--decimal-mark=", ","});
    ASSERT_TRUE(std::holds_alternative<TCommandLine>(inputs.result)) << inputs.errors;
    EXPECT_EQ(std::get<TCommandLine>(inputs.result).namedInputs,
              (std::vector<std::string>{"--decimal-mark=", ","}));
}

} // namespace
