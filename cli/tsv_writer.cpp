#include "cli/tsv_writer.h"

#include "ui/texts/number_text.h"

void TTsvWriter::Write(const TCalculationRecord& record) {
    line_.clear();
    for (std::size_t i = 0; i < PublishedValueCount; ++i) {
        if (i > 0)
            line_ += '\t';
        if (i < record.values.size())
            line_ += NumberToText(record.values[i].value);
    }
    if (!record.Complete())
        line_ += '\t' + ClosingMessage(record);
    line_ += '\n';
    output_ << line_;
}
