// The report's notation: the symbols of the calculation as a sheet writes them, with Greek
// letters for the window's Latin names (sigma, alfa), the loads' own symbols and real
// subscripts: "Q1" is Q with subscript 1, "L_кр" L with subscript кр, "Qvert" Q with
// subscript верт.
#pragma once

#include <string>
#include <string_view>

// The report's HTML with each symbol of its text and of its drawings' texts written in the
// report's notation, a drawing's subscripts as SVG tspans; words, numbers (the design cases'
// exact texts among them) and operators are left as they stand, and so are the markup, the
// titles, and the title block and the title page with the names that were typed.
std::string WithNotation(std::string_view html);
