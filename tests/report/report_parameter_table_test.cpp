// The dialog of the report's parameters shows a hint in an empty field: the hint tells the
// default and the limit that its parameter's row keeps.
#include "forms/form_facts.h"
#include "report/report_parameter_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportParameterTable, TheDialogsHintsTellTheDefaultsAndLimitsOfTheirParameters) {
    int hinted = 0;
    for (const FormFacts::TField& field : FormFacts::ReportParameters::Fields) {
        const TReportParameterRow* row = ReportParameterRow(field.name);
        ASSERT_NE(row, nullptr) << field.name;
        if (const auto* range = std::get_if<TTemperatureRangeRule>(&row->rule)) {
            EXPECT_EQ(field.hint, TemperatureRangeText(TReportParameters{}.*range->value));
            ++hinted;
        }
        if (const auto* list = std::get_if<TNumberListRule>(&row->rule)) {
            EXPECT_NE(field.hint.find("не больше " + std::to_string(list->most)),
                      std::string_view::npos)
                << field.hint;
            ++hinted;
        }
    }
    EXPECT_EQ(hinted, 2);
}

} // namespace
