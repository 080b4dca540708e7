// The program strela: the main window of the span calculation, until it is closed.
#include "platform/fpu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui/texts/decimal_mark.h"

int main(int argc, char** argv) {
    ResetFloatingPointUnit();
    LoadDecimalMark();
    TApplication application(argc, argv);
    return RunProgram([]() -> QWidget* {
        Form1 = new TForm1;
        return Form1;
    });
}
