#include "report/report_document.h"

#include "calc/published_fields.h"
#include "calc/report_figures.h"
#include "calc/run_results.h"
#include "numbers/fixed_text.h"
#include "numbers/numbers.h"
#include "report/course_of_calculation.h"
#include "report/fault_text.h"
#include "report/markup.h"
#include "report/program_version.h"
#include "report/report_captions.h"
#include "report/report_style.h"
#include "report/sag_tension_chart.h"
#include "report/span_drawing.h"

namespace {

using F = TResultField;

// The readable places of the tables: sags and lengths in centimetres, stresses in tenths of a
// megapascal.
constexpr int LengthPlaces = 2;
constexpr int StressPlaces = 1;
constexpr int PascalsToMegapascals = -6;

std::string Length(double metres, char mark) {
    return Escaped(FixedText(metres, LengthPlaces, 0, mark));
}

std::string Megapascals(double pascals, char mark) {
    return Escaped(FixedText(pascals, StressPlaces, PascalsToMegapascals, mark));
}

// "T1 = <b>-5</b> °C": a symbol, its exact value and its unit.
std::string Quantity(std::string_view symbol, Extended value, std::string_view unit, char mark) {
    return "<span class=\"field\">" + Escaped(symbol) + " = <b>" + Number(value, mark) + "</b>" +
           (unit.empty() ? "" : " " + Escaped(unit)) + "</span>";
}

std::string TitleBlock(const TTitleBlock& title) {
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"Студент", &title.student},
        {"Группа", &title.group},
        {"Вариант", &title.variant},
        {"Преподаватель", &title.teacher},
        {"Дата", &title.date}};
    std::string html = "<table class=\"title-block\">\n";
    for (const auto& [caption, value] : fields)
        html += "<tr><th scope=\"row\">" + Escaped(caption) + "</th><td class=\"fill\">" +
                Escaped(*value) + "</td></tr>\n";
    html +=
        "<tr><th scope=\"row\">Программа</th><td>" + Escaped(ProgramSignature()) + "</td></tr>\n";
    return html + "</table>\n";
}

std::string ValueRow(std::string_view caption, std::string_view symbol, Extended value,
                     std::string_view unit, char mark) {
    return "<tr><th scope=\"row\">" + Escaped(caption) + "</th><td class=\"symbol\">" +
           Escaped(symbol) + "</td><td class=\"number\">" + Number(value, mark) +
           "</td><td class=\"unit\">" + Escaped(unit) + "</td></tr>\n";
}

std::string Inputs(const TLineInputs& inputs, char mark) {
    std::string html = "<table class=\"values\"><caption>Исходные данные</caption>\n";
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        html += ValueRow(InputQuantities[i].caption, InputFields[i].name,
                         inputs.*InputFields[i].value, InputQuantities[i].unit, mark);
    return html + "</table>\n";
}

std::string Loads(const TLineResults& results, char mark) {
    std::string html = "<table class=\"values\"><caption>Нагрузки на провод</caption>\n";
    for (const F field : LoadFields)
        html += ValueRow(QuantityOf(field).caption, ResultFieldName(field),
                         ResultValue(results, {0, field}), QuantityOf(field).unit, mark);
    return html + "</table>\n";
}

// "гололёд с ветром, −5 °C".
std::string StateName(TLoadSource load, double temperature, char mark) {
    return std::string(LoadName(load)) + ", " + NumberToText(temperature, mark) + " °C";
}

// One design case as computed: both states with each load under its own symbol, the state
// equation, the tension, and the sag with the length where the case has them.
std::string DesignBlock(int number, const TCaseResult& result, const TCaseFigures& figure,
                        double H1, char mark) {
    const TDesignCase& design = DesignCases[number - 1];
    std::string html = "<div class=\"case\">\n<h3>Случай " + std::to_string(number) + ": " +
                       Escaped(StateName(design.FirstLoad, design.FirstTemperature, mark)) + " → " +
                       Escaped(StateName(design.SecondLoad, design.SecondTemperature, mark)) +
                       "</h3>\n";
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

constexpr char CriticalSpanFormula[] = "L_кр = H1·√(24·alfa·(T_гол − T_min)/(Q2² − Q1²))";

std::string GoverningState(const TLineInputs& inputs, const TLineResults& results,
                           const TReportFigures& figures, char mark) {
    const double H1 = results.loads.H1;
    const std::string states = "режим гололёда (T_гол = " + Number(IceStateTemperature(), mark) +
                               " °C, нагрузка Q2) и режим низшей температуры (T_min = " +
                               Number(LowestTemperature(), mark) + " °C, нагрузка Q1)";
    std::string html = "<h2>Определяющий режим</h2>\n<p>Сравниваются " + states + ". ";
    const auto& outcome = figures.criticalSpan;
    if (!outcome.value) {
        html += "Критический пролёт не вычислен: " + Escaped(FaultText(outcome.fault)) + "</p>\n";
    } else if (const TCriticalSpan& span = *outcome.value; span.Lcr) {
        html += "Критический пролёт " + Escaped(CriticalSpanFormula) + " = <b>" +
                Length(*span.Lcr, mark) + "</b> м. ";
        const std::string L = "L = " + Number(inputs.L, mark) + " м";
        switch (span.governing) {
        case TGoverningState::IceState:
            html += L + " больше L_кр: определяющим является режим гололёда, расчётные случаи "
                        "с тяжением H1 в этом режиме верны.";
            break;
        case TGoverningState::LowestTemperature:
            html += L + " меньше L_кр: определяющим является режим низшей температуры; при "
                        "низких температурах тяжение превышает H1 (в таблице такие строки "
                        "отмечены знаком «*»).";
            break;
        case TGoverningState::Both:
            html += L + " равен L_кр: оба режима дают тяжение H1.";
            break;
        }
        html += "</p>\n";
    } else {
        html += span.loadTerm <= 0.0
                    ? "Действительного критического пролёта нет (Q2² − Q1² не больше нуля): "
                      "определяющим является режим низшей температуры.</p>\n"
                    : "Действительного критического пролёта нет (24·alfa·(T_гол − T_min) "
                      "меньше нуля): определяющим является режим гололёда.</p>\n";
    }
    const std::int32_t H2 = results.cases[0].H2;
    html += "<p>Та же проверка, вычисленная программой (случай 1: из режима низшей "
            "температуры при тяжении H1 в режим гололёда): H2 = <b>" +
            Number(H2, mark) + "</b> Н ";
    html += ExceedsAllowedTension(H2, H1)
                ? "больше H1 = " + Number(H1, mark) + " Н, то есть тяжелее режим гололёда."
            : H2 == H1 ? "равно H1 = " + Number(H1, mark) + " Н."
                       : "не больше H1 = " + Number(H1, mark) +
                             " Н, то есть тяжелее режим низшей температуры.";
    return html + "</p>\n";
}

std::string ClearanceLine(const TReportParameters& parameters, const TReportFigures& figures,
                          char mark) {
    if (!figures.clearance)
        return "";
    std::string html = "<p class=\"clearance\">Габарит: высота подвеса провода h = " +
                       Number(*parameters.supportHeight, mark) + " м, требуемый габарит " +
                       Number(*parameters.clearance, mark) + " м; ";
    const auto& outcome = *figures.clearance;
    if (!outcome.value)
        return html + "не вычислен: " + Escaped(FaultText(outcome.fault)) + "</p>\n";
    const TClearance& c = *outcome.value;
    html +=
        "наибольшая стрела провисания (случаи 2–4 и таблица) f = " + Length(c.largestSag, mark) +
        " м, низшая точка провода h − f = <b>" + Length(c.lowestPoint, mark) + "</b> м: ";
    html += c.holds ? "габарит соблюдён, запас " + Length(c.margin, mark) + " м."
                    : "<b class=\"over\">габарит не соблюдён</b>, запас " + Length(c.margin, mark) +
                          " м.";
    return html + "</p>\n";
}

// "2" for the row that is the second state of case 2, and so on; empty for the others.
std::string CaseOfRow(const TSagTensionRow& row) {
    const int number = DesignCaseAt(row.temperature);
    return number == 0 ? "" : std::to_string(number);
}

template <typename T, typename Show>
std::string GuardedCell(const TGuarded<T>& outcome, Show show) {
    return outcome.value ? "<td class=\"number\">" + show(*outcome.value) + "</td>"
                         : "<td class=\"error\">" + Escaped(FaultText(outcome.fault)) + "</td>";
}

std::string SagTensionTable(const std::vector<TSagTensionRow>& rows, double H1, char mark) {
    std::string html = "<table class=\"sag-tension\">\n<thead><tr><th>T2, °C</th>"
                       "<th>H2, Н</th><th>σ, МПа</th><th>f, м</th>"
                       "<th>f по цепной линии, м</th><th>Случай</th></tr></thead>\n<tbody>\n";
    for (const TSagTensionRow& row : rows) {
        const bool over = row.state && ExceedsAllowedTension(row.state->H2, H1);
        html += "<tr><td class=\"number\">" + Number(row.temperature, mark) + "</td>";
        if (row.state) {
            html += std::string(over ? "<td class=\"number over\">" : "<td class=\"number\">") +
                    Number(row.state->H2, mark) + (over ? "*" : "") + "</td>";
            html += GuardedCell(row.stress,
                                [mark](double stress) { return Megapascals(stress, mark); });
            html += "<td class=\"number\">" + Length(row.state->Sag, mark) + "</td>";
            html += GuardedCell(row.catenary, [mark](const TCatenarySag& catenary) {
                return Length(catenary.Sag, mark);
            });
        } else {
            html += "<td class=\"error\" colspan=\"4\">" + Escaped(FaultText(*row.fault)) + "</td>";
        }
        html += "<td class=\"case-number\">" + CaseOfRow(row) + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string TableNotes(const std::vector<TSagTensionRow>& rows, const TLineInputs& inputs,
                       double H1, char mark) {
    std::string html = "<div class=\"notes\">\n";
    bool over = false, faulted = false;
    for (const TSagTensionRow& row : rows) {
        over = over || (row.state && ExceedsAllowedTension(row.state->H2, H1));
        faulted = faulted || !row.state;
    }
    if (over)
        html += "<p class=\"over\">* Тяжение H2 больше допустимого H1 = " + Number(H1, mark) +
                " Н (напряжение выше sigma = " + Megapascals(inputs.sigma, mark) +
                " МПа): при этих температурах определяющим является режим низшей "
                "температуры, а не режим гололёда.</p>\n";
    if (faulted)
        html += "<p>Строка с ошибкой: её расчёт прервала ошибка вычислений с плавающей точкой; "
                "остальные строки вычислены независимо от неё.</p>\n";
    html += "<p>Строки при 15 и 40 °C — это второе состояние случаев 2 и 4. Стрела по "
            "параболе f = L²·Q1/(8·H2), как в расчётных случаях; по цепной линии "
            "f = H2/Q1·(ch(Q1·L/(2·H2)) − 1), она немного больше.</p>\n";
    return html + "</div>\n";
}

std::string StringingPage(const TStringingTable& section, const std::string& sentence, char mark) {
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
    html += "<p>Приведённый пролёт L_пр = √(Σl³/Σl) = √(" + Number(reduced.sumOfCubes, mark) + "/" +
            Number(reduced.sumOfSpans, mark) + ") = <b>" + Number(reduced.Lred, mark) + "</b> м. " +
            sentence + "</p>\n";
    html += "<table class=\"stringing\">\n<thead><tr><th>T2, °C</th><th>H2, Н</th>";
    for (std::size_t i = 0; i < section.spans.size(); ++i)
        html += "<th>f" + std::to_string(i + 1) + ", м</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
        const auto& row = section.rows[r];
        html += "<tr><td class=\"number\">" + Number(section.temperatures[r], mark) + "</td>";
        if (row.value) {
            html += "<td class=\"number\">" + Number(row.value->H2, mark) + "</td>";
            for (const double sag : row.value->sags)
                html += "<td class=\"number\">" + Length(sag, mark) + "</td>";
        } else {
            html += "<td class=\"error\" colspan=\"" + std::to_string(section.spans.size() + 1) +
                    "\">" + Escaped(FaultText(row.fault)) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

} // namespace

std::string ReportDocument(const TLineInputs& inputs, const TLineResults& results,
                           const TReportFigures& figures, const TReportParameters& parameters,
                           char mark) {
    const TCaseResult& second = results.cases[1];
    const TDesignCase& tableCase = DesignCases[1];
    const double H1 = results.loads.H1;

    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>" +
                       Escaped(ReportTitle) + "</title>\n<style>\n" + ReportStyle +
                       "</style>\n</head>\n<body>\n";

    // Page 1: what was given and what the design cases give.
    html += "<section class=\"page first\">\n<header class=\"title\">\n<div>\n<h1>" +
            Escaped(ReportTitle) + "</h1>\n<p class=\"subtitle\">" + Escaped(ReportSubtitle) +
            "</p>\n</div>\n" + TitleBlock(parameters.title) + "</header>\n";
    html += "<div class=\"columns\">\n" + Inputs(inputs, mark) + Loads(results, mark) + "</div>\n";
    html += "<p class=\"units\">" + Escaped(UnitsStatement) + "</p>\n";
    html += GoverningState(inputs, results, figures, mark);
    html += ClearanceLine(parameters, figures, mark);
    html += "<h2>Расчётные случаи</h2>\n<div class=\"cases\">\n";
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        html += DesignBlock(number, results.cases[number - 1], figures.cases[number - 1], H1, mark);
    html += "</div>\n";
    html += "<figure class=\"drawing\">\n" +
            SpanDrawing(inputs, results, parameters.supportHeight, parameters.clearance, mark) +
            "<figcaption>Рисунок 1. Пролёт L = " + Number(inputs.L, mark) +
            " м и провод в случаях 2, 3 и 4: парабола со стрелой провисания посередине "
            "пролёта</figcaption>\n</figure>\n</section>\n";

    // Page 2: the same conductor at every temperature of the range.
    const std::string firstState = "T1 = " + Number(second.FirstTemperature, mark) +
                                   " °C, q1 = " + std::string(LoadSymbol(tableCase.FirstLoad)) +
                                   " = " + Number(second.FirstLoad, mark) +
                                   " Н/м, тяжение H1 = " + Number(H1, mark) + " Н";
    const std::string secondLoad = "q2 = " + std::string(LoadSymbol(tableCase.SecondLoad)) + " = " +
                                   Number(second.SecondLoad, mark) + " Н/м";
    html += "<section class=\"page\">\n<h2>Стрелы провисания и тяжения при разных "
            "температурах</h2>\n";
    html += "<p>Провод из первого состояния случаев 2 и 4 (" + firstState +
            ") при температуре T2 под нагрузкой " + secondLoad +
            ": тяжение H2 по уравнению состояния, напряжение σ = H2/A, стрела провисания "
            "по параболе и по цепной линии.</p>\n";
    html += SagTensionTable(figures.rows, H1, mark);
    html += TableNotes(figures.rows, inputs, H1, mark);
    html += "<figure class=\"chart\">\n" + SagTensionChart(figures.rows, mark) +
            "<figcaption>Рисунок 2. Стрела провисания и тяжение H2 в зависимости от "
            "температуры T2</figcaption>\n</figure>\n</section>\n";

    if (figures.section)
        html += StringingPage(*figures.section,
                              "Тяжение H2 найдено по уравнению состояния приведённого пролёта "
                              "(из первого состояния " +
                                  firstState + ", под нагрузкой " + secondLoad +
                                  ") тем же перебором целых чисел; стрела каждого пролёта "
                                  "f_i = Q1·l_i²/(8·H2).",
                              mark);

    if (parameters.steps)
        html += "<section class=\"page course\">\n<h2>Ход расчёта</h2>\n" +
                CourseHtml(CourseOfCalculation(inputs, results, figures, mark), mark) +
                "</section>\n";
    return html + "</body>\n</html>\n";
}
