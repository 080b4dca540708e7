#include "report/markup.h"

#include "ui/texts/number_text.h"

#include <array>
#include <charconv>
#include <cstdio>

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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

std::string Number(Extended value) {
    return Escaped(NumberToText(value));
}

std::string Coordinate(Extended pixels) {
    std::array<char, 32> text{};
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(text.data(), text.data() + text.size(), RoundToDouble(pixels),
                                   std::chars_format::fixed, 2);
    return std::string(text.data(), end.ptr);
#else
    // A C++ library without std::to_chars for doubles (emscripten's) sits on a C library
    // without locales, whose printf writes the point whatever the settings say.
    const int length = std::snprintf(text.data(), text.size(), "%.2f", RoundToDouble(pixels));
    return std::string(text.data(), static_cast<std::size_t>(length));
#endif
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
