#include "ui/modal_display.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Disables the other windows for its lifetime and puts activation and focus back after.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(QWidget& dialog)
        : activeWindow_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &dialog || !window->isVisible() || !window->isEnabled())
                continue;
            window->setEnabled(false);
            disabled_.append(window);
        }
        // A dialog owned by one of those windows would be disabled along with it.
        dialog.setEnabled(true);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }

    ~OtherWindowsDisabled() {
        QApplication::restoreOverrideCursor();
        for (const QPointer<QWidget>& window : disabled_)
            if (window != nullptr)
                window->setEnabled(true);
        if (activeWindow_ != nullptr && activeWindow_->isVisible())
            activeWindow_->activateWindow();
        // Taken by the window when it is active again.
        if (focus_ != nullptr)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }

    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    QPointer<QWidget> activeWindow_;
    QPointer<QWidget> focus_;
    QList<QPointer<QWidget>> disabled_;
};

QScreen* DialogScreen() {
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

// Centred, but never above or left of the screen's top-left corner.
void CentreOn(QWidget& dialog, const QScreen& screen) {
    const QRect area = screen.geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.left() + std::max(0, (area.width() - size.width()) / 2),
                area.top() + std::max(0, (area.height() - size.height()) / 2));
}

} // namespace

QWidget* DialogOwner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip)
            return window;
    return nullptr;
}

void ShowModal(QDialog& dialog) {
    QScreen* screen = DialogScreen();
    OtherWindowsDisabled others(dialog);
    dialog.setScreen(screen);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Shown first so that the size is final (a message box lays itself out when shown).
    dialog.show();
    CentreOn(dialog, *screen);
    dialog.exec();
}

void ShowModalInPlace(QDialog& dialog) {
    OtherWindowsDisabled others(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}
