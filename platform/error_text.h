// The text of the error box: an error's message, closed with a full stop when it needs one.
#pragma once

#include <string>

// Appends "." when the message is not empty and its last byte, read as an unsigned 8-bit
// code, lies above "." (0x2E): a message that ends in a letter, a digit, ":" or "?" gets the
// full stop, one that ends in ".", a space, "!", a quote, a parenthesis, "," or "-" does not.
std::string ErrorBoxText(const std::string& message);
