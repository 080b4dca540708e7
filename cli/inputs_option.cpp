/*
 * Converts a calculation between an inputs file, a TKeptWork and the texts that a calculation
 * takes. On the way in, ReadInputsOption loads and parses the file, InputTextsOf takes out the
 * input texts, and WithReportOptions lays the command line's parameters over a file's. On the way
 * out, KeptWorkOf gathers the texts and WriteInputsFile writes them. A refused file or work is
 * told on errors and gives ExitUsageError, while a file that cannot be read throws.
 */
#include "cli/inputs_option.h"

#include "cli/command_line.h"
#include "cli/descriptor_io.h"
#include "cli/input_output_error.h"
#include "cli/system_files.h"
#include "session/inputs_file.h"

#include <cerrno>

namespace {

// The file's bytes, at most one more than LargestInputsFile.
std::string FileBytes(const std::string& path) {
    const int descriptor = OpenForReading(path);
    if (descriptor < 0)
        throw TInputOutputError("cannot read " + path, errno);
    std::string bytes;
    char buffer[64 * 1024];
    const std::string readFailure = "cannot read " + path;
    try {
        // Stops once the limit is passed, which is enough for ReadInputsOption to refuse the file
        // without holding a huge one whole.
        while (bytes.size() <= LargestInputsFile) {
            const std::size_t count = ReadOnce(descriptor, buffer, sizeof buffer, readFailure);
            if (count == 0)
                break;
            bytes.append(buffer, count);
        }
    } catch (...) {
        // The descriptor is a plain int that nothing closes by itself, so both ways out must do
        // it. The exception already holds the reason as text, so closing cannot change it.
        CloseFile(descriptor);
        throw;
    }
    CloseFile(descriptor);
    return bytes;
}

} // namespace

TInputTexts InputTextsOf(const TKeptWork& work) {
    TInputTexts texts;
    // An empty text is left absent, not set to "", because an absent one counts as 0 and is not
    // converted. KeptWorkOf does the reverse, so an absent text survives the trip there and back.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!work.inputs[i].empty())
            texts[i] = work.inputs[i];
    return texts;
}

TKeptWork KeptWorkOf(const TInputTexts& texts, const TReportParameterTexts& report, char mark) {
    TKeptWork work;
    for (std::size_t i = 0; i < texts.size(); ++i)
        work.inputs[i] = texts[i].value_or("");
    work.mark = mark;
    work.report = report;
    return work;
}

std::variant<TKeptWork, int> ReadInputsOption(const std::string& path, char mark,
                                              std::ostream& errors) {
    const std::string bytes = FileBytes(path);
    // Tested before parsing; a file of exactly LargestInputsFile bytes is still accepted.
    if (bytes.size() > LargestInputsFile) {
        errors << "strela-cli: " << path << ": longer than " << LargestInputsFile << " bytes\n";
        return ExitUsageError;
    }
    auto read = ReadInputsFile(bytes, mark);
    if (const auto* problem = std::get_if<TInputsFileProblem>(&read)) {
        errors << "strela-cli: " << path << ": " << problem->message << '\n';
        return ExitUsageError;
    }
    return std::get<TKeptWork>(std::move(read));
}

TReportParameterTexts WithReportOptions(TReportParameterTexts file,
                                        const TReportParameterTexts& options,
                                        const std::vector<std::string_view>& given) {
    // The texts as the options hold them: their fields' texts would split a span at a blank.
    for (const std::string_view name : given) {
        // The row's distance from the start of the table is its index in typed: the third row
        // gives 2. Going by name, not by whether the text is empty, lets an option given empty
        // still replace the file's text.
        const std::size_t row = ReportParameterRow(name) - ReportParameterRows;
        file.typed[row] = options.typed[row];
    }
    return file;
}

int WriteInputsFile(const TKeptWork& work, std::ostream& output, std::ostream& errors) {
    // Asked before the first byte is written, so a refused work leaves output empty.
    if (const std::optional<std::string> why = WhyInputsFileCannotHold(work)) {
        errors << "strela-cli: no inputs file: " << *why << '\n';
        return ExitUsageError;
    }
    output << InputsFileText(work);
    return ExitAllComplete;
}
