// Reads calculations from a stream, one line at a time: nine texts separated by single tabs.
#pragma once

#include "cli/input_texts.h"

#include <istream>
#include <string>

enum class TLineStatus {
    Inputs,          // a line of nine texts
    WrongFieldCount, // a non-empty line with fewer or more fields
    End,
};

class TLineReader {
public:
    explicit TLineReader(std::istream& input) : input_(input) {}

    // Skips empty lines. On Inputs, texts holds the nine texts of the line, each exactly as
    // written between the tabs. Only the line just read is kept, however long the input.
    TLineStatus Next(TInputTexts& texts);

    int LineNumber() const { return lineNumber_; } // 1-based, of the line last read
    int FieldCount() const { return fieldCount_; } // of the line last read

private:
    std::istream& input_;
    std::string line_;
    int lineNumber_ = 0;
    int fieldCount_ = 0;
};
