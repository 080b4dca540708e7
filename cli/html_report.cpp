#include "cli/html_report.h"

#include "calc/run_results.h"
#include "cli/calculation_record.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/record_writer.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"
#include "report/report_document.h"

namespace {

// The number of one option's text, or nothing after telling what was wrong.
std::optional<double> ReadNumber(const std::string& option, const std::string& text,
                                 std::ostream& errors) {
    try {
        return StoredInputValue(text);
    } catch (const Exception& error) {
        ResetFloatingPointUnit();
        errors << "strela-cli: " << option << "=" << text << ": " << error.Message() << '\n';
        return std::nullopt;
    }
}

} // namespace

std::variant<TReportParameters, int> ReadReportParameters(const TReportTexts& texts,
                                                          std::ostream& errors) {
    TReportParameters parameters;
    parameters.title = texts.title;
    parameters.temperatures = texts.temperatures;
    parameters.steps = texts.steps;
    for (const std::string& span : texts.spans) {
        const std::optional<double> value = ReadNumber("--span", span, errors);
        if (!value)
            return ExitUsageError;
        parameters.sectionSpans.push_back(*value);
    }
    for (const auto& [option, text, value] :
         {std::tuple{"--support-height", &texts.supportHeight, &parameters.supportHeight},
          std::tuple{"--clearance", &texts.clearance, &parameters.clearance}}) {
        if (!*text)
            continue;
        *value = ReadNumber(option, **text, errors);
        if (!*value)
            return ExitUsageError;
    }
    if (const std::string problem = CheckFigureOptions(parameters); !problem.empty()) {
        errors << "strela-cli: " << problem << '\n';
        return ExitUsageError;
    }
    return parameters;
}

std::variant<TInputTexts, int> ReadTheOneCalculation(TByteInput& input, std::ostream& errors) {
    TLineReader reader(input);
    TInputTexts texts;
    const TLineStatus first = reader.Next(texts);
    if (first == TLineStatus::End) {
        errors << "strela-cli: --format=html needs one calculation, and the input holds none\n";
        return ExitUsageError;
    }
    const std::string badLine =
        first == TLineStatus::Inputs
            ? ""
            : "line " + std::to_string(reader.LineNumber()) + ": " + reader.BadLineMessage();
    TInputTexts more;
    if (reader.Next(more) != TLineStatus::End) {
        errors << "strela-cli: --format=html writes the report of one calculation, and the "
                  "input holds more than one line\n";
        return ExitUsageError;
    }
    // A line that holds no calculation is one that did not complete, as in a batch.
    if (!badLine.empty()) {
        errors << "strela-cli: no report: " << badLine << '\n';
        return ExitIncomplete;
    }
    return texts;
}

int WriteHtmlReport(const TInputTexts& texts, const TReportParameters& parameters,
                    std::ostream& output, std::ostream& errors) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record);
    if (!record.Complete()) {
        errors << "strela-cli: no report: " << ClosingMessage(record) << '\n';
        return ExitIncomplete;
    }
    TLineInputs inputs;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        inputs.*InputFields[i].value = *record.inputs[i];
    TRunResults run;
    for (const TPublishedValue& published : record.values)
        run.Store(published.id, published.value);
    output << ReportDocument(inputs, run.Results(),
                             ComputeReportFigures(inputs, run.Results(), parameters), parameters);
    return ExitAllComplete;
}
