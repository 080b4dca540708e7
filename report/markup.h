// Pieces of the report's HTML and SVG: escaped texts, numbers as the window shows them,
// and drawing coordinates.
#pragma once

#include "platform/extended.h"

#include <string>
#include <string_view>

// The text with &, <, > and " written as entities, for element content and attributes.
std::string Escaped(std::string_view text);

// NumberToText of the value with decimal mark `mark`, escaped.
std::string Number(Extended value, char mark);

// A drawing coordinate in pixels, with two decimals and a point whatever the decimal mark,
// as SVG reads it.
std::string Coordinate(Extended pixels);

// SVG elements at pixel coordinates; `attributes` are written as they stand.
std::string SvgLine(Extended x1, Extended y1, Extended x2, Extended y2,
                    std::string_view attributes);
// The text must already be escaped.
std::string SvgText(Extended x, Extended y, std::string_view text, std::string_view attributes);
std::string SvgCircle(Extended x, Extended y, Extended radius, std::string_view attributes);
// The opening tag of a drawing width x height pixels, with its title for screen readers.
std::string SvgOpening(int width, int height, std::string_view title);
