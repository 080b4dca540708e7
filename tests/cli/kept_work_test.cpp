// strela-cli with the kept work: an inputs file written and taken back as one calculation,
// and the teacher's batch of one report file and one link for each line.
#include "in_process_run.h"
#include "program_run.h"
#include "session/inputs_file.h"
#include "session/inputs_link.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// A directory of this test's own in the program's scratch folder, empty.
std::string Scratch(const std::string& name) {
    const std::string path = ScratchFolder() + "strela_kept_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Removes its directory at the end of the test, failed or not.
struct TRemovedAtEnd {
    std::string path;
    ~TRemovedAtEnd() { std::filesystem::remove_all(path); }
};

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
         "strela-cli: --base-url needs --format=links or --output-dir\n"},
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

// The teacher's batch of thirty results: a header naming the columns in an order of its own
// with the variant and the student, an empty line, then variants of the worked example typed
// with ",", the span and the stress varied; result 11 is a line of 8 fields, result 21 fails
// with E < 0.
struct TTeacherBatch {
    std::string input;
    std::vector<TInputTexts> texts; // of each result
    std::vector<std::string> variants, students;
};

constexpr std::size_t ShortResult = 11, FailingResult = 21;

TTeacherBatch ThirtyResults() {
    // The columns: the header's names and where each takes its text from (an input's index,
    // or the variant and the student).
    const std::vector<std::string> header{"student", "L",  "A",     "variant", "P",   "dL",
                                          "D",       "Q1", "sigma", "E",       "alfa"};
    TTeacherBatch batch;
    for (const std::string& name : header)
        batch.input += name + (&name == &header.back() ? "\n" : "\t");
    batch.input += "\n";
    for (std::size_t n = 1; n <= 30; ++n) {
        TInputTexts texts = WorkedExampleInputTexts(',');
        texts[1] = std::to_string(140 + 10 * n) + ",5";
        texts[6] = std::to_string(100 + n) + "000000";
        if (n == FailingResult)
            texts[7] = "-82500000000";
        batch.texts.push_back(texts);
        batch.variants.push_back("вариант " + std::to_string(n));
        batch.students.push_back("Студент " + std::to_string(n) + " (ЭС-21)");
        std::vector<std::string> fields;
        for (const std::string& name : header) {
            if (name == "variant")
                fields.push_back(batch.variants.back());
            else if (name == "student")
                fields.push_back(batch.students.back());
            else
                for (std::size_t i = 0; i < InputFields.size(); ++i)
                    if (InputFields[i].name == name)
                        fields.push_back(*texts[i]);
        }
        if (n == ShortResult)
            fields.resize(8);
        for (std::size_t f = 0; f < fields.size(); ++f)
            batch.input += fields[f] + (f + 1 == fields.size() ? "\n" : "\t");
    }
    return batch;
}

std::vector<std::string> ManifestLines(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);)
        read.push_back(line);
    return read;
}

std::vector<std::string> TabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (std::size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
        fields.push_back(line.substr(begin, tab - begin));
    fields.push_back(line.substr(begin));
    return fields;
}

// The texts that follow each `before` in the report, up to `after`.
std::vector<std::string> ShownAfter(const std::string& report, const std::string& before,
                                    const std::string& after) {
    std::vector<std::string> shown;
    for (std::size_t at = report.find(before); at != std::string::npos;
         at = report.find(before, at + 1)) {
        const std::size_t begin = at + before.size();
        shown.push_back(report.substr(begin, report.find(after, begin) - begin));
    }
    return shown;
}

TEST(TeacherBatch, ReportLinkAndAnswerNAreResultNWithItsTitleBlockAndTheManifestKeysThem) {
    const TTeacherBatch batch = ThirtyResults();
    const TRemovedAtEnd scratch{Scratch("reports")};
    const std::string directory = scratch.path + "/made/here";
    const std::vector<std::string> title{"--format=html", "--teacher=Петров П. П.",
                                         "--support-height=14", "--clearance=6,5"};
    const std::string base = "https://example.org/strela/index.html";
    const TCliRun run =
        RunCli(With(title, {"--output-dir=" + directory, "--base-url=" + base, "--jobs=4"}),
               batch.input, ',');
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "strela-cli: report 11 (line 13): no report: 8 fields, expected 11 separated by "
              "tabs\nstrela-cli: report 21 (line 23): no report: Floating point division by "
              "zero.\n");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 28u + 2u) << "the reports and the manifest's two files";

    const std::vector<std::string> links =
        ManifestLines(RunCli({"--format=links", "--base-url=" + base}, batch.input, ',').output);
    const std::vector<std::string> answers =
        ManifestLines(RunCli({"--format=tsv"}, batch.input, ',').output);
    const std::vector<std::string> manifest = ManifestLines(ReadFile(directory + "/index.tsv"));
    ASSERT_EQ(links.size(), 30u);
    ASSERT_EQ(answers.size(), 30u);
    ASSERT_EQ(manifest.size(), 31u);
    const std::vector<std::string> columns = TabFields(manifest[0]);
    const auto column = [&](const std::vector<std::string>& fields, const std::string& name) {
        const auto at = std::find(columns.begin(), columns.end(), name);
        return at == columns.end() || fields.size() != columns.size()
                   ? std::string("(no column " + name + ")")
                   : fields[static_cast<std::size_t>(at - columns.begin())];
    };
    const std::string manifestPage = ReadFile(directory + "/index.html");
    const auto value = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return std::stod(text);
    };
    // The key holds the report's figures whole, the report to two decimals.
    const auto near = [&](const std::string& key, const std::string& shown) {
        EXPECT_NEAR(value(key), value(shown), 0.005) << key << " against " << shown;
    };
    std::set<std::string> clearances;
    for (std::size_t n = 1; n <= 30; ++n) {
        const std::size_t k = n - 1;
        const std::vector<std::string> entry = TabFields(manifest[n]);
        EXPECT_EQ(column(entry, "number"), std::to_string(n));
        EXPECT_EQ(column(entry, "line"), std::to_string(n + 2));
        EXPECT_EQ(column(entry, "variant"), batch.variants[k]);
        EXPECT_EQ(column(entry, "student"), batch.students[k]);
        EXPECT_NE(manifestPage.find("<td>" + batch.students[k] + "</td>"), std::string::npos);
        if (n == ShortResult) {
            EXPECT_EQ(links[k], "line 13: 8 fields, expected 11 separated by tabs");
            EXPECT_EQ(column(entry, "file"), "");
            EXPECT_EQ(column(entry, "error"), "8 fields, expected 11 separated by tabs");
            continue;
        }

        // Link N carries result N's inputs, variant and student.
        ASSERT_EQ(links[k].rfind(base + "#", 0), 0u) << links[k];
        const TKeptWork work = ReadInputsLinkFragment(links[k].substr(base.size() + 1), '.');
        EXPECT_EQ(work.mark, ',');
        for (std::size_t i = 0; i < InputFields.size(); ++i)
            EXPECT_EQ(work.inputs[i], *batch.texts[k][i]) << links[k];
        EXPECT_EQ(ReportParameterField(work.report, "variant"), batch.variants[k]);
        EXPECT_EQ(ReportParameterField(work.report, "student"), batch.students[k]);
        EXPECT_EQ(column(entry, "link"), links[k]);
        // Answer N is result N's.
        EXPECT_EQ(answers[k] + "\n",
                  RunCli({"--format=tsv"}, BatchLine(batch.texts[k]), ',').output)
            << n;
        if (n == FailingResult) {
            EXPECT_EQ(column(entry, "file"), "");
            EXPECT_EQ(column(entry, "error"), "Floating point division by zero.");
            EXPECT_EQ(column(entry, "case1.H2"), "");
            continue;
        }

        // Report N is the report of result N alone with its own title block.
        char number[8];
        std::snprintf(number, sizeof number, "%04zu", n);
        const std::string name = std::string(number) + "-вариант-" + std::to_string(n) + ".html";
        EXPECT_EQ(column(entry, "file"), name);
        EXPECT_EQ(column(entry, "error"), "");
        const TCliRun single =
            RunCli(With(title, {"--variant=" + batch.variants[k], "--author=" + batch.students[k]}),
                   BatchLine(batch.texts[k]), ',');
        ASSERT_EQ(single.status, 0) << single.errors;
        const std::string report = ReadFile(directory + "/" + name);
        EXPECT_EQ(report, single.output) << name;

        // The key holds the report's figures.
        const std::vector<std::string> H2 =
            ShownAfter(report, "Тяжение <span class=\"field\">H<sub>2</sub> = <b>", "</b>");
        ASSERT_EQ(H2.size(), 4u);
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(column(entry, "case" + std::to_string(c) + ".H2"), H2[c - 1]) << name;
        const std::vector<std::string> span = ShownAfter(
            report, "L<sub>2к</sub> (режима низшей температуры и наибольшей нагрузки) = <b>",
            "</b>");
        ASSERT_EQ(span.size(), 1u) << name;
        near(column(entry, "L2"), span[0]);
        const std::vector<std::string> governing =
            ShownAfter(report, "определяющим является <b>", "</b>");
        ASSERT_EQ(governing.size(), 1u) << name;
        EXPECT_EQ(column(entry, "governing"), governing[0] == "режим наибольшей нагрузки"
                                                  ? "largestLoad"
                                                  : "(another state) " + governing[0]);
        const std::vector<std::string> sagNote =
            ShownAfter(report, "Наибольшая стрела провисания из определяющего режима: ", "</p>");
        ASSERT_EQ(sagNote.size(), 1u) << name;
        const std::vector<std::string> sags = ShownAfter(sagNote[0], "по цепной линии ", " м");
        ASSERT_EQ(sags.size(), 2u) << sagNote[0];
        near(column(entry, "largestSag"), value(sags[0]) >= value(sags[1]) ? sags[0] : sags[1]);
        const bool holds = report.find("габарит соблюдён") != std::string::npos;
        EXPECT_EQ(column(entry, "clearance"), holds ? "holds" : "fails") << name;
        clearances.insert(column(entry, "clearance"));
    }
    EXPECT_EQ(clearances, (std::set<std::string>{"holds", "fails"}));
}

TEST(TeacherBatch, ARepeatedVariantIsToldAndNamedInTheManifest) {
    const TRemovedAtEnd removed{Scratch("reports")};
    const std::string& directory = removed.path;
    const std::string line = BatchLine(WorkedExampleInputTexts());
    const TCliRun run = RunCli({"--format=html", "--output-dir=" + directory},
                               "variant\tA\tL\tP\tdL\tD\tQ1\tsigma\tE\talfa\n7/a\t" + line + "8\t" +
                                   line + "7/a\t" + line);
    EXPECT_EQ(run.status, 0) << "a warning";
    EXPECT_EQ(run.errors,
              "strela-cli: report 3 (line 4): the variant 7/a is also that of report 1\n");
    EXPECT_TRUE(std::filesystem::exists(directory + "/0001-7-a.html"));
    EXPECT_TRUE(std::filesystem::exists(directory + "/0003-7-a.html"));
    const std::vector<std::string> manifest = ManifestLines(ReadFile(directory + "/index.tsv"));
    ASSERT_EQ(manifest.size(), 4u);
    EXPECT_TRUE(manifest[3].ends_with("\t1")) << manifest[3];
    EXPECT_NE(ReadFile(directory + "/index.html").find("тот же вариант, что у № 1"),
              std::string::npos);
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
