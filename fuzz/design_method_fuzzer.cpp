// The coursework method's figures on any inputs, near a real line or not, with or without the
// mean annual state and the wind without ice: each pair's critical span against the state
// equation solved for the span in exact rationals (GMP), the governing state against the
// invariant of the state equation, the direct check of each other state against the exact sign
// of the cubic at its allowed tension, and the critical temperature against its formula. The
// states are hung at the tensions the program stores; each bound is the roundings of the
// program's stored lines, which a real fault exceeds. A fault stays with its figure.
#include "calc/design_method.h"
#include "calc/line_loads.h"
#include "fuzz_check.h"
#include "fuzzed_pieces.h"
#include "platform/errors.h"
#include "platform/guarded_call.h"

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Kind = TDesignStateKind;

// A line of the kind the program is for: a steel-aluminium conductor with ice and wind.
constexpr TLineInputs RealLine{0.000128, 200, 500, 0.02, 0.0396, 13.31, 90e6, 82.5e9, 19.2e-6};

// A real value moved by up to 4 powers of two, or any double.
double Pick(FuzzedDataProvider& data, double real) {
    return Pick(data, real, 4);
}

// A temperature near the given one, or any finite double.
double PickTemperature(FuzzedDataProvider& data, double real) {
    if (data.ConsumeBool()) {
        const double any = data.ConsumeFloatingPoint<double>();
        return std::isfinite(any) ? any : real;
    }
    return real + data.ConsumeIntegralInRange(-60, 60);
}

mpq_class Exact(double value) {
    return mpq_class(value);
}

mpq_class Abs(const mpq_class& value) {
    return value < 0 ? mpq_class(-value) : value;
}

std::string Text(const mpq_class& value) {
    std::ostringstream text;
    text << value.get_d();
    return text.str();
}

std::string Hex(double value) {
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

std::string Describe(const TLineInputs& in, const TDesignConditions& c) {
    std::string text = "A=" + Hex(in.A) + " L=" + Hex(in.L) + " P=" + Hex(in.P) +
                       " dL=" + Hex(in.dL) + " D=" + Hex(in.D) + " Q1=" + Hex(in.Q1) +
                       " sigma=" + Hex(in.sigma) + " E=" + Hex(in.E) + " alfa=" + Hex(in.alfa) +
                       " t-=" + Hex(c.lowestTemperature) + " tice=" + Hex(c.iceTemperature) +
                       " t+=" + Hex(c.highestTemperature);
    if (c.sigmaLowest)
        text += " sigma-=" + Hex(*c.sigmaLowest);
    if (c.meanAnnual)
        text +=
            " tmean=" + Hex(c.meanAnnual->temperature) + " sigmamean=" + Hex(c.meanAnnual->sigma);
    if (c.P0)
        text += " P0=" + Hex(*c.P0);
    return text;
}

// The invariant of the state equation from a state at its tension H and the span L^2:
// H - E*A*L^2*q^2/(24*H^2) + E*A*alfa*T, the same for every state the conductor passes through;
// and the size of its terms, what the roundings of the program's lines are measured against.
struct TInvariant {
    mpq_class value, size;
};

TInvariant Invariant(const TLineInputs& in, const TDesignState& state, const mpq_class& span2) {
    const mpq_class EA = Exact(in.E) * Exact(in.A), H = Exact(state.allowedH);
    const mpq_class q = Exact(state.q), T = Exact(state.T);
    const mpq_class load = EA * span2 * q * q / (24 * H * H), heat = EA * Exact(in.alfa) * T;
    return {H - load + heat, Abs(H) + Abs(load) + Abs(heat)};
}

// A pair's terms and span as doubles: zero, or between 2^-1000 and 2^1000 in magnitude.
bool InTheDoubleRange(const mpq_class& value) {
    const mpq_class size = Abs(value);
    return size == 0 || (size >= mpq_class(0x1p-1000) && size <= mpq_class(0x1p+1000));
}

// Each pair: the invariants of a and b meet at L^2 = 24*tension/(E*A*load), linear in L^2.
// Whether the pair's terms are in the double's range, where the program's verdicts keep
// within the roundings of its lines.
bool CheckPair(const TLineInputs& in, const TDesignState& a, const TDesignState& b,
               const TCriticalSpanPair& pair, const std::string& detail) {
    if (a.allowedH == 0 || b.allowedH == 0)
        return false; // no q/H: the program's lines of equal tensions need none
    const mpq_class EA = Exact(in.E) * Exact(in.A);
    const mpq_class Ha = Exact(a.allowedH), Hb = Exact(b.allowedH);
    // tension = Ha - Hb - E*A*alfa*(tb - ta), load = qa^2/Ha^2 - qb^2/Hb^2;
    // L^2 = 24*tension/(E*A*load).
    const mpq_class heat = EA * Exact(in.alfa) * (Exact(b.T) - Exact(a.T));
    const mpq_class tension = Ha - Hb - heat;
    const mpq_class qa = Exact(a.q) * Exact(a.q) / (Ha * Ha),
                    qb = Exact(b.q) * Exact(b.q) / (Hb * Hb);
    const mpq_class load = qa - qb;
    // Each term computed in extended arithmetic and stored as a double: a few units in the last
    // place of the double of its largest part, or the smallest normal double.
    const mpq_class tensionError =
        mpq_class(0x1p-48) * (Abs(Ha) + Abs(Hb) + Abs(heat)) + mpq_class(0x1p-1000);
    const mpq_class loadError = mpq_class(0x1p-48) * (Abs(qa) + Abs(qb)) + mpq_class(0x1p-1000);
    const std::string where = detail + " pair " + std::to_string(static_cast<int>(a.kind)) + "-" +
                              std::to_string(static_cast<int>(b.kind)) + ": tension " +
                              Text(tension) + ", load " + Text(load) + ", span " +
                              (pair.span ? Hex(*pair.span) : std::string("none"));
    if (EA == 0)
        return false;
    const bool inRange = InTheDoubleRange(tension) && InTheDoubleRange(load) &&
                         (load == 0 || InTheDoubleRange(24 * tension / (EA * load)));
    if (Abs(tension) <= tensionError || Abs(load) <= loadError)
        return inRange; // the sign of a term is the roundings'
    const mpq_class span2 = 24 * tension / (EA * load);
    FuzzCheck(pair.span.has_value() == (span2 > 0),
              "a real critical span exactly where the exact L^2 is above zero", where);
    if (!pair.span)
        return inRange;
    const mpq_class relative = tensionError / Abs(tension) + loadError / Abs(load);
    if (relative > mpq_class(1, 1000))
        return inRange;
    const mpq_class programs = Exact(*pair.span) * Exact(*pair.span);
    FuzzCheck(Abs(programs - span2) <= span2 * (2 * relative + mpq_class(0x1p-48)),
              "the critical span's L^2 as the state equation solved for the span", where);
    // Above the span the state with the larger q/H governs.
    FuzzCheck(pair.heavier == (load > 0 ? a.kind : b.kind), "the heavier state has the larger q/H",
              where);
    return inRange;
}

bool Physical(const TLineInputs& in, const TDesignStates& states) {
    std::vector<const TDesignState*> all{&states.largestLoad, &states.lowest};
    if (states.meanAnnual)
        all.push_back(&*states.meanAnnual);
    if (!(in.E > 0 && in.A > 0))
        return false;
    for (const TDesignState* state : all)
        if (!(state->allowedH > 0 && state->q > 0))
            return false;
    return true;
}

// The governing state has the smallest invariant at the span: from it no other state reaches
// its allowed tension.
void CheckGoverning(const TLineInputs& in, const TDesignStates& states,
                    const TGoverningChoice& choice, const std::string& detail) {
    const mpq_class span2 = Exact(in.L) * Exact(in.L);
    std::vector<const TDesignState*> all{&states.largestLoad, &states.lowest};
    if (states.meanAnnual)
        all.push_back(&*states.meanAnnual);
    const TInvariant chosen = Invariant(in, DesignState(states, choice.state), span2);
    for (const TDesignState* state : all) {
        const TInvariant other = Invariant(in, *state, span2);
        const mpq_class bound = mpq_class(0x1p-44) * (chosen.size + other.size);
        FuzzCheck(chosen.value <= other.value + bound,
                  "the governing state has the smallest invariant at the span",
                  detail + ": chosen " + std::to_string(static_cast<int>(choice.state)) + " " +
                      Text(chosen.value) + ", state " +
                      std::to_string(static_cast<int>(state->kind)) + " " + Text(other.value));
    }
}

// The direct check: the cubic H^3 + K*H^2 - B from the initial state to the other state, at
// the other state's allowed tension, exactly; overstressed where it is below zero.
void CheckDirect(const TLineInputs& in, const TConductorState& initial, const TDesignState& other,
                 const TDesignStateCheck& check, const std::string& detail) {
    const mpq_class EA = Exact(in.E) * Exact(in.A), L2 = Exact(in.L) * Exact(in.L);
    const mpq_class H1 = Exact(initial.H), q1 = Exact(initial.q), q = Exact(other.q);
    const mpq_class k1 = q1 * q1 * EA * L2 / (24 * H1 * H1);
    const mpq_class k2 = EA * Exact(in.alfa) * (Exact(other.T) - Exact(initial.T));
    const mpq_class K = k1 + k2 - H1, B = q * q * EA * L2 / 24;
    const mpq_class H = Exact(other.allowedH), absH = Abs(H);
    const mpq_class f = H * H * H + K * H * H - B;
    const mpq_class size = absH * absH * absH + H * H * (Abs(k1) + Abs(k2) + Abs(H1)) + Abs(B);
    const std::string where = detail + " check " + std::to_string(static_cast<int>(other.kind)) +
                              ": f " + Text(f) + ", size " + Text(size) + ", H2 " +
                              std::to_string(check.H2) + ", verdict " +
                              std::to_string(static_cast<int>(check.check.verdict));
    FuzzCheck(check.check.allowedH == other.allowedH, "the check takes the allowed tension", where);
    const TTensionVerdict verdict = check.check.verdict;
    if (f < -mpq_class(0x1p-46) * size)
        FuzzCheck(verdict == TTensionVerdict::Overstressed,
                  "overstressed where the exact cubic is below zero at the allowed tension", where);
    if (f > mpq_class(0x1p-46) * size)
        FuzzCheck(verdict != TTensionVerdict::Overstressed,
                  "not overstressed where the exact cubic is above zero at the allowed tension",
                  where);
    if (verdict != TTensionVerdict::Overstressed)
        FuzzCheck((verdict == TTensionVerdict::ScanStep) == (check.H2 > other.allowedH),
                  "a tension above the allowed one and not overstressed is the scan's step", where);
}

// t_k = t_ice + H3*(1 - Q1/Qvert)/(alfa*E*A), exactly.
void CheckCriticalTemperature(const TLineInputs& in, const TLineLoads& loads, double tIce,
                              std::int32_t H3, double programs, const std::string& detail) {
    if (in.alfa == 0 || in.E == 0 || in.A == 0 || loads.Qvert == 0)
        return;
    const mpq_class scale = mpq_class(H3) / (Exact(in.alfa) * Exact(in.E) * Exact(in.A));
    const mpq_class rise = scale * (1 - Exact(in.Q1) / Exact(loads.Qvert));
    const mpq_class exact = Exact(tIce) + rise;
    const mpq_class bound =
        mpq_class(0x1p-50) * (Abs(Exact(tIce)) + Abs(rise)) + mpq_class(0x1p-58) * Abs(scale);
    FuzzCheck(Abs(Exact(programs) - exact) <= bound, "the critical temperature as its formula",
              detail + ": " + Hex(programs) + ", exactly " + Text(exact) + ", H3 " +
                  std::to_string(H3));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    TLineInputs in;
    in.A = Pick(data, RealLine.A);
    in.L = Pick(data, RealLine.L);
    in.P = Pick(data, RealLine.P);
    in.dL = Pick(data, RealLine.dL);
    in.D = Pick(data, RealLine.D);
    in.Q1 = Pick(data, RealLine.Q1);
    in.sigma = Pick(data, RealLine.sigma);
    in.E = Pick(data, RealLine.E);
    in.alfa = Pick(data, RealLine.alfa);
    TDesignConditions c;
    c.lowestTemperature = PickTemperature(data, c.lowestTemperature);
    c.iceTemperature = PickTemperature(data, c.iceTemperature);
    c.highestTemperature = PickTemperature(data, c.highestTemperature);
    if (data.ConsumeBool())
        c.sigmaLowest = Pick(data, 0.9 * RealLine.sigma);
    if (data.ConsumeBool())
        c.meanAnnual =
            TMeanAnnualCondition{PickTemperature(data, -5), Pick(data, 0.6 * RealLine.sigma)};
    if (data.ConsumeBool())
        c.P0 = Pick(data, 600);
    const std::string detail = Describe(in, c);

    TLineResults results;
    if (GuardedCall([&] { results.loads = ComputeLoads(in); }))
        return 0;
    const TDesignMethodFigures figures = ComputeDesignMethodFigures(in, results, {}, c);

    // A fault stays with its figure: the states', or the critical spans' on the states the
    // figures hold, and nothing that needs them is computed.
    const TGuarded<TDesignStates> states =
        GuardedValue([&] { return ComputeDesignStates(in, results.loads, c); });
    FuzzCheck(states.value.has_value() == figures.states.value.has_value() &&
                  states.fault.className == figures.states.fault.className,
              "the design states fault as they do alone", detail);
    if (!states.value) {
        FuzzCheck(!figures.criticalSpans.value && !figures.governing && figures.rows.empty(),
                  "nothing that needs the design states without them", detail);
        return 0;
    }
    const TGuarded<TCriticalSpans> spans =
        GuardedValue([&] { return ComputeCriticalSpans(in, *states.value); });
    FuzzCheck(spans.value.has_value() == figures.criticalSpans.value.has_value() &&
                  spans.fault.className == figures.criticalSpans.fault.className,
              "the critical spans fault as they do alone",
              detail + ": " + spans.fault.className + " / " +
                  figures.criticalSpans.fault.className);
    FuzzCheck(figures.governing.has_value() == spans.value.has_value(),
              "a governing state exactly with the critical spans", detail);
    if (!spans.value)
        return 0;

    const TDesignStates& s = *figures.states.value;
    const TCriticalSpans& pairs = *figures.criticalSpans.value;
    bool inRange = CheckPair(in, s.lowest, s.largestLoad, pairs.L2, detail);
    FuzzCheck(pairs.L1.has_value() == s.meanAnnual.has_value() &&
                  pairs.L3.has_value() == s.meanAnnual.has_value(),
              "L1 and L3 exactly with the mean annual state", detail);
    if (s.meanAnnual) {
        inRange &= CheckPair(in, *s.meanAnnual, s.lowest, *pairs.L1, detail);
        inRange &= CheckPair(in, *s.meanAnnual, s.largestLoad, *pairs.L3, detail);
    }
    // The invariant picks the governing state only for a conductor that stretches, and the
    // program's spans decide as it does only where their terms are not lost below or above
    // the double's range.
    if (!Physical(in, s) || !inRange)
        return 0;

    const TGoverningOfSpan& governing = *figures.governing;
    CheckGoverning(in, s, governing.choice, detail);
    const TConductorState initial = DesignState(s, governing.choice.state).AtAllowedTension();
    for (const TGuarded<TDesignStateCheck>& check : governing.checks)
        if (check.value)
            CheckDirect(in, initial, DesignState(s, check.value->kind), *check.value, detail);

    FuzzCheck(figures.criticalTemperature.has_value() ==
                  (figures.largestSag && figures.largestSag->value.has_value()),
              "a critical temperature exactly with the largest sag", detail);
    if (figures.criticalTemperature && figures.criticalTemperature->value)
        CheckCriticalTemperature(in, results.loads, c.iceTemperature,
                                 figures.largestSag->value->iceWithoutWind.H2,
                                 *figures.criticalTemperature->value, detail);
    return 0;
}
