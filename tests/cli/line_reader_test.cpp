#include "cli/line_reader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Bytes handed out a few at a time, as a pipe may give them.
class TrickleInput : public TByteInput {
public:
    TrickleInput(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, piece_, bytes_.size() - next_});
        bytes_.copy(buffer, count, next_);
        next_ += count;
        return count;
    }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t next_ = 0;
};

// Every piece size gives the same lines: the reader keeps nothing of how the bytes came.
class LineReaderByPieces : public testing::TestWithParam<std::size_t> {};

TEST_P(LineReaderByPieces, NineTabSeparatedTextsPerLineWithEmptyLinesSkippedButCounted) {
    TrickleInput input("\xEF\xBB\xBF"
                       "1\t2\t3\t4\t5\t6\t7\t8\t9\n"
                       "\n"
                       "\r\n"
                       " 1 \t\t,5\t-\t5\t6\t7\t8\t9 \r\n"
                       "\xEF\xBB\xBF"
                       "1\t2\t3\t4\t5\t6\t7\t8\t9", // no line break at the end
                       GetParam());
    TLineReader reader(input);
    TInputTexts texts;

    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 1);
    EXPECT_EQ(texts[0], "1"); // the byte-order mark at the start is no part of it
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
    EXPECT_EQ(texts[0], "\xEF\xBB\xBF"
                        "1"); // only the very start of the input may carry the mark
    EXPECT_EQ(reader.Next(texts), TLineStatus::End);
    EXPECT_EQ(reader.Next(texts), TLineStatus::End);
}

TEST_P(LineReaderByPieces, ALineLongerThanTheLongestIsToldAndTheNextIsRead) {
    const std::string nine = "1\t2\t3\t4\t5\t6\t7\t8\t";
    const std::string longest = nine + std::string(LongestLine - nine.size(), '9');
    TrickleInput input("\xEF\xBB\xBF" + longest + "\r\n" + // the mark and the CR not counted
                           longest + "9\n" + longest + "99\r\n" + nine + "9\n" + longest + "9",
                       GetParam() * 4096);
    TLineReader reader(input);
    TInputTexts texts;
    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(texts[8]->size(), LongestLine - nine.size());
    for (int line = 2; line <= 3; ++line) {
        ASSERT_EQ(reader.Next(texts), TLineStatus::TooLong);
        EXPECT_EQ(reader.LineNumber(), line);
    }
    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(texts[8], "9");
    EXPECT_EQ(reader.Next(texts), TLineStatus::TooLong);
    EXPECT_EQ(reader.Next(texts), TLineStatus::End);
}

INSTANTIATE_TEST_SUITE_P(Pieces, LineReaderByPieces, testing::Values(1, 2, 7, 1 << 20));

TEST(LineReader, OnlyTheFirstLineLosesAByteOrderMark) {
    std::istringstream stream("1\t2\t3\t4\t5\t6\t7\t8\t9\n"
                              "\xEF\xBB\xBF"
                              "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    TStreamInput input(stream);
    TLineReader reader(input);
    TInputTexts texts;
    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    ASSERT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(texts[0], "\xEF\xBB\xBF"
                        "1");
}

TEST(LineReader, ALineWithOtherThanNineFieldsIsToldWithItsNumberAndTheNextIsRead) {
    std::istringstream stream("1\t2\t3\t4\t5\t6\t7\t8\n"
                              "1\t2\t3\t4\t5\t6\t7\t8\t9\t\n"
                              "1 2 3 4 5 6 7 8 9\n"
                              "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    TStreamInput input(stream);
    TLineReader reader(input);
    TInputTexts texts;
    for (const std::size_t fields : {8u, 10u, 1u}) {
        ASSERT_EQ(reader.Next(texts), TLineStatus::WrongFieldCount);
        EXPECT_EQ(reader.FieldCount(), fields);
    }
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_EQ(reader.Next(texts), TLineStatus::Inputs);
    EXPECT_EQ(reader.LineNumber(), 4);
}

} // namespace
