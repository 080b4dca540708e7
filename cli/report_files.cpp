#include "cli/report_files.h"

#include "cli/descriptor_io.h"
#include "cli/html_report.h"
#include "cli/input_output_error.h"
#include "cli/line_batch.h"
#include "cli/record_writer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

class TReportFormatter : public TRecordFormatter {
public:
    TReportFormatter(const TReportParameters& parameters, char mark)
        : parameters_(parameters), mark_(mark) {}

    void Format(const TCalculationRecord& record, std::string& text) override {
        text = record.Complete() ? ReportOf(record, parameters_, mark_) : std::string();
    }

private:
    const TReportParameters& parameters_;
    char mark_;
};

void WriteFile(const std::string& path, const std::string& text) {
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw TInputOutputError("cannot write " + path, errno);
    try {
        WriteAll(descriptor, text.data(), text.size(), "cannot write " + path);
    } catch (...) {
        close(descriptor);
        throw;
    }
    if (close(descriptor) != 0)
        throw TInputOutputError("cannot write " + path, errno);
}

class TReportFilesBatch : public TLineBatch {
public:
    TReportFilesBatch(TByteInput& input, const TReportParameters& parameters, char mark,
                      const std::string& directory, std::ostream& errors)
        : TLineBatch(input), parameters_(parameters), mark_(mark), directory_(directory),
          errors_(errors) {}

    std::unique_ptr<TRecordFormatter> NewFormatter() override {
        return std::make_unique<TReportFormatter>(parameters_, mark_);
    }

    void Write(const TCalculationRecord& record, const std::string& text) override {
        Count(record);
        if (!record.Complete()) {
            errors_ << "strela-cli: line " << record.line << ": no report: "
                    << (record.lineError ? *record.lineError : ClosingMessage(record)) << '\n';
            return;
        }
        char name[32];
        std::snprintf(name, sizeof name, "/%04lld.html", static_cast<long long>(record.line));
        WriteFile(directory_ + name, text);
    }

    void Flush() override { errors_.flush(); }

private:
    const TReportParameters& parameters_;
    char mark_;
    std::string directory_;
    std::ostream& errors_;
};

} // namespace

int WriteReportFiles(TByteInput& input, const TReportParameters& parameters, char mark,
                     const std::string& directory, unsigned jobs, std::ostream& errors) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw TInputOutputError("cannot make the directory " + directory, error.value());
    TReportFilesBatch batch(input, parameters, mark, directory, errors);
    RunBatch(batch, mark, jobs);
    return batch.Status();
}
