/*
 * Picks the design state that governs a span and takes it as the initial state for the tensions,
 * sags and checks that follow. ComputeDesignMethodFigures runs the chain in order: design states,
 * critical spans, governing state, table rows, largest sag, section, clearance. A guarded step
 * that fails keeps its fault, and what depends on it stays empty or carries that fault on. An
 * anchor section makes the choice again for its reduced span, so its governing state can differ
 * from that of the line's own span. The clearance comes last because it reads the sags of both.
 */
#include "calc/design_method.h"

#include "calc/sag_tension.h"

#include <array>

namespace {

// The pointers refer into the caller's states, which must outlive the list. The order here is also
// the order of the checks in TGoverningOfSpan.
std::vector<const TDesignState*> StatesOf(const TDesignStates& states) {
    std::vector<const TDesignState*> all{&states.largestLoad, &states.lowest};
    if (states.meanAnnual)
        all.push_back(&*states.meanAnnual);
    return all;
}

} // namespace

TGoverningOfSpan ComputeGoverningOfSpan(const TLineInputs& inputs, const TDesignStates& states,
                                        const TCriticalSpans& spans) {
    TGoverningOfSpan governing;
    governing.choice = ChooseGoverningState(spans, inputs.L);
    const TDesignState& initial = DesignState(states, governing.choice.state);
    governing.initial = initial.AtAllowedTension();
    for (const TDesignState* other : StatesOf(states)) {
        if (other->kind == initial.kind)
            continue;
        // Carries the initial state to the other state's temperature and load, then compares the
        // tension found with that state's own allowed tension. Each state has its own guard, so a
        // fault in one check leaves the other in place.
        governing.checks.push_back(GuardedValue([&] {
            TDesignStateCheck check;
            check.kind = other->kind;
            check.equation = BuildStateEquation(inputs, governing.initial, other->T, other->q);
            check.H2 = FindTension(check.equation);
            check.check =
                CheckTension(ComputeStateEquationTerms(inputs, governing.initial, other->T),
                             check.equation, check.H2, other->allowedH);
            return check;
        }));
    }
    return governing;
}

// With allowed tensions of 12000 for the largest load, 10000 at -40 and 7000 at a mean annual 0, a
// row at -40 gets 10000, a row at 0 gets 7000 and a row at 20 gets the largest, 12000.
// Temperatures must match exactly; nothing is interpolated between them.
double AllowedTensionAt(const TDesignStates& states, double T) {
    std::optional<double> atItsTemperature;
    double largest = states.largestLoad.allowedH;
    for (const TDesignState* state : StatesOf(states)) {
        largest = state->allowedH > largest ? state->allowedH : largest;
        // The largest load counts only towards the fallback: its limit belongs to Q2 or Q6, not to
        // a row under Q1, even at the ice temperature. A smaller limit already found is kept, so
        // the order of the states does not matter.
        if (state->kind != TDesignStateKind::LargestLoad && state->T == T &&
            !(atItsTemperature && *atItsTemperature < state->allowedH))
            atItsTemperature = state->allowedH;
    }
    return atItsTemperature.value_or(largest);
}

namespace {

void ComputeSection(const TLineInputs& inputs, const TLineResults& results,
                    const TDesignConditions& conditions, const TDesignStates& states,
                    const std::optional<TCriticalSpans>& criticalSpans,
                    const std::vector<TSagTensionRow>& rows, TSectionMethod& section) {
    section.reduced = GuardedValue([&] { return ComputeReducedSpan(section.spans); });
    // Copied ahead of the early return, so the temperatures are listed even where the reduced span
    // has a fault and no rows follow.
    for (const TSagTensionRow& row : rows)
        section.temperatures.push_back(row.temperature);
    if (!section.reduced.value || !criticalSpans)
        return;
    // Only L differs from the line's inputs. Calls that take their span from the inputs need this
    // copy; ComputeStringingRow gets the reduced span as an argument of its own.
    TLineInputs inReducedSpan = inputs;
    inReducedSpan.L = section.reduced.value->Lred;
    const TGoverningOfSpan& governing =
        section.governing.emplace(ComputeGoverningOfSpan(inReducedSpan, states, *criticalSpans));
    for (const int T : section.temperatures)
        section.rows.push_back(GuardedValue([&] {
            TSectionRow row;
            row.row = ComputeStringingRow(inputs, governing.initial, inReducedSpan.L, section.spans,
                                          T, inputs.Q1);
            row.stress = ComputeStress(inputs, row.row.H2);
            row.check = CheckTension(ComputeStateEquationTerms(inReducedSpan, governing.initial, T),
                                     row.row.equation, row.row.H2, AllowedTensionAt(states, T));
            return row;
        }));
    // One guard covers all the spans: a fault at any of them drops the whole result, so a stored
    // value has exactly one entry per span in both lists, in the order of section.spans.
    section.largestSag = GuardedValue([&] {
        TSectionLargestSag sag;
        sag.inReducedSpan =
            ComputeLargestSag(inReducedSpan, results.loads, conditions, governing.initial);
        // Every span hangs at the tension found for the reduced span; only its own length changes
        // the sag.
        for (const double span : section.spans) {
            sag.highest.push_back(
                ComputeCatenarySag(span, inputs.Q1, sag.inReducedSpan.highest.H2));
            sag.iceWithoutWind.push_back(
                ComputeCatenarySag(span, results.loads.Qvert, sag.inReducedSpan.iceWithoutWind.H2));
        }
        return sag;
    });
}

// Every span's sags in both states of the largest sag, or the fault that left one unknown.
TGuarded<TSpanClearance> ComputeClearanceOfSpans(const TLineInputs& inputs,
                                                 const TDesignMethodFigures& figures,
                                                 const TFigureOptions& options) {
    TGuarded<TSpanClearance> outcome;
    // An empty optional means the step was never tried, so the fault comes from the critical
    // spans, which already carry that of the states if those failed.
    if (!figures.largestSag) {
        outcome.fault = figures.criticalSpans.fault; // or that of the states before them
        return outcome;
    }
    if (!figures.largestSag->value) {
        outcome.fault = figures.largestSag->fault;
        return outcome;
    }
    const TLargestSag& sag = *figures.largestSag->value;
    // The line's own span has no index; the section's spans below carry their position in the
    // list.
    std::vector<TSagCandidate> candidates{
        {inputs.L, std::nullopt, TLargestSagState::HighestTemperature, sag.highestCatenary.Sag},
        {inputs.L, std::nullopt, TLargestSagState::IceWithoutWind, sag.iceCatenary.Sag}};
    if (const auto& section = figures.section) {
        if (!section->reduced.value) {
            outcome.fault = section->reduced.fault;
            return outcome;
        }
        // The reduced span is known by now, so a missing largest sag can only come from missing
        // critical spans.
        if (!section->largestSag || !section->largestSag->value) {
            outcome.fault =
                section->largestSag ? section->largestSag->fault : figures.criticalSpans.fault;
            return outcome;
        }
        const TSectionLargestSag& spans = *section->largestSag->value;
        for (std::size_t i = 0; i < section->spans.size(); ++i) {
            candidates.push_back(
                {section->spans[i], i, TLargestSagState::HighestTemperature, spans.highest[i].Sag});
            candidates.push_back({section->spans[i], i, TLargestSagState::IceWithoutWind,
                                  spans.iceWithoutWind[i].Sag});
        }
    }
    // Both options are read without a test; the caller enters only when both are given.
    return GuardedValue([&] {
        return ComputeSpanClearance(*options.supportHeight, *options.clearance, candidates);
    });
}

} // namespace

TDesignMethodFigures ComputeDesignMethodFigures(const TLineInputs& inputs,
                                                const TLineResults& results,
                                                const TFigureOptions& options,
                                                const TDesignConditions& conditions) {
    const TLineLoads& loads = results.loads;
    TDesignMethodFigures figures;
    figures.states = GuardedValue([&] { return ComputeDesignStates(inputs, loads, conditions); });
    if (figures.states.value) {
        const TDesignStates& states = *figures.states.value;
        figures.specificLoads =
            GuardedValue([&] { return ComputeSpecificLoads(inputs, loads, states.bareWind); });
        figures.criticalSpans = GuardedValue([&] { return ComputeCriticalSpans(inputs, states); });
    } else {
        // Neither can be computed without the states, so both report the same fault.
        figures.specificLoads.fault = figures.criticalSpans.fault = figures.states.fault;
    }

    if (figures.criticalSpans.value) {
        const TDesignStates& states = *figures.states.value;
        const TGoverningOfSpan& governing = figures.governing.emplace(
            ComputeGoverningOfSpan(inputs, states, *figures.criticalSpans.value));
        figures.rows =
            ComputeSagTensionTable(inputs, governing.initial, inputs.Q1, options.temperatures);
        // A row without a state has no tension to compare and keeps its check empty.
        for (TSagTensionRow& row : figures.rows)
            if (row.state)
                row.check = GuardedValue([&] {
                    return CheckTension(
                        ComputeStateEquationTerms(inputs, governing.initial, row.temperature),
                        row.state->equation, row.state->H2,
                        AllowedTensionAt(states, row.temperature));
                });
        figures.largestSag = GuardedValue(
            [&] { return ComputeLargestSag(inputs, loads, conditions, governing.initial); });
        if (const auto& sag = figures.largestSag->value)
            figures.criticalTemperature = GuardedValue([&] {
                return ComputeCriticalTemperature(inputs, loads, conditions.iceTemperature,
                                                  sag->iceWithoutWind.H2);
            });
    }

    // Must follow the table, whose rows supply the section's temperatures. Without states only the
    // spans are filled in.
    if (!options.sectionSpans.empty()) {
        TSectionMethod& section = figures.section.emplace();
        section.spans = options.sectionSpans;
        const std::optional<TCriticalSpans> spans =
            figures.criticalSpans.value ? figures.criticalSpans.value : std::nullopt;
        if (figures.states.value)
            ComputeSection(inputs, results, conditions, *figures.states.value, spans, figures.rows,
                           section);
    }

    if (options.supportHeight && options.clearance)
        figures.clearance = ComputeClearanceOfSpans(inputs, figures, options);
    return figures;
}
