#include "cli/tsv_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "ui/texts/number_text.h"

#include <algorithm>
#include <vector>

namespace {

// Every value that a complete calculation publishes, in the order of its fields.
std::vector<TValueId> PublishedValueIds() {
    using F = TResultField;
    std::vector<TValueId> ids;
    for (const F load : {F::H1, F::DDL, F::AL, F::Qlda, F::Qgor, F::Qvert, F::Q2})
        ids.push_back({0, load});
    for (int caseNumber = 1; caseNumber <= static_cast<int>(DesignCases.size()); ++caseNumber) {
        const TDesignCase& design = DesignCases[caseNumber - 1];
        for (const F field : {F::FirstTemperature, F::FirstLoad, F::SecondTemperature,
                              F::SecondLoad, F::K, F::B, F::H2})
            ids.push_back({caseNumber, field});
        if (design.Sag)
            ids.push_back({caseNumber, F::Sag});
        if (design.WireLength)
            ids.push_back({caseNumber, F::WireLength});
    }
    std::sort(ids.begin(), ids.end(),
              [](TValueId a, TValueId b) { return ResultFieldNumber(a) < ResultFieldNumber(b); });
    return ids;
}

} // namespace

void TTsvWriter::Begin() {
    if (!header_)
        return;
    line_.clear();
    for (const TValueId id : PublishedValueIds()) {
        if (id.caseNumber != 0)
            line_ += "case" + std::to_string(id.caseNumber) + '.';
        line_ += ResultFieldName(id.field);
        line_ += '\t';
    }
    line_ += "message\n";
    output_ << line_;
}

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
