// The files that strela-cli opens by name, as descriptors of the C library, on POSIX and on
// Windows alike: paths are UTF-8, files are bytes (no translation of line ends).
#pragma once

#include <string>

// A descriptor open for reading, or -1 with errno set.
int OpenForReading(const std::string& path);
// A descriptor open for writing, the file made or emptied; -1 with errno set, ELOOP when the
// file is a symbolic link (on Windows any reparse point), which is never followed.
int OpenForWriting(const std::string& path);
// 0, or -1 with errno set.
int CloseFile(int descriptor);

// The system's reason for an errno value, as the C library of POSIX words it ("No space left
// on device"); safe from any thread.
std::string SystemErrorText(int errorNumber);
