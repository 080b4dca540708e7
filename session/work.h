// The work of a window, free of any window: the session, with the decimal mark in force, and
// the inputs file in use with what it holds, so that the work alone tells whether it differs
// from its file. Opening a file fills the session's nine texts as if they were typed; saving
// gives the file's text and makes the file the one in use. The desktop window and the page
// show what it says.
#pragma once

#include "session/kept_work.h"
#include "session/session.h"

#include <optional>
#include <string>
#include <string_view>

// The names under which the front ends offer to save the report and, with no file in use,
// the work.
inline constexpr std::string_view ReportFileName = "strela-report.html";
inline constexpr std::string_view DefaultInputsFileName = "strela-inputs.strela";

// The text of the inputs file for the work as it stands, or why no file can hold it.
struct TFileText {
    TOutcome outcome; // Done, or an Error that names the field
    std::string text; // when Done
};

class TWork {
public:
    TSession& Session() { return session_; }
    const TSession& Session() const { return session_; }

    // The file in use, opened or saved last, as its front end names it (a path, or in a page
    // a file's name), in UTF-8; nothing before any.
    const std::optional<std::string>& File() const { return file_; }
    // Whether there is a file in use and the work differs from what it holds.
    bool DiffersFromFile() const;

    // "Открыть…": the bytes of inputs file `file`, read under the decimal mark in force. Each
    // input whose text differs from the file's is changed to it as if it were typed, so that
    // a text that does not convert is not stored and its input keeps its value; the file's
    // report parameters become those in force, except that a file without a title block
    // (student, group, variant, teacher, date all empty) keeps the one in force, and the file
    // becomes the one in use, holding the work as it then stands. Done when every text is
    // stored; else a Message that names every input whose text is not. A file larger than
    // LargestInputsFile, or one that does not read, changes nothing: an Error that names the
    // file and, for one that does not read, its line.
    TOutcome Open(std::string file, std::string_view bytes);

    // "Сохранить": the file's text for the work as it stands.
    TFileText FileText() const;
    // The text of FileText has been written to `file`, which becomes the file in use.
    void Saved(std::string file);

private:
    TSession session_;
    std::optional<std::string> file_;
    TKeptWork fileWork_; // what the file in use holds
};
