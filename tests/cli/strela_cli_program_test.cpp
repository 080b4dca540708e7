// The built strela-cli, run as a user runs it.
#include "cli_examples.h"
#include "program_run.h"

#include <fcntl.h>
#include <sstream>

namespace {

// One calculation given as NAME=TEXT arguments, so these runs need no input lines.
const std::string WorkedExampleArguments =
    "A=0.00012 L=200 P=500 dL=0.01 D=0.0152 Q1=4.9 sigma=120000000 E=82500000000 alfa=0.0000192";

TEST(StrelaCliProgram, ExitStatus) {
    // Status 0 means that each calculation was completed, 1 that one ended with a message or an
    // error, and 2 that the arguments were refused. A repeated plain --header is accepted: that
    // case gets 1 from A=1, not 2.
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
        {"--header A=1", 2}, // only tsv has a header
        // A flag given a value, wherever it stands.
        {"--format=tsv --header=tsv --header A=1", 2},
        {"--format=tsv --header --header=tsv A=1", 2},
        {"--format=tsv --header=true A=1", 2},
        {"--format=tsv --header --header A=1", 1},
        {"--help=x", 2},
        {"--jobs=0", 2},
        {"--jobs=x", 2},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.errors;
        // Checks both directions at once: a refused command line must explain itself on standard
        // error, and a failed calculation must leave it empty.
        EXPECT_EQ(run.errors.empty(), c.status != 2) << c.arguments << "\n" << run.errors;
    }
}

TEST(StrelaCliProgram, HelpAndVersion) {
    const ProgramRun help = RunProgram("--help");
    for (const char* part : {"--decimal-mark", "--format", "--header", "--jobs", "NAME=TEXT",
                             "U+FFFD", "BadInputLine", "Exit status", "3 when"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    EXPECT_EQ(RunProgram("--version").output, "strela-cli " STRELA_VERSION "\n");
}

TEST(StrelaCliProgram, UsageErrorsSayWhatWasWrong) {
    // Names are matched with their case, so Alfa is unknown although alfa is a name.
    EXPECT_EQ(RunProgram("A=1 Alfa=2").errors,
              "strela-cli: unknown input name 'Alfa' (the names are A, L, P, dL, D, Q1, sigma, E, "
              "alfa)\n");
    EXPECT_NE(RunProgram("--format=xml").errors.find("xml"), std::string::npos);
}

TEST(StrelaCliProgram, TheDecimalMarkOption) {
    // The mark holds for the input as well as the output, so the batch line is written with commas
    // too.
    const ProgramRun run =
        RunProgram("--decimal-mark=, --format=tsv", BatchLine(WorkedExampleInputTexts(',')));
    EXPECT_EQ(run.status, 0) << run.output;
    // The first four columns, 27 bytes with their three tabs.
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')).substr(0, 27),
              "-40\t4,9\t-5\t21,3137735539815");
}

// On one thread and on several alike, each result comes out while the input stays open.
class StrelaCliStreaming : public testing::TestWithParam<const char*> {};

TEST_P(StrelaCliStreaming, EachResultIsWrittenWhileTheInputStaysOpen) {
    int toProgram[2], fromProgram[2];
    // Without close-on-exec the program could inherit the writing end of its own input, which
    // would then not end when the test closes its copy.
    ASSERT_EQ(pipe2(toProgram, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(fromProgram, O_CLOEXEC), 0);
    const pid_t child = SpawnProgram({"--format=tsv", GetParam()}, toProgram[0], fromProgram[1], 2);
    ASSERT_GT(child, 0);
    close(toProgram[0]);
    // The program now holds the writing end, so its exit ends the pipe and the test's read.
    close(fromProgram[1]);

    std::string result;
    // The second calculation is sent after the first result has been read. A program that held its
    // results back until more input or the end came would fail at the first.
    for (const TInputTexts& texts : {WorkedExampleInputTexts(), NegativeModulusTexts()}) {
        const std::string line = BatchLine(texts) + "\n\r\n"; // empty lines are no more input
        ASSERT_EQ(write(toProgram[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ASSERT_TRUE(ReadLine(fromProgram[0], result)) << "no result while the input stays open";
    }
    // This must come from the second calculation. A result for one of the blank lines would have
    // been read in its place.
    EXPECT_NE(result.find("Floating point division by zero."), std::string::npos);
    // Ends the input. The status is then 1 because of the division by zero.
    close(toProgram[1]);
    EXPECT_EQ(ExitStatus(child), 1);
    close(fromProgram[0]);
}

INSTANTIATE_TEST_SUITE_P(Jobs, StrelaCliStreaming, testing::Values("--jobs=1", "--jobs=4"));

} // namespace
