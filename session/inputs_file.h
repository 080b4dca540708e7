// The inputs file (.strela): UTF-8 text, a first line naming the format and its version, then
// one NAME=TEXT line for each input typed (the names of strela-cli's arguments), the decimal
// mark as "mark=", and the report's parameters by the names of their kept text form; "#"
// starts a comment line, blank lines are passed over.
#pragma once

#include "session/kept_work.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view InputsFileExtension = ".strela";
inline constexpr std::string_view InputsFileMimeType = "application/x-strela";

// The longest line that a file may hold, in bytes, its line end left out.
inline constexpr std::size_t MaxInputsFileLine = 1048576;

// The largest inputs file that any front end reads, in bytes: every line at its longest and
// room for comments. A larger file is no inputs file, and need not be read whole.
inline constexpr std::size_t LargestInputsFile = 32 * 1024 * 1024;

// Why a file cannot hold the work, in Russian, naming the field: each text stands on its line
// byte for byte, so a text with a line end (CR or LF), one that is not UTF-8 or one too long
// for its line cannot be kept, nor a decimal mark that could not be read back. Nothing when
// it can hold the work. A save asks this first and tells its answer as its error.
std::optional<std::string> WhyInputsFileCannotHold(const TKeptWork& work);

// The file's text for the work, in the work's own decimal mark: the first line, "mark=", the
// inputs typed in input order, then the report's parameters that are not empty. Raises
// std::invalid_argument with the text of WhyInputsFileCannotHold for work it cannot hold.
std::string InputsFileText(const TKeptWork& work);

// Why a file's text was refused: the line it lies in (from 1) and the whole message in
// Russian, naming that line.
struct TInputsFileProblem {
    std::size_t line = 0;
    std::string message;
    friend bool operator==(const TInputsFileProblem&, const TInputsFileProblem&) = default;
};

// The work that a file's text holds, under the decimal mark in force `mark`, its report's
// parameters read as the dialog reads them; or the first problem found. A UTF-8
// byte-order mark before the first line and a CR before each LF are taken; the lines may come
// in any order, each name at most once; "mark=" is required, the inputs and the parameters
// not given are empty.
std::variant<TKeptWork, TInputsFileProblem> ReadInputsFile(std::string_view text, char mark);
