// How a fuzz target tells a broken property: the message and the input's text on standard
// error, then an abort, which libFuzzer records as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FuzzFailure(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\nBroken property: %s\n  %s\n", property, detail.c_str());
    std::abort();
}

inline void FuzzCheck(bool holds, const char* property, const std::string& detail) {
    if (!holds)
        FuzzFailure(property, detail);
}
