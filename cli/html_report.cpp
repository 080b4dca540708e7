#include "cli/html_report.h"

#include "calc/run_results.h"
#include "cli/calculation_record.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/record_writer.h"
#include "report/report_document.h"

std::optional<TInputTexts> ReadTheOneCalculation(TByteInput& input, std::ostream& errors) {
    TLineReader reader(input);
    TInputTexts texts;
    const TLineStatus first = reader.Next(texts);
    if (first == TLineStatus::End) {
        errors << "strela-cli: --format=html needs one calculation, and the input holds none\n";
        return std::nullopt;
    }
    if (first == TLineStatus::WrongFieldCount || first == TLineStatus::TooLong) {
        errors << "strela-cli: line " << reader.LineNumber() << ": " << reader.BadLineMessage()
               << '\n';
        return std::nullopt;
    }
    TInputTexts more;
    if (reader.Next(more) != TLineStatus::End) {
        errors << "strela-cli: --format=html writes the report of one calculation, and the "
                  "input holds more than one line\n";
        return std::nullopt;
    }
    return texts;
}

int WriteHtmlReport(const TInputTexts& texts, const TTemperatureRange& temperatures,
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
    output << ReportDocument(inputs, run.Results(), temperatures);
    return ExitAllComplete;
}
