#include "cli/record_writer.h"

#include "cli/json_writer.h"
#include "cli/table_writer.h"
#include "cli/tsv_writer.h"
#include "ui/texts/error_text.h"

#include <algorithm>

std::unique_ptr<TRecordWriter> MakeRecordWriter(TOutputFormat format, std::ostream& output) {
    switch (format) {
    case TOutputFormat::Table:
        return std::make_unique<TTableWriter>(output);
    case TOutputFormat::Tsv:
        return std::make_unique<TTsvWriter>(output);
    case TOutputFormat::Json:
        return std::make_unique<TJsonWriter>(output);
    case TOutputFormat::Html:
        break;
    }
    return nullptr;
}

std::string ClosingMessage(const TCalculationRecord& record) {
    std::string message;
    if (record.validityMessage)
        message = *record.validityMessage;
    else if (record.error)
        message = ErrorBoxText(record.error->message);
    std::replace_if(
        message.begin(), message.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return message;
}
