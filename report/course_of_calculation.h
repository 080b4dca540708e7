// The course of the calculation, as a student writes it in the explanatory note: each formula
// of the loads, the specific loads, the allowed tensions and critical spans with the state
// they decide, each case's state equation, scan, sag and length, the governing state's
// equations to the other design states, the critical temperature, the reduced span and the
// clearance, then the same with the numbers substituted and the result.
#pragma once

#include "calc/published_value.h"
#include "calc/report_figures.h"
#include "report/report_parameters.h"

#include <optional>
#include <string>
#include <vector>

struct TCourseOperand {
    std::string name; // as the formula writes it: "A", "q1", "H2"
    double value;
};

struct TCourseLine {
    std::string symbol;  // what the line computes: "H1", "K_пр", "L_кр"
    std::string formula; // with each operand as {name}: "{A}·{sigma}"
    std::vector<TCourseOperand> operands;
    double result = 0.0;
    std::string unit;
    std::optional<TValueId> published; // the published value that the line computes
    std::string fault;                 // instead of the result, when its calculation faulted
    std::string note;                  // a sentence after the result, such as the scan's
};

struct TCourseSection {
    std::string heading;
    std::vector<TCourseLine> lines;
};

// The notes' numbers are written with decimal mark `mark`.
std::vector<TCourseSection> CourseOfCalculation(const TLineInputs& inputs,
                                                const TLineResults& results,
                                                const TReportFigures& figures,
                                                const TReportParameters& parameters, char mark);

// The formula with its names ("A·sigma") and with the numbers of its operands, each as
// NumberToText writes it with decimal mark `mark` and in parentheses when negative
// ("0.00012·120000000").
std::string FormulaWithNames(const TCourseLine& line, char mark);
std::string FormulaWithNumbers(const TCourseLine& line, char mark);

// The sections as HTML, each line a paragraph.
std::string CourseHtml(const std::vector<TCourseSection>& sections, char mark);
