/*
 * Runs the tool from its arguments to its exit status. Run parses the command line, settles the
 * decimal mark and gathers the one calculation, if there is one; the format then decides between
 * report files, a single report or inputs file, a batch of records and a single record. Steps that
 * can fail return a variant of their result or an exit status, and a status ends the run at once.
 * Failures thrown from deeper down reach RunStrelaCli, which words them on errors and picks the
 * status.
 */
#include "cli/strela_cli.h"

#include "cli/batch_run.h"
#include "cli/command_line.h"
#include "cli/html_report.h"
#include "cli/inputs_option.h"
#include "cli/line_batch.h"
#include "cli/line_reader.h"
#include "cli/named_inputs.h"
#include "cli/report_files.h"
#include "cli/usage_error.h"
#include "numbers/decimal_mark.h"
#include "platform/fpu.h"

#include <algorithm>
#include <sstream>
#include <system_error>

namespace {

constexpr char WaitingHint[] =
    "strela-cli: reading calculations from the terminal, one per line: the nine texts A, L, P, "
    "dL, D, Q1, sigma, E, alfa separated by tabs; Ctrl-D ends, strela-cli --help tells more";

// The one calculation of the command line, from NAME=TEXT arguments over an inputs file's,
// with the report's texts of the file under those of the options; nothing for a batch.
struct TOneCalculation {
    // Absent when the command line gives no calculation, and the input is read instead.
    std::optional<TInputTexts> texts;
    TReportParameterTexts report;
};

std::variant<TOneCalculation, int> OneCalculation(const TCommandLine& commandLine,
                                                  const TNamedInputs& named, char mark,
                                                  std::ostream& errors) {
    TOneCalculation one;
    one.report = commandLine.report;
    if (!commandLine.namedInputs.empty())
        one.texts = named.texts;
    // Without a file, the named texts stand alone and the report's texts are those of the options.
    if (!commandLine.inputsFile)
        return one;
    const std::variant<TKeptWork, int> read =
        ReadInputsOption(*commandLine.inputsFile, mark, errors);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const TKeptWork& work = std::get<TKeptWork>(read);
    one.texts = InputTextsOf(work);
    // Named arguments win field by field: a file with all its texts and L=120 on the command line
    // gives the file's calculation with only L replaced.
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        if (named.texts[i])
            (*one.texts)[i] = named.texts[i];
    one.report = WithReportOptions(work.report, commandLine.report, commandLine.reportFields);
    return one;
}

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

    // Done before any of the paths below calculates or reads a number under the mark.
    ResetFloatingPointUnit();
    // LoadDecimalMark is asked only when the command line names no mark.
    const char mark = commandLine.decimalMark ? *commandLine.decimalMark : LoadDecimalMark();

    // The file is read under the mark in force.
    const std::variant<TOneCalculation, int> calculation =
        OneCalculation(commandLine, named, mark, console.errors);
    if (const int* status = std::get_if<int>(&calculation))
        return *status;
    const TOneCalculation& one = std::get<TOneCalculation>(calculation);

    // Goes to errors, so that the output holds results alone, and is flushed by endl before the
    // first read waits.
    if (!one.texts && console.inputIsTerminal)
        console.errors << WaitingHint << std::endl;
    const TOutputFormat format = commandLine.format;
    if (format == TOutputFormat::Html || format == TOutputFormat::Inputs) {
        // Read before the input, so that a wrong option is told without waiting for lines. An
        // inputs file needs this check too, although it is written from the texts and not from the
        // checked values.
        const std::variant<TReportParameters, int> parameters =
            ReadReportOptions(one.report, mark, console.errors);
        if (const int* status = std::get_if<int>(&parameters))
            return *status;
        const TReportParameters& checked = std::get<TReportParameters>(parameters);
        if (commandLine.outputDirectory)
            return WriteReportFiles(console.input, checked, mark, *commandLine.outputDirectory,
                                    commandLine.baseUrl, commandLine.jobs, console.errors);
        // Both branches must have one type, hence the variant spelled out around the texts at
        // hand.
        const std::variant<TInputTexts, int> read =
            one.texts ? std::variant<TInputTexts, int>(*one.texts)
                      : ReadTheOneCalculation(console.input, format, console.errors);
        if (const int* status = std::get_if<int>(&read))
            return *status;
        const TInputTexts& texts = std::get<TInputTexts>(read);
        // Keeps the report's texts as they were given, while the HTML report takes the values read
        // from them.
        if (format == TOutputFormat::Inputs)
            return WriteInputsFile(KeptWorkOf(texts, one.report, mark), console.output,
                                   console.errors);
        return WriteHtmlReport(texts, checked, mark, console.output, console.errors);
    }

    const TWriterOptions options{commandLine.tsvHeader, commandLine.baseUrl};
    if (!one.texts)
        return CalculateBatch(console.input, format, mark, options, console.output,
                              commandLine.jobs);
    const std::unique_ptr<TRecordWriter> writer =
        MakeRecordWriter(format, console.output, mark, options);
    writer->Begin();
    // The status is held back until End, so that the writer finishes its output for an incomplete
    // calculation too.
    const int status = CalculateOnce(*one.texts, mark, *writer);
    writer->End();
    return status;
}

// A record as its writer shows it, through a writer of its own into a string.
class TTextFormatter : public TRecordFormatter {
public:
    // Begin and End are not called on this writer: CalculateBatch calls them once, on the writer
    // of the real output.
    TTextFormatter(TOutputFormat format, char mark, const TWriterOptions& options)
        : writer_(MakeRecordWriter(format, text_, mark, options)) {}

    void Format(const TCalculationRecord& record, std::string& text) override {
        // Emptied first, or the text would hold the earlier records again.
        text_.str(std::string());
        writer_->Write(record);
        text = text_.str();
    }

private:
    // Must stay declared before writer_: the writer is built on this stream, and members are
    // destroyed in reverse order, so the stream outlives it.
    std::ostringstream text_;
    std::unique_ptr<TRecordWriter> writer_;
};

// The batch's lines, records and output.
class TStreamBatch : public TLineBatch {
public:
    TStreamBatch(TByteInput& input, TOutputFormat format, char mark, const TWriterOptions& options,
                 std::string_view separator, std::ostream& output)
        : TLineBatch(input), format_(format), mark_(mark), options_(options), separator_(separator),
          output_(output) {}

    std::unique_ptr<TRecordFormatter> NewFormatter() override {
        return std::make_unique<TTextFormatter>(format_, mark_, options_);
    }

    void Write(const TCalculationRecord& record, const std::string& text) override {
        // Put before each record but the first, so nothing has to know which is the last: three
        // records give two separators and none at the end.
        if (anyWritten_)
            output_ << separator_;
        anyWritten_ = true;
        output_ << text;
        // Counted after the output took it; a write that throws leaves the record uncounted.
        Count(record);
    }

    void Flush() override { output_.flush(); }

private:
    TOutputFormat format_;
    char mark_;
    TWriterOptions options_;
    // A view, not a copy: the characters it shows must outlive the batch.
    std::string_view separator_;
    std::ostream& output_;
    bool anyWritten_ = false;
};

} // namespace

int RunStrelaCli(int argc, const char* const* argv, const TConsole& console) {
    try {
        // A failed write then leaves the writer with its TInputOutputError, wherever it is.
        console.output.exceptions(std::ios::badbit);
        const int status = Run(argc, argv, console);
        // Flushed inside the try, so that results still buffered and then refused change the exit
        // status.
        console.output.flush();
        return status;
    } catch (const TUsageError& error) {
        console.errors << "strela-cli: " << error.what() << std::endl;
        return ExitUsageError;
    } catch (const TInputOutputError& error) {
        console.errors << "strela-cli: " << error.what() << std::endl;
    } catch (const std::ios::failure&) {
        // std::ios::failure derives from std::system_error, so its handler must stand before that
        // one, or a failed write would be told as a failure of the threads.
        console.errors << "strela-cli: cannot write the results" << std::endl;
    } catch (const std::system_error& error) {
        console.errors << "strela-cli: the threads of --jobs failed: " << error.code().message()
                       << std::endl;
    }
    // Shared by the handlers above that do not return; a usage error has its own status.
    return ExitInputOutputError;
}

int CalculateOnce(const TInputTexts& texts, char mark, TRecordWriter& writer) {
    TCalculationRecord record;
    record.texts = texts;
    Calculate(record, mark);
    // The record is written even when incomplete; the status alone tells the difference. Begin and
    // End are left to the caller.
    writer.Write(record);
    return record.Complete() ? ExitAllComplete : ExitIncomplete;
}

int CalculateBatch(TByteInput& input, TOutputFormat format, char mark,
                   const TWriterOptions& options, std::ostream& output, unsigned jobs) {
    // Used for the separator and for what stands before and after the records; the records come
    // through the formatters of TStreamBatch. Declared before the batch, so it is destroyed after
    // it.
    const std::unique_ptr<TRecordWriter> writer = MakeRecordWriter(format, output, mark, options);
    TStreamBatch batch(input, format, mark, options, writer->Separator(), output);
    // Comes before Begin, so that a wrong header leaves the output empty.
    if (const std::optional<std::string> wrong = batch.ReadHeader())
        throw TUsageError(*wrong);
    writer->Begin();
    RunBatch(batch, mark, jobs);
    writer->End();
    // What End wrote comes after the batch's own flushes, so it needs one more.
    output.flush();
    return batch.Status();
}
