/*
 * Tests the rule by which ErrorBoxText adds a full stop to a message: each case pairs a raw
 * message with the exact text expected back, and one parameterised test compares the two.
 */
#include "platform/error_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct FullStopCase {
    std::string message;
    std::string shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, AppendsTheFullStopOnlyAfterACodeAboveTheFullStop) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The limit is the code of the full stop, 0x2E. A hyphen (0x2D), just below it, stays bare, while
// a slash (0x2F), just above it, gains a stop. An empty message has no last byte and stays empty.
INSTANTIATE_TEST_SUITE_P(
    LastCharacters, ErrorBoxTextTest,
    testing::Values(
        FullStopCase{"Floating point overflow", "Floating point overflow."},
        FullStopCase{"'' is not a valid floating point value",
                     "'' is not a valid floating point value."},
        FullStopCase{"", ""}, FullStopCase{".", "."}, FullStopCase{"Done.", "Done."},
        FullStopCase{"(x)", "(x)"}, FullStopCase{"a ", "a "}, FullStopCase{"a!", "a!"},
        FullStopCase{"'a'", "'a'"}, FullStopCase{"say \"x\"", "say \"x\""},
        FullStopCase{"a,", "a,"}, FullStopCase{"a-", "a-"}, FullStopCase{"a/", "a/."},
        FullStopCase{"a0", "a0."}, FullStopCase{"a:", "a:."}, FullStopCase{"a?", "a?."},
        // The last byte of a UTF-8 letter is above 0x7F: read unsigned, it takes the stop.
        FullStopCase{"Ошибка", "Ошибка."}, FullStopCase{"a\x80", "a\x80."}));

} // namespace
