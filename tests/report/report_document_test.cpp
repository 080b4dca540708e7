#include "calc/published_fields.h"
#include "numbers/fixed_text.h"
#include "numbers/numbers.h"
#include "part_count.h"
#include "report/readable_numbers.h"
#include "report/report_captions.h"
#include "report/report_document.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace {

std::string WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

// The text of the table's row for the temperature, from its first cell to its end.
std::string TableRow(const std::string& report, int temperature) {
    const std::string start =
        "<tr><td class=\"number\">" + TrueMinus(NumberToText(temperature, '.')) + "</td>";
    const std::size_t at = report.find(start);
    if (at == std::string::npos)
        return "";
    return report.substr(at, report.find("</tr>", at) - at);
}

// The text as the whole content of an element.
std::string Element(const std::string& text) {
    std::string element = ">";
    element += text;
    element += '<';
    return element;
}

// True when an attribute's value starts with a number that has a comma: 12,5 or -3,25.
bool HasAttributeWithDecimalComma(const std::string& markup) {
    for (std::size_t at = markup.find("=\""); at != std::string::npos;
         at = markup.find("=\"", at + 1)) {
        std::size_t next = at + 2;
        if (next < markup.size() && markup[next] == '-')
            ++next;
        const std::size_t digits = next;
        while (next < markup.size() && std::isdigit(static_cast<unsigned char>(markup[next])))
            ++next;
        if (next > digits && next < markup.size() && markup[next] == ',')
            return true;
    }
    return false;
}

// The design cases hold the window's texts as they stand; the inputs and the loads are in
// the report's engineering precision.
TEST(ReportDocument, HoldsEveryInputAndEveryPublishedTextWithEitherDecimalMark) {
    const TLineResults results = RunOf(WorkedExample);
    for (const char mark : {'.', ','}) {
        const std::string report = ReportOf(WorkedExample, mark);
        constexpr std::size_t FirstLoad = 4; // the loads follow case 1's states
        for (std::size_t i = 0; i < WorkedExampleResults.size(); ++i)
            if (i < FirstLoad || i >= FirstLoad + LoadFields.size()) {
                EXPECT_NE(report.find(Element(WithMark(WorkedExampleResults[i], mark))),
                          std::string::npos)
                    << WorkedExampleResults[i] << " with the mark " << mark;
            }
        for (const TResultField field : LoadFields)
            EXPECT_NE(report.find(Element(Engineering(ResultValue(results, {0, field}), mark))),
                      std::string::npos)
                << ResultFieldName(field);
        for (const TInputField& input : InputFields)
            EXPECT_NE(report.find(Element(Engineering(WorkedExample.*input.value, mark))),
                      std::string::npos)
                << input.name;
        // Drawing coordinates are SVG numbers with a point, whatever the mark.
        EXPECT_FALSE(HasAttributeWithDecimalComma(report));
    }
    EXPECT_NE(ReportOf(WorkedExample, ',').find(">0,0000192<"), std::string::npos);
    EXPECT_NE(ReportOf(WorkedExample, ',').find(">21,31<"), std::string::npos);
}

TEST(ReportDocument, TableRowsAt15And40DegreesShowCases2And4) {
    const TLineResults results = RunOf(WorkedExample);
    const std::string report = ReportOf(WorkedExample, '.');
    for (const int number : {2, 4}) {
        const TCaseResult& result = results.cases[number - 1];
        const std::string row = TableRow(report, static_cast<int>(result.SecondTemperature));
        ASSERT_FALSE(row.empty()) << "case " << number;
        EXPECT_NE(row.find(Element(NumberToText(result.H2, '.'))), std::string::npos) << row;
        EXPECT_NE(row.find(Element(FixedText(result.Sag, 2, 0, '.'))), std::string::npos) << row;
        EXPECT_NE(row.find(Element(std::to_string(number)) + "/td>"), std::string::npos) << row;
    }
    // 3682 N on 0.00012 m² is 30.68 MPa; the catenary of case 2 is 6.66 m against 6.65.
    EXPECT_NE(TableRow(report, 15).find(">30.7<"), std::string::npos);
    EXPECT_NE(TableRow(report, 15).find(">6.66<"), std::string::npos);
    // -40 to 40 in steps of 5 by default.
    EXPECT_EQ(Count(report, "<tr><td class=\"number\">"), 17u);
    EXPECT_FALSE(TableRow(report, -40).empty());
    EXPECT_TRUE(TableRow(report, -45).empty());
}

TEST(ReportDocument, FaultingRowShowsItsErrorInRussianAndTheOthersStand) {
    // A huge temperature coefficient: the cases all complete and the lowest temperature governs,
    // but below -40 degrees K is about -1e300 and the scan's square term overflows.
    TLineInputs inputs = WorkedExample;
    inputs.alfa = 1e292;
    TReportParameters parameters;
    parameters.temperatures = {-45, -35, 5};
    const std::string report = ReportOf(inputs, parameters, '.');
    EXPECT_NE(TableRow(report, -45).find("переполнение"), std::string::npos);
    EXPECT_NE(TableRow(report, -45).find(": Floating point overflow.</td>"), std::string::npos);
    for (const int temperature : {-40, -35}) {
        const std::string row = TableRow(report, temperature);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.find("error"), std::string::npos) << row;
    }
    EXPECT_EQ(Count(report, "<tr><td class=\"number\">"), 3u);
}

} // namespace
