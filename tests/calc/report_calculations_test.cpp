// What the report adds to the design cases: the critical span and the governing state, the
// catenary sag, the anchor section's reduced span and stringing rows, the scan's values round
// its tension and the clearance; each against an independent evaluation or the program's own
// scan.
#include "calc/anchor_section.h"
#include "calc/catenary_sag.h"
#include "calc/clearance.h"
#include "calc/critical_span.h"
#include "calc/run_results.h"
#include "calc/sag_and_length.h"
#include "calc/sag_tension.h"
#include "platform/errors.h"
#include "platform/guarded_call.h"
#include "recording_sink.h"
#include "tests/worked_example.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A light conductor with ice, whose critical span lies near 80 m.
TLineInputs LightConductor(double L) {
    // H1 is 7.93e-5 * 120e6 = 9516 and Q2 about 15.3, which gives a critical span of about 80.2 m;
    // the spans 60 and 120 used below lie on either side of it.
    return {7.93e-5, L, 400, 0.01, 0.0114, 2.71, 120e6, 82500000000, 0.0000192};
}

TEST(CriticalSpan, ValueAndVerdictAgreeWithCaseOne) {
    // Case 1 starts at the lowest temperature at H1 and ends in the ice state: below the
    // critical span it ends below H1 (the lowest temperature governs), above it above H1.
    const struct {
        TLineInputs inputs;
        TGoverningState governing;
    } cases[] = {
        {LightConductor(60), TGoverningState::LowestTemperature},
        {LightConductor(120), TGoverningState::IceState},
        {WorkedExample, TGoverningState::IceState},
    };
    // Each record is judged in two ways that must agree: by the critical span's verdict, and by
    // whether case 1 of a full run ends above H1.
    for (const auto& [inputs, governing] : cases) {
        const TLineResults results = ResultsOf(inputs);
        const TCriticalSpan span = ComputeCriticalSpan(inputs, results.loads);
        ASSERT_TRUE(span.Lcr) << inputs.L;
        const long double q1 = inputs.Q1, q2 = results.loads.Q2;
        // This is the span at which both states reach H1 together: 35 is the rise from -40 to -5
        // degrees, and E and A cancel out of the state equation.
        const long double expected =
            results.loads.H1 * std::sqrt(24 * (long double)inputs.alfa * 35 / (q2 * q2 - q1 * q1));
        EXPECT_NEAR(*span.Lcr / expected, 1.0, 1e-14) << inputs.L;
        EXPECT_EQ(span.governing, governing) << inputs.L;
        EXPECT_EQ(ExceedsAllowedTension(results.cases[0].H2, results.loads.H1),
                  governing == TGoverningState::IceState)
            << inputs.L;
    }
    EXPECT_NEAR(*ComputeCriticalSpan(LightConductor(60), ComputeLoads(LightConductor(60))).Lcr, 80,
                2);
}

// Without wind and ice the divisor Q2 * Q2 - Q1 * Q1 is zero, and with a negative alfa the
// radicand is negative. Lcr is then empty, but a governing state must still be given: with equal
// loads the cold decides, and a conductor that slackens as it cools is tightest under ice.
TEST(CriticalSpan, NoRealSpanSaysWhichStateGoverns) {
    TLineInputs noIce = WorkedExample;
    noIce.P = 0;
    noIce.dL = 0; // Q2 = Q1
    TLineInputs negativeAlfa = WorkedExample;
    negativeAlfa.alfa = -negativeAlfa.alfa;
    const struct {
        TLineInputs inputs;
        TGoverningState governing;
    } cases[] = {{noIce, TGoverningState::LowestTemperature},
                 {negativeAlfa, TGoverningState::IceState}};
    for (const auto& [inputs, governing] : cases) {
        const TCriticalSpan span = ComputeCriticalSpan(inputs, ComputeLoads(inputs));
        EXPECT_FALSE(span.Lcr);
        EXPECT_EQ(span.governing, governing);
    }
}

TEST(CriticalSpan, ANegativeSpanIsJudgedByItsLength) {
    const double Lcr =
        *ComputeCriticalSpan(LightConductor(60), ComputeLoads(LightConductor(60))).Lcr;
    TLineInputs worked = WorkedExample;
    worked.L = -worked.L;
    const struct {
        TLineInputs inputs;
        TGoverningState governing;
    } cases[] = {
        {LightConductor(-60), TGoverningState::LowestTemperature},
        {LightConductor(-120), TGoverningState::IceState},
        {LightConductor(-Lcr), TGoverningState::Both},
        {worked, TGoverningState::IceState},
    };
    for (const auto& [inputs, governing] : cases)
        EXPECT_EQ(ComputeCriticalSpan(inputs, ComputeLoads(inputs)).governing, governing)
            << inputs.L;
}

TEST(CriticalSpan, NoTemperatureTermGivesACriticalSpanOfZero) {
    TLineInputs inputs = WorkedExample;
    inputs.alfa = 0;
    const TCriticalSpan span = ComputeCriticalSpan(inputs, ComputeLoads(inputs));
    ASSERT_TRUE(span.Lcr);
    EXPECT_EQ(*span.Lcr, 0.0);
    EXPECT_EQ(span.governing, TGoverningState::IceState);
}

TEST(CatenarySag, AgreesWithAnIndependentEvaluationAndExceedsTheParabola) {
    const struct {
        double span, q;
        std::int32_t H;
    } cases[] = {{10, 4.9, 3000}, {200, 4.9, 3682},  {400, 4.9, 3500},
                 {250, 30, 9000}, {2000, 4.9, 3000}, {1, 1, 1}};
    for (const auto& [span, q, H] : cases) {
        const TCatenarySag catenary = ComputeCatenarySag(span, q, H);
        const long double x = (long double)q * span / (2.0L * H);
        const long double expected = (long double)H / q * (std::cosh(x) - 1);
        EXPECT_NEAR(catenary.Sag / expected, 1.0, 1e-13) << span;
        EXPECT_GT(catenary.Sag, SpanSag(span, q, H)) << span;
    }
    // Near the top of the double range, where the series is still summed.
    const TCatenarySag top = ComputeCatenarySag(2 * 709.9, 1, 1);
    EXPECT_NEAR(top.Sag / (std::cosh(709.9L) - 1), 1.0, 1e-13);
    EXPECT_THROW(ComputeCatenarySag(2 * 710.6, 1, 1), EOverflow);
    // Far past the double range, and no tension at all.
    EXPECT_THROW(ComputeCatenarySag(1e6, 4.9, 1), EOverflow);
    EXPECT_THROW(ComputeCatenarySag(200, 4.9, 0), EZeroDivide);
    const auto outcome = GuardedValue([] { return ComputeCatenarySag(1e6, 4.9, 1); });
    EXPECT_FALSE(outcome.value);
    EXPECT_EQ(outcome.fault.className, "EOverflow");
}

TEST(CatenarySag, ToTheLastBitWhereTheSeriesLastTermsDecideIt) {
    // The third case of a long span with ice: x = 1.806. The argument stored, cosh(x) - 1
    // rounded once from its exact value and the sag's line, evaluated with MPFR at 300 bits,
    // give 521.16685655005654, shown 521.166856550057; a series stopped at 2^-50 of its sum
    // gives the double below cosh(x) - 1, and a sag shown 521.166856550056.
    const TLineInputs inputs{0.000128, 885.6, 0, 0.02, 0.0396, 13.31, 90e6, 82.5e9, 0.0000192};
    const TCaseResult third = ResultsOf(inputs).cases[2];
    ASSERT_EQ(third.H2, 11521);
    const TCatenarySag catenary = ComputeCatenarySag(inputs.L, third.SecondLoad, third.H2);
    EXPECT_EQ(catenary.argument, 0x1.ce6653a70aa19p+0);
    EXPECT_EQ(catenary.coshMinusOne, 0x1.101e1f62f22b1p+1);
    EXPECT_EQ(catenary.Sag, 0x1.04955b8e30ceep+9);
}

TEST(AnchorSection, TheReducedSpanIsTakenFromEachSumStored) {
    // Evaluated with MPFR at 64 bits, each cube from the span's extended product and each sum
    // stored. The worked spans give 408.82620773402147, shown 408.826207734021; from the sums
    // unrounded the root would be the double above, shown 408.826207734022. The second spans'
    // cubes from the squares stored to doubles would make a sum one double higher.
    const struct {
        std::vector<double> spans;
        double sumOfCubes, sumOfSpans, Lred;
    } cases[] = {
        {{299, 551, 342, 320.7, 357},
         0x1.2a05d55be353fp+28,
         0x1.d36cccccccccdp+10,
         0x1.98d382599d531p+8},
        {{599.2, 208.7, 388.8}, 0x1.0de3e1b1020c5p+28, 1196.7, 0},
    };
    for (const auto& [spans, sumOfCubes, sumOfSpans, Lred] : cases) {
        const TReducedSpan reduced = ComputeReducedSpan(spans);
        EXPECT_EQ(reduced.sumOfCubes, sumOfCubes) << spans[0];
        EXPECT_EQ(reduced.sumOfSpans, sumOfSpans) << spans[0];
        if (Lred != 0) {
            EXPECT_EQ(reduced.Lred, Lred);
        }
    }
}

TEST(AnchorSection, ReducedSpanAndStringingRowsFollowTheProgramsScan) {
    const std::vector<double> spans{180, 200, 220, 150, 240, 210};
    const TReducedSpan reduced = ComputeReducedSpan(spans);
    long double cubes = 0, lengths = 0;
    for (const double l : spans) {
        cubes += (long double)l * l * l;
        lengths += l;
    }
    // The root of the cubes over the lengths: 50940000 / 1200 = 42450, so about 206.03 m, more
    // than the plain mean of 200 because long spans weigh more.
    EXPECT_NEAR(reduced.Lred / std::sqrt(cubes / lengths), 1.0, 1e-15);
    EXPECT_EQ(ComputeReducedSpan({200}).Lred, 200.0);

    const TLineLoads loads = ComputeLoads(WorkedExample);
    // The whole section shares one tension, found as if it were a single span of the reduced
    // length; the sags then use each real span with that tension.
    TLineInputs inReducedSpan = WorkedExample;
    inReducedSpan.L = reduced.Lred;
    for (const double T : {-40.0, 15.0, 40.0}) {
        const TStringingRow row = ComputeStringingRow(WorkedExample, loads, reduced.Lred, spans, T);
        // The starting state is -5 degrees under the full load Q2, the end state is T under the
        // conductor's own weight.
        const TStateEquation equation =
            BuildStateEquation(inReducedSpan, loads, -5, loads.Q2, T, WorkedExample.Q1);
        // The row's tension must equal the one from the plain step-by-step scan exactly, not just
        // closely.
        EXPECT_EQ(row.H2, FindTensionStepByStep(equation)) << T;
        ASSERT_EQ(row.sags.size(), spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i)
            EXPECT_NEAR(row.sags[i] /
                            ((long double)WorkedExample.Q1 * spans[i] * spans[i] / (8.0L * row.H2)),
                        1.0, 1e-15);
    }
    EXPECT_THROW(ComputeReducedSpan({100, -100}), EInvalidOp); // 0/0
}

TEST(StateEquation, TermsAndScanValuesOfEveryCase) {
    const TLineResults results = ResultsOf(WorkedExample);
    for (const TCaseResult& result : results.cases) {
        const TStateEquationTerms terms =
            ComputeStateEquationTerms(WorkedExample, results.loads, result.FirstTemperature,
                                      result.FirstLoad, result.SecondTemperature);
        // The two terms must add up to the published K to the last bit, so that terms and sum
        // agree wherever they are shown together.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(terms.term1 + terms.term2),
                  std::bit_cast<std::uint64_t>(result.K));
        const TStateEquation equation{result.K, result.B};
        // H2 is the first whole tension with a positive scan value, so the one below it must still
        // be at or under zero. This would not hold for a scan that ran out at its limit.
        EXPECT_LE(TensionScanValue(equation, result.H2 - 1), 0.0);
        EXPECT_GT(TensionScanValue(equation, result.H2), 0.0);
    }
}

TEST(Clearance, LowestPointAgainstTheRequiredClearance) {
    const TClearance held = ComputeClearance(20, 6, {6.65, 7.15, 6.8});
    EXPECT_EQ(held.largestSag, 7.15);
    EXPECT_DOUBLE_EQ(held.lowestPoint, 12.85);
    EXPECT_DOUBLE_EQ(held.margin, 6.85);
    EXPECT_TRUE(held.holds);
    EXPECT_FALSE(ComputeClearance(12, 6, {6.65, 7.15}).holds);
    EXPECT_TRUE(ComputeClearance(13.15, 6, {7.15}).holds);             // exactly at the clearance
    EXPECT_EQ(ComputeClearance(20, 6, {6.65, 7.15}).largestSag, 7.15); // the last the largest
}

} // namespace
