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

int FieldNumber(int caseNumber, F field) {
    return PublishedFieldNumber({caseNumber, field});
}

} // namespace

void TTableWriter::Write(const TCalculationRecord& record) {
    fields_.fill(std::nullopt);
    for (const TPublishedValue& published : record.values)
        fields_[FieldNumber(published.id.caseNumber, published.id.field)].emplace(published.value);

    text_.clear();
    if (record.lineError) {
        // No texts to show: the line number tells which line of the batch it was.
        text_ += "line " + std::to_string(record.line) + ": " + ClosingMessage(record) + '\n';
    } else {
        WriteInputs(record);
        if (Shown(0, F::H1))
            WriteLoads();
        for (int caseNumber = 1; caseNumber <= static_cast<int>(DesignCases.size()); ++caseNumber) {
            if (Shown(caseNumber, F::FirstTemperature))
                WriteCase(caseNumber);
        }
        if (!record.Complete())
            text_ += ClosingMessage(record) + '\n';
    }
    output_ << text_;
}

void TTableWriter::WriteInputs(const TCalculationRecord& record) {
    text_ += InputHeading;
    text_ += '\n';
    for (std::size_t i = 0; i < InputCaptions.size(); ++i)
        Row(InputCaptions[i], VisibleText(record.texts[i].value_or("")));
}

void TTableWriter::WriteLoads() {
    text_ += ResultHeading;
    text_ += '\n';
    for (const auto& [field, caption] : LoadCaptions)
        Row(caption, Text(0, field));
}

void TTableWriter::WriteCase(int caseNumber) {
    const auto state = [&](std::string_view heading, F temperature, F load) {
        text_ += heading;
        text_ += "  ";
        text_ += StateLabel(caseNumber, temperature);
        text_ += Text(caseNumber, temperature);
        text_ += ' ';
        text_ += StateLabel(caseNumber, load);
        text_ += Text(caseNumber, load);
        text_ += '\n';
    };
    text_ += '\n';
    state(FirstStateHeading(caseNumber), F::FirstTemperature, F::FirstLoad);
    state(SecondStateHeading(caseNumber), F::SecondTemperature, F::SecondLoad);
    if (Shown(caseNumber, F::K)) {
        text_ += EquationOpening;
        text_ += Text(caseNumber, F::K);
        text_ += EquationMiddle;
        text_ += Text(caseNumber, F::B);
        text_ += EquationClosing;
        text_ += "  ";
        text_ += TensionLabel;
        text_ += Text(caseNumber, F::H2);
        text_ += '\n';
    }
    const TDesignCase& design = DesignCases[caseNumber - 1];
    if (design.Sag && Shown(caseNumber, F::Sag)) {
        text_ += SagCaption(caseNumber);
        text_ += ' ';
        text_ += Text(caseNumber, F::Sag);
        if (design.WireLength) {
            text_ += WireLengthCaption;
            text_ += ' ';
            text_ += Text(caseNumber, F::WireLength);
        }
        text_ += '\n';
    }
}

void TTableWriter::Row(std::string_view caption, std::string_view text) {
    const std::size_t width = CharacterCount(caption);
    text_ += caption;
    text_.append(width < CaptionWidth ? CaptionWidth - width : 1, ' ');
    text_ += text;
    text_ += '\n';
}

bool TTableWriter::Shown(int caseNumber, TResultField field) const {
    return fields_[FieldNumber(caseNumber, field)].has_value();
}

std::string_view TTableWriter::Text(int caseNumber, TResultField field) const {
    const std::optional<TNumberText>& text = fields_[FieldNumber(caseNumber, field)];
    return text ? text->View() : std::string_view();
}
