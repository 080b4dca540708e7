// UTF-8 as a browser decodes it: a text either is well-formed, or each maximal part of an
// ill-formed byte sequence stands for one U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

// The text with each maximal part of an ill-formed sequence replaced by U+FFFD, as the
// decoder of URLSearchParams replaces it.
std::string WithReplacementCharacters(std::string_view text);
