// Reads the calculations of a batch from its bytes, one line at a time: nine texts separated
// by single tabs, or the columns that a header line names.
#pragma once

#include "cli/byte_input.h"
#include "cli/input_texts.h"
#include "report/report_parameter_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The longest line that is read as texts, in bytes without its line break.
inline constexpr std::size_t LongestLine = 1024 * 1024;

enum class TLineStatus {
    Inputs,          // a line of a text for each column
    WrongFieldCount, // a non-empty line with fewer or more fields
    TooLong,         // a line longer than LongestLine, which is not kept
    End,
};

// What one field of the batch's lines holds: an input, or a field of the report's title
// block (a row of the parameters' table with a TTitleRule).
struct TBatchColumn {
    std::size_t input = 0;                    // the input's index, when row is none
    const TReportParameterRow* row = nullptr; // the title block's field
    std::size_t rowIndex = 0;                 // its place in ReportParameterRows
};

class TLineReader {
public:
    explicit TLineReader(TByteInput& input);

    // Takes a header line, when the first non-empty line is one: a line of which a field is
    // the name of an input or of a field of the title block (no number text is either). Its
    // fields then name the columns of every line, in any order: each of the nine inputs and
    // any fields of the title block, each once. Without it the lines hold the nine inputs in
    // input order. Returns what is wrong with the header (an unknown or repeated name, an
    // input not named), or nothing. Called once, before the first Next.
    std::optional<std::string> ReadHeader();

    // Skips empty lines, and a UTF-8 byte-order mark at the very start of the input. On
    // Inputs, texts holds the nine texts of the line, each exactly as written between the
    // tabs, and titles the texts of the title block's columns (when titles is given); a
    // line of another field count fills the columns it has. A CR before the line break
    // belongs to the line break. Memory stays within the longest line that is kept, however
    // long the lines of the input. Throws TInputOutputError when reading fails.
    TLineStatus Next(TInputTexts& texts, TReportParameterTexts* titles = nullptr);

    // Whether the bytes read so far hold another whole non-empty line, so that Next returns
    // without reading more.
    bool LineAtHand() const;

    std::int64_t LineNumber() const { return lineNumber_; } // 1-based, of the line last read
    std::size_t FieldCount() const { return fieldCount_; }  // of the line last read
    const std::vector<TBatchColumn>& Columns() const { return columns_; }
    bool HasHeader() const { return hasHeader_; }
    // Whether the header names this field of the title block (a row's name).
    bool HasColumn(std::string_view name) const;

    // Why the line last read gave no texts: "8 fields, expected 9 separated by tabs" after
    // WrongFieldCount, "line longer than 1048576 bytes" after TooLong.
    std::string BadLineMessage() const;

private:
    TLineStatus NextLine();
    bool ReadLine();
    void Keep(const char* bytes, std::size_t count);
    // Calls f on each tab-separated field of line_.
    template <typename F>
    void ForEachField(F f) const {
        std::string_view rest = line_;
        for (std::size_t tab; (tab = rest.find('\t')) != std::string_view::npos;) {
            f(rest.substr(0, tab));
            rest.remove_prefix(tab + 1);
        }
        f(rest);
    }

    TByteInput& input_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the bytes of buffer_ not yet read: [begin_, end_)
    std::size_t end_ = 0;
    std::string line_;     // the line being read, without its line break
    bool tooLong_ = false; // the line outgrew what is kept, and line_ holds none of it
    bool pending_ = false; // line_ holds a line that ReadHeader read and Next has not given
    TLineStatus status_ = TLineStatus::End; // of the line last read
    std::int64_t lineNumber_ = 0;
    std::size_t fieldCount_ = 0;
    std::vector<TBatchColumn> columns_;
    bool hasHeader_ = false;
};
