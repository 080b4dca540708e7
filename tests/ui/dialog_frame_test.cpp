// Both dialogs belong to the window the user works in: they stay in front of it, share its
// taskbar entry, and have a close box but no minimise or maximise button. The error box's OK
// is as plain as the message dialog's.
#include "platform/errors.h"
#include "tests/ui/gui_test_support.h"
#include "ui/application.h"
#include "ui/message_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

void ExpectOwnedDialogWithACloseBoxOnly(QWidget* dialog, QWidget* owner) {
    EXPECT_EQ(dialog->parentWidget(), owner);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), owner->windowHandle());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the platform's own choice of buttons";
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(DialogFrame, BothDialogsBelongToTheActiveWindowWithACloseBoxOnly) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto expectOwned = [&window](QWidget* dialog) {
        ExpectOwnedDialogWithACloseBoxOnly(dialog, &window);
    };
    WhenModalShown(expectOwned);
    ShowMessageDialog("Введите все данные");
    WhenModalShown(expectOwned);
    Application()->ShowErrorBox(EZeroDivide());
    EXPECT_EQ(ModalChecksRun(), 2);
}

// A desktop style that puts its icons on the standard buttons of dialogs.
class IconButtonStyle : public QProxyStyle {
public:
    IconButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(DialogFrame, TheErrorBoxsOKHasNoIconWhereTheStyleGivesButtonsIcons) {
    const QString previousStyle = QApplication::style()->name();
    QApplication::setStyle(new IconButtonStyle);
    WhenModalShown([](QWidget* dialog) {
        const QList<QAbstractButton*> buttons = qobject_cast<QMessageBox*>(dialog)->buttons();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->text(), "OK");
        EXPECT_TRUE(buttons.front()->icon().isNull());
    });
    Application()->ShowErrorBox(EOverflow());
    QApplication::setStyle(previousStyle);
}

} // namespace
