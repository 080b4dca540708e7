/*
 * Opens the user's own settings anew on each call.
 */
#include "ui/program_settings.h"

QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "strela", "strela");
}
