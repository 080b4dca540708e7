// Which result field of the main window shows which published value: Edit10 to Edit48, in
// the order in which a run publishes them.
#pragma once

#include "calc/calculation_run.h"
#include "calc/published_fields.h"
#include "calc/published_value.h"

#include <array>
#include <cstddef>

// Every value of a complete run in the order of publication: the two states of case 1, the
// loads, the rest of case 1, then each further case; a case's sag and conductor length only
// where its design case has them.
inline constexpr std::array<TValueId, PublishedValueCount> PublicationOrder = [] {
    using F = TResultField;
    std::array<TValueId, PublishedValueCount> order{};
    std::size_t next = 0;
    const auto add = [&](int caseNumber, F first, F last) {
        for (const TPublishedField& field : PublishedFieldsFromTo(first, last))
            order[next++] = {caseNumber, field.field};
    };
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number) {
        const TDesignCase& design = DesignCases[number - 1];
        add(number, F::FirstTemperature, F::SecondLoad);
        if (number == 1)
            add(0, F::H1, F::Q2);
        add(number, F::K, F::H2);
        if (design.Sag)
            add(number, F::Sag, F::Sag);
        if (design.WireLength)
            add(number, F::WireLength, F::WireLength);
    }
    return order;
}();

inline constexpr int FirstResultField = 10;
inline constexpr int LastResultField = FirstResultField + static_cast<int>(PublishedValueCount) - 1;

// The number of the field (FirstResultField to LastResultField) that shows the value.
// Raises std::invalid_argument for an id that no run publishes, such as the sag of case 1.
int ResultFieldNumber(TValueId id);

namespace result_map_detail {
inline constexpr std::size_t FieldKinds = static_cast<std::size_t>(TResultField::WireLength) + 1;
// The field number of each case number and field, 0 where no run publishes it.
inline constexpr auto FieldNumbers = [] {
    std::array<std::array<int, FieldKinds>, DesignCases.size() + 1> numbers{};
    for (std::size_t i = 0; i < PublicationOrder.size(); ++i) {
        const TValueId id = PublicationOrder[i];
        numbers[static_cast<std::size_t>(id.caseNumber)][static_cast<std::size_t>(id.field)] =
            FirstResultField + static_cast<int>(i);
    }
    return numbers;
}();
} // namespace result_map_detail

// ResultFieldNumber of a value that a run published, looked up without the check: the
// writers ask it for every value of every record.
inline int PublishedFieldNumber(TValueId id) {
    return result_map_detail::FieldNumbers[static_cast<std::size_t>(id.caseNumber)]
                                          [static_cast<std::size_t>(id.field)];
}
