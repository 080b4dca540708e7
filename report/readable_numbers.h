// The readable places of the report's tables and lines: sags and lengths in centimetres,
// stresses in tenths of a megapascal, the other values to four significant digits, escaped for
// HTML.
#pragma once

#include <string>

std::string Length(double metres, char mark);
std::string Megapascals(double pascals, char mark);

// The report's engineering precision: four significant digits (a whole number as it is), no
// E notation, trailing zeros dropped and the true minus sign: 21.3137735539815 is "21,31",
// 1.92E-5 is "0,0000192", -40 is "−40".
std::string Engineering(double value, char mark);

// "−40" for "-40": the true minus sign of a text that NumberToText or FixedText wrote.
std::string TrueMinus(std::string text);
