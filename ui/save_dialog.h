// "Сохранить отчёт…": where the report of a run goes, asked in Qt's own file dialog (the same
// on every desktop), Russian throughout and wide enough for its columns.
#pragma once

#include <QString>

class QWidget;

// Asks for the file, strela-report.html by default, in a dialog owned by the owner; returns
// its path, or an empty text when the user cancels.
QString ChosenReportFile(QWidget* owner);
