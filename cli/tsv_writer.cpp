/*
 * Builds each line of tab-separated output in one reused string and hands it to the stream in a
 * single write, with header names taken in the order of PublicationOrder.
 */
#include "cli/tsv_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "cli/value_texts.h"
#include "numbers/numbers.h"
#include "report/results_line.h"

void TTsvWriter::Begin() {
    if (!header_)
        return;
    line_.clear();
    for (const TValueId id : PublicationOrder) {
        if (id.caseNumber != 0)
            line_ += "case" + std::to_string(id.caseNumber) + '.';
        line_ += ResultFieldName(id.field);
        line_ += '\t';
    }
    // Each name has already left a tab behind it, so this last one needs none.
    line_ += "message\n";
    output_ << line_;
}

void TTsvWriter::Write(const TCalculationRecord& record) {
    MakeValueTexts(texts_, record.values, mark_);
    line_.clear();
    AppendTabSeparatedResults(line_, texts_);
    if (!record.Complete())
        line_ += '\t' + ClosingMessage(record);
    line_ += '\n';
    output_ << line_;
}
