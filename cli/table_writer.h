// A report for a person that mirrors the main window: the input column, the seven loads and
// the four design blocks with the window's own captions, each equation in the window's form
// H2^3+(K)*H2^2-B=0. Only the rows that the calculation reached are written; the message
// that ended it, if any, closes the report. A line of a batch that gave no texts is told in
// one line with its number. Echoed texts show their control characters as escapes.
#pragma once

#include "calc/result_map.h"
#include "cli/record_writer.h"
#include "numbers/numbers.h"

#include <array>
#include <optional>

class TTableWriter : public TRecordWriter {
public:
    explicit TTableWriter(std::ostream& output) : output_(output) {}
    void Write(const TCalculationRecord& record) override;
    std::string_view Separator() const override { return "\n"; } // an empty line

private:
    void WriteInputs(const TCalculationRecord& record);
    void WriteLoads();
    void WriteCase(int caseNumber);
    // A row's caption and the spaces after it, before its value.
    void Row(std::string_view caption, std::size_t padding);
    bool Shown(int caseNumber, TResultField field) const;
    std::string_view Text(int caseNumber, TResultField field) const;

    std::ostream& output_;
    // The text of each result field of this record, by field number; empty if not reached.
    std::array<std::optional<TNumberText>, LastResultField + 1> fields_;
    std::string text_; // the record's text, written to the output at once
};
