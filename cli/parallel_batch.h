// The batch on several threads: one reads the lines, jobs threads calculate, and the calling
// thread writes the results in input order.
#pragma once

#include "cli/batch_run.h"

// False, with nothing read, when the system gives no thread to calculate or to read: the
// caller then runs the batch on its own thread.
bool RunParallelBatch(TBatchIo& io, char mark, unsigned jobs);
