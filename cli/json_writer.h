// JSON Lines: one object per calculation, on one line, in valid UTF-8.
//
// {"line": 1, "inputs": {"A": 0.00012, ...}, "values": [{"field": "Edit10", "case": 1,
// "name": "FirstTemperature", "text": "-40", "value": -40}, ...], "message": null,
// "error": null}
#pragma once

#include "cli/record_writer.h"

#include <vector>

class TJsonWriter : public TRecordWriter {
public:
    TJsonWriter(std::ostream& output, char mark) : output_(output), mark_(mark) {}
    void Write(const TCalculationRecord& record) override;

private:
    std::ostream& output_;
    char mark_;
    std::vector<char> buffer_; // the record's text, kept for the next record
};

// A JSON string of the text; each maximal part of an ill-formed UTF-8 sequence becomes one
// U+FFFD (session/utf8_text.h).
std::string JsonString(const std::string& text);

// The shortest JSON number that reads back to exactly this double, of those as short the
// nearest to it (cli/json_number.h); whole numbers below 10^15 without a fraction ("-40",
// "-0"), others as 0.0001, 1.92e-05 or 1e+20; "null" for an infinity or NaN.
std::string JsonNumber(double value);
