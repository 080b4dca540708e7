/*
 * Assembles the whole report as one HTML string from figures that are already computed.
 * ReportDocument puts the pages in order, and the helpers above it each return a fragment: the
 * title block, the value tables, the design cases, the sag-tension table with its notes, and the
 * stringing page. A calculation that failed arrives as a fault and is told in the place of its
 * value, so the rest of the report still appears. The helpers write symbols plainly, as H1 or
 * L_пров, because the finished document passes once through WithNotation at the end.
 */
#include "report/report_document.h"

#include "calc/published_fields.h"
#include "calc/report_figures.h"
#include "calc/run_results.h"
#include "numbers/numbers.h"
#include "report/course_of_calculation.h"
#include "report/design_method_text.h"
#include "report/fault_text.h"
#include "report/markup.h"
#include "report/notation.h"
#include "report/program_version.h"
#include "report/readable_numbers.h"
#include "report/report_captions.h"
#include "report/report_parameter_table.h"
#include "report/report_style.h"
#include "report/sag_tension_chart.h"
#include "report/span_drawing.h"
#include "report/title_page.h"

#include <span>

namespace {

using F = TResultField;

// "T1 = <b>-5</b> °C": a symbol, its exact value and its unit.
std::string Quantity(std::string_view symbol, Extended value, std::string_view unit, char mark) {
    // Number keeps the digits of the window's text, while ValueRow rounds to four significant
    // digits. An empty unit leaves out its blank as well.
    return "<span class=\"field\">" + Escaped(symbol) + " = <b>" + Number(value, mark) + "</b>" +
           (unit.empty() ? "" : " " + Escaped(unit)) + "</span>";
}

// The title block across the page in two pairs of columns; a long text wraps in its cell.
std::string TitleBlock(const TTitleBlock& title) {
    // The array below holds pointers, so these two strings must live until the loop is done. The
    // blank one serves the cells that are left empty for the grade and the signature.
    const std::string program = ProgramSignature(), blank;
    const std::pair<std::string_view, const std::string*> fields[] = {
        {TitleCaption(&TTitleBlock::student), &title.student},
        {TitleCaption(&TTitleBlock::group), &title.group},
        {TitleCaption(&TTitleBlock::teacher), &title.teacher},
        {TitleCaption(&TTitleBlock::variant), &title.variant},
        {TitleCaption(&TTitleBlock::date), &title.date},
        {"Программа", &program},
        {"Оценка", &blank},
        {"Подпись преподавателя", &blank}};
    // WithNotation knows this table by its opening tag, letter for letter, and leaves it alone up
    // to the closing tag. With another class, or an attribute before it, a typed group such as
    // "E2" would be printed with a subscript.
    std::string html = "<table class=\"title-block\">\n";
    // Two fields make a row, so their number must stay even: eight give four rows, and a ninth
    // would make the last step read past the array.
    for (std::size_t i = 0; i < std::size(fields); i += 2) {
        html += "<tr>";
        // The program's cell is told by the address of its string, not by its text; the other
        // cells get the class "fill", whether or not they hold anything.
        for (const auto& [caption, value] : {fields[i], fields[i + 1]})
            html += "<th scope=\"row\">" + Escaped(caption) + "</th><td" +
                    (value == &program ? "" : " class=\"fill\"") + ">" + Escaped(*value) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string ValueRow(std::string_view caption, std::string_view symbol, Extended value,
                     std::string_view unit, char mark) {
    // Engineering takes a double, so the extended value is rounded to one first; the last digits
    // this loses lie far beyond the four that are shown.
    return "<tr><th scope=\"row\">" + Escaped(caption) + "</th><td class=\"symbol\">" +
           Escaped(symbol) + "</td><td class=\"number\">" +
           Engineering(RoundToDouble(value), mark) + "</td><td class=\"unit\">" + Escaped(unit) +
           "</td></tr>\n";
}

std::string Inputs(const TLineInputs& inputs, char mark) {
    std::string html = "<table class=\"values\"><caption>Исходные данные</caption>\n";
    // InputFields and InputQuantities are matched by index alone, so a field added or moved in one
    // needs the same change in the other, or values get a wrong caption and unit.
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        html += ValueRow(InputQuantities[i].caption, InputFields[i].name,
                         inputs.*InputFields[i].value, InputQuantities[i].unit, mark);
    return html + "</table>\n";
}

// The quantities derived from the inputs (H1, DDL, AL), then the loads, each under its heading.
std::string Loads(const TLineResults& results, char mark) {
    std::string html = "<div class=\"stack\">\n";
    // The one list LoadFields is cut at DerivedQuantityCount: its first three fields go under the
    // first heading and the remaining four under the second. A new derived quantity must therefore
    // stand before the cut and raise the count.
    for (const auto& [heading, fields] :
         {std::pair{"Расчётные величины", std::span(LoadFields).first(DerivedQuantityCount)},
          std::pair{"Нагрузки на провод", std::span(LoadFields).subspan(DerivedQuantityCount)}}) {
        html += "<table class=\"values\"><caption>" + Escaped(heading) + "</caption>\n";
        for (const F field : fields)
            html += ValueRow(QuantityOf(field).caption, ResultFieldName(field),
                             ResultValue(results, {0, field}), QuantityOf(field).unit, mark);
        html += "</table>\n";
    }
    return html + "</div>\n";
}

// "гололёд с ветром, −5 °C".
std::string StateName(TLoadSource load, double temperature, const TLineInputs& inputs, char mark) {
    return std::string(LoadName(load, inputs)) + ", " + Engineering(temperature, mark) + " °C";
}

// One design case as computed: both states with each load under its own symbol, the state
// equation, the tension, and the sag with the length where the case has them.
std::string DesignBlock(int number, const TLineInputs& inputs, const TCaseResult& result,
                        const TCaseFigures& figure, double H1, char mark) {
    // Cases are numbered from 1 for the reader and stored from 0. The definition gives the loads'
    // names and says which results the case has; the numbers printed below come from the result.
    const TDesignCase& design = DesignCases[number - 1];
    std::string html =
        "<div class=\"case\">\n<h3>Случай " + std::to_string(number) + ": " +
        Escaped(StateName(design.FirstLoad, design.FirstTemperature, inputs, mark)) + " → " +
        Escaped(StateName(design.SecondLoad, design.SecondTemperature, inputs, mark)) + "</h3>\n";
    // The load's own symbol is made part of the caption, so the line reads "q1 = Q2 = " and then
    // the value. H1 is passed in separately, since it belongs to the loads and not to one case.
    html += "<p>Первое состояние: " + Quantity("T1", result.FirstTemperature, "°C", mark) + ", " +
            Quantity("q1 = " + std::string(LoadSymbol(design.FirstLoad)), result.FirstLoad, "Н/м",
                     mark) +
            ", " + Quantity("H1", H1, "Н", mark) + "</p>\n";
    html += "<p>Второе состояние: " + Quantity("T2", result.SecondTemperature, "°C", mark) + ", " +
            Quantity("q2 = " + std::string(LoadSymbol(design.SecondLoad)), result.SecondLoad, "Н/м",
                     mark) +
            "</p>\n";
    html += "<p>Уравнение состояния H2³ + K·H2² − B = 0: " + Quantity("K", result.K, "Н", mark) +
            ", " + Quantity("B", result.B, "Н³", mark) + "</p>\n";
    html += "<p>Тяжение " + Quantity("H2", result.H2, "Н", mark) + "</p>\n";
    // The catenary's sag is an addition in brackets: where it is absent or its calculation failed,
    // the brackets are left out without a message and the parabola's sag stands alone.
    if (design.Sag) {
        html += "<p>Стрела провисания " + Quantity(ValueSymbol(F::Sag), result.Sag, "м", mark);
        if (figure.catenary && figure.catenary->value)
            html += " (по цепной линии " + Length(figure.catenary->value->Sag, mark) + " м)";
        html += "</p>\n";
    }
    if (design.WireLength)
        html += "<p>Длина провода в пролёте " + Quantity("L_пров", result.WireLength, "м", mark) +
                "</p>\n";
    return html + "</div>\n";
}

// "2" for the row that is the second state of case 2, and so on; empty for the others and for
// every row of a table that does not start where the cases do.
std::string CaseOfRow(const TSagTensionRow& row, bool asTheCases) {
    // DesignCaseAt is asked only if the table starts as the cases do. Otherwise a row at the same
    // temperature would carry a case number although its tension comes from another initial state.
    const int number = asTheCases ? DesignCaseAt(row.temperature) : 0;
    return number == 0 ? "" : std::to_string(number);
}

// Writes one cell in either outcome, so that the columns after it stay in line. The formatter runs
// only on a value that exists; a fault is shown as its text.
template <typename T, typename Show>
std::string GuardedCell(const TGuarded<T>& outcome, Show show) {
    return outcome.value ? "<td class=\"number\">" + show(*outcome.value) + "</td>"
                         : "<td class=\"error\">" + Escaped(FaultText(outcome.fault)) + "</td>";
}

// A tension with the mark of its check.
std::string TensionCell(std::int32_t H2, std::string_view marked, char mark) {
    // An overstressed tension also gets the class "over"; the scan's step is shown by its sign
    // alone.
    return std::string(marked == "*" ? "<td class=\"number over\">" : "<td class=\"number\">") +
           Number(H2, mark) + std::string(marked) + "</td>";
}

// Which marks the tensions of a table carry.
struct TMarks {
    // Both flags only ever go from false to true, so one marked row is enough for its note, and an
    // empty mark changes nothing.
    bool overstressed = false;
    bool scanStep = false;
    void Add(std::string_view marked) {
        overstressed = overstressed || marked == "*";
        scanStep = scanStep || marked == "†";
    }
};

// One row for each temperature in six columns. The stress and the catenary have outcomes of their
// own, so either can fail while the tension and the parabola's sag of the same row are still
// shown.
std::string SagTensionTable(const std::vector<TSagTensionRow>& rows, bool asTheCases, char mark) {
    std::string html = "<table class=\"sag-tension\">\n<thead><tr><th>T2, °C</th>"
                       "<th>H2, Н</th><th>σ, МПа</th><th>f, м</th>"
                       "<th>f по цепной линии, м</th><th>Случай</th></tr></thead>\n<tbody>\n";
    for (const TSagTensionRow& row : rows) {
        html += "<tr><td class=\"number\">" + Engineering(row.temperature, mark) + "</td>";
        if (row.state) {
            html += TensionCell(row.state->H2, TensionMark(row.check), mark);
            html += GuardedCell(row.stress,
                                [mark](double stress) { return Megapascals(stress, mark); });
            html += "<td class=\"number\">" + Length(row.state->Sag, mark) + "</td>";
            html += GuardedCell(row.catenary, [mark](const TCatenarySag& catenary) {
                return Length(catenary.Sag, mark);
            });
        } else {
            // One message replaces the four columns from H2 to the catenary's sag; the temperature
            // and the case number keep their places. A row without a state must hold a fault,
            // since it is read here without a test.
            html += "<td class=\"error\" colspan=\"4\">" + Escaped(FaultText(*row.fault)) + "</td>";
        }
        html += "<td class=\"case-number\">" + CaseOfRow(row, asTheCases) + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string TableNotes(const TReportParameters& parameters, const TDesignMethodFigures& method,
                       bool asTheCases, char mark) {
    std::string html = "<div class=\"notes\">\n";
    TMarks marks;
    bool faulted = false;
    // The marks are gathered from the rows that SagTensionTable prints, by the same TensionMark,
    // so the notes explain the signs in the table. Only a row without a state counts as faulted; a
    // failed stress or catenary alone does not bring the note.
    for (const TSagTensionRow& row : method.rows) {
        marks.Add(TensionMark(row.check));
        faulted = faulted || !row.state;
    }
    html += MarkNotes(marks.overstressed, marks.scanStep);
    if (faulted)
        html += "<p>Строка с ошибкой: её расчёт прервала ошибка вычислений с плавающей точкой; "
                "остальные строки вычислены независимо от неё.</p>\n";
    // The temperatures and case numbers are written out in this sentence, not taken from
    // DesignCases, so a change of the cases must be carried over by hand.
    html += asTheCases ? "<p>Строки при 15 и 40 °C — это второе состояние случаев 2 и 4. " : "<p>";
    html += "Стрела по параболе f = L²·Q1/(8·H2), как в расчётных случаях; по цепной линии "
            "f = H2/Q1·(ch(Q1·L/(2·H2)) − 1), она немного больше.</p>\n";
    html += LargestSagNotes(DesignConditionsOf(parameters), method, mark);
    return html + "</div>\n";
}

// "режим низшей температуры (T1 = -40 °C, q1 = Q1 = 4.9 Н/м, тяжение H1 = 9516 Н)".
std::string InitialState(const TDesignMethodFigures& method, char mark) {
    // Both the governing state and the list of states must be present, as they are read without a
    // test; ReportDocument calls this only after finding method.governing.
    const TGoverningOfSpan& governing = *method.governing;
    const TDesignState& state = DesignState(*method.states.value, governing.choice.state);
    return std::string(DesignStateName(state.kind)) +
           " (T1 = " + Engineering(governing.initial.T, mark) +
           " °C, q1 = " + std::string(DesignLoadSymbol(state.load)) + " = " +
           Engineering(governing.initial.q, mark) +
           " Н/м, тяжение H1 = " + Engineering(governing.initial.H, mark) + " Н)";
}

// Writes the page as far as its figures reach. Without a reduced span or a governing state it ends
// early with a sentence, and each early return closes the tags that are open at that point.
std::string StringingPage(const TSectionMethod& section, char mark) {
    std::string html = "<section class=\"page\">\n<h2>Монтажная таблица анкерного участка</h2>\n";
    html += "<p>Пролёты участка: ";
    for (std::size_t i = 0; i < section.spans.size(); ++i)
        html += (i ? ", l" : "l") + std::to_string(i + 1) + " = " + Number(section.spans[i], mark) +
                " м";
    html += ".</p>\n";
    if (!section.reduced.value)
        return html +
               "<p>Приведённый пролёт не вычислен: " + Escaped(FaultText(section.reduced.fault)) +
               "</p>\n</section>\n";
    const TReducedSpan& reduced = *section.reduced.value;
    // The root and its two sums are shown with the result so that it can be checked by hand: spans
    // of 100 and 200 m give √(9000000/300), about 173.2 m, which is nearer to the longer span than
    // the mean of 150 m.
    html += "<p>Приведённый пролёт L_пр = √(Σl³/Σl) = √(" + Number(reduced.sumOfCubes, mark) + "/" +
            Number(reduced.sumOfSpans, mark) + ") = <b>" + Number(reduced.Lred, mark) + "</b> м. ";
    // The paragraph with the reduced span is still open here, so this sentence continues it and
    // then closes it.
    if (!section.governing)
        return html + "Определяющий режим не вычислен.</p>\n</section>\n";
    const TGoverningOfSpan& governing = *section.governing;
    html += "Определяющий режим приведённого пролёта по тем же критическим пролётам — <b>" +
            Escaped(DesignStateName(governing.choice.state)) +
            "</b> (T1 = " + Number(governing.initial.T, mark) +
            " °C, q1 = " + Number(governing.initial.q, mark) +
            " Н/м, H1 = " + Number(governing.initial.H, mark) +
            " Н); из него тяжение H2 найдено по уравнению состояния приведённого пролёта под "
            "нагрузкой Q1 тем же перебором целых чисел, σ = H2/A, стрела каждого пролёта "
            "f_i = Q1·l_i²/(8·H2).</p>\n";
    html += "<table class=\"stringing\">\n<thead><tr><th>T2, °C</th><th>H2, Н</th>"
            "<th>σ, МПа</th>";
    // Each span gets its own sag column, numbered from 1 like the l1, l2 in the list above, so the
    // table has three columns and one more for each span.
    for (std::size_t i = 0; i < section.spans.size(); ++i)
        html +=
            "<th>f" + std::to_string(i + 1) + " (" + Number(section.spans[i], mark) + " м), м</th>";
    html += "</tr></thead>\n<tbody>\n";
    TMarks marks;
    // Rows and temperatures are parallel lists matched by index, so there must be a temperature
    // for every row, even for one that failed.
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
        const auto& row = section.rows[r];
        html += "<tr><td class=\"number\">" + Engineering(section.temperatures[r], mark) + "</td>";
        if (row.value) {
            const std::string_view marked = TensionMark(row.value->check);
            // Gathered while the rows are written, because the notes come after the table and must
            // cover just the marks printed in it.
            marks.Add(marked);
            html += TensionCell(row.value->row.H2, marked, mark);
            html += "<td class=\"number\">" + Megapascals(row.value->stress, mark) + "</td>";
            for (const double sag : row.value->row.sags)
                html += "<td class=\"number\">" + Length(sag, mark) + "</td>";
        } else {
            // The message covers H2, σ and every sag column: with three spans, five columns.
            html += "<td class=\"error\" colspan=\"" + std::to_string(section.spans.size() + 2) +
                    "\">" + Escaped(FaultText(row.fault)) + "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    // Without marks the whole block is left out, so no empty one remains under the table.
    if (marks.overstressed || marks.scanStep)
        html +=
            "<div class=\"notes\">\n" + MarkNotes(marks.overstressed, marks.scanStep) + "</div>\n";
    return html + "</section>\n";
}

} // namespace

// The figures must come from the same inputs and parameters as the results, since nothing is
// recomputed or compared here. Optional parts follow what is present: the title page, the
// clearance line, the stringing page and the course of the calculation each appear only if their
// data or setting is there.
std::string ReportDocument(const TLineInputs& inputs, const TLineResults& results,
                           const TReportFigures& figures, const TReportParameters& parameters,
                           char mark) {
    const TDesignMethodFigures& method = figures.method;
    const double H1 = results.loads.H1;

    // The title page's rules are added to the style only if that page is printed, by the same test
    // that adds the page itself below.
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>" +
                       Escaped(ReportTitle) + "</title>\n<style>\n" + ReportStyle +
                       (HasTitlePage(parameters.title) ? TitlePageStyle() : "") +
                       "</style>\n</head>\n<body>\n";
    if (HasTitlePage(parameters.title))
        html += TitlePage(parameters.title);

    // Page 1: what was given and what the design cases give.
    html += "<section class=\"page first\">\n<header class=\"title\">\n<div>\n<h1>" +
            Escaped(ReportTitle) + "</h1>\n<p class=\"subtitle\">" + Escaped(ReportSubtitle) +
            "</p>\n</div>\n" + TitleBlock(parameters.title) + "</header>\n";
    html += "<div class=\"columns\">\n" + Inputs(inputs, mark) + Loads(results, mark) + "</div>\n";
    html += "<p class=\"units\">" + Escaped(UnitsStatement) + " " +
            Escaped(PrecisionStatement(mark)) + "</p>\n";
    for (const std::string_view warning : NegativeInputWarnings(inputs))
        html += "<p class=\"over\">" + Escaped(warning) + "</p>\n";
    html += GoverningSection(inputs, method, mark);
    // A clearance outcome must come with both the support height and the required clearance, as
    // they are read here without a test. The drawing further down takes the same two as optionals
    // and so can be made without them.
    if (method.clearance)
        html += ClearanceText(DesignConditionsOf(parameters), *parameters.supportHeight,
                              *parameters.clearance, *method.clearance, mark);
    html += "<h2>Расчётные случаи</h2>\n<p class=\"units\">" + Escaped(WindowTextsStatement(mark)) +
            "</p>\n<div class=\"cases\">\n";
    // The definitions, results and figures of the cases share one order, and number - 1 picks the
    // same case from each.
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        html += DesignBlock(number, inputs, results.cases[number - 1], figures.cases[number - 1],
                            H1, mark);
    html += "</div>\n";
    html += "<figure class=\"drawing\">\n" +
            SpanDrawing(inputs, results, parameters.supportHeight, parameters.clearance, mark) +
            "<figcaption>Рисунок 1. Пролёт L = " + Number(inputs.L, mark) +
            " м и провод в случаях 2, 3 и 4: парабола со стрелой провисания посередине "
            "пролёта</figcaption>\n</figure>\n</section>\n";

    // Page 2: the conductor from the governing state at every temperature of the range.
    html += "<section class=\"page\">\n<h2>Стрелы провисания и тяжения при разных "
            "температурах</h2>\n";
    // Without a governing state there is no initial tension to start the table from, so the page
    // holds only the reason, taken from the critical spans. The pages after it are still written.
    if (!method.governing) {
        html +=
            "<p>Определяющий режим не вычислен: " + Escaped(FaultText(method.criticalSpans.fault)) +
            "</p>\n</section>\n";
    } else {
        // Decided once and handed to the introduction, the table and its notes, so that the three
        // agree on whether the rows are those of the design cases.
        const bool asTheCases = StartsAsTheCases(results, *method.governing);
        html += "<p>Провод из определяющего режима — " + Escaped(InitialState(method, mark)) +
                (asTheCases ? ", первого состояния случаев 2 и 4," : "") +
                " при температуре T2 под нагрузкой q2 = Q1 = " + Engineering(inputs.Q1, mark) +
                " Н/м: тяжение H2 по уравнению состояния, напряжение σ = H2/A, стрела "
                "провисания по параболе и по цепной линии.</p>\n";
        html += StartingPoints(inputs, results, method, mark);
        html += SagTensionTable(method.rows, asTheCases, mark);
        html += TableNotes(parameters, method, asTheCases, mark);
        html += "<figure class=\"chart\">\n" + SagTensionChart(method.rows, mark) +
                "<figcaption>Рисунок 2. Стрела провисания и тяжение H2 в зависимости от "
                "температуры T2</figcaption>\n</figure>\n</section>\n";
    }

    if (method.section)
        html += StringingPage(*method.section, mark);

    if (parameters.steps)
        html += "<section class=\"page course\">\n<h2>Ход расчёта</h2>\n" +
                CourseHtml(CourseOfCalculation(inputs, results, figures, parameters, mark), mark) +
                "</section>\n";
    // Done last and over the whole document, because WithNotation follows the tags to tell page
    // text from drawing text and to pass over the style, the titles and the typed names. The texts
    // must be escaped by then, since it takes an ampersand as the start of an entity and copies
    // through to the semicolon.
    return WithNotation(html + "</body>\n</html>\n");
}
