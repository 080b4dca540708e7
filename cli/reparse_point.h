// Windows' mark of a file that stands for another: a symbolic link, a junction or a mount
// point is a reparse point, and a file of --output-dir that is one is refused, never written
// through, as a symbolic link is on POSIX.
#pragma once

#include <cstdint>

// FILE_ATTRIBUTE_REPARSE_POINT, kept here so that the rule is tested on every system.
constexpr std::uint32_t ReparsePointAttribute = 0x400;

// Whether a file with these attributes (FILE_ATTRIBUTE_*) is refused as a link.
constexpr bool IsReparsePoint(std::uint32_t attributes) {
    return (attributes & ReparsePointAttribute) != 0;
}
