// Pictures of what a test showed, for a person to look at: saved as NAME.png in the folder
// that STRELA_TEST_SCREENSHOTS names, and not at all without it.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <cstdlib>

inline void SaveScreenshot(const char* name, const QPixmap& picture) {
    if (const char* folder = std::getenv("STRELA_TEST_SCREENSHOTS"))
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString(name) + ".png"));
}
