#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/error_guard.h"
#include "ui/message_dialog.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct DialogCase {
    const char* name;
    std::function<void()> show;
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

// Three visible windows, one of them disabled, and a hidden one; the main window is active
// with the focus in its second field, whose change handler shows the dialog.
class DialogModality : public testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&main);
        layout->addWidget(first);
        layout->addWidget(second);
        disabled.setEnabled(false);
        for (QWidget* window : {&other, &disabled, &main})
            window->show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
    }

    QWidget main;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QWidget other;
    QWidget disabled;
    QWidget hidden;
};

TEST_P(DialogModality, TheOtherWindowsAreDisabledWhileItIsShownAndComeBackAfter) {
    QObject::connect(second, &QLineEdit::textChanged, Guarded(GetParam().show));
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_FALSE(other.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTest::keyClick(second, Qt::Key_A);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();

    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(disabled.isEnabled()) << "enabled though it was disabled before";
    EXPECT_TRUE(hidden.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &main, 5000);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogModality,
    testing::Values(DialogCase{"ErrorBox", [] { throw EConvertError("'' is not valid"); }},
                    DialogCase{"MessageDialog", [] { ShowMessageDialog("x"); }}),
    [](const testing::TestParamInfo<DialogCase>& test) { return test.param.name; });

} // namespace
