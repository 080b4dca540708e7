#include "calc/critical_spans.h"

#include "platform/extended.h"

#include <array>

namespace {

TDesignStateKind OtherOf(const TCriticalSpanPair& pair, TDesignStateKind state) {
    return state == pair.a ? pair.b : pair.a;
}

// The lines of different allowed tensions, and what they say of the pair.
void ComputeDifferentTensionSpan(const TLineInputs& in, const TDesignState& a,
                                 const TDesignState& b, TCriticalSpanPair& pair) {
    const Extended EA = Extended(in.E) * in.A;
    const Extended Ha = a.allowedH, Hb = b.allowedH;
    TDifferentTensionSpan& lines = pair.differentTensions.emplace();
    lines.tensionTerm = RoundToDouble(Ha - Hb - EA * in.alfa * (Extended(b.T) - a.T));
    lines.loadTerm =
        RoundToDouble(Extended(a.q) * a.q / (Ha * Ha) - Extended(b.q) * b.q / (Hb * Hb));
    if (lines.loadTerm == 0.0) {
        // The same q/H: from a the tension of b exceeds Hb exactly where the tension term is
        // above zero, at every span.
        if (lines.tensionTerm != 0.0)
            pair.everySpan = lines.tensionTerm > 0.0 ? b.kind : a.kind;
        return;
    }
    pair.heavier = lines.loadTerm < 0.0 ? b.kind : a.kind;
    lines.squared = RoundToDouble(Extended(24) * lines.tensionTerm / (EA * lines.loadTerm));
    if (lines.squared > 0.0) {
        lines.span = RoundToDouble(SquareRoot(lines.squared));
        pair.span = lines.span;
    } else {
        pair.everySpan = pair.heavier;
    }
}

} // namespace

TCriticalSpanPair ComputeCriticalSpanPair(const TLineInputs& in, const TDesignState& a,
                                          const TDesignState& b) {
    TCriticalSpanPair pair;
    pair.a = a.kind;
    pair.b = b.kind;
    if (a.allowedH == b.allowedH) {
        const TEqualTensionSpan& lines = pair.equalTensions.emplace(
            ComputeEqualTensionSpan(in.alfa, a.T, a.q, b.T, b.q, a.allowedH));
        if (lines.loadTerm > 0.0) {
            pair.heavier = b.kind;
            if (lines.span && lines.ratio > 0.0)
                pair.span = lines.span;
            else
                pair.everySpan = b.kind;
            return pair;
        }
    }
    ComputeDifferentTensionSpan(in, a, b, pair);
    return pair;
}

std::optional<TDesignStateKind> PairGoverning(const TCriticalSpanPair& pair, double L) {
    if (!pair.span)
        return pair.everySpan;
    const double span = L < 0 ? -L : L;
    if (span > *pair.span)
        return pair.heavier;
    if (span < *pair.span)
        return OtherOf(pair, *pair.heavier);
    return std::nullopt;
}

TCriticalSpans ComputeCriticalSpans(const TLineInputs& in, const TDesignStates& states) {
    TCriticalSpans spans;
    spans.L2 = ComputeCriticalSpanPair(in, states.lowest, states.largestLoad);
    if (states.meanAnnual) {
        spans.L1 = ComputeCriticalSpanPair(in, *states.meanAnnual, states.lowest);
        spans.L3 = ComputeCriticalSpanPair(in, *states.meanAnnual, states.largestLoad);
    }
    return spans;
}

namespace {

// The pair's state at the span; where both give the same tensions, the one that governs above
// the critical span (or b), with the other named.
TGoverningChoice DecidedBy(const TCriticalSpanPair& pair, double L, TGoverningRule rule) {
    if (const std::optional<TDesignStateKind> state = PairGoverning(pair, L))
        return {rule, *state, std::nullopt};
    const TDesignStateKind state = pair.heavier.value_or(pair.b);
    return {rule, state, OtherOf(pair, state)};
}

// The state that no pair it belongs to gives to the other; the largest load, the window's
// initial state, where the roundings of nearly equal spans leave none.
TGoverningChoice EachPairDecides(const TCriticalSpans& spans, double L) {
    std::array<const TCriticalSpanPair*, 3> pairs{&spans.L2, nullptr, nullptr};
    if (spans.L1 && spans.L3)
        pairs = {&spans.L2, &*spans.L1, &*spans.L3};
    for (const TDesignStateKind candidate :
         {TDesignStateKind::LargestLoad, TDesignStateKind::LowestTemperature,
          TDesignStateKind::MeanAnnual}) {
        TGoverningChoice choice{TGoverningRule::EachPair, candidate, std::nullopt};
        bool present = false, governs = true;
        for (const TCriticalSpanPair* pair : pairs) {
            if (!pair || (pair->a != candidate && pair->b != candidate))
                continue;
            present = true;
            const std::optional<TDesignStateKind> state = PairGoverning(*pair, L);
            if (!state)
                choice.equallyGoverning = OtherOf(*pair, candidate);
            else if (*state != candidate)
                governs = false;
        }
        if (present && governs)
            return choice;
    }
    return {TGoverningRule::EachPair, TDesignStateKind::LargestLoad, std::nullopt};
}

// The states' q/H rise from the lowest temperature through the mean annual to the largest
// load.
bool InTheCoursesOrder(const TCriticalSpans& spans) {
    return spans.L1->heavier == TDesignStateKind::MeanAnnual &&
           spans.L2.heavier == TDesignStateKind::LargestLoad &&
           spans.L3->heavier == TDesignStateKind::LargestLoad;
}

} // namespace

TGoverningChoice ChooseGoverningState(const TCriticalSpans& spans, double L) {
    if (!spans.L1 || !spans.L3)
        return DecidedBy(spans.L2, L,
                         spans.L2.span ? TGoverningRule::SecondSpan
                                       : TGoverningRule::SecondSpanNotReal);
    const std::optional<double> L1 = spans.L1->span, L2 = spans.L2.span, L3 = spans.L3->span;
    if (InTheCoursesOrder(spans)) {
        const double span = L < 0 ? -L : L;
        if (L1 && L2 && L3 && *L1 < *L2 && *L2 < *L3)
            return DecidedBy(span <= *L1 ? *spans.L1 : *spans.L3, L,
                             TGoverningRule::AscendingSpans);
        if (L1 && L2 && L3 && *L1 > *L2 && *L2 > *L3)
            return DecidedBy(spans.L2, L, TGoverningRule::DescendingSpans);
        if (!L1 && L3)
            return DecidedBy(*spans.L3, L, TGoverningRule::FirstSpanNotReal);
    }
    return EachPairDecides(spans, L);
}
