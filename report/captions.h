// The captions of the main window, for everything that shows its results elsewhere: the
// report, the copied results and the command line's table. The window itself takes them
// from its form; its test checks that both agree.
#pragma once

#include "calc/published_value.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::string_view WindowCaption =
    "Расчёт механических характеристик воздушных линий электропередач";

// The captions of the input rows, in the order of the input fields. The last letter of the
// first is the Cyrillic А.
inline constexpr std::string_view InputHeading = "Вводимые данные";
inline constexpr std::array<std::string_view, 9> InputCaptions{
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

inline constexpr std::string_view ResultHeading = "Результат расчёта ";
inline constexpr std::array<std::pair<TResultField, std::string_view>, 7> LoadCaptions{{
    {TResultField::H1, "Допустимое напряжение H1"},
    {TResultField::DDL, "Диаметр провода с учётом обледенения DDL"},
    {TResultField::AL, "Площадь поперечного сечения льда AL"},
    {TResultField::Qlda, "Нагрузка от льда на 1 м провода Qlda"},
    {TResultField::Qgor, "Горизонтальная нагрузка от ветра Qgor"},
    {TResultField::Qvert, "Вертикальная нагрузка Qvert"},
    {TResultField::Q2, "Полная нагрузка Q2"},
}};

// "Температура первого состояния для 2-го пункта", and the same for the second state.
std::string FirstStateHeading(int caseNumber);
std::string SecondStateHeading(int caseNumber);

// The label before a field of a case's state row: "T1=", "при Q1=", "T2=", "при Q2="; the
// "Т2=" of the first block begins with the Cyrillic Т.
std::string_view StateLabel(int caseNumber, TResultField field);

// The equation row: "H2^3+(" K ")*H2^2-" B "=0" and "H2=" H2.
inline constexpr std::string_view EquationOpening = "H2^3+(";
inline constexpr std::string_view EquationMiddle = ")*H2^2-";
inline constexpr std::string_view EquationClosing = "=0";
inline constexpr std::string_view TensionLabel = "H2=";

// "Для второго случая стрела провисания равна" for cases 2 to 4; empty for case 1.
std::string_view SagCaption(int caseNumber);
inline constexpr std::string_view WireLengthCaption = ", а длина провода равна";

// One caption for one published value, for a line of its own: the load's caption, the
// state heading with the field's label, the equation with the coefficient's name, the sag
// caption.
std::string ValueCaption(TValueId id);
