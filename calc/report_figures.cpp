/*
 * Turns the report's options and a finished run into figures. Options are checked first, then
 * become design conditions, in which omitted values fall back to defaults. The figures of the four
 * cases are worked out from the states, K, B and H2 that the run stored, without searching for a
 * tension again.
 */
#include "calc/report_figures.h"

TFigureProblem CheckFigureOptions(const TFigureOptions& options) {
    if (const TFigureProblem range = CheckTemperatureRange(options.temperatures);
        range != TFigureProblem::None)
        return range;
    if (options.sectionSpans.size() > MaxSectionSpans)
        return TFigureProblem::TooManySpans;
    // Written as a negation so that a NaN is refused too; an empty list passes.
    for (const double span : options.sectionSpans)
        if (!(span > 0.0))
            return TFigureProblem::SpanNotPositive;
    if (options.clearance && !options.supportHeight)
        return TFigureProblem::ClearanceWithoutHeight;
    // Compares presence, not value, so a mean annual temperature of 0 counts as given.
    if (options.meanAnnualTemperature.has_value() != options.sigmaMeanAnnual.has_value())
        return TFigureProblem::MeanAnnualIncomplete;
    return TFigureProblem::None;
}

TDesignConditions DesignConditionsOf(const TFigureOptions& options) {
    TDesignConditions conditions;
    // value_or reads the default already in the field before the assignment replaces it.
    conditions.lowestTemperature = options.lowestTemperature.value_or(conditions.lowestTemperature);
    conditions.iceTemperature = options.iceTemperature.value_or(conditions.iceTemperature);
    conditions.highestTemperature =
        options.highestTemperature.value_or(conditions.highestTemperature);
    conditions.sigmaLowest = options.sigmaLowest;
    if (options.meanAnnualTemperature && options.sigmaMeanAnnual)
        conditions.meanAnnual =
            TMeanAnnualCondition{*options.meanAnnualTemperature, *options.sigmaMeanAnnual};
    conditions.P0 = options.P0;
    return conditions;
}

TReportFigures ComputeReportFigures(const TLineInputs& inputs, const TLineResults& results,
                                    const TFigureOptions& parameters) {
    const TLineLoads& loads = results.loads;
    TReportFigures figures;
    // One index picks the design case, its results and its figures, so the three arrays must keep
    // the same order.
    for (std::size_t i = 0; i < DesignCases.size(); ++i) {
        const TCaseResult& result = results.cases[i];
        TCaseFigures& figure = figures.cases[i];
        figure.terms = GuardedValue([&] {
            return ComputeStateEquationTerms(inputs, loads, result.FirstTemperature,
                                             result.FirstLoad, result.SecondTemperature);
        });
        const TStateEquation equation{result.K, result.B};
        // The scan stops at the first H where f is above 0: for a tension found at 120, f(119) is
        // at most 0 and f(120) is positive. H2 = 0 has no step before it, so fBefore stays empty.
        if (result.H2 > 0)
            figure.fBefore =
                GuardedValue([&] { return TensionScanValue(equation, result.H2 - 1); });
        figure.fAt = GuardedValue([&] { return TensionScanValue(equation, result.H2); });
        if (DesignCases[i].Sag)
            figure.catenary = GuardedValue(
                [&] { return ComputeCatenarySag(inputs.L, result.SecondLoad, result.H2); });
    }

    figures.method =
        ComputeDesignMethodFigures(inputs, results, parameters, DesignConditionsOf(parameters));
    return figures;
}
