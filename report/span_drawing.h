// The drawing of the span: the two supports L apart and the conductor in the design cases
// that have a sag, each drawn as the parabola with its sag at mid-span. The horizontal scale
// is true to the span; the vertical one is a round multiple of it, stated on the drawing.
#pragma once

#include "calc/calculation_run.h"

#include <optional>
#include <string>

// An SVG element for the results of a complete run. With the height of the supports the
// ground lies that far below the points of suspension, in the scale of the sags, with the
// required clearance above it when that is given too.
// Its numbers are written with decimal mark `mark`.
std::string SpanDrawing(const TLineInputs& inputs, const TLineResults& results,
                        std::optional<double> supportHeight, std::optional<double> clearance,
                        char mark);
