// The calculation run behind "Выполнить": the validity rule, the loads, and four fixed
// design cases, each published value by value as soon as it is known.
#pragma once

#include "calc/line_loads.h"
#include "calc/published_value.h"

#include <array>
#include <cstdint>

// Where a design case takes a load from.
enum class TLoadSource { Q1, Q2, Qvert };

struct TDesignCase {
    double FirstTemperature;
    TLoadSource FirstLoad;
    double SecondTemperature;
    TLoadSource SecondLoad;
    bool Sag;
    bool WireLength;
};

inline constexpr std::array<TDesignCase, 4> DesignCases{{
    {-40.0, TLoadSource::Q1, -5.0, TLoadSource::Q2, false, false},
    {-5.0, TLoadSource::Q2, 15.0, TLoadSource::Q1, true, true},
    {-5.0, TLoadSource::Q2, -5.0, TLoadSource::Qvert, true, false},
    {-5.0, TLoadSource::Q2, 40.0, TLoadSource::Q1, true, false},
}};

// The load that a design case takes, from the inputs or the loads of its run.
double CaseLoad(TLoadSource source, const TLineInputs& inputs, const TLineLoads& loads);

// A run publishes the seven loads, seven values of each case, and its sag and length where the
// case has them.
inline constexpr std::size_t PublishedValueCount = [] {
    std::size_t count = 7;
    for (const TDesignCase& design : DesignCases)
        count += 7 + (design.Sag ? 1 : 0) + (design.WireLength ? 1 : 0);
    return count;
}();

struct TCaseResult {
    double FirstTemperature = 0.0;
    double FirstLoad = 0.0;
    double SecondTemperature = 0.0;
    double SecondLoad = 0.0;
    double K = 0.0;
    double B = 0.0;
    std::int32_t H2 = 0;
    double Sag = 0.0;
    double WireLength = 0.0;
};

struct TLineResults {
    TLineLoads loads;
    std::array<TCaseResult, 4> cases;
};

// Publishes the 39 values, or only the validity message. A floating-point fault ends the
// run at its line: what was published stays published, and the error leaves the run.
void RunCalculation(const TLineInputs& inputs, TCalculationSink& sink);
