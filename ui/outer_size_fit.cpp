#include "ui/outer_size_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

OuterSizeFit::OuterSizeFit(QWidget* window, bool geometryRequested, int scrollBarExtent)
    : QObject(window), window_(window), designedPlace_(window->pos()),
      designedSize_(window->size()), geometryRequested_(geometryRequested),
      scrollBarExtent_(scrollBarExtent) {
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
    // The platform window has its new geometry before the widget does: only its exposure
    // counts.
    const bool counts = watched == window_
                            ? type == QEvent::Show || type == QEvent::Move ||
                                  type == QEvent::Resize || type == QEvent::WindowStateChange
                            : type == QEvent::Expose;
    if (!counts)
        return false;
    // A window that the window manager minimises as it maps it is never exposed until the
    // user brings it back, and its state may reach Qt only after its frame does.
    if (handle == nullptr || !window_->isVisible() || !handle->isExposed())
        return false;
    // Maximised or full screen, the window manager gives the size; the designed one is for
    // when the window is restored.
    if (window_->windowState() != Qt::WindowNoState) {
        restored_ = true;
        return false;
    }
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return false;
    // Back in its normal state, the window passes through other sizes before it has its
    // restored one: only for a window that has always been in its normal state is another
    // size the window manager's choice.
    if (window_->size() != designedSize_ && restored_)
        return false;
    // Decided once, when the window is first on the screen in its normal state with its
    // frame.
    decided_ = true;
    if (geometryRequested_ || window_->size() != designedSize_)
        return false;
    // Just restored, Qt may not know the window's place yet: it is the designed one, where
    // the window was before the window manager maximised or minimised it.
    const QRect outer(restored_ ? designedPlace_ : window_->frameGeometry().topLeft(),
                      designedSize_);
    const QRect fitted =
        FittedInto(outer, window_->screen()->availableGeometry(), scrollBarExtent_);
    window_->resize(fitted.size().shrunkBy(frame));
    if (restored_ || fitted.topLeft() != outer.topLeft())
        window_->move(fitted.topLeft());
    return false;
}

QRect FittedInto(const QRect& outer, const QRect& area, int scrollBarExtent) {
    // Part of a bar's room would still cover part of the content: the whole of it or none.
    QSize size = outer.size().boundedTo(area.size());
    if (size.height() < outer.height() && size.width() + scrollBarExtent <= area.width())
        size.rwidth() += scrollBarExtent;
    else if (size.width() < outer.width() && size.height() + scrollBarExtent <= area.height())
        size.rheight() += scrollBarExtent;
    const int left = std::clamp(outer.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(left, top), size);
}
