// The program's name and version, as the report's title block signs it: "strela 0.1.0".
#pragma once

#include <string>

std::string ProgramSignature();
