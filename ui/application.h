// The application object: its title, the error box, and the last guard of the event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <string>

class Exception;

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // Derived once at start-up from the executable's file name; the caption of both dialogs.
    const QString& Title() const { return title_; }

    // Whether the command line asked for the main window's place or size (-geometry,
    // -qwindowgeometry), which Qt then gives it.
    bool WindowGeometryRequested() const { return geometryRequested_; }

    // Shows the error's message in the error box and returns when the box is closed. The
    // other windows take no input meanwhile; focus and activation return afterwards.
    void ShowErrorBox(const Exception& error);
    // The same for an error that a guarded call has already taken: its error box text.
    void ShowErrorBox(const std::string& boxText);

    // The last guard: an Exception that an unguarded event handler lets escape is shown in
    // the error box; any other error ends the program with its report.
    bool notify(QObject* receiver, QEvent* event) override;

    // Whether the windows are being closed by the application's quit request (the system's
    // ending signals among others), which no window may refuse or ask about.
    bool Quitting() const { return quitting_; }

protected:
    bool event(QEvent* event) override;

private:
    bool quitting_ = false;
    QString title_;
    bool geometryRequested_;
    QTranslator qtTexts_;
};

// The one application object of the program.
TApplication* Application();

// The title for an executable path: the file name after the last "/", cut at its first ".",
// every character after the first in lower case.
QString TitleFromExecutablePath(const QString& path);

// Whether the arguments hold Qt's option for the first window's geometry.
bool GeometryRequestedIn(int argc, char** argv);
