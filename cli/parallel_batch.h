// The batch on several threads: one reads the lines, jobs threads calculate, and the calling
// thread writes the results in input order.
#pragma once

#include "cli/batch_run.h"

void RunParallelBatch(TBatchIo& io, char mark, unsigned jobs);
