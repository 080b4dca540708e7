/*
 * Takes one calculation from its input texts to a finished report. ReadTheOneCalculation gets the
 * texts and ReadReportOptions the parameters; each gives an exit status in place of its value once
 * it has told the problem on errors. WriteHtmlReport calculates a record from the texts and passes
 * it to ReportOf only if it is complete. ReportOf rebuilds the inputs and results from that
 * record, so nothing is calculated a second time from the texts.
 */
#include "cli/html_report.h"

#include "calc/run_results.h"
#include "cli/calculation_record.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/record_writer.h"
#include "cli/report_options.h"
#include "report/report_document.h"

std::variant<TReportParameters, int> ReadReportOptions(const TReportParameterTexts& texts,
                                                       char mark, std::ostream& errors) {
    auto parameters = ReadReportParameters(texts, mark);
    if (const auto* problem = std::get_if<TParameterProblem>(&parameters)) {
        errors << "strela-cli: ";
        // A number text that does not convert is told with its option, as it was typed.
        if (problem->fault)
            errors << ReportOption(problem->field) << "=" << problem->text << ": ";
        errors << UsageText(*problem) << '\n';
        return ExitUsageError;
    }
    return std::get<TReportParameters>(std::move(parameters));
}

std::variant<TInputTexts, int> ReadTheOneCalculation(TByteInput& input, TOutputFormat format,
                                                     std::ostream& errors) {
    const bool html = format == TOutputFormat::Html;
    const char* const option = html ? "--format=html" : "--format=inputs";
    TLineReader reader(input);
    TInputTexts texts;
    const TLineStatus first = reader.Next(texts);
    if (first == TLineStatus::End) {
        errors << "strela-cli: " << option << " needs one calculation, and the input holds none\n";
        return ExitUsageError;
    }
    // Put together before the reader moves on, while its line number and message still belong to
    // the first line. An empty text means that the line was good.
    const std::string badLine =
        first == TLineStatus::Inputs
            ? ""
            : "line " + std::to_string(reader.LineNumber()) + ": " + reader.BadLineMessage();
    TInputTexts more;
    // Any second line counts here, even a bad one, and this is tested before badLine is told: a
    // bad line alone gives ExitIncomplete, but a bad line followed by another gives
    // ExitUsageError.
    if (reader.Next(more) != TLineStatus::End) {
        errors << "strela-cli: " << option
               << " takes one calculation, and the input holds more than one line\n";
        return ExitUsageError;
    }
    // A line that holds no calculation is one that did not complete, as in a batch.
    if (!badLine.empty()) {
        errors << "strela-cli: " << (html ? "no report: " : "no inputs file: ") << badLine << '\n';
        return ExitIncomplete;
    }
    return texts;
}

int WriteHtmlReport(const TInputTexts& texts, const TReportParameters& parameters, char mark,
                    std::ostream& output, std::ostream& errors) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record, mark);
    // Tested before anything goes to output, so an incomplete calculation leaves output untouched.
    // It also guards StoredInputs, which needs every input to be there.
    if (!record.Complete()) {
        errors << "strela-cli: no report: " << ClosingMessage(record) << '\n';
        return ExitIncomplete;
    }
    output << ReportOf(record, parameters, mark);
    return ExitAllComplete;
}

TLineInputs StoredInputs(const TCalculationRecord& record) {
    TLineInputs inputs;
    // Each entry of InputFields names the member that takes the input of the same index, so the
    // record's inputs must keep that order. They are dereferenced without a test.
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        inputs.*InputFields[i].value = *record.inputs[i];
    return inputs;
}

TRunResults PublishedResults(const TCalculationRecord& record) {
    TRunResults run;
    // Values are stored by their id, so their order in the record does not decide where they go.
    for (const TPublishedValue& published : record.values)
        run.Store(published.id, published.value);
    return run;
}

std::string ReportOf(const TCalculationRecord& record, const TReportParameters& parameters,
                     char mark) {
    const TLineInputs inputs = StoredInputs(record);
    const TRunResults run = PublishedResults(record);
    // The figures are computed from the same inputs and results that the document shows, so the
    // two agree.
    return ReportDocument(inputs, run.Results(),
                          ComputeReportFigures(inputs, run.Results(), parameters), parameters,
                          mark);
}
