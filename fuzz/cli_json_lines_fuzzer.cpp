// The command line's batch reading and its JSON Lines on arbitrary bytes. The line reader
// must give what splitting the bytes at line breaks and tabs gives; the JSON writer must
// give, for every calculation, one line of valid JSON (UTF-8 whatever the texts hold) that
// carries the record itself: its line number, the stored inputs and every published value
// exactly, each value's field, name and shown text, the message and the error.
#include "calc/result_map.h"
#include "cli/calculation_record.h"
#include "cli/json_writer.h"
#include "cli/line_reader.h"
#include "fuzz_check.h"
#include "ui/texts/decimal_mark.h"
#include "ui/texts/number_text.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

// The non-empty lines of the bytes, without a CR before the line break, each split at tabs.
struct TSplitLine {
    // Counted from 1, with the empty lines counted too though they are not kept.
    int number;
    std::vector<std::string> fields;
};

std::vector<TSplitLine> SplitLines(std::string_view bytes) {
    std::vector<TSplitLine> lines;
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a line break takes all that is left; npos + 1 would wrap to 0,
        // remove nothing and keep the loop going for ever.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        // Just one CR is taken off, and a line of a CR alone becomes empty and is skipped.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        TSplitLine split{number, {}};
        // Empty fields are kept: a line of one tab gives two of them. After the last tab the
        // length runs past the end, and substr cuts it to what is left.
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            split.fields.emplace_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        lines.push_back(std::move(split));
    }
    return lines;
}

// dump throws type_error on a string that is not valid UTF-8, so the library itself serves as the
// test.
bool IsUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// A number of the line read back: JSON gives the double itself (its sign of zero aside).
bool SameNumber(const json& number, double value) {
    // A NaN equals nothing, so a published one would fail the check.
    return number.is_number() && number.get<double>() == value;
}

void CheckJsonLine(const std::string& written, const TCalculationRecord& record) {
    const std::string line = "line " + std::to_string(record.line) + ": " + written;
    // The first line break must be the last character, which rules out both a missing one and a
    // second one.
    FuzzCheck(!written.empty() && written.find('\n') == written.size() - 1,
              "one calculation, one line", line);
    json object;
    try {
        object = json::parse(written);
    } catch (const json::exception& error) {
        FuzzFailure("the line is valid JSON", std::string(error.what()) + "\n  " + line);
    }
    // The size is tested before object["line"] is read, because [] on an object that is not const
    // adds a missing member as null and would change the count.
    FuzzCheck(object.is_object() && object.size() == 5 && object["line"] == record.line,
              "the object has its five members and the line number", line);

    const json& inputs = object["inputs"];
    FuzzCheck(inputs.is_object() && inputs.size() == InputFields.size(), "nine inputs", line);
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const json& input = inputs[std::string(InputFields[i].name)];
        FuzzCheck(record.inputs[i] ? SameNumber(input, *record.inputs[i]) : input.is_null(),
                  "each input is the stored double, or null", line);
    }

    const json& values = object["values"];
    FuzzCheck(values.is_array() && values.size() == record.values.size(), "every published value",
              line);
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        const TPublishedValue& published = record.values[i];
        const json& value = values[i];
        // Case 0 marks a load, which belongs to no design case, so its "case" must be null.
        const bool isLoad = published.id.caseNumber == 0;
        FuzzCheck(
            value["field"] == "Edit" + std::to_string(ResultFieldNumber(published.id)) &&
                (isLoad ? value["case"].is_null() : value["case"] == published.id.caseNumber) &&
                value["name"] == ResultFieldName(published.id.field) &&
                value["text"] == NumberToText(published.value) &&
                SameNumber(value["value"], published.value),
            "each value with its field, case, name, text and exact value", line);
    }

    const json& message = object["message"];
    FuzzCheck(record.validityMessage ? message == *record.validityMessage : message.is_null(),
              "the validity message, or null", line);
    const json& error = object["error"];
    if (!record.error) {
        FuzzCheck(error.is_null(), "no error, null", line);
        return;
    }
    FuzzCheck(error.is_object() && error.size() == 2 && error["class"] == record.error->className &&
                  error["message"].is_string(),
              "the error's class and message", line);
    // JSON text cannot carry other bytes unchanged, so for a message that is not UTF-8 only its
    // being a string is checked.
    if (IsUtf8(record.error->message))
        FuzzCheck(error["message"] == record.error->message, "a UTF-8 message as it is", line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The mark is fixed so that the outcome depends on the bytes alone.
    DecimalMark = '.';
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<TSplitLine> expectedLines = SplitLines(bytes);

    std::istringstream input(bytes);
    TLineReader reader(input);
    TCalculationRecord record;
    std::ostringstream output;
    TJsonWriter writer(output);
    for (const TSplitLine& expected : expectedLines) {
        // One call for each expected line: the reader has to pass over the empty lines by itself,
        // and its line number shows whether it counted them.
        const TLineStatus status = reader.Next(record.texts);
        const bool nine = expected.fields.size() == InputFields.size();
        FuzzCheck(status == (nine ? TLineStatus::Inputs : TLineStatus::WrongFieldCount) &&
                      reader.LineNumber() == expected.number &&
                      reader.FieldCount() == static_cast<int>(expected.fields.size()),
                  "the reader finds each non-empty line, its number and its fields",
                  "line " + std::to_string(expected.number));
        // A line with another number of fields gives nothing to calculate, but the reader must
        // still go on to the line after it.
        if (!nine)
            continue;
        for (std::size_t i = 0; i < InputFields.size(); ++i)
            FuzzCheck(record.texts[i] == expected.fields[i], "each text as written between tabs",
                      "line " + std::to_string(expected.number));

        record.line = reader.LineNumber();
        Calculate(record);
        // The earlier record is cleared away, since CheckJsonLine expects the text of one record
        // with a single line break.
        output.str("");
        writer.Write(record);
        CheckJsonLine(output.str(), record);
    }
    // Empty lines at the end must lead here as well, and for input with no other lines this is the
    // first call of the reader.
    FuzzCheck(reader.Next(record.texts) == TLineStatus::End, "nothing after the last line", "");
    return 0;
}
