/*
 * Stores published values in the results and reads them back by the same route. The field's entry
 * gives a member pointer, whose type selects the Record overload, and that overload checks the
 * case number and returns the record to which the pointer is applied.
 */
#include "calc/run_results.h"

#include "calc/published_fields.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace {

[[noreturn]] void NotKept(TValueId id) {
    throw std::invalid_argument("the results keep no " + std::string(ResultFieldName(id.field)) +
                                " of case " + std::to_string(id.caseNumber));
}

// The record of the results that keeps a member: the loads, or the design case of the id.
template <typename Results, typename Value>
auto& Record(Results& results, TValueId id, Value TLineLoads::*) {
    if (id.caseNumber != 0)
        NotKept(id);
    return results.loads;
}

template <typename Results, typename Value>
auto& Record(Results& results, TValueId id, Value TCaseResult::*) {
    // Cases count from 1 and the array from 0, so case 4 is cases[3]; case 0 belongs to the loads.
    if (id.caseNumber < 1 || id.caseNumber > static_cast<int>(results.cases.size()))
        NotKept(id);
    return results.cases[id.caseNumber - 1];
}

} // namespace

double ResultValue(const TLineResults& results, TValueId id) {
    return std::visit(
        [&](auto member) { return static_cast<double>(Record(results, id, member).*member); },
        PublishedField(id.field).member);
}

void TRunResults::Clear() {
    results_ = {};
    stored_ = 0;
}

void TRunResults::Store(TValueId id, double value) {
    std::visit(
        [&](auto member) {
            auto& kept = Record(results_, id, member).*member;
            // H2 is published as a double
            kept = static_cast<std::remove_reference_t<decltype(kept)>>(value);
        },
        PublishedField(id.field).member);
    // Reached only when the id was accepted. It counts calls, not distinct fields, so a value
    // stored twice counts twice, and Clear has to come before another run.
    ++stored_;
}
