// The calculator behind the web page, as plain C functions for WebAssembly over the work of
// the main window (session/work.h): the input record that the page's nine fields fill, the
// calculation run behind "Выполнить", the texts that the page shows, the inputs file in use,
// opened and saved, and the inputs carried by a link. The page itself computes and parses
// nothing, and keeps no state of the work.
//
// Texts are UTF-8. A returned text stays valid until the next call of any of these functions.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Sets the decimal mark of every number text from a decimal symbol that can be one
// (IsUsableDecimalMark: one byte, no digit, sign, E, e, space or control character). Without
// a symbol (NULL), or with one that cannot be a mark, from the user's settings: in a page,
// the decimal symbol of the browser's language. Returns 1 when the symbol set the mark.
int strela_load_decimal_mark(const char* symbol);

// The decimal mark in use, as a one-byte text.
const char* strela_decimal_mark(void);

// What a change handler or a run ended with.
enum StrelaOutcome {
    STRELA_DONE = 0,    // the input was stored, or the run published all its values
    STRELA_MESSAGE = 1, // the run told the validity message: strela_message_text()
    STRELA_ERROR = 2,   // an error to show in the error box: strela_message_text()
};

// The change handler of input field EditN (N = 1 to 9): converts the field's whole text and
// stores it in the input record. A text that does not convert, or a value beyond the double
// range, stores nothing and gives STRELA_ERROR.
int strela_input_changed(int field, const char* text);

// "Выполнить": runs the calculation over the input record. The values published before the
// run ended are read with strela_published_count, strela_published_field and
// strela_published_text, in the order of publication.
int strela_run(void);

int strela_published_count(void);
int strela_published_field(int index); // the result field's number, 10 to 48
const char* strela_published_text(int index);

// The validity message as it stands, or the error box text: the error's message, closed with
// a full stop when it needs one.
const char* strela_message_text(void);
// The field of "Параметры отчёта…" that a refused draft's text names ("spans", ...), by its
// name in the dialog's form; empty for another outcome.
const char* strela_message_field(void);

// "Файл": whether the last run published all its values, and then its report (one HTML
// document) and its results to copy (tab-separated lines, and the same as an HTML table).
int strela_run_complete(void);
const char* strela_report_document(void);
const char* strela_results_tab_separated(void);
const char* strela_results_html(void);

// "Параметры отчёта…": the text of one field of the report's parameters in force, by its name
// in the dialog's form ("student", ..., "steps"; empty for another name).
const char* strela_report_parameter(const char* name);
// The dialog's "OK": each field's text is set in a draft, and the draft applied becomes the
// parameters in force when it reads (STRELA_DONE); else nothing changes and the outcome is
// STRELA_ERROR with the text that names the field. Applying starts the next draft empty.
void strela_set_report_draft(const char* name, const char* text);
int strela_apply_report_draft(void);
// The parameters in force as their kept text form, and the parameters from one: to keep them
// between visits of the page. A form whose texts do not read changes nothing (STRELA_ERROR).
const char* strela_report_parameters_text(void);
int strela_restore_report_parameters(const char* text);

// ---- The work kept and passed on ----

// The inputs file's extension (".strela") and MIME type, for the file picker and the download;
// the largest file that is read, in bytes (a larger one is refused without reading it whole).
const char* strela_inputs_file_extension(void);
const char* strela_inputs_file_mime_type(void);
unsigned strela_largest_inputs_file(void);

// The names to download under: the inputs file in use, else the program's default, and the
// report's.
const char* strela_inputs_file_name(void);
const char* strela_report_file_name(void);

// "Сохранить": the work as it stands (the nine texts, the decimal mark in force and the
// report's parameters in force) as the text of the inputs file strela_inputs_file_name(),
// which then counts as holding it; or NULL when a file cannot hold it, with why in
// strela_message_text().
const char* strela_save_inputs_file(void);
// The fragment (without "#") of the link that carries the work's inputs, and that link to the
// page at address `base`.
const char* strela_inputs_link_fragment(void);
const char* strela_inputs_link(const char* base);

// "Открыть…": the `length` bytes of the inputs file `name`, as they are, into the work
// (TWork::Open): STRELA_DONE when each of its texts was stored, else STRELA_MESSAGE with the
// text that names each field whose text was not; STRELA_ERROR, with the text that names the
// file and its line, for a file that is refused and changes nothing. The fields then show
// strela_input_text, marked where strela_input_stored is 0.
int strela_open_inputs_file(const char* name, const char* bytes, int length);
// The text of input field EditN (N = 1 to 9) in the work, and whether it was stored.
const char* strela_input_text(int field);
int strela_input_stored(int field);
// A link's fragment (without "#"): its nine texts, under the link's own decimal mark
// (strela_read_mark), are the texts to fill, and the fields of the report's title block that
// it gives (variant, student, ...) take the place of those in force; 1 when it gives any,
// else 0.
int strela_read_inputs_link(const char* fragment);
// A fragment kept from an earlier visit: its nine texts under the decimal mark in force; the
// report's parameters stay as they are.
void strela_read_kept_inputs(const char* fragment);
// The text to fill into EditN (N = 1 to 9) from the last fragment read, and the decimal mark
// of those texts.
const char* strela_read_input(int field);
const char* strela_read_mark(void);

// The stored value of input field EditN (N = 1 to 9), for tests.
double strela_stored_input(int field);

#ifdef __cplusplus
}
#endif
