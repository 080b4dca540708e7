/*
 * Puts a C interface over one process-wide page object, which holds the work, a draft of the
 * report's parameters and the last link read. Calls that act on the work return an outcome code
 * and leave its text and field name in that object, to be read afterwards. Texts built for the
 * caller are moved into buffers there, so the returned pointers outlive the call. Drafts and links
 * take two steps: a draft is filled field by field and then applied, and a fragment is read before
 * its texts and mark are asked for.
 */
#include "web/strela_api.h"

#include "numbers/decimal_mark.h"
#include "report/parameter_text_form.h"
#include "session/inputs_file.h"
#include "session/inputs_link.h"
#include "session/work.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

// The page's one work, the dialog's draft of the report's parameters, the inputs of the last
// link read, and the texts that the functions below hand out.
struct TPage {
    TWork work;
    std::string message;
    std::string messageField;
    std::string markText;
    std::string document;
    std::string fileName;
    TReportParameterTexts draft;
    // Both fragment readers replace this whole, so strela_read_input and strela_read_mark tell
    // only of the latest one.
    TKeptWork link;
};

TPage& Page() {
    // Built at the first call and kept until the program ends, which lets pointers into its
    // strings survive between calls.
    static TPage page;
    return page;
}

bool IsInputField(int field) {
    // Fields count from 1 while InputFields counts from 0: with nine fields, 9 passes and reads
    // entry 8, and 0 and 10 fail.
    return field >= 1 && field <= static_cast<int>(InputFields.size());
}

bool IsPublished(int index) {
    return index >= 0 && index < static_cast<int>(Page().work.Session().Published().size());
}

// The ending as the page's outcome code, with its text kept for strela_message_text.
int Outcome(const TOutcome& outcome) {
    // Both are overwritten whatever the ending, so an earlier error's text does not linger after a
    // later success.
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

// One buffer serves many functions: asking for the HTML results overwrites the tab-separated ones,
// so the caller copies a text before asking for the next.
const char* Kept(std::string text) {
    Page().document = std::move(text);
    return Page().document.c_str();
}

// The name that the page downloads the inputs file under.
std::string FileName() {
    return Page().work.File().value_or(std::string(DefaultInputsFileName));
}

const char* MarkText(char mark) {
    Page().markText = std::string(1, mark);
    return Page().markText.c_str();
}

} // namespace

int strela_load_decimal_mark(const char* symbol) {
    // The null test comes first, since the mark test reads the symbol. A usable symbol is one
    // byte, so symbol[0] is all of it.
    const bool usable = symbol != nullptr && IsUsableDecimalMark(symbol);
    Page().work.Session().SetDecimalMark(usable ? symbol[0] : LoadDecimalMark());
    return usable ? 1 : 0;
}

const char* strela_decimal_mark(void) {
    return MarkText(Page().work.Session().DecimalMark());
}

int strela_input_changed(int field, const char* text) {
    // An unknown field stops before Outcome, leaving the input record and the last message
    // untouched.
    if (!IsInputField(field))
        return STRELA_DONE;
    return Outcome(Page().work.Session().ChangeInput(field, text != nullptr ? text : ""));
}

int strela_run(void) {
    return Outcome(Page().work.Session().Run());
}

int strela_published_count(void) {
    return static_cast<int>(Page().work.Session().Published().size());
}

int strela_published_field(int index) {
    return IsPublished(index) ? Page().work.Session().Published()[index].field : 0;
}

const char* strela_published_text(int index) {
    return IsPublished(index) ? Page().work.Session().Published()[index].text.c_str() : "";
}

const char* strela_message_text(void) {
    return Page().message.c_str();
}

const char* strela_message_field(void) {
    return Page().messageField.c_str();
}

int strela_run_complete(void) {
    return Page().work.Session().LastCompleteRun() ? 1 : 0;
}

// The texts of an incomplete run are empty: "Файл" offers nothing then.
const char* strela_report_document(void) {
    return Kept(Page().work.Session().ReportDocument());
}

const char* strela_results_tab_separated(void) {
    return Kept(Page().work.Session().CopiedResults().tabSeparated);
}

const char* strela_results_html(void) {
    return Kept(Page().work.Session().CopiedResults().html);
}

const char* strela_report_parameter(const char* name) {
    return Kept(ReportParameterField(Page().work.Session().ReportParameterTexts(),
                                     name != nullptr ? name : ""));
}

void strela_set_report_draft(const char* name, const char* text) {
    // A null name is ignored, whereas a null text sets the named field to empty.
    if (name != nullptr)
        SetReportParameterField(Page().draft, name, text != nullptr ? text : "");
}

int strela_apply_report_draft(void) {
    // The draft is emptied before it is applied, so even a refused one leaves nothing behind and
    // the next attempt must set its fields again.
    const TReportParameterTexts draft = std::exchange(Page().draft, {});
    return Outcome(Page().work.Session().SetReportParameters(draft));
}

const char* strela_report_parameters_text(void) {
    return Kept(ParameterTextForm(Page().work.Session().ReportParameterTexts()));
}

int strela_restore_report_parameters(const char* text) {
    return Outcome(Page().work.Session().SetReportParameters(
        ParametersFromTextForm(text != nullptr ? text : "")));
}

double strela_stored_input(int field) {
    // The table holds pointers to members: field 3 reads the record's member named by
    // InputFields[2].value.
    return IsInputField(field) ? Page().work.Session().Inputs().*InputFields[field - 1].value : 0.0;
}

const char* strela_inputs_file_extension(void) {
    return InputsFileExtension.data();
}

const char* strela_inputs_file_mime_type(void) {
    return InputsFileMimeType.data();
}

const char* strela_inputs_file_name(void) {
    Page().fileName = FileName();
    return Page().fileName.c_str();
}

const char* strela_report_file_name(void) {
    return ReportFileName.data();
}

unsigned strela_largest_inputs_file(void) {
    return static_cast<unsigned>(LargestInputsFile);
}

const char* strela_save_inputs_file(void) {
    const TFileText saved = Page().work.FileText();
    // A refusal returns before Saved is called, so the work does not count as held by a file.
    if (Outcome(saved.outcome) != STRELA_DONE)
        return nullptr;
    // A work with no file yet takes the default name here, the same one that
    // strela_inputs_file_name gives.
    Page().work.Saved(FileName());
    return Kept(saved.text);
}

const char* strela_inputs_link_fragment(void) {
    return Kept(InputsLinkFragment(Page().work.Session().KeptWork()));
}

const char* strela_inputs_link(const char* base) {
    return Kept(InputsLink(base != nullptr ? base : "", Page().work.Session().KeptWork()));
}

int strela_open_inputs_file(const char* name, const char* bytes, int length) {
    // The explicit length lets zero bytes through. A negative length must not reach the cast,
    // where -1 would become the largest size.
    return Outcome(Page().work.Open(name != nullptr ? name : "",
                                    bytes != nullptr && length > 0
                                        ? std::string_view(bytes, static_cast<std::size_t>(length))
                                        : std::string_view()));
}

const char* strela_input_text(int field) {
    return IsInputField(field) ? Page().work.Session().InputText(field).c_str() : "";
}

int strela_input_stored(int field) {
    // A number outside the fields answers 1, so nothing is marked for it.
    return IsInputField(field) && !Page().work.Session().TextStored(field) ? 0 : 1;
}

int strela_read_inputs_link(const char* fragment) {
    Page().link = ReadInputsLinkFragment(fragment != nullptr ? fragment : "",
                                         Page().work.Session().DecimalMark());
    // The title block's fields that the link gives take the place of those in force.
    TReportParameterTexts texts = Page().work.Session().ReportParameterTexts();
    bool given = false;
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (!Page().link.report.typed[i].empty()) {
            // Starting from the parameters in force, only fields with a text are replaced: a link
            // that gives one field leaves the others as they were.
            texts.typed[i] = Page().link.report.typed[i];
            given = true;
        }
    if (given)
        Page().work.Session().SetReportParameters(texts);
    return given ? 1 : 0;
}

void strela_read_kept_inputs(const char* fragment) {
    Page().link = ReadInputsLinkFragment(fragment != nullptr ? fragment : "",
                                         Page().work.Session().DecimalMark());
    // The texts are brought under the mark in force here, whereas strela_read_inputs_link leaves
    // them under the link's own mark.
    Page().link = UnderDecimalMark(std::move(Page().link), Page().work.Session().DecimalMark());
}

const char* strela_read_input(int field) {
    return IsInputField(field) ? Page().link.inputs[field - 1].c_str() : "";
}

const char* strela_read_mark(void) {
    return MarkText(Page().link.mark);
}
