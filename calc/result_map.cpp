/*
 * The checked lookup of a result field's number: it tests both indexes before reading the table,
 * and turns the table's 0 into an exception.
 */
#include "calc/result_map.h"

#include <cstddef>
#include <stdexcept>
#include <string>

int ResultFieldNumber(TValueId id) {
    // A negative case number becomes a huge unsigned one, so the single upper bound below refuses
    // it too.
    const auto caseNumber = static_cast<std::size_t>(id.caseNumber);
    const auto field = static_cast<std::size_t>(id.field);
    const int number =
        caseNumber < result_map_detail::FieldNumbers.size() && field < result_map_detail::FieldKinds
            ? PublishedFieldNumber(id)
            : 0;
    if (number == 0)
        throw std::invalid_argument("no result field shows " +
                                    std::string(ResultFieldName(id.field)) + " of case " +
                                    std::to_string(id.caseNumber));
    return number;
}
