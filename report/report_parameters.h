// What the report holds beside the run it reports: the title block, the temperatures of its
// sag-tension table, an anchor section, the clearance check and the course of the
// calculation. One plain record, for every front end to fill in and keep.
#pragma once

#include "report/sag_tension_table.h"

#include <optional>
#include <string>
#include <vector>

// The fields of the title block; an empty one prints as a line to fill in by hand.
struct TTitleBlock {
    std::string student;
    std::string group;
    std::string variant;
    std::string teacher;
    std::string date;
};

struct TReportParameters {
    TTitleBlock title;
    TTemperatureRange temperatures;
    std::vector<double> sectionSpans;    // the spans of an anchor section; empty for none
    std::optional<double> supportHeight; // of the conductor's attachment above the ground
    std::optional<double> clearance;     // required below the lowest point; needs the height
    bool steps = false;                  // the course of the calculation, on pages of its own
};

// What is wrong with the parameters (an unusable temperature range, more than
// MaxSectionSpans spans or one that is not positive, a clearance without the height of the
// supports), or empty when they are usable.
std::string CheckReportParameters(const TReportParameters& parameters);
