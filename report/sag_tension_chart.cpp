/*
 * Turns the table's rows into one SVG string, appended in painting order: grid and axis labels,
 * temperature ticks, legend, then the curves on top. Three small functions pick a curve's value
 * out of a row or report none; ValueRuler uses them to find each axis's range and Series to draw
 * the line, so scale and curve come from the same numbers. TAxisMap carries values to pixels, and
 * the rulers must exist before the maps that take their ends.
 */
#include "report/sag_tension_chart.h"

#include "report/drawing_scale.h"
#include "report/markup.h"
#include "report/report_style.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

namespace {

constexpr int Width = 680;
constexpr int Height = 310;
constexpr int PlotLeft = 90;
constexpr int PlotRight = 590;
constexpr int PlotTop = 30;
// The 70 units left below hold the tick labels (18 down), the axis title (36) and the legend (56);
// a larger offset must still fit within Height.
constexpr int PlotBottom = 240;

constexpr const char* SagColour = "#1f5fbf";
constexpr const char* TensionColour = "#c0392b";
constexpr const char* CatenaryColour = "#2e8b57";

// A row's value of one curve, or none where the row or that value faulted.
using TRowValue = std::function<std::optional<double>(const TSagTensionRow&)>;

// Maps values lo..hi onto the pixels from..to.
struct TAxisMap {
    // lo and hi must differ, as their difference is a divisor. from may exceed to: the value axes
    // run from PlotBottom to PlotTop because SVG's y grows downwards, so on a ruler of 0 to 10 the
    // value 5 lands at 240 + 0.5 * (30 - 240) = 135.
    Extended lo, hi, from, to;
    Extended operator()(Extended value) const {
        return from + (value - lo) / (hi - lo) * (to - from);
    }
};

// The ruler that holds every computed value of the curves on one axis.
TRuler ValueRuler(const std::vector<TSagTensionRow>& rows,
                  std::initializer_list<TRowValue> values) {
    double lo = 0.0, hi = 0.0;
    // Until a value is found the zeros in lo and hi mean nothing; the first value replaces both,
    // so that a curve far from zero does not have its axis stretched down to it.
    bool any = false;
    for (const TRowValue& value : values)
        for (const TSagTensionRow& row : rows) {
            const std::optional<double> v = value(row);
            if (!v)
                continue;
            lo = any ? std::min(lo, *v) : *v;
            hi = any ? std::max(hi, *v) : *v;
            any = true;
        }
    // Widening by a tenth of the value's size keeps the axis from having no length: 50 alone gives
    // 45 to 55, -50 gives -55 to -45, and zero or no values give -1 to 1.
    if (lo == hi) { // one value, or none: a ruler round it
        const double half = lo == 0.0 ? 1.0 : (lo < 0 ? -lo : lo) / 10;
        lo -= half;
        hi += half;
    }
    return RulerFor(lo, hi, 5);
}

// The line through the computed rows, broken where a row faulted, with a dot at each row.
std::string Series(const std::vector<TSagTensionRow>& rows, const TAxisMap& x, const TAxisMap& y,
                   const TRowValue& value, const char* colour, const char* dash = "") {
    std::string svg, points;
    // Ends the current stretch of line and starts a new one. With no points gathered it adds
    // nothing, so several faulted rows in succession leave no empty polylines.
    auto flush = [&] {
        if (!points.empty())
            svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour +
                   "\" stroke-width=\"2\"" + dash + "/>\n";
        points.clear();
    };
    for (const TSagTensionRow& row : rows) {
        const std::optional<double> v = value(row);
        if (!v) {
            flush();
            continue;
        }
        const Extended px = x(row.temperature), py = y(*v);
        if (!points.empty())
            points += ' ';
        points += Coordinate(px) + "," + Coordinate(py);
        // Only a solid curve gets dots; they also show a lone row between two gaps, where a
        // polyline of one point has no length to draw.
        if (*dash == '\0')
            svg += SvgCircle(px, py, 2.5, std::string("fill=\"") + colour + "\"");
    }
    // The last stretch has no faulted row after it to close it.
    flush();
    return svg;
}

} // namespace

std::string SagTensionChart(const std::vector<TSagTensionRow>& rows, char mark) {
    const TRowValue sag = [](const TSagTensionRow& row) {
        return row.state ? std::optional<double>(row.state->Sag) : std::nullopt;
    };
    // The catenary's value is held apart from the row's state, so either sag curve can have a gap
    // where the other goes on.
    const TRowValue catenarySag = [](const TSagTensionRow& row) {
        return row.catenary.value ? std::optional<double>(row.catenary.value->Sag) : std::nullopt;
    };
    const TRowValue tension = [](const TSagTensionRow& row) {
        return row.state ? std::optional<double>(row.state->H2) : std::nullopt;
    };
    // The first and last rows are taken as the ends of the range, so the rows must stand in order
    // of temperature. The test for no rows comes first because front and back need an element.
    const double firstT = rows.empty() ? 0 : rows.front().temperature;
    const double lastT = rows.empty() ? 0 : rows.back().temperature;
    // A single temperature would make the range zero; one degree is added, which puts that row on
    // the left edge.
    const TAxisMap x{firstT, lastT == firstT ? firstT + 1 : lastT, PlotLeft, PlotRight};
    // Both sag curves share one ruler, so the distance between them on the drawing is a true
    // difference in sag.
    const TRuler sagRuler = ValueRuler(rows, {sag, catenarySag});
    const TRuler tensionRuler = ValueRuler(rows, {tension});
    const TAxisMap sagY{sagRuler.first, sagRuler.last, PlotBottom, PlotTop};
    const TAxisMap tensionY{tensionRuler.first, tensionRuler.last, PlotBottom, PlotTop};

    std::string svg = SvgOpening(Width, Height, "Стрела провисания и тяжение от температуры");
    svg += "<g " + std::string(DrawingTextAttributes) + ">\n";

    // The grid and both value axes.
    for (int i = 0; i <= sagRuler.ticks; ++i) {
        const Extended value = sagRuler.first + Extended(i) * sagRuler.step;
        const Extended y = sagY(value);
        svg += SvgLine(PlotLeft, y, PlotRight, y, "stroke=\"#ddd\"");
        svg += SvgText(PlotLeft - 6, y + 4, RulerLabel(value, mark),
                       std::string("text-anchor=\"end\" fill=\"") + SagColour + "\"");
    }
    // The tension's values get labels but no grid lines, since its ruler is divided independently
    // of the sag's.
    for (int i = 0; i <= tensionRuler.ticks; ++i) {
        const Extended value = tensionRuler.first + Extended(i) * tensionRuler.step;
        svg += SvgText(PlotRight + 6, tensionY(value) + 4, RulerLabel(value, mark),
                       std::string("fill=\"") + TensionColour + "\"");
    }
    svg += SvgLine(PlotLeft, PlotTop, PlotLeft, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgLine(PlotRight, PlotTop, PlotRight, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgLine(PlotLeft, PlotBottom, PlotRight, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgText(PlotLeft - 6, PlotTop - 12, "f, м",
                   std::string("text-anchor=\"start\" fill=\"") + SagColour + "\"");
    svg += SvgText(PlotRight + 6, PlotTop - 12, "H2, Н",
                   std::string("text-anchor=\"end\" fill=\"") + TensionColour + "\"");

    // The temperature axis: a tick at each row, a label at each round number of a ruler over
    // the range.
    for (const TSagTensionRow& row : rows) {
        const Extended px = x(row.temperature);
        svg += SvgLine(px, PlotBottom, px, PlotBottom + 3, "stroke=\"#1a1a1a\"");
    }
    if (lastT > firstT) {
        const TRuler ruler = RulerFor(firstT, lastT, 10);
        for (int i = 0; i <= ruler.ticks; ++i) {
            const Extended value = ruler.first + Extended(i) * ruler.step;
            // The ruler's round numbers may lie outside the rows' range. With rows from -35 to 40,
            // a tick at -40 would fall near x = 57, left of the plot's edge at 90.
            if (value < Extended(firstT) || value > Extended(lastT))
                continue;
            const Extended px = x(value);
            svg += SvgLine(px, PlotBottom, px, PlotBottom + 6, "stroke=\"#1a1a1a\"");
            svg += SvgText(px, PlotBottom + 18, RulerLabel(value, mark), "text-anchor=\"middle\"");
        }
    } else if (!rows.empty()) {
        svg +=
            SvgText(x(firstT), PlotBottom + 18, RulerLabel(firstT, mark), "text-anchor=\"middle\"");
    }
    svg += SvgText((PlotLeft + PlotRight) / 2, PlotBottom + 36, "Температура T2, °C",
                   "text-anchor=\"middle\"");

    // The legend: each curve with its symbol and unit.
    const struct {
        const char* colour;
        // Appended straight after a closing quote, so a dash that is not empty must begin with a
        // space.
        const char* dash;
        const char* text;
        int x;
    } legend[] = {{SagColour, "", "f — стрела по параболе, м", PlotLeft - 60},
                  {CatenaryColour, " stroke-dasharray=\"5 3\"", "f — по цепной линии, м", 300},
                  {TensionColour, "", "H2 — тяжение, Н", 500}};
    for (const auto& entry : legend) {
        const Extended y = PlotBottom + 56;
        svg +=
            SvgLine(entry.x, y - 4, entry.x + 24, y - 4,
                    std::string("stroke=\"") + entry.colour + "\" stroke-width=\"2\"" + entry.dash);
        svg += SvgText(entry.x + 30, y, entry.text, "");
    }

    svg += Series(rows, x, sagY, sag, SagColour);
    // The dash pattern repeats the legend's entry for this curve; the two must change together.
    svg += Series(rows, x, sagY, catenarySag, CatenaryColour, " stroke-dasharray=\"5 3\"");
    svg += Series(rows, x, tensionY, tension, TensionColour);
    svg += "</g>\n</svg>\n";
    return svg;
}
