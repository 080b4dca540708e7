// The report of one complete run, to print and hand in: one self-contained HTML document in
// Russian with inline SVG. Page 1: the title block, the inputs and loads with their units, the
// governing state with the critical span, the four design cases as computed and the drawing
// of the span scaled to fit; page 2: the sag-tension table with its chart (a longer table
// runs on over further pages with its header repeated). Then, when asked for, the stringing
// table of an anchor section and the course of the calculation, each on pages of its own.
// The exact texts of the cases are NumberToText's, the tables' readable ones rounded to fixed
// places, all with the decimal mark that the caller passes.
#pragma once

#include "calc/calculation_run.h"
#include "report/report_parameters.h"

#include <string>

// The inputs are those the run used; the results those of a run that published all its
// values; the figures those computed for them with the parameters (ComputeReportFigures).
std::string ReportDocument(const TLineInputs& inputs, const TLineResults& results,
                           const TReportFigures& figures, const TReportParameters& parameters,
                           char mark);
