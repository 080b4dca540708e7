// The report's calculations beyond the design cases on any inputs, near a real line or not:
// the critical span and the state that governs, the catenary sag, the anchor section's reduced
// span and stringing rows, and the clearance. Each stored line is repeated step by step on
// MPFR (extended_steps.h) and must give the same bits or the same fault; cosh(x) - 1, a series
// in the program, is checked against its value at 256 bits as 2*sinh(x/2)^2, to within half a
// unit in the last place of the double and the rounding of the series' terms.
#include "calc/anchor_section.h"
#include "calc/catenary_sag.h"
#include "calc/clearance.h"
#include "calc/critical_span.h"
#include "calc/line_loads.h"
#include "calc/sag_tension.h"
#include "extended_steps.h"
#include "fuzz/reference_calculation.h"
#include "fuzz_check.h"
#include "fuzzed_pieces.h"
#include "platform/errors.h"
#include "platform/fpu.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A line of the kind the program is for: a steel-aluminium conductor with ice and wind.
constexpr TLineInputs RealLine{0.000128, 885.6, 500, 0.02, 0.0396, 13.31, 90e6, 82.5e9, 19.2e-6};

// A real value moved by up to 6 powers of two, or any double.
double Pick(FuzzedDataProvider& data, double real) {
    return Pick(data, real, 6);
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Hex(double value) {
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

// The program's outcome: the class of its error, or nothing with the value kept.
template <typename T>
std::string Outcome(const std::function<T()>& compute, T& value) {
    try {
        value = compute();
        return "";
    } catch (const Exception& error) {
        ResetFloatingPointUnit();
        return error.ClassName();
    }
}

template <typename T>
std::string ReferenceOutcome(const std::function<T()>& compute, T& value) {
    try {
        value = compute();
        return "";
    } catch (const TStepFault& fault) {
        return fault.className;
    }
}

void CheckCriticalSpan(const TLineInputs& in, const TLineLoads& loads) {
    TCriticalSpan span;
    const std::string fault =
        Outcome<TCriticalSpan>([&] { return ComputeCriticalSpan(in, loads); }, span);
    struct {
        double temperatureTerm = 0, loadTerm = 0, ratio = 0, Lcr = 0;
        bool real = false;
        TGoverningState governing = TGoverningState::IceState;
    } expected;
    std::string expectedFault;
    try {
        // From -40 degrees under Q1 to -5 degrees under Q2.
        expected.temperatureTerm = Store(TStep(24) * in.alfa * (TStep(-5) - TStep(-40)));
        expected.loadTerm = Store(TStep(loads.Q2) * loads.Q2 - TStep(in.Q1) * in.Q1);
        if (!(expected.loadTerm > 0)) {
            expected.governing = TGoverningState::LowestTemperature;
        } else {
            expected.ratio = Store(TStep(expected.temperatureTerm) / expected.loadTerm);
            if (expected.ratio < 0) {
                expected.governing = TGoverningState::IceState;
            } else {
                expected.Lcr = Store(TStep(loads.H1) * Root(TStep(expected.ratio)));
                expected.real = true;
                const double L = std::fabs(in.L);
                expected.governing = L > expected.Lcr    ? TGoverningState::IceState
                                     : L == expected.Lcr ? TGoverningState::Both
                                                         : TGoverningState::LowestTemperature;
            }
        }
    } catch (const TStepFault& stepFault) {
        expectedFault = stepFault.className;
    }
    const std::string detail = "L = " + Hex(in.L) + ", alfa = " + Hex(in.alfa) +
                               ", Q1 = " + Hex(in.Q1) + ", Q2 = " + Hex(loads.Q2) +
                               ", H1 = " + Hex(loads.H1) + ": " +
                               (fault.empty() ? "computed" : fault);
    FuzzCheck(fault == expectedFault, "the critical span faults as its steps do", detail);
    if (!fault.empty())
        return;
    FuzzCheck(SameBits(span.temperatureTerm, expected.temperatureTerm) &&
                  SameBits(span.loadTerm, expected.loadTerm),
              "the critical span's terms as their steps", detail);
    FuzzCheck(span.Lcr.has_value() == expected.real &&
                  (!expected.real ||
                   (SameBits(span.ratio, expected.ratio) && SameBits(*span.Lcr, expected.Lcr))),
              "the critical span as its steps, when it is a real span", detail);
    FuzzCheck(span.governing == expected.governing,
              "the governing state by the length of the span against the critical span", detail);
}

// The terms of the series of cosh(x) - 1 up to the first below 2^-66 of the sum, counted in
// long double: what bounds the rounding of the series in extended arithmetic.
int SeriesTerms(double x) {
    const long double square = static_cast<long double>(x) * x;
    long double term = square / 2, sum = term;
    int terms = 1;
    for (int k = 2; term > sum * 0x1p-66L && terms < 10000; ++k, ++terms) {
        term = term * square / ((2.0L * k - 1) * (2.0L * k));
        sum += term;
    }
    return terms;
}

// 2*sinh(x/2)^2 at 256 bits, cosh(x) - 1 without the loss of digits of a subtraction.
void SetCoshMinusOne(mpfr_t exact, double x) {
    mpfr_set_d(exact, x, MPFR_RNDN);
    mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
    mpfr_sinh(exact, exact, MPFR_RNDN);
    mpfr_sqr(exact, exact, MPFR_RNDN);
    mpfr_mul_2ui(exact, exact, 1, MPFR_RNDN);
}

// The program's cosh(x) - 1, stored to a double, within half the spacing of the doubles at it
// and each term's few roundings of the exact value.
void CheckCoshMinusOne(double x, double stored, const std::string& detail) {
    mpfr_t exact, error, allowed;
    mpfr_inits2(256, exact, error, allowed, static_cast<mpfr_ptr>(nullptr));
    SetCoshMinusOne(exact, x);
    if (mpfr_cmp_d(exact, 1e308) < 0) {
        mpfr_sub_d(error, exact, stored, MPFR_RNDN);
        mpfr_abs(error, error, MPFR_RNDN);
        // Twice the error within the spacing and twice the rounding of the terms: half the
        // spacing of the smallest subnormal is not a double.
        mpfr_mul_2ui(error, error, 1, MPFR_RNDN);
        const double spacing = std::nextafter(stored, INFINITY) - stored;
        mpfr_mul_d(allowed, exact, std::ldexp(16.0 * (SeriesTerms(x) + 2), -64), MPFR_RNDN);
        mpfr_add_d(allowed, allowed, spacing, MPFR_RNDN);
        FuzzCheck(mpfr_cmp(error, allowed) <= 0,
                  "cosh(x) - 1 within half a unit in the last place and the series' rounding",
                  detail + ", cosh(x) - 1 = " + Hex(stored));
    }
    mpfr_clears(exact, error, allowed, static_cast<mpfr_ptr>(nullptr));
}

double NearestCoshMinusOne(double x) {
    mpfr_t exact;
    mpfr_init2(exact, 256);
    SetCoshMinusOne(exact, x);
    const double nearest = mpfr_get_d(exact, MPFR_RNDN);
    mpfr_clear(exact);
    return nearest;
}

void CheckCatenarySag(double L, double q, std::int32_t H) {
    TCatenarySag catenary;
    const std::string fault =
        Outcome<TCatenarySag>([&] { return ComputeCatenarySag(L, q, H); }, catenary);
    const std::string detail = "L = " + Hex(L) + ", q = " + Hex(q) + ", H = " + std::to_string(H) +
                               ": " + (fault.empty() ? "computed" : fault);
    double argument = 0;
    std::string expectedFault = ReferenceOutcome<double>(
        [&] { return Store(TStep(q) * L / (TStep(static_cast<double>(H)) * 2)); }, argument);
    // cosh(x) - 1 is past the doubles from x = 710.48 on, the series is not summed past 711.
    if (expectedFault.empty() && std::fabs(argument) > (fault == "EOverflow" ? 710.4 : 711))
        expectedFault = "EOverflow";
    if (expectedFault.empty()) {
        if (fault.empty()) {
            FuzzCheck(SameBits(catenary.argument, argument), "the argument as its steps", detail);
            CheckCoshMinusOne(argument, catenary.coshMinusOne, detail);
        }
        // The sag from the program's own cosh(x) - 1, checked apart.
        const double coshMinusOne =
            fault.empty() ? catenary.coshMinusOne : NearestCoshMinusOne(argument);
        double sag = 0;
        expectedFault = ReferenceOutcome<double>(
            [&] { return Store(TStep(static_cast<double>(H)) / q * coshMinusOne); }, sag);
        if (fault.empty() && expectedFault.empty())
            FuzzCheck(SameBits(catenary.Sag, sag), "the sag as its steps", detail);
    }
    FuzzCheck(fault == expectedFault, "the catenary sag faults as its steps do", detail);
}

std::string SpansText(const std::vector<double>& spans) {
    std::string text = "spans";
    for (const double span : spans)
        text += " " + Hex(span);
    return text;
}

void CheckReducedSpan(const std::vector<double>& spans, const std::string& detail) {
    TReducedSpan reduced;
    const std::string fault =
        Outcome<TReducedSpan>([&] { return ComputeReducedSpan(spans); }, reduced);
    TReducedSpan expected;
    const std::string expectedFault = ReferenceOutcome<TReducedSpan>(
        [&] {
            TStep cubes = 0.0, lengths = 0.0;
            for (const double l : spans) {
                cubes = cubes + TStep(l) * l * l;
                lengths = lengths + l;
            }
            TReducedSpan steps;
            steps.sumOfCubes = Store(cubes);
            steps.sumOfSpans = Store(lengths);
            steps.Lred = Store(Root(TStep(steps.sumOfCubes) / steps.sumOfSpans));
            return steps;
        },
        expected);
    FuzzCheck(fault == expectedFault, "the reduced span faults as its steps do",
              detail + ": " + fault);
    FuzzCheck(!fault.empty() || (SameBits(reduced.sumOfCubes, expected.sumOfCubes) &&
                                 SameBits(reduced.sumOfSpans, expected.sumOfSpans) &&
                                 SameBits(reduced.Lred, expected.Lred)),
              "the reduced span and its sums as their steps", detail);
}

// A row of the stringing table: the state of the table in the reduced span, by the
// reference's own calculation, and each span's sag Q1*l^2/(8*H2) at its tension.
void CheckStringingRow(const TLineInputs& in, const TLineLoads& loads, double Lred,
                       const std::vector<double>& spans, double T, const std::string& detail) {
    TStringingRow row;
    const std::string fault =
        Outcome<TStringingRow>([&] { return ComputeStringingRow(in, loads, Lred, spans, T); }, row);
    std::array<double, 9> stored;
    TLineInputs section = in;
    section.L = Lred;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        stored[i] = section.*InputFields[i].value;
    const TReferenceState state = ReferenceSagTensionState(stored, T);
    std::string expectedFault = state.errorClass.value_or("");
    std::vector<double> sags;
    if (expectedFault.empty())
        expectedFault = ReferenceOutcome<std::vector<double>>(
            [&] {
                std::vector<double> each;
                for (const double l : spans)
                    each.push_back(Store(TStep(l) * l * in.Q1 / (8.0 * state.H2)));
                return each;
            },
            sags);
    const std::string where = detail + " at " + std::to_string(T) + " degrees: " + fault;
    FuzzCheck(fault == expectedFault, "a stringing row faults as its steps do", where);
    if (!fault.empty())
        return;
    FuzzCheck(SameBits(row.equation.K, state.K) && SameBits(row.equation.B, state.B) &&
                  row.H2 == state.H2,
              "a stringing row's equation and tension those of the reduced span", where);
    FuzzCheck(row.sags.size() == spans.size(), "a sag for each span", where);
    for (std::size_t i = 0; i < spans.size(); ++i)
        FuzzCheck(SameBits(row.sags[i], sags[i]), "each span's sag as its steps", where);
}

void CheckClearance(double height, double required, const std::vector<double>& sags) {
    TClearance clearance;
    const std::string fault =
        Outcome<TClearance>([&] { return ComputeClearance(height, required, sags); }, clearance);
    double largest = sags[0];
    for (const double sag : sags)
        largest = sag > largest ? sag : largest;
    TClearance expected;
    const std::string expectedFault = ReferenceOutcome<TClearance>(
        [&] {
            TClearance steps;
            steps.largestSag = largest;
            steps.lowestPoint = Store(TStep(height) - largest);
            steps.margin = Store(TStep(steps.lowestPoint) - required);
            steps.holds = steps.margin >= 0;
            return steps;
        },
        expected);
    const std::string detail = "height " + Hex(height) + ", clearance " + Hex(required) + ", " +
                               SpansText(sags) + ": " + fault;
    FuzzCheck(fault == expectedFault, "the clearance faults as its steps do", detail);
    FuzzCheck(!fault.empty() || (SameBits(clearance.largestSag, expected.largestSag) &&
                                 SameBits(clearance.lowestPoint, expected.lowestPoint) &&
                                 SameBits(clearance.margin, expected.margin) &&
                                 clearance.holds == expected.holds),
              "the clearance: the largest sag, the lowest point, the margin and the verdict",
              detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    TLineInputs in;
    for (const TInputField& field : InputFields)
        in.*field.value = Pick(data, RealLine.*field.value);
    // The loads of the line, for the critical span and the stringing rows; without them (a
    // load past the doubles) the other calculations are still checked.
    std::optional<TLineLoads> loads;
    try {
        loads = ComputeLoads(in);
        CheckCriticalSpan(in, *loads);
    } catch (const Exception&) {
        ResetFloatingPointUnit();
    }

    const double q = data.ConsumeBool() && loads ? loads->Q2 : Pick(data, in.Q1);
    const std::int32_t H = data.ConsumeBool() ? data.ConsumeIntegral<std::int32_t>()
                                              : data.ConsumeIntegralInRange<std::int32_t>(1, 20000);
    double L = Pick(data, in.L);
    if (data.ConsumeBool()) { // a span where x = q*L/(2*H) is near a chosen value, up to 720
        const double chosen = data.ConsumeFloatingPointInRange(-720.0, 720.0) * 2.0 * H / q;
        L = std::isfinite(chosen) ? chosen : L;
    }
    CheckCatenarySag(L, q, H);

    std::vector<double> spans(data.ConsumeIntegralInRange<std::size_t>(1, MaxSectionSpans));
    for (double& span : spans)
        span = Pick(data, RealLine.L / 2);
    CheckReducedSpan(spans, SpansText(spans));
    TReducedSpan reduced;
    if (loads &&
        Outcome<TReducedSpan>([&] { return ComputeReducedSpan(spans); }, reduced).empty() &&
        reduced.Lred > 0)
        CheckStringingRow(in, *loads, reduced.Lred, spans, data.ConsumeIntegralInRange(-60, 60),
                          SpansText(spans));

    std::vector<double> sags(data.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (double& sag : sags)
        sag = Pick(data, 20);
    CheckClearance(Pick(data, 30), Pick(data, 6), sags);
    return 0;
}
