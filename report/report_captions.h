// The report's own texts: its title, the captions of the quantities in the nominative with
// their SI units, the names of the loads and states. The window keeps its own captions
// (report/captions.h); these are written for the sheet a student hands in.
#pragma once

#include "calc/calculation_run.h"
#include "calc/published_value.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view ReportTitle =
    "Механический расчёт провода воздушной линии электропередачи";
inline constexpr std::string_view ReportSubtitle =
    "Расчёт провода в одном пролёте по уравнению состояния";

// The units are SI throughout, as the built-in weight of ice per unit volume implies.
// The one rule of the report's figures, in the mark in force.
std::string PrecisionStatement(char mark);
// What the figures of the design cases are: the window's own texts.
std::string WindowTextsStatement(char mark);

inline constexpr std::string_view UnitsStatement =
    "Все величины — в единицах СИ (м, м², Па, Н/м, Н, °C, 1/°C), как и встроенный удельный "
    "вес льда 9000 Н/м³.";

struct TQuantityCaption {
    std::string_view caption; // in the nominative, without the symbol
    std::string_view unit;    // empty for a number without a unit
};

// The nine inputs in the order of InputFields.
inline constexpr std::array<TQuantityCaption, 9> InputQuantities{{
    {"Сечение провода", "м²"},
    {"Длина пролёта", "м"},
    {"Скоростной напор ветра", "Па"},
    {"Толщина стенки гололёда", "м"},
    {"Расчётный диаметр провода", "м"},
    {"Собственный вес провода", "Н/м"},
    {"Допустимое напряжение", "Па"},
    {"Модуль упругости", "Па"},
    {"Температурный коэффициент расширения", "1/°C"},
}};

// The caption and unit of a load, or of a case's value: K in Н, B in Н³, H2 in Н, the sag
// and the length in м, the temperatures in °C, the loads in Н/м.
TQuantityCaption QuantityOf(TResultField field);

// The loads in their order of computation, the first three of them the quantities that the
// loads are derived from (H1, DDL, AL).
inline constexpr std::size_t DerivedQuantityCount = 3;
inline constexpr std::array<TResultField, 7> LoadFields{
    TResultField::H1,   TResultField::DDL,   TResultField::AL, TResultField::Qlda,
    TResultField::Qgor, TResultField::Qvert, TResultField::Q2};

// "Q1", "Q2", "Qvert": the symbol of a load that a design case takes.
std::string_view LoadSymbol(TLoadSource source);
// "собственный вес", "гололёд с ветром", "гололёд без ветра": what the load holds with these
// inputs ("ветер без гололёда" where the ice wall is zero).
std::string_view LoadName(TLoadSource source, const TLineInputs& inputs);

// The symbol of a published value as the report writes it: the sag f, the length L_пров, the
// others as the calculation names them.
std::string_view ValueSymbol(TResultField field);

// "раз" or "раза" after a whole number, as Russian agrees them: "в 2 раза", "в 5 раз".
std::string_view TimesWord(long long number);

// One plain sentence for each input whose negative value the loads or the span cannot mean;
// the numbers are still shown as computed.
std::vector<std::string_view> NegativeInputWarnings(const TLineInputs& inputs);
