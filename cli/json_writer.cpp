#include "cli/json_writer.h"

#include "calc/result_map.h"
#include "numbers/numbers.h"

#include <nlohmann/json.hpp>

std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonNumber(double value) {
    // The library writes a whole number as "40.0"; the ".0" carries nothing.
    std::string text = nlohmann::json(value).dump();
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

namespace {

std::string OrNull(const std::optional<double>& value) {
    return value ? JsonNumber(*value) : "null";
}

} // namespace

void TJsonWriter::Write(const TCalculationRecord& record) {
    line_ = "{\"line\": " + std::to_string(record.line) + ", \"inputs\": {";
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        if (i > 0)
            line_ += ", ";
        line_ += '"' + std::string(InputFields[i].name) + "\": " + OrNull(record.inputs[i]);
    }
    line_ += "}, \"values\": [";
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        const TPublishedValue& published = record.values[i];
        if (i > 0)
            line_ += ", ";
        line_ += "{\"field\": \"Edit" + std::to_string(ResultFieldNumber(published.id)) +
                 "\", \"case\": " +
                 (published.id.caseNumber == 0 ? "null" : std::to_string(published.id.caseNumber)) +
                 ", \"name\": \"" + ResultFieldName(published.id.field) +
                 "\", \"text\": " + JsonString(NumberToText(published.value)) +
                 ", \"value\": " + JsonNumber(published.value) + "}";
    }
    line_ += "], \"message\": ";
    line_ += record.validityMessage ? JsonString(*record.validityMessage) : "null";
    line_ += ", \"error\": ";
    if (record.error)
        line_ += "{\"class\": " + JsonString(record.error->className) +
                 ", \"message\": " + JsonString(record.error->message) + "}";
    else
        line_ += "null";
    line_ += "}\n";
    output_ << line_;
}
