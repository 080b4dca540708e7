// Standard input and standard output as the operating system gives them: a read or a write
// that fails throws TInputOutputError with the system's reason ("Is a directory", "No space
// left on device", "Bad file descriptor" for one that was closed).
#pragma once

#include "cli/byte_input.h"

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

// One read of at most `size` bytes, tried again after an interruption; 0 at the end. A read
// that fails throws TInputOutputError(what, the system's reason).
std::size_t ReadOnce(int descriptor, char* buffer, std::size_t size, std::string_view what);
// Writes every byte, again after an interrupted or short write; a write that fails throws
// TInputOutputError(what, the system's reason).
void WriteAll(int descriptor, const char* data, std::size_t size, std::string_view what);

class TDescriptorInput : public TByteInput {
public:
    // name: what the messages call it, "standard input"
    TDescriptorInput(int descriptor, std::string name);
    ~TDescriptorInput() override;
    TDescriptorInput(const TDescriptorInput&) = delete;
    TDescriptorInput& operator=(const TDescriptorInput&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    void StopReading() override;

private:
    int descriptor_;
    std::string readFailure_; // "cannot read standard input"
    // A pipe that StopReading writes to, so that a read waiting on a terminal or a pipe wakes
    // up; -1 in a build without threads, or when the system would not give one, and then a
    // read cannot be stopped.
    int stopReadEnd_ = -1;
    int stopWriteEnd_ = -1;
};

// The results, buffered, written out by flush() or when the buffer is full. A stream over it
// passes the TInputOutputError of a failed write on when its exceptions include badbit.
class TDescriptorOutput : public std::streambuf {
public:
    TDescriptorOutput(int descriptor) : descriptor_(descriptor) { Empty(); }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void WriteOut();
    void Empty() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    int descriptor_;
    std::array<char, 64 * 1024> buffer_;
};
