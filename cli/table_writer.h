// A report for a person that mirrors the main window: the input column, the seven loads and
// the four design blocks with the window's own captions, each equation in the window's form
// H2^3+(K)*H2^2-B=0. Only the rows that the calculation reached are written; the message
// that ended it, if any, closes the report. A line of a batch that gave no texts is told in
// one line with its number. Echoed texts show their control characters as escapes.
#pragma once

#include "cli/record_writer.h"
#include "numbers/numbers.h"

#include <vector>

class TTableWriter : public TRecordWriter {
public:
    TTableWriter(std::ostream& output, char mark) : output_(output), mark_(mark) {}
    void Write(const TCalculationRecord& record) override;
    std::string_view Separator() const override { return "\n"; } // an empty line

private:
    void WriteCompleteResults(const TCalculationRecord& record);

    std::ostream& output_;
    char mark_;
    std::string text_;               // the record's text, written to the output at once
    std::vector<char> results_;      // the results of a complete calculation, before they join it
    std::vector<TNumberText> texts_; // the texts of its values
};
