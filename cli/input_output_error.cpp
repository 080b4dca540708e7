#include "cli/input_output_error.h"

#include <system_error>

TInputOutputError::TInputOutputError(const std::string& what, int errorNumber)
    // The generic category gives strerror's text ("No space left on device"), and safely
    // from any thread.
    : std::runtime_error(what + ": " + std::generic_category().message(errorNumber)) {}
