// A folder of the test program's own for the files its tests write, in the system's temporary
// folder (TMPDIR, else /tmp), made at its first use and removed with all it holds when the
// program ends. CTest runs the tests side by side, and other builds may run them at the same
// time: each process has a folder of its own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// The folder's path, ending with "/".
inline const std::string& ScratchFolder() {
    struct Folder {
        std::string path;
        pid_t owner = getpid();
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "strela-tests-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr)
                std::abort();
            path = pattern + "/";
        }
        ~Folder() {
            // A child forked from the test ends without taking the folder away from it.
            if (getpid() != owner)
                return;
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}
