#include "report/span_drawing.h"

#include "numbers/fixed_text.h"
#include "report/drawing_scale.h"
#include "report/markup.h"
#include "report/readable_numbers.h"
#include "report/report_captions.h"
#include "report/report_style.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int Width = 680;
constexpr int SpanLeft = 80;
constexpr int SpanWidth = 540;
constexpr int Top = 24;         // the highest point drawn: a support's top, or a curve
constexpr int LargestDrop = 44; // at most this far below the supports' points of suspension
constexpr int ArmHeight = 14;   // from the suspension point up to the support's top
constexpr int LegendLine = DrawingFontSize + 6; // with room for a subscript below the line
constexpr int LegendColumn = 200;
// Labels one above another stand one and a half lines apart; a digit is at most 0.6 of the
// font's size wide.
constexpr double LabelsApart = 1.5 * DrawingFontSize;
constexpr double CharacterWidth = 0.6 * DrawingFontSize;

struct TCurve {
    int caseNumber;
    double sag;
    const char* colour;
    double tagAt; // where along the span its tag stands, as a share of L
};

// The cases that have a sag, each with its colour: cooler cases blue and green, the hottest
// red.
std::vector<TCurve> Curves(const TLineResults& results) {
    constexpr const char* Colours[] = {"#1f5fbf", "#1f5fbf", "#2e8b57", "#c0392b"};
    constexpr double TagPlaces[] = {0.5, 0.3, 0.5, 0.7};
    std::vector<TCurve> curves;
    for (int number = 1; number <= static_cast<int>(DesignCases.size()); ++number)
        if (DesignCases[number - 1].Sag)
            curves.push_back({number, results.cases[number - 1].Sag, Colours[number - 1],
                              TagPlaces[number - 1]});
    return curves;
}

// A round factor as the whole number that the word after it agrees with; one too large for
// a whole number is many, "раз".
long long Times(Extended factor) {
    const double value = RoundToDouble(factor);
    return value < 1e15 ? static_cast<long long>(value) : 5;
}

// How many times the vertical scale is the horizontal one, and the sentence that says so,
// escaped.
struct TVerticalScale {
    Extended factor = 1;
    std::string statement;
};

TVerticalScale VerticalScale(double largestSag, Extended pixelsPerUnit, char mark) {
    TVerticalScale scale;
    if (largestSag == 0.0) {
        scale.statement = "Масштабы по горизонтали и по вертикали одинаковы";
        return scale;
    }
    const double fit = RoundToDouble(Extended(LargestDrop) / (largestSag * pixelsPerUnit));
    if (fit >= 1.0) {
        scale.factor = RoundNumberAtMost(fit);
        scale.statement = RoundToDouble(scale.factor) == 1.0
                              ? "Масштабы по горизонтали и по вертикали одинаковы"
                              : "Масштаб по вертикали в " + Number(scale.factor, mark) + " " +
                                    std::string(TimesWord(Times(scale.factor))) +
                                    " крупнее, чем по горизонтали";
    } else {
        const Extended shrink = RoundNumberAtLeast(RoundToDouble(Extended(1) / fit));
        scale.factor = Extended(1) / shrink;
        scale.statement = "Масштаб по вертикали в " + Number(shrink, mark) + " " +
                          std::string(TimesWord(Times(shrink))) + " мельче, чем по горизонтали";
    }
    return scale;
}

} // namespace

std::string SpanDrawing(const TLineInputs& inputs, const TLineResults& results,
                        std::optional<double> supportHeight, std::optional<double> clearance,
                        char mark) {
    const std::vector<TCurve> curves = Curves(results);
    const double span = inputs.L < 0 ? -inputs.L : inputs.L;
    const Extended pixelsPerUnit = Extended(SpanWidth) / span;

    double lowest = 0.0, highest = 0.0; // the sags below and above the supports
    for (const TCurve& curve : curves) {
        lowest = std::max(lowest, curve.sag);
        highest = std::max(highest, -curve.sag);
    }
    // The ground at the supports' height, in the same vertical scale as the sags, when given.
    const bool trueGround = supportHeight && *supportHeight > 0.0;
    const double depth = trueGround ? *supportHeight : lowest;
    const TVerticalScale scale =
        VerticalScale(std::max({lowest, highest, depth}), pixelsPerUnit, mark);
    const Extended verticalPixels = pixelsPerUnit * scale.factor;

    const Extended suspension = Extended(Top + ArmHeight) + Extended(highest) * verticalPixels;
    const Extended lowestDrawn = suspension + Extended(std::max(lowest, depth)) * verticalPixels;
    const Extended ground =
        trueGround ? suspension + Extended(depth) * verticalPixels : lowestDrawn + 20;
    const Extended left = SpanLeft, right = SpanLeft + SpanWidth;
    const double rulerDepth = std::max(lowest, depth);
    const TRuler sagRuler = RulerFor(0.0, rulerDepth > 0.0 ? rulerDepth : 1.0, 4,
                                     RoundToDouble(Extended(LabelsApart) / verticalPixels));
    // The ruler ends at the deepest point drawn, or at its first round number past it where
    // that point comes before the ruler's second label.
    const bool pastTheDepth = rulerDepth > 0.0 && RoundToDouble(sagRuler.step / rulerDepth) > 1.0;
    const Extended rulerEnd =
        pastTheDepth ? suspension + sagRuler.step * verticalPixels : lowestDrawn;
    const Extended rulerTop = std::max({ground, lowestDrawn, rulerEnd}) + 10;
    const Extended legendTop = rulerTop + 3 * DrawingFontSize + 4;
    const int height = static_cast<int>(RoundToDouble(legendTop)) + LegendLine + DrawingFontSize;

    std::string svg = SvgOpening(Width, height, "Пролёт с кривыми провисания провода");
    svg += "<g " + std::string(DrawingTextAttributes) + ">\n";

    // The ground, the supports and the chord between their points of suspension.
    svg += SvgLine(left - 40, ground, right + 40, ground, "stroke=\"#7a6a53\" stroke-width=\"2\"");
    for (const Extended x : {left, right}) {
        svg += SvgLine(x, ground, x, suspension - ArmHeight,
                       "stroke=\"#444\" stroke-width=\"5\" stroke-linecap=\"square\"");
        svg += SvgLine(x - 16, suspension - ArmHeight, x + 16, suspension - ArmHeight,
                       "stroke=\"#444\" stroke-width=\"3\"");
        svg += SvgCircle(x, suspension, 3, "fill=\"#444\"");
    }
    svg += SvgLine(left, suspension, right, suspension,
                   "stroke=\"#888\" stroke-width=\"1\" stroke-dasharray=\"4 3\"");
    svg += SvgLine((left + right) / 2, suspension - 6, (left + right) / 2, ground - 4,
                   "stroke=\"#bbb\" stroke-width=\"1\" stroke-dasharray=\"2 3\"");

    // Each curve is the parabola through both points of suspension with its sag at
    // mid-span: the quadratic Bezier curve whose control point lies twice the sag down.
    for (const TCurve& curve : curves) {
        const Extended control = suspension + Extended(curve.sag) * 2 * verticalPixels;
        svg += "<path d=\"M " + Coordinate(left) + " " + Coordinate(suspension) + " Q " +
               Coordinate((left + right) / 2) + " " + Coordinate(control) + " " +
               Coordinate(right) + " " + Coordinate(suspension) + "\" fill=\"none\" stroke=\"" +
               curve.colour + "\" stroke-width=\"2\"/>\n";
    }
    for (const TCurve& curve : curves) {
        const Extended t = curve.tagAt;
        const Extended x = left + t * SpanWidth;
        const Extended y =
            suspension + Extended(curve.sag) * 4 * t * (Extended(1) - t) * verticalPixels;
        svg += SvgCircle(x, y, 9,
                         std::string("fill=\"#fff\" stroke=\"") + curve.colour +
                             "\" stroke-width=\"1.5\"");
        svg += SvgText(x, y + 4, std::to_string(curve.caseNumber),
                       "text-anchor=\"middle\" font-weight=\"bold\"");
    }

    // The sag ruler at the left support, in the vertical scale, over the curves' whole depth
    // and down to the ground, its labels at least one and a half lines apart.
    if (rulerDepth > 0.0) {
        const Extended x = left - 44;
        for (int i = 0; i <= sagRuler.ticks; ++i) {
            const Extended value = sagRuler.first + Extended(i) * sagRuler.step;
            if (RoundToDouble(value / rulerDepth) > 1.0 && !(pastTheDepth && i == 1))
                break;
            const Extended y = suspension + value * verticalPixels;
            svg += SvgLine(x - 4, y, x, y, "stroke=\"#1a1a1a\"");
            svg += SvgText(x - 7, y + 4, RulerLabel(value, mark), "text-anchor=\"end\"");
        }
        svg += SvgLine(x, suspension, x, rulerEnd, "stroke=\"#1a1a1a\"");
        svg += SvgText(x, suspension - 8, "f, м", "text-anchor=\"middle\" font-style=\"italic\"");
    }

    // The required clearance above the ground.
    if (trueGround && clearance) {
        const Extended y = ground - Extended(*clearance) * verticalPixels;
        svg += SvgLine(left - 40, y, right + 40, y,
                       "stroke=\"#b00020\" stroke-width=\"1\" stroke-dasharray=\"6 4\"");
        svg += SvgText(right - 12, y - 4, "габарит " + FixedText(*clearance, 2, 0, mark) + " м",
                       "text-anchor=\"end\" fill=\"#b00020\"");
    }

    // The span ruler under the ground, in the true scale, its labels a character's width
    // further apart than the widest of them.
    const double widestLabel = CharacterWidth * static_cast<double>(Number(span, mark).size() + 1);
    const TRuler ruler =
        RulerFor(0.0, span, 5, RoundToDouble(Extended(widestLabel) / pixelsPerUnit));
    svg += SvgLine(left, rulerTop, right, rulerTop, "stroke=\"#1a1a1a\"");
    for (int i = 0; i <= ruler.ticks; ++i) {
        const Extended value = ruler.first + Extended(i) * ruler.step;
        if (RoundToDouble(value / span) > 1.0)
            break;
        const Extended x = left + value * pixelsPerUnit;
        svg += SvgLine(x, rulerTop, x, rulerTop + 5, "stroke=\"#1a1a1a\"");
        svg += SvgText(x, rulerTop + 5 + DrawingFontSize, RulerLabel(value, mark),
                       "text-anchor=\"middle\"");
    }
    svg += SvgText(right + 8, rulerTop + 4, "L = " + Number(inputs.L, mark) + " м", "");

    // The legend in one row: each curve's tag with its state and sag, then the scales.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const TCurve& curve = curves[i];
        const TCaseResult& result = results.cases[curve.caseNumber - 1];
        const Extended x = left + Extended(static_cast<double>(i)) * LegendColumn;
        svg += SvgLine(x, legendTop - 4, x + 22, legendTop - 4,
                       std::string("stroke=\"") + curve.colour + "\" stroke-width=\"2\"");
        const TDesignCase& design = DesignCases[curve.caseNumber - 1];
        svg += SvgText(x + 28, legendTop,
                       std::to_string(curve.caseNumber) + ": " +
                           Engineering(result.SecondTemperature, mark) + " °C, " +
                           std::string(LoadSymbol(design.SecondLoad)) +
                           ", f = " + FixedText(curve.sag, 2, 0, mark) + " м",
                       "");
    }
    const Extended y = legendTop + LegendLine;
    svg += SvgText(left, y + 2, scale.statement, "font-style=\"italic\"");
    svg += "</g>\n</svg>\n";
    return svg;
}
