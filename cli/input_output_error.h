// A read of the input or a write of the results that failed. It ends the run with its own
// exit status: a result that was never written must not pass for success.
#pragma once

#include <stdexcept>
#include <string>

class TInputOutputError : public std::runtime_error {
public:
    // what: "cannot write the results"; the operating system's reason follows it.
    TInputOutputError(const std::string& what, int errorNumber);
    explicit TInputOutputError(const std::string& what) : std::runtime_error(what) {}
};
