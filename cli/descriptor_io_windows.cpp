// The C library's descriptors in binary mode, which Windows' C library reads and writes as
// they stand: the same bytes as on POSIX.
#include "cli/descriptor_io.h"
#include "cli/input_output_error.h"

#include <algorithm>
#include <cerrno>
#include <io.h>

std::size_t ReadOnce(int descriptor, char* buffer, std::size_t size, std::string_view what) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    const int count = _read(descriptor, buffer, chunk);
    if (count < 0)
        throw TInputOutputError(std::string(what), errno);
    return static_cast<std::size_t>(count);
}

void WriteAll(int descriptor, const char* data, std::size_t size, std::string_view what) {
    for (std::size_t written = 0; written < size;) {
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(size - written, 1u << 30));
        const int count = _write(descriptor, data + written, chunk);
        if (count < 0)
            throw TInputOutputError(std::string(what), errno);
        if (count == 0) // a full disk, which Windows' C library tells by writing nothing
            throw TInputOutputError(std::string(what), ENOSPC);
        written += static_cast<std::size_t>(count);
    }
}

// A read that waits on a console or a pipe cannot be woken here: a batch that fails ends its
// reading at the next line that comes or at the end of the input.
TDescriptorInput::TDescriptorInput(int descriptor, std::string name)
    : descriptor_(descriptor), readFailure_("cannot read " + name) {}

TDescriptorInput::~TDescriptorInput() = default;

std::size_t TDescriptorInput::Read(char* buffer, std::size_t size) {
    return ReadOnce(descriptor_, buffer, size, readFailure_);
}

void TDescriptorInput::StopReading() {}
