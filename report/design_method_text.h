// The design method as the report words it: the design states with their allowed stresses,
// the specific loads, the critical spans and the rule's decision with the direct check, the
// marks of the tables' tensions, the states of the largest sag and the clearance over every
// span. Each text formats the figures of calc/design_method.h and computes nothing.
#pragma once

#include "calc/calculation_run.h"
#include "calc/design_method.h"

#include <string>
#include <string_view>

// "режим низшей температуры".
std::string DesignStateName(TDesignStateKind kind);
// "Q1", "Q2", "Q6".
std::string_view DesignLoadSymbol(TDesignLoad load);

// Page 1's section "Определяющий режим": the states, the specific loads, the critical spans,
// the rule's line that applies, the governing state and the direct check from it.
std::string GoverningSection(const TLineInputs& inputs, const TDesignMethodFigures& method,
                             char mark);

// Whether the tables start where the window's cases 2 to 4 start: -5 °C under Q2 at H1.
bool StartsAsTheCases(const TLineResults& results, const TGoverningOfSpan& governing);

// The starting points of the window's cases and of the tables side by side, with the sentence
// that they differ; for a table that starts where the cases do, empty.
std::string StartingPoints(const TLineInputs& inputs, const TLineResults& results,
                           const TDesignMethodFigures& method, char mark);

// The mark of a tension by its check: "*" overstressed, "†" the scan's step, else empty.
std::string_view TensionMark(const std::optional<TGuarded<TTensionCheck>>& check);
std::string_view TensionMark(const TTensionCheck& check);

// The notes under a table for the marks it holds.
std::string MarkNotes(bool overstressed, bool scanStep);

// The states of the largest sag and the critical temperature, under the sag-tension table.
std::string LargestSagNotes(const TDesignConditions& conditions, const TDesignMethodFigures& method,
                            char mark);

// One line: the lowest point over every span by the catenary against the required clearance,
// naming the span and the state that decide.
std::string ClearanceText(const TDesignConditions& conditions, double supportHeight,
                          double required, const TGuarded<TSpanClearance>& outcome, char mark);

// "габарит соблюдён, запас 1,20 м" or "габарит не соблюдён: не хватает 4,65 м", in centimetres.
std::string ClearanceVerdict(const TClearance& clearance, char mark);
