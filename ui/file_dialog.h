// The files of "Файл": where the report or the inputs go and where the inputs come from,
// asked in Qt's own file dialog (the same on every desktop), Russian throughout and wide
// enough for its columns.
#pragma once

#include <QString>

class QWidget;

// One kind of file that a dialog asks for.
struct TFileKind {
    QString caption;  // the dialog's caption
    QString filter;   // its one file type: "Документ HTML (*.html)"
    QString suffix;   // added to a name typed without one: "html"
    QString proposed; // the name or path that a dialog to save proposes; the folder where a
                      // dialog to open starts
};

// Asks for a file to write, in a dialog owned by the owner; returns its path, or an empty
// text when the user cancels. Replacing a file that exists is asked first.
QString ChosenFileToSave(QWidget* owner, const TFileKind& kind);
// Asks for a file that exists, to read.
QString ChosenFileToOpen(QWidget* owner, const TFileKind& kind);
