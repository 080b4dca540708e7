// The whole of strela-cli on arbitrary bytes: the first line holds the command line (words
// separated by spaces), the rest is standard input. The options that name a file or a folder
// are left out, so that the tool reads and writes only the streams given here: the run as
// given must then end with a status of 0, 1 or 2 (never 3, a failed read or write), with a
// message exactly when it is 2. When it computes, the same run in each format must agree: one
// record for every non-empty line in input order (or one for NAME=TEXT arguments), the line's
// fields taken as the columns that a header line names; each JSON line valid and carrying
// exactly the calculation of its texts by the reference (the other Extended, each tension
// scanned step by step); each tsv line the texts of the JSON values and its message, with no
// control character; the table one report per record; each link its line's texts; the exit
// status 1 exactly when a record is incomplete; and three jobs writing exactly what one job
// writes. A wrong header is a usage error that says what is wrong with it.
#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "calc/sag_tension.h"
#include "cli/byte_input.h"
#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "cli/record_writer.h"
#include "cli/strela_cli.h"
#include "fuzz/reference_calculation.h"
#include "fuzz/utf8_reference.h"
#include "fuzz_check.h"
#include "fuzzed_pieces.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "platform/errors.h"
#include "platform/fpu.h"
#include "report/captions.h"
#include "report/report_parameter_texts.h"
#include "session/inputs_file.h"
#include "session/inputs_link.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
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
    std::vector<std::string> lines = Split<std::string>(output, '\n');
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
            lines.push_back({number, Split<std::string>(line, '\t')});
    }
    return lines;
}

// A column of a batch's lines: an input by its index, or a field of the report's title block.
struct TColumn {
    std::string_view name;
    std::optional<std::size_t> input;
};

// Every column that a header line may name: the nine inputs in input order, then the title
// block's fields in the order of the parameters' table.
const std::vector<TColumn> NameableColumns = [] {
    std::vector<TColumn> columns;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        columns.push_back({InputFields[i].name, i});
    for (const TReportParameterRow& row : ReportParameterRows)
        if (std::holds_alternative<TTitleRule>(row.rule))
            columns.push_back({row.name, std::nullopt});
    return columns;
}();
const std::vector<TColumn> PlainColumns(NameableColumns.begin(),
                                        NameableColumns.begin() + InputFields.size());

// The text with each control character as an escape: \t, \r, \n, \xNN.
std::string Visible(std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string visible;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\r' || c == '\n')
            visible += c == '\t' ? "\\t" : c == '\r' ? "\\r" : "\\n";
        else if (byte < 0x20 || byte == 0x7F)
            visible += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
        else
            visible += c;
    }
    return visible;
}

// The columns of a batch's lines. Without a header line they are the nine inputs in order. A
// first line with a field that names a column is the header: its fields then name the columns
// of every later line, each column once and every input among them, or it is wrong, and the
// first field that is not a column or repeats one (else the first input it leaves out) says
// why.
struct TLayout {
    bool header = false;
    std::vector<TColumn> columns;
    std::optional<std::string> wrong;
};

TLayout LayoutOf(const std::vector<TSplitLine>& lines) {
    const auto nameable = [](std::string_view name) {
        return std::find_if(NameableColumns.begin(), NameableColumns.end(),
                            [&](const TColumn& column) { return column.name == name; });
    };
    const auto namesAColumn = [&](const std::string& field) {
        return nameable(field) != NameableColumns.end();
    };
    TLayout layout;
    if (lines.empty() ||
        std::none_of(lines[0].fields.begin(), lines[0].fields.end(), namesAColumn)) {
        layout.columns = PlainColumns;
        return layout;
    }
    layout.header = true;
    const std::string where = "line " + std::to_string(lines[0].number) + ": ";
    std::set<std::string_view> named;
    for (const std::string& field : lines[0].fields) {
        if (!namesAColumn(field)) {
            std::string all;
            for (const TColumn& column : NameableColumns)
                all += (all.empty() ? "" : ", ") + std::string(column.name);
            layout.wrong =
                where + "unknown column '" + Visible(field) + "' (the columns are " + all + ")";
            return layout;
        }
        if (!named.insert(field).second) {
            layout.wrong = where + "the column '" + Visible(field) + "' is named twice";
            return layout;
        }
        layout.columns.push_back(*nameable(field));
    }
    for (const TInputField& input : InputFields)
        if (!named.contains(input.name)) {
            layout.wrong = where + "the header names no column '" + std::string(input.name) + "'";
            return layout;
        }
    return layout;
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

// The numbers of a JSON text by their JSON pointers, as written: the parser gives "-0" as the
// integer 0, and a number's bits must be the value's, the sign of zero included.
class TRawNumbers {
public:
    explicit TRawNumbers(std::string_view text) : text_(text) { Value(""); }

    // The number at the pointer, read to the nearest double, has the value's bits.
    bool Same(const std::string& pointer, double value) const {
        const auto found = numbers_.find(pointer);
        return found != numbers_.end() &&
               SameBits(std::strtod(found->second.c_str(), nullptr), value);
    }

private:
    void Blank() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    std::string String() {
        std::string key;
        for (++at_; text_[at_] != '"'; ++at_) {
            if (text_[at_] == '\\')
                key += text_[++at_];
            else
                key += text_[at_];
        }
        ++at_;
        return key;
    }
    // A valid JSON value, which the library's parser has read before.
    void Value(const std::string& pointer) {
        Blank();
        if (text_[at_] == '{' || text_[at_] == '[') {
            const bool object = text_[at_] == '{';
            ++at_;
            for (int index = 0;; ++index) {
                Blank();
                if (text_[at_] == '}' || text_[at_] == ']')
                    break;
                std::string member = std::to_string(index);
                if (object) {
                    member = String();
                    Blank();
                    ++at_; // the colon
                }
                Value(pointer + "/" + member);
                Blank();
                if (text_[at_] == ',')
                    ++at_;
            }
            ++at_;
        } else if (text_[at_] == '"') {
            String();
        } else {
            const std::size_t start = at_;
            while (at_ < text_.size() &&
                   std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos)
                ++at_;
            const std::string token(text_.substr(start, at_ - start));
            if (token != "null" && token != "true" && token != "false")
                numbers_[pointer] = token;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::map<std::string, std::string> numbers_;
};

// What the tool must have computed for a line of the batch: the texts of its columns, each
// input's in its place, and the calculation of the inputs.
struct TExpectedRecord {
    std::int64_t line;
    std::array<std::string, 9> inputs; // A to alfa
    TReportParameterTexts titles;      // the title block's columns that are not empty
    TReferenceCalculation calculation;
};

TExpectedRecord Expected(const TSplitLine& line, const std::vector<TColumn>& columns, char mark) {
    TExpectedRecord expected{line.number, {}, {}, {}};
    if (line.fields.size() != columns.size()) {
        expected.calculation.errorClass = "BadInputLine";
        expected.calculation.errorMessage =
            std::to_string(line.fields.size()) + (line.fields.size() == 1 ? " field" : " fields") +
            ", expected " + std::to_string(columns.size()) + " separated by tabs";
        return expected;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].input)
            expected.inputs[*columns[i].input] = line.fields[i];
        else
            SetReportParameterField(expected.titles, columns[i].name,
                                    utf8_reference::Replaced(line.fields[i]));
    }
    std::array<std::optional<std::string>, 9> texts;
    std::copy(expected.inputs.begin(), expected.inputs.end(), texts.begin());
    expected.calculation = CalculateReference(texts, mark);
    return expected;
}

void CheckJsonLine(const json& object, const TExpectedRecord& expected, const std::string& line) {
    const TReferenceCalculation& calculation = expected.calculation;
    const TRawNumbers raw(line);
    FuzzCheck(object.is_object() && object.size() == 5 && object["line"] == expected.line,
              "the object has its five members and the line number", line);

    const json& inputs = object["inputs"];
    FuzzCheck(inputs.is_object() && inputs.size() == InputFields.size(), "nine inputs", line);
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const json& input = inputs[std::string(InputFields[i].name)];
        FuzzCheck(calculation.inputs[i] ? raw.Same("/inputs/" + std::string(InputFields[i].name),
                                                   *calculation.inputs[i])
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
                value["name"] == ResultFieldName(id.field) &&
                value["text"] == utf8_reference::Replaced(published.text) &&
                raw.Same("/values/" + std::to_string(i) + "/value", published.value),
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
    FuzzCheck(Split<std::string>(lines[0], '\t').size() == PublishedValueCount + 1, "40 names",
              lines[0]);
    for (std::size_t r = 0; r < records.size(); ++r) {
        const std::string& line = lines[r + 1];
        FuzzCheck(!HasControlCharacter(line, "\t"), "no control character but the tabs", line);
        const std::vector<std::string> fields = Split<std::string>(line, '\t');
        const json& values = records[r]["values"];
        const bool complete = values.size() == PublishedValueCount;
        FuzzCheck(fields.size() == PublishedValueCount + (complete ? 0 : 1),
                  "39 fields, and the message when incomplete", line);
        for (std::size_t i = 0; i < PublishedValueCount; ++i)
            // JSON replaces what is not UTF-8 (a mark from 0x80 up); tsv keeps the bytes.
            FuzzCheck(i < values.size() ? utf8_reference::Replaced(fields[i]) == values[i]["text"]
                                        : fields[i].empty(),
                      "each field the text of its value", line);
        if (!complete)
            FuzzCheck(!fields.back().empty(), "an incomplete line has its message", line);
    }
}

// What ends an incomplete calculation's line or report: the validity message, or the error as
// its box shows it.
std::string ClosingText(const TReferenceCalculation& calculation) {
    if (calculation.validityMessage)
        return Visible(*calculation.validityMessage);
    if (calculation.errorClass) {
        // As the error box shows it: with a full stop after a message that ends in a
        // character above "." (a letter, a digit, a quote).
        const std::string& message = *calculation.errorMessage;
        const bool stop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
        return Visible(message + (stop ? "." : ""));
    }
    return "";
}

// The texts of the values that the reference published, by case and field.
class TShownTexts {
public:
    explicit TShownTexts(const TReferenceCalculation& calculation) {
        for (const TReferenceValue& value : calculation.values)
            texts_[{value.caseNumber, value.field}] = value.text;
    }
    bool Has(int caseNumber, TResultField field) const {
        return texts_.count({caseNumber, static_cast<int>(field)}) != 0;
    }
    std::string operator()(int caseNumber, TResultField field) const {
        const auto found = texts_.find({caseNumber, static_cast<int>(field)});
        return found == texts_.end() ? "" : found->second;
    }

private:
    std::map<std::pair<int, int>, std::string> texts_;
};

std::string ExpectedTsvHeader() {
    std::string header;
    for (const TValueId id : PublicationOrder)
        header += (id.caseNumber == 0 ? "" : "case" + std::to_string(id.caseNumber) + ".") +
                  ResultFieldName(id.field) + "\t";
    return header + "message";
}

std::string ExpectedTsvLine(const TReferenceCalculation& calculation) {
    std::string line;
    for (std::size_t i = 0; i < PublishedValueCount; ++i)
        line += (i == 0 ? "" : "\t") +
                (i < calculation.values.size() ? calculation.values[i].text : std::string());
    if (calculation.values.size() != PublishedValueCount)
        line += "\t" + ClosingText(calculation);
    return line;
}

// A caption padded to the column of the values, 42 characters, or one space after it.
std::string Row(std::string_view caption) {
    const auto characters = static_cast<std::size_t>(
        std::count_if(caption.begin(), caption.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return std::string(caption) + std::string(characters < 42 ? 42 - characters : 1, ' ');
}

// The table's report of a line: its inputs echoed, then the rows that the calculation reached,
// then what ended it.
std::string ExpectedTable(const TExpectedRecord& expected) {
    using F = TResultField;
    const TReferenceCalculation& calculation = expected.calculation;
    if (calculation.errorClass == "BadInputLine")
        return "line " + std::to_string(expected.line) + ": " + ClosingText(calculation) + "\n";
    std::string text(InputHeading);
    for (std::size_t i = 0; i < InputCaptions.size(); ++i)
        text += "\n" + Row(InputCaptions[i]) + Visible(expected.inputs[i]);
    text += "\n";
    const TShownTexts shown(calculation);
    if (shown.Has(0, F::H1)) {
        text += std::string(ResultHeading) + "\n";
        for (const auto& [field, caption] : LoadCaptions)
            text += Row(caption) + shown(0, field) + "\n";
    }
    for (int n = 1; n <= static_cast<int>(DesignCases.size()); ++n) {
        if (!shown.Has(n, F::FirstTemperature))
            continue;
        const auto state = [&](std::string_view heading, F temperature, F load) {
            return std::string(heading) + "  " + std::string(StateLabel(n, temperature)) +
                   shown(n, temperature) + " " + std::string(StateLabel(n, load)) + shown(n, load) +
                   "\n";
        };
        text += "\n" + state(FirstStateHeading(n), F::FirstTemperature, F::FirstLoad) +
                state(SecondStateHeading(n), F::SecondTemperature, F::SecondLoad);
        if (shown.Has(n, F::K))
            text += std::string(EquationOpening) + shown(n, F::K) + std::string(EquationMiddle) +
                    shown(n, F::B) + std::string(EquationClosing) + "  " +
                    std::string(TensionLabel) + shown(n, F::H2) + "\n";
        if (DesignCases[n - 1].Sag && shown.Has(n, F::Sag)) {
            text += std::string(SagCaption(n)) + " " + shown(n, F::Sag);
            if (DesignCases[n - 1].WireLength)
                text += std::string(WireLengthCaption) + " " + shown(n, F::WireLength);
            text += "\n";
        }
    }
    if (calculation.values.size() != PublishedValueCount)
        text += ClosingText(calculation) + "\n";
    return text;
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

// NAME=TEXT arguments give the one calculation in place of the input's lines.
constexpr std::string_view LinkBase = "https://example.org/strela/";

bool HasNamedInputs(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& word) {
        const std::string_view name = std::string_view(word).substr(0, word.find('='));
        return word.find('=') != std::string::npos &&
               std::any_of(InputFields.begin(), InputFields.end(),
                           [&](const TInputField& field) { return field.name == name; });
    });
}

// The one line of a run of one calculation from its input, when it has one.
std::optional<TSplitLine> TheOneLine(const std::vector<std::string>& words,
                                     const std::string& input) {
    const std::vector<TSplitLine> lines = SplitLines(input);
    if (HasNamedInputs(words) || lines.size() != 1)
        return std::nullopt;
    return lines[0];
}

std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '&'   ? "&amp;"
                   : c == '<' ? "&lt;"
                   : c == '>' ? "&gt;"
                   : c == '"' ? "&quot;"
                              : std::string(1, c);
    return escaped;
}

// A report of one line: every value of the design cases that the reference published, as its
// text; or, for a calculation that does not complete, no report and what ended it.
void CheckHtml(const TRun& run, const std::vector<std::string>& words, const std::string& input,
               char mark) {
    const std::optional<TSplitLine> line = TheOneLine(words, input);
    if (!line)
        return;
    const TReferenceCalculation calculation = Expected(*line, PlainColumns, mark).calculation;
    if (calculation.values.size() != PublishedValueCount) {
        // A line without nine texts is told by its number, as the reader words it.
        const std::string ended =
            calculation.errorClass == "BadInputLine"
                ? "line " + std::to_string(line->number) + ": " + *calculation.errorMessage
                : ClosingText(calculation);
        FuzzCheck(run.status == 1 && run.output.empty() &&
                      run.errors == "strela-cli: no report: " + ended + "\n",
                  "no report of an incomplete calculation, and what ended it", run.errors);
        return;
    }
    FuzzCheck(run.status == 0 && run.output.starts_with("<!DOCTYPE html>"),
              "a report of a calculation that completes", run.errors);
    // The design cases keep the window's texts; the report's other figures have their own
    // precision.
    for (const TReferenceValue& value : calculation.values)
        if (value.caseNumber != 0)
            FuzzCheck(run.output.find(">" + HtmlEscaped(value.text) + "<") != std::string::npos,
                      "the report shows each value of the design cases by its text", value.text);
}

// An inputs file of one line reads back as its texts, in the mark in force.
void CheckInputsFile(const TRun& run, const std::vector<std::string>& words,
                     const std::string& input, char mark) {
    const std::optional<TSplitLine> line = TheOneLine(words, input);
    if (run.status == 1) {
        FuzzCheck(line && line->fields.size() != InputFields.size() && run.output.empty() &&
                      run.errors ==
                          "strela-cli: no inputs file: line " + std::to_string(line->number) +
                              ": " + *Expected(*line, PlainColumns, mark).calculation.errorMessage +
                              "\n",
                  "no inputs file for a line without nine texts, and its number", run.errors);
        return;
    }
    const auto read = ReadInputsFile(run.output, mark);
    FuzzCheck(run.status == 0 && std::holds_alternative<TKeptWork>(read),
              "the inputs file written reads back", run.output);
    const TKeptWork& work = std::get<TKeptWork>(read);
    FuzzCheck(work.mark == mark, "the inputs file is in the mark in force", run.output);
    if (!line)
        return;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        FuzzCheck(work.inputs[i] == line->fields[i], "the inputs file holds the line's texts",
                  run.output);
}

// One link per line, or for a line without its columns its number and what is wrong; each link
// reads back as its line's texts of the inputs and of the title block decoded as UTF-8, in the
// mark in force.
void CheckLinks(const std::vector<std::string>& links, const std::vector<TExpectedRecord>& lines,
                std::string_view base, char mark) {
    FuzzCheck(links.size() == lines.size(), "one link per line", "");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].calculation.errorClass == "BadInputLine") {
            FuzzCheck(links[i] == "line " + std::to_string(lines[i].line) + ": " +
                                      *lines[i].calculation.errorMessage,
                      "a line without its columns told by its number in place of a link", links[i]);
            continue;
        }
        FuzzCheck(links[i].starts_with(std::string(base) + "#"), "a link opens with its base",
                  links[i]);
        const TKeptWork work =
            ReadInputsLinkFragment(std::string_view(links[i]).substr(base.size() + 1), mark);
        for (std::size_t f = 0; f < InputFields.size(); ++f)
            FuzzCheck(work.inputs[f] == utf8_reference::Replaced(lines[i].inputs[f]),
                      "a link reads back as its line's texts", links[i]);
        FuzzCheck(work.report == lines[i].titles,
                  "a link reads back as its line's title block, and nothing else", links[i]);
        FuzzCheck(work.mark == mark, "a link reads back in the mark in force", links[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t firstBreak = bytes.find('\n');
    const std::string commandLine = bytes.substr(0, firstBreak);
    const std::string input = firstBreak == std::string::npos ? "" : bytes.substr(firstBreak + 1);

    // The fuzzer picks no number of jobs: a thousand threads would only slow it down.
    std::vector<std::string> words;
    for (std::string word : Split<std::string>(commandLine, ' ')) {
        word.resize(std::min(word.size(), word.find('\0'))); // as a C string ends
        if (!word.empty() && !word.starts_with("--jobs"))
            words.push_back(word);
    }

    words = WithoutFileOptions(words);
    std::vector<std::string> asGiven = words;
    asGiven.push_back("--jobs=1");
    // The decimal mark that every run takes, by the tool's own reading of the command line as
    // run: an option left waiting for its value at the end takes "--jobs=1" for it.
    const char mark = MarkOf(asGiven);
    const TRun given = Run(asGiven, input);
    FuzzCheck(given.status >= 0 && given.status <= 2, "exit status 0, 1 or 2", commandLine);
    // The html report and the inputs file are of one calculation, and tell on errors a line
    // that gives none.
    const bool html = given.output.starts_with("<!DOCTYPE html>") ||
                      given.errors.starts_with("strela-cli: no report: ");
    const bool inputsFile = given.output.starts_with("strela-inputs ") ||
                            given.errors.starts_with("strela-cli: no inputs file: ");
    FuzzCheck((given.status == 2) == !given.errors.empty() || html || inputsFile,
              "a message exactly on a usage error", commandLine + "\n" + given.errors);
    if (given.status != 2 && html) {
        CheckHtml(given, words, input, mark);
        return 0;
    }
    if (given.status != 2 && inputsFile) {
        CheckInputsFile(given, words, input, mark);
        return 0;
    }
    const std::vector<TSplitLine> inputLines = SplitLines(input);
    const TLayout layout = LayoutOf(inputLines);
    // A usage error that the input alone makes, where the command line without it has none, is
    // a wrong header, told as what is wrong with it.
    if (given.status == 2 && layout.header && Run(asGiven, "").status != 2)
        FuzzCheck(layout.wrong && given.errors == "strela-cli: " + *layout.wrong + "\n",
                  "only a wrong header is refused, with what is wrong with it", given.errors);
    // After a usage error, the help (also from "-h" among other short options) or the
    // version, there is nothing more to compare.
    if (given.status == 2 || given.output.starts_with("Mechanical design") ||
        given.output.starts_with("strela-cli "))
        return 0;

    // The same run in each format: any format words of the fuzzer's are replaced, and the
    // base of the links that goes with one of them.
    std::vector<std::string> base;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--format" || words[i] == "--format=" || words[i] == "--base-url")
            ++i; // and its value, the next word
        else if (!words[i].starts_with("--format") && !words[i].starts_with("--base-url") &&
                 words[i] != "--header")
            base.push_back(words[i]);
    }
    const auto runIn = [&](const char* format, const char* jobs, const std::string& in) {
        std::vector<std::string> formatWords = base;
        formatWords.insert(formatWords.end(), {format, jobs});
        if (std::string_view(format) == "--format=tsv")
            formatWords.push_back("--header");
        if (std::string_view(format) == "--format=links")
            formatWords.push_back("--base-url=" + std::string(LinkBase));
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
    FuzzCheck(named || !layout.wrong, "a wrong header is a usage error", input);
    // The lines of data: those after the header.
    const std::vector<TSplitLine> lines =
        named ? std::vector<TSplitLine>()
              : std::vector<TSplitLine>(inputLines.begin() + (layout.header ? 1 : 0),
                                        inputLines.end());
    std::vector<TExpectedRecord> expected;
    if (named) {
        FuzzCheck(records.size() == 1, "NAME=TEXT arguments: one record", commandLine);
    } else {
        FuzzCheck(records.size() == lines.size(), "one record per non-empty line", input);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            expected.push_back(Expected(lines[i], layout.columns, mark));
            CheckJsonLine(records[i], expected[i], jsonLines[i]);
            if (expected[i].calculation.values.size() == PublishedValueCount)
                CheckSagTensionStates(expected[i].calculation, jsonLines[i]);
        }
    }
    FuzzCheck((given.status == 1) == std::any_of(records.begin(), records.end(), Incomplete),
              "exit status 1 exactly when a calculation is incomplete", commandLine);

    const std::string tsv = runIn("--format=tsv", "--jobs=1", input).output;
    const std::string table = runIn("--format=table", "--jobs=1", input).output;
    CheckTsv(OutputLines(tsv), records);
    CheckTable(table, records);
    if (!named) {
        // Byte for byte, from the reference's texts of the same values.
        std::string tsvExpected = ExpectedTsvHeader() + "\n", tableExpected;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            tsvExpected += ExpectedTsvLine(expected[i].calculation) + "\n";
            tableExpected += (i == 0 ? "" : "\n") + ExpectedTable(expected[i]);
        }
        FuzzCheck(tsv == tsvExpected, "the tsv lines byte for byte",
                  tsv + "\n  not\n" + tsvExpected);
        FuzzCheck(table == tableExpected, "the table byte for byte",
                  table + "\n  not\n" + tableExpected);
        CheckLinks(OutputLines(runIn("--format=links", "--jobs=1", input).output), expected,
                   LinkBase, mark);
    }
    // The inputs file is of one calculation, whose line no header precedes.
    if (!layout.header && lines.size() == 1 && lines[0].fields.size() == InputFields.size()) {
        std::vector<std::string> inputsWords = base;
        inputsWords.push_back("--format=inputs");
        const TRun inputs = Run(inputsWords, input);
        if (inputs.status == 0)
            CheckInputsFile(inputs, base, input, mark);
        else
            // A mark from 0x80 up (one byte of --decimal-mark) is no UTF-8 text either.
            FuzzCheck(inputs.status == 2 &&
                          inputs.errors.starts_with("strela-cli: no inputs file: ") &&
                          (!utf8_reference::WellFormed(std::string(1, mark)) ||
                           std::any_of(lines[0].fields.begin(), lines[0].fields.end(),
                                       [](const std::string& text) {
                                           return text.find('\r') != std::string::npos ||
                                                  !utf8_reference::WellFormed(text);
                                       })),
                      "an inputs file refused only for a text it cannot hold", inputs.errors);
    }
    FuzzCheck(runIn("--format=json", "--jobs=3", input).output == jsonRun.output,
              "three jobs write exactly what one writes", commandLine);
    return 0;
}
