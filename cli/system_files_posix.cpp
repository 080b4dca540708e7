#include "cli/system_files.h"

#include <fcntl.h>
#include <system_error>
#include <unistd.h>

int OpenForReading(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int OpenForWriting(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int CloseFile(int descriptor) {
    return close(descriptor);
}

// The generic category gives strerror's text, and safely from any thread.
std::string SystemErrorText(int errorNumber) {
    return std::generic_category().message(errorNumber);
}
