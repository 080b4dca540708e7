// The clearance check: the lowest point of the conductor, the height of its attachment above
// the ground less the largest sag, against the clearance required between it and the ground.
#pragma once

#include "calc/largest_sag.h"

#include <cstddef>
#include <optional>
#include <vector>

struct TClearance {
    double largestSag = 0.0;
    double lowestPoint = 0.0; // supportHeight - largestSag
    double margin = 0.0;      // lowestPoint - required
    bool holds = false;       // the lowest point is not below the required clearance
};

// The largest of the sags; the list is not empty. Each line in extended arithmetic, stored
// to a double; a fault raises at its line.
TClearance ComputeClearance(double supportHeight, double required, const std::vector<double>& sags);

// One sag that may decide the clearance: a span's catenary sag in one of the two states of
// the largest sag.
struct TSagCandidate {
    double span = 0.0;
    std::optional<std::size_t> sectionSpan; // its place in the anchor section; empty for L
    TLargestSagState state = TLargestSagState::HighestTemperature;
    double sag = 0.0;
};

struct TSpanClearance {
    TClearance clearance;
    TSagCandidate deciding; // the largest sag, the first of equal ones
};

// The list is not empty; a fault raises at its line.
TSpanClearance ComputeSpanClearance(double supportHeight, double required,
                                    const std::vector<TSagCandidate>& candidates);
