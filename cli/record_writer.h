// Writes each calculation record to the output in one of the four formats of records; html
// is the report of one calculation or one file of reports for each (cli/html_report.h,
// cli/report_files.h), inputs the inputs file of one calculation (cli/inputs_option.h).
#pragma once

#include "cli/calculation_record.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

enum class TOutputFormat { Table, Tsv, Json, Html, Inputs, Links };

// What a writer may be asked beyond its format.
struct TWriterOptions {
    bool tsvHeader = false; // a first line naming the columns of tsv
    std::string baseUrl;    // what the links stand on, before their "#"
};

class TRecordWriter {
public:
    virtual ~TRecordWriter() = default;
    virtual void Begin() {} // before the first record, even when none comes
    virtual void Write(const TCalculationRecord& record) = 0;
    virtual void End() {} // after the last record
    // What stands between two records of a batch; records are written without it so that
    // each one's text stands alone.
    virtual std::string_view Separator() const { return {}; }
};

// Nothing for Html and Inputs. Numbers are written with decimal mark `mark`.
std::unique_ptr<TRecordWriter> MakeRecordWriter(TOutputFormat format, std::ostream& output,
                                                char mark, const TWriterOptions& options = {});

// The message that ends an incomplete calculation in the table and tsv formats: the
// validity message unchanged, an error as the error box shows it, as a visible text.
std::string ClosingMessage(const TCalculationRecord& record);

// The text with each control character shown as an escape: \t, \r, \n, and \xNN for the
// others, so that a text echoed in a message keeps to one line and one field and shows
// which character it holds. Every other byte stays as it is.
std::string VisibleText(std::string_view text);
// The same appended to a text.
void AppendVisibleText(std::string& visible, std::string_view text);
