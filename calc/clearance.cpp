/*
 * Takes the largest sag as the one that decides the clearance of the whole list.
 */
#include "calc/clearance.h"

#include "platform/extended.h"

#include <algorithm>

TClearance ComputeClearance(double supportHeight, double required,
                            const std::vector<double>& sags) {
    TClearance clearance;
    clearance.largestSag = *std::max_element(sags.begin(), sags.end());
    clearance.lowestPoint = RoundToDouble(Extended(supportHeight) - clearance.largestSag);
    clearance.margin = RoundToDouble(Extended(clearance.lowestPoint) - required);
    // A zero margin still holds: height 10, largest sag 4 and required 6 leave exactly 0.
    clearance.holds = clearance.margin >= 0.0;
    return clearance;
}
