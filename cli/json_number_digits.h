// The JSON library's own text of a double (nlohmann::detail::to_chars: Grisu2 digits that read
// back to the same double, laid out as 1.5, 40.0, 1e+20 or 1.92e-05), made by the library's
// steps with its digit generation's divisions replaced by products.
#pragma once

#include <cstddef>

// The text from first on, at most 25 characters; returns its end. For a finite value. It may
// write up to JsonNumberRoom bytes from first, beyond the text too.
inline constexpr std::size_t JsonNumberRoom = 48;
char* JsonNumberChars(char* first, double value);
