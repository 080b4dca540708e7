#include "web/strela_api.h"

#include "numbers/decimal_mark.h"
#include "report/parameter_text_form.h"
#include "session/inputs_file.h"
#include "session/inputs_link.h"
#include "session/session.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

// The page's one session, and the texts that the functions below hand out.
struct TPage {
    TSession session;
    std::string message;
    std::string messageField;
    std::string markText;
    std::string document;
    TReportParameterTexts draft;
    TKeptWork read; // the work of the last file or fragment read
};

TPage& Page() {
    static TPage page;
    return page;
}

bool IsInputField(int field) {
    return field >= 1 && field <= static_cast<int>(InputFields.size());
}

bool IsPublished(int index) {
    return index >= 0 && index < static_cast<int>(Page().session.Published().size());
}

// The ending as the page's outcome code, with its text kept for strela_message_text.
int Outcome(const TOutcome& outcome) {
    Page().message = outcome.text;
    Page().messageField = outcome.field;
    switch (outcome.ending) {
    case TEnding::Done:
        break;
    case TEnding::Message:
        return STRELA_MESSAGE;
    case TEnding::Error:
        return STRELA_ERROR;
    }
    return STRELA_DONE;
}

const char* Kept(std::string text) {
    Page().document = std::move(text);
    return Page().document.c_str();
}

const char* MarkText(char mark) {
    Page().markText = std::string(1, mark);
    return Page().markText.c_str();
}

} // namespace

int strela_load_decimal_mark(const char* symbol) {
    const bool usable = symbol != nullptr && IsUsableDecimalMark(symbol);
    Page().session.SetDecimalMark(usable ? symbol[0] : LoadDecimalMark());
    return usable ? 1 : 0;
}

const char* strela_decimal_mark(void) {
    return MarkText(Page().session.DecimalMark());
}

int strela_input_changed(int field, const char* text) {
    if (!IsInputField(field))
        return STRELA_DONE;
    return Outcome(Page().session.ChangeInput(field, text != nullptr ? text : ""));
}

int strela_run(void) {
    return Outcome(Page().session.Run());
}

int strela_published_count(void) {
    return static_cast<int>(Page().session.Published().size());
}

int strela_published_field(int index) {
    return IsPublished(index) ? Page().session.Published()[index].field : 0;
}

const char* strela_published_text(int index) {
    return IsPublished(index) ? Page().session.Published()[index].text.c_str() : "";
}

const char* strela_message_text(void) {
    return Page().message.c_str();
}

const char* strela_message_field(void) {
    return Page().messageField.c_str();
}

int strela_run_complete(void) {
    return Page().session.LastCompleteRun() ? 1 : 0;
}

// The texts of an incomplete run are empty: "Файл" offers nothing then.
const char* strela_report_document(void) {
    return Kept(Page().session.ReportDocument());
}

const char* strela_results_tab_separated(void) {
    return Kept(Page().session.CopiedResults().tabSeparated);
}

const char* strela_results_html(void) {
    return Kept(Page().session.CopiedResults().html);
}

const char* strela_report_parameter(const char* name) {
    return Kept(
        ReportParameterField(Page().session.ReportParameterTexts(), name != nullptr ? name : ""));
}

void strela_set_report_draft(const char* name, const char* text) {
    if (name != nullptr)
        SetReportParameterField(Page().draft, name, text != nullptr ? text : "");
}

int strela_apply_report_draft(void) {
    const TReportParameterTexts draft = std::exchange(Page().draft, {});
    return Outcome(Page().session.SetReportParameters(draft));
}

const char* strela_report_parameters_text(void) {
    return Kept(ParameterTextForm(Page().session.ReportParameterTexts()));
}

int strela_restore_report_parameters(const char* text) {
    return Outcome(
        Page().session.SetReportParameters(ParametersFromTextForm(text != nullptr ? text : "")));
}

double strela_stored_input(int field) {
    return IsInputField(field) ? Page().session.Inputs().*InputFields[field - 1].value : 0.0;
}

const char* strela_inputs_file_extension(void) {
    return InputsFileExtension.data();
}

const char* strela_inputs_file_mime_type(void) {
    return InputsFileMimeType.data();
}

const char* strela_inputs_file_text(void) {
    const TKeptWork work = Page().session.KeptWork();
    if (const std::optional<std::string> why = WhyInputsFileCannotHold(work)) {
        Page().message = *why;
        return nullptr;
    }
    return Kept(InputsFileText(work));
}

const char* strela_inputs_link_fragment(void) {
    return Kept(InputsLinkFragment(Page().session.KeptWork()));
}

const char* strela_inputs_link(const char* base) {
    return Kept(InputsLink(base != nullptr ? base : "", Page().session.KeptWork()));
}

int strela_open_inputs_file(const char* bytes, int length) {
    auto read = ReadInputsFile(bytes != nullptr && length > 0
                                   ? std::string_view(bytes, static_cast<std::size_t>(length))
                                   : std::string_view(),
                               Page().session.DecimalMark());
    if (const auto* problem = std::get_if<TInputsFileProblem>(&read))
        return Outcome({TEnding::Error, problem->message});
    TKeptWork& work = std::get<TKeptWork>(read);
    if (const int outcome = Outcome(Page().session.SetReportParameters(work.report)))
        return outcome;
    Page().read = std::move(work);
    return STRELA_DONE;
}

void strela_read_inputs_link(const char* fragment) {
    Page().read =
        ReadInputsLinkFragment(fragment != nullptr ? fragment : "", Page().session.DecimalMark());
}

void strela_read_kept_inputs(const char* fragment) {
    strela_read_inputs_link(fragment);
    Page().read = UnderDecimalMark(std::move(Page().read), Page().session.DecimalMark());
}

const char* strela_read_input(int field) {
    return IsInputField(field) ? Page().read.inputs[field - 1].c_str() : "";
}

const char* strela_read_mark(void) {
    return MarkText(Page().read.mark);
}
