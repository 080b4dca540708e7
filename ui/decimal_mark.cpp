// First cut, to be replaced by the reading of the regional settings.
#include "ui/decimal_mark.h"

char DecimalMark = '.';

void LoadDecimalMark() {}
