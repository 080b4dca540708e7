// The published values of one run on one line, as strela-cli's tsv format writes them.
#pragma once

#include "calc/calculation_run.h"

#include <string>
#include <string_view>
#include <vector>

// The texts of Edit10 to Edit48 in order, separated by tabs, without a line break, appended
// to line; the values after the last text given, which the run did not reach, are empty, so
// that every text keeps its column. Texts are anything that reads as a string view.
template <class Texts>
void AppendTabSeparatedResults(std::string& line, const Texts& texts) {
    for (std::size_t i = 0; i < PublishedValueCount; ++i) {
        if (i > 0)
            line += '\t';
        if (i < texts.size())
            line += std::string_view(texts[i]);
    }
}

// The same as a line of its own.
std::string TabSeparatedResults(const std::vector<std::string>& texts);
