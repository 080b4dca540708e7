// The critical spans of the design states and the rule that picks the governing state, the
// initial state of every table: from it no other state's allowed tension is exceeded.
//
// A critical span of two states a and b is the span at which the state equation carries a at
// its allowed tension Ha exactly to b at its allowed tension Hb:
// L^2 = 24*(Ha - Hb - E*A*alfa*(tb - ta))/(E*A*(qa^2/Ha^2 - qb^2/Hb^2)). Above it the state
// with the larger q/H governs, below it the other; a pair without a real critical span has
// one state that governs at every span, or none where both give the same tensions.
#pragma once

#include "calc/critical_span.h"
#include "calc/design_states.h"

#include <optional>

// The lines of two states at different allowed tensions.
struct TDifferentTensionSpan {
    double tensionTerm = 0.0;   // Ha - Hb - E*A*alfa*(tb - ta)
    double loadTerm = 0.0;      // qa^2/Ha^2 - qb^2/Hb^2; no critical span where it is zero
    double squared = 0.0;       // 24*tensionTerm/(E*A*loadTerm), where loadTerm is not zero
    std::optional<double> span; // sqrt(squared), where squared is above zero
};

struct TCriticalSpanPair {
    TDesignStateKind a = TDesignStateKind::LowestTemperature;
    TDesignStateKind b = TDesignStateKind::LargestLoad;
    // Hb = Ha: the lines of the equal tensions (the critical span of the window's cases);
    // otherwise, or where their load term is not above zero, the lines of different tensions.
    std::optional<TEqualTensionSpan> equalTensions;
    std::optional<TDifferentTensionSpan> differentTensions;
    std::optional<double> span; // the real critical span
    // The state that governs above the critical span, the one with the larger q/H; empty where
    // both have the same q/H.
    std::optional<TDesignStateKind> heavier;
    // Without a real critical span: the state that governs at every span; empty where both give
    // the same tensions at every span.
    std::optional<TDesignStateKind> everySpan;
};

// Each line in extended arithmetic, stored; a fault raises at its line. "No real critical
// span" is a verdict, not a fault.
TCriticalSpanPair ComputeCriticalSpanPair(const TLineInputs& inputs, const TDesignState& a,
                                          const TDesignState& b);

// Which state of the pair governs the span L (its magnitude); empty where both give the same
// tensions: at the critical span itself, or at every span.
std::optional<TDesignStateKind> PairGoverning(const TCriticalSpanPair& pair, double L);

struct TCriticalSpans {
    std::optional<TCriticalSpanPair> L1; // the mean annual and the lowest temperature
    TCriticalSpanPair L2;                // the lowest temperature and the largest load
    std::optional<TCriticalSpanPair> L3; // the mean annual and the largest load
};

TCriticalSpans ComputeCriticalSpans(const TLineInputs& inputs, const TDesignStates& states);

// The line of the rule that decided.
enum class TGoverningRule {
    AscendingSpans,    // L1 < L2 < L3: below L1 the lowest temperature, up to L3 the mean
                       // annual, above L3 the largest load
    DescendingSpans,   // L1 > L2 > L3: L2 alone decides
    FirstSpanNotReal,  // L1 not real: L3 decides between the mean annual and the largest load
    SecondSpan,        // without the mean annual state: L2 decides
    SecondSpanNotReal, // without the mean annual state and no real L2: the state whose allowed
                       // tension is not exceeded when the other is taken as initial
    EachPair,          // none of these: the state that governs each pair it belongs to
};

struct TGoverningChoice {
    TGoverningRule rule = TGoverningRule::SecondSpan;
    TDesignStateKind state = TDesignStateKind::LargestLoad;
    // At a critical span (or where a pair gives the same tensions at every span): the other
    // state, from which the tensions are the same.
    std::optional<TDesignStateKind> equallyGoverning;
};

// The lines AscendingSpans to FirstSpanNotReal hold where the states' q/H rise from the
// lowest temperature through the mean annual to the largest load, as the course takes them;
// elsewhere each pair decides.
TGoverningChoice ChooseGoverningState(const TCriticalSpans& spans, double L);
