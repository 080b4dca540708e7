// Support for the tests that drive the real windows and dialogs headless.
//
// Link a test executable with strela_gui_test_support (in its LIBRARIES) and it gets
// its own main: Qt's offscreen platform with one screen of 1280 x 1024, large enough for
// every window at its designed place, unless STRELA_TEST_ON_DISPLAY is set (a
// QT_QPA_PLATFORM of offscreen, with or without options, is kept), Qt's test mode
// for standard paths (no user settings are read or written), and the program's own
// TApplication built from the test's argv. Every modal dialog that opens while a test runs
// must have been announced with WhenModalShown; any other one fails the test and is closed.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

// Runs check on the next modal dialog to open, from the event loop of that dialog, and
// closes the dialog afterwards unless check has closed it. Calls queue up: the first call
// takes the first dialog to open, the next call the next one. A check that has not run when
// the test ends fails the test.
void WhenModalShown(std::function<void(QWidget*)> check);

// The number of checks announced by WhenModalShown that have run in the current test.
int ModalChecksRun();

// Closes a modal dialog the way its close box does; a dialog that refuses is rejected.
void CloseModal(QWidget* dialog);

// The visible text of a modal dialog: its label's text for a QMessageBox, otherwise the text
// of its first QLabel child. For the failure messages of the tests.
QString ModalText(QWidget* dialog);

// Lets the test's failure messages show a QString as its text.
void PrintTo(const QString& text, std::ostream* out);
