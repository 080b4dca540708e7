// Reads the calculations of a batch from its bytes, one line at a time: nine texts separated
// by single tabs.
#pragma once

#include "cli/byte_input.h"
#include "cli/input_texts.h"

#include <cstdint>
#include <string>
#include <vector>

// The longest line that is read as texts, in bytes without its line break.
inline constexpr std::size_t LongestLine = 1024 * 1024;

enum class TLineStatus {
    Inputs,          // a line of nine texts
    WrongFieldCount, // a non-empty line with fewer or more fields
    TooLong,         // a line longer than LongestLine, which is not kept
    End,
};

class TLineReader {
public:
    explicit TLineReader(TByteInput& input) : input_(input), buffer_(64 * 1024) {}

    // Skips empty lines, and a UTF-8 byte-order mark at the very start of the input. On
    // Inputs, texts holds the nine texts of the line, each exactly as written between the
    // tabs; a CR before the line break belongs to the line break. Memory stays within the
    // longest line that is kept, however long the lines of the input. Throws
    // TInputOutputError when reading fails.
    TLineStatus Next(TInputTexts& texts);

    // Whether the bytes read so far hold another whole non-empty line, so that Next returns
    // without reading more.
    bool LineAtHand() const;

    std::int64_t LineNumber() const { return lineNumber_; } // 1-based, of the line last read
    std::size_t FieldCount() const { return fieldCount_; }  // of the line last read

    // Why the line last read gave no nine texts: "8 fields, expected 9 separated by tabs"
    // after WrongFieldCount, "line longer than 1048576 bytes" after TooLong.
    std::string BadLineMessage() const;

private:
    TLineStatus NextLine(TInputTexts& texts);
    bool ReadLine();
    void Keep(const char* bytes, std::size_t count);

    TByteInput& input_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the bytes of buffer_ not yet read: [begin_, end_)
    std::size_t end_ = 0;
    std::string line_;     // the line being read, without its line break
    bool tooLong_ = false; // the line outgrew what is kept, and line_ holds none of it
    TLineStatus status_ = TLineStatus::End; // of the line last read
    std::int64_t lineNumber_ = 0;
    std::size_t fieldCount_ = 0;
};
