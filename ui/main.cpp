// The program strela: the main window of the span calculation, until it is closed; started
// as `strela FILE`, with that inputs file open.
#include "platform/fpu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/no_display_report.h"
#include "ui/program.h"

#include <optional>

int main(int argc, char** argv) {
    ResetFloatingPointUnit();
    std::optional<TApplication> application;
    {
        const NoDisplayReport noDisplayReport;
        application.emplace(argc, argv);
    }
    return RunProgram([]() -> QWidget* {
        Form1 = new TForm1;
        Form1->OpenFromCommandLine(QCoreApplication::arguments());
        return Form1;
    });
}
