// The command line's batch on input no person types: a line just short of the longest that
// is read, a line of 10 MB, NUL bytes and bytes that are not UTF-8. Every line still gives
// one line of valid JSON, and the lines after the long ones are read and computed as usual.
#include "cli/json_writer.h"
#include "cli/line_reader.h"
#include "cli/strela_cli.h"
#include "tests/cli/cli_examples.h"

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

TEST(CliBatchRobustness, LongLinesWithNulAndInvalidUtf8GiveValidJsonLines) {
    // Nearly 1 MiB in blocks of 16 bytes: a byte that is never UTF-8, a NUL, a quote and a
    // backslash that JSON escapes, a control character, and a cut two-byte sequence.
    const std::string block("\xff"
                            "1\0\"\\\x01"
                            "abc\xd0"
                            "defghi",
                            16);
    std::string junk;
    for (std::size_t i = 0; i < LongestLine / 16 - 16; ++i)
        junk += block;
    TInputTexts longTexts = WorkedExampleInputTexts();
    longTexts[3] = junk;
    TInputTexts tooLongTexts = WorkedExampleInputTexts();
    tooLongTexts[3] = std::string(10 * 1024 * 1024, '1');

    std::istringstream stream(BatchLine(longTexts) + BatchLine(WorkedExampleInputTexts()) +
                              BatchLine(tooLongTexts) + std::string("\xfe\0\n", 3) +
                              BatchLine(WorkedExampleInputTexts()));
    TStreamInput input(stream);
    std::ostringstream output;
    EXPECT_EQ(CalculateBatch(input, TOutputFormat::Json, '.', {}, output, 1), 1);

    const std::vector<nlohmann::json> objects = ParseJsonLines(output.str());
    ASSERT_EQ(objects.size(), 5u);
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

    for (const auto& [object, message] :
         {std::pair{objects[2], "line longer than 1048576 bytes"},
          std::pair{objects[3], "1 field, expected 9 separated by tabs"}}) {
        EXPECT_EQ(object["error"]["class"], "BadInputLine");
        EXPECT_EQ(object["error"]["message"], message);
    }
    EXPECT_EQ(objects[4]["line"], 5);
    EXPECT_EQ(objects[4]["values"].size(), WorkedExampleResults.size());
}

} // namespace
