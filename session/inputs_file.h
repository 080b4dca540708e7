// The inputs file (.strela): UTF-8 text, a first line naming the format and its version, then
// one NAME=TEXT line for each input typed (the names of strela-cli's arguments), the decimal
// mark as "mark=", and the report's parameters by the names of their kept text form; "#"
// starts a comment line, blank lines are passed over.
#pragma once

#include "session/kept_work.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view InputsFileExtension = ".strela";
inline constexpr std::string_view InputsFileMimeType = "application/x-strela";

// The file's text for the work, in the work's own decimal mark.
std::string InputsFileText(const TKeptWork& work);

// Why a file's text was refused: the line it lies in (from 1) and the whole message in
// Russian, naming that line.
struct TInputsFileProblem {
    std::size_t line = 0;
    std::string message;
    friend bool operator==(const TInputsFileProblem&, const TInputsFileProblem&) = default;
};

// The work that a file's text holds, under the decimal mark in force (DecimalMark), its
// report's parameters read as the dialog reads them; or the first problem found.
std::variant<TKeptWork, TInputsFileProblem> ReadInputsFile(std::string_view text);
