/*
 * Wraps the process's standard descriptors for RunStrelaCli and returns its result as the exit
 * code.
 */
#include "cli/descriptor_io.h"
#include "cli/strela_cli.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    TDescriptorInput input(STDIN_FILENO, "standard input");
    TDescriptorOutput outputBuffer(STDOUT_FILENO);
    std::ostream output(&outputBuffer);
    return RunStrelaCli(argc, argv, {input, isatty(STDIN_FILENO) == 1, output, std::cerr});
}
