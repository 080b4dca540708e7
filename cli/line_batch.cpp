/*
 * Turns the reader's lines into numbered records, a malformed line becoming a record with
 * lineError set rather than ending the batch; Count only ever raises the status.
 */
#include "cli/line_batch.h"

#include <algorithm>

bool TLineBatch::Read(TCalculationRecord& record) {
    const TLineStatus line = reader_.Next(record.texts, &record.titles);
    if (line == TLineStatus::End)
        return false;
    record.line = reader_.LineNumber();
    record.number = ++results_;
    record.lineError.reset();
    if (line != TLineStatus::Inputs)
        record.lineError = reader_.BadLineMessage();
    return true;
}

void TLineBatch::Count(const TCalculationRecord& record) {
    if (!record.Complete())
        status_ = std::max(status_, ExitIncomplete);
}
