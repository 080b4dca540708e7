// Input texts and expected result texts of the command-line tool's tests.
#pragma once

#include "cli/input_texts.h"
#include "tests/worked_example.h"

#include <algorithm>
#include <string>
#include <vector>

// The texts with "." replaced by the given decimal mark.
inline std::string WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

inline TInputTexts WorkedExampleInputTexts(char mark = '.') {
    TInputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = WithMark(WorkedExampleTexts[i], mark);
    return texts;
}

inline TInputTexts NegativeModulusTexts() {
    TInputTexts texts = WorkedExampleInputTexts();
    texts[7] = "-82500000000";
    return texts;
}

// One line of a batch: the texts separated by tabs, an input without a text empty.
inline std::string BatchLine(const TInputTexts& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += texts[i].value_or("");
    }
    return line + '\n';
}
