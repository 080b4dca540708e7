#include "ui/outer_size_fit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OuterSizeFit::OuterSizeFit(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool OuterSizeFit::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!fitted_ && window_->isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QMargins frame = window_->windowHandle()->frameMargins();
        if (!frame.isNull()) {
            fitted_ = true;
            window_->resize(window_->width() - frame.left() - frame.right(),
                            window_->height() - frame.top() - frame.bottom());
        }
    }
    return false;
}
