// The answer key of one calculation of the teacher's batch: what a teacher marks a student's
// sheet against, each figure as a text with the decimal mark in force.
#pragma once

#include "cli/calculation_record.h"
#include "report/report_parameters.h"

#include <array>
#include <string>
#include <string_view>

struct TAnswerKey {
    std::array<std::string, 4> H2; // of the four design cases, as the window shows them
    // The design method's governing state (largestLoad, lowestTemperature or meanAnnual) and
    // its critical spans L1, L2 and L3: a span where it is real, "none" where it is not, empty
    // where the pair is not computed (L1 and L3 without the mean annual state).
    std::string governing;
    std::array<std::string, 3> criticalSpans;
    std::string largestSag; // the larger catenary sag of the span's two states of the largest sag
    std::string clearance;  // "holds" or "fails" when the report checks it, else empty
};

// The names of the key's columns in the manifest, in the order of AnswerKeyFields.
inline constexpr std::array<std::string_view, 10> AnswerKeyColumns = {
    "case1.H2", "case2.H2", "case3.H2", "case4.H2",   "governing",
    "L1",       "L2",       "L3",       "largestSag", "clearance"};

// The key of a record that published all its values, for the report's figure options; a
// figure whose calculation faults holds the error as the error box shows it.
TAnswerKey AnswerKeyOf(const TCalculationRecord& record, const TReportParameters& parameters,
                       char mark);

// The key's texts in the order of AnswerKeyColumns.
std::array<std::string, AnswerKeyColumns.size()> AnswerKeyFields(const TAnswerKey& key);
