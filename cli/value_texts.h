// The number texts of a record's values, as the window shows them with decimal mark `mark`,
// in the order of publication.
#pragma once

#include "cli/calculation_record.h"
#include "numbers/numbers.h"

#include <vector>

// texts is filled anew; a value that stands again in the record has its earlier text copied.
void MakeValueTexts(std::vector<TNumberText>& texts, const std::vector<TPublishedValue>& values,
                    char mark);
