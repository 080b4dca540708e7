// One link to the page per calculation: the base URL, "#" and the fragment that carries the
// calculation's nine texts, its title block's columns and the decimal mark in force. A line of
// a batch that gave no texts gives its line's number and why in place of its link
// ("line 12: 8 fields, expected 9 separated by tabs"), so that each link keeps the place of
// its line in the tsv results.
#pragma once

#include "cli/record_writer.h"

#include <string>

class TLinksWriter : public TRecordWriter {
public:
    TLinksWriter(std::ostream& output, char mark, std::string baseUrl)
        : output_(output), mark_(mark), baseUrl_(std::move(baseUrl)) {}
    void Write(const TCalculationRecord& record) override;

private:
    std::ostream& output_;
    char mark_;
    std::string baseUrl_;
};
