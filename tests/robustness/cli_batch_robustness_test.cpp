// The command line's batch on input no person types: a line of 10 MB, NUL bytes and bytes
// that are not UTF-8. Every calculation still gives one line of valid JSON, and the line
// after the long one is read and computed as usual.
#include "cli/json_writer.h"
#include "cli/strela_cli.h"
#include "tests/cli/cli_examples.h"
#include "ui/texts/decimal_mark.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace {

std::vector<nlohmann::json> ParseJsonLines(const std::string& output) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line)); // throws on invalid JSON or UTF-8
    return objects;
}

TEST(CliBatchRobustness, ALineOf10MegabytesWithNulAndInvalidUtf8GivesValidJsonLines) {
    DecimalMark = '.';
    // 10 MB in blocks of 16 bytes: a byte that is never UTF-8, a NUL, a quote and a backslash
    // that JSON escapes, a control character, and a cut two-byte sequence.
    const std::string block("\xff"
                            "1\0\"\\\x01"
                            "abc\xd0"
                            "defghi",
                            16);
    std::string junk;
    for (int i = 0; i < 10 * 1024 * 1024 / 16; ++i)
        junk += block;
    TInputTexts longTexts = WorkedExampleInputTexts();
    longTexts[3] = junk;

    std::istringstream input(BatchLine(longTexts) + BatchLine(WorkedExampleInputTexts()) +
                             std::string("\xfe\0\n", 3));
    std::ostringstream output, errors;
    const std::unique_ptr<TRecordWriter> writer = MakeRecordWriter(TOutputFormat::Json, output);
    EXPECT_EQ(CalculateBatch(input, *writer, output, errors), 2);
    EXPECT_EQ(errors.str(), "strela-cli: line 3: 1 field, expected 9 separated by tabs\n");

    const std::vector<nlohmann::json> objects = ParseJsonLines(output.str());
    ASSERT_EQ(objects.size(), 2u);
    const nlohmann::json& failed = objects[0];
    EXPECT_EQ(failed["line"], 1);
    EXPECT_EQ(failed["inputs"]["P"], 500);
    EXPECT_TRUE(failed["inputs"]["dL"].is_null());
    EXPECT_TRUE(failed["values"].empty());
    EXPECT_EQ(failed["error"]["class"], "EConvertError");
    // Each byte that cannot be carried becomes U+FFFD; everything else stays as it was.
    std::string carried;
    for (const char c : junk)
        carried += c == '\xff' || c == '\xd0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    EXPECT_TRUE(failed["error"]["message"] ==
                "'" + carried + "' is not a valid floating point value");

    EXPECT_EQ(objects[1]["line"], 2);
    ASSERT_EQ(objects[1]["values"].size(), WorkedExampleResults.size());
    EXPECT_EQ(objects[1]["values"][38]["text"], WorkedExampleResults[38]);
}

} // namespace
