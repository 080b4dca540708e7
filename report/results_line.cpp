#include "report/results_line.h"

std::string TabSeparatedResults(const std::vector<std::string>& texts) {
    std::string line;
    AppendTabSeparatedResults(line, texts);
    return line;
}
