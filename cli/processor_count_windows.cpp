/*
 * Counts the processors in this process's affinity mask.
 */
#include "cli/batch_run.h"

#include <bit>
#include <cstdint>
#include <windows.h>

unsigned ProcessorCount() {
    DWORD_PTR allowed = 0;
    DWORD_PTR system = 0;
    // Windows reports a mask of 0 when the process's threads span several processor groups.
    if (GetProcessAffinityMask(GetCurrentProcess(), &allowed, &system) && allowed != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(allowed)));
    return 1;
}
