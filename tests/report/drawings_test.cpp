// The drawing of the span and the chart: rulers that cover the curves, with labels that stand
// apart at the printed size, and temperature labels at round numbers.
#include "report/report_style.h"
#include "report/sag_tension_chart.h"
#include "report/span_drawing.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The numbers of an attribute or a label, a label's minus the true one, in every element that
// matches the pattern's first group.
std::vector<double> Captures(const std::string& svg, const std::string& pattern) {
    std::vector<double> values;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), expression);
         it != std::sregex_iterator(); ++it) {
        const std::string number = (*it)[1];
        values.push_back(number.starts_with("−") ? -std::stod(number.substr(3))
                                                 : std::stod(number));
    }
    return values;
}

// The deepest point drawn: the ground, or a curve's lowest point below it (the Bezier
// curve's control point lies twice the sag down, its lowest point half way there).
double DeepestPoint(const std::string& svg, double ground) {
    double deepest = ground;
    for (const double control :
         Captures(svg, "<path d=\"M [-0-9.]+ [-0-9.]+ Q [-0-9.]+ ([-0-9.]+)"))
        deepest = std::max(deepest, control);
    return deepest;
}

TEST(SpanDrawing, TheSagRulerCoversTheCurvesAndItsLabelsStandApart) {
    for (const double L : {30.0, 150.0, 250.0, 300.0, 400.0, 800.0, 1000.0, 2000.0})
        for (const double dL : {0.0, 0.01, 0.03})
            for (const std::optional<double> height :
                 {std::optional<double>(), {25.0}, {30.0}, {14.0}, {2.0}}) {
                TLineInputs inputs = WorkedExample;
                inputs.L = L;
                inputs.dL = dL;
                const std::string svg = SpanDrawing(inputs, RunOf(inputs), height, {}, '.');
                const std::vector<double> ground =
                    Captures(svg, "<line x1=\"[-0-9.]+\" y1=\"([-0-9.]+)\"[^>]*#7a6a53");
                ASSERT_EQ(ground.size(), 1u);
                // The ruler's line and ticks stand at x = 36 and 32 to 36, each tick with its
                // label.
                const std::vector<double> ends =
                    Captures(svg, "<line x1=\"3[26].00\" y1=\"[-0-9.]+\" x2=\"36.00\" "
                                  "y2=\"([-0-9.]+)\"");
                ASSERT_GE(ends.size(), 2u) << L;
                const double line = ends.back();
                const std::string at = "L=" + std::to_string(L) + " dL=" + std::to_string(dL) +
                                       " h=" + std::to_string(height.value_or(0));
                // The line reaches the ground where given, and the lowest curve always, with
                // at least two labels.
                const double lowestSag = (DeepestPoint(svg, 0.0) + ends.front()) / 2;
                EXPECT_GE(line + 0.01, lowestSag) << at;
                if (height) {
                    EXPECT_GE(line + 0.02, std::max(ground[0], lowestSag)) << at;
                }
                for (std::size_t i = 0; i + 1 < ends.size(); ++i)
                    EXPECT_LE(ends[i], line + 0.01) << at;
                const std::vector<double> labels =
                    Captures(svg, "<text x=\"29.00\" y=\"([-0-9.]+)\" text-anchor=\"end\"");
                EXPECT_GE(labels.size(), 2u) << at;
                for (std::size_t i = 1; i < labels.size(); ++i)
                    EXPECT_GE(labels[i] - labels[i - 1], 1.5 * DrawingFontSize) << at;
                // The span ruler's labels: a character's width further apart than the widest.
                const std::vector<double> spanLabels = Captures(
                    svg, "<text x=\"([-0-9.]+)\" y=\"[-0-9.]+\" text-anchor=\"middle\">[0-9.]+<");
                for (std::size_t i = 1; i < spanLabels.size(); ++i)
                    EXPECT_GE(spanLabels[i] - spanLabels[i - 1], 0.6 * DrawingFontSize * 6) << at;
            }
}

TEST(SagTensionChart, TemperatureLabelsAtRoundNumbers) {
    const TLineResults results = RunOf(WorkedExample);
    const struct {
        TTemperatureRange range;
        std::vector<double> labels;
    } cases[] = {
        {{-50, 50, 2}, {-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50}},
        {{-40, 40, 5}, {-40, -30, -20, -10, 0, 10, 20, 30, 40}},
        {{-7, 13, 1}, {-6, -4, -2, 0, 2, 4, 6, 8, 10, 12}},
        {{15, 15, 1}, {15}},
    };
    for (const auto& [range, labels] : cases) {
        const std::string svg =
            SagTensionChart(ComputeSagTensionTable(WorkedExample, results.loads, range), '.');
        EXPECT_EQ(Captures(svg, "y=\"258.00\" text-anchor=\"middle\">((?:−)?[0-9]+)</text>"),
                  labels)
            << range.from << ":" << range.to << ":" << range.step;
    }
}

} // namespace
