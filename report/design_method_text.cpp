/*
 * Turns finished results of the governing-state calculation into Russian HTML and text fragments
 * for the report. GoverningSection is the longest path: it goes from the design states to the
 * specific loads, the critical spans, the rule applied to the span and the checks of the tensions,
 * and stops early where a step faulted. The other functions word the starting points, the tension
 * marks, the largest sag and the clearance. Everything comes in through the arguments and nothing
 * is kept between calls. Helpers hand each other unfinished paragraphs, so the order in which they
 * are joined matters for the markup.
 */
#include "report/design_method_text.h"

#include "numbers/fixed_text.h"
#include "numbers/numbers.h"
#include "report/fault_text.h"
#include "report/markup.h"
#include "report/readable_numbers.h"
#include "report/report_captions.h"

namespace {

using K = TDesignStateKind;

// What a design state is called after "режим" or "режима": "низшей температуры".
std::string_view DesignStateStem(K kind) {
    switch (kind) {
    case K::LargestLoad:
        return "наибольшей нагрузки";
    case K::LowestTemperature:
        return "низшей температуры";
    case K::MeanAnnual:
        return "среднегодовой температуры";
    }
    // Reached only by a value that has no case above. DesignStateName would then give "режим "
    // with nothing after it, so a new kind needs its own case here.
    return "";
}

// The allowed stress's symbol of a state.
std::string_view AllowedStressSymbol(K kind) {
    switch (kind) {
    case K::LargestLoad:
        return "sigma";
    case K::LowestTemperature:
        return "σ_t−";
    case K::MeanAnnual:
        return "σ_сг";
    }
    return "";
}

// "низшей температуры (-40 °C, Q1, A·σ_t− = 14400 Н)".
std::string StateDescription(const TDesignState& state, char mark) {
    // The words and symbols pass through Escaped, while what Engineering returns is inserted as it
    // stands. The file keeps to this split: results of Engineering and Length are joined directly
    // to the markup.
    return Escaped(DesignStateStem(state.kind)) + " (" + Engineering(state.T, mark) + " °C, " +
           Escaped(DesignLoadSymbol(state.load)) + ", A·" +
           Escaped(AllowedStressSymbol(state.kind)) + " = " + Engineering(state.allowedH, mark) +
           " Н)";
}

std::string States(const TDesignStates& states, char mark) {
    // Opens a paragraph and leaves it open. SpecificLoads continues it and closes it on both of
    // its paths, so the two have to be joined directly after one another.
    std::string html = "<p>Режимы: " + StateDescription(states.largestLoad, mark) + "; " +
                       StateDescription(states.lowest, mark);
    // The mean annual state is optional. Without it the sentence names two states and still ends
    // in the same full stop.
    if (states.meanAnnual)
        html += "; " + StateDescription(*states.meanAnnual, mark);
    return html + ". ";
}

// Six places: each of them a readable figure; the course of the calculation has them whole.
constexpr int SpecificLoadPlaces = 6;

std::string SpecificLoads(const TGuarded<TSpecificLoads>& outcome, char mark) {
    std::string html = "Удельные нагрузки, Н/(м·мм²): ";
    // A fault replaces the whole list with its reason, and the closing tag is still written
    // because States has opened the paragraph.
    if (!outcome.value)
        return html + "не вычислены: " + Escaped(FaultText(outcome.fault)) + ".</p>\n";
    const TSpecificLoads& g = *outcome.value;
    const auto item = [mark](std::string_view name, double value) {
        return Escaped(name) + " = " +
               Escaped(TrueMinus(FixedText(value, SpecificLoadPlaces, 0, mark)));
    };
    html += item("γ1", g.gamma1) + ", " + item("γ2", g.gamma2) + ", " + item("γ3", g.gamma3);
    // γ4 and γ6 are left out when they have no value, and the others keep their numbers: without
    // γ4 the list goes from γ3 straight to γ5.
    if (g.gamma4)
        html += ", " + item("γ4", *g.gamma4);
    html += ", " + item("γ5", g.gamma5);
    if (g.gamma6)
        html += ", " + item("γ6", *g.gamma6);
    return html + ", " + item("γ7", g.gamma7) + ".</p>\n";
}

std::string PairText(std::string_view name, const TCriticalSpanPair& pair, char mark) {
    // "L2к (режима низшей температуры и наибольшей нагрузки)".
    std::string text = std::string(name) + " (режима " + std::string(DesignStateStem(pair.a)) +
                       " и " + std::string(DesignStateStem(pair.b)) + ")";
    // The name is escaped before the bold tags are added. Escaping the finished string would turn
    // the tags themselves into visible text.
    if (pair.span)
        return Escaped(text) + " = <b>" + Length(*pair.span, mark) + "</b> м";
    // With no real critical span there are two outcomes: everySpan names the state that governs at
    // any span, or it is empty and both states give the same tensions.
    text += ": действительного критического пролёта нет, ";
    text += pair.everySpan
                ? "при любом пролёте определяет " + std::string(DesignStateName(*pair.everySpan))
                : std::string("оба режима дают одни и те же тяжения при любом пролёте");
    return Escaped(text);
}

// L2 is always printed, L1 and L3 only when present, each bringing its own separator. The
// paragraph stays open for GoverningSection, which adds the rule and the checks and then closes
// it.
std::string CriticalSpans(const TCriticalSpans& spans, char mark) {
    std::string html = "<p>Критические пролёты: ";
    if (spans.L1)
        html += PairText("L1к", *spans.L1, mark) + "; ";
    html += PairText("L2к", spans.L2, mark);
    if (spans.L3)
        html += "; " + PairText("L3к", *spans.L3, mark);
    return html + ". ";
}

// The sentences are plain text with bare "<" and ">" signs, as in "L < L1к", so the caller has to
// escape them before they enter the page.
std::string_view RuleLine(TGoverningRule rule) {
    switch (rule) {
    case TGoverningRule::AscendingSpans:
        return "L1к < L2к < L3к: при L < L1к определяет режим низшей температуры, от L1к до L3к — "
               "режим среднегодовой температуры, при L > L3к — режим наибольшей нагрузки.";
    case TGoverningRule::DescendingSpans:
        return "L1к > L2к > L3к: решает один L2к — при L < L2к определяет режим низшей "
               "температуры, при L > L2к — режим наибольшей нагрузки.";
    case TGoverningRule::FirstSpanNotReal:
        return "L1к не действителен (из режима среднегодовой температуры допустимое тяжение "
               "режима низшей температуры не превышается): решает L3к — при L < L3к определяет "
               "режим среднегодовой температуры, при L > L3к — режим наибольшей нагрузки.";
    case TGoverningRule::SecondSpan:
        return "Решает L2к: при L < L2к определяет режим низшей температуры, при L > L2к — режим "
               "наибольшей нагрузки.";
    case TGoverningRule::SecondSpanNotReal:
        return "Действительного L2к нет: определяет тот режим, из которого допустимое тяжение "
               "другого не превышается.";
    case TGoverningRule::EachPair:
        return "Отношение q/H режимов не растёт от низшей температуры через среднегодовую к "
               "наибольшей нагрузке, как предполагает правило: определяет режим, который "
               "определяет каждую пару, в которую он входит.";
    }
    return "";
}

std::string CheckText(const TGuarded<TDesignStateCheck>& outcome, const TDesignStates& states,
                      char mark) {
    if (!outcome.value)
        return "не вычислено: " + Escaped(FaultText(outcome.fault));
    const TDesignStateCheck& c = *outcome.value;
    // The allowed tension is looked up by the kind of the checked state, not of the governing one,
    // so each check is set against its own limit.
    std::string html = Escaped(DesignStateName(c.kind)) + " — H2 = <b>" + Engineering(c.H2, mark) +
                       "</b> Н при допустимом " +
                       Engineering(DesignState(states, c.kind).allowedH, mark) + " Н";
    switch (c.check.verdict) {
    case TTensionVerdict::Within:
        return html + ", не превышено";
    // The sign of f at the allowed tension tells a step of the scan from a real excess. With 14400
    // Н allowed and H2 = 14401 Н, f(14400) ≥ 0 means that the root is not above 14400 and only the
    // whole-number scan went past it.
    case TTensionVerdict::ScanStep:
        return html +
               ", на шаг перебора выше: f(H_доп) = " + Engineering(c.check.fAtAllowed, mark) +
               " ≥ 0, корень не выше допустимого, превышения нет";
    case TTensionVerdict::Overstressed:
        return html + ", <b class=\"over\">превышено</b>: f(H_доп) = " +
               Engineering(c.check.fAtAllowed, mark) + " &lt; 0";
    }
    return html;
}

// Any state other than the highest temperature is worded as ice without wind, so a third state
// would need its own branch.
std::string LargestSagStateName(TLargestSagState state, const TDesignConditions& conditions,
                                char mark) {
    return state == TLargestSagState::HighestTemperature
               ? "при высшей температуре " + Engineering(conditions.highestTemperature, mark) +
                     " °C под нагрузкой Q1"
               : "в режиме гололёда без ветра при " + Engineering(conditions.iceTemperature, mark) +
                     " °C под нагрузкой Qvert";
}

// Where the span and a critical span print alike to the centimetre, their order in words, each
// with as many decimals as tell them apart.
std::string ExactOrder(std::string_view name, double span, double L, char mark) {
    constexpr int MostPlaces = 17;
    // Nothing is added when two decimals already show the order, which is the usual case: 120.00
    // against 135.50 needs no explanation.
    if (FixedText(L, 2, 0, mark) != FixedText(span, 2, 0, mark))
        return "";
    // Equality is settled before the loop. Equal numbers would otherwise print alike up to the
    // last place and then be called "больше", since L < span is false.
    if (L == span)
        return "L = " + Escaped(NumberToText(L, mark)) + " м в точности равен " +
               std::string(name) + ". ";
    // Two places are known to print alike, so the search starts at three. For L = 100.0001 and a
    // span of 100.0002, three places both give 100.000 and four tell them apart. MostPlaces ends
    // the loop if the texts never differ.
    int places = 3;
    while (places < MostPlaces && FixedText(L, places, 0, mark) == FixedText(span, places, 0, mark))
        ++places;
    return "L = " + Escaped(FixedText(L, places, 0, mark)) + " м " +
           (L < span ? "меньше " : "больше ") + std::string(name) + " = " +
           Escaped(FixedText(span, places, 0, mark)) + " м. ";
}

} // namespace

// The nominative form, for a state standing alone. PairText builds the genitive "режима …" from
// the same stem, so a change to the stems shows in both.
std::string DesignStateName(K kind) {
    return "режим " + std::string(DesignStateStem(kind));
}

std::string_view DesignLoadSymbol(TDesignLoad load) {
    switch (load) {
    case TDesignLoad::Q1:
        return "Q1";
    case TDesignLoad::Q2:
        return "Q2";
    case TDesignLoad::Q6:
        return "Q6";
    }
    return "";
}

std::string GoverningSection(const TLineInputs& inputs, const TDesignMethodFigures& method,
                             char mark) {
    std::string html = "<h2>Определяющий режим</h2>\n";
    // Everything below needs the design states, so their fault ends the section with a paragraph
    // of its own.
    if (!method.states.value)
        return html +
               "<p>Расчётные режимы не вычислены: " + Escaped(FaultText(method.states.fault)) +
               "</p>\n";
    const TDesignStates& states = *method.states.value;
    html += States(states, mark);
    html += SpecificLoads(method.specificLoads, mark);
    // Both values are dereferenced below, so both must be present. The previous paragraph is
    // already closed here, which is why this message opens a new one.
    if (!method.criticalSpans.value || !method.governing)
        return html + "<p>Критические пролёты не вычислены: " +
               Escaped(FaultText(method.criticalSpans.fault)) + "</p>\n";
    html += CriticalSpans(*method.criticalSpans.value, mark);
    // The critical spans stay listed, but no state is chosen for a negative length. A length of
    // zero passes on to the comparison. This return also closes the paragraph that CriticalSpans
    // left open.
    if (inputs.L < 0.0)
        return html + "Отрицательная длина пролёта с критическими пролётами не сравнивается: "
                      "определяющий режим по ней не выбирается.</p>\n";
    const TGoverningOfSpan& governing = *method.governing;
    const TCriticalSpans& spans = *method.criticalSpans.value;
    // The pointers refer into the critical spans held by the caller's figures. A null one marks an
    // absent L1 or L3, and a pair without a real span has nothing to compare with L, so both are
    // skipped.
    for (const auto& [name, pair] :
         {std::pair{"L1к", spans.L1 ? &*spans.L1 : nullptr}, std::pair{"L2к", &spans.L2},
          std::pair{"L3к", spans.L3 ? &*spans.L3 : nullptr}})
        if (pair && pair->span)
            html += ExactOrder(name, *pair->span, inputs.L, mark);
    html += Escaped(RuleLine(governing.choice.rule)) + " L = " + Engineering(inputs.L, mark) +
            " м: определяющим является <b>" + Escaped(DesignStateName(governing.choice.state)) +
            "</b>";
    // Filled when a second state gives the same tensions; the note tells the reader that naming
    // one state here does not rule out the other.
    if (governing.choice.equallyGoverning)
        html += " (" + Escaped(DesignStateName(*governing.choice.equallyGoverning)) +
                " даёт те же тяжения: пролёт равен критическому)";
    html += ". Проверка из него тем же перебором: ";
    for (std::size_t i = 0; i < governing.checks.size(); ++i)
        html += (i ? "; " : "") + CheckText(governing.checks[i], states, mark);
    return html + ".</p>\n";
}

// True when the governing state gives the same temperature, load and tension as the start of the
// second case. The comparison is exact, without a tolerance, so the smallest difference makes
// StartingPoints print its table. The results must hold at least two cases.
bool StartsAsTheCases(const TLineResults& results, const TGoverningOfSpan& governing) {
    const TCaseResult& second = results.cases[1];
    return governing.initial.T == second.FirstTemperature &&
           governing.initial.q == second.FirstLoad && governing.initial.H == results.loads.H1;
}

std::string StartingPoints(const TLineInputs& inputs, const TLineResults& results,
                           const TDesignMethodFigures& method, char mark) {
    // Returns an empty string when there is no governing state or both starts agree, so the caller
    // can append the result unconditionally. Past this point the design states are dereferenced
    // without a test: a governing state has to come with them.
    if (!method.governing || StartsAsTheCases(results, *method.governing))
        return "";
    const TGoverningOfSpan& governing = *method.governing;
    const TCaseResult& second = results.cases[1];
    // The same index is used in DesignCases and in the results, because the first gives the kind
    // of load and the second its number.
    const TDesignCase& secondCase = DesignCases[1];
    std::string html =
        "<p class=\"over\">Определяющим является " +
        Escaped(DesignStateName(governing.choice.state)) +
        ", а не режим гололёда: расчётные случаи 2–4 окна начинаются из режима гололёда, а эта "
        "таблица, её график, наибольшие стрелы и габарит — из определяющего режима.</p>\n";
    html += "<table class=\"values starts\"><thead><tr><th>Начальное состояние</th>"
            "<th>Случаи 2–4</th><th>Таблица</th></tr></thead>\n<tbody>\n";
    html += "<tr><th scope=\"row\">Режим</th><td>" +
            Escaped(LoadName(secondCase.FirstLoad, inputs)) + "</td><td>" +
            Escaped(DesignStateName(governing.choice.state)) + "</td></tr>\n";
    html += "<tr><th scope=\"row\">T1, °C</th><td class=\"number\">" +
            Engineering(second.FirstTemperature, mark) + "</td><td class=\"number\">" +
            Engineering(governing.initial.T, mark) + "</td></tr>\n";
    // Each column writes its own symbol before the number, since the two starts may rest on
    // different loads even though the row is headed q1.
    html +=
        "<tr><th scope=\"row\">q1, Н/м</th><td class=\"number\">" +
        Escaped(LoadSymbol(secondCase.FirstLoad)) + " = " + Engineering(second.FirstLoad, mark) +
        "</td><td class=\"number\">" +
        Escaped(DesignLoadSymbol(DesignState(*method.states.value, governing.choice.state).load)) +
        " = " + Engineering(governing.initial.q, mark) + "</td></tr>\n";
    html += "<tr><th scope=\"row\">H1, Н</th><td class=\"number\">" +
            Engineering(results.loads.H1, mark) + "</td><td class=\"number\">" +
            Engineering(governing.initial.H, mark) + "</td></tr>\n";
    return html + "</tbody>\n</table>\n";
}

std::string_view TensionMark(const TTensionCheck& check) {
    switch (check.verdict) {
    case TTensionVerdict::Within:
        return "";
    case TTensionVerdict::ScanStep:
        return "†";
    case TTensionVerdict::Overstressed:
        return "*";
    }
    return "";
}

// A missing check and a faulted one give the same empty mark as a tension within its limit, so an
// empty mark alone does not show that the check was made.
std::string_view TensionMark(const std::optional<TGuarded<TTensionCheck>>& check) {
    return check && check->value ? TensionMark(*check->value) : "";
}

// The legend for the signs that TensionMark returns; a sign changed there has to be changed here
// too. The two flags are independent, so both, one or neither of the notes may appear.
std::string MarkNotes(bool overstressed, bool scanStep) {
    std::string html;
    if (overstressed)
        html += "<p class=\"over\">* Тяжение выше допустимого: корень уравнения состояния лежит "
                "выше допустимого тяжения строки (f(H_доп) &lt; 0). Допустимое тяжение строки — "
                "режима низшей или среднегодовой температуры при их температурах, при других "
                "температурах наибольшее из допустимых.</p>\n";
    if (scanStep)
        html += "<p>† Тяжение на единицу выше допустимого, но f(H_доп) ≥ 0: корень не выше "
                "допустимого тяжения, это шаг перебора целых чисел, а не превышение.</p>\n";
    return html;
}

std::string LargestSagNotes(const TDesignConditions& conditions, const TDesignMethodFigures& method,
                            char mark) {
    // No outcome at all gives no text, whereas an outcome with a fault gives a sentence with the
    // reason.
    if (!method.largestSag)
        return "";
    std::string html = "<p>Наибольшая стрела провисания из определяющего режима: ";
    if (!method.largestSag->value)
        return html + "не вычислена: " + Escaped(FaultText(method.largestSag->fault)) + "</p>\n";
    const TLargestSag& sag = *method.largestSag->value;
    // Both candidate states are printed with their sags, by the sag formula and by the catenary,
    // before the larger is named, so the reader can follow the choice. H3 in the text is the H2
    // field of the ice result.
    html += LargestSagStateName(TLargestSagState::HighestTemperature, conditions, mark) +
            " H = " + Engineering(sag.highest.H2, mark) +
            " Н, f = " + Length(sag.highest.Sag, mark) + " м (по цепной линии " +
            Length(sag.highestCatenary.Sag, mark) + " м); " +
            LargestSagStateName(TLargestSagState::IceWithoutWind, conditions, mark) +
            " H3 = " + Engineering(sag.iceWithoutWind.H2, mark) +
            " Н, f = " + Length(sag.iceWithoutWind.Sag, mark) + " м (по цепной линии " +
            Length(sag.iceCatenary.Sag, mark) + " м); больше " +
            LargestSagStateName(sag.larger, conditions, mark) + ". ";
    // Reached only when the largest sag was calculated, since a fault there has already returned.
    // The critical temperature can still carry a fault of its own, which then stands in place of
    // the number.
    if (method.criticalTemperature) {
        html += "Критическая температура t_к = t_гол + H3·(1 − Q1/Qvert)/(alfa·E·A) = ";
        html += method.criticalTemperature->value
                    ? "<b>" + Engineering(*method.criticalTemperature->value, mark) + "</b> °C."
                    : Escaped(FaultText(method.criticalTemperature->fault)) + ".";
    }
    return html + "</p>\n";
}

std::string ClearanceText(const TDesignConditions& conditions, double supportHeight,
                          double required, const TGuarded<TSpanClearance>& outcome, char mark) {
    std::string html =
        "<p class=\"clearance\">Габарит: высота подвеса h = " + Engineering(supportHeight, mark) +
        " м, требуемый " + Engineering(required, mark) + " м; ";
    if (!outcome.value)
        return html + "не вычислен: " + Escaped(FaultText(outcome.fault)) + "</p>\n";
    const TClearance& c = outcome.value->clearance;
    const TSagCandidate& deciding = outcome.value->deciding;
    // The section span is stored counting from zero and printed counting from one, so index 0
    // appears as "l1". Without an index the deciding span is the line's own L.
    const std::string span = deciding.sectionSpan
                                 ? "пролёт участка l" + std::to_string(*deciding.sectionSpan + 1) +
                                       " = " + Engineering(deciding.span, mark) + " м"
                                 : "пролёт L = " + Engineering(deciding.span, mark) + " м";
    html += "наибольшая стрела по цепной линии f = " + Length(c.largestSag, mark) + " м (" + span +
            ", " + LargestSagStateName(deciding.state, conditions, mark) +
            "), низшая точка провода h − f = <b>" + Length(c.lowestPoint, mark) + "</b> м: ";
    // The verdict is plain text, so it is escaped here, and only a clearance that does not hold
    // gets the bold warning class.
    html += c.holds ? Escaped(ClearanceVerdict(c, mark)) + "."
                    : "<b class=\"over\">" + Escaped(ClearanceVerdict(c, mark)) + "</b>.";
    return html + "</p>\n";
}

// The margin is turned positive for a shortfall, because the words already carry the sign: a
// margin of -0.35 reads "не хватает 0.35 м" with a point as the decimal mark.
std::string ClearanceVerdict(const TClearance& clearance, char mark) {
    return clearance.holds
               ? "габарит соблюдён, запас " + FixedText(clearance.margin, 2, 0, mark) + " м"
               : "габарит не соблюдён: не хватает " + FixedText(-clearance.margin, 2, 0, mark) +
                     " м";
}
