// The program's settings in a fresh folder of the test's own, set before the window that
// reads them is made.
#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class OwnSettings : public testing::Test {
protected:
    OwnSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }
    QTemporaryDir folder;
};
