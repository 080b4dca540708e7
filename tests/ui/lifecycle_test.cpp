// The information window opened from the menu, and the program's run from its main window
// to its end.
#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/shown_main_window.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/program.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The name is the action's object name, looked up at any depth below the window. An unknown name
// gives null, which the callers dereference at once.
QAction* MenuItem(QWidget* mainWindow, const char* name) {
    return mainWindow->findChild<QAction*>(name);
}

class InformationWindowFromMenu : public ShownMainWindow<> {
protected:
    // This MenuItem is the member inherited from the fixture, which searches form and hides the
    // free function above. The call comes back only after the dialog has closed, so its check has
    // to be announced first.
    void OpenInformationWindow() { MenuItem("N4")->trigger(); }
};

TEST_F(InformationWindowFromMenu, EachOpeningIsAFreshWindowAtItsDesignedPlaceAndSize) {
    // Turns null by itself when the widget is destroyed, so the test can ask about the window
    // after its end without touching a dead pointer.
    QPointer<QWidget> first;
    WhenModalShown([&](QWidget* dialog) {
        first = dialog;
        EXPECT_EQ(dialog, Form2);
        EXPECT_EQ(dialog->parentWidget(), &form);
        EXPECT_EQ(dialog->frameGeometry(), QRect(286, 105, 535, 319));
        EXPECT_EQ(dialog->font(), form.font());
        EXPECT_EQ(dialog->palette().color(dialog->backgroundRole()),
                  form.palette().color(QPalette::Button))
            << "the face of the main window's buttons";
        EXPECT_EQ(QApplication::focusWidget(), Form2->findChild<QPushButton*>("Button1"));
        // Leaves the window at another place and size, so the second opening would show it if any
        // of that were carried over.
        dialog->move(20, 30);
        dialog->resize(300, 200);
    });
    OpenInformationWindow();
    EXPECT_EQ(first, nullptr) << "the window is destroyed once it has closed";
    EXPECT_EQ(Form2, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << "the main window is active again";

    WhenModalShown(
        [&](QWidget* dialog) { EXPECT_EQ(dialog->frameGeometry(), QRect(286, 105, 535, 319)); });
    OpenInformationWindow();
    EXPECT_EQ(ModalChecksRun(), 2);
}

// Runs the program on the real main window; act runs from the event loop once the window is
// shown, and has to end the program.
int RunStrela(const std::function<void()>& act) {
    // RunProgram blocks until the program ends, so act is queued beforehand. The zero timer fires
    // once events are processed, when the factory below has already set Form1.
    QTimer::singleShot(0, act);
    return RunProgram([]() -> QWidget* {
        Form1 = new TForm1;
        return Form1;
    });
}

TEST(ProgramEnd, EveryWayOfClosingTheMainWindowEndsTheLoopWithCodeZero) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"Выход", [] { MenuItem(Form1, "N2")->trigger(); }},
        {"close box", [] { Form1->windowHandle()->close(); }},
        {"quit request", [] { QCoreApplication::quit(); }},
        {"ending signal", [] { std::raise(SIGTERM); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Filled in from inside the loop, because each round makes its own Form1 and none exists
        // yet here.
        QPointer<QWidget> mainWindow;
        const int code = RunStrela([&] {
            mainWindow = Form1;
            // No widget holds the application's focus until the window is active, so this wait
            // precedes the focus check.
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
            EXPECT_EQ(QApplication::focusWidget(), Form1->findChild<QLineEdit*>("Edit1"));
            // std::raise delivers SIGTERM to the test process itself, where the default action
            // would kill it; the request therefore comes from inside the running program.
            way.close();
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(mainWindow, nullptr) << "the main window is destroyed at the end";
    }
}

TEST(ProgramEnd, AnEndingRequestWhileTheInformationWindowIsOpenClosesItAndEndsTheProgram) {
    const struct {
        const char* name;
        std::function<void()> end;
    } requests[] = {
        {"quit request", [] { QCoreApplication::quit(); }},
        {"ending signal", [] { std::raise(SIGTERM); }},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        bool informationWindowClosed = false;
        WhenModalShown([&](QWidget* dialog) {
            // The dialog may be destroyed during the wait below; the lambda then sees null instead
            // of calling isVisible on a dead widget.
            QPointer<QWidget> window = dialog;
            request.end();
            // The request takes effect in the dialog's own loop.
            (void)QTest::qWaitFor([&] { return window == nullptr || !window->isVisible(); });
            // Asked again because the wait's own result is dropped: after a timeout this stays
            // false and the expectation after the run fails.
            informationWindowClosed = window == nullptr || !window->isVisible();
        });
        // Two loops are nested here: trigger holds the main loop's timer call until the dialog
        // closes, and only then can the main loop end with 0.
        EXPECT_EQ(RunStrela([] { MenuItem(Form1, "N4")->trigger(); }), 0);
        EXPECT_TRUE(informationWindowClosed);
        EXPECT_EQ(Form2, nullptr);
    }
}

TEST(ProgramRun, BothWindowsCarryTheProgramIcon) {
    RunStrela([] {
        // Announced before the trigger, which does not return while the dialog is open. windowIcon
        // falls back to the application's icon, so an icon set there counts too.
        WhenModalShown(
            [](QWidget* dialog) { EXPECT_FALSE(dialog->windowIcon().pixmap(32, 32).isNull()); });
        MenuItem(Form1, "N4")->trigger();
        EXPECT_FALSE(Form1->windowIcon().pixmap(32, 32).isNull()) << "no SVG icon plugin?";
        Form1->close();
    });
}

TEST(ProgramRun, AChangeOfTheRegionalSettingsReloadsTheDecimalMark) {
    // A value that is not expected from any regional setting: if the event changed nothing, '#'
    // would come back and fail the comparison.
    char markAfterChange = '#';
    RunStrela([&] {
        Form1->SetDecimalMark('#');
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the event can live on the stack and the mark
        // can be read on the next line.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        markAfterChange = Form1->DecimalMark();
        Form1->close();
    });
    // Computed from the user's current symbol, not written as a literal, so the test holds under
    // whatever settings it runs with.
    EXPECT_EQ(markAfterChange, DecimalMarkFromSymbol(UserDecimalSymbol()));
}

TEST(ProgramStart, AMainWindowThatCannotBeCreatedIsReportedWithStatusOne) {
    testing::internal::CaptureStderr();
    // The factory throws before there is a window, so RunProgram has to turn the exception into a
    // message and a status without entering act or relying on Form1.
    const int code = RunProgram([]() -> QWidget* { throw Exception("Out of system resources"); });
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(report.find("main window could not be created: Out of system resources"),
              std::string::npos)
        << report;
}

} // namespace
