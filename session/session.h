// The session of the main window, free of any window: the nine input texts and the one input
// record stored from them, the run behind "Выполнить" with the texts that it publishes and
// how it ends, the report's parameters in force, the decimal mark in force, and the last run
// that published all its values, with the texts made from it. It is part of the work
// (session/work.h), which the desktop window and the page show.
#pragma once

#include "calc/line_calculation.h"
#include "report/report_parameter_texts.h"
#include "report/results_copy.h"
#include "session/kept_work.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a change of an input field or a run ended.
enum class TEnding {
    Done,    // the text was stored, or the run published all its values
    Message, // the run told the validity message
    Error,   // an error to show in the error box
};

struct TOutcome {
    TOutcome() = default;
    TOutcome(TEnding ending_, std::string text_, std::string field_ = {})
        : ending(ending_), text(std::move(text_)), field(std::move(field_)) {}

    TEnding ending = TEnding::Done;
    std::string text; // the validity message as it stands, or the error box text
    std::string field; // for refused report parameters, the field of "Параметры отчёта…"
                       // that the problem lies in (ReportParameterFields); empty for none
};

// One value of a run as its result field shows it.
struct TPublishedText {
    int field; // FirstResultField to LastResultField
    std::string text;
    friend bool operator==(const TPublishedText&, const TPublishedText&) = default;
};

// The inputs that a run used and everything it published.
struct TCompleteRun {
    TLineInputs inputs;
    TLineResults results;
};

class TSession {
public:
    // The decimal mark of every text that the session reads and writes: "." until set. A
    // change takes effect at the next conversion; texts already kept stay as they are.
    void SetDecimalMark(char mark) { mark_ = mark; }
    char DecimalMark() const { return mark_; }

    // The change handler of input field `field` (1 to 9): keeps its whole text and stores
    // the text's value in the input record. A text that does not convert, or a value beyond
    // the double range, stores nothing and ends in its error. Raises std::out_of_range for
    // any other field.
    TOutcome ChangeInput(int field, std::string text);

    // The field's last text, converted or not; empty before its first change.
    const std::string& InputText(int field) const;
    // Whether the field's last text was stored; false while it shows a text that did not
    // convert or fit in a double, true before its first change.
    bool TextStored(int field) const;
    // The values of the last text of each field that converted and fitted in a double.
    const TLineInputs& Inputs() const { return inputs_; }

    // "Выполнить": runs the calculation over the input record. The run forgets the last
    // complete run; it becomes the last complete run once it has published all its values.
    TOutcome Run();
    // What the last run published before it ended, in the order of publication.
    const std::vector<TPublishedText>& Published() const { return published_; }
    const std::optional<TCompleteRun>& LastCompleteRun() const { return lastCompleteRun_; }

    // "Параметры отчёта…": the texts become the report's parameters when they read as
    // parameters; else nothing changes and the outcome is an error with the dialog's text and
    // the field that it names.
    TOutcome SetReportParameters(const TReportParameterTexts& texts);
    // The texts of the parameters in force; empty fields before any are set.
    const TReportParameterTexts& ReportParameterTexts() const { return reportTexts_; }
    const TReportParameters& ReportParameters() const { return reportParameters_; }

    // The work as it stands to keep or pass on: the nine texts, the decimal mark in force and
    // the texts of the report's parameters in force.
    TKeptWork KeptWork() const;

    // The texts of the last complete run, the report with the parameters in force; empty
    // without a complete run.
    std::string ReportDocument() const;
    TCopiedResults CopiedResults() const;

private:
    char mark_ = '.';
    std::array<std::string, InputFields.size()> texts_;
    std::array<bool, InputFields.size()> refused_{}; // the last text was not stored
    TLineInputs inputs_;
    std::vector<TPublishedText> published_;
    std::optional<TCompleteRun> lastCompleteRun_;
    TReportParameterTexts reportTexts_;
    TReportParameters reportParameters_;
};
