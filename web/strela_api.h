// The calculator behind the web page, as plain C functions for WebAssembly over the session
// of the main window (session/session.h): the input record that the page's nine fields fill,
// the calculation run behind "Выполнить" and the texts that the page shows. The page itself
// computes nothing.
//
// Texts are UTF-8. A returned text stays valid until the next call of any of these functions.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Sets the decimal mark of every number text from a decimal symbol: its one byte, or "."
// when it is empty or longer than one byte. Without a symbol (NULL), from the user's
// settings: in a page, the decimal symbol of the browser's language.
void strela_load_decimal_mark(const char* symbol);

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

// The stored value of input field EditN (N = 1 to 9), for tests.
double strela_stored_input(int field);

#ifdef __cplusplus
}
#endif
