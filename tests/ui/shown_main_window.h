// The main window shown and active, as every test of its widgets begins.
#pragma once

#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

template <class TestBase = testing::Test>
class ShownMainWindow : public TestBase {
protected:
    void SetUp() override {
        form.show();
        Activate();
    }

    // Makes the window active again, as it is once a dialog has closed.
    void Activate() {
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QLineEdit* Field(int number) const {
        return form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
    }
    QAction* MenuItem(const char* name) const { return form.findChild<QAction*>(name); }

    TForm1 form;
};
