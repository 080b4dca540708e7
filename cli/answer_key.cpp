/*
 * Turns a finished calculation record into the texts of the answer key. AnswerKeyOf restores the
 * inputs and results from the record, computes the report's design method from them again, and
 * takes each text from a figure or from the fault that stopped it. AnswerKeyFields then lays the
 * texts out by column.
 */
#include "cli/answer_key.h"

#include "calc/report_figures.h"
#include "cli/html_report.h"
#include "numbers/numbers.h"

namespace {

std::string_view StateName(TDesignStateKind kind) {
    switch (kind) {
    case TDesignStateKind::LargestLoad:
        return "largestLoad";
    case TDesignStateKind::LowestTemperature:
        return "lowestTemperature";
    case TDesignStateKind::MeanAnnual:
        return "meanAnnual";
    }
    return "";
}

std::string SpanText(const std::optional<TCriticalSpanPair>& pair, char mark) {
    // No pair gives an empty text, while a pair without a span gives "none".
    if (!pair)
        return "";
    return pair->span ? NumberToText(*pair->span, mark) : "none";
}

} // namespace

TAnswerKey AnswerKeyOf(const TCalculationRecord& record, const TReportParameters& parameters,
                       char mark) {
    const TLineInputs inputs = StoredInputs(record);
    const TRunResults run = PublishedResults(record);
    TAnswerKey key;
    for (std::size_t i = 0; i < key.H2.size(); ++i)
        key.H2[i] = NumberToText(static_cast<double>(run.Results().cases[i].H2), mark);

    // The design method as the report computes it, with its options' design conditions.
    const TDesignMethodFigures figures =
        ComputeReportFigures(inputs, run.Results(), parameters).method;
    // When the critical spans fault, the error text goes into the governing column and the three
    // span columns stay empty.
    if (!figures.criticalSpans.value)
        key.governing = figures.criticalSpans.fault.boxText;
    else {
        const TCriticalSpans& spans = *figures.criticalSpans.value;
        key.criticalSpans = {SpanText(spans.L1, mark), SpanText(spans.L2, mark),
                             SpanText(spans.L3, mark)};
        if (figures.governing)
            key.governing = StateName(figures.governing->choice.state);
    }
    // The outer optional tells whether the figure exists at all, its value whether the calculation
    // succeeded: the first leaves the column empty, the second puts the error there.
    if (figures.largestSag) {
        if (const std::optional<TLargestSag>& sag = figures.largestSag->value)
            key.largestSag = NumberToText(sag->larger == TLargestSagState::HighestTemperature
                                              ? sag->highestCatenary.Sag
                                              : sag->iceCatenary.Sag,
                                          mark);
        else
            key.largestSag = figures.largestSag->fault.boxText;
    }
    if (figures.clearance) {
        if (const std::optional<TSpanClearance>& clearance = figures.clearance->value)
            key.clearance = clearance->clearance.holds ? "holds" : "fails";
        else
            key.clearance = figures.clearance->fault.boxText;
    }
    return key;
}

std::array<std::string, AnswerKeyColumns.size()> AnswerKeyFields(const TAnswerKey& key) {
    // All entries are strings, so the compiler would accept two in swapped places; the order has
    // to follow AnswerKeyColumns by hand.
    return {key.H2[0],
            key.H2[1],
            key.H2[2],
            key.H2[3],
            key.governing,
            key.criticalSpans[0],
            key.criticalSpans[1],
            key.criticalSpans[2],
            key.largestSag,
            key.clearance};
}
