// The design states of the conductor, each with its own allowed stress: the largest load at
// the ice temperature, the lowest temperature, and the mean annual temperature when it is
// given; and the specific loads, each load per metre over the cross-section in mm².
#pragma once

#include "calc/calculation_run.h"
#include "calc/line_loads.h"
#include "calc/state_equation.h"

#include <optional>

// The mean annual temperature and the allowed stress at it, given both or neither.
struct TMeanAnnualCondition {
    double temperature = 0.0;
    double sigma = 0.0;
};

// The temperatures and allowed stresses of the design states; the defaults are the window's
// cases: case 1 goes from the lowest temperature to the ice state, case 4 to the highest.
struct TDesignConditions {
    double lowestTemperature = DesignCases[0].FirstTemperature;
    double iceTemperature = DesignCases[0].SecondTemperature;
    double highestTemperature = DesignCases[3].SecondTemperature;
    std::optional<double> sigmaLowest; // allowed stress at the lowest temperature; sigma if empty
    std::optional<TMeanAnnualCondition> meanAnnual;
    std::optional<double> P0; // wind pressure on the conductor without ice
};

// The wind on the conductor without ice, when P0 is given.
struct TBareWindLoads {
    double Q4 = 0.0; // P0*D
    double Q6 = 0.0; // sqrt(Q1^2 + Q4^2)
};

// Each line in extended arithmetic, stored; a fault raises at its line.
TBareWindLoads ComputeBareWindLoads(const TLineInputs& inputs, double P0);

// The specific loads in Н/(м·мм²): each load over A in mm², A*10^6 with A in m².
struct TSpecificLoads {
    double gamma1 = 0.0;          // Q1/A, the conductor's own weight
    double gamma2 = 0.0;          // Qlda/A, the ice
    double gamma3 = 0.0;          // Qvert/A, the weight with ice
    std::optional<double> gamma4; // Q4/A, the wind without ice, when P0 is given
    double gamma5 = 0.0;          // Qgor/A, the wind on the iced conductor
    std::optional<double> gamma6; // Q6/A, the weight with the wind without ice
    double gamma7 = 0.0;          // Q2/A, the full load
};

inline constexpr std::int32_t SquareMillimetresPerSquareMetre = 1000000;

TSpecificLoads ComputeSpecificLoads(const TLineInputs& inputs, const TLineLoads& loads,
                                    const std::optional<TBareWindLoads>& bareWind);

enum class TDesignStateKind { LargestLoad, LowestTemperature, MeanAnnual };

// Which load a design state takes.
enum class TDesignLoad { Q1, Q2, Q6 };

struct TDesignState {
    TDesignStateKind kind = TDesignStateKind::LargestLoad;
    TDesignLoad load = TDesignLoad::Q2;
    double T = 0.0;
    double q = 0.0;
    double allowedH = 0.0; // A times the state's allowed stress

    // The conductor hung at the allowed tension in this state.
    TConductorState AtAllowedTension() const { return {T, q, allowedH}; }
};

struct TDesignStates {
    std::optional<TBareWindLoads> bareWind; // when P0 is given
    TDesignState largestLoad;               // the ice temperature under Q2, or Q6 if larger
    TDesignState lowest;                    // the lowest temperature under Q1
    std::optional<TDesignState> meanAnnual; // the mean annual temperature under Q1
};

// The allowed tensions A*sigma, A*sigma_lowest and A*sigma_mean, each stored.
TDesignStates ComputeDesignStates(const TLineInputs& inputs, const TLineLoads& loads,
                                  const TDesignConditions& conditions);

// The design state of the kind; the mean annual state only where it is given.
const TDesignState& DesignState(const TDesignStates& states, TDesignStateKind kind);
