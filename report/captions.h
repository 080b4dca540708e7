// The captions of the main window, for everything that shows its results elsewhere: the
// report, the copied results and the command line's table. Each is the caption of a label of
// the window's form, by the label's name.
#pragma once

#include "calc/published_value.h"
#include "forms/form_facts.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::string_view WindowCaption = FormFacts::Unit1::Caption;

// The captions of the input rows, in the order of the input fields.
inline constexpr std::string_view InputHeading = FormFacts::Unit1::Label27;
inline constexpr std::array<std::string_view, 9> InputCaptions{
    FormFacts::Unit1::Label1, FormFacts::Unit1::Label2, FormFacts::Unit1::Label3,
    FormFacts::Unit1::Label4, FormFacts::Unit1::Label5, FormFacts::Unit1::Label6,
    FormFacts::Unit1::Label7, FormFacts::Unit1::Label8, FormFacts::Unit1::Label9,
};

inline constexpr std::string_view ResultHeading = FormFacts::Unit1::Label28;
inline constexpr std::array<std::pair<TResultField, std::string_view>, 7> LoadCaptions{{
    {TResultField::H1, FormFacts::Unit1::Label16},
    {TResultField::DDL, FormFacts::Unit1::Label17},
    {TResultField::AL, FormFacts::Unit1::Label18},
    {TResultField::Qlda, FormFacts::Unit1::Label19},
    {TResultField::Qgor, FormFacts::Unit1::Label20},
    {TResultField::Qvert, FormFacts::Unit1::Label21},
    {TResultField::Q2, FormFacts::Unit1::Label22},
}};

// The headings of a case's block: the temperatures of its first and its second state.
std::string_view FirstStateHeading(int caseNumber);
std::string_view SecondStateHeading(int caseNumber);

// The label before a field of a case's state row: "T1=", "при Q1=", "T2=", "при Q2=".
std::string_view StateLabel(int caseNumber, TResultField field);

// The equation row: "H2^3+(" K ")*H2^2-" B "=0" and "H2=" H2; the same in every block.
inline constexpr std::string_view EquationOpening = FormFacts::Unit1::Label23;
inline constexpr std::string_view EquationMiddle = FormFacts::Unit1::Label24;
inline constexpr std::string_view EquationClosing = FormFacts::Unit1::Label25;
inline constexpr std::string_view TensionLabel = FormFacts::Unit1::Label26;

// The caption before the sag of cases 2 to 4; empty for case 1.
std::string_view SagCaption(int caseNumber);
inline constexpr std::string_view WireLengthCaption = FormFacts::Unit1::Label40;

// One caption for one published value, for a line of its own: the load's caption, the
// state heading with the field's label, the equation with the coefficient's name, the sag
// caption.
std::string ValueCaption(TValueId id);
