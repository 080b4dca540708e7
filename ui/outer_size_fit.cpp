#include "ui/outer_size_fit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OuterSizeFit::OuterSizeFit(QWidget* window, bool geometryRequested)
    : QObject(window), window_(window), designedSize_(window->size()),
      geometryRequested_(geometryRequested) {
    window->installEventFilter(this);
}

bool OuterSizeFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (decided_)
        return false;
    // The platform window exists from showing on; its exposure is watched there.
    QWindow* handle = window_->windowHandle();
    if (type == QEvent::Show && watched == window_ && handle != nullptr && !watchingHandle_) {
        handle->installEventFilter(this);
        watchingHandle_ = true;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
        type != QEvent::Expose)
        return false;
    // A window that the window manager minimises as it maps it is never exposed until the
    // user brings it back, and its state may reach Qt only after its frame does.
    if (handle == nullptr || !window_->isVisible() || !handle->isExposed())
        return false;
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return false;
    // Decided once, when the window is first on the screen with its frame.
    decided_ = true;
    if (geometryRequested_ || window_->windowState() != Qt::WindowNoState ||
        window_->size() != designedSize_)
        return false;
    window_->resize(window_->width() - frame.left() - frame.right(),
                    window_->height() - frame.top() - frame.bottom());
    return false;
}
