// Both windows and both dialogs under a dark desktop theme, which Qt hands over as the
// application's palette: their text stays dark on their light faces.
#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/screenshots.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/classic_palette.h"
#include "ui/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dark colour scheme as desktop themes give it: light text on dark faces.
QPalette DarkPalette() {
    const QColor face(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    QPalette dark;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Mid,
                                               QPalette::Midlight, QPalette::Light})
            dark.setColor(group, role, face);
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
            dark.setColor(group, role, base);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::HighlightedText})
            dark.setColor(group, role, text);
    }
    return dark;
}

class DarkThemeTest : public testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(DarkPalette()); }
    void TearDown() override { QApplication::setPalette(ClassicPalette()); }
};

// The lightest and the darkest grey level inside the rectangle of the widget as drawn.
struct GreyRange {
    int lightest = 0;
    int darkest = 255;
};

GreyRange GreysIn(QWidget* widget, const QRect& rect) {
    const QImage image = widget->grab(rect).toImage();
    GreyRange range;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            range.lightest = std::max(range.lightest, grey);
            range.darkest = std::min(range.darkest, grey);
        }
    return range;
}

// Text on the grey face: dark strokes, and nothing lighter than the face itself.
void ExpectDarkTextOnTheFace(QWidget* widget, const QRect& rect, const char* what) {
    SCOPED_TRACE(what);
    const GreyRange greys = GreysIn(widget, rect);
    const int face = qGray(ClassicPalette().color(QPalette::Window).rgb());
    EXPECT_LT(greys.darkest, 80) << "no dark text";
    EXPECT_LE(greys.lightest, face + 12) << "light text on the face";
}

void ExpectDarkTextOnTheFace(QWidget* widget, const char* what) {
    ExpectDarkTextOnTheFace(widget, widget->rect(), what);
}

// A button's caption: dark strokes inside its frame. The face's gradient and the frame's
// highlight edge are lighter than the window's face.
void ExpectDarkCaption(QPushButton* button) {
    EXPECT_LT(GreysIn(button, button->rect().adjusted(4, 4, -4, -4)).darkest, 80) << "button";
}

TEST_F(DarkThemeTest, TheMainWindowKeepsDarkTextOnItsGreyFace) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* field = form.findChild<QLineEdit*>("Edit1");
    field->setText("125");
    ExpectDarkTextOnTheFace(form.findChild<QLabel*>("Label1"), "caption label");
    ExpectDarkTextOnTheFace(form.findChild<QLabel*>("Label27"), "heading");
    QMenuBar* menuBar = form.menuBar();
    ExpectDarkTextOnTheFace(
        menuBar, menuBar->actionGeometry(form.findChild<QMenu*>("N1")->menuAction()), "menu bar");
    ExpectDarkCaption(form.findChild<QPushButton*>("Button1"));
    // A field: dark digits on the white face of fields.
    EXPECT_LT(GreysIn(field, field->rect().adjusted(3, 3, -3, -3)).darkest, 80) << "field";
    EXPECT_EQ(field->palette().color(QPalette::Base), ClassicPalette().color(QPalette::Base));
    SaveScreenshot("main-window-dark-theme", form.grab());
}

TEST_F(DarkThemeTest, TheInformationWindowKeepsDarkTextOnItsGreyFace) {
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectDarkTextOnTheFace(form.findChild<QLabel*>("Label1"), "label");
    ExpectDarkCaption(form.findChild<QPushButton*>("Button1"));
}

TEST_F(DarkThemeTest, BothDialogsKeepDarkTextOnTheirGreyFace) {
    const auto expectDark = [](QWidget* dialog) {
        QLabel* text = dialog->findChild<QLabel*>("Message");
        if (text == nullptr)
            text = dialog->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        ExpectDarkTextOnTheFace(text, "dialog text");
        ExpectDarkCaption(dialog->findChild<QPushButton*>());
    };
    WhenModalShown(expectDark);
    ShowMessageDialog("Введите все данные");
    WhenModalShown(expectDark);
    Application()->ShowErrorBox(EOverflow());
    EXPECT_EQ(ModalChecksRun(), 2);
}

} // namespace
