#include "cli/table_writer.h"

#include "calc/calculation_run.h"
#include "calc/result_map.h"
#include "ui/texts/number_text.h"

#include <algorithm>

namespace {

using F = TResultField;

// The captions of the main window. Label1 ends in the Cyrillic letter А, and Label14, the
// "Т2=" of the first block, begins with the Cyrillic letter Т.
constexpr std::string_view InputHeading = "Вводимые данные";
constexpr std::array<std::string_view, 9> InputCaptions{
    "Введите сечение провода, А",
    "Введите растояние между опорами, L",
    "Введите скоростной напор ветра, P",
    "Введите толщину слоя льда, dL",
    "Введите расчётный диаметр провода, D",
    "Введите расчётный вес провода, Q1",
    "Введите допустимое напряжение, sigma",
    "Введите модуль упругости, E",
    "Введите температурный коэффоциент, alfa",
};
constexpr std::string_view ResultHeading = "Результат расчёта ";
constexpr std::array<std::pair<F, std::string_view>, 7> LoadCaptions{{
    {F::H1, "Допустимое напряжение H1"},
    {F::DDL, "Диаметр провода с учётом обледенения DDL"},
    {F::AL, "Площадь поперечного сечения льда AL"},
    {F::Qlda, "Нагрузка от льда на 1 м провода Qlda"},
    {F::Qgor, "Горизонтальная нагрузка от ветра Qgor"},
    {F::Qvert, "Вертикальная нагрузка Qvert"},
    {F::Q2, "Полная нагрузка Q2"},
}};
constexpr std::array<std::string_view, DesignCases.size()> CaseOrdinals{"1-го", "2-го", "3-го",
                                                                        "4-го"};
constexpr std::array<std::string_view, DesignCases.size()> SagCaptions{
    "",
    "Для второго случая стрела провисания равна",
    "Для третьего случая стрела провисания равна",
    "Для четвёртого случая стрела провисания равна",
};
constexpr std::string_view WireLengthCaption = ", а длина провода равна";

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

    if (!first_)
        output_ << '\n';
    first_ = false;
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
        Row(InputCaptions[i], record.texts[i].value_or(""));
}

void TTableWriter::WriteLoads() {
    output_ << ResultHeading << '\n';
    for (const auto& [field, caption] : LoadCaptions)
        Row(caption, Text(0, field));
}

void TTableWriter::WriteCase(int caseNumber) {
    const std::string_view ordinal = CaseOrdinals[caseNumber - 1];
    output_ << '\n';
    output_ << "Температура первого состояния для " << ordinal
            << " пункта  T1=" << Text(caseNumber, F::FirstTemperature)
            << " при Q1=" << Text(caseNumber, F::FirstLoad) << '\n';
    output_ << "Температура второго состояния для " << ordinal << " пункта  "
            << (caseNumber == 1 ? "Т2=" : "T2=") << Text(caseNumber, F::SecondTemperature)
            << " при Q2=" << Text(caseNumber, F::SecondLoad) << '\n';
    if (Shown(caseNumber, F::K))
        output_ << "H2^3+(" << Text(caseNumber, F::K) << ")*H2^2-" << Text(caseNumber, F::B)
                << "=0  H2=" << Text(caseNumber, F::H2) << '\n';
    const TDesignCase& design = DesignCases[caseNumber - 1];
    if (design.Sag && Shown(caseNumber, F::Sag)) {
        output_ << SagCaptions[caseNumber - 1] << ' ' << Text(caseNumber, F::Sag);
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
