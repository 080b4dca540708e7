/*
 * Builds the small pieces of HTML and SVG that the report is joined from, each returned as a new
 * string. Number and SvgOpening pass their texts through Escaped, and the SVG shapes write their
 * positions through Coordinate. The text of SvgText and the attributes of the shapes go in as
 * given, so their callers must escape them beforehand.
 */
#include "report/markup.h"

#include "numbers/numbers.h"

#include <cmath>

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each source character is looked at once and the entities go to a separate string, so their
    // own ampersands are not escaped again. The bytes of UTF-8 letters fall to the default and
    // pass unchanged.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Number(Extended value, char mark) {
    return Escaped(NumberToText(value, mark));
}

// Written from the whole number of hundredths, so that neither the C library's locale nor
// the decimal mark can change the point.
std::string Coordinate(Extended pixels) {
    // -3.456 becomes -346 hundredths and then "-3.46".
    const long long hundredths = std::llround(RoundToDouble(pixels * 100));
    const long long size = hundredths < 0 ? -hundredths : hundredths;
    // The sign is written apart, since -50 / 100 is 0 and would lose it.
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(size / 100);
    // The zero pads a single digit: 1205 hundredths give "12", ".0" and "5".
    text += size % 100 < 10 ? ".0" : ".";
    text += std::to_string(size % 100);
    return text;
}

std::string SvgLine(Extended x1, Extended y1, Extended x2, Extended y2,
                    std::string_view attributes) {
    return "<line x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" +
           Coordinate(x2) + "\" y2=\"" + Coordinate(y2) + "\" " + std::string(attributes) + "/>\n";
}

std::string SvgText(Extended x, Extended y, std::string_view text, std::string_view attributes) {
    return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" " +
           std::string(attributes) + ">" + std::string(text) + "</text>\n";
}

std::string SvgCircle(Extended x, Extended y, Extended radius, std::string_view attributes) {
    return "<circle cx=\"" + Coordinate(x) + "\" cy=\"" + Coordinate(y) + "\" r=\"" +
           Coordinate(radius) + "\" " + std::string(attributes) + "/>\n";
}

std::string SvgOpening(int width, int height, std::string_view title) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h +
           "\" width=\"" + w + "\" height=\"" + h + "\" role=\"img\">\n<title>" + Escaped(title) +
           "</title>\n";
}
