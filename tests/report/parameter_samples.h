// For each of the report's parameters, a field's text of the kind that its rule reads and that
// no other parameter's sample has, typed with ",": the tests that take every row of the table
// through a front end give each parameter its sample.
#pragma once

#include "report/report_parameter_table.h"

#include <string>
#include <variant>

namespace ParameterSamples {

inline std::string Of(const TTitleRule&, const TReportParameterRow& row, int) {
    return std::string(row.name) + " = «№ 7»";
}
inline std::string Of(const TTemperatureRangeRule&, const TReportParameterRow&, int index) {
    return "-" + std::to_string(10 + index) + ":20:5";
}
inline std::string Of(const TNumberRule&, const TReportParameterRow&, int index) {
    return std::to_string(10 + index) + ",5";
}
inline std::string Of(const TNumberListRule&, const TReportParameterRow&, int index) {
    return std::to_string(100 + index) + " " + std::to_string(150 + index) + ",5";
}
inline std::string Of(const TFlagRule&, const TReportParameterRow&, int) {
    return "1";
}

} // namespace ParameterSamples

inline std::string SampleFieldText(const TReportParameterRow& row) {
    const int index = static_cast<int>(&row - ReportParameterRows);
    return std::visit([&](const auto& rule) { return ParameterSamples::Of(rule, row, index); },
                      row.rule);
}
