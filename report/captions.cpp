#include "report/captions.h"

namespace {

constexpr std::array<std::string_view, 4> CaseOrdinals{"1-го", "2-го", "3-го", "4-го"};
constexpr std::array<std::string_view, 4> SagCaptions{
    "",
    "Для второго случая стрела провисания равна",
    "Для третьего случая стрела провисания равна",
    "Для четвёртого случая стрела провисания равна",
};

std::string StateHeading(std::string_view which, int caseNumber) {
    return "Температура " + std::string(which) + " состояния для " +
           std::string(CaseOrdinals[caseNumber - 1]) + " пункта";
}

// A label without its closing "=".
std::string_view Named(std::string_view label) {
    return label.substr(0, label.size() - 1);
}

} // namespace

std::string FirstStateHeading(int caseNumber) {
    return StateHeading("первого", caseNumber);
}

std::string SecondStateHeading(int caseNumber) {
    return StateHeading("второго", caseNumber);
}

std::string_view StateLabel(int caseNumber, TResultField field) {
    switch (field) {
    case TResultField::FirstTemperature:
        return "T1=";
    case TResultField::FirstLoad:
        return "при Q1=";
    case TResultField::SecondTemperature:
        return caseNumber == 1 ? "Т2=" : "T2=";
    default:
        return "при Q2=";
    }
}

std::string_view SagCaption(int caseNumber) {
    return SagCaptions[caseNumber - 1];
}

std::string ValueCaption(TValueId id) {
    const std::string equation =
        std::string(EquationOpening) + "K" + std::string(EquationMiddle) + "B" +
        std::string(EquationClosing) + " для " +
        std::string(CaseOrdinals[id.caseNumber > 0 ? id.caseNumber - 1 : 0]) + " пункта, ";
    switch (id.field) {
    case TResultField::FirstTemperature:
    case TResultField::FirstLoad:
        return FirstStateHeading(id.caseNumber) + ", " +
               std::string(Named(StateLabel(id.caseNumber, id.field)));
    case TResultField::SecondTemperature:
    case TResultField::SecondLoad:
        return SecondStateHeading(id.caseNumber) + ", " +
               std::string(Named(StateLabel(id.caseNumber, id.field)));
    case TResultField::K:
        return equation + "K";
    case TResultField::B:
        return equation + "B";
    case TResultField::H2:
        return equation + std::string(Named(TensionLabel));
    case TResultField::Sag:
        return std::string(SagCaption(id.caseNumber));
    case TResultField::WireLength:
        return std::string(SagCaption(id.caseNumber)) + std::string(WireLengthCaption);
    default:
        for (const auto& [field, caption] : LoadCaptions)
            if (field == id.field)
                return std::string(caption);
        return "";
    }
}
