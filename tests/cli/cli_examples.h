// Input texts and expected result texts of the command-line tool's tests.
#pragma once

#include "cli/input_texts.h"

#include <algorithm>
#include <string>
#include <vector>

// The texts with "." replaced by the given decimal mark.
inline std::string WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

inline TInputTexts WorkedExampleTexts(char mark = '.') {
    TInputTexts texts;
    const char* typed[] = {"0.00012", "200",       "500",         "0.01",     "0.0152",
                           "4.9",     "120000000", "82500000000", "0.0000192"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = WithMark(typed[i], mark);
    return texts;
}

inline TInputTexts NegativeModulusTexts() {
    TInputTexts texts = WorkedExampleTexts();
    texts[7] = "-82500000000";
    return texts;
}

// The 39 texts of Edit10 to Edit48 for the worked example, with the mark ".".
inline const std::vector<std::string> WorkedExampleResults{
    "-40",
    "4.9",
    "-5",
    "21.3137735539815",
    "14400",
    "0.0352",
    "0.00079128",
    "7.12152",
    "17.6",
    "12.02152",
    "21.3137735539815",
    "-5836.68206018519",
    "7495569561321.6",
    "21723",
    "-5",
    "21.3137735539815",
    "15",
    "4.9",
    "25549.215554213",
    "396165000000",
    "3682",
    "6.65399239543726",
    "200.590341530647",
    "-5",
    "21.3137735539815",
    "-5",
    "12.02152",
    "21747.615554213",
    "2384529561321.6",
    "8831",
    "6.80643188766844",
    "-5",
    "21.3137735539815",
    "40",
    "4.9",
    "30301.215554213",
    "396165000000",
    "3428",
    "7.14702450408401",
};

// The 21 texts that the negative-modulus variant publishes before it divides by zero.
inline std::vector<std::string> NegativeModulusResults() {
    std::vector<std::string> texts(WorkedExampleResults.begin(), WorkedExampleResults.begin() + 11);
    for (const char* text : {"-22963.3179398148", "-7495569561321.6", "0", "-5", "21.3137735539815",
                             "15", "4.9", "-54349.215554213", "-396165000000", "0"})
        texts.push_back(text);
    return texts;
}
