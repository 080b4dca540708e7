/*
 * Picks the writer for a record format and makes texts fit to echo. ClosingMessage chooses a
 * record's message and passes it through VisibleText, which leaves the work to AppendVisibleText.
 * There control bytes become escapes, so that a message cannot break a line or a tsv field.
 */
#include "cli/record_writer.h"

#include "cli/json_writer.h"
#include "cli/links_writer.h"
#include "cli/table_writer.h"
#include "cli/tsv_writer.h"
#include "platform/error_text.h"

#include <algorithm>

std::unique_ptr<TRecordWriter> MakeRecordWriter(TOutputFormat format, std::ostream& output,
                                                char mark, const TWriterOptions& options) {
    switch (format) {
    case TOutputFormat::Table:
        return std::make_unique<TTableWriter>(output, mark);
    case TOutputFormat::Tsv:
        return std::make_unique<TTsvWriter>(output, mark, options.tsvHeader);
    case TOutputFormat::Json:
        return std::make_unique<TJsonWriter>(output, mark);
    case TOutputFormat::Links:
        // The links writer keeps a reference to output, which must therefore outlive it.
        return std::make_unique<TLinksWriter>(output, mark, options.baseUrl);
    case TOutputFormat::Html:
    case TOutputFormat::Inputs:
        break;
    }
    return nullptr;
}

std::string ClosingMessage(const TCalculationRecord& record) {
    // The validity message wins when a record holds both.
    if (record.validityMessage)
        return VisibleText(*record.validityMessage);
    if (record.error)
        return VisibleText(ErrorBoxText(record.error->message));
    return "";
}

std::string VisibleText(std::string_view text) {
    std::string visible;
    AppendVisibleText(visible, text);
    return visible;
}

void AppendVisibleText(std::string& visible, std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    // A text without control characters, as typed texts are, at once.
    if (std::none_of(text.begin(), text.end(), [](char c) {
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and count as below 0x20.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        })) {
        visible += text;
        return;
    }
    // Byte 0x1B, for example, has no short escape and becomes \x1b, from its high half 1 and low
    // half 0xB.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t')
            visible += "\\t";
        else if (c == '\r')
            visible += "\\r";
        else if (c == '\n')
            visible += "\\n";
        else if (byte < 0x20 || byte == 0x7F)
            visible += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
        else
            visible += c;
    }
}
