#include "report/readable_numbers.h"

#include "numbers/fixed_text.h"
#include "report/markup.h"

namespace {

constexpr int LengthPlaces = 2;
constexpr int StressPlaces = 1;
constexpr int PascalsToMegapascals = -6;

} // namespace

std::string Length(double metres, char mark) {
    return Escaped(FixedText(metres, LengthPlaces, 0, mark));
}

std::string Megapascals(double pascals, char mark) {
    return Escaped(FixedText(pascals, StressPlaces, PascalsToMegapascals, mark));
}
