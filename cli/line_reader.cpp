/*
 * Splits a byte stream into lines and their tab-separated fields, placed by a column list that is
 * either the inputs in their own order or what a header line names. Bytes pass from buffer_
 * through ReadLine and Keep into line_, where NextLine trims and checks them before Next hands out
 * the fields. status_ and fieldCount_ describe the latest line, and BadLineMessage words its
 * complaint from them, so it must be called before another line is read.
 */
#include "cli/line_reader.h"

#include "cli/record_writer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Room beside the longest line for a byte-order mark and a CR, which are not counted.
constexpr std::size_t LongestKept = LongestLine + ByteOrderMark.size() + 1;

// The column of that name: an input, or a field of the title block; none for another name.
std::optional<TBatchColumn> ColumnNamed(std::string_view name) {
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        if (InputFields[i].name == name)
            return TBatchColumn{.input = i};
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (ReportParameterRows[i].name == name &&
            std::holds_alternative<TTitleRule>(ReportParameterRows[i].rule))
            return TBatchColumn{.row = &ReportParameterRows[i], .rowIndex = i};
    return std::nullopt;
}

std::string ColumnNames() {
    std::string names;
    for (const TInputField& field : InputFields)
        names += (names.empty() ? "" : ", ") + std::string(field.name);
    for (const TReportParameterRow& row : ReportParameterRows)
        if (std::holds_alternative<TTitleRule>(row.rule))
            names += ", " + std::string(row.name);
    return names;
}

// input counts only where row is null; a title column leaves it unset, so two of those are
// compared by row alone.
bool SameColumn(const TBatchColumn& a, const TBatchColumn& b) {
    return a.row == b.row && (a.row != nullptr || a.input == b.input);
}

} // namespace

// Without a header these columns stay in force: the fields are the inputs in the order of
// InputFields, with no title fields.
TLineReader::TLineReader(TByteInput& input) : input_(input), buffer_(64 * 1024) {
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        columns_.push_back({.input = i});
}

std::optional<std::string> TLineReader::ReadHeader() {
    status_ = NextLine();
    pending_ = true; // the end of the input too: a terminal gives it only once
    if (status_ != TLineStatus::Inputs)
        return std::nullopt;
    std::vector<std::string_view> fields;
    ForEachField([&](std::string_view field) { fields.push_back(field); });
    // One known name is enough to make the line a header, so a misspelt name beside it is reported
    // below, while a line with no known name is left pending for Next.
    if (std::none_of(fields.begin(), fields.end(),
                     [](std::string_view field) { return ColumnNamed(field).has_value(); }))
        return std::nullopt; // a line of data
    pending_ = false;
    hasHeader_ = true;
    const std::string where = "line " + std::to_string(lineNumber_) + ": ";
    std::vector<TBatchColumn> columns;
    for (const std::string_view field : fields) {
        const std::optional<TBatchColumn> column = ColumnNamed(field);
        if (!column)
            return where + "unknown column '" + VisibleText(field) + "' (the columns are " +
                   ColumnNames() + ")";
        if (std::any_of(columns.begin(), columns.end(),
                        [&](const TBatchColumn& c) { return SameColumn(c, *column); }))
            return where + "the column '" + VisibleText(field) + "' is named twice";
        columns.push_back(*column);
    }
    // Title columns may be left out but inputs may not: a line with the right field count
    // therefore fills every input.
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        if (std::none_of(columns.begin(), columns.end(),
                         [&](const TBatchColumn& c) { return c.row == nullptr && c.input == i; }))
            return where + "the header names no column '" + std::string(InputFields[i].name) + "'";
    columns_ = std::move(columns);
    return std::nullopt;
}

// Answers for title columns only; an input's name gives false.
bool TLineReader::HasColumn(std::string_view name) const {
    return std::any_of(columns_.begin(), columns_.end(), [&](const TBatchColumn& column) {
        return column.row != nullptr && column.row->name == name;
    });
}

TLineStatus TLineReader::Next(TInputTexts& texts, TReportParameterTexts* titles) {
    if (!pending_)
        status_ = NextLine();
    pending_ = false;
    // Cleared before the early return, so that a line too long does not keep the titles of the
    // record before it.
    if (titles != nullptr)
        *titles = {};
    if (status_ == TLineStatus::End || status_ == TLineStatus::TooLong)
        return status_;
    fieldCount_ = 0;
    ForEachField([&](std::string_view field) {
        // Fields beyond the columns are counted but not stored, which lets BadLineMessage give the
        // real number. On a wrong count texts may already be partly overwritten.
        if (fieldCount_ < columns_.size()) {
            const TBatchColumn& column = columns_[fieldCount_];
            if (column.row == nullptr)
                texts[column.input] = field;
            else if (titles != nullptr)
                titles->typed[column.rowIndex] = {std::string(field)};
        }
        ++fieldCount_;
    });
    status_ = fieldCount_ == columns_.size() ? TLineStatus::Inputs : TLineStatus::WrongFieldCount;
    return status_;
}

std::string TLineReader::BadLineMessage() const {
    if (status_ == TLineStatus::TooLong)
        return "line longer than " + std::to_string(LongestLine) + " bytes";
    return std::to_string(fieldCount_) + (fieldCount_ == 1 ? " field" : " fields") + ", expected " +
           std::to_string(columns_.size()) + " separated by tabs";
}

// The next non-empty line into line_: Inputs for a line kept whole, TooLong or End.
TLineStatus TLineReader::NextLine() {
    while (ReadLine()) {
        ++lineNumber_;
        if (lineNumber_ == 1 && line_.starts_with(ByteOrderMark))
            line_.erase(0, ByteOrderMark.size());
        if (line_.ends_with('\r'))
            line_.pop_back();
        // Keep allows for a mark and a CR that this line may not have had, so the exact limit is
        // tested here, once both are gone.
        if (tooLong_ || line_.size() > LongestLine)
            return TLineStatus::TooLong;
        if (!line_.empty())
            return TLineStatus::Inputs;
    }
    return TLineStatus::End;
}

// Looks only at bytes already in buffer_: true means that Next can return a line without reading
// more input. An unfinished line does not count. A lone CR before the break is an empty line, as
// in NextLine.
bool TLineReader::LineAtHand() const {
    if (pending_)
        return true;
    std::string_view rest(buffer_.data() + begin_, end_ - begin_);
    // Empty lines are skipped, so they do not count.
    for (std::size_t lineBreak; (lineBreak = rest.find('\n')) != std::string_view::npos;) {
        if (lineBreak > 1 || (lineBreak == 1 && rest[0] != '\r'))
            return true;
        rest.remove_prefix(lineBreak + 1);
    }
    return false;
}
// The next line into line_, or tooLong_; false at the end of the input.
bool TLineReader::ReadLine() {
    line_.clear();
    tooLong_ = false;
    for (bool anyByte = false;; anyByte = true) {
        // Refilled only once every byte is used up, so a line spanning two reads loses nothing:
        // its first part is already in line_.
        if (begin_ == end_) {
            begin_ = 0;
            end_ = input_.Read(buffer_.data(), buffer_.size());
            if (end_ == 0)
                return anyByte; // the last line may lack its line break
        }
        const char* const start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* const lineBreak = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length =
            lineBreak ? static_cast<std::size_t>(lineBreak - start) : available;
        Keep(start, length);
        begin_ += lineBreak ? length + 1 : length;
        if (lineBreak)
            return true;
    }
}

void TLineReader::Keep(const char* bytes, std::size_t count) {
    if (tooLong_)
        return;
    // The rest of an overlong line is still read up to its break but dropped, so memory stays
    // bounded and the next line starts in the right place.
    if (line_.size() + count > LongestKept) {
        tooLong_ = true;
        line_.clear();
        return;
    }
    line_.append(bytes, count);
}
