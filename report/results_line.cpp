/*
 * Joins the texts with tabs into PublishedValueCount columns, leaving missing ones empty and
 * ignoring any beyond the last.
 */
#include "report/results_line.h"

#include "calc/calculation_run.h"

std::string TabSeparatedResults(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < PublishedValueCount; ++i) {
        if (i > 0)
            line += '\t';
        if (i < texts.size())
            line += texts[i];
    }
    return line;
}
