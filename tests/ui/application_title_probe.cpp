// Prints the title that the application object derives for this executable, named strela.
#include "ui/application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(argc, argv);
    std::fputs(application.Title().toStdString().c_str(), stdout);
}
