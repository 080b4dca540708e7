// For strela-cli under node: whether a standard stream is a terminal is node's own answer.
// Emscripten's raw file system takes all three for terminals, so a batch read from a pipe
// would be greeted with the hint meant for a person at a terminal.
Module["onRuntimeInitialized"] = function () {
    const tty = require("tty");
    for (let fd = 0; fd < 3; ++fd)
        FS.streams[fd].tty = tty.isatty(fd);
};
