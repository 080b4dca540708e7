/*
 * Writes exactly one line per record, built from its texts and titles and not from computed
 * results.
 */
#include "cli/links_writer.h"

#include "cli/inputs_option.h"
#include "session/inputs_link.h"

void TLinksWriter::Write(const TCalculationRecord& record) {
    if (record.lineError)
        output_ << "line " << record.line << ": " << *record.lineError;
    else
        output_ << InputsLink(baseUrl_, KeptWorkOf(record.texts, record.titles, mark_));
    output_ << '\n';
}
