// Where the bytes of a batch come from.
#pragma once

#include "cli/input_output_error.h"

#include <cstddef>
#include <istream>

class TByteInput {
public:
    virtual ~TByteInput() = default;

    // Reads up to size bytes into buffer and returns how many; 0 at the end of the input.
    // Throws TInputOutputError when reading fails.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;

    // Called from another thread when no more bytes are wanted: a Read that is waiting for
    // them returns 0 soon after.
    virtual void StopReading() {}
};

// The bytes of a standard stream: a string stream in the tests and benchmarks.
class TStreamInput : public TByteInput {
public:
    explicit TStreamInput(std::istream& stream) : stream_(stream) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        stream_.read(buffer, static_cast<std::streamsize>(size));
        if (stream_.bad())
            throw TInputOutputError("cannot read the input");
        return static_cast<std::size_t>(stream_.gcount());
    }

private:
    std::istream& stream_;
};
