// Preloaded into strela-cli by its tests: standard input gives its first
// STRELA_TEST_READ_ERROR_AFTER bytes, and then every read of it fails with EIO, as a failing
// disk or a lost network file system does. Every other read goes on as usual.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t read(int descriptor, void* buffer, size_t size) {
    using TRead = ssize_t (*)(int, void*, size_t);
    static const auto realRead = reinterpret_cast<TRead>(dlsym(RTLD_NEXT, "read"));
    static long long left = [] {
        const char* after = std::getenv("STRELA_TEST_READ_ERROR_AFTER");
        return after ? std::atoll(after) : -1;
    }();
    if (descriptor != STDIN_FILENO || left < 0)
        return realRead(descriptor, buffer, size);
    if (left == 0) {
        errno = EIO;
        return -1;
    }
    const ssize_t count = realRead(descriptor, buffer, std::min<size_t>(size, left));
    if (count > 0)
        left -= count;
    return count;
}
