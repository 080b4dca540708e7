// FindTension against the scan evaluated step by step, on any K and B: the same whole number,
// or the same fault. The first 16 bytes are the bits of K and of B. Four more bytes put the
// root of the equation near a whole number r instead: B is then the double nearest r^3 + q,
// q the stored square term at r, moved by a few doubles, so that the last bits of f at r
// decide.
#include "calc/state_equation.h"
#include "fuzz_check.h"
#include "platform/errors.h"
#include "platform/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace {

std::string Outcome(std::int32_t (*scan)(const TStateEquation&), const TStateEquation& equation) {
    try {
        return std::to_string(scan(equation));
    } catch (const Exception& error) {
        return error.ClassName();
    }
}

double DoubleAt(const std::uint8_t* bytes) {
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// B with the root near r, for a finite K; r from 0 to one past the last whole number tried.
double BesideRoot(double K, std::uint32_t chosen, int steps) {
    const auto r = static_cast<std::int32_t>(chosen % (TensionScanLimit + 2u));
    const Extended x = static_cast<double>(r);
    const Extended squareTerm = x * x * K;
    if (!(Abs(squareTerm) < Extended(0x1p1000)))
        return 0.0;
    double B = static_cast<double>(r) * r * r + RoundToDouble(squareTerm);
    for (; steps != 0; steps += steps > 0 ? -1 : 1)
        B = std::nextafter(B, steps > 0 ? INFINITY : -INFINITY);
    return B;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[21] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    TStateEquation equation{DoubleAt(bytes), DoubleAt(bytes + 8)};
    if (size >= 20 && std::isfinite(equation.K)) {
        std::uint32_t chosen;
        std::memcpy(&chosen, bytes + 16, sizeof chosen);
        equation.B = BesideRoot(equation.K, chosen, static_cast<std::int8_t>(bytes[20]) % 4);
    }
    const std::string fast = Outcome(FindTension, equation);
    const std::string stepByStep = Outcome(FindTensionStepByStep, equation);
    if (fast != stepByStep) {
        std::ostringstream detail;
        detail << std::hexfloat << "K = " << equation.K << ", B = " << equation.B << ": " << fast
               << " where the step-by-step scan gives " << stepByStep;
        FuzzFailure("FindTension gives the step-by-step scan's tension or fault", detail.str());
    }
    return 0;
}
