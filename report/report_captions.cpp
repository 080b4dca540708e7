/*
 * Chooses the Russian captions, units, names and sentences of the report, mostly by switches over
 * result fields and loads. The texts are literals or the names of published fields; only the two
 * statements that contain a decimal mark are built as strings. Symbols are given in plain form,
 * such as L_пров, and get their subscripts when WithNotation goes over the finished page.
 */
#include "report/report_captions.h"

#include "calc/published_fields.h"

TQuantityCaption QuantityOf(TResultField field) {
    switch (field) {
    case TResultField::H1:
        return {"Допустимое тяжение", "Н"};
    case TResultField::DDL:
        return {"Диаметр провода с гололёдом", "м"};
    case TResultField::AL:
        return {"Площадь сечения гололёда", "м²"};
    case TResultField::Qlda:
        return {"Нагрузка от гололёда", "Н/м"};
    case TResultField::Qgor:
        return {"Ветровая нагрузка", "Н/м"};
    case TResultField::Qvert:
        return {"Вертикальная нагрузка", "Н/м"};
    case TResultField::Q2:
        return {"Полная нагрузка", "Н/м"};
    // Both states share one caption for the temperature, and below one for the load, so the
    // caption alone does not tell which state is meant.
    case TResultField::FirstTemperature:
    case TResultField::SecondTemperature:
        return {"Температура", "°C"};
    case TResultField::FirstLoad:
    case TResultField::SecondLoad:
        return {"Нагрузка", "Н/м"};
    case TResultField::K:
        return {"Коэффициент уравнения состояния", "Н"};
    case TResultField::B:
        return {"Свободный член уравнения состояния", "Н³"};
    case TResultField::H2:
        return {"Тяжение во втором состоянии", "Н"};
    case TResultField::Sag:
        return {"Стрела провисания", "м"};
    case TResultField::WireLength:
        return {"Длина провода в пролёте", "м"};
    }
    // A field without a case above gets an empty caption and unit.
    return {"", ""};
}

std::string_view LoadSymbol(TLoadSource source) {
    switch (source) {
    case TLoadSource::Q1:
        return "Q1";
    case TLoadSource::Q2:
        return "Q2";
    case TLoadSource::Qvert:
        return "Qvert";
    }
    return "";
}

// Only what the load holds: no ice where the wall is zero, no wind where the pressure is.
std::string_view LoadName(TLoadSource source, const TLineInputs& inputs) {
    // Tested against zero, not for being positive: a negative wall still counts as ice here, and
    // NegativeInputWarnings reports it separately.
    const bool ice = inputs.dL != 0.0, wind = inputs.P != 0.0;
    switch (source) {
    case TLoadSource::Q1:
        return "собственный вес";
    case TLoadSource::Q2:
        return ice && wind ? "гололёд с ветром"
               : ice       ? "гололёд без ветра"
               : wind      ? "ветер без гололёда"
                           : "собственный вес без гололёда и ветра";
    // The vertical load leaves the wind out, so the pressure has no part in its name.
    case TLoadSource::Qvert:
        return ice ? "гололёд без ветра" : "собственный вес без гололёда";
    }
    return "";
}

std::string_view ValueSymbol(TResultField field) {
    switch (field) {
    case TResultField::Sag:
        return "f";
    case TResultField::WireLength:
        return "L_пров";
    default:
        return ResultFieldName(field);
    }
}

std::string_view TimesWord(long long number) {
    // 22 ends in 2 and takes "раза", but 12 falls in the exception for 12 to 14 and takes "раз",
    // as do 5 and 11.
    const long long last = number % 10, lastTwo = number % 100;
    return last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) ? "раза" : "раз";
}

// The tests are strict, so zero gives no sentence; several negative inputs give several sentences,
// in this order.
std::vector<std::string_view> NegativeInputWarnings(const TLineInputs& inputs) {
    std::vector<std::string_view> warnings;
    if (inputs.dL < 0.0)
        warnings.push_back(
            "Толщина стенки гололёда отрицательна: нагрузки не имеют физического смысла.");
    if (inputs.P < 0.0)
        warnings.push_back(
            "Скоростной напор ветра отрицателен: нагрузки не имеют физического смысла.");
    if (inputs.L < 0.0)
        warnings.push_back("Длина пролёта отрицательна: пролёт не имеет физического смысла, "
                           "с критическими пролётами он не сравнивается.");
    return warnings;
}

std::string PrecisionStatement(char mark) {
    // Starting from a std::string makes + join text; a literal plus a char would move a pointer
    // instead.
    const std::string tenth = std::string("0") + mark + "1";
    const std::string hundredth = std::string("0") + mark + "01";
    return "Числа — с четырьмя значащими цифрами (целые — полностью, без порядка), σ — до " +
           tenth + " МПа, стрелы и длины — до " + hundredth + " м, тяжения — целыми, как найдены.";
}

std::string WindowTextsStatement(char mark) {
    return std::string("Числа случаев — тексты окна как есть (15 цифр, дефис-минус, 1") + mark +
           "92E-5), для сверки с окном.";
}
