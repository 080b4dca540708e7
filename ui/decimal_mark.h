// The decimal separator of every number text, from the user's regional settings.
#pragma once

// One 8-bit character for the whole process; "." until LoadDecimalMark has run.
extern char DecimalMark;

// Sets DecimalMark from the regional settings: the first character of the decimal symbol
// when that is a single 8-bit character, "." otherwise.
void LoadDecimalMark();
