// The whole of strela-cli on arbitrary bytes: the first line holds the command line (words
// separated by spaces), the rest is standard input. The options that name a file or a folder
// are left out, so that the tool reads and writes only the streams given here: the run as
// given must then end with a status of 0, 1 or 2 (never 3, a failed read or write), with a
// message exactly when it is 2. When it computes, the same run in each
// format must agree: one record for every non-empty line in input order (or one for NAME=TEXT
// arguments); each JSON line valid and carrying exactly the calculation of its texts by the
// reference (the other Extended, each tension scanned step by step); each tsv line the texts
// of the JSON values and its message, with no control character; the table one report per
// record; the exit status 1 exactly when a record is incomplete; and three jobs writing
// exactly what one job writes.
#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "calc/sag_tension.h"
#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "cli/record_writer.h"
#include "cli/strela_cli.h"
#include "fuzz/reference_calculation.h"
#include "fuzz_check.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

struct TRun {
    int status;
    std::string output;
    std::string errors;
};

TRun Run(const std::vector<std::string>& words, const std::string& input) {
    std::vector<const char*> argv{"strela-cli"};
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    std::istringstream inputStream(input);
    TStreamInput bytes(inputStream);
    std::ostringstream output, errors;
    const int status =
        RunStrelaCli(static_cast<int>(argv.size()), argv.data(), {bytes, false, output, errors});
    return {status, output.str(), errors.str()};
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The decimal mark that the runs take from the command line, by the tool's own reading of it.
char MarkOf(const std::vector<std::string>& words) {
    std::vector<const char*> argv{"strela-cli"};
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    std::ostringstream ignored;
    const auto parsed =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), ignored, ignored);
    const auto* commandLine = std::get_if<TCommandLine>(&parsed);
    return commandLine && commandLine->decimalMark ? *commandLine->decimalMark : LoadDecimalMark();
}

// The output's lines, each without its line break; the output must end with one.
std::vector<std::string> OutputLines(const std::string& output) {
    if (output.empty())
        return {};
    FuzzCheck(output.back() == '\n', "the output ends with a line break", output);
    std::vector<std::string> lines = Split(output, '\n');
    lines.pop_back();
    return lines;
}

// The non-empty lines of a batch as a plain reading of the bytes sees them: without a
// byte-order mark at the start, without a CR before the line break, split at tabs.
struct TSplitLine {
    std::int64_t number;
    std::vector<std::string> fields;
};

std::vector<TSplitLine> SplitLines(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::vector<TSplitLine> lines;
    std::int64_t number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back({number, Split(line, '\t')});
    }
    return lines;
}

// The options that take the name of a file or a folder, and so the file system.
constexpr std::string_view FileOptions[] = {"--inputs", "--output-dir"};

bool NamesFileOption(std::string_view word) {
    return std::any_of(std::begin(FileOptions), std::end(FileOptions), [&](std::string_view name) {
        return word == name || (word.starts_with(name) && word[name.size()] == '=');
    });
}

// The words without the file options and their values, before a "--" that ends the options.
std::vector<std::string> WithoutFileOptions(const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    bool options = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--")
            options = false;
        if (!options || !NamesFileOption(words[i]))
            kept.push_back(words[i]);
        else if (words[i].find('=') == std::string::npos)
            ++i; // its value, the next word
    }
    return kept;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A number of the line read back: JSON gives the double itself (its sign of zero aside).
bool SameNumber(const json& number, double value) {
    return number.is_number() && number.get<double>() == value;
}

// What the tool must have computed for a line of the batch.
struct TExpectedRecord {
    std::int64_t line;
    TReferenceCalculation calculation;
};

TExpectedRecord Expected(const TSplitLine& line, char mark) {
    TExpectedRecord expected{line.number, {}};
    if (line.fields.size() != InputFields.size()) {
        expected.calculation.errorClass = "BadInputLine";
        expected.calculation.errorMessage = std::to_string(line.fields.size()) +
                                            (line.fields.size() == 1 ? " field" : " fields") +
                                            ", expected 9 separated by tabs";
        return expected;
    }
    std::array<std::optional<std::string>, 9> texts;
    std::copy(line.fields.begin(), line.fields.end(), texts.begin());
    expected.calculation = CalculateReference(texts, mark);
    return expected;
}

void CheckJsonLine(const json& object, const TExpectedRecord& expected, const std::string& line) {
    const TReferenceCalculation& calculation = expected.calculation;
    FuzzCheck(object.is_object() && object.size() == 5 && object["line"] == expected.line,
              "the object has its five members and the line number", line);

    const json& inputs = object["inputs"];
    FuzzCheck(inputs.is_object() && inputs.size() == InputFields.size(), "nine inputs", line);
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const json& input = inputs[std::string(InputFields[i].name)];
        FuzzCheck(calculation.inputs[i] ? SameNumber(input, *calculation.inputs[i])
                                        : input.is_null(),
                  "each input is the reference's stored double, or null", line);
    }

    const json& values = object["values"];
    FuzzCheck(values.is_array() && values.size() == calculation.values.size(),
              "as many published values as the reference", line);
    for (std::size_t i = 0; i < calculation.values.size(); ++i) {
        const TReferenceValue& published = calculation.values[i];
        const TValueId id{published.caseNumber, static_cast<TResultField>(published.field)};
        const json& value = values[i];
        FuzzCheck(
            value["field"] == "Edit" + std::to_string(ResultFieldNumber(id)) &&
                (id.caseNumber == 0 ? value["case"].is_null() : value["case"] == id.caseNumber) &&
                value["name"] == ResultFieldName(id.field) && value["text"] == published.text &&
                SameNumber(value["value"], published.value),
            "each value the reference's, with its field, case, name and text", line);
    }

    const json& message = object["message"];
    FuzzCheck(calculation.validityMessage ? message == *calculation.validityMessage
                                          : message.is_null(),
              "the validity message, or null", line);
    const json& error = object["error"];
    if (!calculation.errorClass) {
        FuzzCheck(error.is_null(), "no error, null", line);
        return;
    }
    FuzzCheck(error.is_object() && error.size() == 2 && error["class"] == *calculation.errorClass,
              "the reference's error class", line);
    // The library's own writer is the reference of the replacement of broken UTF-8.
    FuzzCheck(error["message"] ==
                  json::parse(json(*calculation.errorMessage)
                                  .dump(-1, ' ', false, json::error_handler_t::replace)),
              "the reference's error message, broken UTF-8 replaced", line);
}

// The rows of the sag-tension table at the temperatures of the design cases and between them,
// computed by the program, against the reference's.
void CheckSagTensionStates(const TReferenceCalculation& calculation, const std::string& line) {
    std::array<double, 9> stored;
    TLineInputs inputs;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        stored[i] = inputs.*InputFields[i].value = *calculation.inputs[i];
    for (const double T : {-40.0, -5.0, 0.0, 15.0, 40.0}) {
        const TReferenceState expected = ReferenceSagTensionState(stored, T);
        std::optional<std::string> errorClass;
        TSagTensionState state;
        try {
            state = ComputeSagTensionState(inputs, ComputeLoads(inputs), T);
        } catch (const Exception& error) {
            ResetFloatingPointUnit();
            errorClass = error.ClassName();
        }
        FuzzCheck(
            errorClass == expected.errorClass &&
                (errorClass || (SameBits(state.equation.K, expected.K) &&
                                SameBits(state.equation.B, expected.B) && state.H2 == expected.H2 &&
                                SameBits(state.Sag, expected.Sag))),
            "each state of the sag-tension table as the reference's",
            line + "\n  at " + std::to_string(T) + " degrees");
    }
}

bool HasControlCharacter(std::string_view text, std::string_view allowed) {
    return std::any_of(text.begin(), text.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 || byte == 0x7F) && allowed.find(c) == std::string_view::npos;
    });
}

void CheckTsv(const std::vector<std::string>& lines, const std::vector<json>& records) {
    FuzzCheck(lines.size() == records.size() + 1, "a header and one tsv line per record", "");
    FuzzCheck(Split(lines[0], '\t').size() == PublishedValueCount + 1, "40 names", lines[0]);
    for (std::size_t r = 0; r < records.size(); ++r) {
        const std::string& line = lines[r + 1];
        FuzzCheck(!HasControlCharacter(line, "\t"), "no control character but the tabs", line);
        const std::vector<std::string> fields = Split(line, '\t');
        const json& values = records[r]["values"];
        const bool complete = values.size() == PublishedValueCount;
        FuzzCheck(fields.size() == PublishedValueCount + (complete ? 0 : 1),
                  "39 fields, and the message when incomplete", line);
        for (std::size_t i = 0; i < PublishedValueCount; ++i)
            FuzzCheck(i < values.size() ? fields[i] == values[i]["text"] : fields[i].empty(),
                      "each field the text of its value", line);
        if (!complete)
            FuzzCheck(!fields.back().empty(), "an incomplete line has its message", line);
    }
}

void CheckTable(const std::string& table, const std::vector<json>& records) {
    FuzzCheck(!HasControlCharacter(table, "\n"), "no control character but line breaks", table);
    std::size_t reports = 0;
    for (const std::string& line : OutputLines(table))
        if (line == "Вводимые данные" || line.starts_with("line "))
            ++reports;
    FuzzCheck(reports == records.size(), "one report per record", table);
}

bool Incomplete(const json& record) {
    return record["values"].size() != PublishedValueCount;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t firstBreak = bytes.find('\n');
    const std::string commandLine = bytes.substr(0, firstBreak);
    const std::string input = firstBreak == std::string::npos ? "" : bytes.substr(firstBreak + 1);

    // The fuzzer picks no number of jobs: a thousand threads would only slow it down.
    std::vector<std::string> words;
    for (std::string word : Split(commandLine, ' ')) {
        word.resize(std::min(word.size(), word.find('\0'))); // as a C string ends
        if (!word.empty() && !word.starts_with("--jobs"))
            words.push_back(word);
    }

    words = WithoutFileOptions(words);

    std::vector<std::string> asGiven = words;
    asGiven.push_back("--jobs=1");
    const TRun given = Run(asGiven, input);
    FuzzCheck(given.status >= 0 && given.status <= 2, "exit status 0, 1 or 2", commandLine);
    // The html report is of one calculation, and tells one that is incomplete on errors.
    const bool html = given.output.starts_with("<!DOCTYPE html>") ||
                      given.errors.starts_with("strela-cli: no report: ");
    FuzzCheck((given.status == 2) == !given.errors.empty() || html,
              "a message exactly on a usage error", commandLine + "\n" + given.errors);
    // After a usage error, the help (also from "-h" among other short options) or the
    // version, there is nothing more to compare.
    if (given.status == 2 || html || given.output.starts_with("Mechanical design") ||
        given.output.starts_with("strela-cli "))
        return 0;

    // The same run in each format: any format words of the fuzzer's are replaced.
    std::vector<std::string> base;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--format" || words[i] == "--format=")
            ++i; // and its value, the next word
        else if (!words[i].starts_with("--format") && words[i] != "--header")
            base.push_back(words[i]);
    }
    const auto runIn = [&](const char* format, const char* jobs, const std::string& in) {
        std::vector<std::string> formatWords = base;
        formatWords.insert(formatWords.end(), {format, jobs});
        if (std::string_view(format) == "--format=tsv")
            formatWords.push_back("--header");
        TRun run = Run(formatWords, in);
        FuzzCheck((run.status == given.status || &in != &input) && run.errors.empty(),
                  "every format ends as the run as given", commandLine + " " + format);
        return run;
    };
    const TRun jsonRun = runIn("--format=json", "--jobs=1", input);
    // Without input lines a batch gives no record, NAME=TEXT arguments give one.
    const std::string noInput;
    const bool named = OutputLines(runIn("--format=json", "--jobs=1", noInput).output).size() == 1;

    std::vector<json> records;
    const std::vector<std::string> jsonLines = OutputLines(jsonRun.output);
    for (const std::string& line : jsonLines) {
        try {
            records.push_back(json::parse(line));
        } catch (const json::exception& error) {
            FuzzFailure("each line is valid JSON", std::string(error.what()) + "\n  " + line);
        }
    }
    if (named) {
        FuzzCheck(records.size() == 1, "NAME=TEXT arguments: one record", commandLine);
    } else {
        const char mark = MarkOf(words);
        const std::vector<TSplitLine> expected = SplitLines(input);
        FuzzCheck(records.size() == expected.size(), "one record per non-empty line", input);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TExpectedRecord record = Expected(expected[i], mark);
            CheckJsonLine(records[i], record, jsonLines[i]);
            if (record.calculation.values.size() == PublishedValueCount)
                CheckSagTensionStates(record.calculation, jsonLines[i]);
        }
    }
    FuzzCheck((given.status == 1) == std::any_of(records.begin(), records.end(), Incomplete),
              "exit status 1 exactly when a calculation is incomplete", commandLine);

    CheckTsv(OutputLines(runIn("--format=tsv", "--jobs=1", input).output), records);
    CheckTable(runIn("--format=table", "--jobs=1", input).output, records);
    FuzzCheck(runIn("--format=json", "--jobs=3", input).output == jsonRun.output,
              "three jobs write exactly what one writes", commandLine);
    return 0;
}
