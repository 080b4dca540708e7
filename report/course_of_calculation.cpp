/*
 * Lays out a finished calculation step by step: sections of lines, each with a symbol, a formula
 * holding {name} placeholders, the operands, and a result or a fault text. The results come from
 * figures computed beforehand; what is assembled here is the formula text and the operand values.
 * CourseOfCalculation fixes the order of the sections and tests optional figures before it calls
 * the builders that dereference them. Operands meet placeholders by position, not by name, so a
 * name used twice in a formula is listed twice. FormulaWithNames and FormulaWithNumbers fill in
 * the same formula, and CourseHtml joins them to the result.
 */
#include "report/course_of_calculation.h"

#include "calc/run_results.h"
#include "numbers/numbers.h"
#include "report/design_method_text.h"
#include "report/fault_text.h"
#include "report/markup.h"
#include "report/report_captions.h"

namespace {

using F = TResultField;

std::string UnitOf(TResultField field) {
    return std::string(QuantityOf(field).unit);
}

// Reads the result by its id and derives symbol and unit from the id's field, so the three stay in
// step. The operands only illustrate the formula: changing one here alters the printed
// substitution, not the result. The loads use case number 0, the values of a case its number from
// 1.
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

// The callable picks one figure out of a guarded outcome, so several lines can share one outcome:
// a fault in figure.terms appears on both the K_пр and the K_темп line of a case.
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
    // After a fault the result stays at 0.0, and the non-empty fault text is what keeps CourseHtml
    // from printing that zero.
    if (outcome.value)
        line.result = value(*outcome.value);
    else
        line.fault = FaultText(outcome.fault);
    return line;
}

// The lines follow their dependencies: DDL goes into AL and Qgor, AL into Qlda, Qlda into Qvert,
// and Qgor with Qvert into Q2. A reader thus meets each computed load before it serves as an
// operand.
TCourseSection Loads(const TLineInputs& in, const TLineResults& results) {
    const TLineLoads& l = results.loads;
    TCourseSection section{"Нагрузки на провод", {}};
    auto& lines = section.lines;
    lines.push_back(
        Published(results, {0, F::H1}, "{A}·{sigma}", {{"A", in.A}, {"sigma", in.sigma}}));
    lines.push_back(Published(results, {0, F::DDL}, "{2}·{dL} + {D}",
                              {{"2", DiameterFactor}, {"dL", in.dL}, {"D", in.D}}));
    // The rounding to double concerns the operand shown; AL itself is read from the results.
    // Naming the operand by its digits makes FormulaWithNames print its value.
    lines.push_back(
        Published(results, {0, F::AL}, "({DDL}² − {D}²)·{0.785}",
                  {{"DDL", l.DDL}, {"D", in.D}, {"0.785", RoundToDouble(IceAreaFactor)}}));
    lines.push_back(Published(results, {0, F::Qlda}, "{9000}·{AL}",
                              {{"9000", IceSpecificWeight}, {"AL", l.AL}}));
    lines.push_back(Published(results, {0, F::Qgor}, "{P}·{DDL}", {{"P", in.P}, {"DDL", l.DDL}}));
    lines.push_back(
        Published(results, {0, F::Qvert}, "{Q1} + {Qlda}", {{"Q1", in.Q1}, {"Qlda", l.Qlda}}));
    lines.push_back(Published(results, {0, F::Q2}, "√({Qgor}² + {Qvert}²)",
                              {{"Qgor", l.Qgor}, {"Qvert", l.Qvert}}));
    return section;
}

// A line of a value that the design method computed.
TCourseLine Line(std::string symbol, std::string formula, std::vector<TCourseOperand> operands,
                 double result, std::string unit) {
    return {std::move(symbol),
            std::move(formula),
            std::move(operands),
            result,
            std::move(unit),
            std::nullopt,
            "",
            ""};
}

// A line whose calculation faulted.
TCourseLine FaultLine(std::string symbol, const TFault& fault) {
    TCourseLine line = Line(std::move(symbol), "", {}, 0.0, "");
    // The symbol stands in for the formula, so CourseHtml leaves out the named form. An empty
    // formula would print equals signs with nothing between them.
    line.formula = line.symbol;
    line.fault = FaultText(fault);
    return line;
}

// May be called only when method.states holds a value, because the bare-wind loads are read from
// it without a test. A fault of the specific loads themselves is handled here and gives a section
// of one line.
TCourseSection SpecificLoads(const TLineInputs& in, const TLineResults& results,
                             const TDesignConditions& conditions,
                             const TDesignMethodFigures& method) {
    TCourseSection section{"Удельные нагрузки", {}};
    auto& lines = section.lines;
    if (!method.specificLoads.value) {
        lines.push_back(FaultLine("γ", method.specificLoads.fault));
        return section;
    }
    const TLineLoads& l = results.loads;
    const TSpecificLoads& g = *method.specificLoads.value;
    // Q4 and Q6 exist only together with the bare-wind loads, and conditions.P0 must then be set.
    // They are shown first because γ4 and γ6 below divide them by the area.
    const std::optional<TBareWindLoads>& bare = method.states.value->bareWind;
    if (bare) {
        lines.push_back(
            Line("Q4", "{P0}·{D}", {{"P0", *conditions.P0}, {"D", in.D}}, bare->Q4, "Н/м"));
        lines.push_back(
            Line("Q6", "√({Q1}² + {Q4}²)", {{"Q1", in.Q1}, {"Q4", bare->Q4}}, bare->Q6, "Н/м"));
    }
    const std::string unit = "Н/(м·мм²)";
    // Each specific load is a load per metre divided by the area in square millimetres. With Q =
    // 10 N/m and A = 0.0001 m², A·1000000 is 100 mm² and the result 0.1 N/(m·mm²). The load's name
    // becomes both the placeholder and the operand name.
    const auto gamma = [&](const char* symbol, const char* load, double q, double value) {
        lines.push_back(Line(symbol, std::string("{") + load + "}/({A}·{1000000})",
                             {{load, q}, {"A", in.A}, {"1000000", SquareMillimetresPerSquareMetre}},
                             value, unit));
    };
    gamma("γ1", "Q1", in.Q1, g.gamma1);
    gamma("γ2", "Qlda", l.Qlda, g.gamma2);
    gamma("γ3", "Qvert", l.Qvert, g.gamma3);
    // The numbering keeps its gaps: without bare wind γ5 follows γ3 directly. A set gamma4 or
    // gamma6 requires bare to be set as well.
    if (g.gamma4)
        gamma("γ4", "Q4", bare->Q4, *g.gamma4);
    gamma("γ5", "Qgor", l.Qgor, g.gamma5);
    if (g.gamma6)
        gamma("γ6", "Q6", bare->Q6, *g.gamma6);
    gamma("γ7", "Q2", l.Q2, g.gamma7);
    return section;
}

// "H_нб", "H_t−", "H_сг": the allowed tension of a state.
std::string AllowedSymbol(TDesignStateKind kind) {
    switch (kind) {
    case TDesignStateKind::LargestLoad:
        return "H_нб";
    case TDesignStateKind::LowestTemperature:
        return "H_t−";
    case TDesignStateKind::MeanAnnual:
        return "H_сг";
    }
    return "";
}

// Cuts the leading H from the allowed tension's symbol, so "H_нб" gives "_нб" and the names t_нб
// and q_нб match H_нб. The H is one byte, so the cut cannot split a UTF-8 character. A new kind
// needs its symbol in AllowedSymbol first: substr throws std::out_of_range on an empty string.
std::string Suffix(TDesignStateKind kind) {
    return AllowedSymbol(kind).substr(std::string_view("H").size());
}

// Appends the steps for the critical span of one pair of states, by the formula for equal or for
// different allowed tensions, and leaves the conclusion as a note on the last line. The list must
// not be empty on entry if the pair could add no line, since the note goes to lines.back().
void PairLines(const TLineInputs& in, const TDesignStates& states, const char* name,
               const TCriticalSpanPair& pair, std::vector<TCourseLine>& lines) {
    const TDesignState& a = DesignState(states, pair.a);
    const TDesignState& b = DesignState(states, pair.b);
    const std::string ta = "t" + Suffix(a.kind), tb = "t" + Suffix(b.kind);
    const std::string qa = "q" + Suffix(a.kind), qb = "q" + Suffix(b.kind);
    const std::string Ha = AllowedSymbol(a.kind), Hb = AllowedSymbol(b.kind);
    const std::string L = name;
    // For equal tensions the span is H·√(24·alfa·Δt/Δq²). With H = 20000 N, alfa = 0.00002,
    // temperatures of −40 and −5 and loads of 10 and 30 N/m, the terms are 0.0168 and 800, and the
    // span is about 91.7 m. Both differences are taken as b minus a, so swapping a and b changes
    // both signs and leaves the quotient alone.
    if (const auto& e = pair.equalTensions) {
        lines.push_back(Line(L + ": 24·alfa·Δt", "{24}·{alfa}·({" + tb + "} − {" + ta + "})",
                             {{"24", 24}, {"alfa", in.alfa}, {tb, b.T}, {ta, a.T}},
                             e->temperatureTerm, ""));
        lines.push_back(Line(L + ": Δq²", "{" + qb + "}² − {" + qa + "}²", {{qb, b.q}, {qa, a.q}},
                             e->loadTerm, "Н²/м²"));
        if (e->span)
            lines.push_back(
                Line(L, "{" + Ha + "}·√({24·alfa·Δt}/({" + qb + "}² − {" + qa + "}²))",
                     {{Ha, a.allowedH}, {"24·alfa·Δt", e->temperatureTerm}, {qb, b.q}, {qa, a.q}},
                     *e->span, "м"));
    }
    // This is the state equation with both tensions at their allowed values, solved for L²: Ha −
    // Hb − E·A·alfa·(tb − ta) = E·A·L²/24·(qa²/Ha² − qb²/Hb²). The load term is a minus b here,
    // the reverse of the equal-tension branch, and the sign of L² depends on that order.
    if (const auto& d = pair.differentTensions) {
        lines.push_back(
            Line(L + ": ΔH",
                 "{" + Ha + "} − {" + Hb + "} − {E}·{A}·{alfa}·({" + tb + "} − {" + ta + "})",
                 {{Ha, a.allowedH},
                  {Hb, b.allowedH},
                  {"E", in.E},
                  {"A", in.A},
                  {"alfa", in.alfa},
                  {tb, b.T},
                  {ta, a.T}},
                 d->tensionTerm, "Н"));
        lines.push_back(
            Line(L + ": Δ(q/H)²", "{" + qa + "}²/{" + Ha + "}² − {" + qb + "}²/{" + Hb + "}²",
                 {{qa, a.q}, {Ha, a.allowedH}, {qb, b.q}, {Hb, b.allowedH}}, d->loadTerm, "1/м²"));
        // L² is the quotient by the load term, so a zero term leaves this line out. A negative L²
        // is still shown, as it explains why no line for L follows.
        if (d->loadTerm != 0.0)
            lines.push_back(Line(L + "²", "{24}·{ΔH}/({E}·{A}·{Δ(q/H)²})",
                                 {{"24", 24},
                                  {"ΔH", d->tensionTerm},
                                  {"E", in.E},
                                  {"A", in.A},
                                  {"Δ(q/H)²", d->loadTerm}},
                                 d->squared, "м²"));
        if (d->span)
            lines.push_back(Line(L, "√({" + L + "²})", {{L + "²", d->squared}}, *d->span, "м"));
    }
    // Every branch ends with its conclusion: the span with the state above and below it, or
    // why there is none and what then governs.
    const TDesignStateKind lighter = pair.heavier == pair.a ? pair.b : pair.a;
    // Three endings are told apart: a span with a heavier state, which governs above it while the
    // lighter one governs below; a span where neither is heavier; and no real span, where one
    // state governs throughout or both give the same tensions. The value of lighter has meaning
    // only when heavier is set.
    if (pair.span && pair.heavier)
        lines.back().note = "при L < " + L + " определяет " +
                            std::string(DesignStateName(lighter)) + ", при L > " + L + " — " +
                            std::string(DesignStateName(*pair.heavier));
    else if (pair.span)
        lines.back().note = "оба режима дают одни и те же тяжения";
    else
        lines.back().note =
            "под корнем не положительное число или деление на нуль: действительного "
            "критического пролёта нет, " +
            (pair.everySpan
                 ? "определяющий режим — " + std::string(DesignStateName(*pair.everySpan))
                 : std::string("оба режима дают одни и те же тяжения при любом пролёте"));
}

// The allowed tensions come first because PairLines uses them as operands. A fault of the design
// states ends the section with one line, while a later fault of the critical spans keeps the
// tensions already listed.
TCourseSection CriticalSpans(const TLineInputs& in, const TDesignConditions& conditions,
                             const TDesignMethodFigures& method, char mark) {
    TCourseSection section{"Расчётные режимы и критические пролёты", {}};
    auto& lines = section.lines;
    if (!method.states.value) {
        lines.push_back(FaultLine("H_доп", method.states.fault));
        return section;
    }
    const TDesignStates& states = *method.states.value;
    lines.push_back(Line("H_нб", "{A}·{sigma}", {{"A", in.A}, {"sigma", in.sigma}},
                         states.largestLoad.allowedH, "Н"));
    // Without a stress of its own the lowest-temperature state is shown with the general sigma.
    lines.push_back(Line("H_t−", "{A}·{σ_t−}",
                         {{"A", in.A}, {"σ_t−", conditions.sigmaLowest.value_or(in.sigma)}},
                         states.lowest.allowedH, "Н"));
    // The mean annual state is optional; when it is present, conditions.meanAnnual must be set
    // too, as its stress is the operand.
    if (states.meanAnnual)
        lines.push_back(Line("H_сг", "{A}·{σ_сг}",
                             {{"A", in.A}, {"σ_сг", conditions.meanAnnual->sigma}},
                             states.meanAnnual->allowedH, "Н"));
    if (!method.criticalSpans.value) {
        lines.push_back(FaultLine("L_кр", method.criticalSpans.fault));
        return section;
    }
    const TCriticalSpans& spans = *method.criticalSpans.value;
    if (spans.L1)
        PairLines(in, states, "L1к", *spans.L1, lines);
    PairLines(in, states, "L2к", spans.L2, lines);
    if (spans.L3)
        PairLines(in, states, "L3к", *spans.L3, lines);
    // The governing state is added to the note of the last pair listed, L3к if it exists and L2к
    // otherwise. PairLines has already left its conclusion there, hence the joining semicolon. A
    // negative span gets no such sentence.
    if (method.governing && in.L >= 0.0) {
        std::string& note = lines.back().note;
        note += (note.empty() ? "" : "; ") + std::string("при L = ") + NumberToText(in.L, mark) +
                " м определяющим является " +
                std::string(DesignStateName(method.governing->choice.state));
    }
    return section;
}

// The governing state brought to each other design state, as the direct check of the choice.
TCourseSection GoverningCheck(const TLineInputs& in, const TDesignMethodFigures& method,
                              char mark) {
    // Needs a governing state and valid design states; both are dereferenced without a test.
    const TGoverningOfSpan& governing = *method.governing;
    TCourseSection section{"Проверка из определяющего режима: " +
                               std::string(DesignStateName(governing.choice.state)),
                           {}};
    const TConductorState& first = governing.initial;
    for (const auto& outcome : governing.checks) {
        // A fault concerns one target state only, so it takes a line and the remaining checks
        // still follow.
        if (!outcome.value) {
            section.lines.push_back(FaultLine("H2", outcome.fault));
            continue;
        }
        const TDesignStateCheck& c = *outcome.value;
        const TDesignState& other = DesignState(*method.states.value, c.kind);
        const std::string name(DesignStateName(c.kind));
        section.lines.push_back(
            Line("K (" + name + ")",
                 "{q1}²·{E}·{A}·{L}²/({H1}²·24) + {E}·{A}·{alfa}·({T2} − {T1}) − {H1}",
                 {{"q1", first.q},
                  {"E", in.E},
                  {"A", in.A},
                  {"L", in.L},
                  {"H1", first.H},
                  {"E", in.E},
                  {"A", in.A},
                  {"alfa", in.alfa},
                  {"T2", other.T},
                  {"T1", first.T},
                  {"H1", first.H}},
                 c.equation.K, "Н"));
        section.lines.push_back(Line("B (" + name + ")", "{q2}²·{E}·{A}·{L}²/24",
                                     {{"q2", other.q}, {"E", in.E}, {"A", in.A}, {"L", in.L}},
                                     c.equation.B, "Н³"));
        TCourseLine f = Line("f(H_доп)", "{H}³ + {K}·{H}² − {B}",
                             {{"H", c.check.allowedH},
                              {"K", c.equation.K},
                              {"H", c.check.allowedH},
                              {"B", c.equation.B}},
                             c.check.fAtAllowed, "Н³");
        // H2 is the first whole number with f > 0, so it can lie above an allowed tension that
        // still satisfies the equation. With K = 0 and B = 1000, f(10) = 0 and the scan stops at
        // 11, one step above an allowed 10. The verdict is therefore worded by the sign of
        // f(H_доп), not by comparing H2 with it.
        f.note = "H2 = " + NumberToText(c.H2, mark) + " Н перебором; допустимое " +
                 NumberToText(c.check.allowedH, mark) + " Н " +
                 (c.check.verdict == TTensionVerdict::Within ? "не превышено"
                  : c.check.verdict == TTensionVerdict::ScanStep
                      ? "не превышено: f(H_доп) ≥ 0, H2 выше на шаг перебора"
                      : "превышено: f(H_доп) < 0");
        section.lines.push_back(f);
    }
    return section;
}

TCourseSection CriticalTemperature(const TLineInputs& in, const TLineResults& results,
                                   const TDesignConditions& conditions,
                                   const TDesignMethodFigures& method) {
    TCourseSection section{"Критическая температура", {}};
    // A critical temperature presupposes a valid largest sag, whose tension under ice without wind
    // is the operand H3.
    const TLargestSag& sag = *method.largestSag->value;
    section.lines.push_back(Guarded(*method.criticalTemperature, "t_к",
                                    "{t_гол} + {H3}·(1 − {Q1}/{Qvert})/({alfa}·{E}·{A})",
                                    {{"t_гол", conditions.iceTemperature},
                                     {"H3", static_cast<double>(sag.iceWithoutWind.H2)},
                                     {"Q1", in.Q1},
                                     {"Qvert", results.loads.Qvert},
                                     {"alfa", in.alfa},
                                     {"E", in.E},
                                     {"A", in.A}},
                                    "°C", [](double t) { return t; }));
    return section;
}

// Follows the deciding sag down to the margin: the catenary sag, then the height of the lowest
// point, then what remains above the required clearance. With h = 12, f = 4 and C = 7 the lowest
// point is at 8 and the margin is 1. Support height and clearance must both be set in the
// parameters.
TCourseSection Clearance(const TLineInputs& in, const TLineResults& results,
                         const TReportParameters& parameters, const TDesignMethodFigures& method,
                         char mark) {
    TCourseSection section{"Габарит", {}};
    const auto& outcome = *method.clearance;
    if (!outcome.value) {
        section.lines.push_back(FaultLine("h − f", outcome.fault));
        return section;
    }
    const TSpanClearance& c = *outcome.value;
    const TSagCandidate& d = c.deciding;
    const bool highest = d.state == TLargestSagState::HighestTemperature;
    // A deciding span of the anchor section takes its tension from the state found for the reduced
    // span, but its own length d.span goes into the formula. Without a section span the sag of the
    // single span L applies.
    const TLargestSag& sag = d.sectionSpan ? method.section->largestSag->value->inReducedSpan
                                           : *method.largestSag->value;
    // Tension and load must belong to the same state: Q1 goes with the highest temperature, Qvert
    // with ice without wind.
    const double H = highest ? sag.highest.H2 : sag.iceWithoutWind.H2;
    const double q = highest ? in.Q1 : results.loads.Qvert;
    // The stored index counts from 0 and the names from 1: index 2 gives l3, the name that Section
    // gives to the same span.
    const std::string l = d.sectionSpan ? "l" + std::to_string(*d.sectionSpan + 1) : "L";
    const std::string qName = highest ? "Q1" : "Qvert";
    section.lines.push_back(Line(
        "f_цепн", "{H}/{" + qName + "}·(ch({" + qName + "}·{" + l + "}/(2·{H})) − 1)",
        {{"H", H}, {qName, q}, {qName, q}, {l, d.span}, {"H", H}}, c.clearance.largestSag, "м"));
    section.lines.push_back(Line("h − f", "{h} − {f}",
                                 {{"h", *parameters.supportHeight}, {"f", c.clearance.largestSag}},
                                 c.clearance.lowestPoint, "м"));
    section.lines.push_back(Line("запас", "{h − f} − {C}",
                                 {{"h − f", c.clearance.lowestPoint}, {"C", *parameters.clearance}},
                                 c.clearance.margin, "м"));
    section.lines.back().note = ClearanceVerdict(c.clearance, mark);
    return section;
}

// The number counts from 1 and indexes the results, the figures and DesignCases alike at number −
// 1, so the three arrays must keep the same order.
TCourseSection Case(const TLineInputs& in, const TLineResults& results,
                    const TReportFigures& figures, int number, char mark) {
    const TCaseResult& r = results.cases[number - 1];
    const TCaseFigures& figure = figures.cases[number - 1];
    const TDesignCase& design = DesignCases[number - 1];
    const double H1 = results.loads.H1, H2 = r.H2;
    TCourseSection section{"Случай " + std::to_string(number), {}};
    auto& lines = section.lines;
    lines.push_back(
        Guarded(figure.terms, "K_пр", "{q1}²·{E}·{A}·{L}²/({H1}²·24)",
                {{"q1", r.FirstLoad}, {"E", in.E}, {"A", in.A}, {"L", in.L}, {"H1", H1}}, "Н",
                [](const TStateEquationTerms& t) { return t.term1; }));
    lines.push_back(Guarded(figure.terms, "K_темп", "{E}·{A}·{alfa}·({T2} − {T1}) − {H1}",
                            {{"E", in.E},
                             {"A", in.A},
                             {"alfa", in.alfa},
                             {"T2", r.SecondTemperature},
                             {"T1", r.FirstTemperature},
                             {"H1", H1}},
                            "Н", [](const TStateEquationTerms& t) { return t.term2; }));
    // The sum can be shown only when both terms were computed; after a fault the two lines above
    // already carry its text. K itself is the published value, not the sum of the operands.
    if (figure.terms.value) {
        lines.push_back(Published(
            results, {number, F::K}, "{K_пр} + {K_темп}",
            {{"K_пр", figure.terms.value->term1}, {"K_темп", figure.terms.value->term2}}));
        lines.back().note = "K_пр — член от пролёта и нагрузки, K_темп — член от температур";
    }
    lines.push_back(Published(results, {number, F::B}, "{q2}²·{E}·{A}·{L}²/24",
                              {{"q2", r.SecondLoad}, {"E", in.E}, {"A", in.A}, {"L", in.L}}));

    // The scan: the first whole number at which f(H) = H³ + K·H² − B is positive.
    TCourseLine scan =
        Guarded(figure.fAt, "f(H2)", "{H2}³ + {K}·{H2}² − {B}",
                {{"H2", H2}, {"K", r.K}, {"H2", H2}, {"B", r.B}}, "Н³", [](double f) { return f; });
    scan.note = "H2 = " + NumberToText(r.H2, mark) +
                " Н — наименьшее целое от 0 до 100000, при котором f(H2) > 0";
    // The value one step lower shows that H2 is the first hit: with K = 0 and B = 1000, f(11) =
    // 331 is positive while f(10) = 0 is not. That value was computed under the guard too, so its
    // fault is quoted in the note instead of a number.
    if (figure.fBefore)
        scan.note +=
            figure.fBefore->value
                ? "; f(" + NumberToText(r.H2 - 1, mark) +
                      ") = " + NumberToText(*figure.fBefore->value, mark) + " ≤ 0"
                : "; f(" + NumberToText(r.H2 - 1, mark) + "): " + FaultText(figure.fBefore->fault);
    lines.push_back(scan);

    // The parabolic sag: L = 100, q2 = 10 and H2 = 5000 give 100²·10/(8·5000) = 2.5 m.
    if (design.Sag)
        lines.push_back(Published(results, {number, F::Sag}, "{L}²·{q2}/(8·{H2})",
                                  {{"L", in.L}, {"q2", r.SecondLoad}, {"H2", H2}}));
    // The catenary sag stands beside the parabolic one for comparison. For L = 100, q2 = 10 and H2
    // = 5000 it is about 2.502 m against 2.5 m.
    if (design.Sag && figure.catenary)
        lines.push_back(Guarded(
            *figure.catenary, "f_цепн", "{H2}/{q2}·(ch({q2}·{L}/(2·{H2})) − 1)",
            {{"H2", H2}, {"q2", r.SecondLoad}, {"q2", r.SecondLoad}, {"L", in.L}, {"H2", H2}}, "м",
            [](const TCatenarySag& c) { return c.Sag; }));
    // Comes after the sag because f is its operand. With f = 3 and L = 100 the bracket is
    // 9·8/(10000·3) + 1 = 1.0024 and the length 100.24 m.
    if (design.WireLength)
        lines.push_back(Published(results, {number, F::WireLength}, "({f}²·8/({L}²·3) + 1)·{L}",
                                  {{"f", r.Sag}, {"L", in.L}, {"L", in.L}}));
    return section;
}

TCourseSection Section(const TSectionMethod& table) {
    TCourseSection section{"Приведённый пролёт анкерного участка", {}};
    const auto& reduced = table.reduced;
    // After a fault there are no sums to substitute, so the general formula is given without
    // placeholders or operands.
    if (!reduced.value) {
        section.lines.push_back(Guarded(reduced, "L_пр", "√(Σl³/Σl)", {}, "м",
                                        [](const TReducedSpan& s) { return s.Lred; }));
        return section;
    }
    std::string cubes, lengths;
    std::vector<TCourseOperand> cubeOperands, lengthOperands;
    // The two formulas grow by one term per span, and the operands are pushed in the same order to
    // stay matched. Spans of 100 and 200 give {l1}³ + {l2}³ = 9000000 and {l1} + {l2} = 300, hence
    // a reduced span of √30000, about 173.2 m.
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
        // A formula must close each brace it opens, since the scan goes on from the closing one.
        // Names may hold spaces, signs and parentheses, but no braces.
        const std::size_t close = line.formula.find('}', open);
        text += line.formula.substr(at, open - at);
        // With fewer operands than placeholders the bare name is written in place of a value;
        // surplus operands are ignored.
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
                                                const TReportFigures& figures,
                                                const TReportParameters& parameters, char mark) {
    const TDesignMethodFigures& method = figures.method;
    const TDesignConditions conditions = DesignConditionsOf(parameters);
    std::vector<TCourseSection> sections{Loads(inputs, results)};
    // SpecificLoads reads the design states unchecked, so it is skipped when they faulted. The
    // fault is not lost: CriticalSpans runs in either case and reports it.
    if (method.states.value)
        sections.push_back(SpecificLoads(inputs, results, conditions, method));
    sections.push_back(CriticalSpans(inputs, conditions, method, mark));
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        sections.push_back(Case(inputs, results, figures, number, mark));
    // An empty list of checks would leave a heading with nothing under it.
    if (method.governing && !method.governing->checks.empty())
        sections.push_back(GoverningCheck(inputs, method, mark));
    if (method.criticalTemperature)
        sections.push_back(CriticalTemperature(inputs, results, conditions, method));
    if (method.section)
        sections.push_back(Section(*method.section));
    if (method.clearance)
        sections.push_back(Clearance(inputs, results, parameters, method, mark));
    return sections;
}

// A constant of the formula, named by its digits, is written in the mark in force.
std::string FormulaWithNames(const TCourseLine& line, char mark) {
    return Substituted(line, [mark](const TCourseOperand& operand) {
        // Only the first character is tested: "2" and "0.785" are written as values, "dL" and "l1"
        // as names. An operand that should keep its name must not begin with a digit.
        const bool constant =
            !operand.name.empty() && operand.name[0] >= '0' && operand.name[0] <= '9';
        return constant ? NumberToText(operand.value, mark) : operand.name;
    });
}

std::string FormulaWithNumbers(const TCourseLine& line, char mark) {
    return Substituted(line, [mark](const TCourseOperand& operand) {
        const std::string text = NumberToText(operand.value, mark);
        // The parentheses keep a negative operand readable after an operator or under a power: T2
        // − T1 with 40 and −5 becomes 40 − (-5).
        return text[0] == '-' ? "(" + text + ")" : text;
    });
}

std::string CourseHtml(const std::vector<TCourseSection>& sections, char mark) {
    std::string html;
    for (const TCourseSection& section : sections) {
        html += "<div class=\"course-section\">\n<h3>" + Escaped(section.heading) + "</h3>\n";
        for (const TCourseLine& line : section.lines) {
            // The named form is compared with the symbol so that a line from FaultLine does not
            // repeat the same text once more.
            const std::string names = FormulaWithNames(line, mark);
            html += "<p class=\"step\">" + Escaped(line.symbol) + " = " +
                    (names == line.symbol ? "" : Escaped(names) + " = ") +
                    Escaped(FormulaWithNumbers(line, mark)) + " = ";
            // An empty fault text marks success, so a line that faulted must carry some text or
            // its 0.0 would appear as a result.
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
