/*
 * Tests the temperatures, then the section, then the clearance, and returns the first problem in
 * English or an empty text.
 */
#include "report/report_parameters.h"

#include "calc/anchor_section.h"

std::string CheckReportParameters(const TReportParameters& parameters) {
    if (std::string range = CheckTemperatureRange(parameters.temperatures); !range.empty())
        return range;
    if (parameters.sectionSpans.size() > MaxSectionSpans)
        return "at most " + std::to_string(MaxSectionSpans) + " spans in a section";
    // Written as a negation so that NaN, which compares false, is refused too.
    for (const double span : parameters.sectionSpans)
        if (!(span > 0.0))
            return "each span of a section must be positive";
    if (parameters.clearance && !parameters.supportHeight)
        return "the clearance needs the height of the supports";
    return "";
}
