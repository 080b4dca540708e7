// How both dialogs of the program are shown.
#pragma once

#include <Qt>

class QDialog;
class QWidget;

// The frame of both dialogs: a title bar with the close box only, and a fixed size.
constexpr Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;

// The window that a dialog opened now belongs to, and stays in front of: the active window,
// else the first visible one; nullptr when no window is shown.
QWidget* DialogOwner();

// Shows the dialog modally, centred on the screen of the active window (the primary screen
// when there is none), and returns when it has closed. Meanwhile every other window takes
// no input, though it looks as before, and the pointer is the arrow; afterwards activation
// and the keyboard focus go back to where they were.
void ShowModal(QDialog& dialog);

// The same at the dialog's own designed place: for a window with a position of its own.
void ShowModalInPlace(QDialog& dialog);
