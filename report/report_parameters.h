// What the report holds beside the run it reports: the title block, the figures it is asked
// for (the temperatures of its sag-tension table, an anchor section, the clearance check) and
// the course of the calculation. One plain record, for every front end to fill in and keep.
#pragma once

#include "calc/report_figures.h"

#include <string>

// The fields of the title block; an empty one prints as a line to fill in by hand. The last
// four are those of a title page before the sheet, which any of them adds.
struct TTitleBlock {
    std::string student;
    std::string group;
    std::string variant;
    std::string teacher;
    std::string date;
    std::string university;
    std::string department;
    std::string discipline;
    std::string topic;
    friend bool operator==(const TTitleBlock&, const TTitleBlock&) = default;
};

// Usable when its figure options are (CheckFigureOptions).
struct TReportParameters : TFigureOptions {
    TTitleBlock title;
    bool steps = false; // the course of the calculation, on pages of its own
};
