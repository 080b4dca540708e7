/*
 * Tests the inputs for zeros and derives the loads as a chain in which later lines read doubles
 * stored earlier, so their order is fixed.
 */
#include "calc/line_loads.h"

#include "platform/extended.h"

#include <initializer_list>

bool InputsAreValid(const TLineInputs& in) {
    for (double tested : {in.A, in.L, in.D, in.Q1, in.sigma, in.E, in.alfa})
        if (tested == 0.0)
            return false;
    return true;
}

TLineLoads ComputeLoads(const TLineInputs& in) {
    const Extended A = in.A, P = in.P, dL = in.dL, D = in.D, Q1 = in.Q1, sigma = in.sigma;
    TLineLoads out;
    out.H1 = RoundToDouble(A * sigma);
    out.DDL = RoundToDouble(DiameterFactor * dL + D);
    // The ring between the iced and the bare diameter: D = 20 and dL = 5 give DDL = 30 and AL =
    // (900 - 400) * 0.785 = 392.5.
    out.AL = RoundToDouble((Extended(out.DDL) * out.DDL - D * D) * IceAreaFactor);
    out.Qlda = RoundToDouble(IceSpecificWeight * Extended(out.AL));
    out.Qgor = RoundToDouble(P * out.DDL);
    out.Qvert = RoundToDouble(Q1 + out.Qlda);
    out.Q2 =
        RoundToDouble(SquareRoot(Extended(out.Qgor) * out.Qgor + Extended(out.Qvert) * out.Qvert));
    return out;
}
