#include "ui/outer_size_fit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OuterSizeFit::OuterSizeFit(QWidget* window, bool geometryRequested)
    : QObject(window), window_(window), designedSize_(window->size()),
      geometryRequested_(geometryRequested) {
    window->installEventFilter(this);
}

bool OuterSizeFit::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (decided_ || !window_->isVisible() ||
        (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize))
        return false;
    const QMargins frame = window_->windowHandle()->frameMargins();
    if (frame.isNull())
        return false;
    // Decided once, when the frame is first known.
    decided_ = true;
    if (geometryRequested_ || window_->windowState() != Qt::WindowNoState ||
        window_->size() != designedSize_)
        return false;
    window_->resize(window_->width() - frame.left() - frame.right(),
                    window_->height() - frame.top() - frame.bottom());
    return false;
}
