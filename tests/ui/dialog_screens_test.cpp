// Runs on an offscreen platform with two screens side by side: the primary one of 800 x 600
// and a larger second one to its right.
#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/message_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// With a single screen this is nullptr, not a failed index; SetUp turns that into a failure before
// a test body uses it.
QScreen* SecondScreen() {
    return QGuiApplication::screens().value(1);
}

struct Placement {
    QPoint centre;
    int messageWidth = 0;
};

// The check is announced first because show blocks until its dialog has closed; by then the
// placement is filled in. A dialog without a label named Message leaves messageWidth at 0.
Placement PlacementOf(const std::function<void()>& show) {
    Placement placement;
    WhenModalShown([&](QWidget* dialog) {
        placement.centre = dialog->frameGeometry().center();
        if (auto* message = dialog->findChild<QLabel*>("Message"))
            placement.messageWidth = message->width();
    });
    show();
    return placement;
}

const std::string LongText = [] {
    std::string text;
    for (int word = 0; word < 80; ++word)
        text += "word ";
    return text;
}();

class DialogScreens : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(SecondScreen(), nullptr) << "the second screen is missing"; }
};

TEST_F(DialogScreens, WithoutAnActiveWindowTheDialogsAreCentredOnThePrimaryScreen) {
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // QRect::center() rounds down, so 800 x 600 at the origin has its centre at (399, 299); a
    // total of 2 pixels across both axes absorbs such rounding.
    EXPECT_LE((PlacementOf([] { ShowMessageDialog(LongText); }).centre - centre).manhattanLength(),
              2);
    EXPECT_LE((PlacementOf([] { Application()->ShowErrorBox(EOverflow()); }).centre - centre)
                  .manhattanLength(),
              2);
}

TEST_F(DialogScreens, TheDialogsFollowTheActiveWindowToItsScreen) {
    QWidget window;
    window.setScreen(SecondScreen());
    window.setGeometry(
        QRect(SecondScreen()->geometry().topLeft() + QPoint(50, 50), QSize(300, 200)));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QPoint centre = SecondScreen()->geometry().center();
    const Placement message = PlacementOf([] { ShowMessageDialog(LongText); });
    EXPECT_LE((message.centre - centre).manhattanLength(), 2);
    // The primary screen is 800 wide, so the limit is 400 here too, though the dialog stands on
    // the larger screen.
    EXPECT_LE(message.messageWidth, QGuiApplication::primaryScreen()->geometry().width() / 2)
        << "lines are limited by the primary screen";
    // The message dialog took the activation; the window needs it back before the next dialog can
    // follow it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_LE((PlacementOf([] { Application()->ShowErrorBox(EOverflow()); }).centre - centre)
                  .manhattanLength(),
              2);
}

} // namespace
