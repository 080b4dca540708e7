// The sixteen fields of the published values: each one's name, whether it is a load or a
// value of each design case, and where the results of a run keep it.
#pragma once

#include "calc/calculation_run.h"
#include "calc/line_loads.h"
#include "calc/published_value.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

// Where the results of a run keep a field's value: among the loads (a value of no case), or
// in each design case. The tension H2 is a whole number, published as a double.
using TResultMember =
    std::variant<double TLineLoads::*, double TCaseResult::*, std::int32_t TCaseResult::*>;

// One field: its name as the enumeration spells it, which the command line's JSON and
// tab-separated outputs carry, and its member.
struct TPublishedField {
    TResultField field;
    const char* name;
    TResultMember member;
};

// Every field, in the order of the enumeration.
inline constexpr std::array<TPublishedField, 16> PublishedFields{{
    {TResultField::H1, "H1", &TLineLoads::H1},
    {TResultField::DDL, "DDL", &TLineLoads::DDL},
    {TResultField::AL, "AL", &TLineLoads::AL},
    {TResultField::Qlda, "Qlda", &TLineLoads::Qlda},
    {TResultField::Qgor, "Qgor", &TLineLoads::Qgor},
    {TResultField::Qvert, "Qvert", &TLineLoads::Qvert},
    {TResultField::Q2, "Q2", &TLineLoads::Q2},
    {TResultField::FirstTemperature, "FirstTemperature", &TCaseResult::FirstTemperature},
    {TResultField::FirstLoad, "FirstLoad", &TCaseResult::FirstLoad},
    {TResultField::SecondTemperature, "SecondTemperature", &TCaseResult::SecondTemperature},
    {TResultField::SecondLoad, "SecondLoad", &TCaseResult::SecondLoad},
    {TResultField::K, "K", &TCaseResult::K},
    {TResultField::B, "B", &TCaseResult::B},
    {TResultField::H2, "H2", &TCaseResult::H2},
    {TResultField::Sag, "Sag", &TCaseResult::Sag},
    {TResultField::WireLength, "WireLength", &TCaseResult::WireLength},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < PublishedFields.size(); ++i)
            if (PublishedFields[i].field != static_cast<TResultField>(i))
                return false;
        return true;
    }(),
    "each field's entry stands at the field's place in the enumeration");

constexpr const TPublishedField& PublishedField(TResultField field) {
    return PublishedFields[static_cast<std::size_t>(field)];
}

// The field's name ("H1", "FirstTemperature").
constexpr const char* ResultFieldName(TResultField field) {
    return PublishedField(field).name;
}

// The fields from first to last, in the order of the enumeration.
constexpr std::span<const TPublishedField> PublishedFieldsFromTo(TResultField first,
                                                                 TResultField last) {
    const auto from = static_cast<std::size_t>(first);
    return std::span(PublishedFields).subspan(from, static_cast<std::size_t>(last) - from + 1);
}
