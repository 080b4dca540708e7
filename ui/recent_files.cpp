/*
 * Each change reads the stored list, edits it and writes it back whole, so no copy is held between
 * calls.
 */
#include "ui/recent_files.h"

#include "ui/program_settings.h"

#include <QFileInfo>

namespace {

constexpr char Key[] = "files/recent";

void Keep(QStringList files) {
    while (files.size() > RecentFileCount)
        files.removeLast();
    ProgramSettings().setValue(Key, files);
}

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList RecentFiles() {
    QStringList files = ProgramSettings().value(Key).toStringList();
    files.removeAll(QString());
    return files.mid(0, RecentFileCount);
}

void RememberRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    // Removed before it is put first, so a listed file moves up: A, B, C becomes C, A, B when C is
    // remembered.
    files.removeAll(Absolute(path));
    files.prepend(Absolute(path));
    Keep(files);
}

void ForgetRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(Absolute(path));
    Keep(files);
}
