// The readable places of the report's tables and lines: sags and lengths in centimetres,
// stresses in tenths of a megapascal, escaped for HTML.
#pragma once

#include <string>

std::string Length(double metres, char mark);
std::string Megapascals(double pascals, char mark);
