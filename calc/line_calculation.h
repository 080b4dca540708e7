// The line calculation: from the nine design inputs to every published result.
#pragma once

#include "calc/anchor_section.h"
#include "calc/calculation_run.h"
#include "calc/catenary_sag.h"
#include "calc/clearance.h"
#include "calc/critical_span.h"
#include "calc/line_loads.h"
#include "calc/published_fields.h"
#include "calc/published_value.h"
#include "calc/report_figures.h"
#include "calc/run_results.h"
#include "calc/sag_and_length.h"
#include "calc/sag_tension.h"
#include "calc/state_equation.h"
