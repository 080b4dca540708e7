// What the report shows of the design method, against the figures calc/ computes (whose own
// tests check them against exact rationals): the states and specific loads, the critical
// spans or their verdicts, the rule's line with the governing state, the direct check, the
// table from the governing state with its marks, both starting points where another state than
// the ice state governs, the critical temperature, the anchor section and the clearance.
#include "numbers/fixed_text.h"
#include "numbers/numbers.h"
#include "part_count.h"
#include "report/course_of_calculation.h"
#include "report/design_method_text.h"
#include "report/readable_numbers.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

using Rule = TGoverningRule;
using Kind = TDesignStateKind;

// Starts from the worked example and always replaces the span; ice thickness dL and wind pressure
// P keep the example's values unless given. A variant built here therefore differs from the
// example in these three inputs at most.
TLineInputs Worked(double L, double dL = WorkedExample.dL, double P = WorkedExample.P) {
    TLineInputs in = WorkedExample;
    in.L = L;
    in.dL = dL;
    in.P = P;
    return in;
}

// The report's parameters of the design states.
TReportParameters MeanAnnual(double T, double sigma) {
    TReportParameters parameters;
    parameters.meanAnnualTemperature = T;
    parameters.sigmaMeanAnnual = sigma;
    return parameters;
}

// Either condition may be std::nullopt, which leaves that parameter unset, so a variant can add
// one extra condition without the other.
TReportParameters Conditions(std::optional<double> sigmaLowest, std::optional<double> P0) {
    TReportParameters parameters;
    parameters.sigmaLowest = sigmaLowest;
    parameters.P0 = P0;
    return parameters;
}

// A fragment of each rule's line.
const char* RuleFragment(Rule rule) {
    // The fragments are looked up in the report's markup, so their comparison signs are written as
    // HTML entities. The switch has no default label, which lets a compiler that warns about
    // unhandled enumerators point here when a rule is added.
    switch (rule) {
    case Rule::AscendingSpans:
        return "L1к &lt; L2к &lt; L3к: при L &lt; L1к определяет режим низшей температуры";
    case Rule::DescendingSpans:
        return "L1к &gt; L2к &gt; L3к: решает один L2к";
    case Rule::FirstSpanNotReal:
        return "L1к не действителен";
    case Rule::SecondSpan:
        return "Решает L2к: при L &lt; L2к определяет режим низшей температуры";
    case Rule::SecondSpanNotReal:
        return "Действительного L2к нет";
    case Rule::EachPair:
        return "определяет режим, который определяет каждую пару";
    }
    return "";
}

// One run of the calculation: the name serves only to label failures, the inputs go to the
// calculation, and the parameters go to the figures and the report.
struct TVariant {
    const char* name;
    TLineInputs inputs;
    TReportParameters parameters;
};

// Together these variants must reach all six rules, because the first test counts the distinct
// rules it met; dropping or changing one can break that count. The spans 88 and 88.17 m stand on
// either side of the worked example's L2к = 88.162 m, so the governing state changes between them.
const TVariant Variants[] = {
    {"worked 50 m", Worked(50), {}},
    {"worked 88 m", Worked(88), {}},
    {"worked 88.17 m", Worked(88.17), {}},
    {"worked 200 m", Worked(200), {}},
    {"no ice 200 m", Worked(200, 0), {}},
    {"heavy ice 250 m", Worked(250, 0.03, 800), {}},
    {"P = dL = 0, 200 m", Worked(200, 0, 0), {}},
    {"lowest sigma 100 MPa, 60 m", Worked(60), Conditions(100e6, std::nullopt)},
    {"wind without ice larger than Q2, 60 m", Worked(60), Conditions(std::nullopt, 1500)},
    {"ascending, 70 m", Worked(70), MeanAnnual(-15, 82e6)},
    {"descending, 60 m", Worked(60), MeanAnnual(15, 80e6)},
    {"L1 not real, 100 m", Worked(100), MeanAnnual(-10, 50e6)},
    {"mean annual stress above the lowest, 30 m", Worked(30), MeanAnnual(-30, 125e6)},
};

// The critical span's text: its value to the centimetre, or the verdict that there is none.
void ExpectPair(const std::string& report, const char* name, const TCriticalSpanPair& pair) {
    // The name goes through WithNotation because the report writes its symbols with the same
    // notation. The text examined ends at the first semicolon after it, so that figures of a later
    // pair cannot satisfy the checks; with no semicolon left it runs to the end of the report.
    const std::size_t at = report.find(WithNotation(std::string(name) + " ("));
    ASSERT_NE(at, std::string::npos) << name;
    const std::string text = report.substr(at, report.find(';', at) - at);
    // The number is formatted with a point, so the report passed in must have been written with
    // the mark '.'.
    if (pair.span) {
        EXPECT_TRUE(Has(text, "= <b>" + FixedText(*pair.span, 2, 0, '.') + "</b> м")) << text;
    } else {
        EXPECT_TRUE(Has(text, "действительного критического пролёта нет")) << text;
        // Without a real critical span there are two verdicts: everySpan names the state that
        // governs at any length, and when it is empty both states give the same tensions.
        EXPECT_TRUE(Has(text, pair.everySpan ? "при любом пролёте определяет " +
                                                   std::string(DesignStateName(*pair.everySpan))
                                             : std::string("оба режима дают одни и те же")))
            << text;
    }
}

// The expected texts are built from the very figures handed to the report, with the same
// formatting functions. A failure here therefore points to the wording, the layout or the choice
// of figure, not to the arithmetic behind it.
TEST(DesignMethodReport, EachVariantShowsTheFiguresOfItsGoverningState) {
    std::set<Rule> rules;
    for (const TVariant& variant : Variants) {
        // The trace adds the variant's name to every failure in this pass, including those raised
        // inside ExpectPair, which knows only the name of the span.
        SCOPED_TRACE(variant.name);
        const TReportParameters& parameters = variant.parameters;
        const TLineResults results = RunOf(variant.inputs);
        const TReportFigures figures = ComputeReportFigures(variant.inputs, results, parameters);
        const TDesignMethodFigures& method = figures.method;
        const std::string report =
            ReportDocument(variant.inputs, results, figures, parameters, '.');
        // The lines below dereference both, so a variant lacking either ends the whole test here
        // and the later variants are not run.
        ASSERT_TRUE(method.governing && method.specificLoads.value);

        EXPECT_TRUE(
            Has(report, "γ7 = " + FixedText(method.specificLoads.value->gamma7, 6, 0, '.')));
        // Compared as two booleans, so the line must also be absent when P0 is not given. The L1к
        // check below works in the same way.
        EXPECT_EQ(Has(report, "γ4 = "), variant.parameters.P0.has_value());
        const TCriticalSpans& spans = *method.criticalSpans.value;
        ExpectPair(report, "L2к", spans.L2);
        EXPECT_EQ(Has(report, "L1к ("), spans.L1.has_value());
        // L1 and L3 come as a pair: L3 is read on the strength of L1 alone, so whoever fills
        // TCriticalSpans must set them together.
        if (spans.L1) {
            ExpectPair(report, "L1к", *spans.L1);
            ExpectPair(report, "L3к", *spans.L3);
        }
        const TGoverningChoice& choice = method.governing->choice;
        // Remembered for the count after the loop, which shows that no rule's line went untested.
        rules.insert(choice.rule);
        EXPECT_TRUE(Has(report, RuleFragment(choice.rule)));
        EXPECT_TRUE(Has(report, "м: определяющим является <b>" +
                                    std::string(DesignStateName(choice.state)) + "</b>"));
        for (const auto& check : method.governing->checks)
            EXPECT_TRUE(Has(report, std::string(DesignStateName(check.value->kind)) +
                                        " — H2 = <b>" + NumberToText(check.value->H2, '.') +
                                        "</b> Н"));

        // Each row's tension with its check's mark; the notes for the marks it holds.
        std::size_t overstressed = 0, steps = 0;
        for (const TSagTensionRow& row : method.rows) {
            ASSERT_TRUE(row.state && row.check && row.check->value);
            const std::string_view mark = TensionMark(*row.check->value);
            // The comparison adds 0 or 1. Only the asterisk also changes the cell's class to
            // "number over"; a tension with the dagger keeps the plain class.
            overstressed += mark == "*";
            steps += mark == "†";
            // Temperature, class, tension and mark are searched for as one string, so a right
            // number in the wrong row or with another row's mark does not pass. TrueMinus is
            // applied to the temperature because the report prints negative ones with a
            // typographic minus.
            EXPECT_TRUE(
                Has(report,
                    "<tr><td class=\"number\">" + TrueMinus(NumberToText(row.temperature, '.')) +
                        "</td><td class=\"" + (mark == "*" ? "number over" : "number") + "\">" +
                        NumberToText(row.state->H2, '.') + std::string(mark) + "</td>"))
                << row.temperature;
        }
        // This counts over the whole report. An anchor section's table uses the same cell class,
        // so the equality relies on no variant setting sectionSpans.
        EXPECT_EQ(Count(report, "<td class=\"number over\">"), overstressed);
        // Each footnote must appear exactly when its mark is used: a table without marks must not
        // explain them, and a mark must not stand unexplained.
        EXPECT_EQ(Has(report, "* Тяжение выше допустимого"), overstressed > 0);
        EXPECT_EQ(Has(report, "† Тяжение на единицу выше допустимого"), steps > 0);

        // The table starts from the same state as the cases only if the largest load governs and
        // no P0 is given; P0 alone is enough to separate them. When they differ the report shows
        // two columns of starting points, otherwise a single layout with a cell for case 4.
        const bool asTheCases = StartsAsTheCases(results, *method.governing);
        EXPECT_EQ(asTheCases, choice.state == Kind::LargestLoad && !variant.parameters.P0);
        EXPECT_EQ(Has(report, "<th>Случаи 2–4</th><th>Таблица</th>"), !asTheCases);
        EXPECT_EQ(Has(report, "<td class=\"case-number\">4</td>"), asTheCases);
        EXPECT_TRUE(Has(report, "Критическая температура t_к = t_гол + H3·(1 − Q1/Qvert)/"
                                "(alfa·E·A) = <b>" +
                                    Engineering(*method.criticalTemperature->value, '.') +
                                    "</b> °C"));
    }
    // Six is the number of cases in RuleFragment. A new rule needs a fragment there, a variant
    // that reaches it and a higher count here.
    EXPECT_EQ(rules.size(), 6u) << "every line of the rule";
}

TEST(DesignMethodReport, WhereTheIceStateGovernsTheRowsAreTheCasesToTheLastBit) {
    // All three spans lie above L2к = 88.162 m, where the ice state governs; 88.17 m exceeds it by
    // only 8 mm, and 800 m is far beyond it.
    for (const double L : {88.17, 200.0, 800.0}) {
        const TLineInputs inputs = Worked(L);
        const TLineResults results = RunOf(inputs);
        const TReportFigures figures = ComputeReportFigures(inputs, results, {});
        // The reference table is computed directly from the ice loads with a default temperature
        // range. The report's default parameters must describe the same range, or the rows would
        // not pair up by index.
        const std::vector<TSagTensionRow> fromIce =
            ComputeSagTensionTable(inputs, results.loads, TTemperatureRange{});
        ASSERT_EQ(figures.method.rows.size(), fromIce.size());
        for (std::size_t i = 0; i < fromIce.size(); ++i) {
            // Exact equality is intended: both ways must perform the same floating-point
            // operations, so even a reordering that changes the last bit fails here.
            EXPECT_EQ(figures.method.rows[i].state->H2, fromIce[i].state->H2) << L;
            EXPECT_EQ(figures.method.rows[i].state->Sag, fromIce[i].state->Sag) << L;
        }
        const std::string report = ReportDocument(inputs, results, figures, {}, '.');
        EXPECT_TRUE(Has(report, "первого состояния случаев 2 и 4"));
        EXPECT_FALSE(Has(report, "а не режим гололёда"));
    }
}

TEST(DesignMethodReport, AnchorSectionFromItsOwnGoverningState) {
    TReportParameters parameters;
    // The reduced span of 60, 70 and 80 m lies between the shortest and the longest, hence below
    // L2к = 88.162 m. That is why the lowest temperature governs the section, whatever state
    // governs the worked example's own span.
    parameters.sectionSpans = {60, 70, 80};
    const TLineResults results = RunOf(WorkedExample);
    const TReportFigures figures = ComputeReportFigures(WorkedExample, results, parameters);
    const TSectionMethod& section = *figures.method.section;
    ASSERT_TRUE(section.governing);
    EXPECT_EQ(section.governing->choice.state, Kind::LowestTemperature);
    const std::string report = ReportDocument(WorkedExample, results, figures, parameters, '.');
    EXPECT_TRUE(Has(report, "приведённого пролёта по тем же критическим пролётам — <b>режим "
                            "низшей температуры</b>"));
    EXPECT_TRUE(Has(report, "<th>f1 (60 м), м</th><th>f2 (70 м), м</th><th>f3 (80 м), м</th>"));
    std::size_t marked = 0;
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
        const TSectionRow& row = *section.rows[r].value;
        const std::string_view mark = TensionMark(row.check);
        marked += !mark.empty();
        // The row is assembled from its opening tag to its closing one, so the order of the
        // columns and the absence of extra cells are checked too. The stress is printed with the
        // power of ten -6, which turns pascals into megapascals.
        std::string cells =
            "<tr><td class=\"number\">" + TrueMinus(NumberToText(section.temperatures[r], '.')) +
            "</td><td class=\"" + (mark == "*" ? "number over" : "number") + "\">" +
            NumberToText(row.row.H2, '.') + std::string(mark) + "</td><td class=\"number\">" +
            FixedText(row.stress, 1, -6, '.') + "</td>";
        // One sag cell for each span, in the order of sectionSpans, matching the headings f1, f2
        // and f3 checked above.
        for (const double sag : row.row.sags)
            cells += "<td class=\"number\">" + FixedText(sag, 2, 0, '.') + "</td>";
        EXPECT_TRUE(Has(report, cells + "</tr>")) << cells;
    }
    // At -40 degrees the scan stops one past the lowest temperature's allowed tension.
    EXPECT_EQ(marked, 1u);
    // The count above takes in both kinds of mark. Since it is one and the first row holds the
    // dagger, no row of the section is marked as overstressed.
    EXPECT_EQ(TensionMark(section.rows[0].value->check), "†");
    EXPECT_TRUE(Has(report, "† Тяжение на единицу выше допустимого"));
}

TEST(DesignMethodReport, ClearanceOverEverySpanNamesTheDecidingSpanAndState) {
    // The first and third cases share their line inputs and differ only in the section's spans.
    // Adding spans up to 250 m moves the decision to l5 and turns a kept clearance into a missing
    // one, which shows that every span is examined, not just L. Fragments that break off early
    // leave the rest of the sentence open.
    const struct {
        TLineInputs inputs;
        std::vector<double> spans;
        double clearance;
        const char* deciding;
        bool holds;
    } cases[] = {
        {Worked(200),
         {},
         6,
         "(пролёт L = 200 м, при высшей температуре 40 °C под нагрузкой Q1)",
         true},
        {Worked(200, 0), {}, 6, "(пролёт L = 200 м, при высшей температуре", true},
        {Worked(200),
         {150, 175, 200, 225, 250},
         6,
         "(пролёт участка l5 = 250 м, при высшей температуре 40 °C под нагрузкой Q1)",
         false},
        {Worked(1000), {}, 6, "(пролёт L = 1000 м, ", false},
    };
    for (const auto& c : cases) {
        TReportParameters parameters;
        parameters.sectionSpans = c.spans;
        // With supports of 14 m and a required clearance of 6 m the sag may reach 8 m: at f = 7 m
        // the lowest point is 7 m and the margin 1 m, while at f = 9 m it is 5 m and 1 m is
        // missing.
        parameters.supportHeight = 14;
        parameters.clearance = c.clearance;
        const TLineResults results = RunOf(c.inputs);
        const TReportFigures figures = ComputeReportFigures(c.inputs, results, parameters);
        const TSpanClearance& clearance = *figures.method.clearance->value;
        const std::string report = ReportDocument(c.inputs, results, figures, parameters, ',');
        EXPECT_TRUE(Has(report, "наибольшая стрела по цепной линии f = " +
                                    FixedText(clearance.clearance.largestSag, 2, 0, ',') + " м " +
                                    std::string(c.deciding)))
            << c.deciding;
        // A missing clearance is said as missing, by how much.
        const double margin = clearance.clearance.margin;
        // The sign of the margin selects the wording checked next, so a case whose verdict has
        // changed stops the test here instead of failing on a misleading text. A margin of exactly
        // zero counts as kept.
        ASSERT_EQ(margin >= 0, c.holds) << c.deciding;
        // A sag larger than the 14 m support height makes h − f negative, hence TrueMinus. The
        // shortfall is printed as -margin, a positive number.
        EXPECT_TRUE(
            Has(report,
                "низшая точка провода h − f = <b>" +
                    TrueMinus(FixedText(clearance.clearance.lowestPoint, 2, 0, ',')) + "</b> м: " +
                    (c.holds ? "габарит соблюдён, запас " + FixedText(margin, 2, 0, ',') + " м."
                             : "<b class=\"over\">габарит не соблюдён: не хватает " +
                                   FixedText(-margin, 2, 0, ',') + " м</b>.")))
            << c.deciding;
        EXPECT_EQ(Has(report, "запас -"), false) << c.deciding;
        // One verdict for the whole line, even when five spans were compared.
        EXPECT_EQ(Count(report, "Габарит:"), 1u);
    }
}

TEST(DesignMethodReport, CourseOfCalculationGainsTheMethodsLinesWithTheirNumbers) {
    // The parameters are chosen to bring in all the optional lines at once: the mean annual state
    // adds L1к and L3к, P0 the loads of wind without ice, and the support height with the
    // clearance adds h − f.
    TReportParameters parameters = MeanAnnual(-15, 82e6);
    parameters.steps = true;
    parameters.P0 = 300;
    parameters.sectionSpans = {60, 70, 80};
    parameters.supportHeight = 14;
    parameters.clearance = 6;
    const TLineInputs inputs = Worked(70);
    const TLineResults results = RunOf(inputs);
    const TReportFigures figures = ComputeReportFigures(inputs, results, parameters);
    // The course is computed here separately and then searched for line by line in the finished
    // report, so the report must contain the same formulas, numbers and results that the course
    // gives on its own.
    const std::vector<TCourseSection> course =
        CourseOfCalculation(inputs, results, figures, parameters, ',');
    const std::string report = ReportDocument(inputs, results, figures, parameters, ',');
    // Sets drop repetitions, so the counts of 1 below mean that a heading or symbol is present,
    // not that it occurs once.
    std::set<std::string> headings, symbols;
    for (const TCourseSection& section : course) {
        headings.insert(section.heading);
        for (const TCourseLine& line : section.lines) {
            symbols.insert(line.symbol);
            // A line's fault must be empty: with these inputs no step of the course may fail.
            EXPECT_TRUE(line.fault.empty()) << line.symbol;
            EXPECT_TRUE(Has(report, FormulaWithNumbers(line, ',') + " = <b>" +
                                        NumberToText(line.result, ',') + "</b>"))
                << line.symbol;
        }
    }
    for (const char* heading : {"Удельные нагрузки", "Расчётные режимы и критические пролёты",
                                "Проверка из определяющего режима: режим среднегодовой температуры",
                                "Критическая температура", "Габарит"})
        EXPECT_EQ(headings.count(heading), 1u) << heading;
    for (const char* symbol : {"Q4", "Q6", "γ4", "γ6", "H_сг", "L1к", "L2к", "L3к", "t_к", "h − f"})
        EXPECT_EQ(symbols.count(symbol), 1u) << symbol;
    EXPECT_TRUE(Has(report, "при L = 70 м определяющим является режим среднегодовой температуры"));
    const TDesignMethodFigures& method = figures.method;
    // One line is spelled out in full to pin the substitution itself: the area is written as
    // 0,00012 m², so the divisor is 0,00012·1000000 = 120 and γ6 is Q6/120.
    EXPECT_TRUE(Has(
        report, "γ6 = Q6/(A·1000000) = " + NumberToText(method.states.value->bareWind->Q6, ',') +
                    "/(0,00012·1000000) = <b>" +
                    NumberToText(*method.specificLoads.value->gamma6, ',') + "</b>"));
}

} // namespace

namespace {

// The course of the calculation of a variant, every section, with the mark given.
std::vector<TCourseSection> CourseOf(const TVariant& variant, char mark) {
    // Works on a copy, since the variants are constants and the steps have to be switched on for
    // the course.
    TReportParameters parameters = variant.parameters;
    parameters.steps = true;
    const TLineResults results = RunOf(variant.inputs);
    const TReportFigures figures = ComputeReportFigures(variant.inputs, results, parameters);
    return CourseOfCalculation(variant.inputs, results, figures, parameters, mark);
}

// The text without its markup.
std::string Text(const std::string& html) {
    // Only tags are removed; HTML entities stay as they are. Digits inside a tag's attributes thus
    // cannot be taken for printed numbers.
    return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

} // namespace

TEST(DesignMethodReport, TheCourseWritesEveryNumberInTheMarkInForce) {
    // Supplies the name, inputs and mean annual state; the remaining parameters are added inside
    // the loop, so that the section, P0 and clearance lines are scanned as well.
    const TVariant withEverything{"section, mean annual, P0, clearance", Worked(200),
                                  MeanAnnual(-5, 80e6)};
    for (const char mark : {'.', ','}) {
        // Looks for the mark not in force between two digits: with the comma in force "0.5" is a
        // failure, while a full stop after a number at the end of a sentence is not. With the
        // point in force, a list written as "1,2" without a space would fail too.
        const std::regex other(mark == ',' ? "[0-9]\\.[0-9]" : "[0-9],[0-9]");
        for (const TVariant& variant : Variants) {
            // The text needs a name of its own because the match results below hold iterators into
            // it. The failure message quotes up to 60 bytes before the match to show where it
            // stands.
            const std::string text = Text(CourseHtml(CourseOf(variant, mark), mark));
            std::smatch found;
            EXPECT_FALSE(std::regex_search(text, found, other))
                << variant.name << " with the mark " << mark << ": …"
                << found.prefix().str().substr(
                       found.prefix().length() > 60 ? found.prefix().length() - 60 : 0)
                << found.str();
        }
        TReportParameters parameters = withEverything.parameters;
        parameters.P0 = 400;
        parameters.sectionSpans = {150, 250};
        parameters.supportHeight = 14;
        parameters.clearance = 6;
        const TVariant full{withEverything.name, withEverything.inputs, parameters};
        EXPECT_FALSE(std::regex_search(Text(CourseHtml(CourseOf(full, mark), mark)), other))
            << full.name << " with the mark " << mark;
    }
}

TEST(DesignMethodReport, EveryCriticalSpanOfTheCourseEndsWithItsConclusion) {
    std::set<std::string> conclusions;
    for (const TVariant& variant : Variants) {
        const std::vector<TCourseSection> course = CourseOf(variant, ',');
        const auto spans = std::find_if(course.begin(), course.end(), [](const auto& section) {
            return section.heading == "Расчётные режимы и критические пролёты";
        });
        ASSERT_NE(spans, course.end()) << variant.name;
        for (const char* name : {"L1к", "L2к", "L3к"}) {
            // The pair's last line carries the conclusion.
            const TCourseLine* last = nullptr;
            // A pair may take several lines whose symbols begin with its name. Each match replaces
            // the previous one, so the loop ends with the last of them.
            for (const TCourseLine& line : spans->lines)
                if (line.symbol.rfind(name, 0) == 0)
                    last = &line;
            // L1к and L3к are missing from variants whose critical spans include only L2к; that is
            // not a failure.
            if (!last)
                continue;
            // The condition is accepted either with the sign escaped anywhere in the note, or with
            // the plain sign at its very beginning.
            const bool span = last->note.find("при L &lt; ") != std::string::npos ||
                              last->note.rfind("при L < ", 0) == 0;
            const bool none =
                last->note.find("действительного критического пролёта нет, ") != std::string::npos;
            const bool same = last->note.find("одни и те же тяжения") != std::string::npos;
            EXPECT_TRUE(span || none || same) << variant.name << " " << name << ": " << last->note;
            // If a note fitted more than one form, the first would be recorded, in the order span,
            // none, same. The last form is accepted above, but the checks after the loop do not
            // require any variant to reach it.
            conclusions.insert(span ? "span" : none ? "none" : "same");
        }
    }
    // Both branches are taken among the variants: a real span, and none (Q2 = Q1 where there
    // is neither ice nor wind).
    EXPECT_TRUE(conclusions.count("span"));
    EXPECT_TRUE(conclusions.count("none"));
}

TEST(DesignMethodReport, NegativeInputsAreSaidPlainlyAndDecideNothing) {
    const struct {
        TLineInputs inputs;
        const char* sentence;
    } cases[] = {
        {Worked(200, -0.002),
         "Толщина стенки гололёда отрицательна: нагрузки не имеют физического смысла."},
        {Worked(200, 0.01, -500),
         "Скоростной напор ветра отрицателен: нагрузки не имеют физического смысла."},
        {Worked(-200), "Длина пролёта отрицательна"},
    };
    // Negative ice or wind gets a warning while the governing state is still named; only a
    // negative span suppresses that verdict. In all three cases the computed tensions remain in
    // the report.
    for (const auto& [inputs, sentence] : cases) {
        TReportParameters parameters;
        parameters.steps = true;
        const std::string report = ReportOf(inputs, parameters, ',');
        EXPECT_TRUE(Has(report, sentence)) << sentence;
        // The numbers still as computed: the cases' texts are there.
        EXPECT_TRUE(Has(report, NumberToText(RunOf(inputs).cases[1].H2, ','))) << sentence;
        const bool negativeSpan = inputs.L < 0;
        EXPECT_EQ(Has(report, "м: определяющим является"), !negativeSpan) << sentence;
        EXPECT_EQ(Has(report, "при L = -200 м"), false) << sentence;
    }
    // A positive span of the same length draws its verdict.
    EXPECT_TRUE(Has(ReportOf(Worked(200), ','), "L = 200 м: определяющим является"));
}

TEST(DesignMethodReport, TheLongestTitleTextsAreWholeAndNeverCut) {
    TReportParameters parameters;
    // The texts are given by position, so their order must follow the fields of the title:
    // student, group, variant, teacher, date, university, department, discipline, topic. Adjacent
    // literals join into one text.
    parameters.title = {"Константинопольский-Задунайский Александр Вячеславович",
                        "ЭС-21-1б (заочное отделение, ускоренная программа)",
                        "117",
                        "профессор кафедры электроснабжения Преображенская-Нижегородская "
                        "Елизавета Владиславовна",
                        "24 декабря 2026 года",
                        "Федеральное государственное бюджетное образовательное учреждение "
                        "высшего образования «Национальный исследовательский университет "
                        "„Московский энергетический институт“»",
                        "Кафедра электроэнергетических систем, сетей и систем электроснабжения "
                        "промышленных предприятий",
                        "Механическая часть воздушных линий электропередачи и проектирование "
                        "электрических сетей",
                        "Механический расчёт сталеалюминиевого провода АС-120/19 в пролёте 200 м "
                        "для III района по гололёду и ветру"};
    const std::string report = ReportOf(WorkedExample, parameters, ',');
    for (const std::string* text :
         {&parameters.title.student, &parameters.title.group, &parameters.title.variant,
          &parameters.title.teacher, &parameters.title.date})
        EXPECT_TRUE(Has(report, "<td class=\"fill\">" + *text + "</td>")) << *text;
    // On the title page, each in its line or its row.
    const std::size_t page = report.find("<section class=\"title-page\">");
    // Cut out so that the same texts elsewhere in the report, such as the cells checked above,
    // cannot stand in for the title page. If the page were missing, substr would throw and the
    // test would fail.
    const std::string titlePage = report.substr(page, report.find("</section>", page) - page);
    // The signs at both ends tie each text to the edges of its element, so a shortened or extended
    // text would not match. Discipline and topic come after fixed words and are therefore bounded
    // only by their closing quotation mark and the next tag.
    for (const std::string& text :
         {">" + parameters.title.university + "<", ">" + parameters.title.department + "<",
          "по дисциплине «" + parameters.title.discipline + "»<",
          "на тему «" + parameters.title.topic + "»<", ">" + parameters.title.student + "<",
          ">" + parameters.title.group + "<", ">" + parameters.title.variant + "<",
          ">" + parameters.title.teacher + "<", ">" + parameters.title.date + "<"})
        EXPECT_NE(titlePage.find(text), std::string::npos) << text;
    // Neither an ellipsis in the text nor the style property that draws one may occur anywhere in
    // the report.
    EXPECT_FALSE(Has(report, "…"));
    EXPECT_FALSE(Has(report, "text-overflow"));
    for (const char* line :
         {"<th scope=\"row\">Оценка</th>", "<th scope=\"row\">Подпись преподавателя</th>"})
        EXPECT_TRUE(Has(report, line)) << line;
}

TEST(DesignMethodReport, ASpanThatPrintsAsTheCriticalOneIsComparedInWords) {
    // L2к of the worked example is 88.162 m to the millimetre: 88.16 m prints alike to the
    // centimetre.
    EXPECT_TRUE(Has(ReportOf(Worked(88.16), ','), "L = 88,160 м меньше L2к = 88,162 м. "));
    // The wording depends on the printed texts, not on closeness alone: 88.17 m is only 8 mm above
    // L2к but prints as 88,17 against 88,16, so the numbers already show the difference.
    EXPECT_FALSE(Has(ReportOf(Worked(88.17), ','), " м меньше L2к"));
    EXPECT_FALSE(Has(ReportOf(Worked(200), ','), " м больше L2к"));
}
