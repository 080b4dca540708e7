// A batch's header line: recognised by its names alone, naming the columns in any order, and
// refused with the name that is wrong.
#include "cli/report_file_name.h"
#include "cli_examples.h"
#include "in_process_run.h"

#include <gtest/gtest.h>

namespace {

// The worked example's line with its fields in the order of the names, the variant "7".
std::string LineInOrder(const std::vector<std::string>& names) {
    const TInputTexts texts = WorkedExampleInputTexts();
    std::string line;
    for (const std::string& name : names) {
        // The tab goes in only once the line holds some text, so the first name must yield a
        // non-empty field; an empty one would lose its tab and shift the columns after it.
        line += line.empty() ? "" : "\t";
        for (std::size_t i = 0; i < InputFields.size(); ++i)
            if (InputFields[i].name == name)
                line += *texts[i];
        if (name == "variant")
            line += "7";
    }
    return line + "\n";
}

// Repeats a whole string, since the fill constructor of std::string repeats a single char and a
// letter such as ж takes two bytes in UTF-8.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

std::string Header(const std::vector<std::string>& names) {
    std::string header;
    for (const std::string& name : names)
        header += (header.empty() ? "" : "\t") + name;
    return header + "\n";
}

TEST(BatchHeader, NamesTheColumnsInAnyOrderAndOnlyANameMakesOne) {
    const std::string worked = BatchLine(WorkedExampleInputTexts());
    const std::string expected = RunCli({"--format=tsv"}, worked).output;
    const std::vector<std::string> shuffled{"alfa", "variant", "E", "sigma", "Q1",
                                            "D",    "dL",      "P", "L",     "A"};
    // The empty lines before and after the header give no output lines of their own. In the last
    // case x is refused as a number, not as a column name: its line holds 39 tabs and then the
    // message, with no result between them.
    const struct {
        const char* what;
        std::string input;
        std::string output;
    } cases[] = {
        {"no header", worked + worked, expected + expected},
        {"the names in another order, a title field among them, after a byte-order mark and an "
         "empty line",
         "\xEF\xBB\xBF\n" + Header(shuffled) + "\n" + LineInOrder(shuffled), expected},
        {"a first line of texts that are not numbers is a line of data",
         "x\t1\t1\t1\t1\t1\t1\t1\t1\n",
         std::string(39, '\t') + "'x' is not a valid floating point value.\n"},
    };
    for (const auto& c : cases) {
        const TCliRun run = RunCli({"--format=tsv"}, c.input);
        EXPECT_EQ(run.output, c.output) << c.what;
        EXPECT_EQ(run.errors, "") << c.what;
    }
}

TEST(BatchHeader, AnUnknownRepeatedOrMissingNameIsAUsageErrorNamingIt) {
    const std::string line = BatchLine(WorkedExampleInputTexts());
    const struct {
        std::string header;
        std::string told;
    } cases[] = {
        {"A\tL\tP\tdL\tD\tQ1\tSigma\tE\talfa\n",
         "strela-cli: line 1: unknown column 'Sigma' (the columns are A, L, P, dL, D, Q1, sigma, "
         "E, alfa, student, group, variant, teacher, date, university, department, discipline, "
         "topic)\n"},
        {"A\tL\tP\tdL\tD\tQ1\tsigma\tE\talfa\tspans\n",
         "strela-cli: line 1: unknown column 'spans'"},
        {"variant\tA\tL\tP\tdL\tD\tQ1\tsigma\tE\talfa\tvariant\n",
         "strela-cli: line 1: the column 'variant' is named twice\n"},
        {"\nA\tL\tP\tdL\tD\tQ1\tsigma\tE\n",
         "strela-cli: line 2: the header names no column 'alfa'\n"},
        // A name's control characters reach no terminal, and a NUL cuts nothing.
        {std::string("A\tL\tP\tdL\tD\tQ1\tsigma\tE\tal\0\x1B[2Jfa\n", 32),
         "strela-cli: line 1: unknown column 'al\\x00\\x1b[2Jfa' (the columns are"},
        {"A\tL\tP\tdL\tD\tQ1\tsigma\tE\talfa\tdL\r\r\n",
         "strela-cli: line 1: unknown column 'dL\\r' (the columns are"},
    };
    // The refusal must be the same under each format, with status 2 and no output, though a good
    // line of data follows the header.
    for (const std::string format : {"tsv", "links", "html"}) {
        std::vector<std::string> arguments{"--format=" + format};
        if (format == "links")
            arguments.push_back("--base-url=x");
        if (format == "html")
            arguments.push_back("--output-dir=" + testing::TempDir() + "/strela_header_never_made");
        for (const auto& c : cases) {
            const TCliRun run = RunCli(arguments, c.header + line);
            EXPECT_EQ(run.status, 2) << format << c.header;
            EXPECT_EQ(run.output, "") << format << c.header;
            EXPECT_EQ(run.errors.substr(0, c.told.size()), c.told) << format;
        }
    }
}

TEST(ReportFileName, TheVariantKeepsLettersDigitsAndSingleDashes) {
    // A run of other characters becomes one dash, and no dash is left at either end. Bytes that
    // form no whole UTF-8 character are dropped. The limit is 64 characters, not bytes: 32 x and
    // 32 ж pass, which is 96 bytes. After 63 x the dash would be the 64th character and y would
    // not fit, so the dash goes too.
    const struct {
        std::string variant;
        std::string part;
    } cases[] = {
        {"вариант 7", "вариант-7"},
        {" 7/а. ", "7-а"},
        {"a--b__c", "a-b-c"},
        {"Ñandú Ωμέγα", "Ñandú-Ωμέγα"},
        {"CON", "CON"}, // 0001-CON.html is not a name that Windows reserves
        {"€ ™ \xFF\xC3", ""},
        {"\xFF"
         "7\xE2\x82",
         "7"},
        {std::string(70, 'x'), std::string(64, 'x')},
        {std::string(62, 'x') + " y", std::string(62, 'x') + "-y"},
        {std::string(63, 'x') + " y", std::string(63, 'x')},
        {std::string(32, 'x') + Repeated("ж", 40), std::string(32, 'x') + Repeated("ж", 32)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantInFileName(c.variant), c.part) << c.variant;
    // The number is padded with zeros to four digits, and a longer one stays whole; an empty part
    // takes its dash with it.
    EXPECT_EQ(ReportFileName(7, "вариант-7"), "0007-вариант-7.html");
    EXPECT_EQ(ReportFileName(12345, ""), "12345.html");
}

} // namespace
