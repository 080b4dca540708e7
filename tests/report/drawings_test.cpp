// The drawing of the span and the chart: rulers that stay inside the drawing, above the
// ground, and temperature labels at round numbers.
#include "report/sag_tension_chart.h"
#include "report/span_drawing.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The numbers of an attribute in every element that matches the pattern's first group.
std::vector<double> Captures(const std::string& svg, const std::string& pattern) {
    std::vector<double> values;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), expression);
         it != std::sregex_iterator(); ++it)
        values.push_back(std::stod((*it)[1]));
    return values;
}

TEST(SpanDrawing, TheSagRulerEndsAboveTheGround) {
    for (const double L : {30.0, 150.0, 250.0, 300.0, 400.0, 800.0, 2000.0})
        for (const double dL : {0.0, 0.01, 0.03})
            for (const std::optional<double> height : {std::optional<double>(), {25.0}}) {
                TLineInputs inputs = WorkedExample;
                inputs.L = L;
                inputs.dL = dL;
                const std::string svg = SpanDrawing(inputs, RunOf(inputs), height, {}, '.');
                const std::vector<double> ground =
                    Captures(svg, "<line x1=\"[-0-9.]+\" y1=\"([-0-9.]+)\"[^>]*#7a6a53");
                ASSERT_EQ(ground.size(), 1u);
                // The ruler's line and ticks stand at x = 36 and 32 to 36.
                const std::vector<double> ends =
                    Captures(svg, "<line x1=\"3[26].00\" y1=\"[-0-9.]+\" x2=\"36.00\" "
                                  "y2=\"([-0-9.]+)\"");
                ASSERT_FALSE(ends.empty()) << L;
                for (const double y : ends)
                    EXPECT_LE(y, ground[0] + 0.01) << "L=" << L << " dL=" << dL;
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
        EXPECT_EQ(Captures(svg, "y=\"258.00\" text-anchor=\"middle\">(-?[0-9]+)</text>"), labels)
            << range.from << ":" << range.to << ":" << range.step;
    }
}

} // namespace
