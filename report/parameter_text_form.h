// The report's parameters as a plain text to keep between runs of the program: one line
// key=text for each field of ReportParameterFields, the number texts as typed. The desktop
// keeps it in its settings, the page in the browser's storage.
#pragma once

#include "report/report_parameter_texts.h"

#include <string>
#include <string_view>

std::string ParameterTextForm(const TReportParameterTexts& texts);

// The texts of a kept text form; a line without "=" or with an unknown key is passed over,
// a field without a line stays empty.
TReportParameterTexts ParametersFromTextForm(std::string_view form);
