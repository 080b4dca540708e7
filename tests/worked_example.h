// The worked example of a span, typed and as the program shows it, for the tests of the
// calculation, the window and the command-line tool alike.
#pragma once

#include "calc/line_loads.h"

#include <array>
#include <string>
#include <vector>

inline const TLineInputs WorkedExample{0.00012, 200,       500,         0.01,     0.0152,
                                       4.9,     120000000, 82500000000, 0.0000192};

// A, L, P, dL, D, Q1, sigma, E, alfa as typed, with the mark ".".
inline const std::array<std::string, 9> WorkedExampleTexts{
    "0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000", "82500000000", "0.0000192"};

// The 39 results in the order of publication (Edit10 to Edit48), with the mark ".".
inline const std::vector<std::string> WorkedExampleResults{
    // case 1 states
    "-40", "4.9", "-5", "21.3137735539815",
    // loads
    "14400", "0.0352", "0.00079128", "7.12152", "17.6", "12.02152", "21.3137735539815",
    // case 1 equation and tension
    "-5836.68206018519", "7495569561321.6", "21723",
    // case 2
    "-5", "21.3137735539815", "15", "4.9", "25549.215554213", "396165000000", "3682",
    "6.65399239543726", "200.590341530647",
    // case 3
    "-5", "21.3137735539815", "-5", "12.02152", "21747.615554213", "2384529561321.6", "8831",
    "6.80643188766844",
    // case 4
    "-5", "21.3137735539815", "40", "4.9", "30301.215554213", "396165000000", "3428",
    "7.14702450408401"};

// With E = -82500000000: the 21 results published before the sag of case 2 divides by zero.
inline std::vector<std::string> NegativeModulusResults() {
    std::vector<std::string> texts(WorkedExampleResults.begin(), WorkedExampleResults.begin() + 11);
    for (const char* text : {"-22963.3179398148", "-7495569561321.6", "0", "-5", "21.3137735539815",
                             "15", "4.9", "-54349.215554213", "-396165000000", "0"})
        texts.push_back(text);
    return texts;
}
