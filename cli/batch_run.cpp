/*
 * Runs a batch through RunParallelBatch when threads are built in and several jobs are asked for,
 * and otherwise through a plain loop on the calling thread.
 */
#include "cli/batch_run.h"

#if STRELA_CLI_THREADS
#include "cli/parallel_batch.h"
#endif

void RunBatch(TBatchIo& io, char mark, unsigned jobs) {
#if STRELA_CLI_THREADS
    // A false result falls through to the loop.
    if (jobs > 1 && RunParallelBatch(io, mark, jobs))
        return;
#else
    (void)jobs;
#endif
    const std::unique_ptr<TRecordFormatter> formatter = io.NewFormatter();
    TCalculationRecord record;
    std::string text;
    while (io.Read(record)) {
        Calculate(record, mark);
        formatter->Format(record, text);
        io.Write(record, text);
        if (!io.LineAtHand())
            io.Flush();
    }
}

#if !STRELA_CLI_THREADS
unsigned ProcessorCount() {
    return 1;
}
#endif
