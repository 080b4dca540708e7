// The report of one complete run, to print and hand in: one self-contained HTML document
// in Russian with inline SVG. It holds the inputs and the seven loads with the window's
// captions, the four design cases as the window shows them, the drawing of the span, and
// the sag-tension table over a range of temperatures with its chart. Every number is written
// by NumberToText with the decimal mark in force. Printed on A4, the results and the drawing
// fill the first page and the table with its chart the second.
#pragma once

#include "calc/calculation_run.h"
#include "calc/sag_tension_table.h"

#include <string>
#include <vector>

// The inputs are those the run used; the results those of a run that published all its
// values; the rows those of the sag-tension table for them (ComputeSagTensionTable).
std::string ReportDocument(const TLineInputs& inputs, const TLineResults& results,
                           const std::vector<TSagTensionRow>& rows);
