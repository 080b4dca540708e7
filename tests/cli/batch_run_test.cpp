// The batch run on one thread and on several, against a batch whose reading, formatting and
// writing can be made to fail: the order of the results, and how each failure ends the run.
#include "cli/batch_run.h"
#include "cli/input_output_error.h"
#include "cli_examples.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

namespace {

struct TFailures {
    std::int64_t readFailsAt = 0;   // the line whose reading fails; 0: none
    std::int64_t formatFailsAt = 0; // the line whose formatting fails
    std::int64_t writeFailsAt = 0;  // the line whose writing fails
    bool inputStaysOpen = false;    // after the last line, Read waits until StopReading
};

class TLineNumberFormatter : public TRecordFormatter {
public:
    explicit TLineNumberFormatter(std::int64_t failsAt) : failsAt_(failsAt) {}
    void Format(const TCalculationRecord& record, std::string& text) override {
        if (record.line == failsAt_)
            throw std::runtime_error("formatting failed");
        text = std::to_string(record.line) + (record.validityMessage ? " incomplete" : "");
    }

private:
    std::int64_t failsAt_;
};

// Lines 1 to count, each an untouched calculation that ends with the validity message.
class TFakeBatch : public TBatchIo {
public:
    TFakeBatch(std::int64_t count, TFailures failures) : count_(count), failures_(failures) {}

    bool Read(TCalculationRecord& record) override {
        if (next_ == failures_.readFailsAt)
            throw TInputOutputError("reading failed");
        if (next_ > count_) {
            std::unique_lock lock(mutex_);
            stopped_.wait(lock, [&] { return stopReading_ || !failures_.inputStaysOpen; });
            return false;
        }
        record.texts = TInputTexts{};
        record.line = next_++;
        return true;
    }
    bool LineAtHand() const override { return true; }
    std::unique_ptr<TRecordFormatter> NewFormatter() override {
        return std::make_unique<TLineNumberFormatter>(failures_.formatFailsAt);
    }
    void Write(const TCalculationRecord& record, const std::string& text) override {
        if (record.line == failures_.writeFailsAt)
            throw TInputOutputError("writing failed");
        written.push_back(text);
    }
    void Flush() override {}
    void StopReading() override {
        const std::lock_guard lock(mutex_);
        stopReading_ = true;
        stopped_.notify_all();
    }

    std::vector<std::string> written;

private:
    std::int64_t count_;
    TFailures failures_;
    std::int64_t next_ = 1;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopReading_ = false;
};

std::vector<std::string> LineTexts(std::int64_t count) {
    std::vector<std::string> texts;
    for (std::int64_t line = 1; line <= count; ++line)
        texts.push_back(std::to_string(line) + " incomplete");
    return texts;
}

class BatchRun : public testing::TestWithParam<unsigned> {};

TEST_P(BatchRun, WritesEveryRecordInInputOrder) {
    TFakeBatch batch(1000, {});
    RunBatch(batch, '.', GetParam());
    EXPECT_EQ(batch.written, LineTexts(1000));
}

TEST_P(BatchRun, AFailedReadEndsTheBatchAfterTheRecordsReadBeforeIt) {
    TFakeBatch batch(1000, {.readFailsAt = 301});
    EXPECT_THROW(RunBatch(batch, '.', GetParam()), TInputOutputError);
    EXPECT_EQ(batch.written, LineTexts(300));
}

TEST_P(BatchRun, AFailedWriteEndsTheBatchAtOnceEvenWhileTheInputStaysOpen) {
    TFakeBatch batch(1000, {.writeFailsAt = 500, .inputStaysOpen = true});
    EXPECT_THROW(RunBatch(batch, '.', GetParam()), TInputOutputError);
    EXPECT_EQ(batch.written, LineTexts(499));
}

TEST_P(BatchRun, AFailedFormattingEndsTheBatchWithItsOwnError) {
    TFakeBatch batch(1000, {.formatFailsAt = 700, .inputStaysOpen = true});
    EXPECT_THROW(RunBatch(batch, '.', GetParam()), std::runtime_error);
    EXPECT_LE(batch.written.size(), 699u);
    EXPECT_EQ(batch.written, LineTexts(static_cast<std::int64_t>(batch.written.size())));
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchRun, testing::Values(1u, 2u, 7u));

} // namespace
