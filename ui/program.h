// The program's life once the application object exists: its main window, the event loop
// and the end.
#pragma once

#include <functional>

class QWidget;

// Makes the main window with createMainWindow and shows it, runs the event loop until the
// main window has been closed or the application told to quit, destroys the window and
// returns the exit code, 0. While the loop runs, a change of the regional settings reloads
// the decimal mark and the process's ending signals are a quit request. If the main window
// cannot be made, the reason goes to standard error and the result is 1.
int RunProgram(const std::function<QWidget*()>& createMainWindow);
