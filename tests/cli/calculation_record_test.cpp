/*
 * Checks how Calculate turns the nine input texts of a record and a decimal mark into doubles,
 * published values and an outcome. A run is either complete or ends with a validity message or an
 * error. Most tests calculate on a fresh record and turn the values back into text with the same
 * mark to compare them with the expected lists; the last one reuses a record, since nothing may
 * pass from one run to the next.
 */
#include "calc/line_loads.h"
#include "cli/calculation_record.h"
#include "cli_examples.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> ResultTexts(const TCalculationRecord& record, char mark) {
    std::vector<std::string> texts;
    for (const TPublishedValue& published : record.values)
        texts.push_back(NumberToText(published.value, mark));
    return texts;
}

TCalculationRecord Calculated(const TInputTexts& texts, char mark) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record, mark);
    return record;
}

TEST(CalculationRecord, WorkedExampleStoresTheNineDoublesAndPublishesAll39) {
    const TCalculationRecord record = Calculated(WorkedExampleInputTexts(), '.');
    EXPECT_TRUE(record.Complete());
    EXPECT_EQ(ResultTexts(record, '.'), WorkedExampleResults);
    EXPECT_EQ(record.inputs[0], 0.00012);
    EXPECT_EQ(record.inputs[8], 0.0000192);
    EXPECT_FALSE(record.validityMessage || record.error);
}

TEST(CalculationRecord, UnderTheCommaTheSameTextsWithCommasGiveTheSameDoubles) {
    const TCalculationRecord record = Calculated(WorkedExampleInputTexts(','), ',');
    ASSERT_TRUE(record.Complete());
    EXPECT_EQ(NumberToText(record.values[3].value, ','), "21,3137735539815");
    EXPECT_EQ(record.inputs[3], 0.01);
}

TEST(CalculationRecord, AFaultKeepsWhatWasPublishedBeforeIt) {
    // The negative modulus passes conversion and the validity rule; the fault comes later, when a
    // tension of 0 divides the sag, so the values published up to then stay in the record beside
    // the error.
    const TCalculationRecord record = Calculated(NegativeModulusTexts(), '.');
    EXPECT_EQ(ResultTexts(record, '.'), NegativeModulusResults());
    ASSERT_TRUE(record.error);
    EXPECT_EQ(record.error->className, "EZeroDivide");
    EXPECT_EQ(record.error->message, "Floating point division by zero");
    EXPECT_EQ(record.inputs[7], -82500000000.0);
}

TEST(CalculationRecord, UntouchedInputsHoldZeroAndFailTheValidityRule) {
    TInputTexts texts = WorkedExampleInputTexts();
    // An input without a text counts as 0 and ends in the validity message, whereas an empty text
    // is converted and fails with EConvertError.
    texts[1].reset(); // L
    const TCalculationRecord record = Calculated(texts, '.');
    EXPECT_TRUE(record.values.empty());
    EXPECT_EQ(record.validityMessage, ValidityMessage);
    EXPECT_FALSE(record.error);
    EXPECT_EQ(record.inputs[1], 0.0);
}

TEST(CalculationRecord, TheFirstFailingTextDecidesAndNothingIsComputed) {
    const struct {
        std::size_t input; // the first failing one
        std::string text;
        std::string className;
        std::string message;
    } cases[] = {
        {1, "abc", "EConvertError", "'abc' is not a valid floating point value"},
        {1, "", "EConvertError", "'' is not a valid floating point value"},
        {1, "1,5", "EConvertError", "'1,5' is not a valid floating point value"},
        {1, "1e400", "EOverflow", "Floating point overflow"},
        {0, "-", "EConvertError", "'-' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        TInputTexts texts = WorkedExampleInputTexts();
        texts[c.input] = c.text;
        texts[7] = "xyz"; // a later failing text does not count
        const TCalculationRecord record = Calculated(texts, '.');
        ASSERT_TRUE(record.error) << c.text;
        EXPECT_EQ(record.error->className, c.className) << c.text;
        EXPECT_EQ(record.error->message, c.message) << c.text;
        EXPECT_TRUE(record.values.empty()) << c.text;
        // Conversion runs in input order and stops at the first failure: with input 1 failing only
        // input 0 holds a double, and with input 0 failing none does.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(record.inputs[i].has_value(), i < c.input) << c.text << " input " << i;
    }
}

TEST(CalculationRecord, AReusedRecordKeepsNothingOfTheCalculationBefore) {
    TCalculationRecord record;
    // The first pass leaves values and an error, the second, with no texts at all, leaves a
    // validity message. Each run must therefore clear what the one before it set, and the worked
    // example after them must end with neither message nor error.
    for (const TInputTexts& texts : {NegativeModulusTexts(), TInputTexts{}}) {
        record.texts = texts;
        Calculate(record, '.');
    }
    EXPECT_TRUE(record.values.empty());
    EXPECT_FALSE(record.error);
    record.texts = WorkedExampleInputTexts();
    Calculate(record, '.');
    EXPECT_EQ(ResultTexts(record, '.'), WorkedExampleResults);
    EXPECT_FALSE(record.validityMessage || record.error);
}

} // namespace
