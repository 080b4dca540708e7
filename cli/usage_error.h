// A usage error found once the run has begun, such as a batch's header line that names an
// unknown column; it ends the run with the exit status of a usage error, before any result.
#pragma once

#include <stdexcept>

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
