// The clearance check: the lowest point of the conductor, the height of its attachment above
// the ground less the largest sag, against the clearance required between it and the ground.
#pragma once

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
