#include "platform/errors.h"
#include "platform/fpu.h"
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/error_guard.h"
#include "ui/outer_size_fit.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cfenv>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ApplicationTitle, TheFileNameCutAtItsFirstDotWithTheRestInLowerCase) {
    const struct {
        // Dots in directory names don't count: "/opt/Line.Tools/bin/STRELA" gives "Strela". The
        // first letter keeps its case, so "span.v2.exe" gives "span".
        const char* path;
        const char* title;
    } cases[] = {
        {"SPAN.EXE", "Span"},           {"span.v2.exe", "span"},
        {"Span Calc.EXE", "Span calc"}, {"/opt/Line.Tools/bin/STRELA", "Strela"},
        {"./strela", "strela"},         {"ЛИНИЯ.bin", "Линия"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(TitleFromExecutablePath(example.path), example.title) << example.path;
}

TEST(ApplicationTitle, ComesFromTheRunningExecutable) {
    EXPECT_EQ(Application()->Title(), "dialogs_tests");

    QProcess probe;
    // The title depends on the program that is running, so another name needs another process. The
    // probe prints its title without a line end, hence the exact comparison.
    probe.start(STRELA_TITLE_PROBE, {});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.readAllStandardOutput(), "strela");
}

// Checks that the dialog is the error box showing text.
void ExpectErrorBox(QWidget* dialog, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // The cast gives null for any other kind of dialog, and the ASSERT leaves the function before
    // the pointer is used.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), Application()->Title());
    EXPECT_EQ(box->text(), text);
    // As rich text, a "<b>" in the user's input would be taken as markup and vanish from the
    // message.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // One plain "OK", as in the message dialog, which Enter, Esc and the close box press.
    ASSERT_EQ(box->buttons().size(), 1);
    QAbstractButton* ok = box->buttons().front();
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->icon().isNull());
    EXPECT_EQ(box->defaultButton(), ok);
    EXPECT_EQ(box->escapeButton(), ok);
}

TEST(ErrorBox, ShowsTheMessageAndIsClosedByItsButton) {
    bool closed = false;
    WhenModalShown([&](QWidget* dialog) {
        ExpectErrorBox(dialog, "'<b>1,5</b>' is not a valid floating point value.");
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        // Read while the check is still running, so it is the click that hid the box.
        closed = !dialog->isVisible();
    });
    // The error's text has no full stop; the box adds it.
    Application()->ShowErrorBox(EConvertError("'<b>1,5</b>' is not a valid floating point value"));
    EXPECT_TRUE(closed);
}

TEST(ErrorBox, ReleasesTheMouseGrabFirst) {
    QWidget window;
    window.show();
    window.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &window);
    WhenModalShown([](QWidget*) { EXPECT_EQ(QWidget::mouseGrabber(), nullptr); });
    Application()->ShowErrorBox(EOverflow());
}

// A menu left open, as when an error comes from a timer while the user looks at the menu,
// would keep the input from the box.
TEST(ErrorBox, ClosesAnOpenMenuFirst) {
    QWidget window;
    window.show();
    QMenu menu(&window);
    menu.addAction("Выход");
    // Unlike exec, popup returns at once, so the menu is still open when the error comes.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // Starts as true, so the test also fails if the check never runs.
    bool menuOpen = true;
    WhenModalShown([&](QWidget*) {
        menuOpen = menu.isVisible() || QApplication::activePopupWidget() != nullptr;
    });
    Application()->ShowErrorBox(EOverflow());
    EXPECT_EQ(ModalChecksRun(), 1);
    EXPECT_FALSE(menuOpen);
}

// The fit of a window whose designed size is its outer size, on a platform that frames it.
TEST(OuterSizeFit, AFramedWindowGivesTheFrameItsPartOfTheDesignedSizeOnce) {
    QWidget window;
    window.resize(400, 300);
    new OuterSizeFit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QMargins frame = window.windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull()) << "the test platform draws no frame";
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
    // The frame's share comes off the client area: with margins of 4 at the left and right, a
    // designed width of 400 would leave 392.
    EXPECT_EQ(window.size(),
              QSize(400 - frame.left() - frame.right(), 300 - frame.top() - frame.bottom()));
    // Only the first framing: the sizes the user gives it later stay as they are.
    window.resize(500, 400);
    // Lets waiting events run, so that a second fitting, if one were queued, would show in the
    // size.
    QTest::qWait(0);
    EXPECT_EQ(window.size(), QSize(500, 400));
}

// A window too large for the screen, or placed partly off it, is brought wholly onto it.
TEST(OuterSizeFit, AWindowThatWouldNotFitIsMovedInAndMadeSmaller) {
    const QRect area(800, 0, 1280, 1000); // a second screen to the right of the first
    const struct {
        QRect outer, fitted;
    } cases[] = {
        {{960, 8, 797, 714}, {960, 8, 797, 714}},     // inside: stays
        {{1600, 8, 797, 714}, {1283, 8, 797, 714}},   // off the right edge
        {{960, 400, 797, 714}, {960, 286, 797, 714}}, // off the bottom
        {{100, -20, 797, 714}, {800, 0, 797, 714}},   // left of it and above
        {{960, 8, 1594, 1428}, {800, 0, 1280, 1000}}, // larger both ways
        {{960, 8, 797, 1428}, {960, 0, 797, 1000}},   // only taller
    };
    for (const auto& fit : cases)
        EXPECT_EQ(FittedInto(fit.outer, area), fit.fitted) << fit.outer.x() << "," << fit.outer.y();
    // Cut in one direction, the window takes the room of that cut's scroll bar in the other,
    // where the area has room for all of it.
    const struct {
        QRect outer, fitted;
    } withBars[] = {
        {{960, 8, 797, 1428}, {960, 0, 813, 1000}},   // only taller: wider by the bar
        {{800, 8, 1600, 714}, {800, 8, 1280, 730}},   // only wider: taller by the bar
        {{960, 8, 1270, 1428}, {810, 0, 1270, 1000}}, // no room for all of the bar
        {{960, 8, 1594, 1428}, {800, 0, 1280, 1000}}, // cut both ways: no bar helps
        {{960, 8, 797, 714}, {960, 8, 797, 714}},     // inside: no bar
    };
    for (const auto& fit : withBars)
        EXPECT_EQ(FittedInto(fit.outer, area, 16), fit.fitted)
            << fit.outer.width() << "x" << fit.outer.height();

    // The window itself, on the test platform's one screen, which frames it.
    QWidget window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.resize(screen.width() + 100, screen.height() + 50);
    window.move(160, 8);
    new OuterSizeFit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    (void)QTest::qWaitFor([&] { return window.frameGeometry() == screen; }, 2000);
    EXPECT_EQ(window.frameGeometry(), screen);
}

// Started maximised, the window is fitted when it is restored: the designed outer size.
TEST(OuterSizeFit, AMaximisedWindowIsFittedWhenRestored) {
    QWidget window;
    window.resize(400, 300);
    window.move(160, 8);
    new OuterSizeFit(&window);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(0);
    EXPECT_EQ(window.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    window.showNormal();
    (void)QTest::qWaitFor([&] { return window.frameGeometry() == QRect(160, 8, 400, 300); }, 2000);
    // Position and size both include the frame, so the place given before the window was maximised
    // must survive too.
    EXPECT_EQ(window.frameGeometry(), QRect(160, 8, 400, 300));
}

TEST(ErrorBox, AFloatingPointErrorFindsTheUnitInItsStartUpState) {
    // Leave a flag and a changed rounding behind, as an aborted calculation may.
    std::fesetround(FE_TOWARDZERO);
    // Volatile makes the division happen at run time, where it sets the zero-divide flag, and not
    // while compiling.
    volatile long double zero = 0;
    volatile long double quotient = 1 / zero;
    (void)quotient;
    ASSERT_NE(ReadFloatingPointUnit().controlWord, StartupControlWord);

    FloatingPointUnitState seen{};
    // The state is read while the box is open, since that is when it has to be clean; reading it
    // after the call would not show this.
    WhenModalShown([&](QWidget*) { seen = ReadFloatingPointUnit(); });
    Application()->ShowErrorBox(EZeroDivide());
    // Puts the rounding back for the tests that run later in this process.
    std::fesetround(FE_TONEAREST);

    EXPECT_EQ(seen.controlWord, StartupControlWord);
    // The low six bits of the status word are the exception flags.
    EXPECT_EQ(seen.statusWord & 0x3F, 0) << "exception flags left set";
}

struct GuardedError {
    const char* name;
    std::function<void()> raise;
    QString shown;
};

// Found by the test framework through its name and used to print the parameter in messages.
void PrintTo(const GuardedError& error, std::ostream* out) {
    *out << error.name;
}

class ErrorGuard : public testing::TestWithParam<GuardedError> {};

TEST_P(ErrorGuard, ShowsAnErrorOfAClickOnceAndTheHandlerEndsThere) {
    QPushButton button("Выполнить");
    button.show();
    int reached = 0;
    // The count is 1 before the throw and would be 2 if the handler went on after it, or if the
    // click were delivered twice.
    QObject::connect(&button, &QPushButton::clicked, Guarded([&] {
        ++reached;
        GetParam().raise();
        ++reached;
    }));
    WhenModalShown([&](QWidget* dialog) { ExpectErrorBox(dialog, GetParam().shown); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(ModalChecksRun(), 1);
    EXPECT_EQ(reached, 1);
}

TEST_P(ErrorGuard, TheEventLoopGoesOnAfterTheBox) {
    bool later = false;
    QEventLoop loop;
    WhenModalShown([&](QWidget* dialog) { ExpectErrorBox(dialog, GetParam().shown); });
    QTimer::singleShot(0, Guarded([&] { GetParam().raise(); }));
    // Queued behind the timer that throws, so it runs only if the loop outlives the error.
    QTimer::singleShot(0, [&] {
        later = true;
        loop.quit();
    });
    // Ends the loop after five seconds if the timer above never fires; the test then fails instead
    // of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(later);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorGuard,
    testing::Values(
        GuardedError{"EConvertError",
                     [] { throw EConvertError("'abc' is not a valid floating point value"); },
                     "'abc' is not a valid floating point value."},
        GuardedError{"EZeroDivide", [] { throw EZeroDivide(); },
                     "Floating point division by zero."}),
    [](const testing::TestParamInfo<GuardedError>& test) { return test.param.name; });

class ThrowingWidget : public QWidget {
protected:
    // Nothing in the widget catches this, so the error passes out of the event handler and has to
    // be caught where the application delivers events.
    void keyPressEvent(QKeyEvent*) override { throw EOverflow(); }
};

TEST(ErrorGuard, TheApplicationShowsWhatAnUnguardedEventHandlerLetsEscape) {
    ThrowingWidget widget;
    widget.show();
    WhenModalShown([](QWidget* dialog) { ExpectErrorBox(dialog, "Floating point overflow."); });
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(ModalChecksRun(), 1);
}

// Kept as a function because each death test runs its statement in a child process, which needs
// its own button and click.
void ClickAButtonWhoseHandlerThrows(std::function<void()> raise) {
    QPushButton button;
    button.show();
    QObject::connect(&button, &QPushButton::clicked, Guarded(raise));
    QTest::mouseClick(&button, Qt::LeftButton);
}

TEST(ErrorGuardDeathTest, AnErrorThatIsNoExceptionEndsTheProgramWithItsReport) {
    // This style starts the test program anew for the child instead of going on from a fork, which
    // matters where other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern spans two lines of the report, the type and then the text. The int below has no
    // text, so its type alone is looked for.
    EXPECT_DEATH(ClickAButtonWhoseHandlerThrows([] { throw std::runtime_error("lost table"); }),
                 "runtime_error.*\n.*lost table");
    EXPECT_DEATH(ClickAButtonWhoseHandlerThrows([] { throw 42; }), "throwing an instance of 'int'");
}

} // namespace
