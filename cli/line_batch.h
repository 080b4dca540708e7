// The reading side of a batch: each non-empty line of the input becomes a record, and the
// status of the calculations written so far is kept.
#pragma once

#include "cli/batch_run.h"
#include "cli/byte_input.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"

class TLineBatch : public TBatchIo {
public:
    explicit TLineBatch(TByteInput& input) : input_(input), reader_(input) {}

    // Takes the header line, if the input begins with one (TLineReader::ReadHeader); returns
    // what is wrong with it. Called before the first Read.
    std::optional<std::string> ReadHeader() { return reader_.ReadHeader(); }
    const TLineReader& Reader() const { return reader_; }

    // ExitAllComplete, or ExitIncomplete once a record counted did not complete.
    int Status() const { return status_; }

    bool Read(TCalculationRecord& record) override;
    bool LineAtHand() const override { return reader_.LineAtHand(); }
    void StopReading() override { input_.StopReading(); }

protected:
    void Count(const TCalculationRecord& record);

private:
    TByteInput& input_;
    TLineReader reader_;
    int status_ = ExitAllComplete;
    std::int64_t results_ = 0;
};
