// The main window behind each of the three modal dialogs: it takes no input and looks as it
// did, so that its results can still be read.
#include "tests/ui/gui_test_support.h"
#include "tests/ui/screenshots.h"
#include "tests/ui/shown_main_window.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <functional>

namespace {

struct DialogCase {
    const char* name;
    // Opens the dialog on the main window, whose Edit1 has the focus.
    std::function<void(TForm1&)> open;
    // The text of Edit1 while it is shown.
    const char* edit1;
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

class WindowBehindDialogs : public ShownMainWindow<testing::TestWithParam<DialogCase>> {
protected:
    void SetUp() override {
        ShownMainWindow::SetUp();
        // Results to read, as after a run.
        for (int number = 10; number <= 48; ++number)
            Field(number)->setText(QString::number(number * 1.25, 'f', 2));
        Field(1)->setFocus();
    }

    // Every caption and every result field as drawn in a picture of the whole window.
    std::vector<QImage> CaptionsAndResults(const QImage& window) const {
        std::vector<QImage> parts;
        for (QLabel* label : form.findChild<QWidget*>("ClientArea")->findChildren<QLabel*>())
            parts.push_back(window.copy(QRect(label->mapTo(&form, QPoint()), label->size())));
        for (int number = 10; number <= 48; ++number)
            parts.push_back(
                window.copy(QRect(Field(number)->mapTo(&form, QPoint()), Field(number)->size())));
        return parts;
    }
};

TEST_P(WindowBehindDialogs, TheMainWindowTakesNoInputAndKeepsItsLook) {
    const std::vector<QImage> before = CaptionsAndResults(form.grab().toImage());
    QWindow* mainWindow = form.windowHandle();
    auto* run = form.findChild<QPushButton*>("Button1");
    QMenuBar* menuBar = form.menuBar();
    WhenModalShown([&](QWidget*) {
        const QImage behind = form.grab().toImage();
        SaveScreenshot((std::string("main-window-behind-") + GetParam().name).c_str(),
                       QPixmap::fromImage(behind));
        EXPECT_TRUE(CaptionsAndResults(behind) == before) << "drawn otherwise behind the dialog";
        // Had they reached the window, the key would change Edit1 and the click on the
        // button would show the validity message, which the watch over the dialogs reports.
        QTest::keyClick(mainWindow, Qt::Key_7);
        QTest::mouseClick(mainWindow, Qt::LeftButton, {}, run->mapTo(&form, run->rect().center()));
        const QRect help = menuBar->actionGeometry(form.findChild<QMenu*>("N3")->menuAction());
        QTest::mouseClick(mainWindow, Qt::LeftButton, {}, menuBar->mapTo(&form, help.center()));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu opened";
        EXPECT_EQ(Field(1)->text(), GetParam().edit1);
    });
    GetParam().open(form);
    ASSERT_EQ(ModalChecksRun(), 1);

    // The same keystroke reaches the main window once the dialog has gone.
    Activate();
    QTest::keyClick(mainWindow, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mainWindow, Qt::Key_7);
    EXPECT_EQ(Field(1)->text(), "7");
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, WindowBehindDialogs,
    testing::Values(
        // A letter does not convert.
        DialogCase{"ErrorBox",
                   [](TForm1& form) { QTest::keyClick(form.findChild<QLineEdit*>("Edit1"), 'x'); },
                   "x"},
        // Empty inputs fail the validity rule; the focus stays in Edit1.
        DialogCase{"MessageDialog",
                   [](TForm1& form) { form.findChild<QPushButton*>("Button1")->click(); }, ""},
        DialogCase{"InformationWindow",
                   [](TForm1& form) { form.findChild<QAction*>("N4")->trigger(); }, ""}),
    [](const testing::TestParamInfo<DialogCase>& test) { return test.param.name; });

} // namespace
