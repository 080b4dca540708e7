/*
 * Carries bytes through POSIX descriptors and turns a failed read, write or poll into a
 * TInputOutputError that holds the system's reason. TDescriptorInput waits in poll on its input
 * and on a pipe of its own, and calls ReadOnce when the pipe is silent. StopReading puts a byte
 * into that pipe, which Read reports as an end of input. Without the pipe, Read goes straight to
 * ReadOnce and blocks there.
 */
#include "cli/descriptor_io.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

std::size_t ReadOnce(int descriptor, char* buffer, std::size_t size, std::string_view what) {
    for (;;) {
        const ssize_t count = read(descriptor, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        // A signal that came before any byte was read is no failure, so the loop asks again.
        if (errno != EINTR)
            throw TInputOutputError(std::string(what), errno);
    }
}

void WriteAll(int descriptor, const char* data, std::size_t size, std::string_view what) {
    // A short write only moves the start: if 4 of 10 bytes were taken, the next call offers the 6
    // from data + 4. Size 0 makes no call at all.
    for (std::size_t written = 0; written < size;) {
        const ssize_t count = write(descriptor, data + written, size - written);
        if (count >= 0)
            written += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw TInputOutputError(std::string(what), errno);
    }
}

#if STRELA_CLI_THREADS
namespace {

// A descriptor of our own must never take the number of a closed standard one: with
// standard input closed, a pipe would otherwise become standard input itself.
int AboveStandardDescriptors(int descriptor) {
    if (descriptor > STDERR_FILENO)
        return descriptor;
    // Takes the lowest free number from 3 on, or gives -1 on failure, which the class treats as
    // having no such end.
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    return moved;
}

} // namespace
#endif

TDescriptorInput::TDescriptorInput(int descriptor, std::string name)
    : descriptor_(descriptor), readFailure_("cannot read " + name) {
#if STRELA_CLI_THREADS
    int ends[2];
    if (pipe(ends) != 0)
        return;
    // Both ends are taken before either moves, so the two cannot end up on one number.
    stopReadEnd_ = AboveStandardDescriptors(ends[0]);
    stopWriteEnd_ = AboveStandardDescriptors(ends[1]);
    for (const int end : {stopReadEnd_, stopWriteEnd_})
        if (end >= 0)
            fcntl(end, F_SETFD, FD_CLOEXEC);
#endif
}

TDescriptorInput::~TDescriptorInput() {
    for (const int end : {stopReadEnd_, stopWriteEnd_})
        if (end >= 0)
            close(end);
}

std::size_t TDescriptorInput::Read(char* buffer, std::size_t size) {
    for (;;) {
        if (stopReadEnd_ >= 0 && stopWriteEnd_ >= 0) {
            pollfd ready[2] = {{descriptor_, POLLIN, 0}, {stopReadEnd_, POLLIN, 0}};
            if (poll(ready, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                throw TInputOutputError(readFailure_, errno);
            }
            // The stop is looked at first, so it wins when input is ready too. Its byte is never
            // taken out of the pipe, so later calls return 0 as well.
            if (ready[1].revents != 0)
                return 0;
        }
        return ReadOnce(descriptor_, buffer, size, readFailure_);
    }
}

void TDescriptorInput::StopReading() {
    if (stopWriteEnd_ >= 0) {
        // The value does not matter, since poll only tells that something is there.
        const char stop = 0;
        (void)!write(stopWriteEnd_, &stop, 1);
    }
}
