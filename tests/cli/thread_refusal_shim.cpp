// Preloaded into strela-cli by its tests: the process is given its first
// STRELA_TEST_THREADS_GIVEN threads, and then every further one is refused with EAGAIN, as a
// system at its limit of processes or of memory refuses them.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
    using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto realCreate = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    static std::atomic<long long> left = [] {
        const char* given = std::getenv("STRELA_TEST_THREADS_GIVEN");
        return given ? std::atoll(given) : -1;
    }();
    if (left < 0)
        return realCreate(thread, attributes, start, argument);
    if (left.fetch_sub(1) <= 0) {
        left = 0;
        return EAGAIN;
    }
    return realCreate(thread, attributes, start, argument);
}
