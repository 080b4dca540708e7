// The report's parameters kept between runs of the program, as their text form in the
// program's settings (ui/program_settings.h).
#pragma once

#include "report/report_parameter_texts.h"

// The texts kept by the last run that kept any; empty fields when none did.
TReportParameterTexts KeptReportParameters();
void KeepReportParameters(const TReportParameterTexts& texts);
