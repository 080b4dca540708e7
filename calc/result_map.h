// Which result field of the main window shows which published value: Edit10 to Edit48, in
// the order of publication.
#pragma once

#include "calc/published_value.h"

inline constexpr int FirstResultField = 10;
inline constexpr int LastResultField = 48;

// The number of the field (10 to 48) that shows the value.
int ResultFieldNumber(TValueId id);
