#include "calc/result_map.h"

#include <algorithm>
#include <stdexcept>
#include <string>

int ResultFieldNumber(TValueId id) {
    const auto found = std::find(PublicationOrder.begin(), PublicationOrder.end(), id);
    if (found == PublicationOrder.end())
        throw std::invalid_argument("no result field shows " +
                                    std::string(ResultFieldName(id.field)) + " of case " +
                                    std::to_string(id.caseNumber));
    return FirstResultField + static_cast<int>(found - PublicationOrder.begin());
}
