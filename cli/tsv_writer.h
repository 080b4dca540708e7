// One line per calculation: the texts of Edit10 to Edit48 separated by tabs, and after them,
// when the calculation did not publish all of them, the message that ended it. Fields that
// the calculation did not reach are empty, so every text keeps its column.
#pragma once

#include "cli/record_writer.h"

class TTsvWriter : public TRecordWriter {
public:
    explicit TTsvWriter(std::ostream& output) : output_(output) {}
    void Write(const TCalculationRecord& record) override;

private:
    std::ostream& output_;
    std::string line_;
};
