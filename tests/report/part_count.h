// How often a part occurs in a report's text (overlapping occurrences counted), and whether it
// occurs, its symbols written either way.
#pragma once

#include "report/notation.h"

#include <cstddef>
#include <string>

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The part as written, or as the report writes its symbols (Q<sub>1</sub> for Q1) outside
// its drawings.
inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos ||
           text.find(WithNotation(part)) != std::string::npos;
}
