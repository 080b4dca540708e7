#include "report/sag_tension_chart.h"

#include "report/drawing_scale.h"
#include "report/markup.h"
#include "report/report_style.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int Width = 680;
constexpr int Height = 300;
constexpr int PlotLeft = 90;
constexpr int PlotRight = 590;
constexpr int PlotTop = 30;
constexpr int PlotBottom = 240;

constexpr const char* SagColour = "#1f5fbf";
constexpr const char* TensionColour = "#c0392b";

using TRowValue = std::function<double(const TSagTensionState&)>;

// Maps values lo..hi onto the pixels from..to.
struct TAxisMap {
    Extended lo, hi, from, to;
    Extended operator()(Extended value) const {
        return from + (value - lo) / (hi - lo) * (to - from);
    }
};

// The ruler that holds every computed value of one quantity.
TRuler ValueRuler(const std::vector<TSagTensionRow>& rows, const TRowValue& value) {
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (const TSagTensionRow& row : rows) {
        if (!row.state)
            continue;
        const double v = value(*row.state);
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (lo == hi) { // one value, or none: a ruler round it
        const double half = lo == 0.0 ? 1.0 : (lo < 0 ? -lo : lo) / 10;
        lo -= half;
        hi += half;
    }
    return RulerFor(lo, hi, 5);
}

// The line through the computed rows, broken where a row faulted, with a dot at each row.
std::string Series(const std::vector<TSagTensionRow>& rows, const TAxisMap& x, const TAxisMap& y,
                   const TRowValue& value, const char* colour) {
    std::string svg, points;
    auto flush = [&] {
        if (!points.empty())
            svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour +
                   "\" stroke-width=\"2\"/>\n";
        points.clear();
    };
    for (const TSagTensionRow& row : rows) {
        if (!row.state) {
            flush();
            continue;
        }
        const Extended px = x(row.temperature), py = y(value(*row.state));
        if (!points.empty())
            points += ' ';
        points += Coordinate(px) + "," + Coordinate(py);
        svg += SvgCircle(px, py, 2.5, std::string("fill=\"") + colour + "\"");
    }
    flush();
    return svg;
}

} // namespace

std::string SagTensionChart(const std::vector<TSagTensionRow>& rows) {
    const TRowValue sag = [](const TSagTensionState& state) { return state.Sag; };
    const TRowValue tension = [](const TSagTensionState& state) {
        return static_cast<double>(state.H2);
    };
    const double firstT = rows.empty() ? 0 : rows.front().temperature;
    const double lastT = rows.empty() ? 0 : rows.back().temperature;
    const TAxisMap x{firstT, lastT == firstT ? firstT + 1 : lastT, PlotLeft, PlotRight};
    const TRuler sagRuler = ValueRuler(rows, sag);
    const TRuler tensionRuler = ValueRuler(rows, tension);
    const TAxisMap sagY{sagRuler.first, sagRuler.last, PlotBottom, PlotTop};
    const TAxisMap tensionY{tensionRuler.first, tensionRuler.last, PlotBottom, PlotTop};

    std::string svg = SvgOpening(Width, Height, "Стрела провисания и тяжение от температуры");
    svg += "<g " + std::string(DrawingTextAttributes) + ">\n";

    // The grid and both value axes.
    for (int i = 0; i <= sagRuler.ticks; ++i) {
        const Extended value = sagRuler.first + Extended(i) * sagRuler.step;
        const Extended y = sagY(value);
        svg += SvgLine(PlotLeft, y, PlotRight, y, "stroke=\"#ddd\"");
        svg += SvgText(PlotLeft - 6, y + 4, Number(value),
                       std::string("text-anchor=\"end\" fill=\"") + SagColour + "\"");
    }
    for (int i = 0; i <= tensionRuler.ticks; ++i) {
        const Extended value = tensionRuler.first + Extended(i) * tensionRuler.step;
        svg += SvgText(PlotRight + 6, tensionY(value) + 4, Number(value),
                       std::string("fill=\"") + TensionColour + "\"");
    }
    svg += SvgLine(PlotLeft, PlotTop, PlotLeft, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgLine(PlotRight, PlotTop, PlotRight, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgLine(PlotLeft, PlotBottom, PlotRight, PlotBottom, "stroke=\"#1a1a1a\"");
    svg += SvgText(PlotLeft - 6, PlotTop - 12, "Стрела провисания f",
                   std::string("text-anchor=\"start\" fill=\"") + SagColour + "\"");
    svg += SvgText(PlotRight + 6, PlotTop - 12, "Тяжение H2",
                   std::string("text-anchor=\"end\" fill=\"") + TensionColour + "\"");

    // The temperature axis: a tick at each row, a label at about every eighth of the range.
    const std::size_t labelEvery = std::max<std::size_t>(1, (rows.size() + 8) / 9);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Extended px = x(rows[i].temperature);
        svg += SvgLine(px, PlotBottom, px, PlotBottom + 4, "stroke=\"#1a1a1a\"");
        if (i % labelEvery == 0)
            svg +=
                SvgText(px, PlotBottom + 18, Number(rows[i].temperature), "text-anchor=\"middle\"");
    }
    svg += SvgText((PlotLeft + PlotRight) / 2, PlotBottom + 40, "Температура T2",
                   "text-anchor=\"middle\"");

    svg += Series(rows, x, sagY, sag, SagColour);
    svg += Series(rows, x, tensionY, tension, TensionColour);
    svg += "</g>\n</svg>\n";
    return svg;
}
