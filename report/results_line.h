// The published values of one run on one line, as strela-cli's tsv format writes them.
#pragma once

#include <string>
#include <vector>

// The texts of Edit10 to Edit48 in order, separated by tabs, without a line break; the values
// after the last text given, which the run did not reach, are empty, so that every text keeps
// its column.
std::string TabSeparatedResults(const std::vector<std::string>& texts);
