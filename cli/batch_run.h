// A batch run: each record read, calculated and written in input order, on one thread or on
// several. The threads sit behind this one function, so that a build without threads has
// the one-thread run alone.
#pragma once

#include "cli/calculation_record.h"

#include <memory>
#include <string>

// Turns calculated records into the text of the output. Each thread that calculates has its
// own, so that writing out is no more than copying.
class TRecordFormatter {
public:
    virtual ~TRecordFormatter() = default;
    virtual void Format(const TCalculationRecord& record, std::string& text) = 0;
};

// What a batch does around its calculations.
class TBatchIo {
public:
    virtual ~TBatchIo() = default;

    // Fills texts, line and lineError of the record from the next non-empty line; false at
    // the end of the input. Called from one thread at a time.
    virtual bool Read(TCalculationRecord& record) = 0;

    // Whether the next Read can return without waiting for more input.
    virtual bool LineAtHand() const = 0;

    // A formatter for one thread; called from the thread that will use it.
    virtual std::unique_ptr<TRecordFormatter> NewFormatter() = 0;

    // Writes the text of a calculated record. Called in input order, from the thread that
    // runs the batch.
    virtual void Write(const TCalculationRecord& record, const std::string& text) = 0;

    // Makes what was written reach the output; called whenever the batch is about to wait
    // for input or for a calculation, so that results stream out while the input is open.
    virtual void Flush() = 0;

    // Called from any thread when the batch fails: a Read that waits for input returns soon.
    virtual void StopReading() = 0;
};

// The number of processors this process may run on; 1 in a build without threads.
unsigned ProcessorCount();

// Calculates every record that Read gives on jobs threads, its texts read with decimal mark
// `mark`, and writes them in input order.
// With one job no thread is started: each result is written, and flushed before the batch
// waits for more input. With more, at most a few dozen lines per job are in flight. An exception
// from Read ends the batch after the records read before it are written; one from Write or Flush
// ends it at once. Either is passed on once every thread has ended.
void RunBatch(TBatchIo& io, char mark, unsigned jobs);
