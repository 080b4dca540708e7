// The line calculation: from the nine design inputs to every published result.
#pragma once

#include "calc/calculation_run.h"
#include "calc/line_loads.h"
#include "calc/published_fields.h"
#include "calc/published_value.h"
#include "calc/run_results.h"
#include "calc/sag_and_length.h"
#include "calc/sag_tension.h"
#include "calc/state_equation.h"
