// strela-cli with the kept work: an inputs file written and taken back as one calculation,
// and the teacher's batch of one report file and one link for each line.
#include "in_process_run.h"
#include "program_run.h"
#include "session/inputs_file.h"
#include "session/inputs_link.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A directory of this test's own, empty.
std::string Scratch(const std::string& name) {
    const std::string path = testing::TempDir() + "strela_kept_" + std::to_string(getpid()) + "_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::string Written(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(InputsOption, AWrittenFileGivesTheSameCalculationAndReportUnderEitherMark) {
    const std::string files = Scratch("files");
    for (const char typedWith : {'.', ','}) {
        const std::string span = std::string("--span=190") + typedWith + "5";
        const TCliRun file = RunCli(With(WorkedExampleArguments(typedWith),
                                         {"--format=inputs", "--author=Иванов", span, "--steps"}),
                                    "", typedWith);
        ASSERT_EQ(file.status, 0) << file.errors;
        EXPECT_EQ(file.output.rfind(std::string("strela-inputs 1\nmark=") + typedWith + "\nA=0", 0),
                  0u)
            << file.output;
        const std::string path = Written(files + "/" + typedWith + ".strela", file.output);
        for (const char inForce : {'.', ','}) {
            SCOPED_TRACE(std::string("typed with ") + typedWith + ", read with " + inForce);
            for (const char* format : {"--format=tsv", "--format=json"}) {
                const TCliRun opened = RunCli({"--inputs=" + path, format}, "", inForce);
                const TCliRun typed =
                    RunCli(With(WorkedExampleArguments(inForce), {format}), "", inForce);
                EXPECT_EQ(opened.status, 0) << opened.errors;
                EXPECT_EQ(opened.output, typed.output);
            }
            const TCliRun report = RunCli({"--inputs=" + path, "--format=html"}, "", inForce);
            const TCliRun typed =
                RunCli(With(WorkedExampleArguments(inForce),
                            {"--format=html", "--author=Иванов",
                             std::string("--span=190") + inForce + "5", "--steps"}),
                       "", inForce);
            EXPECT_EQ(report.status, 0) << report.errors;
            EXPECT_EQ(report.output, typed.output);
            const TCliRun again = RunCli({"--inputs=" + path, "--format=inputs"}, "", inForce);
            if (inForce == typedWith) {
                EXPECT_EQ(again.output, file.output);
            }
        }
    }
}

TEST(InputsOption, ArgumentsAndReportOptionsTakeThePlaceOfTheFilesLines) {
    const std::string path = Written(Scratch("file") + "/work.strela",
                                     "strela-inputs 1\nmark=.\n# the worked example\n"
                                     "A=0.00012\nL=200\nP=500\ndL=0.01\nD=0.0152\nQ1=4.9\n"
                                     "sigma=120000000\nE=82500000000\nalfa=0.0000192\n"
                                     "student=A\ngroup=G\nspans=190.5 210\nsteps=1\n");
    std::vector<std::string> arguments = WorkedExampleArguments();
    arguments[1] = "L=300";
    const TCliRun expected = RunCli(
        With(arguments, {"--format=html", "--author=B", "--group=G", "--span=180", "--steps"}));
    ASSERT_EQ(expected.status, 0) << expected.errors;
    EXPECT_EQ(
        RunCli({"--inputs=" + path, "--format=html", "L=300", "--author=B", "--span=180"}).output,
        expected.output);
    // An input the file does not give holds 0, as one not named does.
    EXPECT_EQ(
        RunCli({"--inputs=" + Written(path, "strela-inputs 1\nmark=.\nL=200\n"), "--format=tsv"})
            .output,
        RunCli({"--format=tsv", "L=200"}).output);
}

// The largest valid file that a teacher may write, 20 MiB of comment lines of 1 MiB each
// before the worked example, runs as the window and the page open it; one beyond the limit of
// every front end is refused.
TEST(InputsOption, ATwentyMebibyteFileRunsAndOneBeyondTheLimitIsRefused) {
    const std::string files = Scratch("large");
    std::string text = "strela-inputs 1\nmark=.\n";
    for (int line = 0; line < 20; ++line)
        text += "#" + std::string(1048575, 'x') + "\n";
    for (const std::string& argument : WorkedExampleArguments())
        text += argument + "\n";
    const TCliRun run =
        RunCli({"--inputs=" + Written(files + "/large.strela", text), "--format=tsv"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, RunCli(With(WorkedExampleArguments(), {"--format=tsv"})).output);
    text.resize(LargestInputsFile + 1, '\n');
    const std::string beyond = Written(files + "/beyond.strela", text);
    EXPECT_EQ(RunCli({"--inputs=" + beyond, "--format=tsv"}).errors,
              "strela-cli: " + beyond + ": longer than 33554432 bytes\n");
    std::filesystem::remove_all(files);
}

TEST(InputsOption, RefusedFilesAndMisplacedOptions) {
    const std::string files = Scratch("files");
    const std::string bad = Written(files + "/bad.strela", "strela-inputs 1\nmark=.\nB=1\n");
    const std::string damagedReport =
        Written(files + "/report.strela", "strela-inputs 1\nmark=.\nspans=100 0\n");
    const std::string line = BatchLine(WorkedExampleInputTexts());
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string told; // the whole message on errors
    } cases[] = {
        {{"--inputs=" + files + "/none.strela"},
         "",
         3,
         "strela-cli: cannot read " + files + "/none.strela: No such file or directory\n"},
        {{"--inputs=" + files}, "", 3, "strela-cli: cannot read " + files + ": Is a directory\n"},
        {{"--inputs=" + bad, "--format=tsv"},
         "",
         2,
         "strela-cli: " + bad + ": Строка 3: неизвестное имя «B».\n"},
        {{"--inputs=" + damagedReport, "--format=tsv"},
         "",
         2,
         "strela-cli: " + damagedReport +
             ": Строка 3: Пролёты анкерного участка: каждый пролёт должен быть больше нуля.\n"},
        {{"--format=inputs", "A=1\n2"},
         "",
         2,
         "strela-cli: no inputs file: Поле A нельзя сохранить в файл: в нём перевод строки.\n"},
        {{"--format=inputs"},
         line + line,
         2,
         "strela-cli: --format=inputs takes one calculation, and the input holds more than one "
         "line\n"},
        {{"--format=inputs"},
         "1\t2\n",
         1,
         "strela-cli: no inputs file: line 1: 2 fields, expected 9 separated by tabs\n"},
        {{"--format=inputs", "--span=1", "--span=x"},
         line,
         2,
         "strela-cli: --span=x: 'x' is not a valid floating point value\n"},
        {{"--format=tsv", "--output-dir=" + files},
         line,
         2,
         "strela-cli: --output-dir needs --format=html\n"},
        {{"--format=html", "--output-dir=" + files, "A=1"},
         "",
         2,
         "strela-cli: --output-dir takes the calculations of standard input, not NAME=TEXT or "
         "--inputs\n"},
        {{"--format=links"}, line, 2, "strela-cli: --format=links needs --base-url\n"},
        {{"--format=tsv", "--base-url=index.html"},
         line,
         2,
         "strela-cli: --base-url needs --format=links\n"},
        {{"--format=links", "--base-url=index.html", "--variant=7"},
         line,
         2,
         "strela-cli: --variant needs --format=html or --format=inputs\n"},
    };
    for (const auto& c : cases) {
        const TCliRun run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.told;
        EXPECT_EQ(run.errors, c.told);
        EXPECT_EQ(run.output, "") << c.told;
    }
}

// Thirty variants of the worked example typed with ",", the span and the stress varied, among
// them an empty line, a line that gives no nine texts and one that fails the validity rule.
struct TTeacherBatch {
    std::string input;
    std::vector<std::int64_t> lines;   // the line number of each variant
    std::vector<TInputTexts> variants; // its texts
};

TTeacherBatch ThirtyVariants() {
    TTeacherBatch batch;
    batch.input = "\n";
    std::int64_t line = 1;
    for (int k = 0; k < 30; ++k) {
        if (k == 10)
            batch.input += "1\t2\n", ++line;
        if (k == 20)
            batch.input += BatchLine({"0", "0", "0", "0", "0", "0", "0", "0", "0"}), ++line;
        TInputTexts texts = WorkedExampleInputTexts(',');
        texts[1] = std::to_string(150 + 10 * k) + ",5";
        texts[6] = std::to_string(100 + k) + "000000";
        batch.input += BatchLine(texts);
        batch.lines.push_back(++line);
        batch.variants.push_back(texts);
    }
    return batch;
}

TEST(TeacherBatch, ThirtyReportFilesEqualTheSingleReportsAndThirtyLinksReadBack) {
    const TTeacherBatch batch = ThirtyVariants();
    const std::string directory = Scratch("reports") + "/made/here";
    const std::vector<std::string> title{"--format=html", "--teacher=Петров П. П."};
    const TCliRun run =
        RunCli(With(title, {"--output-dir=" + directory, "--jobs=4"}), batch.input, ',');
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "strela-cli: line 12: no report: 2 fields, expected 9 separated by tabs\n"
                          "strela-cli: line 23: no report: " +
                              std::string(ValidityMessage) + "\n");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 30u);
    for (std::size_t k = 0; k < batch.variants.size(); ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "/%04lld.html", static_cast<long long>(batch.lines[k]));
        const TCliRun single = RunCli(title, BatchLine(batch.variants[k]), ',');
        ASSERT_EQ(single.status, 0) << single.errors;
        EXPECT_EQ(ReadFile(directory + name), single.output) << name;
    }

    const std::string base = "https://example.org/strela/index.html";
    const TCliRun links = RunCli({"--format=links", "--base-url=" + base}, batch.input, ',');
    const TCliRun tsv = RunCli({"--format=tsv"}, batch.input, ',');
    EXPECT_EQ(links.status, 1);
    std::istringstream linkLines(links.output);
    std::vector<std::string> read;
    for (std::string link; std::getline(linkLines, link);)
        read.push_back(link);
    ASSERT_EQ(read.size(), 32u);
    EXPECT_EQ(std::count(tsv.output.begin(), tsv.output.end(), '\n'), 32);
    EXPECT_EQ(read[10], "") << "the line without nine texts keeps its place";
    read.erase(read.begin() + 21);
    read.erase(read.begin() + 10);
    for (std::size_t k = 0; k < batch.variants.size(); ++k) {
        ASSERT_EQ(read[k].rfind(base + "#", 0), 0u) << read[k];
        const TKeptWork work = ReadInputsLinkFragment(read[k].substr(base.size() + 1), '.');
        EXPECT_EQ(work.mark, ',');
        for (std::size_t i = 0; i < InputFields.size(); ++i)
            EXPECT_EQ(work.inputs[i], *batch.variants[k][i]) << read[k];
    }
}

TEST(TeacherBatch, AReportIsNeverWrittenThroughALinkOutOfItsDirectory) {
    const std::string directory = Scratch("reports");
    const std::string outside = Written(Scratch("outside") + "/kept.txt", "kept");
    std::filesystem::create_symlink(outside, directory + "/0001.html");
    const TCliRun run = RunCli({"--format=html", "--output-dir=" + directory},
                               BatchLine(WorkedExampleInputTexts()));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "strela-cli: cannot write " + directory +
                              "/0001.html: Too many levels of symbolic links\n");
    EXPECT_EQ(ReadFile(outside), "kept");
}

} // namespace
