#include "calc/state_equation.h"

#include "platform/extended.h"

TStateEquation BuildStateEquation(const TLineInputs& in, const TLineLoads& loads, double T1,
                                  double q1, double T2, double q2) {
    const Extended L = in.L, alfa = in.alfa, H1 = loads.H1;
    const Extended EA = Extended(in.E) * in.A;
    const double term1 = RoundToDouble(Extended(q1) * q1 * EA * (L * L) / (H1 * H1 * 24));
    const double term2 = RoundToDouble(EA * alfa * (Extended(T2) - T1) - H1);
    TStateEquation equation;
    equation.B = RoundToDouble(Extended(q2) * q2 * EA * (L * L) / 24);
    equation.K = RoundToDouble(Extended(term1) + term2);
    return equation;
}

std::int32_t FindTension(const TStateEquation& equation) {
    const Extended K = equation.K, B = equation.B;
    for (std::int32_t H = 0; H <= TensionScanLimit; ++H) {
        const Extended x = static_cast<double>(H);
        const double cube = RoundToDouble(x * x * x);
        const double squareTerm = RoundToDouble(x * x * K);
        const double f = RoundToDouble(Extended(cube) + squareTerm - B);
        if (f > 0.0)
            return H;
    }
    return TensionScanLimit + 1;
}
