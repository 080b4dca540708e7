/*
 * Joins two adjacent literals at compile time, so STRELA_VERSION must be a string literal.
 */
#include "report/program_version.h"

std::string ProgramSignature() {
    return "strela " STRELA_VERSION;
}
