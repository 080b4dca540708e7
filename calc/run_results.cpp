#include "calc/run_results.h"

namespace {

template <typename Loads>
auto& LoadField(Loads& loads, TResultField field) {
    switch (field) {
    case TResultField::H1:
        return loads.H1;
    case TResultField::DDL:
        return loads.DDL;
    case TResultField::AL:
        return loads.AL;
    case TResultField::Qlda:
        return loads.Qlda;
    case TResultField::Qgor:
        return loads.Qgor;
    case TResultField::Qvert:
        return loads.Qvert;
    default:
        return loads.Q2;
    }
}

// Every field of a case but H2, which is a whole number.
template <typename Case>
auto& CaseField(Case& result, TResultField field) {
    switch (field) {
    case TResultField::FirstTemperature:
        return result.FirstTemperature;
    case TResultField::FirstLoad:
        return result.FirstLoad;
    case TResultField::SecondTemperature:
        return result.SecondTemperature;
    case TResultField::SecondLoad:
        return result.SecondLoad;
    case TResultField::K:
        return result.K;
    case TResultField::B:
        return result.B;
    case TResultField::Sag:
        return result.Sag;
    default:
        return result.WireLength;
    }
}

} // namespace

double ResultValue(const TLineResults& results, TValueId id) {
    if (id.caseNumber == 0)
        return LoadField(results.loads, id.field);
    const TCaseResult& result = results.cases[id.caseNumber - 1];
    return id.field == TResultField::H2 ? result.H2 : CaseField(result, id.field);
}

void TRunResults::Clear() {
    results_ = {};
    stored_ = 0;
}

void TRunResults::Store(TValueId id, double value) {
    if (id.caseNumber == 0) {
        LoadField(results_.loads, id.field) = value;
    } else {
        TCaseResult& result = results_.cases[id.caseNumber - 1];
        if (id.field == TResultField::H2)
            result.H2 = static_cast<std::int32_t>(value); // published as a double
        else
            CaseField(result, id.field) = value;
    }
    ++stored_;
}
