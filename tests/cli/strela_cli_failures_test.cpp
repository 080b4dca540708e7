// A read or a write of the built strela-cli that fails is an error with its reason and exit
// status 3, never a success; on one thread and on several alike.
#include "cli_examples.h"
#include "program_run.h"

#include <fcntl.h>

namespace {

const std::string Line = BatchLine(WorkedExampleInputTexts());

std::string WorkedExampleLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += Line;
    return lines;
}

class StrelaCliFailures : public testing::TestWithParam<const char*> {
protected:
    // The parameter is the whole option, such as --jobs=4, ready to go on a command line.
    std::string Jobs() const { return GetParam(); }
};

TEST_P(StrelaCliFailures, AFailedReadOrWriteNamesWhatFailedAndEndsWithStatus3) {
    // The shell's redirections make the failures: /dev/full refuses a write for lack of space, >&-
    // and <&- start the program with that stream closed, and </ makes standard input a directory,
    // which can be opened but not read.
    const struct {
        std::string arguments;
        std::string input;
        std::string redirections;
        std::string message;
    } cases[] = {
        {"--format=tsv", WorkedExampleLines(3), ">/dev/full",
         "cannot write the results: No space left on device"},
        {"--format=json", WorkedExampleLines(2000), ">/dev/full", // the buffer fills before the end
         "cannot write the results: No space left on device"},
        {"A=1", "", ">/dev/full", "cannot write the results: No space left on device"},
        {"--help", "", ">/dev/full", "cannot write the results: No space left on device"},
        {"--format=tsv", WorkedExampleLines(3), ">&-",
         "cannot write the results: Bad file descriptor"},
        {"--format=tsv", "", "</", "cannot read standard input: Is a directory"},
        {"--format=tsv", "", "<&-", "cannot read standard input: Bad file descriptor"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(Jobs() + " " + c.arguments, c.input, c.redirections);
        EXPECT_EQ(run.status, 3) << c.arguments << " " << c.redirections;
        // The whole of standard error is compared, so a failure that was reported twice would be
        // caught as well.
        EXPECT_EQ(run.errors, "strela-cli: " + c.message + "\n") << c.redirections;
    }
}

TEST_P(StrelaCliFailures, AReadErrorAfterTheStartEndsTheBatchWithTheResultsBeforeIt) {
    // The count is in bytes and will as a rule fall inside a line. The division below rounds down:
    // lines of 70 bytes, for example, would give 20000 / 70 = 285 results.
    const std::size_t failsAfter = 20000;
    const std::string environment = PreloadEnvironment(
        STRELA_READ_ERROR_SHIM, "STRELA_TEST_READ_ERROR_AFTER=" + std::to_string(failsAfter));
    const ProgramRun run =
        RunProgram(Jobs() + " --format=tsv", WorkedExampleLines(1000), "", environment);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "strela-cli: cannot read standard input: Input/output error\n");
    // Each line read whole has its result, and the one cut off has none.
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.output.begin(), run.output.end(), '\n')),
              failsAfter / Line.size());
}

TEST_P(StrelaCliFailures, AFailedWriteEndsTheRunWhileTheInputStaysOpen) {
    // The test keeps the writing end open until the program has ended. A program that noticed the
    // failed write only at the end of its input would wait here forever.
    int toProgram[2];
    ASSERT_EQ(pipe2(toProgram, O_CLOEXEC), 0);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    int fromErrors[2];
    ASSERT_EQ(pipe2(fromErrors, O_CLOEXEC), 0);
    const pid_t child = SpawnProgram({GetParam()}, toProgram[0], full, fromErrors[1]);
    ASSERT_GT(child, 0);
    close(toProgram[0]);
    close(full);
    // With the test's copy closed, the pipe ends when the program does.
    close(fromErrors[1]);
    ASSERT_EQ(write(toProgram[1], Line.data(), Line.size()), static_cast<ssize_t>(Line.size()));
    std::string message;
    EXPECT_TRUE(ReadLine(fromErrors[0], message));
    EXPECT_EQ(message, "strela-cli: cannot write the results: No space left on device\n");
    EXPECT_EQ(ExitStatus(child), 3) << "the run must end without waiting for more input";
    close(toProgram[1]);
    close(fromErrors[0]);
}

TEST_P(StrelaCliFailures, ABrokenPipeEndsTheProgramByItsSignalOrWhenThatIsIgnoredWithStatus3) {
    // Dropping the two dashes gives names with jobs=1 or jobs=4, so the two instances do not write
    // over each other's files.
    const std::string files =
        ScratchFolder() + "strela_cli_broken_pipe_" + std::string(GetParam()).substr(2);
    // bash's PIPESTATUS gives the program's own exit status, 128 + 13 when SIGPIPE ended it.
    const std::string pipeline = "yes '" + Line.substr(0, Line.size() - 1) +
                                 "' | head -n 100000 | LC_ALL=C '" STRELA_CLI "' --format=tsv " +
                                 Jobs() + " 2>'" + files + ".err' | head -n 1 >/dev/null";
    // The temporary stream is closed at the end of this statement, so bash finds a complete
    // script. PIPESTATUS counts from 0, which makes strela-cli, the third command, number 2. The
    // subshell ignores SIGPIPE, and the commands it starts inherit that, so there the write fails
    // with an error instead of a signal.
    std::ofstream(files + ".sh") << pipeline << "\necho ${PIPESTATUS[2]}\n"
                                 << "(trap '' PIPE; " << pipeline
                                 << "; echo ${PIPESTATUS[2]}) 2>/dev/null\n";
    const std::string statuses = "'" + files + ".statuses'";
    ASSERT_EQ(std::system(("bash '" + files + ".sh' >" + statuses).c_str()), 0);
    EXPECT_EQ(ReadFile(files + ".statuses"), "141\n3\n");
    // Both runs write to this file and the second empties it first, so the message is that of the
    // run with the signal ignored.
    EXPECT_EQ(ReadFile(files + ".err"), "strela-cli: cannot write the results: Broken pipe\n");
}

INSTANTIATE_TEST_SUITE_P(Jobs, StrelaCliFailures, testing::Values("--jobs=1", "--jobs=4"));

} // namespace
