// One line per calculation: the texts of Edit10 to Edit48 separated by tabs, and after them,
// when the calculation did not publish all of them, the message that ended it. Fields that
// the calculation did not reach are empty, so every text keeps its column. With the header,
// a first line names the columns as the JSON Lines name the values: "case1.FirstTemperature",
// ..., "H1", ..., "case4.Sag", then "message".
#pragma once

#include "cli/record_writer.h"
#include "numbers/numbers.h"

#include <string>
#include <vector>

class TTsvWriter : public TRecordWriter {
public:
    TTsvWriter(std::ostream& output, char mark, bool header)
        : output_(output), mark_(mark), header_(header) {}
    void Begin() override;
    void Write(const TCalculationRecord& record) override;

private:
    std::ostream& output_;
    char mark_;
    bool header_;
    std::vector<TNumberText> texts_; // kept for the next record, which then needs no memory
    std::string line_;
};
