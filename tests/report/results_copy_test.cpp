/*
 * Checks the copied form of a complete run, as tab-separated lines and as an HTML table. RunOf
 * computes the worked example, the lines are split into captions and values, and the HTML is
 * checked for its row count and one result's cells.
 */
#include "report/results_copy.h"
#include "run_of.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

TEST(CopiedResults, InputsThenThe39ResultsEachWithItsCaption) {
    const TCopiedResults copied = CopiedResults(WorkedExample, RunOf(WorkedExample), '.');
    std::istringstream lines(copied.tabSeparated);
    std::vector<std::string> captions, values;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // A second tab would push the value into a third column when pasted.
        ASSERT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
        captions.push_back(line.substr(0, tab));
        values.push_back(line.substr(tab + 1));
    }
    // Fatal, because the fixed indexes and begin() + 9 below rely on this size. Result n, counted
    // from 0, stands at 9 + n: caption 31 belongs to result 22.
    ASSERT_EQ(values.size(), 9u + 39u);
    EXPECT_EQ(captions[0], "Введите сечение провода, А");
    EXPECT_EQ(values[0], "0.00012");
    EXPECT_EQ(std::vector<std::string>(values.begin() + 9, values.end()), WorkedExampleResults);
    // Every caption tells its value apart from the others.
    EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()).size(), captions.size());
    EXPECT_EQ(captions[9], "Температура первого состояния для 1-го пункта, T1");
    EXPECT_EQ(captions[13], "Допустимое напряжение H1");
    EXPECT_EQ(captions[31], "Для второго случая стрела провисания равна, а длина провода равна");

    std::size_t rows = 0;
    for (std::size_t at = copied.html.find("<tr>"); at != std::string::npos;
         at = copied.html.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 48u);
    EXPECT_NE(copied.html.find("<td>Полная нагрузка Q2</td><td>21.3137735539815</td>"),
              std::string::npos);
}

} // namespace
