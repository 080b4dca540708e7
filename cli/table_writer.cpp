#include "cli/table_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "numbers/numbers.h"
#include "report/captions.h"

#include <algorithm>

namespace {

using F = TResultField;

// The captions and their values line up in one column.
constexpr std::size_t CaptionWidth = 42;

std::size_t CharacterCount(std::string_view utf8) {
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

} // namespace

void TTableWriter::Write(const TCalculationRecord& record) {
    fields_.fill(std::nullopt);
    for (const TPublishedValue& published : record.values)
        fields_[ResultFieldNumber(published.id)] = NumberToText(published.value);

    if (record.lineError) {
        // No texts to show: the line number tells which line of the batch it was.
        output_ << "line " << record.line << ": " << ClosingMessage(record) << '\n';
        return;
    }
    WriteInputs(record);
    if (Shown(0, F::H1))
        WriteLoads();
    for (int caseNumber = 1; caseNumber <= static_cast<int>(DesignCases.size()); ++caseNumber) {
        if (Shown(caseNumber, F::FirstTemperature))
            WriteCase(caseNumber);
    }
    if (!record.Complete())
        output_ << ClosingMessage(record) << '\n';
}

void TTableWriter::WriteInputs(const TCalculationRecord& record) {
    output_ << InputHeading << '\n';
    for (std::size_t i = 0; i < InputCaptions.size(); ++i)
        Row(InputCaptions[i], VisibleText(record.texts[i].value_or("")));
}

void TTableWriter::WriteLoads() {
    output_ << ResultHeading << '\n';
    for (const auto& [field, caption] : LoadCaptions)
        Row(caption, Text(0, field));
}

void TTableWriter::WriteCase(int caseNumber) {
    output_ << '\n';
    output_ << FirstStateHeading(caseNumber) << "  " << StateLabel(caseNumber, F::FirstTemperature)
            << Text(caseNumber, F::FirstTemperature) << ' ' << StateLabel(caseNumber, F::FirstLoad)
            << Text(caseNumber, F::FirstLoad) << '\n';
    output_ << SecondStateHeading(caseNumber) << "  "
            << StateLabel(caseNumber, F::SecondTemperature)
            << Text(caseNumber, F::SecondTemperature) << ' '
            << StateLabel(caseNumber, F::SecondLoad) << Text(caseNumber, F::SecondLoad) << '\n';
    if (Shown(caseNumber, F::K))
        output_ << EquationOpening << Text(caseNumber, F::K) << EquationMiddle
                << Text(caseNumber, F::B) << EquationClosing << "  " << TensionLabel
                << Text(caseNumber, F::H2) << '\n';
    const TDesignCase& design = DesignCases[caseNumber - 1];
    if (design.Sag && Shown(caseNumber, F::Sag)) {
        output_ << SagCaption(caseNumber) << ' ' << Text(caseNumber, F::Sag);
        if (design.WireLength)
            output_ << WireLengthCaption << ' ' << Text(caseNumber, F::WireLength);
        output_ << '\n';
    }
}

void TTableWriter::Row(std::string_view caption, std::string_view text) {
    const std::size_t width = CharacterCount(caption);
    output_ << caption << std::string(width < CaptionWidth ? CaptionWidth - width : 1, ' ') << text
            << '\n';
}

bool TTableWriter::Shown(int caseNumber, TResultField field) const {
    return fields_[ResultFieldNumber({caseNumber, field})].has_value();
}

std::string TTableWriter::Text(int caseNumber, TResultField field) const {
    return fields_[ResultFieldNumber({caseNumber, field})].value_or("");
}
