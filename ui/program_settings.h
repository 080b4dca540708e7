// What the program keeps between its runs: the settings of the organisation and application
// "strela" (on Linux ~/.config/strela/strela.conf).
#pragma once

#include <QSettings>

QSettings ProgramSettings();
