/*
 * Counts the processors that the scheduler allows the calling thread.
 */
#include "cli/batch_run.h"

#include <sched.h>
#include <thread>

unsigned ProcessorCount() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when the count is unknown.
    return count > 0 ? count : 1;
}
