// strela-cli run in this process over string streams, with a decimal mark of its own.
#pragma once

#include "cli/strela_cli.h"
#include "cli_examples.h"

#include <sstream>
#include <string>
#include <vector>

struct TCliRun {
    int status;
    std::string output;
    std::string errors;
};

inline TCliRun RunCli(std::vector<std::string> arguments, const std::string& input = "",
                      char mark = '.') {
    arguments.insert(arguments.begin(), "strela-cli");
    arguments.insert(arguments.begin() + 1, std::string("--decimal-mark=") + mark);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::istringstream in(input);
    TStreamInput bytes(in);
    std::ostringstream out, err;
    const int status =
        RunStrelaCli(static_cast<int>(argv.size()), argv.data(), {bytes, false, out, err});
    return {status, out.str(), err.str()};
}

// The worked example as NAME=TEXT arguments, with the mark.
inline std::vector<std::string> WorkedExampleArguments(char mark = '.') {
    std::vector<std::string> arguments;
    const TInputTexts texts = WorkedExampleInputTexts(mark);
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        arguments.push_back(std::string(InputFields[i].name) + "=" + *texts[i]);
    return arguments;
}
