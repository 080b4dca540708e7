// Without a display the platform cannot start, and Qt ends the process with its plugin
// report and an abort. While the application object connects to the display, this tells the
// user in one line what is missing instead, and the program ends with code 1.
#pragma once

#include <string>

class NoDisplayReport {
public:
    NoDisplayReport();
    // Passes on what Qt reported meanwhile, once the display is there.
    ~NoDisplayReport();

    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;
};

// The line that tells the user, naming the display variables as they are set.
std::string NoDisplayMessage(const char* display, const char* waylandDisplay);
