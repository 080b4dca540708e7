#include "cli/strela_cli.h"

#include "cli/command_line.h"
#include "cli/html_report.h"
#include "cli/line_reader.h"
#include "cli/named_inputs.h"
#include "platform/fpu.h"
#include "ui/texts/decimal_mark.h"

#include <algorithm>

int RunStrelaCli(int argc, const char* const* argv, std::istream& input, std::ostream& output,
                 std::ostream& errors) {
    const std::variant<TCommandLine, int> parsed = ParseCommandLine(argc, argv, output, errors);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const TCommandLine& commandLine = std::get<TCommandLine>(parsed);

    const TNamedInputs named = ReadNamedInputs(commandLine.namedInputs);
    if (!named.usageError.empty()) {
        errors << "strela-cli: " << named.usageError << '\n';
        return ExitUsageError;
    }

    ResetFloatingPointUnit();
    if (commandLine.decimalMark)
        DecimalMark = *commandLine.decimalMark;
    else
        LoadDecimalMark();

    if (commandLine.format == TOutputFormat::Html) {
        const std::optional<TInputTexts> texts =
            commandLine.namedInputs.empty() ? ReadTheOneCalculation(input, errors) : named.texts;
        const int status = texts ? WriteHtmlReport(*texts, commandLine.temperatures, output, errors)
                                 : ExitUsageError;
        output.flush();
        return status;
    }

    const std::unique_ptr<TRecordWriter> writer = MakeRecordWriter(commandLine.format, output);
    const int status = commandLine.namedInputs.empty()
                           ? CalculateBatch(input, *writer, output, errors)
                           : CalculateOnce(named.texts, *writer);
    output.flush();
    return status;
}

int CalculateOnce(const TInputTexts& texts, TRecordWriter& writer) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record);
    writer.Write(record);
    return record.Complete() ? ExitAllComplete : ExitIncomplete;
}

int CalculateBatch(std::istream& input, TRecordWriter& writer, std::ostream& output,
                   std::ostream& errors) {
    int status = ExitAllComplete;
    TLineReader reader(input);
    TCalculationRecord record;
    for (;;) {
        const TLineStatus line = reader.Next(record.texts);
        if (line == TLineStatus::End)
            return status;
        if (line == TLineStatus::WrongFieldCount) {
            errors << "strela-cli: line " << reader.LineNumber() << ": " << reader.FieldCount()
                   << (reader.FieldCount() == 1 ? " field" : " fields")
                   << ", expected 9 separated by tabs\n";
            status = ExitUsageError;
            continue;
        }
        record.line = reader.LineNumber();
        Calculate(record);
        writer.Write(record);
        output.flush();
        if (!record.Complete())
            status = std::max(status, ExitIncomplete);
    }
}
