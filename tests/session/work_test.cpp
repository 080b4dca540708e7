// The work: the file in use, opened and saved, with what it holds; the title block kept when
// a file has none; the size that no file may pass.
#include "session/inputs_file.h"
#include "session/work.h"
#include "tests/worked_example.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string WorkedExampleFile(const std::string& report = "") {
    std::string text = "strela-inputs 1\nmark=.\n";
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        text += std::string(InputFields[i].name) + "=" + WorkedExampleTexts[i] + "\n";
    return text + report;
}

// The five fields of the title block by their names, with their texts.
std::vector<std::pair<std::string, std::string>>
TitleFields(const std::array<std::string, 5>& texts) {
    constexpr std::array<const char*, 5> names{"student", "group", "variant", "teacher", "date"};
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::size_t i = 0; i < names.size(); ++i)
        fields.emplace_back(names[i], texts[i]);
    return fields;
}

const std::array<std::string, 5> TypedTitle{"Петров", "ЭС-22", "3", "Сидоров С. С.", "01.02.2027"};

// The parameters of the design states, each not at its default.
const std::pair<const char*, const char*> DesignStateTexts[] = {{"lowestTemperature", "-30"},
                                                                {"iceTemperature", "-10"},
                                                                {"highestTemperature", "35"},
                                                                {"sigmaLowest", "100000000"},
                                                                {"meanAnnualTemperature", "15"},
                                                                {"sigmaMeanAnnual", "80000000"},
                                                                {"P0", "300"}};

// The report's parameters in force before a file is opened: a title block and figures.
TReportParameterTexts Typed() {
    TReportParameterTexts texts;
    for (const auto& [name, text] : TitleFields(TypedTitle))
        SetReportParameterField(texts, name, text);
    SetReportParameterField(texts, "temperatures", "-20:20:10");
    SetReportParameterField(texts, "spans", "150 170");
    SetReportParameterField(texts, "supportHeight", "12");
    SetReportParameterField(texts, "steps", "1");
    for (const auto& [name, text] : DesignStateTexts)
        SetReportParameterField(texts, name, text);
    return texts;
}

// Who made the work and for whom stays when the file says nothing of it; what the report
// computes is the file's, its default where the file names nothing.
TEST(Work, AFileWithoutATitleBlockKeepsTheOneInForceAndItsOwnFigures) {
    const struct {
        const char* name;
        std::string report;
        std::array<std::string, 5> title;
        std::string temperatures;
    } cases[] = {
        {"no report lines", "", TypedTitle, ""},
        {"figures only", "temperatures=-40:40:20\n", TypedTitle, "-40:40:20"},
        {"a student only", "student=Иванов\n", {"Иванов", "", "", "", ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWork work;
        ASSERT_EQ(work.Session().SetReportParameters(Typed()).ending, TEnding::Done);
        ASSERT_EQ(work.Open("f.strela", WorkedExampleFile(c.report)).ending, TEnding::Done);
        const TReportParameterTexts& inForce = work.Session().ReportParameterTexts();
        for (const auto& [name, text] : TitleFields(c.title))
            EXPECT_EQ(ReportParameterField(inForce, name), text) << name;
        EXPECT_EQ(ReportParameterField(inForce, "temperatures"), c.temperatures);
        for (const char* name : {"spans", "supportHeight", "clearance", "steps"})
            EXPECT_EQ(ReportParameterField(inForce, name), "") << name;
        for (const auto& [name, text] : DesignStateTexts)
            EXPECT_EQ(ReportParameterField(inForce, name), "") << name;
        EXPECT_FALSE(work.Session().ReportParameters().sigmaLowest);
        EXPECT_FALSE(work.Session().ReportParameters().meanAnnualTemperature);
        EXPECT_EQ(work.Session().ReportParameters().title.student, c.title[0]);
        // Right after opening the work is the file's; saving writes what is in force.
        EXPECT_FALSE(work.DiffersFromFile());
        const TFileText saved = work.FileText();
        ASSERT_EQ(saved.outcome.ending, TEnding::Done);
        TWork again;
        ASSERT_EQ(again.Open("g.strela", saved.text).ending, TEnding::Done);
        EXPECT_EQ(again.Session().KeptWork(), work.Session().KeptWork());
    }
}

TEST(Work, TheFileInUseTellsWhetherTheWorkDiffersFromIt) {
    TWork work;
    EXPECT_EQ(work.File(), std::nullopt);
    work.Session().ChangeInput(1, "1");
    EXPECT_FALSE(work.DiffersFromFile()) << "no file, nothing to differ from";
    ASSERT_EQ(work.Open("/tmp/a b/вариант.strela", WorkedExampleFile()).ending, TEnding::Done);
    EXPECT_EQ(work.File(), "/tmp/a b/вариант.strela");
    EXPECT_EQ(work.Session().InputText(1), WorkedExampleTexts[0]);
    work.Session().ChangeInput(2, "201");
    EXPECT_TRUE(work.DiffersFromFile());
    work.Session().ChangeInput(2, "200");
    EXPECT_FALSE(work.DiffersFromFile()) << "the file's text again";
    work.Session().SetDecimalMark(',');
    EXPECT_TRUE(work.DiffersFromFile()) << "the texts' mark is part of the work";
    work.Session().SetDecimalMark('.');

    TReportParameterTexts report;
    SetReportParameterField(report, "variant", "7");
    work.Session().SetReportParameters(report);
    EXPECT_TRUE(work.DiffersFromFile());
    const TFileText saved = work.FileText();
    ASSERT_EQ(saved.outcome.ending, TEnding::Done);
    EXPECT_NE(saved.text.find("\nvariant=7\n"), std::string::npos);
    work.Saved("b.strela");
    EXPECT_EQ(work.File(), "b.strela");
    EXPECT_FALSE(work.DiffersFromFile());

    work.Session().ChangeInput(3, "1\n2");
    EXPECT_EQ(work.FileText().outcome.text,
              "Поле P нельзя сохранить в файл: в нём перевод строки.");
}

// The one limit of every front end: a larger file is refused unread, whatever it holds.
TEST(Work, AFileLargerThanTheLimitIsRefusedAndChangesNothing) {
    const std::string head = WorkedExampleFile();
    std::string largest = head;
    while (largest.size() + MaxInputsFileLine + 2 < LargestInputsFile)
        largest += "#" + std::string(MaxInputsFileLine - 1, 'x') + "\n";
    largest += "#" + std::string(LargestInputsFile - largest.size() - 2, 'x') + "\n";
    ASSERT_EQ(largest.size(), LargestInputsFile);
    TWork work;
    EXPECT_EQ(work.Open("f.strela", largest).ending, TEnding::Done);
    EXPECT_EQ(work.Session().InputText(2), "200");

    TWork fresh;
    const TOutcome refused = fresh.Open("f.strela", largest + "\n");
    EXPECT_EQ(refused.ending, TEnding::Error);
    EXPECT_EQ(refused.text,
              "Файл f.strela не открыт: это не файл исходных данных, он больше 32 МиБ.");
    EXPECT_EQ(fresh.Session().InputText(2), "");
    EXPECT_EQ(fresh.File(), std::nullopt);
}

} // namespace
