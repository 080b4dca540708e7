#include "calc/result_map.h"

namespace {

// Position of a field within a design case's row of results.
int CaseOffset(TResultField field) {
    return static_cast<int>(field) - static_cast<int>(TResultField::FirstTemperature);
}

int LoadOffset(TResultField field) {
    return static_cast<int>(field) - static_cast<int>(TResultField::H1);
}

} // namespace

int ResultFieldNumber(TValueId id) {
    constexpr int LoadsStart = 14;                   // Edit14: H1
    constexpr int CaseStart[] = {0, 10, 24, 33, 41}; // the first field of each case
    constexpr int FirstCaseEquationStart = 21;       // Edit21: K of case 1
    if (id.caseNumber == 0)
        return LoadsStart + LoadOffset(id.field);
    const int offset = CaseOffset(id.field);
    if (id.caseNumber == 1 && id.field >= TResultField::K)
        return FirstCaseEquationStart + offset - CaseOffset(TResultField::K);
    return CaseStart[id.caseNumber] + offset;
}
