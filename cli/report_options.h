// strela-cli's report options: one for each of the report's parameters (ReportParameterRows),
// with the help that its row, its rule and its limits give it.
#pragma once

#include "report/report_parameter_texts.h"

#include <CLI/CLI.hpp>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text that an option takes, of the type that its parameter's rule asks for.
using TReportOptionText =
    std::variant<std::string, std::optional<std::string>, std::vector<std::string>, bool>;

class TReportOptions {
public:
    // Adds the options to `app`, which takes their texts into this object as it parses.
    explicit TReportOptions(CLI::App& app);
    TReportOptions(const TReportOptions&) = delete;
    TReportOptions& operator=(const TReportOptions&) = delete;

    // Once parsed: the parameters whose options were given, in the order of the rows, and
    // their texts, each as it was typed (a span's text is not split at its blanks).
    std::vector<const TReportParameterRow*> Given() const;
    TReportParameterTexts Texts() const;

private:
    struct TBound {
        CLI::Option* option = nullptr;
        TReportOptionText text;
    };
    std::array<TBound, ReportParameterCount> bound_;
};

// The option of the parameter of that name.
std::string_view ReportOption(std::string_view name);
