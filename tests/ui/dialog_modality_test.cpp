#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/error_guard.h"
#include "ui/message_dialog.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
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
// with the focus in its second field, whose change handler shows the dialog. The other
// window has a field of its own.
class DialogModality : public testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&main);
        layout->addWidget(first);
        layout->addWidget(second);
        (new QVBoxLayout(&other))->addWidget(otherField);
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
    QLineEdit* otherField = new QLineEdit;
    QWidget disabled;
    QWidget hidden;
};

// Input reaches a window through the platform, as a user's does, where modality applies.
TEST_P(DialogModality, TheOtherWindowsTakeNoInputWhileItIsShownAndFocusComesBackAfter) {
    QObject::connect(second, &QLineEdit::textChanged, Guarded(GetParam().show));
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        // A key that reached the second field would show another, unannounced, dialog.
        QTest::keyClick(main.windowHandle(), Qt::Key_B);
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                          first->mapTo(&main, first->rect().center()));
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {},
                          otherField->mapTo(&other, otherField->rect().center()));
        QTest::keyClick(other.windowHandle(), Qt::Key_C);
        EXPECT_EQ(second->text(), "a");
        EXPECT_EQ(main.focusWidget(), second) << "a click moved the focus";
        EXPECT_EQ(otherField->text(), "");
        EXPECT_TRUE(dialog->isVisible());
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTest::keyClick(second, Qt::Key_A);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();

    EXPECT_FALSE(disabled.isEnabled()) << "enabled though it was disabled before";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), second);
    // Once it has closed, the windows take input again.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {},
                      otherField->mapTo(&other, otherField->rect().center()));
    QTest::keyClick(other.windowHandle(), Qt::Key_C);
    EXPECT_EQ(otherField->text(), "c");
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogModality,
    testing::Values(DialogCase{"ErrorBox", [] { throw EConvertError("'' is not valid"); }},
                    DialogCase{"MessageDialog", [] { ShowMessageDialog("x"); }}),
    [](const testing::TestParamInfo<DialogCase>& test) { return test.param.name; });

} // namespace
