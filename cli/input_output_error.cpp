/*
 * Joins what failed and the system's reason with a colon.
 */
#include "cli/input_output_error.h"

#include "cli/system_files.h"

TInputOutputError::TInputOutputError(const std::string& what, int errorNumber)
    : std::runtime_error(what + ": " + SystemErrorText(errorNumber)) {}
