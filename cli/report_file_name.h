// The name of a report file of the teacher's batch: its number among the batch's results,
// from 0001 (more digits past 9999), and with a variant, the variant made safe for a file
// name: "0007-вариант-7.html".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The most characters of the variant that a file name keeps.
inline constexpr std::size_t LongestVariantInName = 64;

// The variant with every character other than a letter (of the Latin, Greek and Cyrillic
// scripts), an ASCII digit or '-' turned into '-', a run of them into one, none at either end,
// and cut to LongestVariantInName characters; empty for a variant with no letter or digit.
std::string VariantInFileName(std::string_view variant);

// "0007.html", or "0007-PART.html" for a part that is not empty. The name begins with a
// digit and ends with ".html", so it is none of the names Windows reserves (CON, NUL, COM1
// with or without an extension) and does not end with a dot or a space.
std::string ReportFileName(std::int64_t number, std::string_view variantPart);
