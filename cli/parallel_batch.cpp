#include "cli/parallel_batch.h"

#include "platform/fpu.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// Why the calculation may run on several threads at once:
// - A calculation reads only its own record and the decimal mark, which is the batch's own and
//   never changes during it, and writes only its own record. Nothing else that
//   the calculation or the number texts touch is shared.
// - The floating-point state that the results depend on (precision, rounding, the fault
//   flags) belongs to each thread, and a new thread does not take over the state its creator
//   set up. So each worker puts its own into the start-up state before its first calculation,
//   as the main thread does before a one-thread batch, and Calculate puts it back after every
//   fault, on whichever thread that fault happened. Each calculation therefore starts from
//   the same state as on one thread, and gives the same bits.
// - Each worker formats its results with a writer of its own; one thread writes the texts
//   out, in input order, whatever order the calculations end in.

namespace {

class TParallelBatch {
public:
    TParallelBatch(TBatchIo& io, char mark, unsigned jobs)
        : io_(io), mark_(mark), slots_(BlocksInFlightPerJob * jobs) {}

    // False when the system gave no thread to calculate or to read: nothing was read then.
    bool Run(unsigned jobs);

private:
    // Lines go from thread to thread in blocks, so that handing them over costs little beside
    // the calculations. A block ends early when the input has no further line at hand, so
    // that a line typed or piped in alone is computed at once.
    static constexpr std::size_t LinesPerBlock = 16;
    static constexpr std::size_t TextBytesPerBlock = 64 * 1024;
    // Enough blocks ahead that no worker waits behind a slow one; few enough that memory stays
    // within a few blocks per job.
    static constexpr unsigned BlocksInFlightPerJob = 2;

    struct TBlock {
        std::vector<TCalculationRecord> records{LinesPerBlock}; // the first count hold lines
        std::vector<std::string> texts{LinesPerBlock};          // as the output shows them
        std::size_t count = 0;
    };
    struct TSlot {
        TBlock block;
        bool calculated = false;
    };

    void EndWorkersUnused(std::vector<std::thread>& workers);
    void ReadLines();
    bool ReadBlock(TBlock& block);
    bool HandOver(TBlock& block);
    void CalculateLines();
    void WriteLines();
    void Stop(std::exception_ptr failure);
    TSlot& Slot(std::uint64_t sequence) { return slots_[sequence % slots_.size()]; }
    bool NextWritable() { return written_ < read_ && Slot(written_).calculated; }

    TBatchIo& io_;
    const char mark_;
    std::mutex mutex_; // guards everything below; a slot's block belongs, outside the mutex,
                       // to the one thread that its state gives it to
    std::condition_variable slotFreed_, blockRead_, blockCalculated_;
    std::vector<TSlot> slots_; // the blocks in flight, by sequence number modulo their count
    std::uint64_t read_ = 0;   // sequence numbers: blocks read, taken by a worker, written
    std::uint64_t taken_ = 0;
    std::uint64_t written_ = 0;
    bool inputEnded_ = false;
    std::exception_ptr readFailure_; // after it, the lines read before it are still written
    std::exception_ptr failure_;     // ends the batch at once
};

bool TParallelBatch::Run(unsigned jobs) {
    // The workers first and the reader last: until the reader starts nothing has been read,
    // so that a system that gives no thread for either leaves the whole input to one thread.
    std::vector<std::thread> threads;
    threads.reserve(jobs + 1);
    try {
        for (unsigned i = 0; i < jobs; ++i) {
            try {
                threads.emplace_back([this] { CalculateLines(); });
            } catch (const std::system_error&) {
                // The system gives fewer threads than asked: the batch runs on those it gave.
                break;
            }
        }
        if (threads.empty())
            return false;
        try {
            threads.emplace_back([this] { ReadLines(); });
        } catch (const std::system_error&) {
            EndWorkersUnused(threads);
            return false;
        }
        WriteLines();
    } catch (...) {
        Stop(std::current_exception());
    }
    for (std::thread& thread : threads)
        thread.join();
    if (failure_)
        std::rethrow_exception(failure_);
    if (readFailure_)
        std::rethrow_exception(readFailure_);
    return true;
}

// Ends the workers before any line was read, the input left as it was.
void TParallelBatch::EndWorkersUnused(std::vector<std::thread>& workers) {
    {
        const std::lock_guard lock(mutex_);
        inputEnded_ = true;
        blockRead_.notify_all();
    }
    for (std::thread& worker : workers)
        worker.join();
}

void TParallelBatch::ReadLines() {
    TBlock next;
    try {
        for (bool more = true; more;) {
            more = ReadBlock(next);
            if (next.count > 0 && !HandOver(next))
                return;
        }
    } catch (...) {
        // The lines read whole before the failure are computed and written all the same.
        if (next.count > 0 && !HandOver(next))
            return;
        const std::lock_guard lock(mutex_);
        readFailure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    inputEnded_ = true;
    blockRead_.notify_all();
    blockCalculated_.notify_one();
}

// Fills the block with the next lines; false at the end of the input.
bool TParallelBatch::ReadBlock(TBlock& block) {
    block.count = 0;
    for (std::size_t bytes = 0; block.count < LinesPerBlock && bytes < TextBytesPerBlock;) {
        TCalculationRecord& record = block.records[block.count];
        if (!io_.Read(record))
            return false;
        ++block.count;
        for (const std::optional<std::string>& text : record.texts)
            bytes += text ? text->size() : 0;
        if (!io_.LineAtHand())
            break;
    }
    return true;
}

// Puts the block into a free slot and takes that slot's old block, whose strings are filled
// again; false when the batch has failed meanwhile.
bool TParallelBatch::HandOver(TBlock& block) {
    std::unique_lock lock(mutex_);
    slotFreed_.wait(lock, [&] { return failure_ || read_ - written_ < slots_.size(); });
    if (failure_)
        return false;
    TSlot& slot = Slot(read_++);
    std::swap(slot.block, block);
    slot.calculated = false;
    blockRead_.notify_one();
    return true;
}

void TParallelBatch::CalculateLines() {
    ResetFloatingPointUnit(); // this thread's own state: see the top of this file
    std::unique_ptr<TRecordFormatter> formatter;
    try {
        formatter = io_.NewFormatter();
    } catch (...) {
        Stop(std::current_exception());
        return;
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        blockRead_.wait(lock, [&] { return failure_ || taken_ < read_ || inputEnded_; });
        if (failure_ || taken_ == read_)
            return;
        const std::uint64_t sequence = taken_++;
        TSlot& slot = Slot(sequence);
        lock.unlock();
        try {
            for (std::size_t i = 0; i < slot.block.count; ++i) {
                Calculate(slot.block.records[i], mark_);
                formatter->Format(slot.block.records[i], slot.block.texts[i]);
            }
        } catch (...) {
            Stop(std::current_exception());
            return;
        }
        lock.lock();
        slot.calculated = true;
        if (sequence == written_)
            blockCalculated_.notify_one();
    }
}

void TParallelBatch::WriteLines() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!NextWritable()) {
            lock.unlock();
            io_.Flush();
            lock.lock();
            if (failure_ || (inputEnded_ && written_ == read_))
                return;
            blockCalculated_.wait(lock, [&] {
                return failure_ || NextWritable() || (inputEnded_ && written_ == read_);
            });
            continue;
        }
        const TBlock& block = Slot(written_).block;
        lock.unlock();
        for (std::size_t i = 0; i < block.count; ++i)
            io_.Write(block.records[i], block.texts[i]);
        lock.lock();
        ++written_;
        slotFreed_.notify_one();
    }
}

void TParallelBatch::Stop(std::exception_ptr failure) {
    {
        const std::lock_guard lock(mutex_);
        if (failure_)
            return;
        failure_ = failure;
        slotFreed_.notify_all();
        blockRead_.notify_all();
        blockCalculated_.notify_all();
    }
    io_.StopReading();
}

} // namespace

bool RunParallelBatch(TBatchIo& io, char mark, unsigned jobs) {
    return TParallelBatch(io, mark, jobs).Run(jobs);
}
