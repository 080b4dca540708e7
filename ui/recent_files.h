// "Последние файлы": the inputs files opened or saved last, the latest first, kept in the
// program's settings (ui/program_settings.h) beside the report's parameters. The list is a
// convenience: settings that cannot be written leave it as it was, without an error.
#pragma once

#include <QStringList>

inline constexpr int RecentFileCount = 5;

// Each file by its absolute path.
QStringList RecentFiles();
// Puts the file first, once; the oldest beyond RecentFileCount goes.
void RememberRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);
