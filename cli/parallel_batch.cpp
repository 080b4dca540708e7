#include "cli/parallel_batch.h"

#include "platform/fpu.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

// Why the calculation may run on several threads at once:
// - A calculation reads only its own record and DecimalMark, which is set before the batch
//   starts and never changes during it, and writes only its own record. Nothing else that
//   the calculation or the number texts touch is shared.
// - The floating-point state that the results depend on (precision, rounding, the fault
//   flags) belongs to each thread, and a new thread does not take over the state its creator
//   set up. So each worker puts its own into the start-up state before its first calculation,
//   as the main thread does before a one-thread batch, and Calculate puts it back after every
//   fault, on whichever thread that fault happened. Each calculation therefore starts from
//   the same state as on one thread, and gives the same bits.
// - The results are written by one thread, in input order, whatever order the calculations
//   end in.

namespace {

class TParallelBatch {
public:
    TParallelBatch(TBatchIo& io, unsigned jobs) : io_(io), slots_(LinesInFlightPerJob * jobs) {}

    void Run(unsigned jobs);

private:
    // Enough lines ahead that no worker waits behind a slow line; few enough that memory stays
    // within a few of the longest lines per job.
    static constexpr unsigned LinesInFlightPerJob = 4;

    struct TSlot {
        TCalculationRecord record;
        bool calculated = false;
    };

    void ReadLines();
    void CalculateLines();
    void WriteLines();
    void Stop(std::exception_ptr failure);
    TSlot& Slot(std::uint64_t sequence) { return slots_[sequence % slots_.size()]; }
    bool NextWritable() { return written_ < read_ && Slot(written_).calculated; }

    TBatchIo& io_;
    std::mutex mutex_; // guards everything below; a slot's record belongs, outside the mutex,
                       // to the one thread that its state gives it to
    std::condition_variable slotFreed_, lineRead_, lineCalculated_;
    std::vector<TSlot> slots_; // the lines in flight, by sequence number modulo their count
    std::uint64_t read_ = 0;   // sequence numbers: lines read, taken by a worker, written
    std::uint64_t taken_ = 0;
    std::uint64_t written_ = 0;
    bool inputEnded_ = false;
    std::exception_ptr readFailure_; // after it, the lines read before it are still written
    std::exception_ptr failure_;     // ends the batch at once
};

void TParallelBatch::Run(unsigned jobs) {
    std::vector<std::thread> threads;
    try {
        threads.emplace_back([this] { ReadLines(); });
        for (unsigned i = 0; i < jobs; ++i)
            threads.emplace_back([this] { CalculateLines(); });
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
}

void TParallelBatch::ReadLines() {
    TCalculationRecord next;
    try {
        while (io_.Read(next)) {
            std::unique_lock lock(mutex_);
            slotFreed_.wait(lock, [&] { return failure_ || read_ - written_ < slots_.size(); });
            if (failure_)
                return;
            TSlot& slot = Slot(read_++);
            std::swap(slot.record, next); // the slot's old strings come back to be filled again
            slot.calculated = false;
            lineRead_.notify_one();
        }
    } catch (...) {
        const std::lock_guard lock(mutex_);
        readFailure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    inputEnded_ = true;
    lineRead_.notify_all();
    lineCalculated_.notify_one();
}

void TParallelBatch::CalculateLines() {
    ResetFloatingPointUnit(); // this thread's own state: see the top of this file
    std::unique_lock lock(mutex_);
    for (;;) {
        lineRead_.wait(lock, [&] { return failure_ || taken_ < read_ || inputEnded_; });
        if (failure_ || taken_ == read_)
            return;
        const std::uint64_t sequence = taken_++;
        TSlot& slot = Slot(sequence);
        lock.unlock();
        try {
            Calculate(slot.record);
        } catch (...) {
            Stop(std::current_exception());
            return;
        }
        lock.lock();
        slot.calculated = true;
        if (sequence == written_)
            lineCalculated_.notify_one();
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
            lineCalculated_.wait(lock, [&] {
                return failure_ || NextWritable() || (inputEnded_ && written_ == read_);
            });
            continue;
        }
        const TSlot& slot = Slot(written_);
        lock.unlock();
        io_.Write(slot.record);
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
        lineRead_.notify_all();
        lineCalculated_.notify_all();
    }
    io_.StopReading();
}

} // namespace

void RunParallelBatch(TBatchIo& io, unsigned jobs) {
    TParallelBatch(io, jobs).Run(jobs);
}

unsigned ProcessorCount() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? count : 1;
}
