// For a window whose designed size is its outer size, frame included, while Qt sizes the
// client area: once a window manager has framed the window, the client area gives up what
// the frame takes. The frame is known only some time after showing, with the move or resize
// that it brings; without a window manager there is none and nothing changes.
#pragma once

#include <QObject>

class QWidget;

class OuterSizeFit : public QObject {
public:
    // Watches the window, and lives as long as it does.
    explicit OuterSizeFit(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool fitted_ = false;
};
