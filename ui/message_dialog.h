// The message dialog: the text unchanged, one "OK" button, the application title as caption.
#pragma once

#include <string>

// Builds the dialog, shows it modally and destroys it once the user has closed it.
void ShowMessageDialog(const std::string& text);
