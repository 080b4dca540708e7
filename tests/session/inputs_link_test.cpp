// The link that carries the inputs, encoded and decoded as a browser's URLSearchParams does
// (the expected texts are what URLSearchParams gives for the same texts).
#include "session/inputs_link.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>

namespace {

// Builds TKeptWork values, turns them into link text and compares it with literal fragments, then
// decodes fragments and compares the works read. The writing tests fix the order and the
// percent-encoding; the reading tests feed in malformed, repeated and missing parameters. The mark
// passed to ReadInputsLinkFragment counts just when the fragment gives no usable one, so the round
// trips pass a different mark from the one written.
TKeptWork WorkedExampleWithComma() {
    TKeptWork work;
    work.mark = ',';
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        work.inputs[i] = WorkedExampleTexts[i];
        std::replace(work.inputs[i].begin(), work.inputs[i].end(), '.', ',');
    }
    return work;
}

TEST(InputsLink, TheWorkedExampleGivesTheFragmentOfTheNineInputsThenTheMark) {
    EXPECT_EQ(InputsLink("https://example.org/strela/index.html", WorkedExampleWithComma()),
              "https://example.org/strela/index.html#A=0%2C00012&L=200&P=500&dL=0%2C01&"
              "D=0%2C0152&Q1=4%2C9&sigma=120000000&E=82500000000&alfa=0%2C0000192&mark=%2C");
    // A fragment of the base gives way; an input not typed is left out.
    TKeptWork work;
    work.inputs[3] = "0.5";
    EXPECT_EQ(InputsLink("index.html#A=1", work), "index.html#dL=0.5&mark=.");
}

TEST(InputsLink, EveryTextComesBackAsTypedWithItsMark) {
    TKeptWork work;
    work.mark = ';';
    // The empty seventh text leaves sigma out of the fragment. The lone space stays and is written
    // as "+", so a typed "+" must become %2B or the two would decode alike.
    work.inputs = {"1;5", "Иван Петров &=#%+*-._~/?", " ", "%41", "+", "1e5", "", "a&b=c", "#"};
    EXPECT_EQ(InputsLinkFragment(work),
              "A=1%3B5&L=%D0%98%D0%B2%D0%B0%D0%BD+%D0%9F%D0%B5%D1%82%D1%80%D0%BE%D0%B2+"
              "%26%3D%23%25%2B*-._%7E%2F%3F&P=+&dL=%2541&D=%2B&Q1=1e5&E=a%26b%3Dc&alfa=%23&"
              "mark=%3B");
    EXPECT_EQ(ReadInputsLinkFragment(InputsLinkFragment(work), '.'), work);
    EXPECT_EQ(ReadInputsLinkFragment(InputsLinkFragment(WorkedExampleWithComma()), '.'),
              WorkedExampleWithComma());
}

TEST(InputsLink, TheTitleBlockGoesBetweenTheInputsAndTheMarkAndTheOtherParametersStayOut) {
    TKeptWork work;
    work.inputs[0] = "1";
    SetReportParameterField(work.report, "variant", "7/б");
    SetReportParameterField(work.report, "student", "Иванов И. И.");
    SetReportParameterField(work.report, "spans", "180 200");
    EXPECT_EQ(InputsLinkFragment(work), "A=1&student=%D0%98%D0%B2%D0%B0%D0%BD%D0%BE%D0%B2+%D0%98."
                                        "+%D0%98.&variant=7%2F%D0%B1&mark=.");
    // The fragment leaves spans out, so it is cleared before comparing; otherwise the work read
    // back could not equal this one.
    SetReportParameterField(work.report, "spans", "");
    EXPECT_EQ(ReadInputsLinkFragment(InputsLinkFragment(work), '.'), work);
    // Of a field given twice the first counts; a parameter outside the title block is passed
    // over.
    const TKeptWork read = ReadInputsLinkFragment("variant=1&variant=2&spans=180&date=", '.');
    EXPECT_EQ(ReportParameterField(read.report, "variant"), "1");
    EXPECT_EQ(ReportParameterField(read.report, "spans"), "");
    EXPECT_TRUE(read.report.typed[4].empty());
}

TEST(InputsLink, ReadingDecodesAsUrlSearchParamsAndTheFirstOfANameCounts) {
    const TKeptWork read = ReadInputsLinkFragment(
        "A=%41%4&L=%zz+x%&P=1&A=2&mark=%2c&&Z=3&dL&D=%FF%C3%28%E0%80%F0%9F%98%ED%A0%80x&"
        "mark=;&Q1=%d0%b0=%3d",
        '.');
    TKeptWork expected;
    expected.mark = ',';
    // "%41%4" gives "A%4" because the last escape lacks a digit and stays as text. "%d0%b0=%3d" is
    // split at its first "=", so the second stays in the value. In D, the truncated F0 9F 98 gives
    // one U+FFFD, but ED A0 80 gives three.
    expected.inputs = {
        "A%4", "%zz x%", "1", "", "\uFFFD\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDx",
        "а==", "",       "",  ""};
    EXPECT_EQ(read, expected);
}

TEST(InputsLink, WithoutAUsableMarkTheTextsAreUnderTheMarkInForce) {
    // In turn the mark is missing, empty, two characters, a digit, and a character of two UTF-8
    // bytes.
    for (const char* fragment : {"A=1%2C5", "A=1%2C5&mark=", "A=1%2C5&mark=%2C%2C",
                                 "A=1%2C5&mark=0", "A=1%2C5&mark=%C3%97"}) {
        const TKeptWork read = ReadInputsLinkFragment(fragment, ',');
        EXPECT_EQ(read.mark, ',') << fragment;
        EXPECT_EQ(read.inputs[0], "1,5") << fragment;
    }
    TKeptWork none;
    none.mark = ',';
    EXPECT_EQ(ReadInputsLinkFragment("", ','), none);
}

} // namespace
