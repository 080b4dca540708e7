// The chart of the sag-tension table: the sag (left axis) and the tension H2 (right axis)
// against the temperature, drawn from the table's own rows; a faulted row leaves a gap.
#pragma once

#include "calc/sag_tension_table.h"

#include <string>
#include <vector>

// An SVG element for the rows, its numbers written with decimal mark `mark`.
std::string SagTensionChart(const std::vector<TSagTensionRow>& rows, char mark);
