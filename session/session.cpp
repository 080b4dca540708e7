/*
 * Keeps what the user typed apart from what could be used of it. ChangeInput stores each text and,
 * if it converts, its number; Run calculates from the stored numbers and keeps a complete run; the
 * report and the copied results are made from that run alone. Errors of conversion and calculation
 * are caught by GuardedCall and come back as outcomes.
 */
#include "session/session.h"

#include "calc/result_map.h"
#include "numbers/numbers.h"
#include "platform/guarded_call.h"
#include "report/report_document.h"

#include <stdexcept>

namespace {

// Fields count from 1 and the arrays from 0, so field 9 has index 8.
std::size_t InputIndex(int field) {
    if (field < 1 || field > static_cast<int>(InputFields.size()))
        throw std::out_of_range("no input field " + std::to_string(field));
    return static_cast<std::size_t>(field - 1);
}

// Keeps what a run publishes as the texts of its fields and as its results.
class TRunSink : public TCalculationSink {
public:
    TRunSink(std::vector<TPublishedText>& published, char mark)
        : published_(published), mark_(mark) {}

    void Publish(TValueId id, double value) override {
        // Goes straight into the session's list, so values published before an error remain there.
        published_.push_back({ResultFieldNumber(id), NumberToText(value, mark_)});
        run.Store(id, value);
    }
    void ShowValidityMessage(const std::string& message) override { validityMessage = message; }

    TRunResults run;
    std::optional<std::string> validityMessage;

private:
    std::vector<TPublishedText>& published_;
    char mark_;
};

TOutcome OutcomeOf(const std::optional<TFault>& fault) {
    if (fault)
        return {TEnding::Error, fault->boxText};
    return {};
}

} // namespace

TOutcome TSession::ChangeInput(int field, std::string text) {
    const std::size_t index = InputIndex(field);
    texts_[index] = std::move(text);
    double& stored = inputs_.*InputFields[index].value;
    // When the conversion throws, the assignment is not reached: the record keeps the field's
    // earlier number while the new text is kept and marked as refused.
    const std::optional<TFault> fault =
        GuardedCall([&] { stored = StoredInputValue(texts_[index], mark_); });
    refused_[index] = fault.has_value();
    return OutcomeOf(fault);
}

const std::string& TSession::InputText(int field) const {
    return texts_[InputIndex(field)];
}

bool TSession::TextStored(int field) const {
    return !refused_[InputIndex(field)];
}

TOutcome TSession::Run() {
    // Both are emptied first, so a run that fails leaves no earlier results behind.
    published_.clear();
    lastCompleteRun_.reset();
    TRunSink sink(published_, mark_);
    if (const std::optional<TFault> fault = GuardedCall([&] { RunCalculation(inputs_, sink); }))
        return OutcomeOf(fault);
    if (sink.validityMessage)
        return {TEnding::Message, *sink.validityMessage};
    // The inputs are copied, so later changes of the fields do not alter the report of this run.
    lastCompleteRun_ = TCompleteRun{inputs_, sink.run.Results()};
    return {};
}

TOutcome TSession::SetReportParameters(const TReportParameterTexts& texts) {
    auto parameters = ReadReportParameters(texts, mark_);
    if (const auto* problem = std::get_if<TParameterProblem>(&parameters))
        return {TEnding::Error, DialogText(*problem), std::string(problem->field)};
    // Set only after the texts have been read, so that texts and parameters change together or not
    // at all.
    reportTexts_ = texts;
    reportParameters_ = std::get<TReportParameters>(std::move(parameters));
    return {};
}

std::string TSession::ReportDocument() const {
    if (!lastCompleteRun_)
        return "";
    const TCompleteRun& run = *lastCompleteRun_;
    return ::ReportDocument(run.inputs, run.results,
                            ComputeReportFigures(run.inputs, run.results, reportParameters_),
                            reportParameters_, mark_);
}

TCopiedResults TSession::CopiedResults() const {
    if (!lastCompleteRun_)
        return {};
    return ::CopiedResults(lastCompleteRun_->inputs, lastCompleteRun_->results, mark_);
}

TKeptWork TSession::KeptWork() const {
    // Input texts that were refused are included as typed.
    return {texts_, mark_, reportTexts_};
}
