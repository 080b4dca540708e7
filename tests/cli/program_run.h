// The built strela-cli, run as a user runs it: through the shell, or spawned on pipes.
#pragma once

#include "tests/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ProgramRun {
    int status;
    std::string output;
    std::string errors;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs the program with the arguments, given as shell words, and the text as its input.
// redirections, shell words too, come after those of the input and output files and so
// take their place; environment is put before the program ("NAME=VALUE ...").
inline ProgramRun RunProgram(const std::string& arguments, const std::string& input = "",
                             const std::string& redirections = "",
                             const std::string& environment = "") {
    // Each test has files of its own in the program's scratch folder.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string files = ScratchFolder() + "strela_cli_" + name;
    std::ofstream(files + ".in", std::ios::binary) << input;
    // The C locale: the default decimal mark is "." whatever this machine's regional settings.
    const std::string command = "LC_ALL=C " + environment + " '" + STRELA_CLI + "' " + arguments +
                                " <'" + files + ".in' >'" + files + ".out' 2>'" + files + ".err' " +
                                redirections;
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(files + ".out"),
            ReadFile(files + ".err")};
}

// The environment of a run with a shim preloaded into the program and the shim's variables
// (NAME=VALUE ...). Under AddressSanitizer its runtime must come first, unless told not to
// mind.
inline std::string PreloadEnvironment(const char* shim, const std::string& variables) {
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    return "LD_PRELOAD='" + std::string(shim) + "' " + variables + " ASAN_OPTIONS='" +
           (sanitizerOptions ? std::string(sanitizerOptions) + ":" : "") +
           "verify_asan_link_order=0'";
}

// Reads from the descriptor up to a line break; false when none comes within a minute.
inline bool ReadLine(int descriptor, std::string& line) {
    line.clear();
    for (char c = 0; c != '\n';) {
        pollfd ready{descriptor, POLLIN, 0};
        if (poll(&ready, 1, 60000) != 1 || read(descriptor, &c, 1) != 1)
            return false;
        line += c;
    }
    return true;
}

// The program started with the given descriptors as its standard input, output and errors;
// every other descriptor of the test must be close-on-exec (pipe2 with O_CLOEXEC).
inline pid_t SpawnProgram(std::vector<const char*> arguments, int input, int output, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    arguments.insert(arguments.begin(), STRELA_CLI);
    arguments.push_back(nullptr);
    const char* environment[] = {"LC_ALL=C", nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, STRELA_CLI, &actions, nullptr, const_cast<char**>(arguments.data()),
                    const_cast<char**>(environment)) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// The exit status of the spawned program; -1 when it does not end within a minute.
inline int ExitStatus(pid_t child) {
    for (int tenths = 0; tenths < 600; ++tenths) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(100000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}
