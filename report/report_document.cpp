#include "report/report_document.h"

#include "calc/run_results.h"
#include "report/captions.h"
#include "report/markup.h"
#include "report/report_style.h"
#include "report/sag_tension_chart.h"
#include "report/span_drawing.h"

namespace {

using F = TResultField;

std::string Row(std::string_view caption, const std::string& value) {
    return "<tr><th scope=\"row\">" + Escaped(caption) + "</th><td class=\"number\">" + value +
           "</td></tr>\n";
}

std::string Inputs(const TLineInputs& inputs) {
    std::string html = "<table class=\"values\"><caption>" + Escaped(InputHeading) + "</caption>\n";
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        html += Row(InputCaptions[i], Number(inputs.*InputFields[i].value));
    return html + "</table>\n";
}

std::string Loads(const TLineLoads& loads) {
    TLineResults results;
    results.loads = loads;
    std::string html =
        "<table class=\"values\"><caption>" + Escaped(ResultHeading) + "</caption>\n";
    for (const auto& [field, caption] : LoadCaptions)
        html += Row(caption, Number(ResultValue(results, {0, field})));
    return html + "</table>\n";
}

// A field of the window: its label and value.
std::string Field(std::string_view label, Extended value) {
    return "<span class=\"field\">" + Escaped(label) + "<b>" + Number(value) + "</b></span>";
}

// One design block as the window shows it: both states, the equation with its tension, and
// the sag with the length where the case has them.
std::string DesignBlock(int number, const TCaseResult& result) {
    const TDesignCase& design = DesignCases[number - 1];
    std::string html = "<div class=\"case\">\n<h3>Случай " + std::to_string(number) + "</h3>\n";
    html += "<p>" + Escaped(FirstStateHeading(number)) + ": " +
            Field(StateLabel(number, F::FirstTemperature), result.FirstTemperature) + " " +
            Field(StateLabel(number, F::FirstLoad), result.FirstLoad) + "</p>\n";
    html += "<p>" + Escaped(SecondStateHeading(number)) + ": " +
            Field(StateLabel(number, F::SecondTemperature), result.SecondTemperature) + " " +
            Field(StateLabel(number, F::SecondLoad), result.SecondLoad) + "</p>\n";
    html += "<p class=\"equation\">" + Escaped(EquationOpening) + "<b>" + Number(result.K) +
            "</b>" + Escaped(EquationMiddle) + "<b>" + Number(result.B) + "</b>" +
            Escaped(EquationClosing) + "   " + Field(TensionLabel, result.H2) + "</p>\n";
    if (design.Sag) {
        html += "<p>" + Escaped(SagCaption(number)) + " <b>" + Number(result.Sag) + "</b>";
        if (design.WireLength)
            html += Escaped(WireLengthCaption) + " <b>" + Number(result.WireLength) + "</b>";
        html += "</p>\n";
    }
    return html + "</div>\n";
}

// "2" for the row that is the second state of case 2, and so on; empty for the others.
std::string CaseOfRow(const TSagTensionRow& row) {
    const int number = DesignCaseAt(row.temperature);
    return number == 0 ? "" : std::to_string(number);
}

std::string SagTensionTable(const std::vector<TSagTensionRow>& rows) {
    std::string html = "<table class=\"sag-tension\">\n<thead><tr><th>Температура T2</th>"
                       "<th>Коэффициент K</th><th>Тяжение H2</th><th>Стрела провисания</th>"
                       "<th>Случай</th></tr></thead>\n<tbody>\n";
    for (const TSagTensionRow& row : rows) {
        html += "<tr><td class=\"number\">" + Number(row.temperature) + "</td>";
        if (row.state)
            html += "<td class=\"number\">" + Number(row.state->equation.K) +
                    "</td><td class=\"number\">" + Number(row.state->H2) +
                    "</td><td class=\"number\">" + Number(row.state->Sag) + "</td>";
        else
            html += "<td class=\"error\" colspan=\"3\">" + Escaped(row.error) + "</td>";
        html += "<td class=\"case-number\">" + CaseOfRow(row) + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

} // namespace

std::string ReportDocument(const TLineInputs& inputs, const TLineResults& results,
                           const std::vector<TSagTensionRow>& rows) {
    const TCaseResult& second = results.cases[1];

    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>" +
                       Escaped(WindowCaption) + "</title>\n<style>\n" + ReportStyle +
                       "</style>\n</head>\n<body>\n";
    html += "<section class=\"page\">\n<h1>" + Escaped(WindowCaption) + "</h1>\n";
    html += "<p class=\"subtitle\">Механический расчёт провода в одном пролёте</p>\n";
    html += "<div class=\"columns\">\n" + Inputs(inputs) + Loads(results.loads) + "</div>\n";
    html += "<h2>Расчётные случаи</h2>\n<div class=\"cases\">\n";
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        html += DesignBlock(number, results.cases[number - 1]);
    html += "</div>\n";
    html += "<figure class=\"drawing\">\n" + SpanDrawing(inputs, results) +
            "<figcaption>Рисунок 1. Пролёт L=" + Number(inputs.L) +
            " и провод в случаях 2, 3 и 4: парабола со стрелой провисания посередине "
            "пролёта</figcaption>\n</figure>\n</section>\n";

    html += "<section class=\"page\">\n<h2>Стрелы провисания и тяжения при разных "
            "температурах</h2>\n";
    html += "<p>Провод из первого состояния случаев 2 и 4 (T1=" + Number(second.FirstTemperature) +
            " при Q1=" + Number(second.FirstLoad) + ", тяжение H1=" + Number(results.loads.H1) +
            ") при температуре T2 под нагрузкой " + Number(second.SecondLoad) +
            ": уравнение состояния, тяжение H2 и стрела провисания.</p>\n";
    html += "<div class=\"table-block\">\n" + SagTensionTable(rows) + "</div>\n";
    html += "<figure class=\"chart\">\n" + SagTensionChart(rows) +
            "<figcaption>Рисунок 2. Стрела провисания и тяжение H2 в зависимости от "
            "температуры T2</figcaption>\n</figure>\n</section>\n";
    return html + "</body>\n</html>\n";
}
