// The design method against an independent computation: exact rationals (GMP) for the critical
// spans, the governing state and the state equation's cubic at whole numbers, 200-bit floating
// point (MPFR) for the catenary sags and the reduced span. The states are hung at the tensions
// the program stores and take the loads it stores; every other quantity is computed here from
// its definition, without the program's roundings.
#include "calc/design_method.h"
#include "calc/sag_and_length.h"
#include "platform/errors.h"
#include "recording_sink.h"
#include "tests/worked_example.h"

#include <bit>
#include <cmath>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <string>

namespace {

using Kind = TDesignStateKind;
using Rule = TGoverningRule;

// ---- The reference.

mpq_class Exact(double value) {
    return mpq_class(value);
}

// The invariant of the state equation from a state at its tension H: the right-hand side
// H - E*A*L^2*q^2/(24*H^2) + E*A*alfa*T, the same for every state the conductor passes through.
mpq_class Invariant(const TLineInputs& in, const TConductorState& state, const mpq_class& span2) {
    const mpq_class EA = Exact(in.E) * Exact(in.A), H = Exact(state.H), q = Exact(state.q);
    return H - EA * span2 * q * q / (24 * H * H) + EA * Exact(in.alfa) * Exact(state.T);
}

// The span^2 at which the state equation carries a at Ha to b at Hb: the invariant is linear in
// L^2, so the span is where both states' invariants meet.
std::optional<mpq_class> ExactCriticalSpan2(const TLineInputs& in, const TDesignState& a,
                                            const TDesignState& b) {
    const mpq_class at0 =
        Invariant(in, a.AtAllowedTension(), 0) - Invariant(in, b.AtAllowedTension(), 0);
    const mpq_class at1 =
        Invariant(in, a.AtAllowedTension(), 1) - Invariant(in, b.AtAllowedTension(), 1);
    if (at1 == at0)
        return std::nullopt;
    const mpq_class span2 = at0 / (at0 - at1);
    return span2 > 0 ? std::optional(span2) : std::nullopt;
}

// The governing state: the one with the smallest invariant at the span, from which no other
// state reaches its allowed tension.
Kind ExactGoverning(const TLineInputs& in, const TDesignStates& states) {
    const mpq_class span2 = Exact(in.L) * Exact(in.L);
    Kind best = Kind::LargestLoad;
    mpq_class smallest = Invariant(in, states.largestLoad.AtAllowedTension(), span2);
    std::vector<const TDesignState*> others{&states.lowest};
    if (states.meanAnnual)
        others.push_back(&*states.meanAnnual);
    for (const TDesignState* state : others)
        if (const mpq_class value = Invariant(in, state->AtAllowedTension(), span2);
            value < smallest) {
            smallest = value;
            best = state->kind;
        }
    return best;
}

// The cubic H^3 + K*H^2 - B of the state equation from `first` to (T2, q2), exactly.
struct TExactCubic {
    mpq_class K, B;
    mpq_class operator()(const mpq_class& H) const { return H * H * H + K * H * H - B; }
};

TExactCubic ExactCubic(const TLineInputs& in, const TConductorState& first, double T2, double q2) {
    const mpq_class EA = Exact(in.E) * Exact(in.A), L = Exact(in.L), H1 = Exact(first.H);
    const mpq_class q1 = Exact(first.q), q = Exact(q2);
    TExactCubic cubic;
    cubic.K = q1 * q1 * EA * L * L / (24 * H1 * H1) +
              EA * Exact(in.alfa) * (Exact(T2) - Exact(first.T)) - H1;
    cubic.B = q * q * EA * L * L / 24;
    return cubic;
}

// The smallest whole number 0..100000 at which the exact cubic is positive, or 100001. The
// cubic falls up to -2K/3 and grows after it, so the search bisects the growing piece.
std::int32_t ExactScan(const TExactCubic& f) {
    if (f(0) > 0)
        return 0;
    mpq_class fallingEnd = -2 * f.K / 3;
    std::int32_t below =
        fallingEnd > 0
            ? static_cast<std::int32_t>(std::min(mpz_class(fallingEnd).get_d(), 100000.0))
            : 0;
    if (f(100000) <= 0)
        return 100001;
    std::int32_t above = 100000;
    while (above - below > 1) {
        const std::int32_t middle = below + (above - below) / 2;
        (f(middle) > 0 ? above : below) = middle;
    }
    return above;
}

// The program's scan against the exact one: the same whole number, except that at a root that
// is itself a whole number r the roundings of the stored coefficients decide between r and r + 1.
testing::AssertionResult AgreesWithTheExactScan(std::int32_t H2, const TExactCubic& f) {
    const std::int32_t exact = ExactScan(f);
    if (H2 == exact || (H2 == exact - 1 && f(exact - 1) == 0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "H2 = " << H2 << ", exactly " << exact;
}

// H/q*(cosh(q*L/(2*H)) - 1) at 200 bits.
double ReferenceCatenarySag(double span, double q, std::int32_t H) {
    mpfr_t x, y;
    mpfr_inits2(200, x, y, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, q, MPFR_RNDN);
    mpfr_mul_d(x, x, span, MPFR_RNDN);
    mpfr_div_si(x, x, 2L * H, MPFR_RNDN);
    mpfr_cosh(y, x, MPFR_RNDN);
    mpfr_sub_ui(y, y, 1, MPFR_RNDN);
    mpfr_mul_si(y, y, H, MPFR_RNDN);
    mpfr_div_d(y, y, q, MPFR_RNDN);
    const double sag = mpfr_get_d(y, MPFR_RNDN);
    mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
    return sag;
}

// sqrt(sum(l^3)/sum(l)) at 200 bits.
double ReferenceReducedSpan(const std::vector<double>& spans) {
    mpq_class cubes = 0, lengths = 0;
    for (const double span : spans) {
        cubes += Exact(span) * Exact(span) * Exact(span);
        lengths += Exact(span);
    }
    const mpq_class ratio = cubes / lengths;
    mpfr_t x;
    mpfr_init2(x, 200);
    mpfr_set_q(x, ratio.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(x, x, MPFR_RNDN);
    const double span = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return span;
}

double Relative(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

// ---- The variants.

TLineInputs Worked(double L) {
    TLineInputs in = WorkedExample;
    in.L = L;
    return in;
}
TLineInputs NoIce(double L) {
    TLineInputs in = Worked(L);
    in.dL = 0;
    return in;
}
TLineInputs HeavyIce(double L) {
    TLineInputs in = Worked(L);
    in.dL = 0.03;
    return in;
}
TLineInputs NoWindNoIce(double L) {
    TLineInputs in = NoIce(L);
    in.P = 0;
    return in;
}

TDesignConditions MeanAnnual(double T, double sigma) {
    TDesignConditions conditions;
    conditions.meanAnnual = TMeanAnnualCondition{T, sigma};
    return conditions;
}
TDesignConditions LowestSigma(double sigma) {
    TDesignConditions conditions;
    conditions.sigmaLowest = sigma;
    return conditions;
}
TDesignConditions BareWind(double P0) {
    TDesignConditions conditions;
    conditions.P0 = P0;
    return conditions;
}

struct TVariant {
    std::string name;
    TLineInputs inputs;
    TDesignConditions conditions;
    Rule rule;
    Kind governing;
};

const TVariant Variants[] = {
    {"worked 50 m", Worked(50), {}, Rule::SecondSpan, Kind::LowestTemperature},
    {"worked 88 m", Worked(88), {}, Rule::SecondSpan, Kind::LowestTemperature},
    {"worked 88.17 m", Worked(88.17), {}, Rule::SecondSpan, Kind::LargestLoad},
    {"worked 200 m", Worked(200), {}, Rule::SecondSpan, Kind::LargestLoad},
    {"no ice 200 m", NoIce(200), {}, Rule::SecondSpan, Kind::LowestTemperature},
    {"no ice 300 m", NoIce(300), {}, Rule::SecondSpan, Kind::LargestLoad},
    {"heavy ice 60 m", HeavyIce(60), {}, Rule::SecondSpan, Kind::LargestLoad},
    {"P = dL = 0, 200 m", NoWindNoIce(200), {}, Rule::SecondSpanNotReal, Kind::LowestTemperature},
    {"lowest sigma 100 MPa, 60 m", Worked(60), LowestSigma(100e6), Rule::SecondSpan,
     Kind::LowestTemperature},
    {"lowest sigma 100 MPa, 200 m", Worked(200), LowestSigma(100e6), Rule::SecondSpan,
     Kind::LargestLoad},
    {"P = dL = 0, lowest sigma 150 MPa, 400 m", NoWindNoIce(400), LowestSigma(150e6),
     Rule::SecondSpan, Kind::LowestTemperature},
    {"P = dL = 0, lowest sigma 150 MPa, 450 m", NoWindNoIce(450), LowestSigma(150e6),
     Rule::SecondSpan, Kind::LargestLoad},
    {"wind without ice larger than Q2, 60 m", Worked(60), BareWind(1500), Rule::SecondSpan,
     Kind::LowestTemperature},
    {"wind without ice larger than Q2, 100 m", Worked(100), BareWind(1500), Rule::SecondSpan,
     Kind::LargestLoad},
    {"ascending, 50 m", Worked(50), MeanAnnual(-15, 82e6), Rule::AscendingSpans,
     Kind::LowestTemperature},
    {"ascending, 70 m", Worked(70), MeanAnnual(-15, 82e6), Rule::AscendingSpans, Kind::MeanAnnual},
    {"ascending, 100 m", Worked(100), MeanAnnual(-15, 82e6), Rule::AscendingSpans,
     Kind::LargestLoad},
    {"descending, 60 m", Worked(60), MeanAnnual(15, 80e6), Rule::DescendingSpans,
     Kind::LowestTemperature},
    {"descending, 100 m", Worked(100), MeanAnnual(15, 80e6), Rule::DescendingSpans,
     Kind::LargestLoad},
    {"L1 not real, 100 m", Worked(100), MeanAnnual(-10, 50e6), Rule::FirstSpanNotReal,
     Kind::MeanAnnual},
    {"L1 not real, 150 m", Worked(150), MeanAnnual(-10, 50e6), Rule::FirstSpanNotReal,
     Kind::LargestLoad},
    // A mean annual stress above the lowest temperature's: outside the course's order of the
    // states each pair decides, and the mean annual state never governs.
    {"mean annual stress above the lowest, 30 m", Worked(30), MeanAnnual(-30, 125e6),
     Rule::EachPair, Kind::LowestTemperature},
    {"mean annual stress above the lowest, 100 m", Worked(100), MeanAnnual(-30, 125e6),
     Rule::EachPair, Kind::LargestLoad},
    {"P = dL = 0 with a mean annual state", NoWindNoIce(200), MeanAnnual(15, 80e6), Rule::EachPair,
     Kind::LowestTemperature},
};

class DesignMethod : public testing::TestWithParam<TVariant> {};

TEST_P(DesignMethod, CriticalSpansAgreeWithTheStateEquationSolvedForTheSpan) {
    const TVariant& v = GetParam();
    const TDesignStates states =
        ComputeDesignStates(v.inputs, ComputeLoads(v.inputs), v.conditions);
    const TCriticalSpans spans = ComputeCriticalSpans(v.inputs, states);
    auto expect = [&](const std::optional<TCriticalSpanPair>& pair, const TDesignState& a,
                      const TDesignState& b) {
        ASSERT_TRUE(pair);
        const std::optional<mpq_class> exact = ExactCriticalSpan2(v.inputs, a, b);
        ASSERT_EQ(pair->span.has_value(), exact.has_value());
        if (exact) {
            const mpq_class span2 = Exact(*pair->span) * Exact(*pair->span);
            EXPECT_LT(std::fabs(mpq_class(span2 / *exact - 1).get_d()), 1e-12);
        }
    };
    expect(spans.L2, states.lowest, states.largestLoad);
    EXPECT_EQ(spans.L1.has_value(), states.meanAnnual.has_value());
    if (states.meanAnnual) {
        expect(spans.L1, *states.meanAnnual, states.lowest);
        expect(spans.L3, *states.meanAnnual, states.largestLoad);
    }
}

TEST_P(DesignMethod, TheRuleChoosesTheStateFromWhichNoAllowedTensionIsExceeded) {
    const TVariant& v = GetParam();
    const TLineResults results = ResultsOf(v.inputs);
    const TDesignMethodFigures figures =
        ComputeDesignMethodFigures(v.inputs, results, {}, v.conditions);
    ASSERT_TRUE(figures.states.value && figures.governing);
    const TDesignStates& states = *figures.states.value;
    EXPECT_EQ(figures.governing->choice.rule, v.rule);
    EXPECT_EQ(figures.governing->choice.state, v.governing);
    EXPECT_EQ(figures.governing->choice.state, ExactGoverning(v.inputs, states));
    EXPECT_FALSE(figures.governing->choice.equallyGoverning);

    // The direct check: each other state from the governing one by the program's scan.
    const TConductorState initial = DesignState(states, v.governing).AtAllowedTension();
    EXPECT_EQ(figures.governing->checks.size(), states.meanAnnual ? 2u : 1u);
    for (const TGuarded<TDesignStateCheck>& outcome : figures.governing->checks) {
        ASSERT_TRUE(outcome.value);
        const TDesignStateCheck& check = *outcome.value;
        const TDesignState& other = DesignState(states, check.kind);
        const TExactCubic f = ExactCubic(v.inputs, initial, other.T, other.q);
        EXPECT_TRUE(AgreesWithTheExactScan(check.H2, f)) << static_cast<int>(check.kind);
        EXPECT_GE(f(Exact(other.allowedH)), 0);
        EXPECT_NE(check.check.verdict, TTensionVerdict::Overstressed);
    }
}

TEST_P(DesignMethod, TheTableStartsFromTheGoverningState) {
    const TVariant& v = GetParam();
    const TDesignMethodFigures figures =
        ComputeDesignMethodFigures(v.inputs, ResultsOf(v.inputs), {}, v.conditions);
    const TDesignStates& states = *figures.states.value;
    const TConductorState initial = DesignState(states, v.governing).AtAllowedTension();
    ASSERT_EQ(figures.rows.size(), 17u);
    for (const TSagTensionRow& row : figures.rows) {
        ASSERT_TRUE(row.state && row.check && row.check->value) << row.temperature;
        const TExactCubic f = ExactCubic(v.inputs, initial, row.temperature, v.inputs.Q1);
        // No row is overstressed from the governing state. Its own row has its root at the
        // allowed tension itself, a whole number here, where the roundings of the stored
        // coefficients decide between it and the next: at the next it is the scan's step.
        const TTensionCheck& check = *row.check->value;
        EXPECT_EQ(check.allowedH, AllowedTensionAt(states, row.temperature));
        EXPECT_NE(check.verdict, TTensionVerdict::Overstressed) << row.temperature;
        EXPECT_EQ(check.verdict == TTensionVerdict::ScanStep, row.state->H2 > check.allowedH);
        if (row.temperature == initial.T && initial.q == v.inputs.Q1) {
            EXPECT_EQ(f(Exact(initial.H)), 0);
            EXPECT_EQ(ExactScan(f), initial.H + 1);
            EXPECT_GE(row.state->H2, initial.H);
            EXPECT_LE(row.state->H2, initial.H + 1);
        } else {
            EXPECT_TRUE(AgreesWithTheExactScan(row.state->H2, f)) << row.temperature;
        }
        EXPECT_LT(Relative(row.catenary.value->Sag,
                           ReferenceCatenarySag(v.inputs.L, v.inputs.Q1, row.state->H2)),
                  1e-13);
    }
}

TEST_P(DesignMethod, LargestSagAndCriticalTemperature) {
    const TVariant& v = GetParam();
    const TLineResults results = ResultsOf(v.inputs);
    const TDesignMethodFigures figures =
        ComputeDesignMethodFigures(v.inputs, results, {}, v.conditions);
    const TDesignStates& states = *figures.states.value;
    const TConductorState initial = DesignState(states, v.governing).AtAllowedTension();
    ASSERT_TRUE(figures.largestSag && figures.largestSag->value);
    const TLargestSag& sag = *figures.largestSag->value;
    const TDesignConditions& c = v.conditions;
    EXPECT_TRUE(AgreesWithTheExactScan(
        sag.highest.H2, ExactCubic(v.inputs, initial, c.highestTemperature, v.inputs.Q1)));
    EXPECT_TRUE(AgreesWithTheExactScan(
        sag.iceWithoutWind.H2,
        ExactCubic(v.inputs, initial, c.iceTemperature, results.loads.Qvert)));
    const double highest = ReferenceCatenarySag(v.inputs.L, v.inputs.Q1, sag.highest.H2);
    const double ice = ReferenceCatenarySag(v.inputs.L, results.loads.Qvert, sag.iceWithoutWind.H2);
    EXPECT_LT(Relative(sag.highestCatenary.Sag, highest), 1e-13);
    EXPECT_LT(Relative(sag.iceCatenary.Sag, ice), 1e-13);
    EXPECT_EQ(sag.larger, ice > highest ? TLargestSagState::IceWithoutWind
                                        : TLargestSagState::HighestTemperature);

    // t_k = t_ice + H3*(1 - Q1/Qvert)/(alfa*E*A), exactly.
    ASSERT_TRUE(figures.criticalTemperature && figures.criticalTemperature->value);
    const mpq_class Qvert = Exact(results.loads.Qvert);
    const mpq_class tk = Exact(c.iceTemperature) +
                         mpq_class(sag.iceWithoutWind.H2) * (1 - Exact(v.inputs.Q1) / Qvert) /
                             (Exact(v.inputs.alfa) * Exact(v.inputs.E) * Exact(v.inputs.A));
    EXPECT_NEAR(*figures.criticalTemperature->value, tk.get_d(),
                1e-12 * std::fabs(tk.get_d()) + 1e-300);
    if (v.inputs.dL == 0) {
        EXPECT_EQ(*figures.criticalTemperature->value, c.iceTemperature);
    }
    // Above the critical temperature the highest temperature's sag is the larger.
    EXPECT_EQ(c.highestTemperature > *figures.criticalTemperature->value, highest > ice);
}

// With the default conditions the ice state is the window's first state of cases 2 to 4 and
// L2 is the report's critical span, each to the last bit.
TEST(DesignMethodDefaults, TheWindowsCasesAndCriticalSpanStayBitForBit) {
    auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    for (const TLineInputs& in : {Worked(88.17), Worked(200), HeavyIce(60), Worked(2000)}) {
        const TLineResults results = ResultsOf(in);
        const TDesignMethodFigures figures = ComputeDesignMethodFigures(in, results, {}, {});
        ASSERT_EQ(figures.governing->choice.state, Kind::LargestLoad) << in.L;
        const TCriticalSpan today = ComputeCriticalSpan(in, results.loads);
        const TCriticalSpanPair& L2 = figures.criticalSpans.value->L2;
        ASSERT_TRUE(today.Lcr && L2.span && L2.equalTensions);
        EXPECT_EQ(bits(*L2.span), bits(*today.Lcr));
        EXPECT_EQ(bits(L2.equalTensions->ratio), bits(today.ratio));
        for (const TSagTensionRow& row : figures.rows) {
            const int number = DesignCaseAt(row.temperature);
            if (number == 0)
                continue;
            const TCaseResult& result = results.cases[number - 1];
            EXPECT_EQ(bits(row.state->equation.K), bits(result.K)) << row.temperature;
            EXPECT_EQ(bits(row.state->equation.B), bits(result.B)) << row.temperature;
            EXPECT_EQ(row.state->H2, result.H2) << row.temperature;
            EXPECT_EQ(bits(row.state->Sag), bits(result.Sag)) << row.temperature;
        }
        // Case 3 is the ice without wind.
        EXPECT_EQ(figures.largestSag->value->iceWithoutWind.H2, results.cases[2].H2);
        EXPECT_EQ(bits(figures.largestSag->value->iceWithoutWind.Sag), bits(results.cases[2].Sag));
    }
    // Below the critical span the report's own table stays as it was, from the ice state.
    const TLineInputs in = Worked(50);
    const std::vector<TSagTensionRow> today = ComputeSagTensionTable(in, ComputeLoads(in), {});
    EXPECT_GT(today.front().state->H2, 14400);
}

TEST(DesignMethodChoice, ASpanEqualToACriticalSpanTakesEitherState) {
    const TLineInputs in = Worked(200);
    const TDesignStates states = ComputeDesignStates(in, ComputeLoads(in), {});
    const TCriticalSpans spans = ComputeCriticalSpans(in, states);
    const TGoverningChoice at = ChooseGoverningState(spans, *spans.L2.span);
    EXPECT_EQ(at.rule, Rule::SecondSpan);
    EXPECT_EQ(at.state, Kind::LargestLoad);
    EXPECT_EQ(at.equallyGoverning, Kind::LowestTemperature);

    const TDesignStates mean = ComputeDesignStates(in, ComputeLoads(in), MeanAnnual(-15, 82e6));
    const TCriticalSpans three = ComputeCriticalSpans(in, mean);
    const TGoverningChoice atL1 = ChooseGoverningState(three, *three.L1->span);
    EXPECT_EQ(atL1.rule, Rule::AscendingSpans);
    EXPECT_EQ(atL1.state, Kind::MeanAnnual);
    EXPECT_EQ(atL1.equallyGoverning, Kind::LowestTemperature);
    const TGoverningChoice atL3 = ChooseGoverningState(three, -*three.L3->span);
    EXPECT_EQ(atL3.state, Kind::LargestLoad);
    EXPECT_EQ(atL3.equallyGoverning, Kind::MeanAnnual);
}

TEST(DesignMethodChoice, NoRealCriticalSpanIsAVerdictNotAFault) {
    // Q2 = Q1 at one allowed tension: no load term; the same allowed stress at the mean annual
    // and the lowest temperature under the same load: no load term either.
    const TLineInputs in = NoWindNoIce(200);
    const TDesignStates states =
        ComputeDesignStates(in, ComputeLoads(in), MeanAnnual(-10, in.sigma));
    const TCriticalSpans spans = ComputeCriticalSpans(in, states);
    EXPECT_FALSE(spans.L2.span);
    EXPECT_EQ(spans.L2.everySpan, Kind::LowestTemperature); // colder at the same load
    EXPECT_FALSE(spans.L1->span);
    EXPECT_EQ(spans.L1->everySpan, Kind::LowestTemperature);
    EXPECT_FALSE(spans.L3->span);
    EXPECT_EQ(spans.L3->everySpan, Kind::MeanAnnual);
    const TGoverningChoice choice = ChooseGoverningState(spans, in.L);
    EXPECT_EQ(choice.rule, Rule::EachPair);
    EXPECT_EQ(choice.state, Kind::LowestTemperature);
    EXPECT_EQ(choice.state, ExactGoverning(in, states));

    // Both states at every span: the ice temperature set to the lowest one.
    TDesignConditions same;
    same.iceTemperature = same.lowestTemperature;
    const TCriticalSpans none =
        ComputeCriticalSpans(in, ComputeDesignStates(in, ComputeLoads(in), same));
    EXPECT_FALSE(none.L2.span);
    EXPECT_FALSE(none.L2.everySpan);
    const TGoverningChoice either = ChooseGoverningState(none, in.L);
    EXPECT_EQ(either.rule, Rule::SecondSpanNotReal);
    EXPECT_EQ(either.state, Kind::LargestLoad);
    EXPECT_EQ(either.equallyGoverning, Kind::LowestTemperature);
}

TEST(TensionCheck, OverstressScanStepAndWithin) {
    // From the ice state at 50 m, below the critical span, the lowest temperature's tension
    // exceeds its allowed one; from the lowest temperature the ice state keeps within H1; the
    // lowest temperature from itself has its root at H1 exactly, and the scan gives H1 + 1.
    const TLineInputs in = Worked(50);
    const TDesignStates states = ComputeDesignStates(in, ComputeLoads(in), {});
    const struct {
        const TDesignState& from;
        const TDesignState& to;
        TTensionVerdict verdict;
    } cases[] = {{states.largestLoad, states.lowest, TTensionVerdict::Overstressed},
                 {states.lowest, states.largestLoad, TTensionVerdict::Within},
                 {states.lowest, states.lowest, TTensionVerdict::ScanStep}};
    for (const auto& [from, to, verdict] : cases) {
        const TConductorState initial = from.AtAllowedTension();
        const TStateEquation equation = BuildStateEquation(in, initial, to.T, to.q);
        const std::int32_t H2 = FindTension(equation);
        const TTensionCheck check =
            CheckTension(ComputeStateEquationTerms(in, initial, to.T), equation, H2, to.allowedH);
        EXPECT_EQ(check.verdict, verdict) << static_cast<int>(verdict);
        const TExactCubic f = ExactCubic(in, initial, to.T, to.q);
        EXPECT_TRUE(AgreesWithTheExactScan(H2, f));
        const mpq_class atAllowed = f(Exact(to.allowedH));
        EXPECT_EQ(verdict == TTensionVerdict::Overstressed, atAllowed < 0);
        if (verdict == TTensionVerdict::ScanStep) {
            EXPECT_EQ(atAllowed, 0);
            EXPECT_EQ(H2, to.allowedH + 1);
            EXPECT_LE(std::fabs(check.fAtAllowed), check.margin);
        }
    }
    // The window's first state at 50 m: 157.2 MPa at -40 degrees, as the report printed it.
    const TStateEquation fromIce =
        BuildStateEquation(in, states.largestLoad.AtAllowedTension(), -40, in.Q1);
    EXPECT_NEAR(FindTension(fromIce) / in.A / 1e6, 157.2, 0.05);
}

TEST(DesignMethodSection, TheReducedSpanHasItsOwnGoverningStateAndMarks) {
    // 60, 70 and 80 m: L_red = 71.4 m below L2 = 88.16 m, so the lowest temperature governs
    // the section although the ice state governs the span of 200 m.
    TFigureOptions options;
    options.sectionSpans = {60, 70, 80};
    const TLineInputs in = Worked(200);
    const TLineResults results = ResultsOf(in);
    const TDesignMethodFigures figures = ComputeDesignMethodFigures(in, results, options, {});
    ASSERT_TRUE(figures.section && figures.section->reduced.value && figures.section->governing);
    const TSectionMethod& section = *figures.section;
    const double Lred = section.reduced.value->Lred;
    EXPECT_LT(Relative(Lred, ReferenceReducedSpan(section.spans)), 1e-15);
    EXPECT_NEAR(Lred, 71.4, 0.05);
    EXPECT_NEAR(*figures.criticalSpans.value->L2.span, 88.16, 0.005);
    EXPECT_EQ(figures.governing->choice.state, Kind::LargestLoad);
    EXPECT_EQ(section.governing->choice.state, Kind::LowestTemperature);

    TLineInputs inReducedSpan = in;
    inReducedSpan.L = Lred;
    const TDesignStates& states = *figures.states.value;
    EXPECT_EQ(section.governing->choice.state, ExactGoverning(inReducedSpan, states));
    ASSERT_EQ(section.rows.size(), section.temperatures.size());
    for (std::size_t i = 0; i < section.rows.size(); ++i) {
        const int T = section.temperatures[i];
        ASSERT_TRUE(section.rows[i].value) << T;
        const TSectionRow& row = *section.rows[i].value;
        const TExactCubic f = ExactCubic(inReducedSpan, states.lowest.AtAllowedTension(), T, in.Q1);
        EXPECT_TRUE(AgreesWithTheExactScan(row.row.H2, f)) << T;
        EXPECT_NE(row.check.verdict, TTensionVerdict::Overstressed) << T;
        EXPECT_DOUBLE_EQ(row.stress, row.row.H2 / in.A);
        if (T == -40) {
            EXPECT_EQ(row.check.verdict, TTensionVerdict::ScanStep);
        }
    }
    // From the ice state the same row was 16627 Н, 138.6 MPa.
    const TStringingRow fromIce = ComputeStringingRow(in, results.loads, Lred, section.spans, -40);
    EXPECT_EQ(fromIce.H2, 16627);
}

// The figures of a sheet graded by hand, now from the governing state and by the catenary.
TEST(DesignMethodFigures, TheSheetsFigures) {
    auto figuresOf = [](const TLineInputs& in, std::vector<double> spans, double height,
                        double clearance) {
        TFigureOptions options;
        options.sectionSpans = std::move(spans);
        options.supportHeight = height;
        options.clearance = clearance;
        return ComputeDesignMethodFigures(in, ResultsOf(in), options, {});
    };
    auto row40 = [](const TDesignMethodFigures& figures) {
        for (const TSagTensionRow& row : figures.rows)
            if (row.temperature == 40)
                return row;
        return TSagTensionRow{};
    };
    // 50 m: from -40 degrees at H1 the sag at +40 degrees is 0.581 m, not case 4's 0.325 m.
    const TDesignMethodFigures at50 = figuresOf(Worked(50), {}, 14, 6);
    EXPECT_NEAR(row40(at50).state->Sag, 0.581, 0.0005);
    EXPECT_NEAR(ResultsOf(Worked(50)).cases[3].Sag, 0.325, 0.0005);

    // No ice at 200 m: 3.745 m, not 3.436 m; the clearance margin with supports of 14 m and a
    // clearance of 6 m 4.25 m, not 4.56 m.
    const TDesignMethodFigures noIce = figuresOf(NoIce(200), {}, 14, 6);
    EXPECT_NEAR(row40(noIce).state->Sag, 3.745, 0.0005);
    EXPECT_NEAR(ResultsOf(NoIce(200)).cases[3].Sag, 3.436, 0.0005);
    ASSERT_TRUE(noIce.clearance && noIce.clearance->value);
    EXPECT_NEAR(noIce.clearance->value->clearance.margin, 4.25, 0.005);

    // The section of 150 to 250 m, supports of 14 m, a clearance of 6 m: the 250 m span at +40
    // degrees decides, 11.20 m by the parabola, below 2.80 m by the catenary.
    const TDesignMethodFigures section = figuresOf(Worked(200), {150, 175, 200, 225, 250}, 14, 6);
    ASSERT_TRUE(section.clearance && section.clearance->value);
    const TSpanClearance& clearance = *section.clearance->value;
    EXPECT_EQ(clearance.deciding.span, 250);
    EXPECT_EQ(clearance.deciding.sectionSpan, 4u);
    EXPECT_EQ(clearance.deciding.state, TLargestSagState::HighestTemperature);
    EXPECT_FALSE(clearance.clearance.holds);
    const std::int32_t H40 = section.section->largestSag->value->inReducedSpan.highest.H2;
    EXPECT_NEAR(SpanSag(250, 4.9, H40), 11.20, 0.005);
    EXPECT_LT(Relative(clearance.clearance.largestSag, ReferenceCatenarySag(250, 4.9, H40)), 1e-13);
    EXPECT_NEAR(clearance.clearance.lowestPoint, 2.77, 0.005);

    // 1000 m, supports 23 m above the clearance: -161.71 m by the parabola, -170.27 m by the
    // catenary.
    const TDesignMethodFigures at1000 = figuresOf(Worked(1000), {}, 30, 7);
    EXPECT_NEAR(30 - row40(at1000).state->Sag - 7, -161.71, 0.005);
    EXPECT_NEAR(at1000.clearance->value->clearance.margin, -170.27, 0.005);
}

TEST(DesignMethodClearance, TheDecidingSpanAndStateOverEverySpan) {
    // Each span's sag in both states against the reference's; the largest decides.
    const struct {
        TLineInputs inputs;
        std::vector<double> spans;
    } cases[] = {{Worked(200), {150, 200, 250}},
                 {Worked(50), {60, 70, 80}},
                 {HeavyIce(100), {90, 120}},
                 {NoIce(300), {}},
                 {Worked(88), {}}};
    for (const auto& [in, spans] : cases) {
        TFigureOptions options;
        options.sectionSpans = spans;
        options.supportHeight = 20;
        options.clearance = 6;
        const TLineResults results = ResultsOf(in);
        const TDesignMethodFigures figures = ComputeDesignMethodFigures(in, results, options, {});
        ASSERT_TRUE(figures.clearance && figures.clearance->value) << in.L;
        const TLargestSag& own = *figures.largestSag->value;
        double largest = -1;
        TSagCandidate expected;
        auto consider = [&](double span, std::optional<std::size_t> index, TLargestSagState state,
                            double q, std::int32_t H) {
            const double sag = ReferenceCatenarySag(span, q, H);
            if (sag > largest) {
                largest = sag;
                expected = {span, index, state, sag};
            }
        };
        consider(in.L, std::nullopt, TLargestSagState::HighestTemperature, in.Q1, own.highest.H2);
        consider(in.L, std::nullopt, TLargestSagState::IceWithoutWind, results.loads.Qvert,
                 own.iceWithoutWind.H2);
        if (figures.section) {
            const TLargestSag& reduced = figures.section->largestSag->value->inReducedSpan;
            for (std::size_t i = 0; i < spans.size(); ++i) {
                consider(spans[i], i, TLargestSagState::HighestTemperature, in.Q1,
                         reduced.highest.H2);
                consider(spans[i], i, TLargestSagState::IceWithoutWind, results.loads.Qvert,
                         reduced.iceWithoutWind.H2);
            }
        }
        const TSpanClearance& clearance = *figures.clearance->value;
        EXPECT_EQ(clearance.deciding.span, expected.span) << in.L;
        EXPECT_EQ(clearance.deciding.sectionSpan, expected.sectionSpan) << in.L;
        EXPECT_EQ(clearance.deciding.state, expected.state) << in.L;
        EXPECT_LT(Relative(clearance.clearance.largestSag, largest), 1e-13) << in.L;
        EXPECT_NEAR(clearance.clearance.margin, 20 - largest - 6, 1e-9) << in.L;
    }
}

TEST(DesignMethodFaults, AFaultStaysWithTheFiguresThatNeedIt) {
    TFigureOptions options;
    options.sectionSpans = {100};
    options.supportHeight = 20;
    options.clearance = 6;
    // No allowed stress at the lowest temperature: its q/H divides by zero, and nothing that
    // needs the governing state is computed; the clearance carries the fault.
    const TLineInputs in = Worked(200);
    const TDesignMethodFigures zero =
        ComputeDesignMethodFigures(in, ResultsOf(in), options, LowestSigma(0));
    EXPECT_TRUE(zero.states.value && zero.specificLoads.value);
    EXPECT_FALSE(zero.criticalSpans.value);
    EXPECT_EQ(zero.criticalSpans.fault.className, "EZeroDivide");
    EXPECT_FALSE(zero.governing);
    EXPECT_TRUE(zero.rows.empty());
    ASSERT_TRUE(zero.section && zero.section->reduced.value);
    EXPECT_TRUE(zero.section->rows.empty());
    ASSERT_TRUE(zero.clearance);
    EXPECT_EQ(zero.clearance->fault.className, "EZeroDivide");

    // A span whose catenary is past the double range: the largest sag and the clearance fault,
    // the table's rows keep their tensions.
    const TLineInputs far = Worked(1e6);
    options.sectionSpans = {1e6};
    const TDesignMethodFigures overflow =
        ComputeDesignMethodFigures(far, ResultsOf(far), options, {});
    ASSERT_TRUE(overflow.governing && overflow.largestSag && overflow.clearance);
    EXPECT_EQ(overflow.largestSag->fault.className, "EOverflow");
    EXPECT_EQ(overflow.clearance->fault.className, "EOverflow");
    for (const TSagTensionRow& row : overflow.rows) {
        EXPECT_TRUE(row.state && row.check && row.check->value);
        EXPECT_FALSE(row.catenary.value);
    }
}

TEST(SpecificLoads, EachLoadOverTheCrossSectionInSquareMillimetres) {
    const TLineInputs in = WorkedExample;
    const TLineLoads loads = ComputeLoads(in);
    const TBareWindLoads wind = ComputeBareWindLoads(in, 500);
    const TSpecificLoads gamma = ComputeSpecificLoads(in, loads, wind);
    const mpq_class A = Exact(in.A) * 1000000;
    const struct {
        double value;
        double load;
    } cases[] = {{gamma.gamma1, in.Q1},    {gamma.gamma2, loads.Qlda}, {gamma.gamma3, loads.Qvert},
                 {*gamma.gamma4, wind.Q4}, {gamma.gamma5, loads.Qgor}, {*gamma.gamma6, wind.Q6},
                 {gamma.gamma7, loads.Q2}};
    for (const auto& [value, load] : cases)
        EXPECT_LT(Relative(value, mpq_class(Exact(load) / A).get_d()), 1e-15) << load;
    EXPECT_NEAR(gamma.gamma1, 4.9 / 120, 1e-15);
    EXPECT_NEAR(wind.Q4, 500 * 0.0152, 1e-14);
    EXPECT_NEAR(wind.Q6 * wind.Q6, 4.9 * 4.9 + wind.Q4 * wind.Q4, 1e-12);
    const TSpecificLoads withoutWind = ComputeSpecificLoads(in, loads, std::nullopt);
    EXPECT_FALSE(withoutWind.gamma4 || withoutWind.gamma6);

    // The largest load takes Q6 where the wind without ice is the heavier.
    const TDesignStates light = ComputeDesignStates(in, loads, BareWind(500));
    EXPECT_EQ(light.largestLoad.load, TDesignLoad::Q2);
    const TDesignStates strong = ComputeDesignStates(in, loads, BareWind(1500));
    EXPECT_EQ(strong.largestLoad.load, TDesignLoad::Q6);
    EXPECT_EQ(strong.largestLoad.q, strong.bareWind->Q6);
}

INSTANTIATE_TEST_SUITE_P(Variants, DesignMethod, testing::ValuesIn(Variants),
                         [](const testing::TestParamInfo<TVariant>& variant) {
                             std::string name;
                             for (const char c : variant.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
