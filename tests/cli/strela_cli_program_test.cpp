// The built strela-cli, run as a user runs it.
#include "cli_examples.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ProgramRun {
    int status;
    std::string output;
    std::string errors;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs the program with the arguments, given as shell words, and the text as its input.
ProgramRun RunProgram(const std::string& arguments, const std::string& input = "") {
    // CTest runs the tests side by side, and other builds may run them at the same time: each
    // test of each process has files of its own.
    const std::string files = testing::TempDir() + "strela_cli_" + std::to_string(getpid()) + "_" +
                              testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(files + ".in", std::ios::binary) << input;
    // The C locale: the default decimal mark is "." whatever this machine's regional settings.
    const std::string command = std::string("LC_ALL=C '") + STRELA_CLI + "' " + arguments + " <'" +
                                files + ".in' >'" + files + ".out' 2>'" + files + ".err'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(files + ".out"),
            ReadFile(files + ".err")};
}

const std::string WorkedExampleArguments =
    "A=0.00012 L=200 P=500 dL=0.01 D=0.0152 Q1=4.9 sigma=120000000 E=82500000000 alfa=0.0000192";

TEST(StrelaCliProgram, ExitStatus) {
    const struct {
        std::string arguments;
        int status;
    } cases[] = {
        {WorkedExampleArguments, 0},
        {WorkedExampleArguments + " --format=json", 0},
        {"--format tsv " + WorkedExampleArguments, 0},
        {"A=0.00012 L=200 P=500 dL=0.01 D=0.0152 Q1=4.9 sigma=120000000 E=-82500000000 "
         "alfa=0.0000192",
         1},
        {"A=1", 1},         // the validity message: the other inputs hold 0
        {"A=1 L=abc", 1},   // a conversion error
        {"A=1 L=1e400", 1}, // an input beyond the double range
        {"", 0},            // no input lines at all
        {"--help", 0},
        {"--version", 0},
        {"X=1", 2},
        {"A=1 A=2", 2},
        {"--format=xml A=1", 2},
        {"--decimal-mark=.. A=1", 2},
        {"--decimal-mark=e A=1", 2},
        {"--unknown A=1", 2},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.errors;
        EXPECT_EQ(run.errors.empty(), c.status != 2) << c.arguments << "\n" << run.errors;
    }
}

TEST(StrelaCliProgram, HelpAndVersion) {
    const ProgramRun help = RunProgram("--help");
    for (const char* part : {"--decimal-mark", "--format", "NAME=TEXT", "U+FFFD", "Exit status"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    EXPECT_EQ(RunProgram("--version").output, "strela-cli " STRELA_VERSION "\n");
}

TEST(StrelaCliProgram, UsageErrorsSayWhatWasWrong) {
    EXPECT_EQ(RunProgram("A=1 Alfa=2").errors,
              "strela-cli: unknown input name 'Alfa' (the names are A, L, P, dL, D, Q1, sigma, E, "
              "alfa)\n");
    EXPECT_NE(RunProgram("--format=xml").errors.find("xml"), std::string::npos);
}

TEST(StrelaCliProgram, ABatchFromStandardInputGoesOnPastABadLine) {
    const std::string input = BatchLine(WorkedExampleInputTexts()) + "1\t2\t3\t4\t5\t6\t7\t8\n" +
                              "\n" + BatchLine(NegativeModulusTexts()) +
                              BatchLine(WorkedExampleInputTexts());
    const ProgramRun run = RunProgram("--format=json", input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "strela-cli: line 2: 8 fields, expected 9 separated by tabs\n");
    std::istringstream lines(run.output);
    std::vector<std::string> prefixes;
    for (std::string line; std::getline(lines, line);)
        prefixes.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(prefixes,
              (std::vector<std::string>{R"({"line": 1)", R"({"line": 4)", R"({"line": 5)"}));
    EXPECT_NE(run.output.find(R"("error": {"class": "EZeroDivide")"), std::string::npos);
}

TEST(StrelaCliProgram, TheDecimalMarkOption) {
    const ProgramRun run =
        RunProgram("--decimal-mark=, --format=tsv", BatchLine(WorkedExampleInputTexts(',')));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')).substr(0, 27),
              "-40\t4,9\t-5\t21,3137735539815");
}

// Reads from the descriptor up to a line break; false when none comes within a minute,
// which means the program held its result back.
bool ReadLine(int descriptor, std::string& line) {
    line.clear();
    for (char c = 0; c != '\n';) {
        pollfd ready{descriptor, POLLIN, 0};
        if (poll(&ready, 1, 60000) != 1 || read(descriptor, &c, 1) != 1)
            return false;
        line += c;
    }
    return true;
}

TEST(StrelaCliProgram, EachResultIsWrittenBeforeTheNextLineIsRead) {
    int toProgram[2], fromProgram[2];
    ASSERT_EQ(pipe(toProgram), 0);
    ASSERT_EQ(pipe(fromProgram), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], 1);
    for (int descriptor : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]})
        posix_spawn_file_actions_addclose(&actions, descriptor);
    const char* arguments[] = {STRELA_CLI, "--format=tsv", nullptr};
    const char* environment[] = {"LC_ALL=C", nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, STRELA_CLI, &actions, nullptr, const_cast<char**>(arguments),
                          const_cast<char**>(environment)),
              0);
    posix_spawn_file_actions_destroy(&actions);
    close(toProgram[0]);
    close(fromProgram[1]);

    std::string result;
    for (const TInputTexts& texts : {WorkedExampleInputTexts(), NegativeModulusTexts()}) {
        const std::string line = BatchLine(texts);
        ASSERT_EQ(write(toProgram[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ASSERT_TRUE(ReadLine(fromProgram[0], result)) << "no result while the input stays open";
    }
    EXPECT_NE(result.find("Floating point division by zero."), std::string::npos);
    close(toProgram[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(fromProgram[0]);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
