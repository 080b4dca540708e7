#include "cli/batch_run.h"

#if STRELA_CLI_THREADS
#include "cli/parallel_batch.h"
#endif

void RunBatch(TBatchIo& io, unsigned jobs) {
#if STRELA_CLI_THREADS
    if (jobs > 1) {
        RunParallelBatch(io, jobs);
        return;
    }
#else
    (void)jobs;
#endif
    TCalculationRecord record;
    while (io.Read(record)) {
        Calculate(record);
        io.Write(record);
        if (!io.LineAtHand())
            io.Flush();
    }
}

#if !STRELA_CLI_THREADS
unsigned ProcessorCount() {
    return 1;
}
#endif
