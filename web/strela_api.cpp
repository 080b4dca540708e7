#include "web/strela_api.h"

#include "calc/line_calculation.h"
#include "calc/result_map.h"
#include "calc/run_results.h"
#include "numbers/decimal_mark.h"
#include "numbers/numbers.h"
#include "platform/guarded_call.h"
#include "report/report_document.h"
#include "report/results_copy.h"

#include <string>
#include <vector>

namespace {

struct TPublishedText {
    int field;
    std::string text;
};

// The page's one program state: the input record and what the last handler left to show.
class TPageSession : public TCalculationSink {
public:
    TLineInputs inputs;
    std::vector<TPublishedText> published;
    std::string message;
    std::string markText;
    // The last run, for its report and its copied results.
    TLineInputs runInputs;
    TRunResults run;
    std::string document;

    // Runs a handler as the error guard of the window does: an error that leaves it is
    // shown in the error box.
    template <class Handler>
    int Guarded(Handler handler) {
        message.clear();
        int outcome = STRELA_ERROR;
        if (const std::optional<TFault> fault = GuardedCall([&] { outcome = handler(); }))
            message = fault->boxText;
        return outcome;
    }

    void Publish(TValueId id, double value) override {
        published.push_back({ResultFieldNumber(id), NumberToText(value)});
        run.Store(id, value);
    }

    void ShowValidityMessage(const std::string& validityMessage) override {
        message = validityMessage;
    }
};

TPageSession& Session() {
    static TPageSession session;
    return session;
}

bool IsInputField(int field) {
    return field >= 1 && field <= static_cast<int>(InputFields.size());
}

bool IsPublished(int index) {
    return index >= 0 && index < static_cast<int>(Session().published.size());
}

// The texts of an incomplete run are empty: "Файл" offers nothing then.
template <class MakeText>
const char* TextOfTheLastCompleteRun(MakeText makeText) {
    TPageSession& session = Session();
    session.document =
        session.run.Complete() ? makeText(session.runInputs, session.run.Results()) : std::string();
    return session.document.c_str();
}

} // namespace

void strela_load_decimal_mark(const char* symbol) {
    if (symbol == nullptr)
        LoadDecimalMark();
    else
        LoadDecimalMark(std::optional<std::string>(symbol));
}

const char* strela_decimal_mark(void) {
    Session().markText = std::string(1, DecimalMark);
    return Session().markText.c_str();
}

int strela_input_changed(int field, const char* text) {
    if (!IsInputField(field))
        return STRELA_DONE;
    TPageSession& session = Session();
    return session.Guarded([&] {
        session.inputs.*InputFields[field - 1].value =
            StoredInputValue(text != nullptr ? text : "");
        return STRELA_DONE;
    });
}

int strela_run(void) {
    TPageSession& session = Session();
    session.published.clear();
    session.run.Clear();
    session.runInputs = session.inputs;
    return session.Guarded([&] {
        RunCalculation(session.inputs, session);
        return session.message.empty() ? STRELA_DONE : STRELA_MESSAGE;
    });
}

int strela_published_count(void) {
    return static_cast<int>(Session().published.size());
}

int strela_published_field(int index) {
    return IsPublished(index) ? Session().published[index].field : 0;
}

const char* strela_published_text(int index) {
    return IsPublished(index) ? Session().published[index].text.c_str() : "";
}

const char* strela_message_text(void) {
    return Session().message.c_str();
}

int strela_run_complete(void) {
    return Session().run.Complete() ? 1 : 0;
}

const char* strela_report_document(void) {
    return TextOfTheLastCompleteRun([](const TLineInputs& inputs, const TLineResults& results) {
        return ReportDocument(inputs, results, ComputeSagTensionTable(inputs, results.loads, {}));
    });
}

const char* strela_results_tab_separated(void) {
    return TextOfTheLastCompleteRun([](const TLineInputs& inputs, const TLineResults& results) {
        return CopiedResults(inputs, results).tabSeparated;
    });
}

const char* strela_results_html(void) {
    return TextOfTheLastCompleteRun([](const TLineInputs& inputs, const TLineResults& results) {
        return CopiedResults(inputs, results).html;
    });
}

double strela_stored_input(int field) {
    return IsInputField(field) ? Session().inputs.*InputFields[field - 1].value : 0.0;
}
