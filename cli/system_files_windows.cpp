#include "cli/reparse_point.h"
#include "cli/system_files.h"
#include "platform/windows_text.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

static_assert(ReparsePointAttribute == FILE_ATTRIBUTE_REPARSE_POINT);

namespace {

// The errno of a file that CreateFileW could not open, as POSIX's open tells it: Windows
// refuses a folder as "access denied". A reason that POSIX has no word for is told as an
// input/output error rather than as a file that is not there.
int OpenFailure(DWORD error, const std::wstring& name) {
    switch (error) {
    case ERROR_ACCESS_DENIED: {
        const DWORD attributes = GetFileAttributesW(name.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? EISDIR
                   : EACCES;
    }
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    default:
        return EIO;
    }
}

} // namespace

int OpenForReading(const std::string& path) {
    return _wopen(Utf16FromUtf8(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int OpenForWriting(const std::string& path) {
    const std::wstring name = Utf16FromUtf8(path);
    // The file is opened without following a reparse point (a symbolic link or a junction),
    // so that its attributes are those of what stands in the folder, and refused when it is
    // one; the check and the write are on the same open file.
    const HANDLE file = CreateFileW(
        name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = OpenFailure(GetLastError(), name);
        return -1;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) {
        CloseHandle(file);
        errno = EIO;
        return -1;
    }
    if (IsReparsePoint(tag.FileAttributes)) {
        CloseHandle(file);
        errno = ELOOP;
        return -1;
    }
    FILE_END_OF_FILE_INFO empty{};
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &empty, sizeof empty)) {
        CloseHandle(file);
        errno = EACCES;
        return -1;
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0)
        CloseHandle(file);
    return descriptor;
}

int CloseFile(int descriptor) {
    return _close(descriptor);
}

// Windows' C library has the POSIX texts of the values it knows; a refused link is told as on
// POSIX.
std::string SystemErrorText(int errorNumber) {
    if (errorNumber == ELOOP)
        return "Too many levels of symbolic links";
    return std::generic_category().message(errorNumber);
}
