/*
 * Runs calculations inside the test process and checks what the record writers make of them as
 * JSON, tsv and table. The Writers fixture turns input texts into a record, passes it to a new
 * writer and keeps the record, so that a test can compare the written text with the exact values
 * behind it. The decimal mark is shared in the same way and must be set before a helper is called.
 * JSON is parsed back with nlohmann::json, which also serves as the reference for the separate
 * tests of strings and numbers.
 */
#include "calc/result_map.h"
#include "cli/json_writer.h"
#include "cli/record_writer.h"
#include "cli/strela_cli.h"
#include "cli_examples.h"
#include "numbers/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace {

// std::getline drops the empty part after a final separator, so it is put back: "a;" split at ';'
// gives "a" and "". Tests that count columns need it. An empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

class Writers : public testing::Test {
protected:
    // The output of one calculation of the texts.
    std::string Written(TOutputFormat format, const TInputTexts& texts) {
        // The record stays in the fixture after the call, and tests read record_.values to compare
        // with the output. It holds the last calculation only, so a second call replaces what an
        // earlier one left.
        record_.texts = texts;
        Calculate(record_, mark_);
        std::ostringstream output;
        // Each call makes a new writer and does not call Begin, so the output has no header and
        // nothing that separates it from an earlier calculation.
        MakeRecordWriter(format, output, mark_)->Write(record_);
        return output.str();
    }

    nlohmann::json JsonOf(const TInputTexts& texts) {
        const std::string line = Written(TOutputFormat::Json, texts);
        // The first line break being the last character proves both that there is one and that no
        // text brought a second into the line.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line per calculation";
        return nlohmann::json::parse(line);
    }

    // The fields of the tsv line, its line break removed.
    std::vector<std::string> TsvOf(const TInputTexts& texts) {
        std::string line = Written(TOutputFormat::Tsv, texts);
        EXPECT_EQ(line.back(), '\n');
        line.pop_back();
        return Split(line, '\t');
    }

    // Used for reading the texts as well as for writing the results. A test with another mark sets
    // it first and takes input texts typed with the same mark.
    char mark_ = '.';
    TCalculationRecord record_;
};

TEST_F(Writers, JsonOfTheWorkedExample) {
    // The start and end are compared as raw text, because parsing would lose the order of the
    // keys, the spacing and the way a number is spelled.
    const std::string line = Written(TOutputFormat::Json, WorkedExampleInputTexts());
    EXPECT_TRUE(line.starts_with(
        R"({"line": 1, "inputs": {"A": 0.00012, "L": 200, "P": 500, "dL": 0.01, "D": 0.0152, )"
        R"("Q1": 4.9, "sigma": 120000000, "E": 82500000000, "alfa": 1.92e-05}, "values": [)"
        R"({"field": "Edit10", "case": 1, "name": "FirstTemperature", "text": "-40", )"
        R"("value": -40}, )"))
        << line;
    EXPECT_TRUE(line.ends_with(R"(], "message": null, "error": null})"
                               "\n"));

    const nlohmann::json json = nlohmann::json::parse(line);
    ASSERT_EQ(json["values"].size(), 39u);
    for (std::size_t i = 0; i < 39; ++i) {
        const nlohmann::json& value = json["values"][i];
        // Values stand in the order of publication, so index i is field Edit(10 + i), from Edit10
        // to Edit48. A case number of 0 marks a value that belongs to no case, and JSON shows it
        // as null.
        const TValueId id = record_.values[i].id;
        EXPECT_EQ(value["field"], "Edit" + std::to_string(10 + i));
        EXPECT_EQ(value["case"],
                  id.caseNumber == 0 ? nlohmann::json() : nlohmann::json(id.caseNumber));
        EXPECT_EQ(value["name"], ResultFieldName(id.field));
        EXPECT_EQ(value["text"], WorkedExampleResults[i]);
        // Equality without a tolerance: "text" is rounded for display, but "value" must read back
        // to the very same double.
        EXPECT_EQ(value["value"].get<double>(), record_.values[i].value) << "exact, Edit" << 10 + i;
    }
    EXPECT_EQ(json["values"][4]["case"], nullptr); // H1, a load
    // dump() of the parsed object sorts the keys by name, so this string shows the members and
    // their types, not the order in which the writer puts them.
    EXPECT_EQ(json["values"][13].dump(),
              R"({"case":1,"field":"Edit23","name":"H2","text":"21723","value":21723})");
}

TEST_F(Writers, JsonOfAFaultKeepsTheValuesBeforeItAndTheRawMessage) {
    const nlohmann::json json = JsonOf(NegativeModulusTexts());
    // The division by zero comes after 21 values were published. Those stay, the last of them
    // being 0, and the other 18 are left out rather than written as null.
    ASSERT_EQ(json["values"].size(), 21u);
    EXPECT_EQ(json["values"][20]["text"], "0");
    EXPECT_EQ(json["message"], nullptr);
    EXPECT_EQ(json["error"], (nlohmann::json{{"class", "EZeroDivide"},
                                             {"message", "Floating point division by zero"}}));
    EXPECT_EQ(json["inputs"]["E"], -82500000000.0);
}

TEST_F(Writers, JsonOfTheValidityMessage) {
    const nlohmann::json json = JsonOf(TInputTexts{});
    // A validity message is not an error: "message" is filled and "error" stays null, the reverse
    // of a fault. The empty texts count as 0 among the inputs.
    EXPECT_EQ(json["message"], ValidityMessage);
    EXPECT_EQ(json["error"], nullptr);
    EXPECT_TRUE(json["values"].empty());
    EXPECT_EQ(json["inputs"]["alfa"], 0);
}

TEST_F(Writers, JsonOfAFailingInputHasNoValueFromItOn) {
    TInputTexts texts = WorkedExampleInputTexts();
    // 1e400 is above the largest double, about 1.8e308. Reading stops there, so E and alfa after
    // it are null although their texts are good, while Q1 before it keeps its value.
    texts[6] = "1e400"; // sigma
    const nlohmann::json json = JsonOf(texts);
    EXPECT_EQ(json["inputs"]["Q1"], 4.9);
    EXPECT_EQ(json["inputs"]["sigma"], nullptr);
    EXPECT_EQ(json["inputs"]["alfa"], nullptr);
    EXPECT_EQ(json["error"]["class"], "EOverflow");
    EXPECT_EQ(json["error"]["message"], "Floating point overflow");
}

TEST_F(Writers, JsonStaysValidUtf8WhateverTheTextsHold) {
    TInputTexts texts = WorkedExampleInputTexts();
    // The bytes ff and fe occur nowhere in UTF-8 and are replaced one by one. d0 starts a two-byte
    // sequence, but a quote follows, so d0 alone is replaced and the quote is kept. The literal is
    // split because a, b and c would otherwise be read as digits of the hex escape.
    texts[0] = "\xff\xfe"
               "abc\xd0"
               "\"\\\x01";
    const std::string line = Written(TOutputFormat::Json, texts);
    const nlohmann::json json = nlohmann::json::parse(line); // throws on invalid UTF-8
    EXPECT_EQ(json["error"]["message"], "'\xEF\xBF\xBD\xEF\xBF\xBD"
                                        "abc\xEF\xBF\xBD\"\\\x01' is not a valid floating point "
                                        "value");
}

// A record is written into a buffer sized for it: the longest message, of characters that
// each become six, and a record whose every value has the longest text and number.
TEST_F(Writers, JsonHoldsTheLongestTextsWhole) {
    TInputTexts texts = WorkedExampleInputTexts();
    texts[0] = std::string(5000, '\x01') + "\xff";
    const nlohmann::json json = JsonOf(texts);
    EXPECT_EQ(json["error"]["message"], "'" + std::string(5000, '\x01') +
                                            "\xEF\xBF\xBD' is not a valid floating point value");

    // Filled by hand, since no single calculation would give every field its longest form. The
    // input number takes 24 characters: sign, 17 digits, point and a three-digit exponent with its
    // sign.
    TCalculationRecord longest;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        longest.inputs[i] = -2.2250738585072014e-308;
    for (const TValueId id : PublicationOrder)
        longest.values.push_back({id, -1.2345678901234567e-300});
    longest.error = TCalculationError{"EOverflow", std::string(3000, '"')};
    const char control = '\x01'; // a mark that becomes six characters
    std::ostringstream output;
    MakeRecordWriter(TOutputFormat::Json, output, control)->Write(longest);
    const nlohmann::json written = nlohmann::json::parse(output.str());
    // The text has 15 significant digits, so ...234567 is rounded to ...2346, while "value" below
    // keeps all 17. The literal is split so that the digits do not join the hex escape.
    EXPECT_EQ(written["values"][38]["text"], "-1\x01"
                                             "23456789012346E-300");
    EXPECT_EQ(written["values"][38]["value"], -1.2345678901234567e-300);
    EXPECT_EQ(written["inputs"]["alfa"], -2.2250738585072014e-308);
    EXPECT_EQ(written["error"]["message"], std::string(3000, '"'));
}

// A value that stands again in the same record is copied from where it was first written:
// records drawn from a few values, signed zeros, NaN and infinities among them, more of
// them than the record's table of written values has slots, and under a mark that makes a
// value's text longer than one chunk of the copy. The tsv line's texts, made the same way,
// alike.
TEST_F(Writers, JsonAndTsvWriteARepeatedValueAsItsFirst) {
    // Values that trip a lookup by plain comparison: 0.0 equals -0.0 although the two are written
    // differently, and NaN does not equal itself. DBL_MIN / 4 is a subnormal number.
    const std::vector<double> pool = {0.0,
                                      -0.0,
                                      NAN,
                                      INFINITY,
                                      -INFINITY,
                                      -5,
                                      40,
                                      4.9,
                                      21.313773553981473,
                                      -1.2345678901234567e-300,
                                      396165000000.00006,
                                      1e20,
                                      DBL_MIN / 4,
                                      DBL_MAX};
    for (const char mark : {'.', '\x01'}) {
        // The stride changes how often and how far apart values repeat. At 14, the size of the
        // pool, each third value is pool[0]; at 37 all the others are 1.0. At 10, index 4 gives 40
        // % 37 = 3 and so 1 + 3 / 7.
        for (std::size_t stride = 1; stride < 40; ++stride) {
            TCalculationRecord record;
            std::vector<double> values;
            for (std::size_t i = 0; i < PublicationOrder.size(); ++i) {
                // Distinct values beyond the pool's, so that slots are taken over.
                const double value = i % 3 == 0 ? pool[(i * stride) % pool.size()]
                                                : 1.0 + static_cast<double>((i * stride) % 37) / 7;
                record.values.push_back({PublicationOrder[i], value});
                values.push_back(value);
            }
            std::ostringstream output;
            MakeRecordWriter(TOutputFormat::Json, output, mark)->Write(record);
            // Each value's text and number as the writer's own pieces give them, in order.
            const std::string line = output.str();
            std::size_t at = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string piece = "\"text\": " + JsonString(NumberToText(values[i], mark)) +
                                          ", \"value\": " + JsonNumber(values[i]) + "}";
                // The search goes on from the end of the piece before. Starting at 0 again would
                // find the first value each time and miss an error in a later copy.
                at = line.find("\"text\": ", at);
                ASSERT_NE(at, std::string::npos);
                EXPECT_EQ(line.substr(at, piece.size()), piece) << stride << ' ' << i;
                at += piece.size();
            }
            // JSON has no number for NaN or infinity, so this also shows that such values are
            // written in a form that a parser accepts.
            EXPECT_TRUE(nlohmann::json::accept(line));

            std::ostringstream tsv;
            MakeRecordWriter(TOutputFormat::Tsv, tsv, mark)->Write(record);
            const std::vector<std::string> fields = Split(tsv.str(), '\t');
            // A record with all its values and no message has 39 fields, not 40. Splitting at tabs
            // leaves the line break on the last one, hence the "\n" expected there.
            ASSERT_EQ(fields.size(), values.size());
            for (std::size_t i = 0; i < values.size(); ++i)
                EXPECT_EQ(fields[i],
                          NumberToText(values[i], mark) + (i + 1 < values.size() ? "" : "\n"))
                    << stride << ' ' << i;
        }
    }
}

// The JSON library's own writer, with its replacement of broken UTF-8, is the reference:
// every text of one or two bytes, and three- and four-byte texts from the bytes where a
// sequence starts, continues or breaks, each between plain text.
TEST(JsonString, WritesEveryTextAsTheJsonLibraryDoes) {
    // No indentation, bytes beyond ASCII kept as they are instead of escaped, and broken UTF-8
    // replaced instead of throwing.
    const auto library = [](const std::string& text) {
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::vector<std::string> texts;
    // These loops give 256 texts of one byte and 65536 of two, the zero byte among them.
    for (int a = 0; a < 256; ++a) {
        texts.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            texts.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    const std::string bytes = "\x00\x1f\x22\x5c\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0"
                              "\xe1\xec\xed\xee\xef\xf0\xf1\xf3\xf4\xf5\xff"
                              "a";
    for (char a : bytes)
        for (char b : bytes)
            for (char c : bytes) {
                texts.push_back({a, b, c});
                for (char d : bytes)
                    texts.push_back({a, b, c, d});
            }
    // Counts every mismatch but prints only the first ten, so that one mistake in the writer does
    // not flood the log.
    int failures = 0;
    for (const std::string& text : texts) {
        // A sequence cut short by the end of the text and one broken by a following character are
        // different cases, so each text is tried alone and between two letters.
        const std::string framed = "x" + text + "y";
        for (const std::string& t : {text, framed})
            if (JsonString(t) != library(t) && ++failures <= 10)
                ADD_FAILURE() << VisibleText(t) << ": " << JsonString(t) << ", not " << library(t);
    }
    EXPECT_EQ(failures, 0);
}

TEST(JsonNumber, ReadsBackToExactlyTheDouble) {
    // The text is the shortest that reads back to the same double: 0.1 + 0.2 needs 17 digits,
    // while the smallest subnormal needs only 5e-324.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {-40.0, "-40"},
        {-0.0, "-0"},
        {0.0, "0"},
        {120000000.0, "120000000"},
        {1.92e-05, "1.92e-05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1e+20"},
        {21723.0, "21723"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {4.9406564584124654e-324, "5e-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonNumber(c.value), c.text);
        const double readBack = std::strtod(c.text, nullptr);
        // -0.0 == 0.0 holds, so the comparison of values would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(readBack), std::signbit(c.value)) << c.text;
        EXPECT_EQ(readBack, c.value) << c.text;
    }
}

// Whole numbers below 10^15 are written without the library's writer: every one of them, and
// the values beside them, as the library writes them, without its ".0".
TEST(JsonNumber, WritesWholeNumbersAsTheLibrary) {
    // The library writes the double 21723 as 21723.0, and JsonNumber writes it as 21723. Cutting
    // off the ending makes the two comparable; a text such as 1e+20 has none and stays.
    const auto library = [](double value) {
        std::string text = nlohmann::json(value).dump();
        if (text.ends_with(".0"))
            text.resize(text.size() - 2);
        return text;
    };
    std::vector<double> values;
    // Around each power of ten come the whole numbers beside it, the next double on either side
    // and a half. At 1e15 this gives 999999999999999, the last whole number below the limit, and
    // 999999999999998.875, which must not be taken for a whole one.
    for (double power = 1; power <= 1e16; power *= 10)
        for (double near : {power - 1, power, power + 1, 3 * power, 7 * power + 3})
            values.insert(values.end(), {near, std::nextafter(near, 0.0),
                                         std::nextafter(near, 2e16), near - 0.5});
    // Numbers beside powers of two, up to where doubles stop holding each whole number: at n = 53
    // the sum 2^53 + 1 rounds back to 2^53.
    for (int n = 0; n <= 53; ++n)
        values.insert(values.end(), {std::ldexp(1.0, n) - 1, std::ldexp(1.0, n) + 1});
    for (const double value : values)
        for (const double number : {value, -value})
            EXPECT_EQ(JsonNumber(number), library(number)) << number;
}

TEST_F(Writers, TsvOfTheWorkedExampleIsItsThirtyNineTexts) {
    // Equality of the whole lists also shows that a complete calculation has no fortieth column
    // for a message.
    EXPECT_EQ(TsvOf(WorkedExampleInputTexts()), WorkedExampleResults);
}

TEST_F(Writers, TsvKeepsEveryTextInItsColumnAndClosesAnIncompleteLineWithItsMessage) {
    TInputTexts badText = WorkedExampleInputTexts();
    badText[2] = "5\t0\n0"; // as NAME=TEXT on the command line may give it
    // With 21 values published, columns 0 to 20 hold texts, 21 to 38 are empty and 39 holds the
    // message. A tab or line break in an echoed text must come out as an escape, or it would shift
    // the columns or split the line.
    const struct {
        TInputTexts texts;
        std::size_t published;
        std::string message;
    } cases[] = {
        {NegativeModulusTexts(), 21, "Floating point division by zero."},
        {TInputTexts{}, 0, ValidityMessage}, // no full stop: the message dialog adds none
        {badText, 0, "'5\\t0\\n0' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> fields = TsvOf(c.texts);
        ASSERT_EQ(fields.size(), 40u) << c.message;
        for (std::size_t i = 0; i < 39; ++i)
            EXPECT_EQ(fields[i],
                      i < c.published ? NumberToText(record_.values[i].value, mark_) : "")
                << c.message << " Edit" << 10 + i;
        EXPECT_EQ(fields[39], c.message);
    }
}

TEST_F(Writers, TheTsvHeaderNamesEachColumnAsTheJsonNamesItsValue) {
    std::ostringstream output;
    const std::unique_ptr<TRecordWriter> writer =
        MakeRecordWriter(TOutputFormat::Tsv, output, '.', {.tsvHeader = true, .baseUrl = ""});
    // Begin writes the header before any record is given, so the output holds nothing else yet.
    // The line break stays on the last name because the split is at tabs.
    writer->Begin();
    std::vector<std::string> header = Split(output.str(), '\t');
    ASSERT_EQ(header.size(), 40u);
    EXPECT_EQ(header.back(), "message\n");
    const nlohmann::json values = JsonOf(WorkedExampleInputTexts())["values"];
    ASSERT_EQ(values.size(), 39u);
    for (std::size_t i = 0; i < 39; ++i) {
        const nlohmann::json& value = values[i];
        const std::string name = value["name"];
        // A value without a case has its bare name, such as H1; the others get a prefix such as
        // case1.
        EXPECT_EQ(header[i], value["case"].is_null()
                                 ? name
                                 : "case" + std::to_string(value["case"].get<int>()) + "." + name);
    }
    EXPECT_EQ(header[0], "case1.FirstTemperature");
    EXPECT_EQ(header[4], "H1");
}

TEST(VisibleText, ControlCharactersBecomeEscapesAndEveryOtherByteStays) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The backslash before x stays single, so an escape in the output cannot be told from the same
    // characters typed by hand.
    EXPECT_EQ(VisibleText(std::string("a\tb\rc\nd\x01\x1f\x7f\0 \\x\xd0\x96\xff", 17)),
              "a\\tb\\rc\\nd\\x01\\x1f\\x7f\\x00 \\x\xd0\x96\xff");
}

// The report's lines.
class Table : public Writers {
protected:
    std::vector<std::string> LinesOf(const TInputTexts& texts) {
        // A report ending in a line break splits into its lines and one empty part, which is
        // checked and then removed, so that back() is the last line.
        std::vector<std::string> lines = Split(Written(TOutputFormat::Table, texts), '\n');
        EXPECT_EQ(lines.back(), "") << "the report ends with a line break";
        lines.pop_back();
        return lines;
    }
};

// Compares whole lines, so the padding between caption and value and a space at the end count too.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(Table, TheWorkedExampleInTheWindowsCaptionsAndEquations) {
    const std::vector<std::string> lines = LinesOf(WorkedExampleInputTexts());
    // Inputs appear as typed, so alfa is 0.0000192 here and 1.92e-05 in JSON. Negative
    // coefficients in an equation stand in brackets or follow a sign of the equation's own.
    for (const char* line : {
             "Введите сечение провода, А                0.00012",
             "Введите температурный коэффоциент, alfa   0.0000192",
             "Результат расчёта ",
             "Диаметр провода с учётом обледенения DDL  0.0352",
             "Полная нагрузка Q2                        21.3137735539815",
             "Температура первого состояния для 1-го пункта  T1=-40 при Q1=4.9",
             "Температура второго состояния для 1-го пункта  Т2=-5 при Q2=21.3137735539815",
             "H2^3+(-5836.68206018519)*H2^2-7495569561321.6=0  H2=21723",
             "Температура второго состояния для 2-го пункта  T2=15 при Q2=4.9",
             "H2^3+(25549.215554213)*H2^2-396165000000=0  H2=3682",
             "Для второго случая стрела провисания равна 6.65399239543726, а длина провода равна "
             "200.590341530647",
             "H2^3+(21747.615554213)*H2^2-2384529561321.6=0  H2=8831",
             "Для третьего случая стрела провисания равна 6.80643188766844",
             "Температура второго состояния для 4-го пункта  T2=40 при Q2=4.9",
             "Для четвёртого случая стрела провисания равна 7.14702450408401",
         })
        EXPECT_TRUE(Contains(lines, line)) << line;
    EXPECT_EQ(lines.back(), "Для четвёртого случая стрела провисания равна 7.14702450408401");
}

TEST_F(Table, ACalculationThatEndsEarlyShowsTheRowsItReachedAndThenItsMessage) {
    std::vector<std::string> lines = LinesOf(NegativeModulusTexts());
    EXPECT_EQ(lines.back(), "Floating point division by zero.");
    // The equation has its own minus before the last term and the value is negative here, which
    // gives the two signs in a row. H2=0 is the last value published before the fault.
    EXPECT_EQ(lines[lines.size() - 2], "H2^3+(-54349.215554213)*H2^2--396165000000=0  H2=0");

    lines = LinesOf(TInputTexts{});
    EXPECT_EQ(lines.size(), 11u); // the heading, nine inputs and the message
    // An empty input still has its row, with the caption padded up to the column where the text
    // would start.
    EXPECT_EQ(lines[1], "Введите сечение провода, А                ");
    EXPECT_EQ(lines.back(), ValidityMessage);

    TInputTexts texts = WorkedExampleInputTexts();
    texts[4] = "0.0152\ra";
    lines = LinesOf(texts);
    EXPECT_EQ(lines[5], "Введите расчётный диаметр провода, D      0.0152\\ra");
    EXPECT_EQ(lines.back(), "'0.0152\\ra' is not a valid floating point value.");
    // An input that cannot be read ends the calculation before any result, so the heading of the
    // results is left out too.
    EXPECT_FALSE(Contains(lines, "Результат расчёта "));
}

TEST_F(Table, CalculationsOfABatchAreSeparatedByAnEmptyLine) {
    // BatchLine of empty texts is a line with nine empty fields, not an empty line, so it is
    // calculated and has a report.
    std::istringstream lines(BatchLine(TInputTexts{}) + BatchLine(TInputTexts{}));
    TStreamInput input(lines);
    std::ostringstream output;
    CalculateBatch(input, TOutputFormat::Table, '.', {}, output, 1);
    const std::vector<std::string> written = Split(output.str(), '\n');
    ASSERT_EQ(written.size(), 24u); // two reports of 11 lines, the empty line, the last break
    EXPECT_EQ(written[11], "");
    EXPECT_EQ(written[12], "Вводимые данные");
}

TEST_F(Writers, UnderTheCommaEveryFormatShowsTheComma) {
    mark_ = ',';
    EXPECT_EQ(TsvOf(WorkedExampleInputTexts(',')).at(3), "21,3137735539815");
    const nlohmann::json json = JsonOf(WorkedExampleInputTexts(','));
    ASSERT_EQ(json["values"].size(), 39u);
    EXPECT_EQ(json["values"][3]["text"], "21,3137735539815");
    // Only the texts follow the mark. JSON numbers keep the point, which the format requires.
    EXPECT_EQ(json["inputs"]["alfa"], 1.92e-05);
    EXPECT_TRUE(Contains(Split(Written(TOutputFormat::Table, WorkedExampleInputTexts(',')), '\n'),
                         "Полная нагрузка Q2                        21,3137735539815"));
}

// A number text is a JSON string like any other: a decimal mark that JSON escapes, or a byte
// that is no UTF-8 alone, is written as every other text's.
TEST_F(Writers, JsonEscapesADecimalMarkAsAnyText) {
    // The quote and the backslash are escaped and come back from the parser as themselves. C2
    // starts a two-byte sequence, but the digit 3 follows it, so it becomes the replacement
    // character.
    for (const auto& [mark, written] :
         {std::pair<char, std::string>{'"', "\""}, {'\\', "\\"}, {'\xC2', "\xEF\xBF\xBD"}}) {
        mark_ = mark;
        const nlohmann::json json = JsonOf(WorkedExampleInputTexts(mark));
        ASSERT_EQ(json["values"].size(), 39u) << mark;
        EXPECT_EQ(json["values"][3]["text"], "21" + written + "3137735539815");
    }
}

} // namespace
