#include "ui/modal_display.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The other windows take no input while a modal dialog is shown, yet keep their look:
// Qt's modality blocks them, where disabling them would paint them grey and the results
// could not be read behind the dialog. Meanwhile the pointer is the arrow, and afterwards
// activation and the focus go back to where they were.
class ActivationKept {
public:
    ActivationKept()
        : activeWindow_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }

    ~ActivationKept() {
        QApplication::restoreOverrideCursor();
        if (activeWindow_ != nullptr && activeWindow_->isVisible())
            activeWindow_->activateWindow();
        // Taken by the window when it is active again.
        if (focus_ != nullptr)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }

    ActivationKept(const ActivationKept&) = delete;
    ActivationKept& operator=(const ActivationKept&) = delete;

private:
    QPointer<QWidget> activeWindow_;
    QPointer<QWidget> focus_;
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
    ActivationKept activation;
    dialog.setScreen(screen);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Shown first so that the size is final (a message box lays itself out when shown).
    dialog.show();
    CentreOn(dialog, *screen);
    dialog.exec();
}

void ShowModalInPlace(QDialog& dialog) {
    ActivationKept activation;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}
