// The session of the main window without any widget: each field's change, the runs with the
// texts they publish and how they end, a fault in the middle of a run, and the last complete
// run with the texts made from it.
#include "calc/result_map.h"
#include "platform/fpu.h"
#include "report/parameter_text_form.h"
#include "session/session.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drives a TSession as the main window would: texts go in field by field, Run computes and
// publishes, and the tests read back the outcome, the published texts and the last complete run.
// The fixture gives each test a fresh session, so stored values do not pass between tests, though
// they do build up within one. Copied results and the report need a complete run first, while
// report parameters are set separately and are taken or refused as one set. Later tests cover
// those parameters, their decimal mark and the text form that keeps them.
class Session : public testing::Test {
protected:
    // Fields count from 1 and texts from 0, so Edit8 takes texts[7]. A failed ASSERT here leaves
    // just this helper; the calling test goes on with the fields typed so far.
    void Type(const std::array<std::string, 9>& texts) {
        for (int field = 1; field <= 9; ++field)
            ASSERT_EQ(session.ChangeInput(field, texts[field - 1]).ending, TEnding::Done)
                << "Edit" << field;
    }

    // The published texts, checking that field follows field from Edit10 on.
    std::vector<std::string> PublishedTexts() const {
        // The size before each push is the offset expected next, so a gap or a swap is reported at
        // the entry where it occurs. The text is collected even then, and the caller can still
        // compare the list.
        std::vector<std::string> texts;
        for (const TPublishedText& published : session.Published()) {
            EXPECT_EQ(published.field, FirstResultField + static_cast<int>(texts.size()));
            texts.push_back(published.text);
        }
        return texts;
    }

    static std::array<std::string, 9> WithNegativeModulus() {
        std::array<std::string, 9> texts = WorkedExampleTexts;
        // The negative value is a valid number and is stored without an error; the trouble appears
        // in Run, after some results have been published.
        texts[7] = "-82500000000";
        return texts;
    }

    TSession session;
};

TEST_F(Session, EachChangeStoresItsTextOrKeepsTheLastStoredValueAndTellsTheError) {
    // Typed into Edit2 one step after the other; each text stays the field's text.
    const struct {
        // The steps share one session and depend on their order: a refused text leaves the value
        // of the step before. After "12", the text "12x" reports an error and L stays 12; "1e400"
        // likewise leaves -2. Too small a number is no error: "1e-400" is stored as 0, which the
        // refused "1,5" then keeps.
        const char* text;
        TEnding ending;
        const char* boxText;
        double stored;
    } steps[] = {
        {"1", TEnding::Done, "", 1},
        {"12", TEnding::Done, "", 12},
        {"12x", TEnding::Error, "'12x' is not a valid floating point value.", 12},
        {"1", TEnding::Done, "", 1},
        {"", TEnding::Error, "'' is not a valid floating point value.", 1},
        {"-", TEnding::Error, "'-' is not a valid floating point value.", 1},
        {"-2", TEnding::Done, "", -2},
        {"1e400", TEnding::Error, "Floating point overflow.", -2},
        {"1e-400", TEnding::Done, "", 0},
        {"1,5", TEnding::Error, "'1,5' is not a valid floating point value.", 0},
    };
    for (const auto& step : steps) {
        const TOutcome outcome = session.ChangeInput(2, step.text);
        EXPECT_EQ(outcome.ending, step.ending) << step.text;
        EXPECT_EQ(outcome.text, step.boxText) << step.text;
        EXPECT_EQ(session.Inputs().L, step.stored) << step.text;
        // The typed text and the stored number are kept apart, so a refused text remains the
        // field's text while Inputs() still holds the older number.
        EXPECT_EQ(session.InputText(2), step.text);
        EXPECT_EQ(session.TextStored(2), step.ending == TEnding::Done) << step.text;
    }
    EXPECT_TRUE(session.TextStored(1)) << "before its first change";
    // No other input moved.
    EXPECT_EQ(session.Inputs().A, 0.0);
    EXPECT_EQ(session.InputText(1), "");
    for (const int field : {0, 10})
        EXPECT_THROW(session.ChangeInput(field, "1"), std::out_of_range) << field;
}

TEST_F(Session, TheWorkedExamplePublishesItsTextsFieldByFieldAndBecomesTheLastCompleteRun) {
    Type(WorkedExampleTexts);
    const TOutcome outcome = session.Run();
    EXPECT_EQ(outcome.ending, TEnding::Done);
    EXPECT_EQ(outcome.text, "");
    EXPECT_EQ(PublishedTexts(), WorkedExampleResults);
    // ASSERT, not EXPECT, because the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(session.LastCompleteRun().has_value());
    EXPECT_EQ(session.LastCompleteRun()->results.cases[0].H2, 21723);
}

TEST_F(Session, AFailedValidityRuleTellsItsMessageAndPublishesNothing) {
    EXPECT_EQ(session.Run().ending, TEnding::Message); // nothing typed yet
    Type(WorkedExampleTexts);
    // Zero converts, so the change itself ends with Done; the rule against it is applied when Run
    // is called.
    ASSERT_EQ(session.ChangeInput(6, "0").ending, TEnding::Done);
    const TOutcome outcome = session.Run();
    EXPECT_EQ(outcome.ending, TEnding::Message);
    EXPECT_EQ(outcome.text, ValidityMessage);
    EXPECT_TRUE(session.Published().empty());
    EXPECT_FALSE(session.LastCompleteRun().has_value());
}

TEST_F(Session, AFaultEndsTheRunAfterWhatItPublishedAndTheNextRunIsRight) {
    Type(WithNegativeModulus());
    const TOutcome outcome = session.Run();
    EXPECT_EQ(outcome.ending, TEnding::Error);
    EXPECT_EQ(outcome.text, "Floating point division by zero.");
    EXPECT_EQ(PublishedTexts(), NegativeModulusResults());
    EXPECT_FALSE(session.LastCompleteRun().has_value());
    // The control word must be back at its startup value even when a fault cuts the run short, or
    // the changed setting would carry over into later floating-point work on this thread.
    EXPECT_EQ(ReadFloatingPointUnit().controlWord, StartupControlWord);

    // Just Edit8 is typed again, as the other eight values survive the fault. The exact comparison
    // below also shows that the new run replaces the partial texts instead of adding to them.
    ASSERT_EQ(session.ChangeInput(8, WorkedExampleTexts[7]).ending, TEnding::Done);
    EXPECT_EQ(session.Run().ending, TEnding::Done);
    EXPECT_EQ(PublishedTexts(), WorkedExampleResults);
}

TEST_F(Session, TheTextsOfTheLastCompleteRunAreOfTheInputsThatItUsed) {
    Type(WorkedExampleTexts);
    ASSERT_EQ(session.Run().ending, TEnding::Done);
    ASSERT_EQ(session.ChangeInput(2, "300").ending, TEnding::Done); // after the run
    EXPECT_EQ(session.LastCompleteRun()->inputs.L, 200);

    const TCopiedResults copied = session.CopiedResults();
    // The tab before and the newline after make this match a complete last cell, so 200 inside a
    // longer number does not count.
    EXPECT_NE(copied.tabSeparated.find("\t200\n"), std::string::npos);
    EXPECT_EQ(copied.tabSeparated.find("\t300\n"), std::string::npos);
    // One line ends for each of the nine inputs and each of the 39 results, Edit10 to Edit48.
    EXPECT_EQ(std::count(copied.tabSeparated.begin(), copied.tabSeparated.end(), '\n'), 9 + 39);
    EXPECT_NE(copied.html.find("<td>200</td>"), std::string::npos);

    const std::string report = session.ReportDocument();
    EXPECT_NE(report.find(">21723<"), std::string::npos);
    EXPECT_NE(report.find(">L</td><td class=\"number\">200<"), std::string::npos);
    EXPECT_EQ(report.find(">L</td><td class=\"number\">300<"), std::string::npos);
}

// As the window does: "Выполнить" forgets the last complete run, which a run that does not
// publish all its values does not replace; "Файл" then offers nothing.
TEST_F(Session, ARunThatEndsEarlyLeavesNoCompleteRun) {
    const struct {
        const char* name;
        int field;
        std::string text;
    } endings[] = {
        {"the validity message", 1, "0"},
        {"a fault", 8, "-82500000000"},
    };
    for (const auto& ending : endings) {
        // Typing all nine texts again undoes the bad value of the pass before, and the complete
        // run that follows gives the failing run something to forget. Without it the checks below
        // would hold trivially.
        Type(WorkedExampleTexts);
        ASSERT_EQ(session.Run().ending, TEnding::Done);
        ASSERT_EQ(session.ChangeInput(ending.field, ending.text).ending, TEnding::Done);
        EXPECT_NE(session.Run().ending, TEnding::Done) << ending.name;
        EXPECT_FALSE(session.LastCompleteRun().has_value()) << ending.name;
        EXPECT_EQ(session.ReportDocument(), "") << ending.name;
        EXPECT_EQ(session.CopiedResults().tabSeparated, "") << ending.name;
        EXPECT_EQ(session.CopiedResults().html, "") << ending.name;
    }
}

} // namespace

namespace {

TReportParameterTexts FilledParameters() {
    TReportParameterTexts texts;
    // The first entry alone spells out std::pair; the loop takes its element type from it, and the
    // other braces convert to that type.
    for (const auto& [name, text] : {std::pair{"student", "Иванов И. И."},
                                     {"group", "ЭС-21"},
                                     {"variant", "7"},
                                     {"teacher", "Петров П. П."},
                                     {"date", "24.12.2026"},
                                     {"temperatures", "-20:20:10"},
                                     {"spans", "150 180.5 210"},
                                     {"supportHeight", "22.5"},
                                     {"clearance", "7"},
                                     {"steps", "1"}})
        SetReportParameterField(texts, name, text);
    return texts;
}

TEST_F(Session, TheReportParametersInForceAreTheLastTextsThatReadAndTheReportUsesThem) {
    Type(WorkedExampleTexts);
    ASSERT_EQ(session.Run().ending, TEnding::Done);
    EXPECT_EQ(session.ReportParameters().temperatures.step, 5); // the default before any
    // The parameters are set after the run, and the report below still shows them: it takes the
    // inputs from the run but the parameters in force when it is made.
    EXPECT_EQ(session.SetReportParameters(FilledParameters()).ending, TEnding::Done);
    EXPECT_EQ(session.ReportParameterTexts(), FilledParameters());
    const TReportParameters& in = session.ReportParameters();
    EXPECT_EQ(in.title.student, "Иванов И. И.");
    EXPECT_EQ(in.temperatures.from, -20);
    EXPECT_EQ(in.temperatures.step, 10);
    EXPECT_EQ(in.sectionSpans, (std::vector<double>{150, 180.5, 210}));
    EXPECT_EQ(in.supportHeight, 22.5);
    EXPECT_EQ(in.clearance, 7.0);
    EXPECT_TRUE(in.steps);
    const std::string report = session.ReportDocument();
    for (const char* shown : {"Иванов И. И.", "ЭС-21", "Петров П. П.", "24.12.2026",
                              "Монтажная таблица", "Ход расчёта", "Габарит"})
        EXPECT_NE(report.find(shown), std::string::npos) << shown;
}

// Each refused set of texts names the field and changes nothing: the parameters in force stay.
TEST_F(Session, ReportParametersThatDoNotReadAreRefusedWithTheFieldNamed) {
    ASSERT_EQ(session.SetReportParameters(FilledParameters()).ending, TEnding::Done);
    // Span numbers in the messages count from 1, so "18x" in "150 18x 210" is span 2. The range
    // -100:101:1 has 101 + 100 + 1 = 202 rows, one above the limit.
    const struct {
        const char* field;
        std::string text;
        std::string message;
    } refused[] = {
        {"spans", "150 18x 210", "Пролёт 2 анкерного участка: «18x» не число."},
        {"spans", "150 180,5", "Пролёт 2 анкерного участка: «180,5» не число."},
        {"spans", "150 0", "Пролёты анкерного участка: каждый пролёт должен быть больше нуля."},
        {"supportHeight", "1e400", "Высота подвеса провода: число «1e400» вне диапазона чисел."},
        {"clearance", "-", "Требуемый габарит: «-» не число."},
        {"temperatures", "-40..40",
         "Температуры таблицы: нужно «от:до:шаг» в целых градусах, "
         "например -40:40:5."},
        {"temperatures", "-40:40:0",
         "Температуры таблицы: шаг должен быть целым положительным числом."},
        {"temperatures", "40:-40:5", "Температуры таблицы: последняя температура ниже первой."},
        {"temperatures", "-100:101:1", "Температуры таблицы: не больше 201 строк таблицы."},
    };
    for (const auto& each : refused) {
        TReportParameterTexts texts = FilledParameters();
        // A valid change goes along with each bad text. If the set were applied field by field,
        // this name would get through and the check on the title would fail.
        SetReportParameterField(texts, "student", "Сидоров");
        SetReportParameterField(texts, each.field, each.text);
        const TOutcome outcome = session.SetReportParameters(texts);
        EXPECT_EQ(outcome.ending, TEnding::Error) << each.text;
        EXPECT_EQ(outcome.text, each.message);
        EXPECT_EQ(session.ReportParameterTexts(), FilledParameters()) << each.text;
        EXPECT_EQ(session.ReportParameters().title.student, "Иванов И. И.") << each.text;
    }
    TReportParameterTexts many;
    std::string spans;
    // 21 valid spans, one more than allowed, so that the count alone is the reason for the
    // refusal.
    for (int i = 0; i < 21; ++i)
        spans += "100 ";
    SetReportParameterField(many, "spans", spans);
    EXPECT_EQ(session.SetReportParameters(many).text,
              "Пролёты анкерного участка: не больше 20 пролётов.");
    TReportParameterTexts withoutHeight;
    SetReportParameterField(withoutHeight, "clearance", "7");
    EXPECT_EQ(session.SetReportParameters(withoutHeight).text,
              "Требуемый габарит: нужна и высота подвеса провода.");
    EXPECT_EQ(session.ReportParameterTexts(), FilledParameters());
}

TEST(ReportParameterTexts, NumberTextsReadWithTheDecimalMarkInForce) {
    TSession session;
    session.SetDecimalMark(',');
    TReportParameterTexts texts;
    SetReportParameterField(texts, "spans", " 150\t180,5  210 ");
    SetReportParameterField(texts, "supportHeight", "22,5");
    // Setting the field already tidies the spans: outer blanks go, and the tab and the double
    // space each become one space. The comma stays, since the mark matters only when the session
    // reads the numbers.
    EXPECT_EQ(ReportParameterField(texts, "spans"), "150 180,5 210");
    ASSERT_EQ(session.SetReportParameters(texts).ending, TEnding::Done);
    EXPECT_EQ(session.ReportParameters().sectionSpans, (std::vector<double>{150, 180.5, 210}));
    EXPECT_EQ(session.ReportParameters().supportHeight, 22.5);
    // With the comma in force, "150" still reads and "180.5" does not, so the message names span
    // 2.
    EXPECT_EQ(session.SetReportParameters(FilledParameters()).text,
              "Пролёт 2 анкерного участка: «180.5» не число.");
}

// The kept text form gives back every field as it was typed, whatever the texts hold.
TEST(ReportParameterTexts, TheKeptTextFormGivesBackEveryField) {
    TReportParameterTexts texts = FilledParameters();
    // Holds a backslash followed by the letter n as well as a real line feed, so the form must
    // write the two differently to give both back. The "=" inside the text must not be taken for
    // the one after the name.
    SetReportParameterField(texts, "group", "a=b\\n\nc\r");
    SetReportParameterField(texts, "date", "");
    const std::string form = ParameterTextForm(texts);
    EXPECT_EQ(ParametersFromTextForm(form), texts) << form;
    // One line feed per field, the empty date included, shows that the line feed typed into group
    // does not break its line in two.
    EXPECT_EQ(std::size_t(std::count(form.begin(), form.end(), '\n')), ReportParameterCount)
        << form;
    EXPECT_NE(form.find("\nspans=150 180.5 210\n"), std::string::npos) << form;
    EXPECT_NE(form.find("\nsteps=1\n"), std::string::npos) << form;

    // Fields left out stay empty; lines of no field, and a line without "=", are passed over;
    // a line may end in CR LF.
    const TReportParameterTexts read =
        ParametersFromTextForm("student=Иванов\r\nunknown=1\nclearance\nsupportHeight=\n");
    TReportParameterTexts expected;
    SetReportParameterField(expected, "student", "Иванов");
    EXPECT_EQ(read, expected);
    EXPECT_EQ(ParametersFromTextForm(ParameterTextForm({})), TReportParameterTexts{});
}

} // namespace
