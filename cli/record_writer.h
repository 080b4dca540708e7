// Writes each calculation record to the output in one of the three formats of records; the
// fourth, html, is the report of one calculation (cli/html_report.h).
#pragma once

#include "cli/calculation_record.h"

#include <memory>
#include <ostream>
#include <string>

enum class TOutputFormat { Table, Tsv, Json, Html };

class TRecordWriter {
public:
    virtual ~TRecordWriter() = default;
    virtual void Write(const TCalculationRecord& record) = 0;
};

// Nothing for Html.
std::unique_ptr<TRecordWriter> MakeRecordWriter(TOutputFormat format, std::ostream& output);

// The message that ends an incomplete calculation in the table and tsv formats: the
// validity message unchanged, an error as the error box shows it. Tabs and line breaks,
// which an input text from the command line may carry into a message, become spaces, so
// that the message keeps to one line and one field.
std::string ClosingMessage(const TCalculationRecord& record);
