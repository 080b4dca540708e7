// The NAME=TEXT arguments of one calculation from the command line.
#pragma once

#include "cli/input_texts.h"

#include <string>
#include <vector>

struct TNamedInputs {
    TInputTexts texts;
    std::string usageError; // empty when every argument was a known NAME=TEXT, each name once
};

TNamedInputs ReadNamedInputs(const std::vector<std::string>& arguments);
