// A batch through the built strela-cli: one result for every non-empty line, in input order,
// in every format and for any number of jobs.
#include "cli_examples.h"
#include "program_run.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <pty.h>
#include <sstream>

namespace {

// Splits at line breaks only, so a carriage return stays inside its line. A final break adds no
// empty entry, while an empty line within the text does.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// BatchLine ends its line with a break. TenFields cuts that break off to put a tab before it,
// which makes a tenth, empty field.
const std::string Worked = BatchLine(WorkedExampleInputTexts());
const std::string EightFields = "1\t2\t3\t4\t5\t6\t7\t8\n";
const std::string TenFields = Worked.substr(0, Worked.size() - 1) + "\t\n"; // a stray tab

// The tsv line of a line of the batch that gave no texts: 39 empty fields and the message.
std::string BadTsvLine(const std::string& message) {
    // The 39 tabs close the 39 value columns, so the message stands in the fortieth, where a
    // failed calculation has its message too.
    return std::string(39, '\t') + message;
}

TEST(StrelaCliBatch, ALineWithTheWrongNumberOfFieldsKeepsItsPlaceInEveryFormat) {
    const std::string input = Worked + EightFields + "\n" + TenFields + Worked;
    const std::string eight = "8 fields, expected 9 separated by tabs";
    const std::string ten = "10 fields, expected 9 separated by tabs";

    const ProgramRun tsv = RunProgram("--format=tsv", input);
    EXPECT_EQ(tsv.status, 1);
    EXPECT_EQ(tsv.errors, "");
    const std::vector<std::string> tsvLines = Lines(tsv.output);
    ASSERT_EQ(tsvLines.size(), 4u);
    EXPECT_EQ(tsvLines[1], BadTsvLine(eight + "."));
    EXPECT_EQ(tsvLines[2], BadTsvLine(ten + "."));
    EXPECT_EQ(tsvLines[0], tsvLines[3]);

    const ProgramRun json = RunProgram("--format=json", input);
    EXPECT_EQ(json.status, 1);
    const std::vector<std::string> jsonLines = Lines(json.output);
    ASSERT_EQ(jsonLines.size(), 4u);
    const std::vector<std::pair<int, std::string>> bad{{2, eight}, {4, ten}};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const nlohmann::json object = nlohmann::json::parse(jsonLines[i + 1]);
        EXPECT_EQ(object["line"], bad[i].first);
        EXPECT_EQ(object["error"],
                  (nlohmann::json{{"class", "BadInputLine"}, {"message", bad[i].second}}));
        EXPECT_TRUE(object["values"].empty());
        EXPECT_TRUE(object["message"].is_null());
        // A line with the wrong number of fields fills no input, not even from the fields it does
        // have.
        for (const auto& stored : object["inputs"])
            EXPECT_TRUE(stored.is_null());
    }
    EXPECT_EQ(nlohmann::json::parse(jsonLines[3])["line"], 5);

    const ProgramRun table = RunProgram("--format=table", input);
    EXPECT_EQ(table.status, 1);
    const std::string report = table.output;
    // In the table a bad line is one sentence with its number, set off by empty lines as a whole
    // report is. The heading at the end of the search string shows that the batch went on after
    // it.
    const std::size_t at =
        report.find("\n\nline 2: " + eight + ".\n\nline 4: " + ten + ".\n\nВводимые данные\n");
    EXPECT_NE(at, std::string::npos) << report;
    EXPECT_EQ(report.find("Вводимые данные"), 0u);
}

TEST(StrelaCliBatch, ALineLongerThan1MiBIsToldWithoutItsTextAndTheBatchGoesOn) {
    std::string huge = Worked;
    // Leading zeros leave the value of A as it was, so only the length of the line can be the
    // reason for refusing it.
    huge.insert(0, 2 * 1024 * 1024, '0'); // a 2 MiB number in A
    const ProgramRun run = RunProgram("--format=json", huge + Worked);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(lines[0].size(), 1000u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["error"]["message"],
              "line longer than 1048576 bytes");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["values"].size(), 39u);
}

TEST(StrelaCliBatch, AByteOrderMarkAtTheStartIsSkipped) {
    // A mark left in place would become part of the first field, A, and the two results would
    // differ.
    const ProgramRun run = RunProgram("--format=tsv", "\xEF\xBB\xBF" + Worked + Worked);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
}

TEST(StrelaCliBatch, AnEchoedControlCharacterIsVisibleInTableAndTsvAndExactInJson) {
    TInputTexts texts = WorkedExampleInputTexts();
    texts[1] = "2\r00\x01"; // L
    const std::string line = BatchLine(texts);
    const std::string message = "'2\\r00\\x01' is not a valid floating point value.";

    EXPECT_EQ(Lines(RunProgram("--format=tsv", line).output).at(0), BadTsvLine(message));
    const std::vector<std::string> table = Lines(RunProgram("", line).output);
    // Index 0 is the heading and index 1 is A, so L stands at index 2.
    EXPECT_EQ(table.at(2), "Введите растояние между опорами, L        2\\r00\\x01");
    EXPECT_EQ(table.back(), message);
    const nlohmann::json json = nlohmann::json::parse(RunProgram("--format=json", line).output);
    EXPECT_EQ(json["error"]["message"], "'2\r00\x01' is not a valid floating point value");
}

TEST(StrelaCliBatch, TheTsvHeaderComesFirstEvenWithoutALine) {
    const std::vector<std::string> lines =
        Lines(RunProgram("--format=tsv --header", Worked).output);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("case1.FirstTemperature\tcase1.FirstLoad\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tcase4.Sag\tmessage")) << lines[0];
    // With no input the header is the whole output.
    EXPECT_EQ(RunProgram("--format=tsv --header").output, lines[0] + "\n");
}

// A batch of every kind of line, with calculations of very different lengths, so that on
// several threads they end in another order than they began.
std::string MixedBatch() {
    const std::string everyScanToTheEnd = "1\t1\t0\t0\t1\t1\t200000\t1\t1\n";
    std::string batch = "\xEF\xBB\xBF";
    // L runs from 100 to 373. Of the 40 rounds, 8 add the scan line; 6 add a division by zero, a
    // line of eight fields, one holding only a carriage return and one of ten fields; 5 add a line
    // of nine empty fields and one with a control character in L.
    for (int i = 0; i < 40; ++i) {
        TInputTexts texts = WorkedExampleInputTexts();
        texts[1] = std::to_string(100 + 7 * i); // L
        batch += BatchLine(texts);
        if (i % 5 == 0)
            batch += everyScanToTheEnd;
        if (i % 7 == 0)
            batch += BatchLine(NegativeModulusTexts()) + EightFields + "\r\n" + TenFields;
        if (i % 9 == 0)
            batch += BatchLine(TInputTexts{}) + "0.00012\t2\x01\t\t\t\t\t\t\t\n";
    }
    return batch + "1\t1\t0\t0\t1\t1\t1\t1\t1"; // no line break at the end
}

TEST(StrelaCliBatch, FourJobsWriteExactlyWhatOneJobWrites) {
    const std::string batch = MixedBatch();
    for (const char* format : {"table", "tsv --header", "json"}) {
        const std::string arguments = std::string("--format=") + format;
        const ProgramRun one = RunProgram(arguments + " --jobs=1", batch);
        const ProgramRun four = RunProgram(arguments + " --jobs=4", batch);
        // The bad lines in the batch make 1 the expected status. The size check below keeps two
        // nearly empty outputs from passing as equal.
        EXPECT_EQ(one.status, 1) << format;
        EXPECT_EQ(four.status, 1) << format;
        EXPECT_GT(one.output.size(), 10000u) << format;
        // Compared inside EXPECT_TRUE so that a difference does not print both long outputs.
        EXPECT_TRUE(one.output == four.output) << format;
        EXPECT_EQ(four.errors, "") << format;
    }
}

// A system at its limit gives fewer threads than asked, down to none: the batch computes on
// those it gets, or on its own thread, and writes the same.
TEST(StrelaCliBatch, WithFewerThreadsThanAskedOrNoneItWritesWhatOneJobWrites) {
    const std::string batch = MixedBatch();
    const ProgramRun one = RunProgram("--format=json --jobs=1", batch);
    // The shim lets this many pthread_create calls through and answers later ones with EAGAIN;
    // with 0 even the first is refused.
    for (const int given : {0, 1, 2}) {
        const ProgramRun run =
            RunProgram("--format=json --jobs=4", batch, "",
                       PreloadEnvironment(STRELA_THREAD_REFUSAL_SHIM,
                                          "STRELA_TEST_THREADS_GIVEN=" + std::to_string(given)));
        EXPECT_EQ(run.status, 1) << given << " threads given";
        EXPECT_TRUE(run.output == one.output) << given << " threads given";
        EXPECT_EQ(run.errors, "") << given << " threads given";
    }
}

TEST(StrelaCliBatch, OnATerminalWithoutArgumentsItSaysWhatItWaitsFor) {
    int terminal = -1, program = -1;
    if (openpty(&terminal, &program, nullptr, nullptr, nullptr) != 0)
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    // Close-on-exec keeps the test's own descriptors from staying open in the started program
    // under their old numbers.
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    fcntl(program, F_SETFD, FD_CLOEXEC);
    int fromErrors[2];
    ASSERT_EQ(pipe2(fromErrors, O_CLOEXEC), 0);
    const int output = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = SpawnProgram({"--format=tsv"}, program, output, fromErrors[1]);
    ASSERT_GT(child, 0);
    close(program);
    close(output);
    // While the test held this end open, the pipe would not end when the program does.
    close(fromErrors[1]);
    std::string hint;
    // The hint is awaited before any input is sent, so it cannot depend on input having arrived.
    EXPECT_TRUE(ReadLine(fromErrors[0], hint));
    EXPECT_TRUE(hint.starts_with("strela-cli: reading calculations from the terminal")) << hint;
    EXPECT_NE(hint.find("--help"), std::string::npos) << hint;
    // At the start of a line the terminal turns this byte into a read of zero bytes. An input
    // without a single line is still a success, status 0.
    EXPECT_EQ(write(terminal, "\x04", 1), 1); // Ctrl-D: the end of the input
    EXPECT_EQ(ExitStatus(child), 0);
    close(terminal);
    close(fromErrors[0]);
}

} // namespace
