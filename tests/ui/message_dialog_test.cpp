/*
 * Opens the real modal message dialog through ShowMessageDialog and checks its contents, frame,
 * closing and geometry. The call blocks while the dialog is open, so a test first hands its checks
 * to WhenModalShown, which runs them on the open dialog, and then shows it. The geometry tests go
 * through LayoutOf, which copies the measurements out so that they can be compared once the dialog
 * is gone. Expected sizes are derived from the primary screen and the "QMessageBox" font, not
 * written as pixel numbers.
 */
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/message_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::string ValidityMessage = "Введите все данные или введённые данные заведомо неверные";

TEST(MessageDialog, ShowsTheTextUnchangedWithOneOkButtonAndNoIcon) {
    WhenModalShown([](QWidget* dialog) {
        auto* message = dialog->findChild<QLabel*>("Message");
        auto* ok = dialog->findChild<QPushButton*>("OK");
        ASSERT_NE(message, nullptr);
        ASSERT_NE(ok, nullptr);
        // findChildren searches at every depth, so equality with this list of two rules out an
        // icon or any other widget, and also fixes the order: message before button.
        EXPECT_EQ(dialog->findChildren<QWidget*>(), (QList<QWidget*>{message, ok}));
        EXPECT_EQ(dialog->windowTitle(), Application()->Title());
        EXPECT_EQ(message->text(), QString::fromStdString(ValidityMessage));
        EXPECT_TRUE(message->wordWrap());
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(dialog->focusWidget(), ok);
        // The layout tests measure their texts with this same font, so their expected widths and
        // line heights hold only while this does.
        EXPECT_EQ(dialog->font(), QApplication::font("QMessageBox"));
    });
    ShowMessageDialog(ValidityMessage);
    // Without this count the test would pass even if the checks above had never run.
    EXPECT_EQ(ModalChecksRun(), 1);
}

TEST(MessageDialog, HasAFixedSizeFrameWithOnlyTheCloseBox) {
    WhenModalShown([](QWidget* dialog) {
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    });
    ShowMessageDialog("x");
}

TEST(MessageDialog, MarkupAndAmpersandsAreShownAsTyped) {
    WhenModalShown([](QWidget* dialog) {
        auto* message = dialog->findChild<QLabel*>("Message");
        // Under QLabel's default AutoText the tags would be rendered as bold type, while text()
        // would still return them; hence the format is checked as well as the string.
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        EXPECT_EQ(message->text(), "<b>A</b> & B");
    });
    ShowMessageDialog("<b>A</b> & B");
}

TEST(MessageDialog, EachWayOfClosingItClosesAndDestroysIt) {
    const struct {
        const char* way;
        std::function<void(QWidget* dialog)> close;
    } ways[] = {
        {"Return", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); }},
        {"Enter", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Enter); }},
        {"Esc", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }},
        {"Space", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Space); }},
        {"OK clicked",
         [](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton); }},
        {"close box", [](QWidget* d) { d->windowHandle()->close(); }},
    };
    for (const auto& way : ways) {
        // A QPointer turns null when its object is destroyed, so it can be compared after
        // ShowMessageDialog returns, when a plain pointer would dangle.
        QPointer<QWidget> shown;
        bool closed = false;
        WhenModalShown([&](QWidget* dialog) {
            shown = dialog;
            way.close(dialog);
            // Read while the dialog object still exists; by the time ShowMessageDialog returns it
            // must be destroyed.
            closed = !dialog->isVisible();
        });
        ShowMessageDialog("x");
        EXPECT_TRUE(closed) << way.way;
        EXPECT_EQ(shown, nullptr) << way.way << ": not destroyed";
    }
}

// Geometry copied by value from an open dialog. `frame` includes the window frame and is in screen
// coordinates; `dialog` is the size without the frame, and `message` and `ok` are relative to
// their parent widget.
struct Layout {
    QSize dialog;
    QRect frame;
    QRect message;
    QRect ok;
    // The height the wrapped text needs at the width the label was given; a label lower than this
    // cuts lines off.
    int labelHeightForWidth;
};

Layout LayoutOf(const std::string& text) {
    Layout layout{};
    WhenModalShown([&](QWidget* dialog) {
        auto* message = dialog->findChild<QLabel*>("Message");
        layout = {dialog->size(), dialog->frameGeometry(), message->geometry(),
                  dialog->findChild<QPushButton*>("OK")->geometry(),
                  message->heightForWidth(message->width())};
    });
    ShowMessageDialog(text);
    return layout;
}

int HalfScreenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width() / 2;
}

TEST(MessageDialog, ALongTextWrapsWithinHalfTheScreenWidth) {
    std::string text;
    for (int word = 0; word < 60; ++word)
        text += "слово ";
    const Layout shortText = LayoutOf("слово");
    const Layout longText = LayoutOf(text);
    const int lineHeight = QFontMetrics(QApplication::font("QMessageBox")).height();

    EXPECT_LE(longText.message.width(), HalfScreenWidth());
    // The lower bound catches a text wrapped too early: on a screen 1920 wide the half is 960, so
    // the message must be 720 to 960 wide.
    EXPECT_GE(longText.message.width(), HalfScreenWidth() * 3 / 4);
    EXPECT_GE(longText.message.height(), 4 * lineHeight);
    EXPECT_GE(longText.message.height(), longText.labelHeightForWidth) << "lines cut off";
    // Margins and button take the same height for any text, so the dialog must grow by exactly as
    // much as its message does.
    EXPECT_EQ(longText.dialog.height() - shortText.dialog.height(),
              longText.message.height() - shortText.message.height());
    EXPECT_GE(longText.ok.top(), longText.message.bottom());
    EXPECT_LE(longText.ok.bottom(), longText.dialog.height());
}

TEST(MessageDialog, AWordWiderThanHalfTheScreenKeepsItsWidth) {
    const std::string word(200, 'W');
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    // Guards the premise: on a screen so wide that the word fits in half of it, the checks below
    // would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(word)), HalfScreenWidth());

    const Layout layout = LayoutOf(word);
    EXPECT_GE(layout.message.width(), metrics.horizontalAdvance(QString::fromStdString(word)));
    // One line high: the word is neither broken nor wrapped.
    EXPECT_EQ(layout.message.height(), metrics.height());
    EXPECT_GE(layout.dialog.width(), layout.message.right());
}

TEST(MessageDialog, ADialogWiderThanTheScreenStartsAtItsLeftEdge) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Layout layout = LayoutOf(std::string(400, 'W'));
    ASSERT_GT(layout.frame.width(), screen.width());
    // Plain centring would push the left edge off the screen: a frame 3000 wide on a screen 1920
    // wide would start at (1920 - 3000) / 2 = -540.
    EXPECT_EQ(layout.frame.left(), screen.left());
}

TEST(MessageDialog, TheButtonIsCentredUnderTheTextAndTheDialogOnTheScreen) {
    for (const std::string& text : {std::string("x"), std::string(60, 'x')}) {
        const Layout layout = LayoutOf(text);
        // The tolerance of 1 absorbs integer rounding: a QRect from 0 with width 100 has its
        // centre at 49, while half the width is 50.
        EXPECT_NEAR(layout.ok.center().x(), layout.dialog.width() / 2, 1) << text;
        EXPECT_GT(layout.ok.top(), layout.message.bottom()) << text;
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        EXPECT_NEAR(layout.frame.center().x(), screenCentre.x(), 1) << text;
        EXPECT_NEAR(layout.frame.center().y(), screenCentre.y(), 1) << text;
    }
}

} // namespace
