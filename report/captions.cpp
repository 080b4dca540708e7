/*
 * Finds the window's captions by case number and result field, and joins them into one-line
 * captions for results shown elsewhere. The labels of the four cases sit in one table, which the
 * short lookup functions read through Block. ValueCaption builds on those lookups and turns to
 * LoadCaptions for the fields that belong to no case.
 */
#include "report/captions.h"

namespace {

namespace Form = FormFacts::Unit1;

// One block's captions, in case order.
struct TBlockCaptions {
    std::string_view firstHeading, secondHeading;
    std::string_view firstTemperature, firstLoad, secondTemperature, secondLoad;
    std::string_view sag;
};

// The label numbers do not follow the field order in each block: the fourth has its headings in 54
// and 55 but its first state in 52 and 53. Check each entry against the form when changing one.
constexpr std::array<TBlockCaptions, 4> Blocks{{
    {Form::Label10, Form::Label13, Form::Label11, Form::Label12, Form::Label14, Form::Label15, ""},
    {Form::Label29, Form::Label34, Form::Label30, Form::Label31, Form::Label32, Form::Label33,
     Form::Label39},
    {Form::Label41, Form::Label42, Form::Label43, Form::Label44, Form::Label45, Form::Label46,
     Form::Label51},
    {Form::Label54, Form::Label55, Form::Label52, Form::Label53, Form::Label56, Form::Label57,
     Form::Label62},
}};

// The case in the words of the copied results' captions.
constexpr std::array<std::string_view, 4> CaseOrdinals{"1-го", "2-го", "3-го", "4-го"};

// Case numbers run from 1 to 4 and are not checked, so 0 must not reach this function.
const TBlockCaptions& Block(int caseNumber) {
    return Blocks[caseNumber - 1];
}

// A label without its closing "=".
std::string Named(std::string_view label) {
    return std::string(label.substr(0, label.size() - 1));
}

} // namespace

std::string_view FirstStateHeading(int caseNumber) {
    return Block(caseNumber).firstHeading;
}

std::string_view SecondStateHeading(int caseNumber) {
    return Block(caseNumber).secondHeading;
}

std::string_view StateLabel(int caseNumber, TResultField field) {
    const TBlockCaptions& block = Block(caseNumber);
    switch (field) {
    case TResultField::FirstTemperature:
        return block.firstTemperature;
    case TResultField::FirstLoad:
        return block.firstLoad;
    case TResultField::SecondTemperature:
        return block.secondTemperature;
    // Takes SecondLoad and also any field that is not part of a state row.
    default:
        return block.secondLoad;
    }
}

std::string_view SagCaption(int caseNumber) {
    return Block(caseNumber).sag;
}

std::string ValueCaption(TValueId id) {
    // Built before the field is known, hence also for loads, whose case number is 0. The fallback
    // to the first ordinal keeps the index valid there, and the text then goes unused. For K of
    // case 2 the caption ends in "для 2-го пункта, K".
    const std::string equation =
        std::string(EquationOpening) + "K" + std::string(EquationMiddle) + "B" +
        std::string(EquationClosing) + " для " +
        std::string(CaseOrdinals[id.caseNumber > 0 ? id.caseNumber - 1 : 0]) + " пункта, ";
    switch (id.field) {
    case TResultField::FirstTemperature:
    case TResultField::FirstLoad:
        return std::string(FirstStateHeading(id.caseNumber)) + ", " +
               Named(StateLabel(id.caseNumber, id.field));
    case TResultField::SecondTemperature:
    case TResultField::SecondLoad:
        return std::string(SecondStateHeading(id.caseNumber)) + ", " +
               Named(StateLabel(id.caseNumber, id.field));
    case TResultField::K:
        return equation + "K";
    case TResultField::B:
        return equation + "B";
    case TResultField::H2:
        return equation + Named(TensionLabel);
    case TResultField::Sag:
        return std::string(SagCaption(id.caseNumber));
    case TResultField::WireLength:
        return std::string(SagCaption(id.caseNumber)) + std::string(WireLengthCaption);
    default:
        // Matches by field alone; a field without an entry gets an empty caption.
        for (const auto& [field, caption] : LoadCaptions)
            if (field == id.field)
                return std::string(caption);
        return "";
    }
}
