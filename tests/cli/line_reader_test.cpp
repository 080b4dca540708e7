#include "cli/line_reader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(LineReader, NineTabSeparatedTextsPerLineWithEmptyLinesSkippedButCounted) {
    std::istringstream input("1\t2\t3\t4\t5\t6\t7\t8\t9\n"
                             "\n"
                             "\r\n"
                             " 1 \t\t,5\t-\t5\t6\t7\t8\t9 \r\n"
                             "1\t2\t3\t4\t5\t6\t7\t8\t9"); // no line break at the end
    TLineReader reader(input);
    TInputTexts texts;

    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 1);
    EXPECT_EQ(texts[0], "1");
    EXPECT_EQ(texts[8], "9");

    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 4);
    EXPECT_EQ(texts[0], " 1 ");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], ",5");
    EXPECT_EQ(texts[3], "-");
    EXPECT_EQ(texts[8], "9 "); // the CR of CR LF is the line break's, the space the text's

    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 5);
    EXPECT_EQ(reader.Next(texts), TLineStatus::End);
}

TEST(LineReader, ALineWithOtherThanNineFieldsIsToldWithItsNumberAndTheNextIsRead) {
    std::istringstream input("1\t2\t3\t4\t5\t6\t7\t8\n"
                             "1\t2\t3\t4\t5\t6\t7\t8\t9\t\n"
                             "1 2 3 4 5 6 7 8 9\n"
                             "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    TLineReader reader(input);
    TInputTexts texts;
    for (const int fields : {8, 10, 1}) {
        ASSERT_EQ(reader.Next(texts), TLineStatus::WrongFieldCount);
        EXPECT_EQ(reader.FieldCount(), fields);
    }
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 4);
}

} // namespace
