#include "cli/strela_cli.h"

#include "cli/batch_run.h"
#include "cli/command_line.h"
#include "cli/html_report.h"
#include "cli/line_reader.h"
#include "cli/named_inputs.h"
#include "numbers/decimal_mark.h"
#include "platform/fpu.h"

#include <algorithm>
#include <sstream>
#include <system_error>

namespace {

constexpr char WaitingHint[] =
    "strela-cli: reading calculations from the terminal, one per line: the nine texts A, L, P, "
    "dL, D, Q1, sigma, E, alfa separated by tabs; Ctrl-D ends, strela-cli --help tells more";

int Run(int argc, const char* const* argv, const TConsole& console) {
    const std::variant<TCommandLine, int> parsed =
        ParseCommandLine(argc, argv, console.output, console.errors);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const TCommandLine& commandLine = std::get<TCommandLine>(parsed);

    const TNamedInputs named = ReadNamedInputs(commandLine.namedInputs);
    if (!named.usageError.empty()) {
        console.errors << "strela-cli: " << named.usageError << '\n';
        return ExitUsageError;
    }

    ResetFloatingPointUnit();
    if (commandLine.decimalMark)
        DecimalMark = *commandLine.decimalMark;
    else
        LoadDecimalMark();

    if (commandLine.namedInputs.empty() && console.inputIsTerminal)
        console.errors << WaitingHint << std::endl;
    if (commandLine.format == TOutputFormat::Html) {
        const std::variant<TReportParameters, int> parameters =
            ReadReportOptions(commandLine.report, console.errors);
        if (const int* status = std::get_if<int>(&parameters))
            return *status;
        const std::variant<TInputTexts, int> read =
            commandLine.namedInputs.empty() ? ReadTheOneCalculation(console.input, console.errors)
                                            : std::variant<TInputTexts, int>(named.texts);
        if (const int* status = std::get_if<int>(&read))
            return *status;
        return WriteHtmlReport(std::get<TInputTexts>(read), std::get<TReportParameters>(parameters),
                               console.output, console.errors);
    }

    const TWriterOptions options{commandLine.tsvHeader};
    if (commandLine.namedInputs.empty())
        return CalculateBatch(console.input, commandLine.format, options, console.output,
                              commandLine.jobs);
    const std::unique_ptr<TRecordWriter> writer =
        MakeRecordWriter(commandLine.format, console.output, options);
    writer->Begin();
    const int status = CalculateOnce(named.texts, *writer);
    writer->End();
    return status;
}

// A record as its writer shows it, through a writer of its own into a string.
class TTextFormatter : public TRecordFormatter {
public:
    TTextFormatter(TOutputFormat format, const TWriterOptions& options)
        : writer_(MakeRecordWriter(format, text_, options)) {}

    void Format(const TCalculationRecord& record, std::string& text) override {
        text_.str(std::string());
        writer_->Write(record);
        text = text_.str();
    }

private:
    std::ostringstream text_;
    std::unique_ptr<TRecordWriter> writer_;
};

// The batch's lines, records and output.
class TStreamBatch : public TBatchIo {
public:
    TStreamBatch(TByteInput& input, TOutputFormat format, const TWriterOptions& options,
                 std::string_view separator, std::ostream& output)
        : input_(input), reader_(input), format_(format), options_(options), separator_(separator),
          output_(output) {}

    int Status() const { return status_; }

    bool Read(TCalculationRecord& record) override {
        const TLineStatus line = reader_.Next(record.texts);
        if (line == TLineStatus::End)
            return false;
        record.line = reader_.LineNumber();
        record.lineError.reset();
        if (line != TLineStatus::Inputs)
            record.lineError = reader_.BadLineMessage();
        return true;
    }

    bool LineAtHand() const override { return reader_.LineAtHand(); }

    std::unique_ptr<TRecordFormatter> NewFormatter() override {
        return std::make_unique<TTextFormatter>(format_, options_);
    }

    void Write(const TCalculationRecord& record, const std::string& text) override {
        if (anyWritten_)
            output_ << separator_;
        anyWritten_ = true;
        output_ << text;
        if (!record.Complete())
            status_ = std::max(status_, ExitIncomplete);
    }

    void Flush() override { output_.flush(); }
    void StopReading() override { input_.StopReading(); }

private:
    TByteInput& input_;
    TLineReader reader_;
    TOutputFormat format_;
    TWriterOptions options_;
    std::string_view separator_;
    std::ostream& output_;
    bool anyWritten_ = false;
    int status_ = ExitAllComplete;
};

} // namespace

int RunStrelaCli(int argc, const char* const* argv, const TConsole& console) {
    try {
        // A failed write then leaves the writer with its TInputOutputError, wherever it is.
        console.output.exceptions(std::ios::badbit);
        const int status = Run(argc, argv, console);
        console.output.flush();
        return status;
    } catch (const TInputOutputError& error) {
        console.errors << "strela-cli: " << error.what() << std::endl;
    } catch (const std::ios::failure&) {
        console.errors << "strela-cli: cannot write the results" << std::endl;
    } catch (const std::system_error& error) {
        console.errors << "strela-cli: cannot start the threads of --jobs: "
                       << error.code().message() << std::endl;
    }
    return ExitInputOutputError;
}

int CalculateOnce(const TInputTexts& texts, TRecordWriter& writer) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record);
    writer.Write(record);
    return record.Complete() ? ExitAllComplete : ExitIncomplete;
}

int CalculateBatch(TByteInput& input, TOutputFormat format, const TWriterOptions& options,
                   std::ostream& output, unsigned jobs) {
    const std::unique_ptr<TRecordWriter> writer = MakeRecordWriter(format, output, options);
    TStreamBatch batch(input, format, options, writer->Separator(), output);
    writer->Begin();
    RunBatch(batch, jobs);
    writer->End();
    output.flush();
    return batch.Status();
}
