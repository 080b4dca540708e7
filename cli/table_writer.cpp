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

constexpr std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The spaces between a caption and its value, counted once for each caption of a row.
constexpr std::size_t Padding(std::string_view caption) {
    const std::size_t width = CharacterCount(caption);
    return width < CaptionWidth ? CaptionWidth - width : 1;
}
constexpr auto InputPaddings = [] {
    std::array<std::size_t, InputCaptions.size()> paddings{};
    for (std::size_t i = 0; i < InputCaptions.size(); ++i)
        paddings[i] = Padding(InputCaptions[i]);
    return paddings;
}();
constexpr auto LoadPaddings = [] {
    std::array<std::size_t, LoadCaptions.size()> paddings{};
    for (std::size_t i = 0; i < LoadCaptions.size(); ++i)
        paddings[i] = Padding(LoadCaptions[i].second);
    return paddings;
}();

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
    for (std::size_t i = 0; i < InputCaptions.size(); ++i) {
        Row(InputCaptions[i], InputPaddings[i]);
        if (record.texts[i])
            AppendVisibleText(text_, *record.texts[i]);
        text_ += '\n';
    }
}

void TTableWriter::WriteLoads() {
    text_ += ResultHeading;
    text_ += '\n';
    for (std::size_t i = 0; i < LoadCaptions.size(); ++i) {
        Row(LoadCaptions[i].second, LoadPaddings[i]);
        text_ += Text(0, LoadCaptions[i].first);
        text_ += '\n';
    }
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

void TTableWriter::Row(std::string_view caption, std::size_t padding) {
    text_ += caption;
    text_.append(padding, ' ');
}

bool TTableWriter::Shown(int caseNumber, TResultField field) const {
    return fields_[FieldNumber(caseNumber, field)].has_value();
}

std::string_view TTableWriter::Text(int caseNumber, TResultField field) const {
    const std::optional<TNumberText>& text = fields_[FieldNumber(caseNumber, field)];
    return text ? text->View() : std::string_view();
}
