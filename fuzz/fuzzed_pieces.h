// What several fuzz targets make of their bytes: a text cut at a separator, and a value near
// a real one or any double.
#pragma once

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <string_view>
#include <vector>

// The parts of the text between the separators, an empty one where two stand side by side;
// as views into the text, or as strings of their own.
template <class Part = std::string_view>
std::vector<Part> Split(std::string_view text, char separator) {
    std::vector<Part> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.emplace_back(text.substr(at, end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

// A real value moved by up to `powers` powers of two either way and a few units in the last
// place, of either sign, or any double.
inline double Pick(FuzzedDataProvider& data, double real, int powers) {
    if (data.ConsumeBool())
        return data.ConsumeFloatingPoint<double>();
    double value = std::ldexp(real, data.ConsumeIntegralInRange(-powers, powers));
    for (int steps = data.ConsumeIntegralInRange(-2, 2); steps != 0; steps += steps > 0 ? -1 : 1)
        value = std::nextafter(value, steps > 0 ? INFINITY : -INFINITY);
    if (!std::isfinite(value)) // the stored inputs are finite
        value = real;
    return data.ConsumeBool() ? value : -value;
}
