// The published values of one run on one line, as strela-cli's tsv format writes them.
#pragma once

#include "calc/calculation_run.h"

#include <algorithm>
#include <string>
#include <string_view>

// The texts of Edit10 to Edit48 in order, separated by tabs, without a line break, appended
// to line; the values after the last text given, which the run did not reach, are empty, so
// that every text keeps its column. Texts are anything that reads as a string view.
template <class Texts>
void AppendTabSeparatedResults(std::string& line, const Texts& texts) {
    // The line is lengthened once and filled in place: appending its pieces one by one costs
    // more than making the texts.
    const std::size_t given = std::min(texts.size(), PublishedValueCount);
    std::size_t length = PublishedValueCount - 1;
    for (std::size_t i = 0; i < given; ++i)
        length += std::string_view(texts[i]).size();
    const std::size_t start = line.size();
    line.resize(start + length);
    char* end = line.data() + start;
    for (std::size_t i = 0; i < PublishedValueCount; ++i) {
        if (i > 0)
            *end++ = '\t';
        if (i < given) {
            const std::string_view text(texts[i]);
            end = std::copy(text.begin(), text.end(), end);
        }
    }
}
