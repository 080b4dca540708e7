/*
 * Writes an HTML report for each completed line of a batch, and a manifest of the lines as a page
 * and as a tab-separated table. WriteReportFiles reads the header, makes the directory, then calls
 * Begin, RunBatch and End in that order. Within the batch, TReportFormatter turns a record into
 * the text of its report, and TReportFilesBatch::Write stores that text, fills a TManifestEntry
 * and adds it to both manifests. A file that cannot be written or closed throws, which leaves the
 * manifest without its end.
 */
#include "cli/report_files.h"

#include "cli/answer_key.h"
#include "cli/descriptor_io.h"
#include "cli/html_report.h"
#include "cli/input_output_error.h"
#include "cli/inputs_option.h"
#include "cli/line_batch.h"
#include "cli/record_writer.h"
#include "cli/report_file_name.h"
#include "cli/system_files.h"
#include "cli/usage_error.h"
#include "report/markup.h"
#include "session/inputs_link.h"

#include <cerrno>
#include <filesystem>
#include <map>

namespace {

// The batch's parameters with the line's columns of the title block in place of theirs.
TReportParameters ParametersOfLine(TReportParameters parameters, const TCalculationRecord& record) {
    // The parameters are this call's own copy, so the titles of one line do not reach the next.
    // Rows of other rules are passed over, and a title for which the line has no text keeps the
    // batch's.
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (const auto* rule = std::get_if<TTitleRule>(&ReportParameterRows[i].rule))
            if (!record.titles.typed[i].empty())
                parameters.title.*rule->value = record.titles.typed[i].front();
    return parameters;
}

class TReportFormatter : public TRecordFormatter {
public:
    TReportFormatter(const TReportParameters& parameters, char mark)
        : parameters_(parameters), mark_(mark) {}

    void Format(const TCalculationRecord& record, std::string& text) override {
        // TReportFilesBatch::Write tests Complete() too, so the empty text of an incomplete record
        // never becomes a file.
        text = record.Complete() ? ReportOf(record, ParametersOfLine(parameters_, record), mark_)
                                 : std::string();
    }

private:
    // Not a copy: the batch's parameters must outlive the formatter.
    const TReportParameters& parameters_;
    char mark_;
};

// A file of DIR written as it comes: made or emptied, and refused when it is a symbolic link.
class TOutputFile {
public:
    explicit TOutputFile(std::string path) : path_(std::move(path)) {
        descriptor_ = OpenForWriting(path_);
        if (descriptor_ < 0)
            throw TInputOutputError("cannot write " + path_, errno);
    }
    // A copy would close the same descriptor a second time.
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile() {
        // Reached with an open descriptor when an exception skipped Close; a failure here is not
        // told.
        if (descriptor_ >= 0)
            CloseFile(descriptor_);
    }

    void Write(std::string_view text) {
        WriteAll(descriptor_, text.data(), text.size(), "cannot write " + path_);
    }

    void Close() {
        const int descriptor = descriptor_;
        // Cleared before the close, so that the destructor does not close the number again when
        // this throws.
        descriptor_ = -1;
        if (CloseFile(descriptor) != 0)
            throw TInputOutputError("cannot write " + path_, errno);
    }

private:
    std::string path_;
    int descriptor_ = -1;
};

// What the manifest says of one line.
struct TManifestEntry {
    // Write sets either the file and the key, or the error.
    std::int64_t number = 0;
    std::int64_t line = 0;
    std::string variant;
    std::string student;
    std::string file;  // empty when the line wrote no report
    std::string link;  // empty without a base URL, or for a line without texts
    std::string error; // why the line wrote no report
    std::optional<std::int64_t> sameVariantAs;
    std::optional<TAnswerKey> key;
};

// Seven headings; ManifestRow must give its cells in the same number and order.
constexpr std::string_view ManifestHead =
    "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<title>Отчёты</title>\n<style>\nbody { font-family: \"Liberation Sans\", Arial, "
    "sans-serif; font-size: 11pt; }\ntable { border-collapse: collapse; }\nth, td { border: "
    "1px solid #000; padding: 2px 6px; text-align: left; vertical-align: top; }\n"
    "@page { size: A4; margin: 15mm; }\n</style>\n</head>\n<body>\n<h1>Отчёты</h1>\n<table>\n"
    "<thead><tr><th>№</th><th>Строка</th><th>Вариант</th><th>Студент</th><th>Отчёт</th>"
    "<th>Ссылка</th><th>Примечание</th></tr></thead>\n<tbody>\n";
constexpr std::string_view ManifestFoot = "</tbody>\n</table>\n</body>\n</html>\n";

std::string ManifestRow(const TManifestEntry& entry) {
    std::string row = "<tr><td>" + std::to_string(entry.number) + "</td><td>" +
                      std::to_string(entry.line) + "</td><td>" + Escaped(entry.variant) +
                      "</td><td>" + Escaped(entry.student) + "</td><td>";
    if (entry.file.empty())
        row += "нет отчёта: " + Escaped(entry.error);
    else
        row += "<a href=\"" + Escaped(entry.file) + "\">" + Escaped(entry.file) + "</a>";
    row += "</td><td>";
    if (!entry.link.empty())
        row += "<a href=\"" + Escaped(entry.link) + "\">" + Escaped(entry.link) + "</a>";
    row += "</td><td>";
    if (entry.sameVariantAs)
        row += "тот же вариант, что у № " + std::to_string(*entry.sameVariantAs);
    return row + "</td></tr>\n";
}

std::string TsvHeader() {
    // Six columns, those of AnswerKeyColumns, then two more; TsvLine must keep the same order.
    std::string header = "number\tline\tvariant\tstudent\tfile\tlink";
    for (const std::string_view column : AnswerKeyColumns)
        header += '\t' + std::string(column);
    return header + "\terror\tsameVariantAs\n";
}

std::string TsvLine(const TManifestEntry& entry) {
    // The file needs no VisibleText: it is made of digits, kept letters, dashes and ".html", so it
    // holds no tab.
    std::string line = std::to_string(entry.number) + '\t' + std::to_string(entry.line) + '\t' +
                       VisibleText(entry.variant) + '\t' + VisibleText(entry.student) + '\t' +
                       entry.file + '\t' + VisibleText(entry.link);
    // A line without a report has no key; empty strings in its place keep the tabs, so that the
    // last two columns stay under their headings.
    const std::array<std::string, AnswerKeyColumns.size()> key =
        entry.key ? AnswerKeyFields(*entry.key)
                  : std::array<std::string, AnswerKeyColumns.size()>{};
    for (const std::string& field : key)
        line += '\t' + field;
    line += '\t' + entry.error + '\t' +
            (entry.sameVariantAs ? std::to_string(*entry.sameVariantAs) : "");
    return line + '\n';
}

class TReportFilesBatch : public TLineBatch {
public:
    TReportFilesBatch(TByteInput& input, const TReportParameters& parameters, char mark,
                      const std::string& directory, const std::string& baseUrl,
                      std::ostream& errors)
        : TLineBatch(input), parameters_(parameters), mark_(mark), directory_(directory),
          baseUrl_(baseUrl), errors_(errors) {}

    // Opens the manifest, once the header is read.
    void Begin() {
        // Needs the columns, so ReadHeader must have run.
        variantColumn_ = Reader().HasColumn("variant");
        // Opened before the first report, so a directory that refuses files is told before the
        // calculations. Neither name can meet a report's, which begins with a digit.
        html_.emplace(directory_ + "/index.html");
        tsv_.emplace(directory_ + "/index.tsv");
        html_->Write(ManifestHead);
        tsv_->Write(TsvHeader());
    }

    void End() {
        // Reached only when the batch ran through. Close is called rather than left to the
        // destructor, so that a failure to store the manifest is thrown.
        html_->Write(ManifestFoot);
        html_->Close();
        tsv_->Close();
    }

    std::unique_ptr<TRecordFormatter> NewFormatter() override {
        return std::make_unique<TReportFormatter>(parameters_, mark_);
    }

    void Write(const TCalculationRecord& record, const std::string& text) override {
        Count(record);
        // The same merge as in TReportFormatter::Format, so the manifest shows the variant and
        // student of the report's title block.
        const TReportParameters parameters = ParametersOfLine(parameters_, record);
        TManifestEntry entry;
        entry.number = record.number;
        entry.line = record.line;
        entry.variant = parameters.title.variant;
        entry.student = parameters.title.student;
        const std::string where = "strela-cli: report " + std::to_string(record.number) +
                                  " (line " + std::to_string(record.line) + "): ";
        // A line that was read but whose calculation did not complete still gets its link.
        if (!record.lineError && !baseUrl_.empty())
            entry.link = InputsLink(baseUrl_, KeptWorkOf(record.texts, record.titles, mark_));
        // Without the column, lines share the batch's own variant, so a repeat would mean nothing;
        // the file name leaves it out for the same reason.
        if (variantColumn_ && !entry.variant.empty()) {
            // The first number stays in the map: when reports 1, 3 and 5 share a variant, 3 and 5
            // both point to 1. The text is compared as typed, so "a/b" and "a b" differ although
            // both become "a-b" in a file name; the number keeps those files apart.
            const auto [first, added] = variants_.try_emplace(entry.variant, record.number);
            if (!added) {
                entry.sameVariantAs = first->second;
                errors_ << where << "the variant " << VisibleText(entry.variant)
                        << " is also that of report " << first->second << '\n';
            }
        }
        if (record.Complete()) {
            entry.file = ReportFileName(record.number,
                                        variantColumn_ ? VariantInFileName(entry.variant) : "");
            // Stored and closed before its manifest row is written, so a row links only to a
            // report whose writing succeeded.
            TOutputFile file(directory_ + "/" + entry.file);
            file.Write(text);
            file.Close();
            entry.key = AnswerKeyOf(record, parameters, mark_);
        } else {
            entry.error = record.lineError ? *record.lineError : ClosingMessage(record);
            errors_ << where << "no report: " << entry.error << '\n';
        }
        html_->Write(ManifestRow(entry));
        tsv_->Write(TsvLine(entry));
    }

    // The files need no flush: TOutputFile hands each text to its descriptor and keeps no buffer.
    void Flush() override { errors_.flush(); }

private:
    const TReportParameters& parameters_;
    char mark_;
    std::string directory_;
    std::string baseUrl_;
    std::ostream& errors_;
    bool variantColumn_ = false;
    std::map<std::string, std::int64_t> variants_; // each variant's first report
    // Empty until Begin, because the batch is constructed before the header is read and the
    // directory exists.
    std::optional<TOutputFile> html_;
    std::optional<TOutputFile> tsv_;
};

} // namespace

int WriteReportFiles(TByteInput& input, const TReportParameters& parameters, char mark,
                     const std::string& directory, const std::string& baseUrl, unsigned jobs,
                     std::ostream& errors) {
    TReportFilesBatch batch(input, parameters, mark, directory, baseUrl, errors);
    if (const std::optional<std::string> wrong = batch.ReadHeader())
        throw TUsageError(*wrong);
    // A directory that already exists is no error. The error_code form matters: a thrown
    // filesystem_error is a std::system_error, which RunStrelaCli would tell as a failure of the
    // threads.
    std::error_code error;
    // The path is UTF-8 wherever the program runs, Windows included.
    std::filesystem::create_directories(
        std::u8string(reinterpret_cast<const char8_t*>(directory.data()), directory.size()), error);
    if (error)
        throw TInputOutputError("cannot make the directory " + directory, error.value());
    batch.Begin();
    RunBatch(batch, mark, jobs);
    batch.End();
    return batch.Status();
}
