#include "ui/program.h"

#include "ui/application.h"
#include "ui/quit_on_signals.h"

#include <QIcon>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

namespace {

void ReportFailedStart(const char* reason) {
    std::cerr << "strela: the main window could not be created: " << reason << std::endl;
}

// The window's icon in the sizes that title bars and task bars ask for: at 16 and 24 pixels
// the simplified drawing, as among the installed icons, since the full one blurs there.
QIcon ProgramIcon() {
    const QIcon small(":/icons/strela-small.svg");
    const QIcon full(":/icons/strela.svg");
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap((size <= 24 ? small : full).pixmap(size));
    return icon;
}

} // namespace

int RunProgram(const std::function<QWidget*()>& createMainWindow) {
    // The icon lives in this library's resources, which a static library must load itself.
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(ProgramIcon());
    // Lets a Wayland desktop match the window to its menu entry, named by the same id.
    QGuiApplication::setDesktopFileName(STRELA_APP_ID);

    QuitOnSignals quitOnSignals;

    std::unique_ptr<QWidget> mainWindow;
    try {
        mainWindow.reset(createMainWindow());
    } catch (const std::exception& error) {
        ReportFailedStart(error.what());
        return EXIT_FAILURE;
    } catch (...) {
        ReportFailedStart("unknown error");
        return EXIT_FAILURE;
    }
    // Qt applies the start-up requests of the command line (-qwindowgeometry) here.
    mainWindow->show();
    return Application()->exec();
}
