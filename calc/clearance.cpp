/*
 * Takes the largest sag from the height of the supports and compares what is left with the
 * required clearance, for plain sags or for candidates that remember their span and state.
 */
#include "calc/clearance.h"

#include "platform/extended.h"

#include <algorithm>

TClearance ComputeClearance(double supportHeight, double required,
                            const std::vector<double>& sags) {
    TClearance clearance;
    // An empty list would dereference the end iterator.
    clearance.largestSag = *std::max_element(sags.begin(), sags.end());
    clearance.lowestPoint = RoundToDouble(Extended(supportHeight) - clearance.largestSag);
    clearance.margin = RoundToDouble(Extended(clearance.lowestPoint) - required);
    // A margin of exactly zero holds: height 20, sag 14 and required 6.
    clearance.holds = clearance.margin >= 0.0;
    return clearance;
}

TSpanClearance ComputeSpanClearance(double supportHeight, double required,
                                    const std::vector<TSagCandidate>& candidates) {
    TSpanClearance clearance;
    clearance.deciding = *std::max_element(
        candidates.begin(), candidates.end(),
        [](const TSagCandidate& a, const TSagCandidate& b) { return a.sag < b.sag; });
    clearance.clearance = ComputeClearance(supportHeight, required, {clearance.deciding.sag});
    return clearance;
}
