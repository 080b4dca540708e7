#include "cli/named_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(NamedInputs, EachNameFillsItsFieldAndTheOthersStayUntouched) {
    const TNamedInputs named = ReadNamedInputs({"sigma=1e8", "dL= 0,5 ", "A=", "alfa=x=y"});
    ASSERT_EQ(named.usageError, "");
    EXPECT_EQ(named.texts[0], "");      // A: an emptied field, which is not an untouched one
    EXPECT_EQ(named.texts[3], " 0,5 "); // dL: spaces belong to the text
    EXPECT_EQ(named.texts[6], "1e8");   // sigma
    EXPECT_EQ(named.texts[8], "x=y");   // alfa: the text runs from the first "="
    for (std::size_t untouched : {1u, 2u, 4u, 5u, 7u})
        EXPECT_FALSE(named.texts[untouched].has_value()) << InputFields[untouched].name;
}

TEST(NamedInputs, UsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"a=1"}, "unknown input name 'a' (the names are A, L, P, dL, D, Q1, sigma, E, alfa)"},
        {{"A=1", "Sigma=1"},
         "unknown input name 'Sigma' (the names are A, L, P, dL, D, Q1, sigma, E, alfa)"},
        {{"200"}, "'200' is not of the form NAME=TEXT"},
        {{"L=1", "L=2"}, "the input L is given twice"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNamedInputs(c.arguments).usageError, c.error) << c.arguments.back();
}

} // namespace
