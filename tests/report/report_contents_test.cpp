// What the report tells beyond the 39 values: the governing state with the critical span, the
// overstress marks, the title block, the clearance, each load under its own symbol, the
// anchor section and the course of the calculation.
#include "calc/published_fields.h"
#include "calc/run_results.h"
#include "numbers/fixed_text.h"
#include "numbers/numbers.h"
#include "part_count.h"
#include "report/course_of_calculation.h"
#include "report/program_version.h"
#include "report/readable_numbers.h"
#include "report/report_captions.h"
#include "report/report_document.h"
#include "report/report_style.h"
#include "report/title_page.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>

namespace {

// Each test makes a whole report as text through ReportOf, with the decimal sign passed last, and
// looks for fragments of it with Has and Count; a few call the functions behind the report
// directly. Expected numbers are either literals or come from RunOf, formatted with the same sign
// as the report. The test of the course also compares the operands and results of its lines with
// the stored values by way of NamedValues, then looks for the same formulas in the document.
// Fragments from drawings spell out their subscripts with this helper, because the notation that
// Has tries as its second spelling is that of the text outside drawings.
std::string DrawingSubscript(const std::string& subscript) {
    return std::string("<tspan ") + DrawingSubscriptAttributes + ">" + subscript + "</tspan>";
}

TEST(ReportContents, TitleBlockFieldsAndTheProgramsVersion) {
    TReportParameters parameters;
    // The angle brackets check the escaping: typed as <И.>, the name must arrive as &lt;И.&gt;.
    // The teacher is left unset, and the row is still expected, with an empty cell.
    parameters.title.student = "Иванов И. <И.>";
    parameters.title.group = "ЭС-21";
    parameters.title.variant = "7";
    parameters.title.date = "24.12.2026";
    const std::string report = ReportOf(WorkedExample, parameters, '.');
    for (const auto& [caption, value] :
         std::map<std::string, std::string>{{"Студент", "Иванов И. &lt;И.&gt;"},
                                            {"Группа", "ЭС-21"},
                                            {"Вариант", "7"},
                                            {"Преподаватель", ""},
                                            {"Дата", "24.12.2026"}})
        EXPECT_TRUE(Has(report, "<th scope=\"row\">" + caption + "</th><td class=\"fill\">" +
                                    value + "</td>"))
            << caption;
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the signature starts with the prefix.
    EXPECT_EQ(ProgramSignature().rfind("strela ", 0), 0u);
    EXPECT_TRUE(Has(report, "<td>" + ProgramSignature() + "</td>"));
}

// Any of the title page's four texts adds it before the sheet, with the texts as typed (no
// symbol written otherwise); the sheet stays as it is without one.
TEST(ReportContents, ATitlePageBeforeTheSheetExactlyWhenOneOfItsTextsIsGiven) {
    TReportParameters parameters;
    // The student alone is not one of the four texts, so this report is the plain sheet that the
    // later ones are compared with.
    parameters.title.student = "Иванов И. И.";
    const std::string sheet = ReportOf(WorkedExample, parameters, '.');
    EXPECT_FALSE(Has(sheet, "title-page"));
    // Pointers to members let one body try each field in turn. Each pass starts from a fresh copy
    // of the parameters, so exactly one of the four texts is given at a time.
    for (const auto field : {&TTitleBlock::university, &TTitleBlock::department,
                             &TTitleBlock::discipline, &TTitleBlock::topic}) {
        TReportParameters given = parameters;
        given.title.*field = "Q1 <№ 7>";
        std::string report = ReportOf(WorkedExample, given, '.');
        const std::size_t page = report.find("<section class=\"title-page\">");
        ASSERT_NE(page, std::string::npos);
        // 11 is the length of "</section>" and its newline, so the piece cut out below leaves no
        // blank line behind. The first closing tag after the page's start is taken, which holds
        // only while the title page has no section nested in it.
        const std::size_t end = report.find("</section>\n", page) + 11;
        const std::string titlePage = report.substr(page, end - page);
        // A plain find, not Has: Has would also accept Q1 rewritten with a subscript, and the text
        // must stay as typed.
        EXPECT_NE(titlePage.find("Q1 &lt;№ 7&gt;"), std::string::npos) << titlePage;
        EXPECT_NE(titlePage.find("Расчётно-графическая работа"), std::string::npos);
        EXPECT_NE(titlePage.find(">Иванов И. И.<"), std::string::npos);
        EXPECT_EQ(Count(report, "<section class=\"title-page\">"), 1u);
        // Before the sheet, which is the same as without it.
        EXPECT_LT(page, report.find("<section class=\"page first\">"));
        // The page goes first because its offsets were measured in the whole text; cutting the
        // style out before it could shift them.
        report.erase(page, end - page);
        // If the style were not found, erase would get npos and throw, which also fails the test.
        report.erase(report.find(TitlePageStyle()), TitlePageStyle().size());
        EXPECT_EQ(report, sheet);
    }
    // Without a topic, the report's own title is the work's.
    TReportParameters discipline = parameters;
    discipline.title.discipline = "Электроснабжение";
    const std::string report = ReportOf(WorkedExample, discipline, '.');
    EXPECT_TRUE(Has(report, "по дисциплине «Электроснабжение»"));
    EXPECT_TRUE(Has(report, "на тему «" + std::string(ReportTitle) + "»"));
}

TEST(ReportContents, ClearanceLineHoldsOrNotAndTheDrawingShowsIt) {
    TReportParameters parameters;
    parameters.supportHeight = 14;
    // The largest sag of the worked example: at 40 degrees by the catenary, 7.16 m.
    for (const auto& [clearance, verdict] :
         {std::pair{6.0, "габарит соблюдён, запас 0,84 м."},
          std::pair{7.0, "габарит не соблюдён: не хватает 0,16 м</b>."}}) {
        // With supports of 14 m and a sag of 7.16 m the lowest point is at 6.84 m. A clearance of
        // 6 m leaves 6.84 − 6 = 0.84 m to spare, and one of 7 m falls short by 0.16 m.
        parameters.clearance = clearance;
        const std::string report = ReportOf(WorkedExample, parameters, ',');
        EXPECT_TRUE(Has(report, "f = 7,16 м (пролёт L = 200 м, при высшей температуре 40 °C под "
                                "нагрузкой Q1), низшая точка провода h − f = <b>6,84</b> м"));
        EXPECT_TRUE(Has(report, verdict)) << clearance;
        // The closing text tag ties this match to the drawing's label, apart from the sentence
        // checked above.
        EXPECT_TRUE(Has(report, "габарит " + FixedText(clearance, 2, 0, ',') + " м</text>"));
    }
    EXPECT_FALSE(Has(ReportOf(WorkedExample, ','), "Габарит:"));
}

TEST(ReportContents, EachValueUnderItsOwnLoadsSymbol) {
    const TLineResults results = RunOf(WorkedExample);
    const std::string report = ReportOf(WorkedExample, '.');
    const TLineLoads& loads = results.loads;
    const std::string Qvert = NumberToText(loads.Qvert, '.'), Q2 = NumberToText(loads.Q2, '.'),
                      Q1 = NumberToText(WorkedExample.Q1, '.');
    // In the cases, the drawing's legend and the table's sentence.
    EXPECT_TRUE(Has(report, "q2 = Qvert = <b>" + Qvert + "</b>"));
    EXPECT_TRUE(Has(report, "3: −5 °C, Q" + DrawingSubscript("верт") + ", f = "));
    EXPECT_TRUE(Has(report, "q1 = Q2 = " + Engineering(loads.Q2, '.') + " Н/м, тяжение H1"));
    EXPECT_TRUE(Has(report, "под нагрузкой q2 = Q1 = " + Q1 + " Н/м"));
    // These are the six ways to put one of the three symbols beside another load's value, each in
    // three spellings. The check needs the three values to differ as text, and since the first two
    // spellings have no end mark, no value may begin with another's digits.
    for (const auto& [symbol, value] :
         {std::pair{"Q2", Qvert}, std::pair{"Q2", Q1}, std::pair{"Q1", Q2}, std::pair{"Q1", Qvert},
          std::pair{"Qvert", Q2}, std::pair{"Qvert", Q1}})
        for (const std::string& written :
             {std::string(symbol) + "=" + value, std::string(symbol) + " = " + value,
              std::string(symbol) + " = <b>" + value + "<"})
            EXPECT_FALSE(Has(report, written)) << written;
    EXPECT_TRUE(Has(report, "в 2 раза крупнее"));
    // The report's own captions, not the window's prompts with their misspellings.
    for (const char* windowText : {"Введите", "растояние", "коэффоциент", "пункта",
                                   "Допустимое напряжение H1", "линий электропередач"})
        EXPECT_FALSE(Has(report, windowText)) << windowText;
    EXPECT_TRUE(Has(report, "Допустимое тяжение"));
}

// The drawings write their symbols as the text does, each subscript below the line.
TEST(ReportContents, TheDrawingsWriteTheSymbolsWithSubscripts) {
    const std::string report = ReportOf(WorkedExample, '.');
    for (const std::string& written :
         {"H" + DrawingSubscript("2") + ", Н<", "Температура T" + DrawingSubscript("2") + ", °C<",
          "H" + DrawingSubscript("2") + " — тяжение, Н<"})
        EXPECT_TRUE(Has(report, written)) << written;
    // The lazy group ends at the first closing tag, so each label is examined alone, together with
    // any tspan tags inside it.
    const std::regex text("<text[^>]*>(.*?)</text>");
    // A letter directly followed by a digit or underscore is a name in plain spelling: H2 matches,
    // while H followed by a tspan holding 2 does not. The attributes of the inner tags are
    // searched too, so they must not contain such a pair either.
    const std::regex windowName("[A-Za-z][0-9_]|Qvert|sigma|alfa");
    std::size_t texts = 0;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), text);
         it != std::sregex_iterator(); ++it, ++texts)
        EXPECT_FALSE(std::regex_search((*it)[1].str(), windowName)) << (*it)[1];
    // Without this count the loop would pass on a report in which no label was found.
    EXPECT_GT(texts, 40u);
}

TEST(ReportContents, TimesAgreesWithItsNumber) {
    // The last two digits decide, not the last one alone: 22 and 102 take the form of 2, but 12
    // and 112 take that of 5.
    for (const auto& [number, word] :
         {std::pair{1LL, "раз"}, std::pair{2LL, "раза"}, std::pair{5LL, "раз"},
          std::pair{10LL, "раз"}, std::pair{12LL, "раз"}, std::pair{20LL, "раз"},
          std::pair{22LL, "раза"}, std::pair{102LL, "раза"}, std::pair{112LL, "раз"}})
        EXPECT_EQ(TimesWord(number), word) << number;
}

TEST(ReportContents, AnchorSectionStringingTable) {
    TReportParameters parameters;
    // The spans add up to 1200 m and their cubes to 50940000, so the reduced span is √42450, about
    // 206.03 m.
    parameters.sectionSpans = {180, 200, 220, 150, 240, 210};
    parameters.temperatures = {-40, 40, 40};
    const std::string report = ReportOf(WorkedExample, parameters, '.');
    const TReducedSpan reduced = ComputeReducedSpan(parameters.sectionSpans);
    EXPECT_TRUE(Has(report, "L_пр = √(Σl³/Σl) = √(" + NumberToText(reduced.sumOfCubes, '.') + "/" +
                                NumberToText(reduced.sumOfSpans, '.') + ") = <b>" +
                                NumberToText(reduced.Lred, '.') + "</b> м"));
    // One heading for each of the six spans; an exact count also catches a column too many.
    EXPECT_EQ(Count(report, " м), м</th>"), 6u) << "each span's column headed with its length";
    EXPECT_FALSE(Has(ReportOf(WorkedExample, '.'), "Монтажная таблица"));
}

TEST(ReportContents, ParametersAndTheirLimits) {
    // Applies one change to default parameters and tells whether they are accepted, so each line
    // below tests a single limit. The defaults themselves must pass, or the refusals would prove
    // nothing.
    const auto with = [](auto change) {
        TReportParameters parameters;
        change(parameters);
        return CheckFigureOptions(parameters) == TFigureProblem::None;
    };
    EXPECT_TRUE(with([](TReportParameters&) {}));
    EXPECT_TRUE(with([](TReportParameters& p) { p.sectionSpans.assign(20, 100); }));
    // Twenty spans are the most accepted.
    EXPECT_FALSE(with([](TReportParameters& p) { p.sectionSpans.assign(21, 100); }));
    EXPECT_FALSE(with([](TReportParameters& p) { p.sectionSpans = {100, 0}; }));
    // A clearance needs a support height to be measured from, while a height alone is accepted.
    EXPECT_FALSE(with([](TReportParameters& p) { p.clearance = 6; }));
    EXPECT_TRUE(with([](TReportParameters& p) { p.supportHeight = 20; }));
    EXPECT_FALSE(with([](TReportParameters& p) { p.temperatures = {0, 10, 0}; }));
}

// The value that a name of the course stands for, in the line's own case.
std::map<std::string, double> NamedValues(const TLineInputs& in, const TLineResults& results,
                                          int caseNumber) {
    std::map<std::string, double> values;
    for (const TInputField& field : InputFields)
        values[std::string(field.name)] = in.*field.value;
    // The loads belong to no single case and are looked up under case number 0.
    for (const TResultField field : LoadFields)
        values[ResultFieldName(field)] = ResultValue(results, {0, field});
    // Cases are numbered from 1 and stored from 0. For a section outside the cases the names below
    // stay out of the map, so the caller does not compare them.
    if (caseNumber > 0) {
        const TCaseResult& r = results.cases[caseNumber - 1];
        // Set after the inputs, so a case's value replaces an input's of the same name.
        values["T1"] = r.FirstTemperature;
        values["q1"] = r.FirstLoad;
        values["T2"] = r.SecondTemperature;
        values["q2"] = r.SecondLoad;
        values["K"] = r.K;
        values["B"] = r.B;
        values["H2"] = r.H2;
        values["f"] = r.Sag;
    }
    return values;
}

TEST(ReportContents, CourseOfCalculationSubstitutesTheStoredValues) {
    const TLineResults results = RunOf(WorkedExample);
    TReportParameters parameters;
    parameters.steps = true;
    const TReportFigures figures = ComputeReportFigures(WorkedExample, results, parameters);
    const std::vector<TCourseSection> course =
        CourseOfCalculation(WorkedExample, results, figures, parameters, ',');
    const std::string report = ReportDocument(WorkedExample, results, figures, parameters, ',');
    // Counts the lines compared with a stored result, so that the test cannot pass by comparing
    // none.
    std::size_t published = 0;
    for (std::size_t s = 0; s < course.size(); ++s) {
        const std::string& heading = course[s].heading;
        // The number is the heading's last character, so "Случай 2" gives 2 and any other kind of
        // heading 0. This reads one digit only, and stoi throws if a case's heading ends in
        // something else.
        const int caseNumber =
            heading.rfind("Случай ", 0) == 0 ? std::stoi(heading.substr(heading.size() - 1)) : 0;
        const std::map<std::string, double> values =
            NamedValues(WorkedExample, results, caseNumber);
        for (const TCourseLine& line : course[s].lines) {
            EXPECT_TRUE(line.fault.empty()) << line.symbol;
            for (const TCourseOperand& operand : line.operands) {
                const auto named = values.find(operand.name);
                // An operand whose name is not in the map is passed over without a check.
                if (named != values.end()) {
                    // Compared as text, so the two must agree as the reader sees them printed.
                    EXPECT_EQ(NumberToText(operand.value, ','), NumberToText(named->second, ','))
                        << operand.name << " in " << line.symbol << " of " << course[s].heading;
                }
            }
            if (line.published) {
                ++published;
                EXPECT_EQ(NumberToText(line.result, ','),
                          NumberToText(ResultValue(results, *line.published), ','))
                    << line.symbol;
            }
            EXPECT_TRUE(Has(report, FormulaWithNumbers(line, ',') + " = ")) << line.symbol;
        }
    }
    // The seven loads, and K, B, the sag and the length of the cases that have them.
    EXPECT_EQ(published, 7u + 4 * 2 + 3 + 1);
    EXPECT_TRUE(Has(report, "H1 = A·sigma = 0,00012·120000000 = <b>14400</b> Н"));
    // The scan of case 2 stopped at 3682: f(3681) is not positive.
    EXPECT_TRUE(Has(report, "H2 = 3682 Н — наименьшее целое"));
    // Only the sign is fixed here: the value one step before the answer must be printed as
    // negative.
    EXPECT_TRUE(Has(report, "; f(3681) = -"));
    EXPECT_FALSE(Has(ReportOf(WorkedExample, ','), "Ход расчёта"));
}

} // namespace
