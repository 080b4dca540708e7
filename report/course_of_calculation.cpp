#include "report/course_of_calculation.h"

#include "calc/run_results.h"
#include "numbers/numbers.h"
#include "report/fault_text.h"
#include "report/markup.h"
#include "report/report_captions.h"

namespace {

using F = TResultField;

std::string UnitOf(TResultField field) {
    return std::string(QuantityOf(field).unit);
}

TCourseLine Published(const TLineResults& results, TValueId id, std::string formula,
                      std::vector<TCourseOperand> operands) {
    TCourseLine line{std::string(ValueSymbol(id.field)),
                     std::move(formula),
                     std::move(operands),
                     ResultValue(results, id),
                     UnitOf(id.field),
                     id,
                     "",
                     ""};
    return line;
}

template <typename T, typename Value>
TCourseLine Guarded(const TGuarded<T>& outcome, std::string symbol, std::string formula,
                    std::vector<TCourseOperand> operands, std::string unit, Value value) {
    TCourseLine line{std::move(symbol),
                     std::move(formula),
                     std::move(operands),
                     0.0,
                     std::move(unit),
                     std::nullopt,
                     "",
                     ""};
    if (outcome.value)
        line.result = value(*outcome.value);
    else
        line.fault = FaultText(outcome.fault);
    return line;
}

TCourseSection Loads(const TLineInputs& in, const TLineResults& results) {
    const TLineLoads& l = results.loads;
    TCourseSection section{"Нагрузки на провод", {}};
    auto& lines = section.lines;
    lines.push_back(
        Published(results, {0, F::H1}, "{A}·{sigma}", {{"A", in.A}, {"sigma", in.sigma}}));
    lines.push_back(Published(results, {0, F::DDL}, "{2}·{dL} + {D}",
                              {{"2", DiameterFactor}, {"dL", in.dL}, {"D", in.D}}));
    lines.push_back(
        Published(results, {0, F::AL}, "({DDL}² − {D}²)·{0,785}",
                  {{"DDL", l.DDL}, {"D", in.D}, {"0,785", RoundToDouble(IceAreaFactor)}}));
    lines.push_back(Published(results, {0, F::Qlda}, "{9000}·{AL}",
                              {{"9000", IceSpecificWeight}, {"AL", l.AL}}));
    lines.push_back(Published(results, {0, F::Qgor}, "{P}·{DDL}", {{"P", in.P}, {"DDL", l.DDL}}));
    lines.push_back(
        Published(results, {0, F::Qvert}, "{Q1} + {Qlda}", {{"Q1", in.Q1}, {"Qlda", l.Qlda}}));
    lines.push_back(Published(results, {0, F::Q2}, "√({Qgor}² + {Qvert}²)",
                              {{"Qgor", l.Qgor}, {"Qvert", l.Qvert}}));
    return section;
}

TCourseSection CriticalSpan(const TLineInputs& in, const TLineResults& results,
                            const TReportFigures& figures) {
    TCourseSection section{"Критический пролёт", {}};
    const auto& span = figures.criticalSpan;
    const std::vector<TCourseOperand> temperatures{{"24", 24},
                                                   {"alfa", in.alfa},
                                                   {"T_гол", IceStateTemperature()},
                                                   {"T_min", LowestTemperature()}};
    section.lines.push_back(Guarded(span, "24·alfa·Δt", "{24}·{alfa}·({T_гол} − {T_min})",
                                    temperatures, "",
                                    [](const TCriticalSpan& s) { return s.temperatureTerm; }));
    section.lines.push_back(Guarded(span, "Q2² − Q1²", "{Q2}² − {Q1}²",
                                    {{"Q2", results.loads.Q2}, {"Q1", in.Q1}}, "Н²/м²",
                                    [](const TCriticalSpan& s) { return s.loadTerm; }));
    if (span.value && span.value->Lcr)
        section.lines.push_back(Guarded(span, "L_кр", "{H1}·√({24·alfa·Δt}/{Q2² − Q1²})",
                                        {{"H1", results.loads.H1},
                                         {"24·alfa·Δt", span.value->temperatureTerm},
                                         {"Q2² − Q1²", span.value->loadTerm}},
                                        "м", [](const TCriticalSpan& s) { return *s.Lcr; }));
    return section;
}

TCourseSection Case(const TLineInputs& in, const TLineResults& results,
                    const TReportFigures& figures, int number, char mark) {
    const TCaseResult& r = results.cases[number - 1];
    const TCaseFigures& figure = figures.cases[number - 1];
    const TDesignCase& design = DesignCases[number - 1];
    const double H1 = results.loads.H1, H2 = r.H2;
    TCourseSection section{"Случай " + std::to_string(number), {}};
    auto& lines = section.lines;
    lines.push_back(
        Guarded(figure.terms, "term1", "{q1}²·{E}·{A}·{L}²/({H1}²·24)",
                {{"q1", r.FirstLoad}, {"E", in.E}, {"A", in.A}, {"L", in.L}, {"H1", H1}}, "Н",
                [](const TStateEquationTerms& t) { return t.term1; }));
    lines.push_back(Guarded(figure.terms, "term2", "{E}·{A}·{alfa}·({T2} − {T1}) − {H1}",
                            {{"E", in.E},
                             {"A", in.A},
                             {"alfa", in.alfa},
                             {"T2", r.SecondTemperature},
                             {"T1", r.FirstTemperature},
                             {"H1", H1}},
                            "Н", [](const TStateEquationTerms& t) { return t.term2; }));
    if (figure.terms.value)
        lines.push_back(Published(
            results, {number, F::K}, "{term1} + {term2}",
            {{"term1", figure.terms.value->term1}, {"term2", figure.terms.value->term2}}));
    lines.push_back(Published(results, {number, F::B}, "{q2}²·{E}·{A}·{L}²/24",
                              {{"q2", r.SecondLoad}, {"E", in.E}, {"A", in.A}, {"L", in.L}}));

    // The scan: the first whole number at which f(H) = H³ + K·H² − B is positive.
    TCourseLine scan =
        Guarded(figure.fAt, "f(H2)", "{H2}³ + {K}·{H2}² − {B}",
                {{"H2", H2}, {"K", r.K}, {"H2", H2}, {"B", r.B}}, "Н³", [](double f) { return f; });
    scan.note = "H2 = " + NumberToText(r.H2, mark) +
                " Н — наименьшее целое от 0 до 100000, при котором f(H2) > 0";
    if (figure.fBefore)
        scan.note +=
            figure.fBefore->value
                ? "; f(" + NumberToText(r.H2 - 1, mark) +
                      ") = " + NumberToText(*figure.fBefore->value, mark) + " ≤ 0"
                : "; f(" + NumberToText(r.H2 - 1, mark) + "): " + FaultText(figure.fBefore->fault);
    lines.push_back(scan);

    if (design.Sag)
        lines.push_back(Published(results, {number, F::Sag}, "{L}²·{q2}/(8·{H2})",
                                  {{"L", in.L}, {"q2", r.SecondLoad}, {"H2", H2}}));
    if (design.Sag && figure.catenary)
        lines.push_back(Guarded(
            *figure.catenary, "f_цепн", "{H2}/{q2}·(ch({q2}·{L}/(2·{H2})) − 1)",
            {{"H2", H2}, {"q2", r.SecondLoad}, {"q2", r.SecondLoad}, {"L", in.L}, {"H2", H2}}, "м",
            [](const TCatenarySag& c) { return c.Sag; }));
    if (design.WireLength)
        lines.push_back(Published(results, {number, F::WireLength}, "({f}²·8/({L}²·3) + 1)·{L}",
                                  {{"f", r.Sag}, {"L", in.L}, {"L", in.L}}));
    return section;
}

TCourseSection Section(const TStringingTable& table) {
    TCourseSection section{"Приведённый пролёт анкерного участка", {}};
    const auto& reduced = table.reduced;
    if (!reduced.value) {
        section.lines.push_back(Guarded(reduced, "L_пр", "√(Σl³/Σl)", {}, "м",
                                        [](const TReducedSpan& s) { return s.Lred; }));
        return section;
    }
    std::string cubes, lengths;
    std::vector<TCourseOperand> cubeOperands, lengthOperands;
    for (std::size_t i = 0; i < table.spans.size(); ++i) {
        std::string name = "l";
        name += std::to_string(i + 1);
        if (i > 0) {
            cubes += " + ";
            lengths += " + ";
        }
        cubes += "{" + name + "}³";
        lengths += "{" + name + "}";
        cubeOperands.push_back({name, table.spans[i]});
        lengthOperands.push_back({name, table.spans[i]});
    }
    section.lines.push_back(Guarded(reduced, "Σl³", cubes, cubeOperands, "м³",
                                    [](const TReducedSpan& s) { return s.sumOfCubes; }));
    section.lines.push_back(Guarded(reduced, "Σl", lengths, lengthOperands, "м",
                                    [](const TReducedSpan& s) { return s.sumOfSpans; }));
    section.lines.push_back(
        Guarded(reduced, "L_пр", "√({Σl³}/{Σl})",
                {{"Σl³", reduced.value->sumOfCubes}, {"Σl", reduced.value->sumOfSpans}}, "м",
                [](const TReducedSpan& s) { return s.Lred; }));
    return section;
}

// The formula with each {name} replaced as `operand` writes it, the operands taken in order.
template <typename Write>
std::string Substituted(const TCourseLine& line, Write operand) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < line.formula.size();) {
        const std::size_t open = line.formula.find('{', at);
        if (open == std::string::npos) {
            text += line.formula.substr(at);
            break;
        }
        const std::size_t close = line.formula.find('}', open);
        text += line.formula.substr(at, open - at);
        text += next < line.operands.size() ? operand(line.operands[next])
                                            : line.formula.substr(open + 1, close - open - 1);
        ++next;
        at = close + 1;
    }
    return text;
}

} // namespace

std::vector<TCourseSection> CourseOfCalculation(const TLineInputs& inputs,
                                                const TLineResults& results,
                                                const TReportFigures& figures, char mark) {
    std::vector<TCourseSection> sections{Loads(inputs, results),
                                         CriticalSpan(inputs, results, figures)};
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        sections.push_back(Case(inputs, results, figures, number, mark));
    if (figures.section)
        sections.push_back(Section(*figures.section));
    return sections;
}

std::string FormulaWithNames(const TCourseLine& line) {
    return Substituted(line, [](const TCourseOperand& operand) { return operand.name; });
}

std::string FormulaWithNumbers(const TCourseLine& line, char mark) {
    return Substituted(line, [mark](const TCourseOperand& operand) {
        const std::string text = NumberToText(operand.value, mark);
        return text[0] == '-' ? "(" + text + ")" : text;
    });
}

std::string CourseHtml(const std::vector<TCourseSection>& sections, char mark) {
    std::string html;
    for (const TCourseSection& section : sections) {
        html += "<div class=\"course-section\">\n<h3>" + Escaped(section.heading) + "</h3>\n";
        for (const TCourseLine& line : section.lines) {
            const std::string names = FormulaWithNames(line);
            html += "<p class=\"step\">" + Escaped(line.symbol) + " = " +
                    (names == line.symbol ? "" : Escaped(names) + " = ") +
                    Escaped(FormulaWithNumbers(line, mark)) + " = ";
            if (line.fault.empty())
                html += "<b>" + Number(line.result, mark) + "</b> " + Escaped(line.unit);
            else
                html += "<span class=\"error\">" + Escaped(line.fault) + "</span>";
            if (!line.note.empty())
                html += "; " + Escaped(line.note);
            html += "</p>\n";
        }
        html += "</div>\n";
    }
    return html;
}
